// The analytics counter dictionary: each rule's stores and pushes, the
// failed-purchase family, and the counters' round trip through their save file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FileWriteQueue.h"
#include "sdk/gtuser2/GTUser.h"
#include "support/GameTestFixture.h"

namespace {

// A counter has two sides, the field stored in the record and the value pushed to the usage
// client. The helpers read them separately, so a test can tell a stored change from a push.
class CounterDictionaryTest : public GameTestFixture {
protected:
    CounterDictionaryTest() : GameTestFixture("statistics") {}

    static GTUserCustomIntDicMgr* dic() { return GTUserCustomIntDicMgr::getInstance(); }
    static int pushed(int key) { return gtuser2::GTUser::getInstance()->getCustomInt(key); }
    // Needed beside pushed() because 0 can be a pushed value: adding 0 to a fresh counter still
    // pushes.
    static bool wasPushed(int key) { return gtuser2::GTUser::getInstance()->hasCustomInt(key); }
    // A fresh usage client: what the next calls push, alone.
    static void forgetPushes() { gtuser2::GTUser::resetForTest(); }
    // The save file, once the saves handed over so far have landed.
    bool saved() const {
        // Saves go through a write queue. Without the drain, the check could miss a file that is
        // still on its way.
        engine::FileWriteQueue::shared().drain();
        return engine::FileUtils::getInstance()->isFileExist(writablePath(GTUserCustomIntDicMgr::kDataFileName));
    }
};

using Dic = GTUserCustomIntDicMgr;

// One call after some earlier ones: the field it leaves and what it pushed.
struct RuleCase {
    const char* what;
    // These calls build up the stored state; their pushes are forgotten before the call under
    // test.
    std::vector<std::function<void(Dic&)>> before;
    std::function<void(Dic&)> call;
    int key;
    std::function<int(const Dic::Data&)> field;
    // Serves twice: as the field's expected value and, where pushes is true, as the value expected
    // under key.
    int fieldAfter;
    bool pushes;
};

// Each row isolates one call. With 99 stored, for example, a lowest-value counter takes 12 and
// pushes it, and a later 30 leaves 12 and pushes nothing. Rows that expect no push matter as much
// as the others, since a rule may refuse a value without any sign but the missing push.
TEST_F(CounterDictionaryTest, EachRuleStoresAndPushesOnlyWhatItsConditionAllows) {
    const RuleCase cases[] = {
        {"lowest, 0 unset: a fresh record takes 99", {}, [](Dic& d) { d.alterLevel01UseSteps(99); }, 103033,
         [](const Dic::Data& m) { return m.level01usesteps(); }, 99, true},
        {"lowest, 0 unset: 12 replaces 99", {[](Dic& d) { d.alterLevel01UseSteps(99); }},
         [](Dic& d) { d.alterLevel01UseSteps(12); }, 103033, [](const Dic::Data& m) { return m.level01usesteps(); },
         12, true},
        {"lowest, 0 unset: 30 after 12 changes nothing",
         {[](Dic& d) { d.alterLevel01UseSteps(99); }, [](Dic& d) { d.alterLevel01UseSteps(12); }},
         [](Dic& d) { d.alterLevel01UseSteps(30); }, 103033, [](const Dic::Data& m) { return m.level01usesteps(); },
         12, false},
        {"lowest: a field of 0 keeps 0 for 5", {}, [](Dic& d) { d.alterLevel01LoseSteps(5); }, 103034,
         [](const Dic::Data& m) { return m.level01losesteps(); }, 0, false},
        {"lowest: after the init to 100, 99 is stored", {[](Dic& d) { d.initLevel01LoseSteps(100); }},
         [](Dic& d) { d.alterLevel01LoseSteps(99); }, 103034, [](const Dic::Data& m) { return m.level01losesteps(); },
         99, true},
        {"lowest positive: 0 changes nothing", {}, [](Dic& d) { d.alterGuideSwitchC(0); }, 103014,
         [](const Dic::Data& m) { return m.guideswitchc(); }, 0, false},
        {"lowest positive: -2 changes nothing", {}, [](Dic& d) { d.alterGuideSwitchC(-2); }, 103014,
         [](const Dic::Data& m) { return m.guideswitchc(); }, 0, false},
        {"lowest positive: 3 then 2", {[](Dic& d) { d.alterGuideSwitchC(3); }}, [](Dic& d) { d.alterGuideSwitchC(2); },
         103014, [](const Dic::Data& m) { return m.guideswitchc(); }, 2, true},
        {"lowest positive: 3 after 2 changes nothing", {[](Dic& d) { d.alterGuideSwitchC(2); }},
         [](Dic& d) { d.alterGuideSwitchC(3); }, 103014, [](const Dic::Data& m) { return m.guideswitchc(); }, 2, false},
        {"add: 0 still pushes", {}, [](Dic& d) { d.alterGuideBounceB(0); }, 103009,
         [](const Dic::Data& m) { return m.guidebounceb(); }, 0, true},
        {"add if not 0: 0 pushes nothing", {}, [](Dic& d) { d.alterFaildTimesWithoutPropBomb(0); }, 103023,
         [](const Dic::Data& m) { return m.faildtimeswithoutpropbomb(); }, 0, false},
        {"add, not below 0: -5 from 2 stores 0", {[](Dic& d) { d.alterPayStartTimes(2); }},
         [](Dic& d) { d.alterPayStartTimes(-5); }, 100000, [](const Dic::Data& m) { return m.paystarttimes(); }, 0,
         true},
        {"add: the sum stops at the int range", {[](Dic& d) { d.alterMissBombTimes(2147483647); }},
         [](Dic& d) { d.alterMissBombTimes(5); }, 103017, [](const Dic::Data& m) { return m.missbombtimes(); },
         2147483647, true},
    };
    for (const RuleCase& c : cases) {
        // Dropping the instance is not enough, because the next dic() reads the save file again.
        // The file has to go too, or one row's counters would carry over into the next.
        GTUserCustomIntDicMgr::resetForTest();
        if (saved()) engine::FileUtils::getInstance()->removeFile(writablePath(Dic::kDataFileName));
        for (const auto& step : c.before) step(*dic());
        // Clears the pushes of the earlier calls but not the stored fields, so whatever is found
        // afterwards came from c.call.
        forgetPushes();
        c.call(*dic());
        EXPECT_EQ(c.field(dic()->getData()), c.fieldAfter) << c.what;
        EXPECT_EQ(wasPushed(c.key), c.pushes) << c.what;
        if (c.pushes) EXPECT_EQ(pushed(c.key), c.fieldAfter) << c.what;
    }
}

TEST_F(CounterDictionaryTest, FlagsPushOnlyForOneAndKeepNothing) {
    // The flag answers to 1 alone, so 2 leaves its key unset.
    dic()->alterAimlineC(2);
    EXPECT_FALSE(wasPushed(103007));
    dic()->alterAimlineC(1);
    dic()->alterAimlineD(1);
    dic()->alterAimlineC(1);
    dic()->alterAimlineD(1);
    // The flag was raised twice and still reads 1, while the two alterAimlineD calls in between
    // add up to 2 under their own key.
    EXPECT_EQ(pushed(103007), 1);
    EXPECT_EQ(pushed(103016), 2) << "the long presses keep counting beside the flag";
    EXPECT_EQ(dic()->alterUserSeekThreeStar(0), 0) << "0 only reads the seeker code";
    EXPECT_FALSE(wasPushed(103040));
    // Lower codes are better and 0 means none yet: 3 is taken over 0, then 4 is refused and the
    // call returns the 3 that stays.
    EXPECT_EQ(dic()->alterUserSeekThreeStar(3), 3);
    EXPECT_EQ(dic()->alterUserSeekThreeStar(4), 3) << "a worse code never replaces a better one";
}

// An error's key is 104000 plus its code, so 13 counts under 104013. A count of 0, a negative code
// and the code 1000 leave no entry.
TEST_F(CounterDictionaryTest, FailedPaymentsCountPerErrorInTheirOwnKeysApartFromTheLevelVersion) {
    dic()->setUserHotLevelVersion(7);
    dic()->alterPayFailedTimes(13, 1);
    dic()->alterPayFailedTimes(17, 1);
    dic()->alterPayFailedTimes(13, 1);
    dic()->alterPayFailedTimes(0, 1);
    dic()->alterPayFailedTimes(5, 0);
    dic()->alterPayFailedTimes(-1, 1);
    dic()->alterPayFailedTimes(1000, 1);
    // Entries are ordered by key, not by call: error 0 was reported after 13 and 17 but comes
    // first. Two reports of 13 share one entry with the count 2.
    EXPECT_EQ(dic()->getData().failedpurchasekvstr(), "104000-1;104013-2;104017-1");
    EXPECT_EQ(pushed(104013), 2);
    EXPECT_EQ(pushed(104017), 1);
    EXPECT_EQ(pushed(104000), 1);
    EXPECT_EQ(pushed(Dic::kUserHotLevelVersionKey), 7) << "error 0 leaves the level version's key alone";
    EXPECT_EQ(dic()->getPayFailedTimes(13), 2);

    // The earlier push of 7 must be forgotten first, or it would hide whether setting the same
    // version again pushes.
    forgetPushes();
    dic()->setUserHotLevelVersion(7);
    EXPECT_FALSE(wasPushed(Dic::kUserHotLevelVersionKey)) << "the stored version pushes nothing";
}

TEST_F(CounterDictionaryTest, NotificationClicksGoByNameAndUnknownNamesDoNothing) {
    dic()->alterNotificationClickNum("Notification_Life", 1);
    dic()->alterNotificationClickNum("Notification_FreeCoins", 2);
    dic()->alterNotificationClickNum("Notification_Other", 5);
    EXPECT_EQ(dic()->getData().notificationclicklife(), 1);
    EXPECT_EQ(dic()->getData().notificationclickfreecoins(), 2);
    EXPECT_TRUE(saved());
    // Comparing the whole serialized record with one that has just these two fields set shows that
    // the unknown name touched no other counter, which checks of single fields could not.
    Dic::Data onlyTwo;
    onlyTwo.set_notificationclicklife(1);
    onlyTwo.set_notificationclickfreecoins(2);
    EXPECT_EQ(dic()->getData().SerializeAsString(), onlyTwo.SerializeAsString());
}

// resetForTest stands for a restart: it drops the counters in memory, and the next dic() loads
// them from the file. A counter whose own call does not save survives only if a later save, by
// another counter or by saveData, writes the whole record.
TEST_F(CounterDictionaryTest, CountersSurviveARestartAndUnsavedOnesReachTheFileAtTheNextSave) {
    dic()->alterPayStartTimes(1);        // saves at once
    dic()->alterCarelessIceBubbleTimes(3);  // waits for the next save
    dic()->initLevel02LoseSteps(100);
    dic()->alterPayFailedTimes(2, 1);
    GTUserCustomIntDicMgr::resetForTest();
    EXPECT_EQ(dic()->getData().paystarttimes(), 1);
    EXPECT_EQ(dic()->getData().carelessicebubbletimes(), 3) << "the failed payment's save wrote them";
    EXPECT_EQ(dic()->getData().level02losesteps(), 100);

    dic()->alterAimlineB(4);
    GTUserCustomIntDicMgr::resetForTest();
    EXPECT_EQ(dic()->getData().aimlineb(), 0) << "lost without a save, as the game has it";
    // Counts from 0 again, as the first 4 was lost; the result after the save is therefore 4 and
    // not 8.
    dic()->alterAimlineB(4);
    dic()->saveData();
    GTUserCustomIntDicMgr::resetForTest();
    EXPECT_EQ(dic()->getData().aimlineb(), 4);
    // The failed payment from the first part is still there, so the later save kept what had been
    // loaded.
    EXPECT_EQ(dic()->getPayFailedTimes(2), 1);
}

// The file is written before the first dic() of the test, so the load itself meets the damage.
TEST_F(CounterDictionaryTest, ADamagedFileKeepsTheCountersReadBeforeTheDamage) {
    Dic::Data good;
    good.set_paystarttimes(4);
    good.set_aimlineb(9);
    std::string bytes = good.SerializeAsString();
    // The tail announces a length and ends before the content, so parsing fails only after both
    // good counters have been read.
    bytes += std::string("\x0a\x7f", 2);  // field 2 claims 127 bytes that are not there
    engine::FileUtils::getInstance()->writeStringToFile(bytes, writablePath(Dic::kDataFileName));
    EXPECT_EQ(dic()->getData().paystarttimes(), 4);
    EXPECT_EQ(dic()->getData().aimlineb(), 9);
    // After such a load, a file with the ".damaged" suffix is found in the writable folder.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writablePath(std::string(Dic::kDataFileName) + ".damaged")));
}

}  // namespace
