/*
 * Runs the settings screen, of which one instance is read on first use and then kept.
 * sharedInstance retains it in a static slot, so it outlives being closed and can be opened again;
 * open attaches it with a close callback, and close runs that callback and plays the closing
 * animation. The switch handlers change the stored setting and let refreshState redraw the marks
 * from it. Handlers that give way to another box pass it reopen, which brings this screen back.
 * Taps on a hidden area are counted apart from the instance and, in builds with the console, flip
 * its stored switch.
 */
#include "components/Setting/MSettingViewUI.h"

#include <cstdio>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "GetText.h"
#include "QuorvidFile.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/EvaluateModule.h"
#include "BuildConfig.h"
#if GAME_DEV_CONSOLE
#include "components/GameUI/DebugWindow.h"
#endif
#include "components/HomeUI/PushNotificationTips.h"
#include "components/PromptBox/ExitWarnBlock.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Setting/SettingModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"

namespace {
// Kept for its initialiser, which registers the loader while the program's statics are set up.
const bool kScreenLoader = ScreenLoaderRegistry::add<MSettingViewUILoader>("MSettingViewUI");
// With the three dots and the closing zero this makes 11 characters, well within the 32 of the
// buffer in open.
constexpr size_t kShownIdLength = 7;

// A static inside a function is set up before its first use, whatever the order of the other
// statics. Returning a reference lets callers both read and replace the pointer.
MSettingViewUI*& instanceSlot() {
    static MSettingViewUI* instance = nullptr;
    return instance;
}

// Taps on the hidden console area since the app started.
int& debugTaps() {
    // Closing the screen does not reset the count; resetForTest does.
    static int taps = 0;
    return taps;
}
}  // namespace

// A failed read leaves the slot empty, so the next call tries again. Callers have to handle null.
MSettingViewUI* MSettingViewUI::sharedInstance() {
    MSettingViewUI*& slot = instanceSlot();
    if (slot) return slot;
    auto* screen = dynamic_cast<MSettingViewUI*>(readScreenWith(std::string(kFileName) + ".zuvream", {}));
    if (!screen) {
        engine::log("settings: the screen %s did not read", kFileName);
        return nullptr;
    }
    // The slot's own reference: without it, taking the screen off its parent could destroy it and
    // leave the slot dangling. resetForTest gives it back.
    screen->retain();
    slot = screen;
    REGISTER_SINGLETON_RESET(MSettingViewUI);
    screen->setContent();
    return screen;
}

// The tap count is cleared even when no screen was ever made.
void MSettingViewUI::resetForTest() {
    debugTaps() = 0;
    MSettingViewUI*& slot = instanceSlot();
    if (!slot) return;
    MSettingViewUI* screen = slot;
    // Emptied before the screen is taken down, so code that runs during the removal cannot pick up
    // the old instance. The release comes last because it can destroy the screen.
    slot = nullptr;
    screen->removeFromParent();
    screen->release();
}

// Used as a plain callback by the exit and notification boxes. It opens with no close callback,
// the earlier one having been run by close.
void MSettingViewUI::reopen() {
    if (MSettingViewUI* screen = sharedInstance()) screen->open(nullptr);
}

void MSettingViewUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::fitPanel(this, "layerWrapper");
    ModalScreen::swallowEveryTouch(this);
}

// A second open replaces a callback that has not run yet, without running it.
void MSettingViewUI::open(const std::function<void()>& onClose) {
    refreshState();
    Sound::shared()->playSoundEffect("window_open.mp3");
    _onClose = onClose;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    // show and hide replay the names set here.
    _openAnimName = "open";
    _closeAnimName = "close";
    playAnim(_openAnimName);
    if (auto* id = getCcbVarByName<engine::Label>("lbl_device_id")) {
        const std::string uuid = QuorvidFile::getInstance()->getRandomUUID();
        char text[32];
        // An id "abcdefghij" shows as "abcdefg...". A shorter id is shown whole before the dots,
        // since substr stops at the end of the string.
        std::snprintf(text, sizeof(text), "%s...", uuid.substr(0, kShownIdLength).c_str());
        id->setString(text);
    }
}

void MSettingViewUI::close() {
    // Moved out and cleared before it runs, so a callback that calls close finds none, and one
    // that calls open can store a new one without losing it. Unlike the pause menu, the callback
    // runs before the closing animation starts.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    playAnim(_closeAnimName, nullptr, true);
}

void MSettingViewUI::show() {
    playAnim(_openAnimName);
}

// Only plays the animation: the close callback stays stored for a later close.
void MSettingViewUI::hide() {
    playAnim(_closeAnimName);
}

void MSettingViewUI::refreshState() {
    SettingModule* settings = SettingModule::getInstance();
    struct Mark {
        const char* name;
        bool on;
    };
    // A mark is visible while its setting is off: with music on, "music_mark" is hidden. A mark
    // missing from the layout is skipped, and a further switch needs just one more entry here.
    for (const Mark& m :
         {Mark{"music_mark", settings->getMusicEnable()}, Mark{"effect_mark", settings->getEffectEnable()},
          Mark{"vibrate_mark", settings->getVibrateEnable()},
          Mark{"color_mark", MPlayerData::getInstance()->isColorBlindnessMode()}})
        if (auto* mark = getCcbVarByName<engine::Node>(m.name)) mark->setVisible(!m.on);
}

// Toggle first, then refresh, since refreshState reads the stored settings back. The switch
// handlers below follow the same order.
void MSettingViewUI::onMusicSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleMusic();
    refreshState();
}

void MSettingViewUI::onEffectSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleEffect();
    refreshState();
}

void MSettingViewUI::onVibrateSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleVibrate();
    refreshState();
}

void MSettingViewUI::onColorBindnessSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleColorBlindness();
    refreshState();
}

void MSettingViewUI::onVideoADSwitch(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule::getInstance()->toggleVideoAd();
    refreshState();
}

void MSettingViewUI::onNotificationClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    SettingModule* settings = SettingModule::getInstance();
    // Read before the change, because the rest depends on the direction: turning notifications off
    // only stores the switch and refreshes.
    const bool wasOn = settings->getNotificationEnable();
    settings->setNotificationEnable(!wasOn);
    if (!wasOn) {
        cancelAllPendingNotificationWithKey();
        // Either missing, the registration or the system's permission, leads to the tips box. The
        // switch stays stored as on, and this screen closes first, running its callback, before
        // the box is given reopen.
        if (!MPlayerData::getInstance()->isRegisteredNotification() || !isAllowPushNotifications()) {
            close();
            PushNotificationTips::createNotificationTips(&MSettingViewUI::reopen, PushNotificationTips_News);
        }
    }
    // Also reached after close above; the slot's reference keeps the screen alive for it.
    refreshState();
}

void MSettingViewUI::onShareClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    // The share event is counted only when there is a network; otherwise the player gets a warning
    // text.
    if (IsNetwork()) {
        ShowOtherShare();
        umEvent("OtherShare_Click");
    } else {
        PromptBoxController::getController()->openWarnLayer(GetText::shared()->getStr("1112").c_str());
    }
}

void MSettingViewUI::onEvaluateClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    EvaluateModule::getInstance()->showEvaluateSetting();
}

void MSettingViewUI::onEmailClick(engine::Ref*, engine::Control::EventType) {
    sendEmail();
}

void MSettingViewUI::onExitClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    // The screen closes even when the box could not be had; with the box, reopen is what can bring
    // the settings back.
    if (ExitWarnBlock* confirm = ExitWarnBlock::sharedInstance()) confirm->show(&MSettingViewUI::reopen);
    close();
}

// Copies the full id, of which the label shows only the start.
void MSettingViewUI::onClickCopyDeviceID(engine::Ref*, engine::Control::EventType) {
    copy2pasteboard(QuorvidFile::getInstance()->getRandomUUID());
    ToastUI::getInstance()->show("Copied to clipboard");
}

void MSettingViewUI::onSettingClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
}

void MSettingViewUI::onPrivacyClick(engine::Ref*, engine::Control::EventType) {}

void MSettingViewUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    close();
}

// The hidden switch of the developer console; taps do nothing in a build without it.
void MSettingViewUI::onClickDebug(engine::Ref*, engine::Control::EventType) {
#if GAME_DEV_CONSOLE
    // Acts when the count hits the number exactly. Later taps push it further past, so the switch
    // flips once per run of the app unless resetForTest clears the count.
    if (++debugTaps() != kConsoleSwitchTaps) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A key that was never stored reads as false, so the first flip turns the console on.
    const bool on = !store->getBoolForKey(DebugWindow::kLogSwitchKey, false);
    store->setBoolForKey(DebugWindow::kLogSwitchKey, on);
    ToastUI::getInstance()->show("GM status changed");
    DebugWindow::getInstance()->setVisible(on);
#endif
}

// Here the screen's own names are tried first and the base class gets what is left, the reverse of
// the pause menu. An entry in the table therefore wins over a base class handler of the same name.
zuvream::ControlHandler MSettingViewUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                      const std::string& name) {
    // The table's handlers are cast from members of this class and may only be called on such an
    // object, so another target goes straight to the base class.
    if (target == this) {
        using H = zuvream::ControlHandler;
        struct Selector {
            const char* name;
            H handler;
        };
        // Built on the first call and shared by later ones. A button's name in the layout must
        // match its entry to the letter, as the loop compares whole strings.
        static const Selector kSelectors[] = {
            {"onMusicSwitch", static_cast<H>(&MSettingViewUI::onMusicSwitch)},
            {"onEffectSwitch", static_cast<H>(&MSettingViewUI::onEffectSwitch)},
            {"onVibrateSwitch", static_cast<H>(&MSettingViewUI::onVibrateSwitch)},
            {"onColorBindnessSwitch", static_cast<H>(&MSettingViewUI::onColorBindnessSwitch)},
            {"onVideoADSwitch", static_cast<H>(&MSettingViewUI::onVideoADSwitch)},
            {"onNotificationClick", static_cast<H>(&MSettingViewUI::onNotificationClick)},
            {"onShareClick", static_cast<H>(&MSettingViewUI::onShareClick)},
            {"onEvaluateClick", static_cast<H>(&MSettingViewUI::onEvaluateClick)},
            {"onEmailClick", static_cast<H>(&MSettingViewUI::onEmailClick)},
            {"onExitClick", static_cast<H>(&MSettingViewUI::onExitClick)},
            {"onClickCopyDeviceID", static_cast<H>(&MSettingViewUI::onClickCopyDeviceID)},
            {"onSettingClick", static_cast<H>(&MSettingViewUI::onSettingClick)},
            {"onPrivacyClick", static_cast<H>(&MSettingViewUI::onPrivacyClick)},
            {"onCloseClick", static_cast<H>(&MSettingViewUI::onCloseClick)},
            {"onClickDebug", static_cast<H>(&MSettingViewUI::onClickDebug)},
        };
        for (const Selector& s : kSelectors)
            if (name == s.name) return s.handler;
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}
