// Level updates: the request, the reply rules, and archives applied only
// when every file in them is good.
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "ConfigMgr.h"
#include "LevelDataTestSupport.h"
#include "common/json11/json11.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/base/Director.h"
#include "engine/network/HttpResponse.h"
#include "support/LoopbackServer.h"

namespace {

// The makers' gateway and file host, on loopback, with a scripted reply.
class ScriptedGateway {
public:
    std::string host() const { return server.host(); }
    // Returns a copy made under the lock, since the server's handlers may add a body while the
    // test looks at the list.
    std::vector<std::string> receivedBodies() {
        std::lock_guard<std::mutex> lock(mutex);
        return bodies;
    }
    // A reply for group 0 whose configuration is the given JSON members.
    void replyWith(const std::string& groupConfig) {
        std::lock_guard<std::mutex> lock(mutex);
        // The gateway's answer is JSON inside JSON: the value of "data" is a string that holds the
        // text of another object. Dumping through json11 escapes the inner quotes.
        const std::string inner = "{\"0\": {" + groupConfig + "}}";
        reply = json11::Json(json11::Json::object{{"data", inner}}).dump();
    }
    void serveArchive(const std::string& bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        archive = bytes;
    }

private:
    // The handlers read the members when a request arrives, so a test can change the reply or the
    // archive while the server is running.
    void routes(httplib::Server& http) {
        http.Post("/adsaccount/www/gateway.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            bodies.push_back(req.body);
            res.set_content(reply, "text/html");
        });
        // This path has to match the url that updateReply puts into the configuration.
        http.Get("/files/update.zip", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            res.set_content(archive, "application/zip");
        });
    }

    // Guards the three members below, which the test and the server's handlers share.
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::string reply;
    std::string archive;
    // Last: it starts serving once the state above exists, and stops first.
    LoopbackServer server{[this](httplib::Server& http) { routes(http); }};
};

// One update that must be refused: the files to pack, in archive order, and a piece of the log
// line that has to explain the refusal.
struct DamageCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> entries;  // empty: the archive itself is damaged
    const char* logged;
};

class LevelUpdateTest : public LevelDataFixture {
protected:
    // The hot-assets folder is put in front of the search paths after the scratch folder, so a
    // file from an update wins over scratch and sample data of the same name. The gateway host has
    // to be set before startup sends its request.
    void SetUp() override {
        LevelDataFixture::SetUp();
        engine::Director::resetForTest();
        module()->setGatewayHost(gateway.host());
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(module()->getHotAssetDir(), true);
    }
    // The singletons go first, while the gateway is still serving. As a member of the fixture it
    // is destroyed only after TearDown.
    void TearDown() override {
        resetAppSingletons();
        engine::Director::resetForTest();
        LevelDataFixture::TearDown();
    }
    static HotAssetsModule* module() { return HotAssetsModule::getInstance(); }

    // A zip archive of (name, bytes) entries, in order.
    std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) const {
        const std::string path = scratch() + "archive.tmp";
        zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        EXPECT_NE(zf, nullptr);
        for (const auto& [name, bytes] : entries) {
            EXPECT_EQ(zipOpenNewFileInZip(zf, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                          Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                      ZIP_OK);
            zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(zf);
        }
        // Closing writes the zip's central directory, without which the archive cannot be opened,
        // so the file is read back only after this.
        zipClose(zf, nullptr);
        const std::string bytes = readDisk(path);
        std::remove(path.c_str());
        return bytes;
    }
    // Reads exactly the given path, without the search paths, so a packaged file of the same name
    // cannot stand in for a missing one. A missing file gives an empty string.
    static std::string readDisk(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string hotFile(const std::string& name) const { return module()->getHotAssetDir() + "/" + name; }
    // The level limit of 100 and the app versions 1-2 let the reply pass the other rules, which
    // leaves the version and the archive to decide the outcome.
    std::string updateReply(int version) const {
        return "\"level_version\": " + std::to_string(version) +
               ", \"min_level\": 100, \"app_version\": \"1-2\", \"url\": \"" + gateway.host() +
               "/files/update.zip\"";
    }
    // Asks UserDefault rather than the module, so it checks what was stored for the next run and
    // not just what the module holds in memory.
    static int storedVersion() {
        return engine::UserDefault::getInstance()->getIntegerForKey("level_update_version", 0);
    }
    // What an earlier update left: a version and a live level file.
    void earlierUpdate(int version, const std::string& lv1Bytes) {
        auto* files = engine::FileUtils::getInstance();
        files->createDirectory(module()->getHotAssetDir());
        ASSERT_TRUE(files->writeStringToFile(lv1Bytes, hotFile("lv1.lvdat")));
        // This also changes the stored version, which refusedUpdate later expects to find still at
        // 2.
        module()->setLevelVersion(version);
    }

    void refusedUpdate(const DamageCase& c, const std::string& liveLv1);

    ScriptedGateway gateway;
};

// Its first bubble has id 3. The sample lv1 starts with id 0 and the live lv1 of the refusal tests
// with id 5, so the first id alone tells which file is in use.
const char* const kNewLv1 =
    R"({"shootColors": [3], "board": [" G G G G G G G G G G", "G G G G G G G G G G G"]})";
const char* const kLv9 = R"({"shootColors": [0], "board": [" B R B R B R B R B R"]})";

TEST_F(LevelUpdateTest, RequestBodyIsByteExactAndSentOncePerRun) {
    // Version 0 is not above the stored one, so the run ends with a log line after the reply and
    // no archive is fetched. That line is what the test waits for.
    gateway.replyWith("\"level_version\": 0, \"min_level\": 1, \"app_version\": \"1\"");
    engine::LogCapture log;
    module()->startup();
    ASSERT_TRUE(stepFramesUntil([&] { return log.contains("HotAssetsModule: level version invalid"); }));
    const std::vector<std::string> bodies = gateway.receivedBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(
        bodies[0],
        "act=501&data={\"confVersion\": 1, \"packname\": \"game.fizzlemarch.puzzle\", \"testMode\": 0}");

    module()->startup();
    int requests = 0;
    // A second request might still be on its way and not yet among the gateway's bodies, so the
    // log lines are counted instead. The comparison adds 1 for a matching line and 0 for others.
    for (const std::string& line : log.lines())
        requests += line.find("HotAssetsModule: url,") != std::string::npos;
    EXPECT_EQ(requests, 1) << "a second startup sends nothing";

    // Nothing is sent here: the body is only built again, and testMode is the one member that
    // differs.
    module()->setUseTestServer(true);
    EXPECT_EQ(
        module()->getRequestBody(),
        "act=501&data={\"confVersion\": 1, \"packname\": \"game.fizzlemarch.puzzle\", \"testMode\": 1}");
}

TEST_F(LevelUpdateTest, ScriptedUpdateReplacesFilesAndTheCatalogueReloads) {
    // The pointer is taken before the update and used again after it, so the catalogue has to
    // reload inside the same object.
    MLevelData* data = MLevelData::getInstance();
    // The update adds one level after the sample ones.
    const int before = data->getCatalogueSize();
    ASSERT_GE(before, 8);
    const std::string added = "lv" + std::to_string(before + 1);
    ASSERT_EQ(data->getBubbleList(0, 0).front().id, 0);
    // Loads the table before the update. Without this, the level_id check at the end would be a
    // first load and would not show that a table already read is replaced.
    ConfigMgr::getInstance()->getConfig("bubble_info.cfg");

    std::vector<std::string> names;
    for (int i = 1; i <= before + 1; ++i) names.push_back("lv" + std::to_string(i));
    // The update replaces the catalogue file whole, so the new one must name the old levels too.
    // With 8 sample levels it lists lv1 to lv9.
    ProtoLevels::LevelBriefInfo brief = catalogue(names);
    // A bubble off the board is skipped when the level is read; the file is still good.
    ProtoLevels::Level lv9 = levelFrom(kLv9);
    lv9.add_bubbles()->set_index(-3);
    // The entries mix folders and kinds on purpose: levels/lv1.lvdat has to land as plain
    // lv1.lvdat, and .DS_Store must not be placed at all. With 8 sample levels the group row reads
    // "lv,1-9", so group 0 takes in the added level.
    gateway.serveArchive(zipOf({
        {"levels/lv1.lvdat", scrambled(levelFrom(kNewLv1))},
        {"levels/" + added + ".lvdat", scrambled(lv9)},
        {"level.lvbi", scrambled(brief)},
        {"tables/levels_group.cfg",
         "id-int32,base-string,additional-string\n0,\"lv,1-" + std::to_string(before + 1) + "\",\n"},
        {"bubble_info.cfg",
         "id-int32,id_group-int32,level_id-int32,id_start-int32,id_end-int32\n1,1,9,0,7\n"},
        {".DS_Store", "junk"},
        {"notes/readme.txt", "not a level file"},
        {"map_slices_info.json", "{\"slices\": []}"},
    }));
    gateway.replyWith(updateReply(3));
    module()->startup();
    // The checks below run as soon as the version reads 3, so the files, the stored version and
    // the reloaded data must be in place by then.
    ASSERT_TRUE(stepFramesUntil([] { return HotAssetsModule::getInstance()->getLevelVersion() == 3; }));

    auto* files = engine::FileUtils::getInstance();
    for (const std::string& name : {std::string("lv1.lvdat"), added + ".lvdat", std::string("level.lvbi"),
                                    std::string("levels_group.cfg"), std::string("bubble_info.cfg")}) {
        EXPECT_TRUE(files->isFileExist(hotFile(name))) << name;
    }
    EXPECT_FALSE(files->isFileExist(hotFile(".DS_Store")));
    // Entries of other kinds are placed as they are, folders dropped.
    EXPECT_EQ(readDisk(hotFile("readme.txt")), "not a level file");
    EXPECT_EQ(readDisk(hotFile("map_slices_info.json")), "{\"slices\": []}");
    EXPECT_EQ(storedVersion(), 3);
    EXPECT_EQ(GTUserCustomIntDicMgr::getInstance()->getUserHotLevelVersion(), 3);

    EXPECT_EQ(data->getCatalogueSize(), before + 1) << "the catalogue reloaded in place";
    EXPECT_EQ(data->getLevelCount(0), before + 1);
    EXPECT_EQ(data->getBubbleList(0, 0).front().id, 3) << "lv1 now comes from the update";
    // Levels count from 0, so index before is the added one. It has the ten bubbles of kLv9; the
    // eleventh, on cell -3, is gone.
    EXPECT_EQ(data->getBubbleList(0, before).size(), 10u);
    EXPECT_EQ(ConfigMgr::getInstance()->getConfig("bubble_info.cfg")->getInt(1, "level_id"), 9);
    EXPECT_FALSE(
        files->isDirectoryExist(engine::FileUtils::getInstance()->getWritablePath() + "hot_assets_staging"));
}

TEST_F(LevelUpdateTest, DamagedArchiveOrFileLeavesTheLiveFilesUntouched) {
    std::string truncated = scrambled(levelFrom(kNewLv1));
    truncated.resize(truncated.size() / 2);
    // In several cases a good lv9.lvdat comes before the bad file, so an update applied file by
    // file would leave it behind and be noticed. An empty level file needs a rule of its own here,
    // since the plain reader accepts it as an empty level.
    const DamageCase cases[] = {
        {"the archive is no zip", {}, "cannot be opened"},
        {"a truncated level file",
         {{"lv9.lvdat", scrambled(levelFrom(kLv9))}, {"lv1.lvdat", truncated}},
         "lv1.lvdat is damaged"},
        {"an empty level file", {{"lv9.lvdat", scrambled(levelFrom(kLv9))}, {"lv1.lvdat", ""}}, "no bubbles"},
        {"a catalogue that does not parse",
         {{"level.lvbi", std::string("\x0a\x09\x01", 3)}},
         "level.lvbi is damaged"},
        {"a table without rows",
         {{"lv9.lvdat", scrambled(levelFrom(kLv9))}, {"bubble_info.cfg", "id-int32,id_group-int32"}},
         "has no rows"},
        {"a JSON document that does not parse",
         {{"lv9.lvdat", scrambled(levelFrom(kLv9))}, {"map_slices_info.json", "{\"slices\": ["}},
         "map_slices_info.json is damaged"},
        {"a group table without its columns",
         {{"levels_group.cfg", "id-int32,other-string\n0,x\n"}},
         "lacks the column base"},
    };
    // The live lv1 starts with id 5, unlike the sample's 0 and the update's 3.
    const std::string liveLv1 = scrambled(levelFrom(R"({"board": [" U U . . . . . . . ."]})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        refusedUpdate(c, liveLv1);
    }
}

// Archives past the update limits: refused whole, before anything is unpacked.
TEST_F(LevelUpdateTest, OversizedArchiveIsRefusedWhole) {
    // Every file good: only the size of the whole makes it too much.
    const std::string level = scrambled(levelFrom(kLv9));
    DamageCase manyEntries{"more entries than the limit", {}, "too many entries"};
    // The <= makes one entry more than the limit, the smallest archive that breaks it.
    for (size_t i = 0; i <= HotAssetsModule::kMaxUpdateEntries; ++i)
        manyEntries.entries.emplace_back("lv" + std::to_string(9 + i) + ".lvdat", level);
    // Repeated rows pack small: a little archive, yet past the total once unpacked.
    std::string table = "id-int32,name-string\n";
    while (table.size() <= HotAssetsModule::kMaxUpdateBytes / 2) table += "7,seven\n";
    // Each table is just over half of the byte limit, so it takes both of them to pass it. The
    // check must add up the files and not look at them one at a time.
    DamageCase manyBytes{"more bytes than the limit",
                         {{"lv9.lvdat", level}, {"a.cfg", table}, {"b.cfg", table}},
                         "too many bytes"};
    const std::string liveLv1 = scrambled(levelFrom(R"({"board": [" U U . . . . . . . ."]})"));
    for (const DamageCase* c : {&manyEntries, &manyBytes}) {
        SCOPED_TRACE(c->what);
        refusedUpdate(*c, liveLv1);
        // refusedUpdate does not look at the staging folder. Its absence here shows that the
        // refusal leaves no half-unpacked files.
        EXPECT_FALSE(engine::FileUtils::getInstance()->isDirectoryExist(
            engine::FileUtils::getInstance()->getWritablePath() + "hot_assets_staging"));
    }
}

namespace {
// Syncs of the hot-assets folders, and whether any came from the engine thread.
std::mutex g_syncMutex;
// Set by the test before the hook goes in, so that the hook can compare the calling thread with
// it.
std::thread::id g_engineThread;
std::vector<std::string> g_hotSyncs;
bool g_syncedOnEngineThread = false;
// Runs on whichever thread does the sync, hence the lock. The search for "hot_assets" also matches
// the staging and backup folders, whose names begin the same way.
void recordHotSync(engine::FileUtils::SyncKind, const std::string& diskPath) {
    if (diskPath.find("hot_assets") == std::string::npos) return;
    std::lock_guard<std::mutex> lock(g_syncMutex);
    g_hotSyncs.push_back(diskPath);
    if (std::this_thread::get_id() == g_engineThread) g_syncedOnEngineThread = true;
}
}  // namespace

// An update of many level files is staged with no sync each, off the engine
// thread: the staged folder, completed with the files in use it keeps, is
// synced once and swapped in whole.
TEST_F(LevelUpdateTest, AnUpdateOfManyFilesIsStagedOffTheEngineThreadAndSyncedOnce) {
    const std::string liveLv1 = scrambled(levelFrom(R"({"board": [" U U . . . . . . . ."]})"));
    earlierUpdate(2, liveLv1);
    auto* files = engine::FileUtils::getInstance();
    // This file is not in the archive. Since the folder is swapped whole, it survives only if it
    // is carried over into the staged one.
    ASSERT_TRUE(files->writeStringToFile("kept", hotFile("kept.txt")));
    const std::string level = scrambled(levelFrom(kLv9));
    std::vector<std::pair<std::string, std::string>> entries;
    // Gives lv100 to lv399. The last of them is checked below, along with the replaced lv1.
    for (int i = 0; i < 300; ++i)
        entries.emplace_back("levels/lv" + std::to_string(100 + i) + ".lvdat", level);
    entries.emplace_back("levels/lv1.lvdat", scrambled(levelFrom(kNewLv1)));
    gateway.serveArchive(zipOf(entries));
    gateway.replyWith(updateReply(3));
    {
        std::lock_guard<std::mutex> lock(g_syncMutex);
        g_engineThread = std::this_thread::get_id();
        g_hotSyncs.clear();
        g_syncedOnEngineThread = false;
    }
    // Installed after earlierUpdate and the kept file, so their writes are not counted.
    engine::FileUtils::setSyncHookForTest(recordHotSync);
    module()->startup();
    const bool applied =
        stepFramesUntil([] { return HotAssetsModule::getInstance()->getLevelVersion() == 3; });
    // The hook is removed before the assertion, because a failed ASSERT leaves the test at once
    // and the hook would stay in place for the tests after it.
    engine::FileUtils::setSyncHookForTest(nullptr);
    ASSERT_TRUE(applied);

    EXPECT_EQ(readDisk(hotFile("lv1.lvdat")), scrambled(levelFrom(kNewLv1)));
    EXPECT_EQ(readDisk(hotFile("lv399.lvdat")), level);
    EXPECT_EQ(readDisk(hotFile("kept.txt")), "kept") << "a file the update does not replace stays";
    EXPECT_FALSE(files->isDirectoryExist(files->getWritablePath() + "hot_assets_staging"));
    EXPECT_FALSE(files->isDirectoryExist(files->getWritablePath() + "hot_assets_backup"));
    std::lock_guard<std::mutex> lock(g_syncMutex);
    EXPECT_GE(g_hotSyncs.size(), 1u);
    // A sync for each of the 301 files would go far past this bound. A second one is allowed, but
    // not required.
    EXPECT_LE(g_hotSyncs.size(), 2u) << "the staged folder once";
    EXPECT_FALSE(g_syncedOnEngineThread);
}

// Serves the case's archive as an update over liveLv1 and checks that it
// changed nothing and logged why.
void LevelUpdateTest::refusedUpdate(const DamageCase& c, const std::string& liveLv1) {
    // Runs several times within one test, and startup sends its request just once per run, so each
    // case begins with fresh singletons. The gateway host must then be set again.
    resetAppSingletons();
    engine::Director::resetForTest();
    module()->setGatewayHost(gateway.host());
    earlierUpdate(2, liveLv1);
    MLevelData* data = MLevelData::getInstance();
    // Shows that the live file is in use before the update. If the sample lv1 were read instead,
    // finding the same id afterwards would prove nothing.
    ASSERT_EQ(data->getBubbleList(0, 0).front().id, 5) << c.what;

    if (c.entries.empty()) {
        // The bytes start with the signature of a zip entry but hold no directory, so a look at
        // the first bytes would not be enough to refuse them.
        gateway.serveArchive("PK\x03\x04 this is not really a zip archive");
    } else {
        gateway.serveArchive(zipOf(c.entries));
    }
    gateway.replyWith(updateReply(3));
    engine::LogCapture log;
    module()->startup();
    // Waits for either ending a refused update can log. The reason is checked separately, so a
    // wrong reason fails by itself and not as a timeout.
    ASSERT_TRUE(stepFramesUntil([&] { return log.contains("nothing changed") || log.contains("dropped"); }))
        << c.what;
    EXPECT_TRUE(log.contains(c.logged)) << c.what;

    auto* files = engine::FileUtils::getInstance();
    EXPECT_EQ(readDisk(hotFile("lv1.lvdat")), liveLv1) << c.what;
    EXPECT_FALSE(files->isFileExist(hotFile("lv9.lvdat")))
        << c.what << ": good files of a bad archive stay out";
    EXPECT_EQ(module()->getLevelVersion(), 2) << c.what;
    // The stored 2 is still below the offered 3, so the version rule lets the same update through
    // next time.
    EXPECT_EQ(storedVersion(), 2) << c.what << ": the update is tried again next run";
    EXPECT_EQ(data->getBubbleList(0, 0).front().id, 5) << c.what;
}

// Hands a scripted reply straight to the reply handler.
void deliver(const std::string& body, bool succeed = true) {
    // No server or frames are involved: the handler is called directly, and callers can check the
    // result as soon as this returns. The request's reference is dropped once the response has
    // been built on it, and the response is released only after the handler is done.
    auto* request = new engine::HttpRequest();
    auto* response = new engine::HttpResponse(request);
    request->release();
    response->setSucceed(succeed);
    response->setResponseCode(succeed ? 200 : 503);
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    HotAssetsModule::getInstance()->onRequestCfgCallback(nullptr, response);
    response->release();
}

// Encodes twice like replyWith, but takes the whole inner text, so a case can pass broken JSON or
// leave out group 0.
std::string wrap(const std::string& inner) {
    return json11::Json(json11::Json::object{{"data", inner}}).dump();
}

TEST_F(LevelUpdateTest, RepliesThatDoNotApplyAreLoggedAndChangeNothing) {
    struct ReplyCase {
        const char* what;
        std::string body;
        bool succeed;
        const char* logged;
    };
    // Each case is meant to fail on one rule, named by its log text. A version equal to the stored
    // 2 is already refused, a min_level given as the string "5" is not converted, and a min_level
    // of 1 is too low even for a player at the start.
    const ReplyCase cases[] = {
        {"failed request", "", false, "HotAssetsModule: request faild：503"},
        {"empty body", "", true, "HotAssetsModule: response empty"},
        {"body not JSON", "{oops", true, "HotAssetsModule: response json error"},
        {"data not JSON", wrap("[1,"), true, "HotAssetsModule: data json error"},
        {"no entry for the group", wrap("{\"14\": {}}"), true, "HotAssetsModule: group '0' does't exist"},
        {"level_version missing", wrap("{\"0\": {\"min_level\": 5, \"app_version\": \"1\"}}"), true,
         "invalid field 'level_version'"},
        {"min_level not a number",
         wrap("{\"0\": {\"level_version\": 5, \"min_level\": \"5\", \"app_version\": \"1\"}}"), true,
         "invalid field 'min_level'"},
        {"app_version missing", wrap("{\"0\": {\"level_version\": 5, \"min_level\": 5}}"), true,
         "invalid field 'app_version'"},
        {"app_version malformed",
         wrap("{\"0\": {\"level_version\": 5, \"min_level\": 5, \"app_version\": \"3,x\"}}"), true,
         "invalid field 'app_version'"},
        {"stored version not lower",
         wrap("{\"0\": {\"level_version\": 2, \"min_level\": 5, \"app_version\": \"1\"}}"), true,
         "HotAssetsModule: level version invalid"},
        {"next level not below min_level",
         wrap("{\"0\": {\"level_version\": 5, \"min_level\": 1, \"app_version\": \"1\"}}"), true,
         "HotAssetsModule: last level greater than target"},
    };
    for (const auto& c : cases) {
        // Set anew for each case. Several replies offer version 5, so one applied by mistake would
        // show as a changed version.
        module()->setLevelVersion(2);
        engine::LogCapture log;
        deliver(c.body, c.succeed);
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
        EXPECT_EQ(module()->getLevelVersion(), 2) << c.what;
    }
}

TEST_F(LevelUpdateTest, AnswerWithoutArchiveCanCleanTheFolder) {
    earlierUpdate(1, "old");
    // There is no url, so nothing is downloaded and version 4 is taken over within the call. The
    // command list is split at commas, and the unknown "x" does not keep clean-assets from
    // running.
    deliver(
        wrap("{\"0\": {\"level_version\": 4, \"min_level\": 2, \"app_version\": \"0-9\","
             " \"cmd_pre\": \"x,clean-assets\"}}"));
    EXPECT_TRUE(module()->isCleanAssets());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(hotFile("lv1.lvdat")));
    // Cleaning removes the files but leaves the folder itself.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isDirectoryExist(module()->getHotAssetDir()));
    EXPECT_EQ(storedVersion(), 4);
}

TEST_F(LevelUpdateTest, AppVersionRanges) {
    struct RangeCase {
        const char* text;
        bool ok;
        std::vector<std::pair<int, int>> ranges;
    };
    // A single number becomes a range of itself, so "3,5-7" gives {3, 3} and {5, 7}. An empty
    // piece between commas is skipped, yet an empty text is an error. After an error the list is
    // empty: "3,x" does not keep the 3 it began with.
    const RangeCase cases[] = {
        {"3,5-7", true, {{3, 3}, {5, 7}}}, {"7-5", false, {}}, {"3,x", false, {}}, {"", false, {}},
        {"4,,6", true, {{4, 4}, {6, 6}}},  {"1-", false, {}},  {"-3", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> ranges;
        EXPECT_EQ(HotAssetsModule::spliteStr2pairList(c.text, ranges), c.ok) << c.text;
        EXPECT_EQ(ranges, c.ranges) << c.text;
    }

    const std::string reply =
        wrap("{\"0\": {\"level_version\": 5, \"min_level\": 9, \"app_version\": \"3,5-7\"}}");
    // Only the part before the dot counts, so "6.4" is version 6.
    module()->setAppVersion("6.4");
    EXPECT_EQ(module()->getAppVersionNum(), 6);
    deliver(reply);
    EXPECT_EQ(module()->getLevelVersion(), 5) << "version 6 lies in 5-7";

    // The first reply left version 5 behind. Without going back to 0, the same reply would be
    // refused for its version, and the range check would not be what is tested.
    module()->setLevelVersion(0);
    module()->setAppVersion("4");
    deliver(reply);
    EXPECT_EQ(module()->getLevelVersion(), 0) << "version 4 lies in no range";
}

TEST_F(LevelUpdateTest, FileNameHelpers) {
    EXPECT_EQ(HotAssetsModule::getFileName("http://h/a/b/update.zip"), "update.zip");
    EXPECT_EQ(HotAssetsModule::getFileName("plain"), "plain");
    EXPECT_EQ(HotAssetsModule::getFileExtention("update.zip"), "zip");
    // With no dot the whole name comes back, not an empty string, so a caller cannot test for
    // emptiness to find a missing extension.
    EXPECT_EQ(HotAssetsModule::getFileExtention("noext"), "noext");
    EXPECT_EQ(module()->getFilePathForDownload("u.zip"), module()->getDownloadDir() + "/u.zip");
}

}  // namespace
