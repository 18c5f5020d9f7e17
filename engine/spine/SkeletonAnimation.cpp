/*
 * Plays a skeleton on a scene node: a full update advances the animation state, applies it to the
 * skeleton, renews the world transforms and then places the follower children. Calls that may fire
 * listeners run between enterStateCall() and leaveStateCall(), which hold the node and count the
 * depth, so a skeleton replaced by a listener outlives the call in progress. Once the state rests
 * and the skeleton holds its noted pose, updates skip the apply and, without followers, go to
 * sleep. That shortcut rests on _poseNote, _restCount and _sleep, which the node shares with its
 * skeleton and state.
 */
#include "engine/spine/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace engine::spine {

SkeletonAnimation* SkeletonAnimation::create() {
    auto* node = new SkeletonAnimation();
    // A bare node has no state yet, so its updates return at once until both files are set. It is
    // handed out autoreleased: a caller that keeps it must retain it or add it to a parent.
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation();
    if (node->init() && node->initWithData(std::move(data))) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithFiles(const std::string& skeletonFile,
                                                      const std::string& atlasFile, float scale) {
    std::shared_ptr<const Atlas> atlas = Atlas::createFromFile(atlasFile);
    if (!atlas) return nullptr;
    return createWithAtlas(skeletonFile, std::move(atlas), scale);
}

SkeletonAnimation* SkeletonAnimation::createWithAtlas(const std::string& skeletonFile,
                                                      std::shared_ptr<const Atlas> atlas, float scale) {
    if (!atlas) return nullptr;
    // The data is built with a plain pointer to the atlas; the shared pointer then moves into the
    // node, which keeps the atlas alive.
    std::shared_ptr<const SkeletonData> data = SkeletonData::createFromFile(skeletonFile, atlas.get(), scale);
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation();
    if (node->init() && node->initWithData(std::move(data), std::move(atlas))) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool SkeletonAnimation::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data,
                                     std::shared_ptr<const Atlas> atlas) {
    // Refused before anything is touched, so an existing skeleton goes on playing.
    if (!data) return false;
    // Waking adds the slept frames to _restCount, which must happen while that count still belongs
    // to the old state.
    wakeUpdate(&_sleep);
    _atlas = std::move(atlas);
    // The old pair keep their own notes and counts (and may live on a while).
    if (_state) _state->countRestIn(nullptr);
    if (_skeleton) _skeleton->keepNoteIn(nullptr);
    // Inside a state call the old state still has a method running, so the pair is set aside.
    // Otherwise the assignments below destroy it at once.
    if (_updating > 0) {
        if (_skeleton) _retiredSkeletons.push_back(std::move(_skeleton));
        if (_state) _retiredStates.push_back(std::move(_state));
    }
    _skeleton = std::make_unique<Skeleton>(data);
    _state = std::make_unique<AnimationState>(std::move(data));
    _skeleton->keepNoteIn(&_poseNote);
    _state->countRestIn(&_restCount);
    // Must follow keepNoteIn(), which resets the whole note and with it this pointer.
    _poseNote.sleep = &_sleep;
    _restCount.sleep = &_sleep;
    _state->setListener([this](TrackEntry& entry, EventType type, const Event* event) {
        // Looked up per event, so listeners outlast a rebuild and may be set at any time. The copy
        // keeps the function alive if it replaces itself while running.
        const TrackEntry::Listener listener = _listeners[static_cast<size_t>(type)];
        if (listener) listener(entry, type, event);
    });
    // Followers hold bone indices of the old skeleton, which mean nothing in the new one. The
    // nodes stay children but are no longer moved.
    for (Follower& f : _followers) f.node->release();
    _followers.clear();
    return true;
}

SkeletonAnimation::~SkeletonAnimation() {
    wakeUpdate(&_sleep);  // before the count it adds to goes
    // Gives back the reference that addChildFollowingBone() took for each follower.
    for (Follower& f : _followers) f.node->release();
}

std::shared_ptr<const SkeletonData> SkeletonAnimation::getSkeletonData() const {
    return _skeleton ? _skeleton->getSharedData() : nullptr;
}

void SkeletonAnimation::setDataFile(const std::string& file) {
    _dataFile = file;
    buildFromFiles();
}

void SkeletonAnimation::setAtlasFile(const std::string& file) {
    _atlasFile = file;
    buildFromFiles();
}

void SkeletonAnimation::buildFromFiles() {
    // Quiet until both names are there. On a node that is already built, each setter rebuilds, so
    // changing both files first pairs the new one with the old other one.
    if (_dataFile.empty() || _atlasFile.empty()) return;
    std::shared_ptr<const Atlas> atlas = Atlas::createFromFile(_atlasFile);
    std::shared_ptr<const SkeletonData> data =
        atlas ? SkeletonData::createFromFile(_dataFile, atlas.get(), 1.f) : nullptr;
    // Covers a failed atlas as well as failed data; the node keeps the skeleton it had.
    if (!data) {
        log("skeleton node: %s with %s gives no skeleton", _dataFile.c_str(), _atlasFile.c_str());
        return;
    }
    initWithData(std::move(data), std::move(atlas));
}

void SkeletonAnimation::enterStateCall() {
    retain();
    // If update() fires a listener that calls setAnimation(), the depth goes 1, 2, 1, 0, and
    // retired pairs are freed only at 0.
    ++_updating;
}

void SkeletonAnimation::leaveStateCall() {
    if (--_updating == 0) {
        _retiredStates.clear();
        _retiredSkeletons.clear();
    }
    // Has to be the last step: no member may be touched after it.
    release();  // may be the last reference
}

template <class Result, class Fn>
Result SkeletonAnimation::callState(Result none, Fn fn) {
    if (!_state) return none;
    enterStateCall();
    // Held in a local because the node may be gone after leaveStateCall(). If a listener rebuilds
    // the node meanwhile, fn still works on the retired state it was given.
    const Result result = fn(*_state);
    leaveStateCall();
    return result;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    return callState<TrackEntry*>(nullptr,
                                  [&](AnimationState& s) { return s.setAnimation(track, name, loop); });
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return callState<TrackEntry*>(
        nullptr, [&](AnimationState& s) { return s.addAnimation(track, name, loop, delay); });
}

TrackEntry* SkeletonAnimation::setEmptyAnimation(int track, float mixDuration) {
    return callState<TrackEntry*>(nullptr,
                                  [&](AnimationState& s) { return s.setEmptyAnimation(track, mixDuration); });
}

TrackEntry* SkeletonAnimation::addEmptyAnimation(int track, float mixDuration, float delay) {
    return callState<TrackEntry*>(
        nullptr, [&](AnimationState& s) { return s.addEmptyAnimation(track, mixDuration, delay); });
}

void SkeletonAnimation::setEmptyAnimations(float mixDuration) {
    // callState() has to return something, so calls without a result answer a dummy true.
    callState(false, [&](AnimationState& s) {
        s.setEmptyAnimations(mixDuration);
        return true;
    });
}

void SkeletonAnimation::clearTrack(int track) {
    callState(false, [&](AnimationState& s) {
        s.clearTrack(track);
        return true;
    });
}

void SkeletonAnimation::clearTracks() {
    callState(false, [&](AnimationState& s) {
        s.clearTracks();
        return true;
    });
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    return _state ? _state->getCurrent(track) : nullptr;
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    if (_state) _state->setMix(from, to, duration);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    // The length stored in the data; no time scale is applied to it.
    const Animation* animation = _skeleton ? _skeleton->getData().findAnimation(name) : nullptr;
    return animation ? animation->duration : 0.f;
}

void SkeletonAnimation::setTyped(EventType type, std::function<void(TrackEntry&)> fn) {
    // An empty function is stored as an empty listener, which the dispatch in initWithData()
    // skips. Wrapping it unchecked would give a listener that looks set and throws when called.
    _listeners[static_cast<size_t>(type)] =
        fn ? TrackEntry::Listener([fn = std::move(fn)](TrackEntry& e, EventType, const Event*) { fn(e); })
           : TrackEntry::Listener();
}

void SkeletonAnimation::setEventListener(std::function<void(TrackEntry&, const Event&)> fn) {
    _listeners[static_cast<size_t>(EventType::Event)] =
        fn ? TrackEntry::Listener([fn = std::move(fn)](TrackEntry& e, EventType, const Event* ev) {
            if (ev) fn(e, *ev);
        })
           : TrackEntry::Listener();
}

Bone* SkeletonAnimation::findBone(const std::string& name) const {
    return _skeleton ? _skeleton->findBone(name) : nullptr;
}

Slot* SkeletonAnimation::findSlot(const std::string& name) const {
    return _skeleton ? _skeleton->findSlot(name) : nullptr;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    return _skeleton && _skeleton->setSkin(name);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachment) {
    return _skeleton && _skeleton->setAttachment(slotName, attachment);
}

void SkeletonAnimation::setToSetupPose() {
    // Lasts only until the next full update, where running animations are applied over it. The
    // slot reset counts as an edit, so a resting node does take that full update.
    if (_skeleton) _skeleton->setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    if (_skeleton) _skeleton->setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    if (_skeleton) _skeleton->setSlotsToSetupPose();
}

void SkeletonAnimation::updateWorldTransform() {
    if (!_skeleton) return;
    // Followers are placed from the world transforms, so these must be renewed first.
    _skeleton->updateWorldTransform();
    placeFollowers();
}

bool SkeletonAnimation::addChildFollowingBone(Node* child, const std::string& boneName, int localZOrder) {
    // No skeleton, no child and an unknown bone all end as -1 and share one refusal.
    const int bone = _skeleton && child ? _skeleton->getData().findBone(boneName) : -1;
    if (bone < 0) {
        log("skeleton node: no bone %s to follow", boneName.c_str());
        return false;
    }
    wakeUpdate(&_sleep);  // followers are placed every frame
    // Must precede placeFollowers(), which drops any follower whose parent is not this node.
    addChild(child, localZOrder);
    // A reference of its own: the child may be removed from the node elsewhere, and
    // placeFollowers() still has to ask it for its parent.
    child->retain();
    _followers.push_back(Follower{child, bone});
    placeFollowers();
    return true;
}

bool SkeletonAnimation::addChildFollowingSlot(Node* child, const std::string& slotName, int localZOrder) {
    const Slot* slot = _skeleton && child ? _skeleton->findSlot(slotName) : nullptr;
    if (!slot) {
        log("skeleton node: no slot %s to follow", slotName.c_str());
        return false;
    }
    return addChildFollowingBone(child, slot->getBone().getName(), localZOrder);
}

void SkeletonAnimation::placeFollowers() {
    for (auto it = _followers.begin(); it != _followers.end();) {
        if (it->node->getParent() != this) {
            it->node->release();  // taken away by someone else
            it = _followers.erase(it);
            continue;
        }
        // The index stays valid because a rebuild empties the follower list.
        const Bone& bone = *_skeleton->getBones()[static_cast<size_t>(it->bone)];
        it->node->setPosition(bone.getWorldPosition());
        // A bone turned 30 degrees counter-clockwise gives the node a rotation of -30.
        it->node->setRotation(-bone.getWorldRotationX());  // the engine turns clockwise
        ++it;
    }
}

void SkeletonAnimation::update(float dt) {
    if (!_state) return;
    // At rest the state only moves its clocks (no listener runs), and the pose
    // an apply would write is the one the skeleton already holds. Counted
    // steps mean nothing called the state since the last step at rest (a call
    // adds the counted times first), so it answers as then.
    const float scaled = dt * _timeScale;
    // Three ways lead on, cheapest first: counted steps with an untouched note, then a check of
    // the note itself, then the full update. A pose that comes to rest takes the full update at
    // least once, since only that makes a note.
    bool rests = false;
    // Inside a state call the shortcut is off, because the state is in the middle of its own work.
    if (_updating == 0 && _restCount.steps != 0 && _poseNote.heldUntouched()) {
        if (_restCount.sameDt(scaled)) {
            ++_restCount.steps;
            // Nothing to do but count until something reads or changes the
            // state or the skeleton (each wakes it), a bone is written, or
            // the frame's dt or the time scale changes.
            if (_followers.empty()) {
                getScheduler()->sleepCurrentUpdate(this, BoneValue::writeCounter(), _sleep);
                return;
            }
            rests = true;
        } else {
            // A step of zero length moves no clock, provided the scales are finite: zero times
            // infinity is not a number. It is not added to the steps, which all stand for the same
            // dt.
            rests = scaled == 0 && _restCount.scalesFinite;
        }
    }
    // The order matters: updateAtRest() takes the step itself, so it may run only once the pose is
    // known to be held. holdsNotedPose() compares bones only if some bone was written since.
    if (!rests)
        rests = _updating == 0 && _skeleton->holdsNotedPose(_state->changeCount()) &&
                _state->updateAtRest(scaled);
    if (rests) {
        // Followers are placed even at rest, which also drops those removed since the last frame.
        if (!_followers.empty()) {
            retain();
            placeFollowers();
            release();  // may be the last reference
        }
        return;
    }
    enterStateCall();  // a listener may take this node out of the scene
    // A listener may rebuild the node in here; the lines below read the members again and so pose
    // the new pair.
    _state->update(scaled);
    poseSkeleton();
    placeFollowers();
    leaveStateCall();
}

void SkeletonAnimation::poseSkeleton() {
    // A pose at rest that its apply leaves as it was is noted: the next
    // updates at rest skip the apply and the world transforms.
    const bool rest = _state->atRest();
    // Noted before the apply, so that keepNotedPose() can tell whether the apply changed a bone.
    // If code turned a bone to 40 and the animation writes 30, the note is dropped; the next
    // update notes 30, finds 30 again and keeps it.
    if (rest) _skeleton->notePose();
    _state->apply(*_skeleton);
    _skeleton->updateWorldTransform();
    // Must come after updateWorldTransform(), which counts as an edit: a note kept earlier would
    // be outdated at once and the node would never rest.
    if (rest)
        _skeleton->keepNotedPose(_state->changeCount());
    else
        _skeleton->forgetNotedPose();
}

}  // namespace engine::spine
