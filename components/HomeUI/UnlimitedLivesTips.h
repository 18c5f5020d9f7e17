#pragma once
// The tip that counts down the player's unlimited lives. One instance for the
// process, read from "tips_unlimitedLives.zuvream" on first need and kept; the
// lives counter ticks its countdown every second, shown or not. Modal on the
// running scene while shown; any of its buttons closes it.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class UnlimitedLivesTips : public QCoreLayer {
public:
    static constexpr const char* kFileName = "tips_unlimitedLives.zuvream";
    static constexpr int kZOrder = 10002;

    // The kept tip, read on the first call; none (logged) when the file does not read.
    static UnlimitedLivesTips* getInstance();
    static void resetForTest();

    void show(const std::function<void()>& onClose);
    // Writes the hours, minutes and seconds left while unlimited lives run.
    void timerTick();
    void setContent();
    bool isShown() const { return _shown; }

    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;

private:
    bool _shown = false;
    bool _closing = false;
    std::function<void()> _onClose;
};

QCORE_SCREEN_LOADER(UnlimitedLivesTipsLoader, UnlimitedLivesTips);
