#include "components/ScreenRecord/ScreenRecordController.h"

#include "SingletonRegistry.h"

#include <cstdio>

#include "engine/base/UserDefault.h"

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
    _steps.clear();
    _pushBubbles.clear();
    _addShootNums.clear();
    _playStep = 0;
    _playPushBubbles.readPosition = _playAddShots.readPosition = 0;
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
    for (DrawList* list : {&_normalColors, &_arrowRandoms, &_batTargets, &_buddyTargets, &_shellColors})
        *list = DrawList();
}

void ScreenRecordController::rewindRandomDraws() {
    for (DrawList* list : {&_normalColors, &_arrowRandoms, &_batTargets, &_buddyTargets, &_shellColors})
        list->readPosition = 0;
}

void ScreenRecordController::loadPlayback(std::vector<StepData> steps, std::vector<int> pushBubbles,
                                          std::vector<int> addShots) {
    _playSteps = std::move(steps);
    _playPushBubbles = DrawList{std::move(pushBubbles)};
    _playAddShots = DrawList{std::move(addShots)};
    _playStep = 0;
}

engine::Vec2 ScreenRecordController::getStepDataShootGrid() const {
    return _playStep < _playSteps.size() ? _playSteps[_playStep].shootGrid : engine::Vec2();
}

engine::Vec2 ScreenRecordController::getStepDataShootPoint() const {
    return _playStep < _playSteps.size() ? _playSteps[_playStep].shootPoint : engine::Vec2();
}

int ScreenRecordController::getMoreStepUINum() const {
    return _playStep < _playSteps.size() ? _playSteps[_playStep].moreStepCode : 0;
}

int ScreenRecordController::getStepDataShootBubbleId(int slot) const {
    if (_playStep >= _playSteps.size() || slot < 0 || slot > 2) return 0;
    return _playSteps[_playStep].shootBubbles[slot];
}

int ScreenRecordController::getPushBubble() {
    return _playPushBubbles.next();
}

int ScreenRecordController::getAddShootBubbleNum() {
    return _playAddShots.next();
}

std::string ScreenRecordController::getScreenRecordData(int levelType, int level) {
    char key[48];
    std::snprintf(key, sizeof(key), "%d_%d_ScreenRecord", levelType, level);
    return engine::UserDefault::getInstance()->getStringForKey(key, "");
}
