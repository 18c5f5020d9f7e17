#pragma once
// What the two weekly-task popups share: the copy of the task record they show,
// the countdown to midnight refreshed once a second, the close selectors, and a
// close that plays "out" once and then runs the kept callback and leaves.
#include <functional>
#include <string>

#include "ProtoCommon.pb.h"
#include "ccb/QCoreLayer.h"

class WeekTaskPopup : public QCoreLayer {
public:
    // Keeps callback, copies the task record, fits "controlNode", enters the
    // prompt layer, refreshes and starts the per-frame update.
    void show(const std::function<void()>& callback);
    // Only the first call acts.
    void close();
    virtual void refreshUI() = 0;

    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickGetReward(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void update(float dt) override;

    const ProtoCommon::WeekTaskData& getShownTask() const { return _task; }
    bool isClosing() const { return _closing; }

    // Fills screen's "lbl_hour", "lbl_min" and "lbl_sec" ("%02d" each) with the
    // time left in the server's day; the weekly task's popups and shortcut show it.
    static void showTimeLeftInDay(const QCoreLayer& screen);

protected:
    // Reads file as its own screen class; none (logged) when it does not read.
    static WeekTaskPopup* readPopup(const char* file);
    // Fills "lbl_hour", "lbl_min", "lbl_sec" of "countdown" with the time to midnight.
    void refreshTimer();
    // Sets a member's visibility when it is there.
    void showMember(const char* name, bool visible) const;
    virtual void onShow() {}

    ProtoCommon::WeekTaskData _task;

private:
    std::function<void()> _callback;
    bool _closing = false;
    float _accumulator = 0.f;
};
