#include "components/ScreenRecord/ScreenRecordController.h"

#include "SingletonRegistry.h"

bool ScreenRecordController::s_logMode = true;
// The log switch is static: registered at load, before any instance.
REGISTER_STATIC_STATE_RESET(ScreenRecordController);

namespace {
std::unique_ptr<ScreenRecordController>& instanceSlot() {
    static std::unique_ptr<ScreenRecordController> instance;
    return instance;
}
}  // namespace

ScreenRecordController* ScreenRecordController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<ScreenRecordController>();
        REGISTER_SINGLETON_RESET(ScreenRecordController);
    }
    return slot.get();
}

void ScreenRecordController::resetForTest() {
    instanceSlot().reset();
    s_logMode = true;
}

void ScreenRecordController::reset() {
    _luckEntries.clear();
    _levelEnds.clear();
    _stepCount = 0;
    _playStarted = false;
}

void ScreenRecordController::levelStart(int levelType, int level) {
    _levelType = levelType;
    _level = level;
}

void ScreenRecordController::clearRandomDraws() {
    for (DrawList* list : {&_normalColors, &_arrowRandoms, &_batTargets, &_buddyTargets}) *list = DrawList();
}

void ScreenRecordController::rewindRandomDraws() {
    for (DrawList* list : {&_normalColors, &_arrowRandoms, &_batTargets, &_buddyTargets}) list->readPosition = 0;
}
