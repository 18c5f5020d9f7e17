// The name lists as their files give them: every run of text between line feeds is
// one entry, exactly as written, blank ones and carriage returns included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Social/NamesMgr.h"
#include "engine/platform/FileUtils.h"
#include "support/GameTestFixture.h"

namespace {

class NamesListTest : public GameTestFixture {
protected:
    NamesListTest() : GameTestFixture("social_names") {}
    void TearDown() override {
        NamesMgr::resetForTest();
        GameTestFixture::TearDown();
    }
    // Both lists from these texts, first on the search paths.
    static void useLists(const std::string& male, const std::string& female) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string folder = files->getWritablePath() + "names/";
        files->createDirectory(folder);
        ASSERT_TRUE(files->writeStringToFile(male, folder + "names_male.txt"));
        ASSERT_TRUE(files->writeStringToFile(female, folder + "names_female.txt"));
        files->addSearchPath(folder, true);
        NamesMgr::resetForTest();
    }
    // The entries a list gives for the draws 0, 1, ... count - 1.
    static std::vector<std::string> drawn(UGender gender, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(NamesMgr::getInstance()->randomName(gender, [i] { return i; }));
        return names;
    }
};

TEST_F(NamesListTest, EveryRunBetweenLineFeedsIsOneEntryAsWritten) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> entries;
    } cases[] = {
        {"two names", "Ada\nBo", {"Ada", "Bo"}},
        {"a final line feed", "Ada\nBo\n", {"Ada", "Bo", ""}},
        {"a blank line", "Ada\n\nBo", {"Ada", "", "Bo"}},
        {"carriage returns", "Ada\r\nBo\r\n", {"Ada\r", "Bo\r", ""}},
        {"one name", "Ada", {"Ada"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useLists(c.text, "Fay");
        // Twice round the list: an entry count other than the expected one breaks the cycle.
        std::vector<std::string> twice = c.entries;
        twice.insert(twice.end(), c.entries.begin(), c.entries.end());
        EXPECT_EQ(drawn(UGender_Male, static_cast<int>(twice.size())), twice);
        EXPECT_EQ(drawn(UGender_Female, 2), (std::vector<std::string>{"Fay", "Fay"}));
    }
}

TEST_F(NamesListTest, AnEmptyFileGivesNoEntryAndAnEmptyName) {
    useLists("", "Fay\n");
    EXPECT_EQ(drawn(UGender_Male, 2), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(drawn(UGender_Female, 2), (std::vector<std::string>{"Fay", ""}));
}

}  // namespace
