// The top block of no-buddy levels: made by the game layer in that mode only.
#include "BoardFixture.h"
#include "core/board/NoBuddyBlock.h"

namespace boardtest {
namespace {

// Loads a small board in each of three level modes, starts the scene and checks that the game
// layer creates the block in mode 3 alone. Where it exists, its parent, drawing order and loaded
// top layer are checked as well.
class NoBuddyBlockTest : public BoardFixture {};

TEST_F(NoBuddyBlockTest, SitsOnTheBattleLayerInNoBuddyLevelsOnly) {
    struct Case {
        const char* what;
        int mode;
        bool block;
    };
    const Case cases[] = {{"rescue level", 1, false}, {"ghost level", 2, false}, {"no-buddy level", 3, true}};
    for (const Case& c : cases) {
        loadOnly({" . . . . . . . . . .", ". B . . . . . . . . ."}, "{}", c.mode);
        startLevelScene();
        NoBuddyBlock* block = gameLayer()->getNoBuddyBlock();
        // A null block is the right answer for modes 1 and 2, so presence is compared first and
        // the remaining checks are skipped.
        ASSERT_EQ(block != nullptr, c.block) << c.what;
        if (!block) continue;
        EXPECT_EQ(block->getParent(), gameLayer()->getBattleLayer());
        EXPECT_EQ(block->getLocalZOrder(), 11);
        QCoreLayer* top = block->getTopBlock();
        ASSERT_NE(top, nullptr) << "ui_GameTopBlock loads";
        EXPECT_EQ(top->getParent(), block);
        EXPECT_EQ(top->getLocalZOrder(), 10);
        EXPECT_EQ(top->getPosition(), engine::Vec2(0.f, -50.f));
        EXPECT_FLOAT_EQ(block->addBlockOnTop(), 0.5f);
    }
}

}  // namespace
}  // namespace boardtest
