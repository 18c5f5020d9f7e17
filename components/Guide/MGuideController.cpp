/*
 * Keeps a failure count and a stored flag, and raises a run flag when the chosen guide type's
 * condition is met by a game over.
 */
#include "components/Guide/MGuideController.h"

#include "engine/base/UserDefault.h"

MGuideController::MGuideController() {
    _died = engine::UserDefault::getInstance()->getBoolForKey(kDieKey, false);
}

void MGuideController::setDie(bool died) {
    _died = died;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kDieKey, died);
    store->flush();
}

void MGuideController::gameOverCount() {
    if (_type == MGuideType_None || !_died) return;
    if (_type == MGuideType_DieAtOnce) {
        setDie(true);
        _run = true;
        return;
    }
    // The count rises before the test: with a limit of 6, six game overs return here and the
    // seventh goes on. Only MGuideType_RunAfterFailures resets the count.
    if (++_failureCount <= kFailureLimit) return;
    if (_type == MGuideType_RunAfterFailures) {
        _failureCount = 0;
        _run = true;
    } else if (_type == MGuideType_DieAfterFailures) {
        setDie(true);
        _run = true;
    }
}

void MGuideController::gameOverCount(int levelIndex) {
    if (_type == MGuideType_DieAtOnce && levelIndex <= kLastUncountedLevel) return;
    gameOverCount();
}
