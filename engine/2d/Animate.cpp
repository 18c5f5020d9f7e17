/*
 * Turns an interval's time into sprite frames. Initialisation works out the share of a loop at
 * which each frame begins, starting rewinds the playback state, and each update shows the frames
 * whose share has been reached. The action holds a reference to its animation and, when that
 * animation asks for it, to the frame the sprite showed before, which stop puts back.
 */
#include "engine/2d/Animate.h"

#include <cmath>

#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/base/Log.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* action = new Animate();
    if (!action->initWithAnimation(animation)) {
        // Not yet autoreleased at this point, so the reference from new has to be dropped by hand.
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

Animate::~Animate() {
    safeRelease(_animation);
    safeRelease(_origFrame);
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        log("animate: no animation or an animation without frames");
        return false;
    }
    // Zero loops count as one, here and in update; otherwise the duration would be zero. Half a
    // second per loop and 3 loops last 1.5 seconds.
    const float loops = float(animation->getLoops() == 0 ? 1 : animation->getLoops());
    if (!ActionInterval::initWithDuration(animation->getDuration() * loops)) return false;
    // Retained before the old one is released, so passing the animation already held does not free
    // it.
    animation->retain();
    safeRelease(_animation);
    _animation = animation;
    _splitTimes.clear();
    const float total = animation->getTotalDelayUnits();
    float accumulated = 0.f;
    for (AnimationFrame* frame : animation->getFrames()) {
        // Delay units 1, 2, 1 total 4 and give the starts 0, 0.25 and 0.75. With a total of zero
        // every start is 0, so one update runs through to the last frame.
        _splitTimes.push_back(total > 0.f ? accumulated / total : 0.f);
        accumulated += frame->getDelayUnits();
    }
    return true;
}

Animate* Animate::clone() const {
    return create(_animation->clone());
}

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& original = _animation->getFrames();
    // Each frame keeps its own delay units when the order turns: A for 1 unit and B for 3 become B
    // from 0 and A from 0.75.
    for (auto it = original.rbegin(); it != original.rend(); ++it) frames.push_back((*it)->clone());
    Animation* reversed = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // An action started again lets go of the frame kept from its earlier run.
    safeRelease(_origFrame);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && _animation->getRestoreOriginalFrame()) {
        _origFrame = sprite->getSpriteFrame();
        _origFrame->retain();
    }
    _nextFrame = 0;
    _currentFrameIndex = -1;
    _executedLoops = 0;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _origFrame && _animation->getRestoreOriginalFrame()) sprite->setSpriteFrame(_origFrame);
    ActionInterval::stop();
}

void Animate::update(float time) {
    const unsigned loops = _animation->getLoops() == 0 ? 1 : _animation->getLoops();
    // Time 1 skips the loop arithmetic: wrapped, it would become 0 and hold back the later frames.
    // Left at 1, it lets the remaining frames through and playback ends on the last one.
    if (time < 1.f) {
        time *= float(loops);
        const unsigned loopNumber = unsigned(time);
        if (loopNumber > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        // With 2 loops, time 0.6 becomes 1.2: loop number 1 passes the count of 0, the frames
        // start over, and 0.2 is the position within the second loop.
        time = std::fmod(time, 1.f);
    }
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    const int count = int(frames.size());
    for (int i = _nextFrame; i < count; ++i) {
        // The starts ascend, so the first one still ahead ends the scan. A long step may pass
        // several frames at once, and the last of them stays on the sprite.
        if (_splitTimes[size_t(i)] > time) break;
        if (sprite) sprite->setSpriteFrame(frames[size_t(i)]->getSpriteFrame());
        _currentFrameIndex = i;
        _nextFrame = i + 1;
    }
}

}  // namespace engine
