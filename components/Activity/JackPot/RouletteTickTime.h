#pragma once
// The prize wheel's weekend countdown: "day" while a day and a half or more is
// left, else hours, minutes and seconds, refreshed once a second while time
// remains; the finish callback runs once when none is left.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteTickTime : public QCoreLayer {
public:
    static constexpr const char* kScheduleKey = "ScheduleKey_Roulette";

    void setFinishCallBack(const std::function<void()>& callback) { _finishCallback = callback; }
    void timerTick();
    // The labels and nodes of the countdown for remaining seconds.
    void showRemaining(int64_t remaining);

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onEnter() override;
    void onExit() override;

private:
    std::function<void()> _finishCallback;
};

QCORE_SCREEN_LOADER(RouletteTickTimeLoader, RouletteTickTime);
