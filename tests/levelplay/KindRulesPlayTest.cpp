// Kinds with their own rules on an entered level: the aim marker's greedy look beside a bog
// (a flash on the cell's other side turns it away, an eating bog wants
// nothing), and the coin buddy's feather, which counts at the top bar and,
// for the level's last buddy, starts the win.
#include <gtest/gtest.h>

#include <memory>

#include "LevelFlowFixture.h"
#include "components/Bubbles/MBogBubble.h"
#include "components/Bubbles/MCoinBuddy.h"
#include "components/GameUI/MGameTopBar.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/audio/AudioEngine.h"

namespace {

class KindRulesPlayTest : public LevelFlowFixture {
protected:
    void enter() {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        levels[5] = DrawnLevel{1, 20, {"B B B B B B B B B b"}};
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    static engine::Vec2 cell(int column, int row) {
        return engine::Vec2(static_cast<float>(column), static_cast<float>(row));
    }
    static MBubble* place(MBubble* bubble, int column, int row) {
        MBubbleMng::getInstance()->putBubbleInGrid(bubble, cell(column, row), true);
        return bubble;
    }
    static MBogBubble* placeBog(int column, int row) {
        MBogBubble* bog = MBogBubble::create();
        if (!bog || !bog->initBase(MMap::grid2Index(cell(column, row)), BubbleMode_Spine, BubType_Bog, 0))
            return nullptr;
        place(bog, column, row);
        return bog;
    }
    static MBubbleMng* board() { return MBubbleMng::getInstance(); }
};

TEST_F(KindRulesPlayTest, TheMarkerIsGreedyBesideAHungryBogUnlessAFlashFacesIt) {
    enter();
    MShooterLayer* shooter = LevelFlowFixture::shooter();
    ASSERT_NE(shooter, nullptr);
    ASSERT_NE(shooter->getShooterUI(), nullptr);
    QCoreLayer* marker = shooter->getTargetMarker();
    ASSERT_NE(marker, nullptr);
    const engine::Vec2 from = shooter->getShooterUI()->getShootBubbleWorldPos();
    const auto aim = [&] {
        shooter->onTouchCancelledLogic();
        EXPECT_TRUE(shooter->onTouchBeganLogic(from + engine::Vec2(0.f, 400.f)));
        return marker->getRunningSequenceName();
    };
    EXPECT_EQ(aim(), "1") << "nothing wants the shot";
    // The straight aim ends in the cell under the top row it meets.
    const engine::Vec2 target = MMap::screenLocation2Grid(shooter->getPathArray().back());
    ASSERT_EQ(target.y, 1.f);
    MBogBubble* bog = placeBog(static_cast<int>(target.x) + 1, 1);
    step(1.f / 60.f);
    ASSERT_NE(bog, nullptr);
    EXPECT_EQ(aim(), "greedy") << "beside a hungry bog";
    // A flash on the target's other side turns the bog's greed away.
    BubbleItemId none;
    std::unique_ptr<MBubLoader> loader = MBubLoader::create();
    MBubble* flash = loader->matchBubble(101, MMap::grid2Index(target) - 1, none);
    ASSERT_NE(flash, nullptr);
    place(flash, static_cast<int>(target.x) - 1, 1);
    EXPECT_EQ(aim(), "1");
    board()->deleteBubbleWithLayer(cell(static_cast<int>(target.x) - 1, 1));
    EXPECT_EQ(aim(), "greedy");
    shooter->onTouchCancelledLogic();
    bog->onStriked(MBubble::create(MMap::grid2Index(target), 4));
    EXPECT_TRUE(bog->isBogEat());
    EXPECT_EQ(aim(), "1") << "an eating bog wants nothing";
    shooter->onTouchCancelledLogic();
}

TEST_F(KindRulesPlayTest, TheFeatherCountsAtTheTopBarAndTheLastOneWins) {
    enter();
    MGameTopBar* bar = game()->getMGameTopBar();
    ASSERT_NE(bar, nullptr);
    MCoinBuddy* coin = MCoinBuddy::create();
    ASSERT_TRUE(coin && coin->initBase(MMap::grid2Index(cell(3, 1)), BubbleMode_Item, BubType_CoinBuddy, 0));
    place(coin, 3, 1);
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
