/*
 * Drives the badge as a three-state cycle of folded, unfolded and reported, moved on by taps and
 * by a fold timer. While an animation plays _animating blocks taps, and the callback at its end
 * clears the flag. The timer is an action on a separate child node, so it can be stopped or
 * restarted without touching other actions on the badge.
 */
#include "components/PromptBox/AdChoices.h"

#include "GameBridge.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

engine::Node* AdChoices::Layer() {
    return readScreenWith("AdChoices.zuvream", {{"AdChoices", AdChoicesLoader::create()}});
}

bool AdChoices::init() {
    if (!QCoreLayer::init()) return false;
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    _timerNode = timer;
    return true;
}

void AdChoices::initWithAdPos(const std::string& position) {
    _enabled = true;
    _adPosition = position;
}

void AdChoices::onAdChoicesClick(engine::Ref*, engine::Control::EventType) {
    if (!_enabled || _animating) return;
    engine::WeakRef<AdChoices> self(this);
    auto refresh = [self] {
        if (AdChoices* badge = self.get()) badge->refeshAnimState();
    };
    switch (_state) {
        case State_Folded:
            _animating = true;
            playAnim("1to2", refresh);
            // Restarting drops the earlier countdown, so the delay runs from the latest tap.
            restartFoldTimer();
            break;
        case State_Unfolded:
            restartFoldTimer();
            callFacebookAdPos(kReportCode, 0, _adPosition);
            // Set directly because no animation plays on this tap, so refeshAnimState will not run
            // to advance the state.
            _state = State_Reported;
            break;
        default:
            _animating = true;
            // Without this the pending timer could start a second fold after the tap has already
            // folded the badge.
            if (engine::Node* timer = _timerNode.get()) timer->stopAllActions();
            playAnim("2to1", refresh);
            break;
    }
}

void AdChoices::refeshAnimState() {
    _animating = false;
    _state = _state == State_Folded     ? State_Unfolded
             : _state == State_Unfolded ? State_Reported
                                        : State_Folded;
}

// Folds from either open state. The state is set to folded at once, so the callback only clears
// the flag; calling refeshAnimState there would step 0 on to 1 and leave a folded badge marked as
// unfolded.
void AdChoices::updateTime1() {
    _animating = true;
    engine::WeakRef<AdChoices> self(this);
    playAnim("2to1", [self] {
        if (AdChoices* badge = self.get()) badge->_animating = false;
    });
    _state = State_Folded;
}

void AdChoices::restartFoldTimer() {
    engine::Node* timer = _timerNode.get();
    if (!timer) return;
    timer->stopAllActions();
    engine::WeakRef<AdChoices> self(this);
    timer->runAction(
        engine::Sequence::create(engine::DelayTime::create(kFoldAfter), engine::CallFunc::create([self] {
                                     if (AdChoices* badge = self.get()) badge->updateTime1();
                                 })));
}

zuvream::ControlHandler AdChoices::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                 const std::string& name) {
    if (target == this && name == "onAdChoicesClick")
        return static_cast<zuvream::ControlHandler>(&AdChoices::onAdChoicesClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}
