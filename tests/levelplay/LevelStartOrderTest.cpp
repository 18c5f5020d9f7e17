// The level-start table: every receiver registered and listed once, and the
// rows a level's entry runs through the level popup's real start, in the
// order the level flow's entry calls them: the services' reset, the entry,
// then the built board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "QuorvidAd/MAdUtils.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelStartTable.h"

namespace {

using Trace = std::vector<std::string>;

const Trace kEntry = {
    "reset/ElementStatistics::reset",
    "reset/UserOperationStatistics::reset",
    "reset/InvalidStepStatistics::destroyInstance",
    "reset/SkillsStatistics::destroyInstance",
    "entered/MAdUtils::preloadInterstitial",
    "built/MAdUtils::preloadVideo",
    "built/UserProfileStatistics::level21ThreeStarStatistics",
};

class LevelStartOrderTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        LevelStartTable::setWatcher([this](const LevelStart& start, const char* name) {
            _trace.push_back(std::string(LevelStartTable::eventName(start.event)) + "/" + name);
        });
    }
    void TearDown() override {
        LevelStartTable::setWatcher(nullptr);
        LevelFlowFixture::TearDown();
    }

    Trace _trace;
};

TEST_F(LevelStartOrderTest, EveryListedRowHasOneReceiverAndEveryReceiverIsListed) {
    EXPECT_EQ(LevelStartTable::problems(), std::vector<std::string>{});
    for (LevelStartEvent event : LevelStartTable::kEvents)
        EXPECT_FALSE(LevelStartTable::order(event).empty()) << LevelStartTable::eventName(event);
}

TEST_F(LevelStartOrderTest, EachEntryRunsTheResetTheEntryAndTheBuiltBoardInOrder) {
    useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R"}}));
    MPlayerData::getInstance()->unLockLevel(5, 3);
    launch();
    const int interstitials = MAdUtils::getInterstitialPreloadCount(AdInterstitial_LevelFinish);
    const int videos = MAdUtils::getVideoPreloadCount(AdVideo_LevelInAddBalls);
    _trace.clear();
    ASSERT_TRUE(enterLevel(5));
    EXPECT_EQ(_trace, kEntry);
    EXPECT_EQ(MAdUtils::getInterstitialPreloadCount(AdInterstitial_LevelFinish), interstitials + 1);
    EXPECT_EQ(MAdUtils::getVideoPreloadCount(AdVideo_LevelInAddBalls), videos + 1);

    // A restart of the level runs the same rows again.
    _trace.clear();
    flow()->levelRestart(5);
    ASSERT_TRUE(stepUntil([this] { return _trace.size() >= kEntry.size(); }, 20.f));
    EXPECT_EQ(_trace, kEntry);
}

}  // namespace
