#pragma once
// The weekly task popup of Monday to Thursday ("ac_weektask_day1to4"): the
// day's banner, its progress towards the target and the time left today.
#include <functional>

#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/WeekTaskPopup.h"

class WeekTaskUI : public WeekTaskPopup {
public:
    static constexpr const char* kFileName = "ac_weektask_day1to4";
    // Reads the popup and shows it; none (logged) when its file does not read.
    static WeekTaskUI* popup(const std::function<void()>& callback);
    void refreshUI() override;
    // The bar at value (a share, 0 to 1), and an animation prepared towards
    // target over 0.3 s. Nothing runs it: the per-frame update does not animate.
    void updateProgress(float value, float target);
    int getTarget() const { return _target; }
    float getProgressGoal() const { return _progressGoal; }
    // Shares a second, negative towards a lower target.
    float getProgressSpeed() const { return _progressSpeed; }

protected:
    void onShow() override;

private:
    int _target = 0;
    float _progressGoal = 0.f;
    float _progressSpeed = 0.f;
};

QCORE_SCREEN_LOADER(WeekTaskUILoader, WeekTaskUI);
