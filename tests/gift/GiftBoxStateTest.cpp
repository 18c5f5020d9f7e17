// The gift boxes' state: what the first start stores, the counts padded to the
// table, the pools and their order, the split of a box's pieces among the
// chosen gifts, and an opening whose whole payout is recorded at once and
// paid once, killed wherever its writes stand.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "components/GamePower/GamePowerController.h"
#include "components/Gift/GiftBoxModule.h"
#include "components/Gift/GiftBuffModule.h"
#include "engine/base/UserDefault.h"
#include "shop/ShopFixture.h"
#include "support/WriteFail.h"
#include "support/WriteKill.h"

namespace {

using Stage = write_kill::Stage;

// One row of both tables: weight goes to the rate table and the other fields to the gift table.
// num is how many pieces complete the gift, with -1 for a gift that never completes. level is held
// against the last level passed to the split: a gift of level 9 stays out of a box opened at last
// level 8.
struct Gift {
    int id, grade, num, level, rate, weight;
};

// The gift table and the weights (the same in every grade's column) of the gifts.
void loadGifts(const std::vector<Gift>& gifts) {
    std::string table = "id-int32,grade-int32,num-int32,level-int32,rate-int32\n";
    std::string rates = "id-int32,1-int32,2-int32,3-int32,4-int32\n";
    for (const Gift& g : gifts) {
        table += std::to_string(g.id) + "," + std::to_string(g.grade) + "," + std::to_string(g.num) + "," +
                 std::to_string(g.level) + "," + std::to_string(g.rate) + "\n";
        // The one weight fills all four grade columns, so a case can change the box's grade
        // without changing which gifts may be chosen.
        const std::string w = std::to_string(g.weight);
        rates += std::to_string(g.id) + "," + w + "," + w + "," + w + "," + w + "\n";
    }
    GiftBoxModule* module = GiftBoxModule::getInstance();
    // A failed ASSERT returns from this helper only. The calling test goes on, with whatever table
    // the module held before.
    ASSERT_TRUE(module->loadConfigData(table));
    ASSERT_TRUE(module->loadRateData(rates));
}

class GiftBoxStateTest : public ShopFixture {
protected:
    static GiftBoxModule* gifts() { return GiftBoxModule::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // Plays the end of one run and the start of the next inside the test process. Nothing is
    // rebuilt here: each singleton comes back at its next getInstance(), so pointers taken before
    // this call must not be used after it.
    static void relaunch() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
    }
    // A start with no box opened yet and the coins held, all of it on disk: the
    // parent leaves no change waiting that a relaunch would write over.
    void startWithoutBoxes(int coins) {
        relaunch();
        holdCoins(coins);
        // The key has to go before the module is rebuilt, because a new module reads its counts
        // from it.
        store()->deleteValueForKey(GiftBoxModule::kCollectKey);
        store()->setIntegerForKey(GiftBoxModule::kColNumKey, 0);
        GiftBoxModule::resetForTest();
        // Called for its effect: building the module stores the padded counts. It has to come
        // before flush(), or those zeros would still be waiting to be written when the test forks.
        gifts();
        store()->flush();
    }
};

// Reads the settings before and after the first gifts() call, since that call builds the module
// and stores its starting state. The second half rebuilds the module over stored counts that are
// too short, too long or not numeric.
TEST_F(GiftBoxStateTest, TheFirstStartUnlocksTwoThreeAndFourAndPadsTheCounts) {
    EXPECT_EQ(store()->getIntegerForKey(GiftBoxModule::kUnlockKey, -1), -1) << "nothing stored before";
    EXPECT_EQ(gifts()->getGiftCount(), 9) << "the sample gift table";
    // One bit for each unlocked id: 2, 3 and 4 give 4 + 8 + 16 = 28.
    EXPECT_EQ(store()->getIntegerForKey(GiftBoxModule::kUnlockKey, -1), 28);
    EXPECT_EQ(store()->getStringForKey(GiftBoxModule::kCollectKey, ""), "0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(gifts()->getPool(1), (std::vector<int>{1})) << "2 unlocked at the start";
    EXPECT_EQ(gifts()->getPool(2), (std::vector<int>{0})) << "3 and 4 unlocked at the start";
    EXPECT_EQ(gifts()->getPool(3), (std::vector<int>{5, 6, 7}));

    const struct {
        const char* stored;
        const char* after;
    } cases[] = {
        {"5,6", "5,6,0,0,0,0,0,0,0"},
        {"1,2,3,4,5,6,7,8,9,10,11", "1,2,3,4,5,6,7,8,9,10,11"},
        {"x,3", "x,3,0,0,0,0,0,0,0"},
    };
    // Padding only appends. Two counts get seven zeros to reach the nine gifts of the table,
    // eleven counts stay eleven, and text that is no number is stored again as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setStringForKey(GiftBoxModule::kCollectKey, c.stored);
        GiftBoxModule::resetForTest();
        gifts();
        EXPECT_EQ(store()->getStringForKey(GiftBoxModule::kCollectKey, ""), c.after);
        // Checks the count of gift 1. substr(2) skips the one-character first count and its comma,
        // and stoi stops at the next comma, so "5,6,0,..." gives 6. First counts in the cases must
        // therefore stay one character long.
        EXPECT_EQ(gifts()->getCollectNum(1), c.stored[0] == 'x' ? 3 : std::stoi(std::string(c.after).substr(2)));
    }
    // Relies on the last case of the loop, "x,3", still being loaded.
    EXPECT_EQ(gifts()->getCollectNum(0), 0) << "a count that is no number reads as 0";
    EXPECT_EQ(gifts()->getCollectNum(40), 0) << "beyond the table";
}

TEST_F(GiftBoxStateTest, ARelockedGiftGoesToTheEndOfItsPool) {
    // All four gifts share grade 2, so a single pool shows the whole order. It starts in id order:
    // 0, 5, 6, 7.
    loadGifts({{0, 2, 10, 0, 1, 1}, {5, 2, 10, 0, 1, 1}, {6, 2, 10, 0, 1, 1}, {7, 2, 10, 0, 1, 1}});
    gifts()->setIsUnlock(6, true);
    EXPECT_EQ(gifts()->getPool(2), (std::vector<int>{0, 5, 7}));
    gifts()->setIsUnlock(6, false);
    // Locking a gift that is already locked must not add it again, as a second entry would put the
    // id in its pool twice.
    gifts()->setIsUnlock(6, false);
    EXPECT_EQ(gifts()->getPool(2), (std::vector<int>{0, 5, 7, 6})) << "at the end, once";
    EXPECT_FALSE(gifts()->isUnlock(6));
    // The unlock flags are bits of one stored integer, so an id of 32 or more has no bit and the
    // call must leave the state alone.
    gifts()->setIsUnlock(40, true);
    EXPECT_FALSE(gifts()->isUnlock(40)) << "ids stay below 32";
}

// A grade 0 box holds 7 pieces here and a grade 1 box 15. Each gift gets its rate's share rounded
// down, and the last one takes the rest: rates 1, 1 and 2 of 15 give 15 * 1 / 4 = 3, again 3, then
// 15 - 6 = 9.
TEST_F(GiftBoxStateTest, TheBoxSplitsItsPiecesByRateCappedAtWhatEachGiftNeeds) {
    const struct {
        const char* what;
        std::vector<Gift> gifts;
        // Pieces already held, by gift id. They lower the cap: with 17 of 20 held, a gift takes 3
        // of the box's 7 pieces and the other 4 go to nobody.
        std::map<int, int> collected;
        // The number of the box being filled, counted from 1. Boxes 1 and 2 have fixed contents
        // whatever the table or the grade says; the split by rate is seen from 3 on.
        int colNum;
        GiftBoxGrade grade;
        int lastLevel;
        // Expected pieces by gift id. In the capped case gift 0 needs only 2 of its share of 5, so
        // the other two split the 13 left: 13 / 2 = 6, then 7. A chosen gift with no pieces keeps
        // its entry, as {0, 0} in the last case shows.
        std::map<int, int> box;
    } cases[] = {
        {"the first box", {{0, 1, 20, 0, 1, 1}}, {}, 1, GiftBoxGrade_3, 0, {{1, 3}, {2, 4}}},
        {"the second box", {{0, 1, 20, 0, 1, 1}}, {}, 2, GiftBoxGrade_0, 0, {{1, 6}, {2, 6}, {5, 3}}},
        {"one gift takes the whole box", {{0, 1, 20, 0, 1, 1}}, {}, 3, GiftBoxGrade_0, 0, {{0, 7}}},
        {"one gift takes what it still needs", {{0, 1, 20, 0, 1, 1}}, {{0, 17}}, 3, GiftBoxGrade_0, 0, {{0, 3}}},
        {"rates 1, 1 and 2 of a grade 1 box",
         {{0, 1, 20, 0, 1, 1}, {5, 2, 20, 0, 1, 1}, {8, 3, 20, 0, 2, 1}}, {}, 3, GiftBoxGrade_1, 0,
         {{0, 3}, {5, 3}, {8, 9}}},
        {"a capped gift leaves the set; the rest split what it left",
         {{0, 1, 20, 0, 1, 1}, {5, 1, 20, 0, 1, 1}, {8, 1, 20, 0, 1, 1}}, {{0, 18}}, 3, GiftBoxGrade_1, 0,
         {{0, 2}, {5, 6}, {8, 7}}},
        {"a gift that never completes takes no place in the first pass",
         {{1, 1, -1, 0, 1, 1}, {5, 1, 20, 0, 1, 1}}, {}, 3, GiftBoxGrade_0, 0, {{1, 3}, {5, 4}}},
        {"a gift of a later level is left out", {{0, 1, 20, 0, 1, 1}, {5, 1, 20, 9, 1, 1}}, {}, 3, GiftBoxGrade_0,
         8, {{0, 7}}},
        {"a weight below 1 keeps a gift out", {{0, 1, 20, 0, 1, 0}, {5, 1, 20, 0, 1, 1}}, {}, 3, GiftBoxGrade_0, 0,
         {{5, 7}}},
        {"an unlocked gift is in no pool", {{2, 1, 20, 0, 1, 1}, {5, 1, 20, 0, 1, 1}}, {}, 3, GiftBoxGrade_0, 0,
         {{5, 7}}},
        {"a grade outside 0 to 3 holds nothing", {{0, 1, 20, 0, 1, 1}}, {}, 3, static_cast<GiftBoxGrade>(4), 0, {}},
        {"rates that sum to 0: the last takes all", {{0, 1, 20, 0, 0, 1}, {5, 1, 20, 0, 0, 1}}, {}, 3,
         GiftBoxGrade_0, 0, {{0, 0}, {5, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GiftBoxModule::resetForTest();
        // Deleted after the reset and before loadGifts() builds the new module, so that no count
        // of the previous case is read back. The unlock flags stay, which the case with gift 2
        // needs.
        store()->deleteValueForKey(GiftBoxModule::kCollectKey);
        loadGifts(c.gifts);
        for (const auto& [id, n] : c.collected) gifts()->setCollectNum(id, n);
        gifts()->setGiftColNum(c.colNum);
        std::map<int, int> box;
        gifts()->getPieceTypeLogic(c.grade, c.lastLevel, box);
        EXPECT_EQ(box, c.box);
    }
}

// Gift 6 is a buff and gift 0 a role, so the same unlockLogic() call is seen taking both ways. The
// 11 pieces set first show that the count is cleared and not merely zero from the start.
TEST_F(GiftBoxStateTest, UnlockingARoleEquipsItAndABuffStartsItWithItsCountAtZero) {
    gifts()->setCollectNum(6, 11);
    gifts()->unlockLogic(6);
    EXPECT_TRUE(gifts()->isUnlock(6));
    EXPECT_EQ(gifts()->getCollectNum(6), 0);
    EXPECT_TRUE(GiftBuffModule::getInstance()->getIsAbsorbBuff());
    gifts()->unlockLogic(0);
    EXPECT_EQ(GamePowerController::getInstance()->getPropID(), 0);
    std::vector<int> roles;
    gifts()->getUnlockRole(roles);
    EXPECT_EQ(roles, (std::vector<int>{0, 2, 3, 4, 6}));
    // Gift 5 needs 40 pieces in the sample table, so 39 already counts as complete and 38 does
    // not.
    EXPECT_TRUE(gifts()->completesAt(5, 39)) << "one piece early, as the box screen shows it";
    EXPECT_FALSE(gifts()->completesAt(5, 38));
    EXPECT_FALSE(gifts()->completesAt(1, 1000)) << "the coins never complete";
}

TEST_F(GiftBoxStateTest, TheFirstBoxPaysItsCoinsAtOnceAndOnce) {
    holdCoins(100);
    // The first box ignores the pools: 3 pieces of gift 1, which are coins and bring 100 to 103,
    // and 4 of gift 2, which are counted although that role is unlocked from the start.
    const auto box = gifts()->openBox(GiftBoxGrade_0);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box.at(1).pieces, 3);
    EXPECT_EQ(box.at(2).pieces, 4);
    EXPECT_EQ(coins(), 103);
    EXPECT_EQ(gifts()->getGiftColNum(), 1);
    EXPECT_EQ(gifts()->getCollectNum(2), 4);
    relaunch();
    // Building the module comes before reading the coins, because its start pays any coins still
    // owed. A debt left behind by the opening would show as 106 on the next line.
    EXPECT_EQ(GiftBoxModule::getInstance()->getCollectNum(2), 4);
    EXPECT_EQ(coins(), 103) << "paid once";
}

// Kills the child at the n-th write of the file reaching the stage.
struct NthWrite {
    // The hook is installed as a plain function pointer and can capture nothing, so its settings
    // live in function-local statics that the child fills in before the opening.
    static const char*& file() {
        static const char* f = nullptr;
        return f;
    }
    static Stage& stage() {
        static Stage s{};
        return s;
    }
    static int& left() {
        static int n = 0;
        return n;
    }
    static void hook(Stage at, const std::string& target) {
        const std::string f = file();
        // Compares the end of the path only, as the hook is given the full target while the cases
        // give a bare file name.
        if (at != stage() || target.size() < f.size() || target.compare(target.size() - f.size(), f.size(), f))
            return;
        // Writes of other files or at other stages do not count down. SIGKILL cannot be handled,
        // so no destructor or later flush can tidy up what is on disk.
        if (--left() == 0) raise(SIGKILL);
    }
};

// The cases follow the four writes of an opening: the settings with the box and the coins owed,
// the item file keeping those coins, the settings with the debt cleared, the item file with the
// payment. From the first rename on, the box counts as opened and a later start has to finish the
// payment.
TEST_F(GiftBoxStateTest, AnOpeningKilledInItsWritesPaysTheWholeBoxOnceOrNotAtAll) {
    const struct {
        const char* what;
        const char* file;
        Stage stage;
        // Counts writes of this case's file alone: the second write of UserDefault.xml is the
        // third write of the opening.
        int nth;
        bool opened;
    } cases[] = {
        {"the box's settings half written", "UserDefault.xml", Stage::TemporaryHalfWritten, 1, false},
        {"the box's settings written, not renamed", "UserDefault.xml", Stage::BeforeRename, 1, false},
        {"the box's settings on disk, the coins not yet kept", "UserDefault.xml", Stage::Renamed, 1, true},
        {"the coins kept half written", "file_for_item_module.dat", Stage::TemporaryHalfWritten, 1, true},
        {"the coins kept on disk", "file_for_item_module.dat", Stage::Renamed, 1, true},
        {"the debt cleared, the coins not yet paid", "UserDefault.xml", Stage::Renamed, 2, true},
        {"the payment half written", "file_for_item_module.dat", Stage::TemporaryHalfWritten, 2, true},
        {"the payment on disk", "file_for_item_module.dat", Stage::Renamed, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startWithoutBoxes(100);
        // The child gets a copy of the memory but shares the files, so its death leaves on disk
        // just what a killed game would leave, while the parent lives on to read it.
        const pid_t child = fork();
        if (child == 0) {
            NthWrite::file() = c.file;
            NthWrite::stage() = c.stage;
            NthWrite::left() = c.nth;
            engine::FileUtils::setWriteStageHookForTest(&NthWrite::hook);
            gifts()->openBox(GiftBoxGrade_0);
            // Reached only if the kill point was never hit. _exit skips the exit handlers and the
            // rest of the test run in the child, and the normal exit status makes the parent's
            // check below fail.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child reached the kill point";
        relaunch();
        // The module is built before coins() is read, so that this start can settle what the
        // killed opening left unpaid.
        GiftBoxModule* module = GiftBoxModule::getInstance();
        EXPECT_EQ(module->getGiftColNum(), c.opened ? 1 : 0);
        EXPECT_EQ(module->getCollectNum(2), c.opened ? 4 : 0);
        EXPECT_EQ(coins(), c.opened ? 103 : 100);
        relaunch();
        EXPECT_EQ(coins(), c.opened ? 103 : 100) << "and paid once";
        EXPECT_EQ(GiftBoxModule::getInstance()->getCollectNum(1), c.opened ? 3 : 0);
    }
}

TEST_F(GiftBoxStateTest, ABoxWhoseWriteFailsPaysItsCoinsOnlyOnceAWriteHoldsTheBox) {
    const struct {
        const char* what;
        bool laterWriteHolds;
        int colNum, coins;
    } cases[] = {
        {"the game ends before any write holds: no box, no coins", false, 0, 100},
        {"a later write keeps the box: its coins at the next start", true, 1, 103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startWithoutBoxes(100);
        {
            write_fail::FailingWrites full("UserDefault.xml");
            gifts()->openBox(GiftBoxGrade_0);
            // Proves that a write of the settings was tried and failed; without it the unchanged
            // coins would say nothing.
            EXPECT_GT(full.failed(), 0);
            EXPECT_EQ(coins(), 100) << "nothing paid while the box is not kept";
        }
        // The failing writes have ended with the block above. The box and its owed coins are still
        // held in memory, so this flush puts both on disk, and the start after it pays: 100 + 3 =
        // 103.
        if (c.laterWriteHolds) store()->flush();
        relaunch();
        EXPECT_EQ(GiftBoxModule::getInstance()->getGiftColNum(), c.colNum);
        EXPECT_EQ(coins(), c.coins);
        relaunch();
        EXPECT_EQ(coins(), c.coins) << "and paid once";
    }
}

}  // namespace
