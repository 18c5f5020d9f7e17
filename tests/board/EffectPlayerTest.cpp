// The shared effect player on a level's scene: one-shot effects on their
// holders, removed at their end; hearts, coins and stars granting or landing
// when they arrive, under stepped time.
#include <new>

#include "BoardFixture.h"
#include "CoreFunc.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/2d/Label.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace boardtest {
namespace {

// Drives the shared effect player on a fixture-built scene, then steps frames and checks what it
// leaves behind. Screen effects gather on a holder under the camera wrapper and board effects on
// one under the battle layer, while hearts and coins are found as children of the running scene.
// Timed checks turn seconds into frames at 60 per second and look just before and just after the
// expected moment. The heart and coin tests call addTopBar first, because those flights end by
// updating its counters.
class EffectPlayerTest : public BoardFixture {
protected:
    static AnimationController* player() { return AnimationController::getInstance(); }
    static engine::Node* screenHolder() { return player()->getAnimationNode(); }
    static engine::Node* boardHolder() { return player()->getAnimationBubbleNode(); }
    // The top bar as the home screen has it: a lives counter and a coin bar.
    void addTopBar() {
        auto* bar = new (std::nothrow) MTopbar();
        // ASSERT_ macros need a function that returns void, so the two counters are handed back
        // through members instead of a return value.
        ASSERT_TRUE(engine::finishCreate(bar, bar->init()));
        auto* lives = new (std::nothrow) LifeValueNode();
        ASSERT_TRUE(engine::finishCreate(lives, lives->init()));
        auto* coins = new (std::nothrow) GoldCoinBarUI();
        ASSERT_TRUE(engine::finishCreate(coins, coins->init()));
        bar->addChild(lives);
        bar->addChild(coins);
        lives->setPosition(100, 1100);
        coins->setPosition(400, 1100);
        // Adding the counters as children only places them in the bar; these setters are what hand
        // the bar its typed pointers to them.
        bar->setLifeValueNode(lives);
        bar->setGoldCoinBar(coins);
        engine::Director::getInstance()->getRunningScene()->addChild(bar);
        // Borrowed pointers, usable while the bar stays in the running scene. They are null in
        // tests that don't call addTopBar.
        _lives = lives;
        _coins = coins;
    }
    static size_t childrenAtOrAbove(engine::Node* parent, int z) {
        size_t n = 0;
        // Each comparison adds 0 or 1. With one effect at z 10000 and one below it, a threshold of
        // 10000 counts 1.
        for (engine::Node* c : parent->getChildren()) n += c->getLocalZOrder() >= z;
        return n;
    }
    LifeValueNode* _lives = nullptr;
    GoldCoinBarUI* _coins = nullptr;
};

TEST_F(EffectPlayerTest, HoldersSitWhereTheSceneAndBoardPutThem) {
    EXPECT_EQ(screenHolder()->getParent(), TQSceneMng::getInstance()->getGameScene()->getCameraWrapperLayer());
    EXPECT_EQ(screenHolder()->getLocalZOrder(), 20);
    EXPECT_EQ(boardHolder()->getParent(), gameLayer()->getBattleLayer());
    EXPECT_EQ(boardHolder()->getLocalZOrder(), 1000);
    EXPECT_EQ(boardHolder()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    player()->playBubbleAnimation("ef_ball_2", "1", engine::Vec2(10, 20), true);
    player()->playBubbleAnimation("ef_ball_2", "1", engine::Vec2(10, 20), false);
    ASSERT_EQ(boardHolder()->getChildrenCount(), 2u);
    EXPECT_EQ(childrenAtOrAbove(boardHolder(), 10000), 1u) << "only the on-top one at z 10000";
    player()->playScreenAnimation("ef_ball_0", "1", engine::Vec2(5, 5), false);
    ASSERT_EQ(screenHolder()->getChildrenCount(), 1u);
    EXPECT_EQ(screenHolder()->getChildren()[0]->getContentSize(),
              TQSceneMng::getInstance()->getGameScene()->getGameWrapperLayer()->getContentSize());
    // 2/3 s is 40 frames, so the 41st leaves one frame for the removal.
    stepFrames(41);  // the pop sequences last 2/3 s
    EXPECT_EQ(boardHolder()->getChildrenCount(), 0u) << "play-and-remove effects leave at their end";
    EXPECT_EQ(screenHolder()->getChildrenCount(), 0u);

    // The holder still answers once the game scene is cleared, so the count of 0 below shows that
    // the call itself added nothing.
    TQSceneMng::getInstance()->setGameScene(nullptr);
    player()->playScreenAnimation("ef_ball_0", "1", engine::Vec2(5, 5), false);
    EXPECT_EQ(screenHolder()->getChildrenCount(), 0u) << "screen effects need a game scene";
}

TEST_F(EffectPlayerTest, ScoreNumbersWaitForTheirDelay) {
    // After the point come the number to show, the sequence to play and the delay: 30 becomes the
    // label "30" and 2 the sequence "2". With no delay the node is there before a single frame is
    // stepped.
    player()->playAnimationExplodeScoreEffect(engine::Vec2(50, 60), 30, 2, 0.f);
    player()->playAnimationExplodeScreenScoreEffect(engine::Vec2(70, 80), 45, 8, 0.5f);
    ASSERT_EQ(boardHolder()->getChildrenCount(), 1u);
    auto* now = static_cast<CreateBubbleItem*>(boardHolder()->getChildren()[0]);
    EXPECT_TRUE(now->isVisible());
    EXPECT_EQ(now->getRunningSequenceName(), "2");
    EXPECT_EQ(now->getCcbVarByName<engine::Label>("font1")->getString(), "30");
    EXPECT_EQ(screenHolder()->getChildrenCount(), 0u) << "nothing shows until its delay";
    // 29 frames are 0.483 s, just short of the 0.5 s delay; the next frame reaches it.
    stepFrames(29);
    EXPECT_EQ(screenHolder()->getChildrenCount(), 0u);
    stepFrames(1);
    ASSERT_EQ(screenHolder()->getChildrenCount(), 1u) << "it comes in the frame its 0.5 s end";
    auto* later = static_cast<CreateBubbleItem*>(screenHolder()->getChildren()[0]);
    EXPECT_EQ(later->getCcbVarByName<engine::Label>("font1")->getString(), "45");
    EXPECT_EQ(later->getPosition(), engine::Vec2(70, 80));
    stepFrames(1);
    EXPECT_TRUE(later->isVisible());
    EXPECT_EQ(later->getRunningSequenceName(), "8");
    // 46 frames have now passed, or 0.767 s, which is beyond the first number's 0.75 s. The
    // delayed one has run for only 16 of them.
    stepFrames(15);
    EXPECT_EQ(boardHolder()->getChildrenCount(), 0u) << "the 0.75 s number without delay is over";
    EXPECT_EQ(screenHolder()->getChildrenCount(), 1u);
    // Frame 76 is 1.267 s, just past the delayed number's end at 0.5 + 0.75 = 1.25 s.
    stepFrames(30);
    EXPECT_EQ(screenHolder()->getChildrenCount(), 0u) << "the delayed one ends 0.5 s later";
}

TEST_F(EffectPlayerTest, HeartsGrantOneLifeEachAsTheyArrive) {
    addTopBar();
    MPlayerData::getInstance()->setLife(1);
    // Passed by reference and written back, so it must be a variable that can change; the flight
    // below is measured from the changed value.
    engine::Vec2 point(320, 500);
    player()->addLifeAnim(3, point);
    EXPECT_NE(point, engine::Vec2(320, 500)) << "the caller's point keeps the jitter";
    EXPECT_GE(point.y, 500.f);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 1) << "nothing is granted at the call";
    // Hearts leave after 0.2 * 3 + 0.1 * 2 s, one every 2/30 s, at 600 points per second.
    const engine::Vec2 d = CoreFunc::getWorldPosition(_lives->getCurNut()) - point;
    // Uses the point after the jitter, since that is where the hearts start. A distance of 600
    // points would take 1 s, giving a first landing at 1.8 s, about frame 108, with checks near
    // frames 106 and 110.
    const float flight = std::sqrt(d.x * d.x + d.y * d.y) / 600.f;
    const float first = 0.8f + flight;
    stepFrames(static_cast<int>(first * 60.f) - 2);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 1);
    // This stops about 2 frames after the first landing. Hearts are 4 frames apart, so the second
    // has not arrived yet.
    stepFrames(4);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 2) << "the first heart has landed";
    // The pop text gives the count of the whole call, while the lives text follows the lives
    // granted so far.
    EXPECT_EQ(_lives->getPopText(), "+3");
    EXPECT_EQ(_lives->getLivesText(), "2");
    // The third heart lands about 8 frames after the first, and this step reaches about 12 after
    // it: 1 + 3 = 4 lives.
    stepFrames(10);
    EXPECT_EQ(MPlayerData::getInstance()->getLife(), 4) << "one life per arriving heart";
    EXPECT_FALSE(_lives->isFullShown());

    engine::Vec2 many(320, 500);
    // Taken as a baseline so that nodes already in the scene do not affect the count of new
    // hearts.
    const size_t before = engine::Director::getInstance()->getRunningScene()->getChildrenCount();
    player()->addLifeAnim(25, many);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), before + 20)
        << "at most 20 hearts";
    engine::Vec2 none(1, 1);
    player()->addLifeAnim(0, none);
    EXPECT_EQ(none, engine::Vec2(1, 1)) << "a count below 1 makes nothing";
}

TEST_F(EffectPlayerTest, CoinsLandOnTheBarOrAboveTheScreenDuringPlay) {
    addTopBar();
    // The 7 coins are held before the flight begins, yet the bar still shows 0 right after the
    // call; the landing refreshes the display.
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Gold, 7, nullptr, false, 0.f, -1);
    const float seconds = player()->addOneGold(engine::Vec2(300, 300));
    EXPECT_FLOAT_EQ(seconds, 0.5f + 0.65f) << "the coin's fly sequence, then the move";
    EXPECT_EQ(_coins->getShownGold(), 0);
    stepFrames(static_cast<int>(seconds * 60.f) + 2);
    EXPECT_EQ(_coins->getShownGold(), 7) << "the bar shows the coins held once the coin lands";

    GameCenterController::getInstance()->setGameStatus(GameStatus_Playing);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const size_t before = running->getChildrenCount();
    player()->addOneGold(engine::Vec2(300, 300));
    // The old child count is the index of the first node the call added. It is read before any
    // frame is stepped.
    engine::Node* coin = running->getChildren()[before];
    _coins->setPosition(600, 100);  // below and to the right: the coin must not head there
    stepFrames(67);                 // 95 % of the eased move
    // A coin near the end of a flight to the bar would fail these bounds whether it aimed at the
    // old place (400, 1100) or the new one (600, 100).
    EXPECT_GT(coin->getPositionY(), 950.f) << "during play the coin flies toward the top middle";
    EXPECT_GT(coin->getPositionX(), 300.f);
    EXPECT_LT(coin->getPositionX(), 325.f);
}

TEST_F(EffectPlayerTest, TheStarLandsAfterItsFlightAndShakesTheScreen) {
    // A fixed seed makes draws from rand repeat from run to run; the checks on the flight still
    // accept its whole range.
    srand(3);
    const engine::Vec2 target(200, 600);
    const float flight = player()->playScreenAnimationStarBubble(target, 1.0f);
    EXPECT_GE(flight, 0.5f);
    EXPECT_LT(flight, 1.0f);
    ASSERT_EQ(screenHolder()->getChildrenCount(), 1u);
    engine::Node* star = screenHolder()->getChildren()[0];
    EXPECT_FLOAT_EQ(star->getScale(), 3.f);
    // For a flight of 0.75 s, or 45 frames, this stops at frame 44 and the next step at 46, on
    // either side of the landing.
    stepFrames(static_cast<int>(flight * 60.f) - 1);
    EXPECT_FALSE(TQSceneMng::getInstance()->getGameScene()->isShaking());
    stepFrames(2);
    ASSERT_EQ(screenHolder()->getChildrenCount(), 1u) << "the flying star gave way to its burst";
    engine::Node* burst = screenHolder()->getChildren()[0];
    // The holder has one child both before and after the landing, so identity and position are
    // what prove the swap.
    EXPECT_NE(burst, star);
    EXPECT_NEAR(burst->getPositionX(), target.x, 1e-3f);
    EXPECT_NEAR(burst->getPositionY(), target.y, 1e-3f);
    EXPECT_TRUE(TQSceneMng::getInstance()->getGameScene()->isShaking());
    engine::Node* wrapper = TQSceneMng::getInstance()->getGameScene()->getGameWrapperLayer();
    const engine::Vec2 rest = wrapper->getPosition();
    stepFrames(20);
    EXPECT_FALSE(TQSceneMng::getInstance()->getGameScene()->isShaking());
    EXPECT_EQ(wrapper->getPosition(), rest) << "the shake ends where it began";
}

TEST_F(EffectPlayerTest, BubbleItemsLoadAsIndependentNodes) {
    CreateBubbleItem* a = CreateBubbleItem::loadFromCCBI("ef_ball_3k_106");
    CreateBubbleItem* b = CreateBubbleItem::loadFromCCBI("ef_ball_3k_106");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // A loaded item belongs to no parent yet; the caller has to add it to the scene.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_FLOAT_EQ(a->getAnimTime("normal"), 1.f);
    EXPECT_NE(a->getCcbVarByName<engine::Node>("qc"), b->getCcbVarByName<engine::Node>("qc"));
    // The capture must exist before the failing load, or the line naming the missing effect would
    // be missed.
    engine::LogCapture log;
    EXPECT_EQ(CreateBubbleItem::loadFromCCBI("no_such_effect"), nullptr);
    EXPECT_TRUE(log.contains("no_such_effect"));
}

}  // namespace
}  // namespace boardtest
