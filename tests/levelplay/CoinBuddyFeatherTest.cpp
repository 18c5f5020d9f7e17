// The coin buddy's feather on an entered level: it flies to the top bar and
// counts there, and the feather of the level's last buddy starts the win.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/Bubbles/MCoinBuddy.h"
#include "components/GameUI/MGameTopBar.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/audio/AudioEngine.h"

namespace {

class CoinBuddyFeatherTest : public LevelFlowFixture {
protected:
    void enter() {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[5] = DrawnLevel{1, 20, {"B B B B B B B B B b"}};
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    static MCoinBuddy* placeCoin(int column, int row) {
        const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
        MCoinBuddy* coin = MCoinBuddy::create();
        if (!coin || !coin->initBase(MMap::grid2Index(cell), BubbleMode_Item, BubType_CoinBuddy, 0))
            return nullptr;
        MBubbleMng::getInstance()->putBubbleInGrid(coin, cell, true);
        return coin;
    }
};

TEST_F(CoinBuddyFeatherTest, TheFeatherCountsAtTheTopBarAndTheLastOneWins) {
    enter();
    MGameTopBar* bar = game()->getMGameTopBar();
    ASSERT_NE(bar, nullptr);
    MCoinBuddy* coin = placeCoin(3, 1);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getBubType(), BubType_CoinBuddy);
    EXPECT_FALSE(coin->isChained(1));
    // The level has one buddy: this feather is the last to collect.
    ASSERT_EQ(MBubbleMng::getInstance()->getNumOfMaxBuddyBubbles(), bar->getCollectNum() + 1);
    EXPECT_FLOAT_EQ(coin->addFeather(coin->getScreenPosition(), 0.3f), 0.3f);
    step(0.3f);
    EXPECT_EQ(bar->getCollectNum(), 0) << "still flying";
    for (int i = 0; i < 8 && bar->getCollectNum() == 0; ++i) step(0.5f);
    EXPECT_EQ(bar->getCollectNum(), 1) << "the arrival counts it";
    int wins = 0;
    for (const auto& call : engine::AudioEngine::getCallLog())
        wins += call.op == "play2d" && call.file == "youwin.mp3";
    EXPECT_EQ(wins, 1) << "the last feather starts the win";
    EXPECT_EQ(MBubbleMng::getSumOfBubbles(), 0) << "and the whole board falls";
}

}  // namespace
