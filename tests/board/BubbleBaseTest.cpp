// The bubble base class: its picture in the board's layers, colours, the
// mirrored transforms, culling off the window, layer moves and removal.
#include "BoardFixture.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "engine/2d/SpriteFrameCache.h"
#include "extesions/CreateBubbleItem.h"

namespace boardtest {
namespace {

class BubbleBaseTest : public BoardFixture {
protected:
    // Compares the sprite with a frame looked up by name in the shared cache, so the frame has to
    // be loaded there under exactly that name.
    static bool shows(MBubble* b, const std::string& frame) {
        return b->getBubbleSprite()->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    // A plain bubble on the board at (column, row).
    static MBubble* put(int column, int row, int colour) {
        MBubble* b = MBubble::create(-1, colour);
        board()->putBubbleInGrid(b, cell(column, row), false);
        // The bubble keeps its own grid index besides the key it has in the board's map. The
        // helper sets both to the same cell, which backToLayer relies on later when it finds the
        // way home.
        b->setIndex(MMap::grid2Index(cell(column, row)));
        return b;
    }
};

TEST_F(BubbleBaseTest, PlainBubblesShowTheirColoursPicture) {
    // A null bubble map sets up the layers without any level bubbles, so the tests add just the
    // ones they need.
    board()->configUI(gameLayer()->getBattleLayer(), nullptr);
    struct Case {
        int colour;
        const char* frame;  // empty: no picture of its own
    };
    // A colour is a single bit and the picture's number is that bit's position: 1 gives 0, 4 gives
    // 2 and 128 gives 7.
    const Case cases[] = {{1, "bi_ball_0.png"}, {4, "bi_ball_2.png"}, {128, "bi_ball_7.png"}};
    for (const Case& c : cases) {
        MBubble* b = MBubble::create(5, c.colour);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getIndex(), 5);
        EXPECT_EQ(b->getBubType(), BubType_Normal);
        EXPECT_TRUE(shows(b, c.frame)) << c.colour;
        EXPECT_EQ(b->getBubbleSprite()->getParent(), gameLayer()->getBubbleLayer());
    }
    // Starts on colour 4, picture 2. Colour 3 has two bits and therefore no single position, so
    // the old picture stays, while the next call with 2 switches to picture 1.
    MBubble* b = MBubble::create(5, 4);
    b->setBubColor(3);
    EXPECT_EQ(b->getBubColor(), 3);
    EXPECT_TRUE(shows(b, "bi_ball_2.png")) << "two bits keep the picture";
    b->setBubColor(2);
    EXPECT_TRUE(shows(b, "bi_ball_1.png"));
    // The first time set wins: the later 7 is ignored and 5 is read back.
    b->setTempExplodeTime(5.f);
    b->setTempExplodeTime(7.f);
    EXPECT_FLOAT_EQ(b->getTempExplodeTime(), 5.f);
    // The capture has to exist before the bad index is set, since it counts the lines written from
    // here on. The message names colour 2 and index 5, the values the bubble held just before the
    // call.
    engine::LogCapture log;
    b->setIndex(-1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(
        log.lines()[0],
        "index invalid: grid index -1 for a Normal bubble (kind 213, colour 2) at index 5; stored, said once "
        "per kind");
    // The warning does not reject the value: -1 is stored, and the grid location derived from it
    // is (-1, -1).
    EXPECT_EQ(b->getIndex(), -1);
    EXPECT_EQ(b->gridLocation(), engine::Vec2(-1.f, -1.f));
    // A board that lifts bubbles out of their cells does so every turn: said once per kind.
    for (int i = 0; i < 3; ++i) MBubble::create(6 + i, 1)->setIndex(-1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_NE(MBubble::create(5, 0), nullptr) << "no colour makes a bubble all the same";

    // Kept for last, because once the scene is gone create answers null and nothing more could be
    // built in this test.
    TQSceneMng::getInstance()->setGameScene(nullptr);
    EXPECT_EQ(MBubble::create(5, 1), nullptr) << "no bubble without a game scene";
}

// The sprite, the item node and the frog hang in three separate layers, not under the bubble. They
// inherit nothing from it, so every transform has to be passed on to each piece, and removal has
// to reach each one too.
TEST_F(BubbleBaseTest, TransformsReachEveryPieceAndRemovalTakesThemAway) {
    board()->configUI(gameLayer()->getBattleLayer(), nullptr);
    MBubble* b = put(3, 2, 8);
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ef_ball_3k_106");
    b->setItem(item);
    b->setAttach(AttachType_Frog, 0);
    ASSERT_NE(b->getItemNode(), nullptr);
    EXPECT_EQ(b->getItemNode()->getParent(), gameLayer()->getItemLayer());
    MAttach* frog = b->getAttach(AttachType_Frog);
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->getParent(), gameLayer()->getAttachLayer());

    b->setPosition(engine::Vec2(100, 200));
    b->setScale(1.5f);
    b->setRotation(30.f);
    b->setVisible(false);
    for (engine::Node* piece : {static_cast<engine::Node*>(b->getBubbleSprite()), b->getItemNode(),
                                static_cast<engine::Node*>(frog)}) {
        EXPECT_EQ(piece->getPosition(), engine::Vec2(100, 200));
        EXPECT_FLOAT_EQ(piece->getScaleX(), 1.5f);
        EXPECT_FLOAT_EQ(piece->getRotation(), 30.f);
        EXPECT_FALSE(piece->isVisible());
    }
    b->setVisible(true);
    // Sleep tints the sprite grey and hides the item node; waking restores white. The bubble was
    // made visible again first, so the hidden item is due to sleep alone.
    b->setSleepState(true);
    EXPECT_EQ(b->getBubbleSprite()->getColor(), engine::Color3B(130, 130, 130));
    EXPECT_FALSE(b->getItemNode()->isVisible());
    b->setSleepState(false);
    EXPECT_EQ(b->getBubbleSprite()->getColor(), engine::Color3B::WHITE);

    // Weak references watch the pieces without keeping them alive, so a null afterwards proves
    // that the last owner let go. They must be taken while the pieces still exist.
    engine::WeakRef<engine::Node> sprite(b->getBubbleSprite()), itemNode(b->getItemNode()), frogRef(frog);
    board()->deleteBubbleWithGrid(cell(3, 2));
    // Deleting the cell only clears the board's entry and leaves the node in its layer. The bubble
    // has to be taken off its parent as well before the pool can free it and its sprite.
    b->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(sprite.get(), nullptr) << "the sprite left its layer with the bubble";
    EXPECT_EQ(itemNode.get(), nullptr);
    ASSERT_NE(frogRef.get(), nullptr) << "the frog falls off the screen first";
    // The frog outlives the bubble while it falls, so its reference is expected to clear only
    // after these frames and a second drain of the pool.
    stepFrames(300);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(frogRef.get(), nullptr) << "the attachments went with it";
}

TEST_F(BubbleBaseTest, PicturesOffTheWindowAreDetachedUntilTheyComeBack) {
    board()->configUI(gameLayer()->getBattleLayer(), nullptr);
    // Counts calls to the enter animation through the override. The create function would build a
    // plain MBubble, so the test makes this one by hand, with init, initBase and autorelease in
    // that order.
    struct Counting : MBubble {
        int enters = 0;
        void playEnterAnim() override { ++enters; }
    };
    auto* b = new Counting();
    ASSERT_TRUE(b->init() && b->initBase(-1, BubbleMode_Item, BubType_Air, 0));
    b->autorelease();
    board()->putBubbleInGrid(b, cell(3, 2), false);
    // The board layer where the level's set-up leaves it: row 2 on screen.
    gameLayer()->getBattleLayer()->setPositionY(600.f - MMap::grid2Location(cell(3, 2)).y);
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ef_ball_3k_106");
    b->setItem(item);
    // Entering is worked out while frames run, so each change of position below is followed by at
    // least one frame before the state is read.
    stepFrames(1);
    EXPECT_TRUE(b->isEntered());
    ASSERT_EQ(item->getParent(), b->getItemNode());

    const engine::Vec2 home = b->getPosition();
    const engine::Vec2 world = gameLayer()->getBattleLayer()->convertToWorldSpace(home);
    // Subtracting the world height first puts the bubble at world y -100 wherever it started: from
    // 600 it moves down by 700.
    b->setPosition(home + engine::Vec2(0, -world.y - 100.f));  // more than 30 points under the window
    stepFrames(1);
    EXPECT_FALSE(b->isEntered());
    EXPECT_EQ(item->getParent(), nullptr) << "the item left its node";
    stepFrames(2);
    b->setPosition(home);
    stepFrames(1);
    EXPECT_TRUE(b->isEntered());
    EXPECT_EQ(item->getParent(), b->getItemNode()) << "and came back";
    stepFrames(3);
    // The counter has run since the bubble was built, so the first showing, the return and the
    // idle frames in between and after come to a single call.
    EXPECT_EQ(b->enters, 1) << "the enter animation plays once per return";

    // Its layer moves it away while it stands still in the layer, and back.
    engine::Node* layer = b->getParent();
    layer->stopAllActions();  // the board's own scroll
    // Moves the layer by the gap between the wanted and the current world height, and leaves the
    // bubble's own position alone. From 600 to -100 the layer shifts by -700. Culling must
    // therefore follow world coordinates and not wait for the bubble to be moved itself.
    auto showAt = [&](float worldY) {
        layer->setPositionY(layer->getPositionY() + worldY - layer->convertToWorldSpace(b->getPosition()).y);
        stepFrames(1);
        return b->isEntered();
    };
    EXPECT_TRUE(showAt(600.f)) << "its layer moved it in";
    EXPECT_FALSE(showAt(-100.f)) << "its layer moved it out";
    EXPECT_TRUE(showAt(600.f)) << "and in again";
    EXPECT_EQ(item->getParent(), b->getItemNode());
}

TEST_F(BubbleBaseTest, LayerMovesKeepThePictureOnScreen) {
    board()->configUI(gameLayer()->getBattleLayer(), nullptr);
    // The layer is shifted so that local and screen coordinates differ; with the layer at the
    // origin, a move that forgot to convert them would pass unnoticed.
    gameLayer()->getBattleLayer()->setPosition(engine::Vec2(0, 300));
    MBubble* b = put(4, 3, 1);
    // Taken before the move, since toScreenLayer changes the parent and with it the meaning of the
    // local position. Only world coordinates can be compared across the two layers.
    const engine::Vec2 world = gameLayer()->getBattleLayer()->convertToWorldSpace(b->getPosition());
    EXPECT_EQ(b->getScreenPosition(), b->getPosition() + engine::Vec2(0, 300));
    b->toScreenLayer();
    EXPECT_FALSE(b->isInBubbleLayer());
    EXPECT_EQ(b->getParent(), gameLayer()->getDropLayer());
    EXPECT_EQ(b->getBubbleSprite()->getParent(), gameLayer()->getDropLayer());
    const engine::Vec2 after = gameLayer()->getDropLayer()->convertToWorldSpace(b->getPosition());
    EXPECT_NEAR(after.x, world.x, 1e-3f);
    EXPECT_NEAR(after.y, world.y, 1e-3f);
    // Going back restores both parents and puts the bubble at the height of the cell its index
    // names, here (4, 3).
    b->backToLayer(0);
    EXPECT_TRUE(b->isInBubbleLayer());
    EXPECT_EQ(b->getParent(), gameLayer()->getBattleLayer());
    EXPECT_EQ(b->getBubbleSprite()->getParent(), gameLayer()->getBubbleLayer());
    EXPECT_NEAR(b->getPositionY(), MMap::grid2Location(cell(4, 3)).y, 1e-3f);
}

}  // namespace
}  // namespace boardtest
