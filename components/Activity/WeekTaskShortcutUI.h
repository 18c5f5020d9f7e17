#pragma once
// The weekly task's home button: the day's progress and the time left until
// midnight, refreshed once a second while it is in the scene; a click opens
// the task's popup. Read as part of "MHomeLayer", whose layer registers its
// loader. Shown only while isShow answers true, which the closed task never does.
#include "ProtoCommon.pb.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"
#include "engine/actions/ActionTween.h"

class WeekTaskShortcutUI : public QCoreBtnScale, public HomeBtnProtocol, public engine::ActionTweenDelegate {
public:
    static constexpr const char* kLoaderName = "WeekTaskShortcutUI";
    // The skeleton of the fly effect, one skin per weekday.
    static constexpr const char* kFlySkeleton = "spine_activity";
    static constexpr float kProgressSeconds = 0.3f;

    // False with untrusted server time (the task record then goes unread);
    // else, for an open task of Monday to Friday, whether it is started and
    // its reward not taken.
    bool isShow() override;
    void refreshUI();
    // Fills "lbl_hour", "lbl_min", "lbl_sec" with the time to midnight.
    void refreshTimer();
    // The animated progress from the shown count to the count: nothing calls it.
    void showProgress(float delay);
    // The fly effect of the weekday after delay; answers the time it takes.
    float playEffectFly(float delay);
    // Animates "progress" from one share of the target to another over kProgressSeconds.
    void playProgress(float from, float to);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void updateTweenAction(float value, const std::string& key) override;

    const ProtoCommon::WeekTaskData& getShownTask() const { return _task; }

private:
    // The day's target; 0 on a weekend day.
    int target() const;
    // count ÷ target as a percentage, 0 for a target of 0.
    float percentOf(int count) const;
    void setProgress(float percent);

    ProtoCommon::WeekTaskData _task;
    float _tweenTo = 0.f;
    // Per button: a second home page's button keeps its own countdown.
    float _accumulator = 0.f;
};

QCORE_SCREEN_LOADER(WeekTaskShortcutUILoader, WeekTaskShortcutUI);
