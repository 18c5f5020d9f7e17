// Singletons register their reset when created, so resetAppSingletons starts
// every test and relaunch clean; a class that forgets to register fails here.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppSingletons.h"
#include "AppTestSupport.h"
#include "SingletonRegistry.h"
#include "components/Social/NamesMgr.h"

namespace {

namespace fs = std::filesystem;

// Checks by reading source text that singleton classes register a reset, then checks the resets
// themselves. The sources in these folders are loaded with comments removed; class names are taken
// from the headers, registrations from headers and .cpp files together, and the two sets of
// unqualified names are compared. Two probe types then fix the order in which resets run,
// including one singleton revived during another's teardown. Last, a real singleton that caches
// file contents must read them again after a reset.
const char* const kGameRooms[] = {"app", "core",   "components", "extesions", "common/support",
                                  "sdk", "uifile", "particles"};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comments blanked out, so a sentence naming a class is not read as code.
std::string withoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            const size_t end = text.find('\n', i);
            if (end == std::string::npos) break;
            // Stops one short so that the loop's increment lands on the newline, which is kept. In
            // "x; // y\nz" the comment starts at 3 and the newline is at 7; i becomes 6, then 7,
            // and the result is "x; \nz".
            i = end - 1;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            if (end == std::string::npos) break;
            i = end + 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Comment-free text in two forms: each header on its own, because finding the owner of a
// resetForTest needs positions within one file, and everything joined, because a registration may
// stand in any file.
struct GameSources {
    std::vector<std::pair<fs::path, std::string>> headers;
    std::string all;
};

GameSources readGameSources() {
    GameSources sources;
    const fs::path root = fs::path(TEST_SOURCE_DIR) / ".." / "..";
    for (const char* room : kGameRooms) {
        const fs::path dir = root / room;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::string text = withoutComments(readAll(entry.path()));
            sources.all += text;
            // Keeps the last word of one file from running into the first word of the next.
            sources.all += '\n';
            // The text is moved away here, so it must already have been appended to the joined
            // sources.
            if (ext == ".h") sources.headers.emplace_back(entry.path(), std::move(text));
        }
    }
    return sources;
}

// Classes with an instance accessor returning themselves, or a static
// resetForTest (state kept in static members counts as well).
std::set<std::string> singletonClassesIn(const GameSources& sources) {
    // Captures the return type, so static Foo* getInstance() yields Foo. The parentheses must be
    // empty.
    const std::regex accessor(
        R"(static\s+(\w+)\s*[*&]\s*(getInstance|shared\w*|getController|instance)\s*\(\s*\))");
    // No semicolon may come before the brace, so a forward declaration such as class Foo; is
    // passed over, while a base class list is accepted.
    const std::regex classHead(R"((?:class|struct)\s+(\w+)[^;{]*\{)");
    const std::regex reset(R"(static\s+void\s+resetForTest\s*\(\s*\))");
    std::set<std::string> classes;
    for (const auto& header : sources.headers) {
        const std::string& text = header.second;
        for (std::sregex_iterator it(text.begin(), text.end(), accessor), end; it != end; ++it)
            classes.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), reset), end; it != end; ++it) {
            // The nearest class opened before the declaration.
            const std::string before = text.substr(0, static_cast<size_t>(it->position()));
            // Overwritten by each class head in turn, so the last one before the declaration
            // remains; it stays empty if there is none.
            std::string owner;
            for (std::sregex_iterator c(before.begin(), before.end(), classHead), cend; c != cend; ++c)
                owner = (*c)[1];
            if (!owner.empty()) classes.insert(owner);
        }
    }
    return classes;
}

// Every class named by a registration in the sources, read in one pass:
// REGISTER_SINGLETON_RESET(ns::Name), REGISTER_STATIC_STATE_RESET(Name),
// SingletonRegistry::add("Name", ...).
std::set<std::string> registeredClasses(const std::string& sources) {
    // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> names;
    const struct {
        const char* opening;
        char closing;
    } forms[] = {{"REGISTER_SINGLETON_RESET(", ')'},
                 {"REGISTER_STATIC_STATE_RESET(", ')'},
                 {"SingletonRegistry::add(\"", '"'}};
    for (const auto& form : forms) {
        const std::string opening = form.opening;
        for (size_t at = sources.find(opening); at != std::string::npos; at = sources.find(opening, at + 1)) {
            size_t end = at + opening.size();
            while (end < sources.size() && (isWord(sources[end]) || sources[end] == ':')) ++end;
            // The name must run right up to the form's closing character; anything else, such as a
            // space or an operator, is not counted as a registration.
            if (end >= sources.size() || sources[end] != form.closing) continue;
            std::string name = sources.substr(at + opening.size(), end - at - opening.size());
            const size_t colons = name.rfind("::");
            // Class names from the headers carry no namespace, so it is cut here: in "ns::Name"
            // the colons are at 2, four characters go, and Name is left.
            if (colons != std::string::npos) name.erase(0, colons + 2);
            if (!name.empty()) names.insert(name);
        }
    }
    return names;
}

TEST(SingletonRegistryTest, EverySingletonInTheGameSourcesRegistersItsReset) {
    const GameSources sources = readGameSources();
    const std::set<std::string> classes = singletonClassesIn(sources);
    // The scan finds the singletons it must (a broken scan passes nothing).
    for (const char* known : {"MPlayerData", "NamesMgr", "PromptBoxController", "BubbleCore",
                              "QuorvidPlatform", "QuorvidUserData", "TQSceneMng", "CoreFunc", "AdUtils"})
        EXPECT_TRUE(classes.count(known)) << known << " not found by the scan";
    const std::set<std::string> registered = registeredClasses(sources.all);
    // Collected first so that one failure lists all the missing classes. The comparison goes one
    // way: a registered name that the scan did not find is no error.
    std::vector<std::string> unregistered;
    for (const std::string& name : classes)
        if (!registered.count(name)) unregistered.push_back(name);
    EXPECT_TRUE(unregistered.empty())
        << "no REGISTER_SINGLETON_RESET for: " << ::testing::PrintToString(unregistered);
}

// Test-only singletons logging their resets. The early one is created first;
// its teardown uses the late one, which by then has been reset.
std::vector<std::string>& resetLog() {
    static std::vector<std::string> log;
    return log;
}
// use() stands in for creating a singleton: it comes alive and registers itself, and does so again
// after a reset. Resetting a probe that is not alive logs nothing, so the log holds real teardowns
// only.
struct LateProbe {
    static bool alive;
    static void use() {
        if (alive) return;
        alive = true;
        REGISTER_SINGLETON_RESET(LateProbe);
    }
    static void resetForTest() {
        if (!alive) return;
        resetLog().push_back("late");
        alive = false;
    }
};
bool LateProbe::alive = false;
struct EarlyProbe {
    static bool alive;
    static void use() {
        if (alive) return;
        alive = true;
        REGISTER_SINGLETON_RESET(EarlyProbe);
    }
    static void resetForTest() {
        if (!alive) return;
        resetLog().push_back("early");
        // Revives the late probe in the middle of the reset run, as a destructor calling another
        // singleton's accessor would.
        LateProbe::use();
        alive = false;
    }
};
bool EarlyProbe::alive = false;

TEST(SingletonRegistryTest, ResetsRunNewestFirstAndAgainForSingletonsRecreatedMeanwhile) {
    EarlyProbe::use();
    LateProbe::use();
    // A second registration of a name changes nothing.
    REGISTER_SINGLETON_RESET(EarlyProbe);
    const std::vector<std::string> names = SingletonRegistry::registeredNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "EarlyProbe"), 1);

    // The log is static and outlives a single run, so it is emptied to hold only the resets that
    // follow.
    resetLog().clear();
    // Late was registered last and goes first; early follows and revives late, giving the third
    // entry. Had the repeated registration above moved EarlyProbe to the newest place, early would
    // lead.
    resetAppSingletons();
    // The late probe made again by the early one's teardown is reset in a second round.
    EXPECT_EQ(resetLog(), (std::vector<std::string>{"late", "early", "late"}));
    EXPECT_FALSE(LateProbe::alive);
    EXPECT_FALSE(EarlyProbe::alive);
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F in the same suite.
class SingletonResetTest : public AppTestFixture {};

TEST_F(SingletonResetTest, NamesAreReadAgainAfterAReset) {
    const std::string assets = tempDir() + "assets/";
    fs::create_directories(assets);
    // The temporary stream closes at the end of the statement, so the name is in the file before
    // anything reads it. A single name per file makes the random pick predictable.
    std::ofstream(assets + "names_male.txt") << "Arno";
    std::ofstream(assets + "names_female.txt") << "Bea";
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(assets);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(NamesMgr::getInstance()->randomName(UGender_Male), "Arno");
    EXPECT_TRUE(SingletonRegistry::isRegistered("NamesMgr"));

    // Removing the file alone could go unnoticed while the names are cached; after the reset the
    // male list must come up empty.
    fs::remove(assets + "names_male.txt");
    resetAppSingletons();
    EXPECT_EQ(NamesMgr::getInstance()->randomName(UGender_Male), "");
    // The female file is still there, so this shows that the names were loaded again and that the
    // assets folder set above still applies.
    EXPECT_EQ(NamesMgr::getInstance()->randomName(UGender_Female), "Bea");
}

}  // namespace
