// The profile upload and fetch, and the gifted lives: the store kept in its
// save file across runs, counted, listed and used, the downloads adding each
// gift once, damaged replies refused with the store unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "components/Social/UserInfoModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/platform/FileUtils.h"
#include "support/SocialServerFixture.h"

namespace {

// Runs the gifted-lives store and the profile requests against scripted server replies. A test
// scripts a reply, then sends through run(), which waits for the request to settle and turns its
// callback into a number. Results are read from two sides: ids() asks the module, while
// fileBytes() and marks() read the file it saved. Calling resetForTest() on the module stands for
// a relaunch, since the next getInstance() has to load from that file.
class GiftedLivesTest : public SocialServerFixture {
protected:
    GiftedLivesTest() : SocialServerFixture("profiles") {}
    void SetUp() override {
        SocialServerFixture::SetUp();
        auto* listener = engine::EventListenerCustom::create(CustomEvents::kGiftLifeUsed,
                                                             [this](engine::EventCustom*) { ++used; });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }

    UserInfoModule* info() { return UserInfoModule::getInstance(); }
    // Ids in stored order with a comma after each: two gifts read "g1,g2,", so one comparison
    // checks both content and order.
    std::string ids() {
        std::string out;
        for (const auto& g : info()->getLivesGiftList()) out += g.giftId + ",";
        return out;
    }
    std::string fileBytes() {
        std::ifstream in(writablePath(UserInfoModule::kSaveFileName), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Parses the file as it stands, checksum included, so it relies on that trailer reading as a
    // field the message does not know.
    std::vector<int> marks() {
        ProtoCommon::UserInfoData data;
        EXPECT_TRUE(data.ParseFromString(fileBytes()));
        std::vector<int> out;
        for (const auto& g : data.gifts()) out.push_back(g.newmark());
        return out;
    }
    // Returns 1 for success, 0 for failure and -1 if the callback never came. The callback writes
    // to locals here, so settle() has to finish before they go out of scope.
    int run(const std::function<void(UserInfoModule::Done)>& send) {
        int result = -1, calls = 0;
        send([&](bool ok) {
            ++calls;
            result = ok;
        });
        EXPECT_TRUE(settle());
        EXPECT_EQ(calls, 1);
        return result;
    }
    int used = 0;
};

TEST_F(GiftedLivesTest, StoreAddsOnceUsesAndSurvivesARelaunch) {
    info()->addGiftLive("g1", "s1", "Ann", 1);
    info()->addGiftLive("g2", "s2", "Bo", 1);
    const std::string before = fileBytes();
    // Same id with another sender: the first gift wins. Comparing the whole file would also show a
    // sender that was overwritten.
    info()->addGiftLive("g1", "other", "Other", 1);
    EXPECT_EQ(fileBytes(), before) << "a stored id changes nothing";
    EXPECT_EQ(info()->getGiftLivesCount(), 2);
    EXPECT_EQ(info()->getLifeGift(1).senderName, "Bo");
    EXPECT_EQ(info()->getLifeGift(2).giftId, "");
    EXPECT_EQ(info()->getLifeGift(-1).giftId, "");
    EXPECT_EQ(marks(), (std::vector<int>{1, 1}));

    UserInfoModule::resetForTest();
    EXPECT_EQ(ids(), "g1,g2,") << "loaded from the save file";

    info()->deleteGiftLife("none");
    EXPECT_EQ(used, 1) << "rewritten and announced even when nothing matched";
    EXPECT_EQ(marks(), (std::vector<int>{0, 0}));
    // The number is how many gifts to take from the front, not an index: 0 removes none yet still
    // announces, 1 on g2,g3 below leaves g3, and 5 with one gift stored empties the list.
    info()->deleteGiftLife(0);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(ids(), "g1,g2,");
    info()->deleteGiftLife("g1");
    EXPECT_EQ(ids(), "g2,");
    info()->addGiftLive("g3", "s3", "Cy", 1);
    info()->deleteGiftLife(1);
    EXPECT_EQ(ids(), "g3,");
    info()->deleteGiftLife(5);
    EXPECT_EQ(info()->getGiftLivesCount(), 0);
    // Five deletes, five events: none, 0, g1, 1 and 5. Adding g3 announced nothing.
    EXPECT_EQ(used, 5);
    UserInfoModule::resetForTest();
    EXPECT_EQ(info()->getGiftLivesCount(), 0);
}

TEST_F(GiftedLivesTest, ADamagedSaveKeepsWhatWasReadAndACopy) {
    info()->addGiftLive("g1", "s1", "Ann", 1);
    info()->addGiftLive("g2", "s2", "Bo", 1);
    std::string bytes = fileBytes();
    // The last two message bytes are the second gift's newMark field, so that gift's stated length
    // now runs past the end of the data while the first gift is still complete.
    bytes.resize(bytes.size() - 9 - 2);  // the checksum gone, and cut inside the second gift
    const struct {
        const char* what;
        bool copyLeft;
        const char* ids;
    } cases[] = {
        {"its last good copy is read", true, "g1,g2,"},
        {"with no good copy, the gifts before the cut stay", false, "g1,"},
    };
    const std::string path = writablePath(UserInfoModule::kSaveFileName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Order matters: the first case needs the .bak left by the saves above, and the second
        // removes it.
        if (!c.copyLeft) engine::FileUtils::getInstance()->removeFile(path + ".bak");
        engine::FileUtils::getInstance()->writeStringToFile(bytes, path);
        UserInfoModule::resetForTest();
        EXPECT_EQ(ids(), c.ids);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path + ".damaged"));
    }
}

TEST_F(GiftedLivesTest, DownloadsAddEachGiftOnceAfterTheStoredOnes) {
    info()->addGiftLive("g0", "s0", "Zed", 1);
    // Two of the four entries are added: the second g1 repeats the first, whose sender name stays,
    // and g0 is already stored.
    scriptData(R"([{"id":"g1","sender":"s1","sender_name":"Ann"},{"id":"g1","sender":"s1"},{"id":"g2"},)"
               R"({"id":"g0"}])");
    EXPECT_EQ(run([&](auto done) { info()->c2s_livesGiftUseAll(done); }), 1);
    EXPECT_EQ(ids(), "g0,g1,g2,");
    EXPECT_EQ(info()->getLifeGift(1).senderName, "Ann");
    EXPECT_EQ(seen().back().get("proto"), "719");
    EXPECT_EQ(seen().back().get("device_id"), "me-01");

    // One entry over kMaxGifts, as the loop includes the limit itself; the reply is refused whole,
    // not cut to size.
    std::string huge = "[";
    for (size_t i = 0; i <= UserInfoModule::kMaxGifts; ++i)
        huge += std::string(i ? "," : "") + "{\"id\":\"x" + std::to_string(i) + "\"}";
    huge += "]";
    for (const std::string& data : {huge, std::string(R"({"id":"g9"})"), std::string("\"g9\"")}) {
        scriptData(data);
        EXPECT_EQ(run([&](auto done) { info()->c2s_livesGiftUseAll(done); }), 0);
        EXPECT_EQ(ids(), "g0,g1,g2,");
    }
    script({{500, ""}});
    EXPECT_EQ(run([&](auto done) { info()->c2s_livesGiftUseAll(done); }), 0);
    EXPECT_EQ(ids(), "g0,g1,g2,");
}

TEST_F(GiftedLivesTest, ListingAndUsingGiftsOnTheServer) {
    scriptData(R"([{"id":"g1","sender":"s1","sender_name":"Ann"},{"id":"g2"}])");
    std::vector<UserInfoModule::LivesGiftItem> got;
    int calls = 0;
    info()->c2s_livesGiftGetAll([&](bool ok, const std::vector<UserInfoModule::LivesGiftItem>& gifts) {
        ++calls;
        if (ok) got = gifts;
    });
    ASSERT_TRUE(settle());
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].senderId, "s1");
    EXPECT_EQ(info()->getGiftLivesCount(), 0) << "listing stores nothing";

    scriptData("1");
    // The & would split the parameter if it were sent unescaped; the server has to read the id
    // back whole.
    EXPECT_EQ(run([&](auto done) { info()->c2s_livesGiftUse("g&1", done); }), 1);
    EXPECT_EQ(seen().back().get("proto"), "715");
    EXPECT_EQ(seen().back().get("gift_id"), "g&1");
}

TEST_F(GiftedLivesTest, UploadSendsTheLocalProfile) {
    MPlayerData* player = MPlayerData::getInstance();
    player->setUserName("Ann Lee");
    player->setGender(UGender_Female);
    player->setProfileIcon(5);
    scriptData("null");
    EXPECT_EQ(run([&](auto done) { info()->c2s_uploadUserInfo(done); }), 1);
    const SocialRequest r = seen().back();
    EXPECT_EQ(r.get("proto"), "700");
    EXPECT_EQ(r.get("device_id"), "me-01");
    EXPECT_EQ(r.get("name"), "Ann Lee");
    EXPECT_EQ(r.get("gender"), "2");
    EXPECT_EQ(r.get("user_icon"), "5");
    EXPECT_EQ(r.get("max_level"), std::to_string(player->getLastLevel()));
    EXPECT_NE(r.get("country"), "<missing>");
}

TEST_F(GiftedLivesTest, ProfileReplyFillsTheServersView) {
    // Numbers are expected as texts: "3" reads as 3 and an empty text as 0.
    scriptData(R"({"userBaseInfo":{"name":"Bo","gender":"2","max_level":"3","champion_count":"",)"
               R"("user_icon":7,"country":"DE","guild":"Stars"}})");
    EXPECT_EQ(run([&](auto done) { info()->c2s_getUserInfo(done); }), 1);
    EXPECT_TRUE(info()->isProfileReceived());
    EXPECT_EQ(info()->getName(), "Bo");
    EXPECT_EQ(info()->getGender(), 2);
    EXPECT_EQ(info()->getMaxLevel(), 3);
    EXPECT_EQ(info()->getChampionCount(), 0);
    EXPECT_EQ(info()->getAvatarId(), 0) << "a number that is not a text reads as 0";
    EXPECT_EQ(info()->getCountry(), "DE");
    EXPECT_EQ(info()->getGuildName(), "Stars");

    // This reply is not JSON, so the fetch fails; the empty array below does parse, so that fetch
    // succeeds with nothing to copy.
    script({{200, "{oops"}});
    EXPECT_EQ(run([&](auto done) { info()->c2s_getUserInfo(done); }), 0);
    EXPECT_EQ(info()->getName(), "Bo");
    scriptData("[]");
    EXPECT_EQ(run([&](auto done) { info()->c2s_getUserInfo(done); }), 1);
    EXPECT_EQ(info()->getName(), "Bo") << "no profile object: the fields stay";
}

TEST_F(GiftedLivesTest, WithoutAnAddressEveryRequestFails) {
    // Drops the address the requests need. They end in failure without reaching the server, while
    // adding a gift still works because it is local.
    WebUtils::resetForTest();
    info()->addGiftLive("g0", "s0", "Zed", 1);
    EXPECT_EQ(run([&](auto done) { info()->c2s_livesGiftUseAll(done); }), 0);
    EXPECT_EQ(run([&](auto done) { info()->c2s_getUserInfo(done); }), 0);
    EXPECT_FALSE(info()->isProfileReceived());
    EXPECT_EQ(ids(), "g0,");
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(seen().empty());
}

}  // namespace
