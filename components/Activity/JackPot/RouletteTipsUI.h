#pragma once
// The prize wheel's prize preview: the eight prizes of the current grade and
// the top jackpot, with a button that sends the player to the next level.
// Never ready while the wheel is closed. Made for each popup, removed by "out".
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteTipsUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ac_roulette_0.zuvream";

    static bool isReady();
    // The popup on the running scene; none (logged) when its file does not read.
    static RouletteTipsUI* popup(const std::function<void()>& callback);
    void refreshUI();
    void close() {}

    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;

    // The callback of the latest popup.
    static std::function<void()> mCallFunc;
};

QCORE_SCREEN_LOADER(RouletteTipsUILoader, RouletteTipsUI);
