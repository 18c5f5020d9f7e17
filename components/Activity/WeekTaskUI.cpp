/*
 * Fills a popup that shows one weekday's task. popup reads the screen and show drives it: onShow
 * derives the target from the copied record, then refreshUI selects the day's pictures, switches
 * between the progress view and the reward button, and writes the numbers.
 */
#include "components/Activity/WeekTaskUI.h"

#include <cstdio>
#include <string>

#include "GetText.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/WeekTaskModule.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"

namespace {
// Its initialisation registers the loader at program start; the value itself is not read here.
const bool kScreenLoader = ScreenLoaderRegistry::add<WeekTaskUILoader>("WeekTaskUI");
constexpr float kProgressSeconds = 0.3f;

std::string number(int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}
}  // namespace

WeekTaskUI* WeekTaskUI::popup(const std::function<void()>& callback) {
    auto* popup = dynamic_cast<WeekTaskUI*>(readPopup(kFileName));
    if (popup) popup->show(callback);
    return popup;
}

void WeekTaskUI::onShow() { _target = WeekTaskModule::getSucessedCount(_task.tasktype()); }

void WeekTaskUI::refreshUI() {
    const int weekday = _task.tasktype();
    // A task type outside 1 to 4 leaves each of the day pictures hidden.
    for (int day = 1; day <= 4; ++day) {
        const bool today = day == weekday;
        for (const char* prefix : {"banner_day", "picon_day", "titile_day"})
            showMember((prefix + std::to_string(day)).c_str(), today);
    }
    const bool done = _task.taskstate() == WeekTaskState_Done;
    showMember("btn_gotreward", done);
    showMember("root_progress", !done);
    showMember("countdown", !done);
    // A weekend task has the target 0: its bar stays empty.
    const float share = _target > 0 ? static_cast<float>(_task.completedcount()) / _target : 0.f;
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(share * 100.f);
    if (auto* desc = getCcbVarByName<engine::Label>("task_desc")) {
        desc->setOverflow(engine::Label::Overflow::SHRINK);
        // The description's id follows the day: 1 gives 65, 4 gives 68.
        desc->setString(GetText::shared()->getStrByID(weekday + 64));
    }
    if (auto* label = getCcbVarByName<engine::Label>("lbl_current")) label->setString(number(_task.completedcount()));
    if (auto* label = getCcbVarByName<engine::Label>("lbl_total")) label->setString(number(_target));
    refreshTimer();
}

void WeekTaskUI::updateProgress(float value, float target) {
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(value * 100.f);
    // Kept for the getters; going from 0.2 to 0.5 in 0.3 s gives a speed of 1 share a second.
    _progressGoal = target;
    _progressSpeed = (target - value) / kProgressSeconds;
}
