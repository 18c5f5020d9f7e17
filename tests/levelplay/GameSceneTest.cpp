// The game scene and game layer of an entered level: the layer tree and its z
// orders, the opening camera move, the shake, the touch switch, the per-frame
// capture, pause and the end report.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "components/GameUI/MComboLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/Setting/MSettingView.h"
#include "components/Setting/SettingModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/RenderTexture.h"
#include "engine/base/UserDefault.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"

namespace {

// Enters a plain level and checks the scene, the game layer and the flow that runs them. The layer
// tree is read right after entry; the other tests trigger one behaviour each (shake, capture,
// camera move, touch, pause, game over) and step time around it. Much of the state outlives a
// call, such as capture counts, tip steps and level wins, so tests take a baseline first and
// compare the difference.
class GameSceneTest : public LevelFlowFixture {
protected:
    void enter() {
        std::vector<DrawnLevel> levels(6, DrawnLevel{1, 20, {" B B R R"}});
        useLevels(levels);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
    static void expectChild(engine::Node* parent, engine::Node* child, int z, const char* what) {
        // A missing child ends only this helper call, with its name in the message, so the
        // remaining rows of the table are still checked.
        ASSERT_NE(child, nullptr) << what;
        EXPECT_EQ(child->getParent(), parent) << what;
        EXPECT_EQ(child->getLocalZOrder(), z) << what;
    }
};

TEST_F(GameSceneTest, LayerTreeAndZOrders) {
    enter();
    MNorGameScene* scene = game();
    MGameLayer* layer = scene->getMGameLayer();
    engine::Node* battle = layer->getBattleLayer();
    // Each row is a parent, its child and the child's z order. The order counts only among
    // children of one parent: the bubbles at -6 lie above the normal highlight at -7 in the battle
    // layer, but the number says nothing about the pet layer at 121.
    const struct {
        engine::Node* parent;
        engine::Node* child;
        int z;
        const char* what;
    } tree[] = {
        {scene->getWrapperLayer(), scene->getGameWrapperLayer(), 100, "game wrapper"},
        {scene->getGameWrapperLayer(), scene->getCameraWrapperLayer(), 10, "camera wrapper"},
        {scene->getCameraWrapperLayer(), layer, 10, "game layer"},
        {scene->getWrapperLayer(), scene->getGamePetLayer(), 121, "pet layer"},
        {scene->getCameraWrapperLayer(), scene->getLeavesLayer(), 30, "leaves"},
        {scene->getGameWrapperLayer(), scene->getAlertEffect(), 2000, "alert frame"},
        {layer, scene->getComboLayer(), 100, "combo layer"},
        {scene->getWrapperLayer(), scene->getMGameTopBar(), 170, "top bar"},
        {scene->getCameraWrapperLayer(), scene->getBGEffectLayer(), 12, "background effects"},
        {scene->getCameraWrapperLayer(), Box2dEffectsController::getInstance()->getGameDropLayer(), 17,
         "drop physics"},
        {scene->getWrapperLayer(), scene->getGameBackdropLayer(), 50, "backdrop"},
        {scene->getGameBackdropLayer(), scene->getMEFXShootingRole(), 110, "shooting role"},
        {battle, layer->getBottomLayer(), -8, "bottom"},
        {battle, layer->getSelectTagNormalLayer(), -7, "normal highlight"},
        {battle, layer->getBubbleLayer(), -6, "bubbles"},
        {battle, layer->getItemLayer(), -5, "items"},
        {battle, layer->getSpineLayer(), -4, "skeletons"},
        {battle, layer->getSpineLayer2(), -3, "upper skeletons"},
        {battle, layer->getBombEffectLayer(), -2, "bomb effects"},
        {battle, layer->getAttachLayer(), -1, "attachments"},
        {battle, layer->getSelectTagInvalidLayer(), 0, "invalid highlight"},
        {battle, layer->getTopLayer(), 1, "top"},
        {battle, layer->getEfBubbleNode(), 1000, "effect bubbles"},
        {layer, layer->getDropLayer(), 10, "drop layer"},
        {layer, layer->getSkillsBar(), 101, "booster bar"},
    };
    for (const auto& t : tree) expectChild(t.parent, t.child, t.z, t.what);
    // Drop types 0 to 4 spread evenly around the game layer's zero, five apart: type 1 sits at -5
    // and type 3 at 5. Type 5 is past the end and gives null.
    const int dropZ[5] = {-10, -5, 0, 5, 10};
    for (int type = 0; type < 5; ++type)
        expectChild(layer, layer->getDropLayerByType(type), dropZ[type], "drop type");
    EXPECT_EQ(layer->getDropLayerByType(5), nullptr);
    EXPECT_EQ(layer->getGhostNode(), nullptr) << "a normal level has no ghost";
    EXPECT_EQ(layer->getNoBuddyBlock(), nullptr);
    // The bar's two entry steps must each have run exactly once on the way into the level.
    EXPECT_EQ(scene->getMGameTopBar()->getBeforeEnterCount(), 1);
    EXPECT_EQ(scene->getMGameTopBar()->getAfterMoveDownCount(), 1);
}

TEST_F(GameSceneTest, ShakeOnceAndBackToItsPlace) {
    enter();
    engine::Node* wrapper = game()->getGameWrapperLayer();
    const engine::Vec2 start = wrapper->getPosition();
    game()->shakeScreen();
    step(0.1f);
    EXPECT_TRUE(game()->isShaking());
    // Asked for while the first shake is running, this one must neither queue nor prolong it: 0.35
    // s after the first request all is still, and the wrapper is back exactly where it was, so
    // repeated shakes cannot make it drift.
    game()->shakeScreen();
    step(0.25f);
    EXPECT_FALSE(game()->isShaking()) << "the second request added nothing";
    EXPECT_EQ(wrapper->getPosition(), start);
}

TEST_F(GameSceneTest, CaptureIsOffUnlessTheStoredSwitchSaysOn) {
    enter();
    engine::RenderTexture* capture = game()->getRenderTexture();
    ASSERT_NE(capture, nullptr);
    // Only the growth of this count matters, whatever was captured before.
    const int before = capture->getBeginCount();
    step(0.1f);
    EXPECT_EQ(capture->getBeginCount(), before) << "a fresh install draws the level once a frame";

    // The developer console's toggle is stored and read by the next launch.
    SettingModule::getInstance()->setRTEnabled(true);
    // The default passed is false, so true can only come from the stored value.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("IS_RT_ENABLED", false));
    // Drops the module held in memory, so the next getInstance() has to read the switch from
    // storage as a new launch does.
    SettingModule::resetForTest();
    EXPECT_TRUE(SettingModule::getInstance()->isRTEnabled());
    SettingModule::getInstance()->setRTEnabled(false);
    SettingModule::resetForTest();
    EXPECT_FALSE(SettingModule::getInstance()->isRTEnabled());
}

TEST_F(GameSceneTest, CaptureRunsEachFrameWhileItsSwitchIsOn) {
    // Stored before enter() launches the game, so the level starts with the capture on.
    engine::UserDefault::getInstance()->setBoolForKey("IS_RT_ENABLED", true);
    enter();
    ASSERT_TRUE(SettingModule::getInstance()->isRTEnabled());
    engine::RenderTexture* capture = game()->getRenderTexture();
    ASSERT_NE(capture, nullptr);
    EXPECT_FALSE(capture->isVisible());
    const int before = capture->getBeginCount();
    step(0.1f);
    // 0.1 s is six frames of 1/60 s, with one capture in each.
    EXPECT_EQ(capture->getBeginCount(), before + 6);
    SettingModule::getInstance()->setRTEnabled(false);
    step(0.1f);
    EXPECT_EQ(capture->getBeginCount(), before + 6) << "off: no capture, the texture stays";
    game()->releaseRT();
    SettingModule::getInstance()->setRTEnabled(true);
    step(0.1f);
    EXPECT_EQ(capture->getBeginCount(), before + 6);
}

TEST_F(GameSceneTest, CameraMoveWithoutDistanceEntersAfterItsDelay) {
    enter();
    const int tips = flow()->getTipsStep();
    // With no distance to scroll, only the delay is left: at 0.45 s nothing has happened, and by
    // 0.55 s the game has been entered, which moves the tips step on by one.
    flow()->moveCameraDown(0.5f, 0.f);
    step(0.45f);
    EXPECT_EQ(flow()->getTipsStep(), tips);
    step(0.1f);
    EXPECT_EQ(flow()->getTipsStep(), tips + 1) << "the game was entered once";
    EXPECT_FALSE(flow()->isCameraMoving());

    // A scrolling move runs at speed 5 from its start; a release keeps it there.
    flow()->moveCameraDown(0.f, 300.f);
    EXPECT_TRUE(flow()->isCameraMoving());
    EXPECT_FLOAT_EQ(flow()->getCameraSpeed(), 5.f);
    // A tap during the scroll must not speed the camera up or slow it down.
    engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 600.f));
    EXPECT_FLOAT_EQ(flow()->getCameraSpeed(), 5.f);
    ASSERT_TRUE(stepUntil([] { return !flow()->isCameraMoving(); }, 3.f));
}

TEST_F(GameSceneTest, TouchOpensOnceAndPauseNeedsPlay) {
    enter();
    // Opening, resetting and opening again on top of the level's own start must still leave the
    // shooter ready.
    game()->initGameTouch();
    game()->resetGameTouch();
    game()->initGameTouch();
    EXPECT_TRUE(shooter()->isShooterReady());

    flow()->setGameStatus(GameStatus_Over);
    // Outside play a pause is ignored: no settings view is opened, and the banner count below
    // shows that no banner was moved either.
    flow()->pause();
    for (engine::Node* child : game()->getChildren()) EXPECT_EQ(dynamic_cast<MSettingView*>(child), nullptr);
    flow()->setGameStatus(GameStatus_Playing);
    flow()->pause();
    bool opened = false;
    // The |= keeps a match found earlier, so the view may be anywhere among the children.
    for (engine::Node* child : game()->getChildren()) opened |= dynamic_cast<MSettingView*>(child) != nullptr;
    EXPECT_TRUE(opened);
    int pausedBanners = 0;  // the title's "101" came with the launch
    // The comparison adds 1 for a call with position "103" and 0 for any other, which leaves the
    // launch's own call out of the count.
    for (const auto& call : java().callsTo("SetBannerOffsetForPosition"))
        pausedBanners += call.args.at(0).asString() == "103";
    EXPECT_EQ(pausedBanners, 1) << "only the pause in play";

    const int wins = MPlayerData::getInstance()->getLevelWinTimes(5);
    // Restart and quit are reported first and must leave the win count alone; the win after them
    // then has to add exactly one, even though the level has already been reported over twice.
    flow()->gameOver(GameOverType_Restart);
    flow()->gameOver(GameOverType_Quit);
    EXPECT_EQ(MPlayerData::getInstance()->getLevelWinTimes(5), wins);
    flow()->gameOver(GameOverType_Win);
    EXPECT_EQ(MPlayerData::getInstance()->getLevelWinTimes(5), wins + 1);
}

}  // namespace
