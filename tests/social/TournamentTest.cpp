// The star tournament over simulated days: sign-up, the bots' growth with time
// and with the player's wins, ranking, the end at 259,200 s and the reward paid
// exactly once, also across relaunches, failing writes and kills; its save
// file whole and damaged.
#include <gtest/gtest.h>

#include <cmath>

#include "TournamentFixture.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "support/WriteFail.h"
#include "support/WriteKill.h"

namespace {

// Drives the tournament module without its screens, moving device and server time together so that
// days pass in one call. A tournament goes from signup (Running) through recalculateLeaderborad,
// which grows the bots and ends it once its time is up (Ended), to getReward, which pays and marks
// it Collected. relaunch drops the tournament and inventory singletons, so the next access reads
// their files; the tests use it to see what really reached the disk. The debug place decides which
// reward is due but is not kept over a relaunch, so it is set again where the place matters.
class TournamentTest : public TournamentFixture {
protected:
    // A tournament ended at first place (1,000 gold), saved; answers the start.
    static int64_t endedAtFirstPlace(int64_t start) {
        // The level and the trusted time must be in place before signup, which refuses to start
        // without them.
        lastLevel(30);
        moveTo(start);
        tournament()->signup(1, 0);
        tournament()->setDebugStatus(true);
        tournament()->debugRank = 0;
        // The end is inclusive: at exactly start + kRankDuration the recalculation already moves
        // the state to Ended and saves it.
        moveTo(start + LeaderboardModule::kRankDuration);
        tournament()->recalculateLeaderborad();
        return start;
    }
    // The debug placing, which a relaunch does not keep: first place again.
    static void placeFirst() {
        tournament()->setDebugStatus(true);
        tournament()->debugRank = 0;
        // debugRank takes effect only when the rows are sorted; without this call the old place
        // would stay.
        tournament()->sortBots();
    }
};

TEST_F(TournamentTest, SignUpNeedsTrustedTimeALastLevelOf25AndNoTournamentWaiting) {
    struct Case {
        const char* what;
        int lastLevel;
        int stars;
        bool trusted;
        int status;
        int myStars;
    } cases[] = {
        {"last level 24", 24, 2, true, LeaderboardStatus_None, 0},
        {"last level 25", 25, 2, true, LeaderboardStatus_Running, 2},
        {"untrusted server time", 30, 1, false, LeaderboardStatus_None, 0},
        {"a crown win counts 3", 30, 4, true, LeaderboardStatus_Running, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from nothing: singletons are dropped first, then the files they would
        // read back. The time module's file goes too, or the untrusted case could inherit the
        // trust of the case before it, and the .bak copies go because a load may fall back on
        // them.
        resetAppSingletons();
        for (const char* file : {LeaderboardRecord::kSaveFileName, TimeModule::kSaveFileName}) {
            engine::FileUtils::getInstance()->removeFile(CoreFunc::getWritablePath() + file);
            engine::FileUtils::getInstance()->removeFile(CoreFunc::getWritablePath() + file + ".bak");
        }
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(kStart));
        if (c.trusted) TimeModule::getInstance()->onServerTime(kStart);
        lastLevel(c.lastLevel);
        tournament()->signup(c.stars, 0);
        EXPECT_EQ(tournament()->getStatus(), c.status);
        // A refused sign-up leaves no player row, start or save file to look at.
        if (c.status != LeaderboardStatus_Running) continue;
        EXPECT_EQ(tournament()->getMyInfo()->stars(), c.myStars);
        EXPECT_EQ(tournament()->getStartTime(), kStart);
        EXPECT_EQ(saved().status(), LeaderboardStatus_Running) << "saved at sign-up";
    }
    // Running: a second sign-up starts nothing.
    tournament()->getMyInfo()->set_stars(9.f);
    moveTo(kStart + 100);
    tournament()->signup(3, 0);
    // A tournament started by the second sign-up would have kStart + 100 here.
    EXPECT_EQ(tournament()->getStartTime(), kStart);
}

TEST_F(TournamentTest, ANewTournamentMakes49NamedBotsWithinTheirBudgets) {
    lastLevel(30);
    tournament()->signup(2, 0);
    const ProtoCommon::LeaderboardData& data = tournament()->getData();
    // 49 bots at indexes 0 to 48, then the player's row at 49.
    ASSERT_EQ(data.players_size(), 50);
    const std::set<std::string> male = namesOf("names_male.txt");
    const std::set<std::string> female = namesOf("names_female.txt");
    ASSERT_FALSE(male.empty());
    for (int i = 0; i < 49; ++i) {
        const ProtoCommon::LeaderboardPlayer& bot = data.players(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(bot.botindex(), i);
        EXPECT_FALSE(bot.isself());
        // Budgets 57, 56, ... for a sign-up level up to 40; 1 to 2g + 1 stars taken from them.
        EXPECT_EQ(bot.stars() + bot.pendingstars(), 57 - i);
        // Even the smallest budget covers the first stars: bot 48 has 57 - 48 = 9, and at most 5
        // are taken at the start.
        EXPECT_GE(bot.stars(), 1.f);
        EXPECT_LE(bot.stars(), 5.f);
        if (bot.malename()) {
            EXPECT_EQ(male.count(bot.name()), 1u) << bot.name();
        } else {
            // The counts must add up to exactly one, so a name found in both lists would fail as
            // well as one found in neither.
            EXPECT_EQ(male.count(bot.name()) + female.count(bot.name()), 1u) << bot.name();
        }
    }
    EXPECT_TRUE(data.players(49).isself());
    EXPECT_EQ(data.players(49).name(), "ME");
    EXPECT_EQ(data.weekdaylastshown(), -1);
}

TEST_F(TournamentTest, TopBudgetsFollowTheSignUpLevel) {
    // The pairs 40/41 and 360/361 stand on the two sides of a bound; 5000 shows that the last band
    // has no upper end within reach.
    const std::pair<int, int> table[] = {{25, 57},  {40, 57},  {41, 53},  {100, 45}, {150, 37},
                                         {270, 25}, {360, 21}, {361, 17}, {5000, 17}};
    for (const auto& [level, top] : table) {
        // The out values start at numbers the call must not leave behind, so the checks prove that
        // all three were written.
        int min = 0, max = 0;
        IAPPlacement placement = -1;
        LeaderboardModule::getStartCountMinMax(level, min, max, &placement);
        EXPECT_EQ(max, top) << level;
        EXPECT_EQ(min, 1);
        EXPECT_EQ(placement, 0);
    }
    // With a budget of 17 the list repeats: the 18th bot has 17 again.
    tournament()->newRank(kStart, 400, 0);
    // A level of 400 gives a top of 17, so bots 0 to 16 get 17 down to 1 and bot 17 starts over:
    // 17 - 17 % 17 = 17.
    EXPECT_EQ(
        tournament()->getData().players(17).stars() + tournament()->getData().players(17).pendingstars(), 17);
    // 48 % 17 = 14, so the last bot gets 17 - 14 = 3.
    EXPECT_EQ(
        tournament()->getData().players(48).stars() + tournament()->getData().players(48).pendingstars(), 3);
}

// Checks the growth formula directly, with no tournament running: a base gain chosen by the lead
// over the player, times a factor for the bot's index, spread over the periods in the given span.
TEST_F(TournamentTest, GrowthCountsShortSpansInFivesAndLongOnesInHalfHours) {
    ProtoCommon::LeaderboardPlayer bot;
    bot.set_botindex(0);  // factor 1.0
    bot.set_stars(10.f);
    // Level with the player (d = 0): 1.25 a period.
    EXPECT_FLOAT_EQ(LeaderboardModule::calStarCount(10, bot, 179, 300), 1.25f * 179.f / 300.f);
    // The last argument is the length of a period in seconds: 180 of 1,800 s is a tenth of a
    // period, so the bot gains 0.125 stars.
    EXPECT_FLOAT_EQ(LeaderboardModule::calStarCount(10, bot, 180, 1800), 1.25f * 180.f / 1800.f);
    // Two whole periods: 10 -> 11.25 (d 1: x1.0) -> 12.25.
    EXPECT_FLOAT_EQ(LeaderboardModule::calStarCount(10, bot, 3600, 1800), 2.25f);
    EXPECT_EQ(LeaderboardModule::calStarCount(10, bot, 0, 1800), 0.f);

    // d is the bot's stars minus the player's. The values stand in pairs on both sides of each
    // bound, such as -11 and -10 or 10 and 11, so a bound moved by one star fails here.
    const struct {
        int d;
        float m;
    } leads[] = {{-101, 0.9f}, {-100, 1.f}, {-51, 1.f}, {-50, 1.1f}, {-11, 1.1f}, {-10, 1.25f},
                 {0, 1.25f},   {1, 1.f},    {10, 1.f},  {11, 0.75f}, {50, 0.75f}, {51, 0.5f}};
    // Bot index 2 has the factor 0.83; at d = -10 the gain is 1.25 * 0.83 = 1.0375.
    for (const auto& lead : leads)
        EXPECT_FLOAT_EQ(LeaderboardModule::calStarCount(2, 200, 200 + lead.d), lead.m * 0.83f) << lead.d;
    // Index 48 is the last bot, with the smallest factor tried here. Index 49 is the player's row
    // and -1 is no row, so neither may grow.
    EXPECT_FLOAT_EQ(LeaderboardModule::calStarCount(48, 0, 0), 1.25f * 0.01f);
    EXPECT_EQ(LeaderboardModule::calStarCount(49, 0, 0), 0.f);
    EXPECT_EQ(LeaderboardModule::calStarCount(-1, 0, 0), 0.f);
}

TEST_F(TournamentTest, ThePlayerWinsTiesOfWholeStarsAndDebugPlacesAreClamped) {
    lastLevel(30);
    tournament()->signup(1, 0);
    ProtoCommon::LeaderboardData& data = const_cast<ProtoCommon::LeaderboardData&>(tournament()->getData());
    // Five bots at 20 stay ahead of the player's 10 and the rest at 1 stay behind, so only bot 7,
    // changed below, can move the place between 5 and 6.
    for (int i = 0; i < 49; ++i) data.mutable_players(i)->set_stars(i < 5 ? 20.f : 1.f);
    tournament()->getMyInfo()->set_stars(10.f);
    data.mutable_players(7)->set_stars(10.7f);
    // getMyRank answers what the last sort stored, so each change of stars is followed by
    // sortBots.
    tournament()->sortBots();
    EXPECT_EQ(tournament()->getMyRank(), 5) << "ahead of the bot at 10.7";
    data.mutable_players(7)->set_stars(11.f);
    tournament()->sortBots();
    EXPECT_EQ(tournament()->getMyRank(), 6) << "behind the bot at 11";
    tournament()->getMyInfo()->set_stars(0.f);
    tournament()->sortBots();
    EXPECT_EQ(tournament()->getMyRank(), 49) << "last when every bot has more";

    tournament()->setDebugStatus(true);
    // A debug place outside 0 to 49 is pulled to the nearer end: 99 gives 49 and -5 gives 0.
    for (const auto& [asked, placed] : {std::pair{3, 3}, {99, 49}, {-5, 0}, {49, 49}}) {
        tournament()->debugRank = asked;
        tournament()->sortBots();
        EXPECT_EQ(tournament()->getMyRank(), placed) << asked;
    }
    // The list comes back in place order, so the row at position i must hold rank i, with no gap
    // or double.
    std::vector<ProtoCommon::LeaderboardPlayer*> rows;
    tournament()->getPlayerList(rows);
    ASSERT_EQ(rows.size(), 50u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->rank(), static_cast<int>(i));
}

TEST_F(TournamentTest, ThreeSimulatedDaysGrowRankEndAndPayOnceAcrossRelaunches) {
    lastLevel(30);
    // A fixed seed makes the random parts of the growth the same on every run.
    tournament()->setRandomSeed(7);
    tournament()->signup(3, 0);
    ItemModule::getInstance();
    const int goldBefore = gold();
    float topBefore = 0.f;
    // Every six hours: a recalculation and a won level.
    for (int64_t t = kStart + 6 * 3600; t < kStart + LeaderboardModule::kRankDuration; t += 6 * 3600) {
        // 259,200 s holds twelve spans of six hours; the loop stops before the twelfth, so it
        // makes eleven rounds and the tournament is still running after each.
        moveTo(t);
        tournament()->recalculateLeaderborad();
        // A won level feeds the bots from their budgets; the player's own stars are left alone, as
        // the check for 3 after the loop shows.
        tournament()->playerSuccessLevel();
        ASSERT_EQ(tournament()->getStatus(), LeaderboardStatus_Running);
        float top = 0.f;
        for (const auto& row : tournament()->getData().players()) top = std::max(top, row.stars());
        EXPECT_GT(top, topBefore) << "the bots grow";
        topBefore = top;
    }
    for (const auto& row : tournament()->getData().players()) {
        if (!row.isself()) {
            // Neither time nor wins may take more from a budget than it holds.
            EXPECT_GE(row.pendingstars(), 0);
        }
    }
    EXPECT_EQ(tournament()->getMyInfo()->stars(), 3.f) << "outside champions plays the player's count stays";

    // A day past the end: the growth stops at the end and the end is saved.
    moveTo(kStart + LeaderboardModule::kRankDuration + 86400);
    tournament()->recalculateLeaderborad();
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_Ended);
    for (const auto& row : tournament()->getData().players()) {
        if (!row.isself()) {
            // The growth time stops at the end of the tournament, not at the current time a day
            // later; otherwise a late launch would give the bots an extra day.
            EXPECT_EQ(row.lastupdatetime(), kStart + LeaderboardModule::kRankDuration);
        }
    }
    // A copy, not a reference: getData shows the live record, which would otherwise be compared
    // with itself.
    const ProtoCommon::LeaderboardData ended = tournament()->getData();
    tournament()->recalculateLeaderborad();
    EXPECT_EQ(tournament()->getData().SerializeAsString(), ended.SerializeAsString()) << "rows frozen";

    // A relaunch still finds the reward waiting; place it on the 2nd place.
    relaunch();
    ASSERT_EQ(tournament()->getStatus(), LeaderboardStatus_Ended);
    tournament()->setDebugStatus(true);
    tournament()->debugRank = 1;
    // The forced place is applied here by hand, because an ended tournament does not sort its rows
    // again on a recalculation.
    tournament()->sortBots();
    EXPECT_TRUE(tournament()->getReward());
    EXPECT_EQ(gold(), goldBefore + 500);
    EXPECT_FALSE(tournament()->getReward());
    // Counts are kept by zero-based place, so 1 stands for the second place; in the save file it
    // reads 1-1, place then count.
    EXPECT_EQ(tournament()->getGotRewardTimes(1), 1);

    relaunch();
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_Collected);
    EXPECT_FALSE(tournament()->getReward());
    EXPECT_EQ(gold(), goldBefore + 500) << "paid once";
    EXPECT_EQ(saved().gotrewardtimes(), "1-1");
}

TEST_F(TournamentTest, EachPlacePaysItsRewardAndCountsIt) {
    // Zero-based places with their pay: gold for the first three, bombs for places 3 to 9, nothing
    // from 10 on. The list covers both neighbours of each change in the bombs, and 9/10 as the
    // last paid and first unpaid place.
    const struct {
        int rank;
        int gold;
        int bombs;
    } places[] = {{0, 1000, 0}, {1, 500, 0}, {2, 250, 0}, {3, 0, 3},  {4, 0, 3}, {5, 0, 2},
                  {6, 0, 2},    {7, 0, 1},   {9, 0, 1},   {10, 0, 0}, {49, 0, 0}};
    lastLevel(30);
    int64_t start = kStart;
    for (const auto& place : places) {
        SCOPED_TRACE(place.rank);
        // Each tournament starts 1,000 s after the end of the one before, which has been collected
        // by then, so signup is free to begin a new one.
        start += LeaderboardModule::kRankDuration + 1000;
        moveTo(start);
        tournament()->signup(1, 0);
        tournament()->setDebugStatus(true);
        tournament()->debugRank = place.rank;
        moveTo(start + LeaderboardModule::kRankDuration);
        tournament()->recalculateLeaderborad();
        ASSERT_EQ(tournament()->getStatus(), LeaderboardStatus_Ended);
        // Read just before the payment, so the differences below belong to this place alone.
        const int g = gold(), b = bombs(), times = tournament()->getGotRewardTimes(place.rank);
        // True means that the tournament was collected, not that something was paid: places 10 and
        // 49 give true as well.
        EXPECT_TRUE(tournament()->getReward());
        EXPECT_EQ(gold() - g, place.gold);
        EXPECT_EQ(bombs() - b, place.bombs);
        // Only places 0 to 9 are counted; 10 and 49 leave the counts as they were.
        EXPECT_EQ(tournament()->getGotRewardTimes(place.rank) - times, place.rank <= 9 ? 1 : 0);
        EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_Collected);
        // This test steps no frames, so objects waiting in the autorelease pool are released here
        // by hand.
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Place-count pairs joined by semicolons in rising order. Place 8 is absent because the table
    // does not try it, 10 and 49 because they are not counted.
    EXPECT_EQ(tournament()->getData().gotrewardtimes(), "0-1;1-1;2-1;3-1;4-1;5-1;6-1;7-1;9-1");
}

// Collecting writes twice before it is safe to forget: first the tournament's collected state
// together with the owed reward, then the inventory. If the first write fails, the state stays
// Ended and getReward can be called again; if the second fails, the record still owes the reward
// and pays it when it is next loaded.
TEST_F(TournamentTest, ARewardWhoseWriteFailsIsNotPaidAndIsPaidOnceLater) {
    const struct {
        const char* what;
        const char* failing;
        bool collected;  // the collected state on disk after the failing call
    } cases[] = {
        {"the tournament's collected state", LeaderboardRecord::kSaveFileName, false},
        {"the inventory's payment", ItemModule::kSaveFileName, true},
    };
    int64_t start = kStart;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts are two durations apart, so the tournament of the case before is long over and
        // collected.
        start = endedAtFirstPlace(start + 2 * LeaderboardModule::kRankDuration);
        ASSERT_EQ(tournament()->getStatus(), LeaderboardStatus_Ended);
        const int before = gold();
        {
            // Writes of this one file fail until the block ends; the relaunch below must be
            // outside it, or the retry would fail too.
            write_fail::FailingWrites failing(c.failing);
            engine::LogCapture log;
            // With only the payment failing, the call still answers true, since the collected
            // state did reach the disk.
            EXPECT_EQ(tournament()->getReward(), c.collected);
            // Makes sure that the failure was really met, so the case cannot pass by writing some
            // other file.
            EXPECT_GE(failing.failed(), 1);
            EXPECT_EQ(gold(), before) << "nothing paid";
            EXPECT_TRUE(log.contains("not paid"));
        }
        EXPECT_EQ(saved().status(), c.collected ? LeaderboardStatus_Collected : LeaderboardStatus_Ended);
        relaunch();
        placeFirst();
        // Only the first case needs a new request; in the second the debt was already settled when
        // placeFirst loaded the tournament, and another getReward would answer false.
        if (!c.collected) EXPECT_TRUE(tournament()->getReward());
        tournament();
        EXPECT_EQ(gold(), before + 1000) << "paid at the next try";
        relaunch();
        EXPECT_FALSE(tournament()->getReward());
        EXPECT_EQ(gold(), before + 1000) << "and once";
        // The debt must be cleared after the payment is stored, or a later load could find it
        // again.
        EXPECT_FALSE(saved().has_owedreward()) << "the record forgot it";
    }
}

// Stops the collection at successive points of its three writes: the collected state with the
// debt, the payment, and the record without the debt. The rename of the first write is the turning
// point: before it the reward is still to be collected, from it on a relaunch must complete the
// payment by itself.
TEST_F(TournamentTest, AKillAtAnyWriteOfTheCollectionPaysTheRewardOnce) {
    using Stage = write_kill::Stage;
    const char* record = LeaderboardRecord::kSaveFileName;
    const char* inventory = ItemModule::kSaveFileName;
    // The last kill point carries a 2 because the record is written twice; it picks the second
    // rename, the one that clears the debt.
    const struct {
        const char* what;
        write_kill::KillPoint at;
        bool collected;
    } cases[] = {
        {"the collected state half written", {record, Stage::TemporaryHalfWritten}, false},
        {"the collected state written, not renamed", {record, Stage::BeforeRename}, false},
        {"the collected state on disk, nothing paid", {record, Stage::Renamed}, true},
        {"the payment half written", {inventory, Stage::TemporaryHalfWritten}, true},
        {"the payment on disk, the record still owing", {inventory, Stage::Renamed}, true},
        {"the record's debt cleared", {record, Stage::Renamed, 2}, true},
    };
    int64_t start = kStart;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start = endedAtFirstPlace(start + 2 * LeaderboardModule::kRankDuration);
        const int before = gold();
        const int counted = tournament()->getGotRewardTimes(0);
        // The assertion holds only if the kill point was reached, so a case whose write no longer
        // happens fails instead of testing nothing.
        ASSERT_TRUE(write_kill::killedDuring(c.at, [] { tournament()->getReward(); }));
        relaunch();
        // This first access after the relaunch loads the record and settles a debt found in it, so
        // it has to come before the gold is read below.
        EXPECT_EQ(tournament()->getStatus(),
                  c.collected ? LeaderboardStatus_Collected : LeaderboardStatus_Ended);
        EXPECT_EQ(gold(), c.collected ? before + 1000 : before);
        placeFirst();
        // Pays now where the kill came too early, and must refuse where the relaunch has already
        // paid.
        EXPECT_EQ(tournament()->getReward(), !c.collected);
        relaunch();
        // Loads the record once more before the gold is read; a debt left in it would be paid a
        // second time here and show up below.
        tournament();
        EXPECT_EQ(gold(), before + 1000) << "paid once";
        EXPECT_EQ(tournament()->getGotRewardTimes(0), counted + 1) << "and counted once";
    }
}

TEST_F(TournamentTest, ANewTournamentKeepsTheRewardCountsAndTheWinsFeedTheBots) {
    lastLevel(30);
    // Set before any sign-up: a new tournament replaces the rows and clears the renamed flag but
    // must carry these counts over.
    tournament()->setGotRewardTimes(0, 2);
    tournament()->setGotRewardTimes(4, 1);
    tournament()->setRenamed(true);
    tournament()->signup(1, 0);
    EXPECT_EQ(tournament()->getGotRewardTimes(0), 2);
    EXPECT_EQ(tournament()->getGotRewardTimes(4), 1);
    EXPECT_EQ(tournament()->getData().gotrewardtimes(), "0-2;4-1");
    EXPECT_FALSE(tournament()->isRenamed());

    // An exhausted budget gains nothing from wins, a bot with budget gains 1 to 3.
    ProtoCommon::LeaderboardData& data = const_cast<ProtoCommon::LeaderboardData&>(tournament()->getData());
    data.mutable_players(0)->set_pendingstars(0);
    // Two stars left is less than the largest gain of 3, so the budget may cap the gain.
    data.mutable_players(1)->set_pendingstars(2);
    const float first = data.players(0).stars(), second = data.players(1).stars();
    tournament()->playerSuccessLevel();
    EXPECT_EQ(data.players(0).stars(), first);
    EXPECT_GE(data.players(1).stars() - second, 1.f);
    // Nothing is lost or made: a gain of 1 leaves 1 in the budget, a gain of 2 leaves 0, and the
    // sum is 2 either way.
    EXPECT_EQ(data.players(1).stars() - second + data.players(1).pendingstars(), 2.f);

    // Champions stars: forced, or a level other than the sign-up level; at most 3.
    tournament()->addPlayerStarCount(30, 4, 0);
    EXPECT_EQ(tournament()->getMyInfo()->stars(), 1.f) << "the sign-up level without force";
    tournament()->addPlayerStarCount(30, 4, 1);
    // The forced call asks for 4 but is held to 3, so 1 + 3 = 4; it is also on disk at once, as
    // the next check reads from the file.
    EXPECT_EQ(tournament()->getMyInfo()->stars(), 4.f);
    EXPECT_EQ(saved().players(49).stars(), 4.f);
}

TEST_F(TournamentTest, ThePopupGateOpensOncePerWeekday) {
    EXPECT_TRUE(tournament()->whetherShowUI());
    // Stores today's weekday; the gate is shut as long as the current weekday equals the stored
    // one, and no tournament is needed for it.
    tournament()->setUIShown();
    EXPECT_FALSE(tournament()->whetherShowUI());
    moveTo(kStart + 86400);
    EXPECT_TRUE(tournament()->whetherShowUI());
    // Seven days after kStart the weekday equals the one stored there, since setUIShown was not
    // called in between.
    moveTo(kStart + 7 * 86400);
    EXPECT_FALSE(tournament()->whetherShowUI()) << "the same weekday a week later";
}

TEST_F(TournamentTest, TheSaveFileRoundTripsAndADamagedOneKeepsWhatItRead) {
    lastLevel(30);
    tournament()->signup(2, 0);
    // Two hours of growth give the bots stars and update times that differ from those of the
    // sign-up, so the round trip has more than start values to keep.
    moveTo(kStart + 7200);
    tournament()->recalculateLeaderborad();
    const std::string bytes = tournament()->getData().SerializeAsString();
    relaunch();
    EXPECT_EQ(tournament()->getData().SerializeAsString(), bytes);
    EXPECT_TRUE(tournament()->getMyInfo()->isself());

    // Cut inside the 20th row, with no good copy left: the rows before it stay,
    // the player's row is added back.
    const std::string path = CoreFunc::getWritablePath() + LeaderboardRecord::kSaveFileName;
    // With the backup still there, the load could restore the whole file and the cut would not be
    // tested.
    engine::FileUtils::getInstance()->removeFile(path + ".bak");
    ProtoCommon::LeaderboardData whole;
    ASSERT_TRUE(whole.ParseFromString(bytes));
    // The first 19 rows are serialized alone to learn their length; five bytes more end inside row
    // 20. This counts on the rows lying at the front of the record's bytes, so a field written
    // ahead of them would shift the cut.
    ProtoCommon::LeaderboardData firstRows;
    for (int i = 0; i < 19; ++i) *firstRows.add_players() = whole.players(i);
    const size_t cut = firstRows.SerializeAsString().size() + 5;
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes.substr(0, cut), path));
    relaunch();
    // 19 whole rows and the player's row added again; the row that was cut is dropped.
    EXPECT_EQ(tournament()->getData().players_size(), 20);
    EXPECT_EQ(tournament()->getData().players(0).name(), whole.players(0).name());
    ASSERT_NE(tournament()->getMyInfo(), nullptr);
    EXPECT_EQ(tournament()->getMyInfo()->name(), "ME");
    // The unreadable file is kept beside the new one under another name.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path + ".damaged"));

    // A hostile record: an unknown state, NaN stars, no player's row.
    ProtoCommon::LeaderboardData hostile;
    hostile.set_status(9);
    hostile.add_players()->set_stars(std::nanf(""));
    hostile.add_players()->set_stars(3.f);
    ASSERT_TRUE(CoreFunc::protobufSave(LeaderboardRecord::kSaveFileName, hostile));
    relaunch();
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_None);
    EXPECT_EQ(tournament()->getData().players(0).stars(), 0.f);
    // The NaN row was read as 0 stars and the added player has 0 too: the bot with 3 is ahead, the
    // tie with the other goes to the player, so the place is 1.
    EXPECT_EQ(tournament()->getMyRank(), 1);
    tournament()->recalculateLeaderborad();
    EXPECT_FALSE(tournament()->getReward());

    // An ended record with a start near the end of time, a bot's growth time
    // far back and counts at their limit: read as no tournament, no overflow.
    ProtoCommon::LeaderboardData extreme = whole;
    extreme.set_status(LeaderboardStatus_Ended);
    extreme.set_starttime(INT64_MAX - 10);
    ASSERT_TRUE(CoreFunc::protobufSave(LeaderboardRecord::kSaveFileName, extreme));
    relaunch();
    // The end would be start + 259,200, but only 10 is left up to INT64_MAX, so the record is
    // refused as a whole and its start reads 0.
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_None);
    EXPECT_EQ(tournament()->getStartTime(), 0);

    extreme = whole;
    extreme.set_status(LeaderboardStatus_Running);
    // The time since this update does not fit in 64 bits, so the growth must not simply subtract
    // it from now.
    extreme.mutable_players(0)->set_lastupdatetime(INT64_MIN);
    // 3e9 is above the largest 32-bit int, 2,147,483,647; the player must still rank first when
    // whole stars are compared.
    extreme.mutable_players(49)->set_stars(3e9f);
    extreme.set_gotrewardtimes("0-2147483647");
    ASSERT_TRUE(CoreFunc::protobufSave(LeaderboardRecord::kSaveFileName, extreme));
    relaunch();
    moveTo(kStart + LeaderboardModule::kRankDuration);
    tournament()->recalculateLeaderborad();
    EXPECT_EQ(tournament()->getStatus(), LeaderboardStatus_Ended);
    EXPECT_EQ(tournament()->getMyRank(), 0);
    tournament()->addPlayerStarCount(0, 3, 1);
    EXPECT_TRUE(tournament()->getReward());
    // One more first place would pass the 32-bit limit, so the count stays at its maximum and does
    // not turn negative.
    EXPECT_EQ(tournament()->getGotRewardTimes(0), INT32_MAX);
}

TEST_F(TournamentTest, NamesComeByGenderFromTheirLists) {
    const std::set<std::string> male = namesOf("names_male.txt");
    const std::set<std::string> female = namesOf("names_female.txt");
    std::set<std::string> either;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(male.count(NamesMgr::getInstance()->randomName(UGender_Male)), 1u);
        EXPECT_EQ(female.count(NamesMgr::getInstance()->randomName(UGender_Female)), 1u);
        // Without a gender the name may come from either list; 200 draws are enough to expect
        // both, which the flags below check.
        either.insert(NamesMgr::getInstance()->randomName(UGender_None));
    }
    bool someMale = false, someFemale = false;
    for (const std::string& name : either) {
        someMale |= male.count(name) != 0;
        someFemale |= female.count(name) != 0;
    }
    EXPECT_TRUE(someMale && someFemale);
    // The same draws give the same name.
    int n = 0;
    // The second argument supplies the random numbers, here 0, 7, 14 and so on; setting n back to
    // 0 replays the same sequence.
    const std::string& a = NamesMgr::getInstance()->randomName(UGender_None, [&n] { return n++ * 7; });
    n = 0;
    // The addresses are compared, not just the text: both calls must return a reference to the
    // same stored name.
    EXPECT_EQ(&NamesMgr::getInstance()->randomName(UGender_None, [&n] { return n++ * 7; }), &a);
}

}  // namespace
