#pragma once
// The home screens' settings popup ("SettingLayerUI"), opened by the top bar:
// switches for music, effects, vibration, colour-blind mode, notifications and
// video ads, and share, rate, e-mail, exit and copy-device-id buttons, with a
// hidden tap area that switches the developer console. One shared instance,
// read on first use and kept for the run; closing only takes it off its parent.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MSettingViewUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "SettingLayerUI";
    // Taps on the hidden area that switch the console, once per app start.
    static constexpr int kConsoleSwitchTaps = 10;

    // The shared screen; none (logged) when its file does not read.
    static MSettingViewUI* sharedInstance();
    static void resetForTest();
    // The shared screen opened with no callback (the exit and notification popups' way back).
    static void reopen();

    void setContent() {}
    // Refreshes the marks and shows the screen ("open") on the current scene;
    // onClose replaces an earlier callback.
    void open(const std::function<void()>& onClose);
    // Runs the callback once, then plays "close" and leaves.
    void close();
    // Each mark shows while its switch is off.
    void refreshState();
    void show();
    void hide();

    void onMusicSwitch(engine::Ref* sender, engine::Control::EventType event);
    void onEffectSwitch(engine::Ref* sender, engine::Control::EventType event);
    void onVibrateSwitch(engine::Ref* sender, engine::Control::EventType event);
    void onColorBindnessSwitch(engine::Ref* sender, engine::Control::EventType event);
    void onVideoADSwitch(engine::Ref* sender, engine::Control::EventType event);
    void onNotificationClick(engine::Ref* sender, engine::Control::EventType event);
    void onShareClick(engine::Ref* sender, engine::Control::EventType event);
    void onEvaluateClick(engine::Ref* sender, engine::Control::EventType event);
    void onEmailClick(engine::Ref* sender, engine::Control::EventType event);
    void onExitClick(engine::Ref* sender, engine::Control::EventType event);
    void onClickCopyDeviceID(engine::Ref* sender, engine::Control::EventType event);
    void onSettingClick(engine::Ref* sender, engine::Control::EventType event);
    void onPrivacyClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onClickDebug(engine::Ref* sender, engine::Control::EventType event);

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    std::function<void()> _onClose;
    std::string _openAnimName = "open";
    std::string _closeAnimName = "close";
};

QCORE_SCREEN_LOADER(MSettingViewUILoader, MSettingViewUI);
