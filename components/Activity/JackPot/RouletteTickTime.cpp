/*
 * Reads the seconds left from RouletteModule on each tick and turns them into node visibility and
 * label texts. onEnter draws once and starts the timer only if time is left; showRemaining stops
 * it at 0.
 */
#include "components/Activity/JackPot/RouletteTickTime.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "engine/2d/Label.h"

bool RouletteTickTime::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target == this && (name == "lb_h" || name == "lb_m" || name == "lb_s") && !dynamic_cast<engine::Label*>(node))
        engine::log("%s:%d: countdown member %s is no label", __FILE__, __LINE__, name.c_str());
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void RouletteTickTime::onEnter() {
    QCoreLayer::onEnter();
    // With 0 left this already runs the finish callback, so one set after entering is not called
    // by this tick.
    timerTick();
    if (RouletteModule::getInstance()->getRemainingTime() > 0)
        schedule([this](float) { timerTick(); }, 1.f, kScheduleKey);
}

void RouletteTickTime::onExit() {
    unschedule(kScheduleKey);
    QCoreLayer::onExit();
}

void RouletteTickTime::timerTick() { showRemaining(RouletteModule::getInstance()->getRemainingTime()); }

void RouletteTickTime::showRemaining(int64_t remaining) {
    engine::Node* day = findMember("day");
    engine::Node* time = findMember("time");
    // Whole hours are compared, so the switch lies at 36 hours: 129600 seconds show "day", 129599
    // show 35:59:59.
    if (remaining > 0 && static_cast<double>(remaining / 3600) / 24.0 >= 1.5) {
        if (day) day->setVisible(true);
        if (time) time->setVisible(false);
        return;
    }
    if (remaining == 0) {
        // Emptied before the call, so later ticks do not run it again. The callback must leave
        // this layer alive, since the lines below still use it.
        std::function<void()> callback = std::move(_finishCallback);
        _finishCallback = nullptr;
        if (callback) callback();
        unschedule(kScheduleKey);
    }
    if (day) day->setVisible(false);
    if (time) time->setVisible(true);
    const int64_t clamped = remaining < 0 ? 0 : remaining;
    const struct {
        const char* name;
        // Hours are not wrapped at 24: 93784 seconds show 26, 03 and 04.
        int64_t value;
    } parts[] = {{"lb_h", clamped / 3600}, {"lb_m", clamped % 3600 / 60}, {"lb_s", clamped % 60}};
    for (const auto& part : parts) {
        auto* label = dynamic_cast<engine::Label*>(findMember(part.name));
        if (!label) continue;
        char text[24];
        std::snprintf(text, sizeof(text), "%02d", static_cast<int>(part.value));
        label->setString(text);
    }
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RouletteTickTimeLoader>("RouletteTickTime");
}  // namespace
