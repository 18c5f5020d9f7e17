/*
 * Owns one reference to a timeline manager and clears its delegate before letting go, so a manager
 * that outlives the node cannot call back into it.
 */
#include "QuorvidAd/house/HouseAdTimeline.h"

HouseAdTimeline::~HouseAdTimeline() {
    detach();
    engine::safeRelease(_manager);
}

void HouseAdTimeline::set(engine::builder::BuilderAnimationManager* manager,
                          engine::builder::BuilderAnimationManagerDelegate* delegate) {
    if (manager == _manager) return;
    // Retained before the old one is released, in case only the old one kept it alive.
    if (manager) manager->retain();
    detach();
    engine::safeRelease(_manager);
    _manager = manager;
    if (_manager) _manager->setDelegate(delegate);
}

void HouseAdTimeline::detach() {
    if (_manager) _manager->setDelegate(nullptr);
}

void HouseAdTimeline::playAutoPlay() {
    if (_manager && _manager->getRunningSequenceName().empty() && _manager->getAutoPlaySequenceId() != -1)
        _manager->runAnimationsForSequenceIdTweenDuration(_manager->getAutoPlaySequenceId(), 0.f);
}
