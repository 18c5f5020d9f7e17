/*
 * Draws the Friday streak from the task record. The marks follow the shown count while the plane
 * and the bar follow the completed count, so they can differ until the shown count catches up.
 */
#include "components/Activity/WeekTaskDay5UI.h"

#include <algorithm>
#include <string>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/WeekTaskModule.h"
#include "engine/2d/ProgressTimer.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<WeekTaskDay5UILoader>("WeekTaskDay5UI");
// Equals the Friday target in getSucessedCount; the 25 per step in refreshUI rests on it too.
constexpr int kMarks = 4;

std::string markName(int i) { return "anchor_" + std::to_string(i) + "_bow"; }
}  // namespace

WeekTaskDay5UI* WeekTaskDay5UI::popup(const std::function<void()>& callback) {
    auto* popup = dynamic_cast<WeekTaskDay5UI*>(readPopup(kFileName));
    if (popup) popup->show(callback);
    return popup;
}

void WeekTaskDay5UI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    WeekTaskPopup::onNodeLoaded(node, loader);
    // Kept before refreshUI moves the plane, because a count of 0 sends it back here.
    if (auto* plane = getCcbVarByName<engine::Node>("plane")) _planeHome = plane->getPosition();
}

void WeekTaskDay5UI::refreshUI() {
    for (int i = 1; i <= kMarks; ++i)
        if (auto* mark = getCcbVarByName<QCoreLayer>(markName(i))) mark->playAnim(i <= _task.showncount() ? "2" : "1");
    const bool done = _task.taskstate() == WeekTaskState_Done;
    showMember("btn_gotreward", done);
    showMember("root_progress", !done);
    showMember("countdown", !done);
    // Held within 0 to 4: a count of 3 puts the plane at "anchor_3_bow" and the bar at 75.
    const int count = std::min(std::max(_task.completedcount(), 0), kMarks);
    if (auto* plane = getCcbVarByName<engine::Node>("plane")) {
        float x = _planeHome.x;
        // The mark's own position is relative to its parent, so the parent's x is used.
        if (count >= 1)
            if (auto* mark = getCcbVarByName<engine::Node>(markName(count)))
                if (mark->getParent()) x = mark->getParent()->getPosition().x;
        plane->setPosition(engine::Vec2(x, _planeHome.y));
    }
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(count * 25.f);
    refreshTimer();
}
