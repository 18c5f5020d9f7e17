// The aim marker's greedy look: a hungry bog beside the aimed cell wants the
// shot, a flash on the cell's other side turns that away, an eating bog wants
// nothing.
#include <gtest/gtest.h>

#include <memory>

#include "LevelFlowFixture.h"
#include "components/Bubbles/MBogBubble.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"

namespace {

class AimGreedTest : public LevelFlowFixture {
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

TEST_F(AimGreedTest, TheMarkerIsGreedyBesideAHungryBogUnlessAFlashFacesIt) {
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

}  // namespace
