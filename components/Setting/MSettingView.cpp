/*
 * Builds the pause menu from its layout file, opens it over the running level and carries out its
 * buttons. Layer makes an instance, show fills and attaches it, and hide closes it once: _hiding
 * is not cleared again, so a new opening needs a new instance. The switches change SettingModule
 * and then redraw the marks from the stored state. Leaving and restarting both end the level
 * through GameCenterController; a restart may first wait for a video offer, and the menu holds a
 * reference to itself until then.
 */
#include "components/Setting/MSettingView.h"

#include <cstdio>
#include <memory>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/MLevelVideo.h"
#include "components/HomeUI/MLevelVideoModule.h"
#include "components/Setting/SettingModule.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
// The value itself is not used. Its initialiser registers the loader while the program's statics
// are set up, ahead of a call to Layer.
const bool kScreenLoader = ScreenLoaderRegistry::add<MSettingViewLoader>("MSettingView");

}  // namespace

MSettingView* MSettingView::Layer() {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    // A file whose root is of another class fails the cast and counts as not read. A missing
    // library returns null earlier, without a log line, so callers have to check the result.
    auto* view = dynamic_cast<MSettingView*>(readScreen(library, kFileName, nullptr, kFileName));
    if (!view) {
        engine::log("pause menu: its screen %s did not read", kFileName);
        return nullptr;
    }
    view->setContent();
    return view;
}

void MSettingView::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::fitPanel(this, "layerWrapper");
    ModalScreen::swallowEveryTouch(this);
    auto* keys = engine::EventListenerKeyboard::create();
    // The key code is ignored, so releasing any key closes the menu; _hiding absorbs repeated
    // releases.
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) { hide(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void MSettingView::show(const std::function<void()>& onClose) {
    refreshState();
    if (auto* caption = getCcbVarByName<engine::Label>("lbLevel")) {
        GameModelController* model = GameModelController::getInstance();
        char text[32];
        // The stored level counts from 0, so index 11 shows as "Level 12". Even the longest int
        // fits the 32 characters.
        if (model->isChampionPlay())
            std::snprintf(text, sizeof(text), "League");
        else
            std::snprintf(text, sizeof(text), "Level %d", model->getGameLevel() + 1);
        caption->setString(text);
        if (auto* second = getCcbVarByName<engine::Label>("lbLevel_1")) second->setString(text);
    }
    Sound::shared()->playSoundEffect("window_open.mp3");
    _onClose = onClose;
    // Without a level scene the menu is neither attached nor animated, although the sound has been
    // started and onClose is kept.
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) {
        scene->addChild(this, kZOrder);
        const int level = GameModelController::getInstance()->getGameLevel();
        playAnim(MMapData::getInstance()->getLevelOfDiffculty(level) == 1 ? "set_game_hardopen" : "set_game_open");
    }
}

void MSettingView::hide() {
    // A key release and a tap on resume can both ask to close; only the first starts the
    // animation.
    if (_hiding) return;
    _hiding = true;
    playAnim(
        "set_game_close",
        [this] {
            // Taken out and cleared before the call, so a callback that leads back here finds
            // nothing to run a second time. This happens in the animation's callback, not while
            // hide itself runs.
            std::function<void()> onClose = std::move(_onClose);
            _onClose = nullptr;
            if (onClose) onClose();
        },
        true);
}

// A mark that the layout does not have is skipped. The colour-blind state comes from MPlayerData,
// the other two from SettingModule.
void MSettingView::refreshState() {
    SettingModule* settings = SettingModule::getInstance();
    if (auto* mark = getCcbVarByName<engine::Node>("music_mark")) mark->setVisible(!settings->getMusicEnable());
    if (auto* mark = getCcbVarByName<engine::Node>("effect_mark")) mark->setVisible(!settings->getEffectEnable());
    if (auto* mark = getCcbVarByName<engine::Node>("color_mark"))
        mark->setVisible(!MPlayerData::getInstance()->isColorBlindnessMode());
}

zuvream::ControlHandler MSettingView::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    // The base class is asked first, so a name it resolves does not reach the comparisons below.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name)) return handler;
    // The casts below yield handlers that may only be called on an MSettingView, so another target
    // gets none.
    if (target != this) return nullptr;
    using H = zuvream::ControlHandler;
    if (name == "onResumeClick" || name == "onCloseClick") return static_cast<H>(&MSettingView::onResumeClick);
    if (name == "onMusicSwitch") return static_cast<H>(&MSettingView::onMusicSwitch);
    if (name == "onEffectSwitch") return static_cast<H>(&MSettingView::onEffectSwitch);
    if (name == "onVibrateSwitch") return static_cast<H>(&MSettingView::onVibrateSwitch);
    if (name == "onColorBindnessSwitch") return static_cast<H>(&MSettingView::onColorBindnessSwitch);
    if (name == "onQuitClick") return static_cast<H>(&MSettingView::onQuitClick);
    if (name == "onResetClick") return static_cast<H>(&MSettingView::onResetClick);
    return nullptr;
}

void MSettingView::onResumeClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    hide();
}

// The refresh has to follow the toggle, because the marks are drawn from the stored state. The
// other switches keep the same order.
void MSettingView::onMusicSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleMusic();
    refreshState();
}

void MSettingView::onEffectSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleEffect();
    refreshState();
}

void MSettingView::onVibrateSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleVibrate();
    refreshState();
}

void MSettingView::onColorBindnessSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleColorBlindness();
    refreshState();
}

// Goes to the map without calling hide, so the stored onClose is not run from here.
void MSettingView::onResetClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    TQSceneMng::getInstance()->startScene(SceneType_LevelMap);
    GameCenterController::getInstance()->endLevel(LevelEndEvent::Quit);
}

void MSettingView::onQuitClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    hide();
    // Kept alive until the restart steps have run, whichever way they come.
    retain();
    const int number = GameModelController::getInstance()->getGameLevel() + 1;
    if (MLevelVideoModule::getInstance()->isCanShow(number)) {
        bool ran = false;
        auto steps = [this, ran]() mutable {
            if (ran) return;
            ran = true;
            restartSteps();
        };
        // Both callbacks share this one closure and so its ran flag. A copy of the lambda in each
        // would have a flag of its own, and two callbacks could then restart the level twice and
        // release the menu once too often.
        auto shared = std::make_shared<decltype(steps)>(std::move(steps));
        // On true the steps are left to the offer's callbacks. On false they run at once, and ran
        // covers a callback that was already called.
        if (MLevelVideo::popUp([shared] { (*shared)(); }, [shared] { (*shared)(); })) return;
        (*shared)();
        return;
    }
    restartSteps();
}

// The caller must have retained the menu, since the last step gives one reference back.
void MSettingView::restartSteps() {
    // Read before endLevel, so the restart gets the level just played whatever ending it does to
    // the current one.
    const int index = GameModelController::getInstance()->getGameLevel();
    GameCenterController* flow = GameCenterController::getInstance();
    flow->endLevel(LevelEndEvent::Restart);
    flow->levelRestart(index);
    // Can destroy the menu, so nothing that touches a member may follow.
    release();
}
