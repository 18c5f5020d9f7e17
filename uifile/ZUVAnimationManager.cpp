/*
 * Plays keyframed sequences on a tree of nodes by turning stored tracks, base values and objects
 * into engine actions. Starting a run stops the previous one, puts each stored node on its first
 * frame, starts the node's tracks and then adds a completion timer and the callback and sound
 * channels to the root. When the timer fires, the end is reported and a chained sequence is
 * started if there is one. Root actions are kept in _rootActions and stopped from there, while
 * tracks live on their own nodes and are stopped when those nodes are reset. The root node and the
 * sequences must be set before a run.
 */
#include "uifile/ZUVAnimationManager.h"

#include <string>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/spine/SkeletonFrameAction.h"
#include "uifile/JQFrameActionSprite.h"
#include "uifile/NodeLoader.h"
#include "uifile/ZUVEaseActions.h"
#include "uifile/ZUVKeyframeActions.h"
#include "uifile/ZUVReader.h"
#include "uifile/ZUVReaderDelegates.h"

namespace zuvream {

namespace {
// The map holds raw pointers, so copying or moving it takes no reference. Each call here needs
// exactly one matching releaseAll; null entries are skipped in both.
void retainAll(ZUVAnimationManager::SequenceMap& sequences) {
    for (auto& entry : sequences)
        for (auto& property : entry.second)
            if (property.second) property.second->retain();
}
void releaseAll(ZUVAnimationManager::SequenceMap& sequences) {
    for (auto& entry : sequences)
        for (auto& property : entry.second)
            if (property.second) property.second->release();
}
}  // namespace

// The source is cleared explicitly because a moved-from map may still hold entries, and its
// destructor would release those tracks a second time.
ZUVAnimationManager::HeldTracks::HeldTracks(HeldTracks&& other) noexcept : map(std::move(other.map)) {
    other.map.clear();
}

ZUVAnimationManager::HeldTracks& ZUVAnimationManager::HeldTracks::operator=(HeldTracks&& other) noexcept {
    // Without this test a self-assignment would release the tracks and then clear the map that is
    // meant to be kept.
    if (this != &other) {
        releaseAll(map);
        map = std::move(other.map);
        other.map.clear();
    }
    return *this;
}

ZUVAnimationManager::HeldTracks::~HeldTracks() {
    releaseAll(map);
}

ZUVAnimationManager::HeldObjects::HeldObjects(HeldObjects&& other) noexcept : map(std::move(other.map)) {
    other.map.clear();
}

ZUVAnimationManager::HeldObjects& ZUVAnimationManager::HeldObjects::operator=(HeldObjects&& other) noexcept {
    if (this != &other) {
        // The objects held so far lose their reference before the map is overwritten; afterwards
        // nothing would point to them any more.
        for (auto& entry : map)
            if (entry.second) entry.second->release();
        map = std::move(other.map);
        other.map.clear();
    }
    return *this;
}

ZUVAnimationManager::HeldObjects::~HeldObjects() {
    for (auto& entry : map)
        if (entry.second) entry.second->release();
}

ZUVAnimationManager* ZUVAnimationManager::create() {
    auto* manager = new ZUVAnimationManager();
    if (!manager->init()) {
        // Plain delete is right here, as the manager has not yet been handed to the autorelease
        // pool.
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

bool ZUVAnimationManager::init() {
    return true;
}

ZUVAnimationManager::~ZUVAnimationManager() {
    // The root may already be gone; a run's own actions are still held, and a
    // running action keeps its target alive, so stop those.
    for (auto& entry : _rootActions)
        for (engine::Action* action : entry.second) {
            // An action without a target has nothing to be stopped on, so only the reference taken
            // in runRootAction is given back.
            if (engine::Node* target = action->getTarget()) target->stopAction(action);
            action->release();
        }
    _rootActions.clear();
    _rootNode.reset();
    for (auto& entry : _keyframeCallFuncs) entry.second->release();
    // Setting null gives back the reference that setDelegate took if the delegate is a Ref.
    setDelegate(nullptr);
    // Entries for the root are recognised through _unretainedRoot, so this still works although
    // _rootNode was reset above.
    for (engine::Node* node : _documentOutletNodes) releaseDocumentNode(node);
    for (engine::Node* node : _documentCallbackNodes) releaseDocumentNode(node);
    for (ZUVSequence* sequence : _sequences) sequence->release();
}

// The manager is looked up as the node's user object. A null node, no user object or one of
// another type all give null.
ZUVAnimationManager* ZUVAnimationManager::fromNode(const engine::Node* node) {
    return node ? dynamic_cast<ZUVAnimationManager*>(node->getUserObject()) : nullptr;
}

// Starts a sequence by id. The tween is the time in which nodes blend from their present state to
// the first frame; 0 sets that frame at once. An unknown id or a missing root does not fail
// silently: the callback receives Stopped.
void ZUVAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tween,
                                                                  const AnimationCompleteCallback& callback) {
    ZUVSequence* sequence = getSequence(sequenceId);
    if (!sequence) {
        reportMissingSequence("id " + std::to_string(sequenceId), callback);
        return;
    }
    // A stop callback may start a run of its own; that one is stopped too.
    for (int i = 0; i < 4 && (_runningSequence || !_rootActions.empty()); ++i) stopRootNodeActionSelf();
    // The callback gets a null node here, so callbacks must be able to cope with one.
    if (!_rootNode) {
        engine::log("ZUVAnimationManager: %s has no root node to play sequence %s on", _fileName.c_str(),
                    sequence->getName().c_str());
        if (callback) callback(nullptr, AnimationCompleteType::Stopped);
        return;
    }
    // This has to come before the root actions are added. Resetting a node stops all its actions,
    // and if the root has tracks or base values of its own, a timer started earlier would be
    // removed with them.
    resetAllChildrenAnimtion(sequenceId, tween, true);

    // The completion timer holds the callback; the manager outlives it, as its
    // destructor stops the root actions of the run.
    AnimationCompleteCallback timerCallback = callback;
    // The blend time counts too: a tween of 0.2 and a duration of 1.5 make the timer fire after
    // 1.7 seconds.
    engine::Action* timer =
        engine::Sequence::create(engine::DelayTime::create(tween + sequence->getDuration()),
                                 engine::CallFunc::create([this, timerCallback]() {
                                     // The local copy stays valid even if the callback starts or
                                     // stops a run and so gives up the timer that owns this
                                     // lambda.
                                     const AnimationCompleteCallback done = timerCallback;
                                     sequenceCompleted(done);
                                 }));
    runRootAction(timer);
    if (ZUVSequenceProperty* channel = sequence->getCallbackChannel())
        if (engine::FiniteTimeAction* action = actionForCallbackChannel(channel)) runRootAction(action);
    if (ZUVSequenceProperty* channel = sequence->getSoundChannel())
        if (engine::FiniteTimeAction* action = actionForSoundChannel(channel)) runRootAction(action);

    // From here on a stop reports this sequence. It uses _runningCallback, while a normal end uses
    // the timer's own copy, and both paths clear these two fields so that only one of them
    // reports.
    _runningSequence = sequence;
    _runningCallback = callback;
}

// Resolves the name and plays by id. For a missing name the delegate is told as well as the
// callback, whereas the id variant informs the callback alone.
void ZUVAnimationManager::runAnimationsForSequenceNamedTweenDuration(
    const std::string& name, float tween, const AnimationCompleteCallback& callback) {
    const int sequenceId = getSequenceId(name);
    // The id -1 means that the name was not found, so a sequence can't be played by name if that
    // is its id.
    if (sequenceId == -1 || !getSequence(sequenceId)) {
        reportMissingSequence("\"" + name + "\"", callback);
        if (_delegate) _delegate->stopAnimationSequenceNamed(name);
        return;
    }
    runAnimationsForSequenceIdTweenDuration(sequenceId, tween, callback);
}

void ZUVAnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0.f, AnimationCompleteCallback());
}

// If several sequences share a name, the first one added wins. The result is -1 when there is no
// match.
int ZUVAnimationManager::getSequenceId(const std::string& name) const {
    for (const ZUVSequence* sequence : _sequences)
        if (sequence->getName() == name) return sequence->getSequenceId();
    return -1;
}

ZUVSequence* ZUVAnimationManager::getSequence(int sequenceId) const {
    for (ZUVSequence* sequence : _sequences)
        if (sequence->getSequenceId() == sequenceId) return sequence;
    return nullptr;
}

// An unknown name turns into id -1, which normally matches no sequence, and the duration is then
// 0.
float ZUVAnimationManager::getSequenceDuration(const std::string& name) const {
    const ZUVSequence* sequence = getSequence(getSequenceId(name));
    return sequence ? sequence->getDuration() : 0.f;
}

// Returns an empty string while nothing is running.
std::string ZUVAnimationManager::getRunningSequenceName() const {
    return _runningSequence ? _runningSequence->getName() : std::string();
}

void ZUVAnimationManager::setSequences(const std::vector<ZUVSequence*>& sequences) {
    // The new sequences are retained before the old ones are released, so one that is in both
    // lists never drops to zero references in between. Null entries are left out of the stored
    // list.
    for (ZUVSequence* sequence : sequences)
        if (sequence) sequence->retain();
    for (ZUVSequence* sequence : _sequences) sequence->release();
    _sequences.clear();
    for (ZUVSequence* sequence : sequences)
        if (sequence) _sequences.push_back(sequence);
}

void ZUVAnimationManager::addSequence(ZUVSequence* sequence) {
    if (!sequence) return;
    sequence->retain();
    _sequences.push_back(sequence);
}

// A null node stands for the missing parent of the top node, whose container is then the
// configured root size.
engine::Size ZUVAnimationManager::getContainerSize(const engine::Node* node) const {
    return node ? node->getContentSize() : _rootContainerSize;
}

// A delegate need not be a Ref, so the casts decide whether it is reference-counted at all.
// Retaining the new one first keeps it alive when the same delegate is set again.
void ZUVAnimationManager::setDelegate(ZUVAnimationManagerDelegate* delegate) {
    auto* newRef = dynamic_cast<engine::Ref*>(delegate);
    auto* oldRef = dynamic_cast<engine::Ref*>(_delegate);
    if (newRef) newRef->retain();
    if (oldRef) oldRef->release();
    _delegate = delegate;
}

void ZUVAnimationManager::addDocumentOutletName(const std::string& name) {
    _documentOutletNames.emplace_back(name);
}

void ZUVAnimationManager::addDocumentOutletNode(engine::Node* node) {
    if (!node) return;
    retainDocumentNode(node);
    _documentOutletNodes.push_back(node);
}

// Takes the reference for one entry of the outlet or callback lists. Entries for the root are
// counted instead of retained, and only a single node can have that role: once _unretainedRoot is
// set, a different root is retained like other nodes.
void ZUVAnimationManager::retainDocumentNode(engine::Node* node) {
    // The root holds this manager; holding the root back would keep both for good.
    if (node == _rootNode.get() && (!_unretainedRoot || _unretainedRoot == node)) {
        _unretainedRoot = node;
        ++_rootDocumentEntries;
        return;
    }
    node->retain();
}

// Undoes one retainDocumentNode call. If the root was listed as an outlet twice and as a callback
// node once, the count is 3 and three calls bring it to 0 without touching the node's references.
// An entry retained before the node became the root is released normally once the count is used
// up.
void ZUVAnimationManager::releaseDocumentNode(engine::Node* node) {
    if (node == _unretainedRoot && _rootDocumentEntries > 0) {
        --_rootDocumentEntries;
        return;
    }
    // The count is used up or the node is not the root, so this entry holds a real reference.
    node->release();
}

void ZUVAnimationManager::addDocumentCallbackName(const std::string& name) {
    _documentCallbackNames.emplace_back(name);
}

void ZUVAnimationManager::addDocumentCallbackNode(engine::Node* node) {
    if (!node) return;
    retainDocumentNode(node);
    _documentCallbackNodes.push_back(node);
}

void ZUVAnimationManager::addDocumentCallbackControlEvents(int events) {
    _documentCallbackControlEvents.emplace_back(events);
}

void ZUVAnimationManager::addKeyframeCallback(const std::string& text) {
    _keyframeCallbacks.emplace_back(text);
}

// Copies the map and hands the copy to the overload below, so the caller's map stays as it is.
void ZUVAnimationManager::addNode(engine::Node* node, const SequenceMap& sequences) {
    addNode(node, SequenceMap(sequences));
}

// Stores the tracks of a node, replacing those it had. The manager takes its own reference on each
// track and the caller keeps its own.
void ZUVAnimationManager::addNode(engine::Node* node, SequenceMap&& sequences) {
    if (!node) return;
    HeldTracks held;
    held.map = std::move(sequences);
    // Retaining comes before the assignment below, which releases the node's old tracks; a track
    // found in both sets survives the exchange.
    retainAll(held.map);
    _nodeSequences[node] = std::move(held);
}

// The pointer leads into the stored tracks, so it must not be used after the node's tracks are
// replaced or moved.
const ZUVAnimationManager::SequenceMap* ZUVAnimationManager::getNodeSequences(
    const engine::Node* node) const {
    const HeldTracks* held = _nodeSequences.find(node);
    return held ? &held->map : nullptr;
}

void ZUVAnimationManager::setBaseValue(const engine::Value& value, engine::Node* node,
                                       const std::string& propertyName) {
    _baseValues[node][propertyName] = value;
}

void ZUVAnimationManager::setBaseValue(engine::Value&& value, engine::Node* node,
                                       const std::string& propertyName) {
    _baseValues[node][propertyName] = std::move(value);
}

// Unlike findBaseValue, this creates an empty entry if there is none. Such entries do no harm
// later, since a reset skips null base values.
const engine::Value& ZUVAnimationManager::getBaseValue(engine::Node* node, const std::string& propertyName) {
    return _baseValues[node][propertyName];
}

// Stores a reference-counted value, such as a sprite frame, that does not fit in an engine::Value.
// A null object clears the slot but leaves its name in the map.
void ZUVAnimationManager::setObject(engine::Ref* object, engine::Node* node,
                                    const std::string& propertyName) {
    if (!node) return;
    engine::Ref*& slot = _objects[node].map[propertyName];
    // The new object is retained first, so storing the same one again cannot free it.
    if (object) object->retain();
    if (slot) slot->release();
    slot = object;
}

// The result is borrowed: no reference is added, and null means that nothing is stored.
engine::Ref* ZUVAnimationManager::getObject(engine::Node* node, const std::string& propertyName) const {
    const HeldObjects* held = _objects.find(node);
    if (!held) return nullptr;
    auto entry = held->map.find(propertyName);
    return entry == held->map.end() ? nullptr : entry->second;
}

// Hands over all that is stored for one node to another. The three tables belong together because
// tracks read the base values, for example for the units of a position. A table in which the
// source has no entry leaves the target's entry alone; otherwise the target's is replaced.
void ZUVAnimationManager::moveAnimationsFromNode(engine::Node* fromNode, engine::Node* toNode) {
    if (fromNode == toNode || !toNode) return;
    engine::ValueMap base;
    if (_baseValues.take(fromNode, base)) _baseValues[toNode] = std::move(base);
    HeldObjects objects;
    if (_objects.take(fromNode, objects)) _objects[toNode] = std::move(objects);
    HeldTracks tracks;
    if (_nodeSequences.take(fromNode, tracks)) _nodeSequences[toNode] = std::move(tracks);
}

// Registers the action to run for a callback keyframe when the manager is controlled from JS. The
// key must have the form type, colon, name, such as "1:onShown", because actionForCallbackChannel
// builds it that way.
void ZUVAnimationManager::setCallFunc(engine::CallFunc* action, const std::string& key) {
    if (!action) return;
    action->retain();
    engine::CallFunc*& slot = _keyframeCallFuncs[key];
    if (slot) slot->release();
    slot = action;
}

void ZUVAnimationManager::runAnimations(int sequenceId, float tween) {
    runAnimationsForSequenceIdTweenDuration(sequenceId, tween, AnimationCompleteCallback());
}

void ZUVAnimationManager::runAnimations(const std::string& name, float tween) {
    runAnimationsForSequenceNamedTweenDuration(name, tween, AnimationCompleteCallback());
}

void ZUVAnimationManager::runAnimations(const std::string& name) {
    runAnimationsForSequenceNamed(name);
}

// Shared ending for a sequence that does not exist. The run in progress is stopped even though no
// new one takes its place.
void ZUVAnimationManager::reportMissingSequence(const std::string& label,
                                                const AnimationCompleteCallback& callback) {
    engine::log("ZUVAnimationManager: %s has no sequence %s; reported as stopped", _fileName.c_str(),
                label.c_str());
    // Each stop may call back into code that starts another run, so one pass may not be enough.
    // The limit of four keeps such code from holding this loop for ever.
    for (int i = 0; i < 4 && (_runningSequence || !_rootActions.empty()); ++i) stopRootNodeActionSelf();
    if (callback) callback(_rootNode.get(), AnimationCompleteType::Stopped);
}

// Starts an action on the root and records it with a reference of its own, so that it can be
// stopped later even if _rootNode no longer leads to the root.
void ZUVAnimationManager::runRootAction(engine::Action* action) {
    engine::Node* root = _rootNode.get();
    if (!root) return;
    action->setTag(kRootActionTag);
    root->runAction(action);
    action->retain();
    _rootActions[root].push_back(action);
}

// Ends the current run: reports Stopped if a sequence was running, then stops the timer and the
// channel actions. Tracks on the nodes go on until the next reset.
void ZUVAnimationManager::stopRootNodeActionSelf() {
    ZUVSequence* stopped = _runningSequence;
    const AnimationCompleteCallback callback = _runningCallback;
    std::map<engine::Node*, std::vector<engine::Action*>> actions;
    // The recorded actions move to a local map and the fields are cleared before any callback is
    // made. If a callback starts a new run, its actions go into the emptied _rootActions and are
    // not stopped by the loop below.
    actions.swap(_rootActions);
    _runningSequence = nullptr;
    _runningCallback = nullptr;

    // Kept alive through the callbacks, which may drop the last other holder.
    retain();
    if (stopped) {
        // The name is copied because the callback may replace the sequences before the delegate is
        // told.
        const std::string name = stopped->getName();
        if (callback) callback(_rootNode.get(), AnimationCompleteType::Stopped);
        if (_delegate) _delegate->stopAnimationSequenceNamed(name);
    }
    for (auto& entry : actions) {
        for (engine::Action* action : entry.second) {
            // A running action keeps its target alive.
            if (engine::Node* target = action->getTarget()) target->stopAction(action);
            // A timer may be stopping itself from inside its own call: free it
            // after the frame.
            action->autorelease();
        }
    }
    release();
}

// Shows the first frame of a sequence without playing it. A run in progress ends first, and its
// callback gets Stopped.
void ZUVAnimationManager::refreshStatusOnFirstFream(int sequenceId, float tween) {
    stopRootNodeActionSelf();
    resetAllChildrenAnimtion(sequenceId, tween, false);
}

// Resets each node that has tracks; a node with only base values or objects is not visited. With
// runTracks false the nodes just take their first values.
void ZUVAnimationManager::resetAllChildrenAnimtion(int sequenceId, float tween, bool runTracks) {
    // Setting a property may run callbacks that drop nodes or the last other
    // holder of this manager: walk a snapshot and hold each node while it is set.
    retain();
    for (const engine::WeakRef<engine::Node>& weak : _nodeSequences.liveKeys()) {
        engine::Node* node = weak.get();
        // A callback made for an earlier node may have destroyed this one since the snapshot was
        // taken.
        if (!node) continue;
        node->retain();
        resetNode(node, sequenceId, tween, runTracks);
        node->release();
    }
    release();
}

// Brings one node to the start of a sequence. Tracks of the sequence go first; base values and
// objects then fill in the properties that it does not animate, which undoes what another sequence
// left behind.
void ZUVAnimationManager::resetNode(engine::Node* node, int sequenceId, float tween, bool runTracks) {
    // This ends all actions on the node, including ones that were not started by this manager.
    node->stopAllActions();

    std::vector<std::string> animated;
    if (const HeldTracks* held = _nodeSequences.find(node)) {
        auto properties = held->map.find(sequenceId);
        if (properties != held->map.end()) {
            // A copy, retained: a callback may replace the node's tracks.
            const PropertyMap tracks = properties->second;
            for (auto& entry : tracks)
                if (entry.second) entry.second->retain();
            for (auto& entry : tracks) {
                ZUVSequenceProperty* property = entry.second;
                if (!property) continue;
                // The first value is set before the track starts, because most actions move from
                // the value the node has at that moment.
                setFirstFrame(node, property, tween);
                if (runTracks) runAction(node, property, tween);
                // The name is noted even if the track has no keyframes; setFirstFrame has then
                // already fallen back to the base value.
                animated.push_back(entry.first);
            }
            for (auto& entry : tracks)
                if (entry.second) entry.second->release();
        }
    }
    auto isAnimated = [&animated](const std::string& name) {
        for (const std::string& n : animated)
            if (n == name) return true;
        return false;
    };
    if (const engine::ValueMap* base = _baseValues.find(node)) {
        // A copy: setting a property may report new base values.
        const engine::ValueMap values = *base;
        for (const auto& entry : values) {
            if (isAnimated(entry.first) || entry.second.isNull()) continue;
            setAnimatedProperty(entry.first, node, entry.second, nullptr, tween);
        }
    }
    if (const HeldObjects* objects = _objects.find(node)) {
        // The objects are copied and retained for the same reason as the tracks: setting one may
        // change the stored map.
        std::vector<std::pair<std::string, engine::Ref*>> held(objects->map.begin(), objects->map.end());
        for (auto& entry : held)
            if (entry.second) entry.second->retain();
        for (const auto& entry : held) {
            if (isAnimated(entry.first)) continue;
            // The value is empty here, as these properties, such as displayFrame, read the object
            // instead.
            setAnimatedProperty(entry.first, node, engine::Value(), entry.second, tween);
        }
        for (auto& entry : held)
            if (entry.second) entry.second->release();
    }
}

// Applies the first keyframe whatever its time is. If it lies at 0.5 seconds, the node shows its
// value from the start and runAction merely waits until then.
void ZUVAnimationManager::setFirstFrame(engine::Node* node, ZUVSequenceProperty* property, float tween) {
    const auto& keyframes = property->getKeyframes();
    const std::string& name = property->getName();
    if (!keyframes.empty()) {
        setAnimatedProperty(name, node, keyframes.front()->getValue(), keyframes.front()->getObject(), tween);
        return;
    }
    const engine::Value* base = findBaseValue(node, name);
    engine::Ref* object = getObject(node, name);
    // A property without keyframes or base value keeps what it has.
    if ((!base || base->isNull()) && !object) return;
    setAnimatedProperty(name, node, base ? *base : engine::Value(), object, tween);
}

// Turns one track into a chain of a delay and one segment for each pair of neighbouring keyframes.
// With a tween of 0.2 and keyframes at 0.5, 1 and 2 seconds, it waits 0.7, then runs segments of
// 0.5 and 1 second.
void ZUVAnimationManager::runAction(engine::Node* node, ZUVSequenceProperty* property, float tween) {
    const auto& keyframes = property->getKeyframes();
    const std::string& name = property->getName();
    const bool instantTrack = name == "animation" || name == "frame";
    if (keyframes.empty()) return;
    // A single keyframe needs no action, since setFirstFrame has applied it. The two instant
    // tracks are the exception, because their keyframe starts something that has to happen at its
    // own time.
    if (keyframes.size() < 2 && !instantTrack) return;

    std::vector<engine::FiniteTimeAction*> steps;
    const float lead = tween + keyframes.front()->getTime();
    if (lead > 0.f) steps.push_back(engine::DelayTime::create(lead));
    if (instantTrack) {
        // Passing the same keyframe twice gives a duration of 0, so the first entry takes effect
        // as soon as the lead delay is over.
        if (engine::ActionInterval* first = getAction(keyframes.front(), keyframes.front(), name, node))
            steps.push_back(first);
    }
    for (size_t i = 0; i + 1 < keyframes.size(); ++i) {
        ZUVKeyframe* from = keyframes[i];
        engine::ActionInterval* segment = getAction(from, keyframes[i + 1], name, node);
        if (!segment) continue;
        // The easing of a segment belongs to the keyframe at which it starts; that of the last
        // keyframe is not used.
        steps.push_back(getEaseAction(segment, from->getEasingType(), from->getEasingOpt()));
    }
    if (steps.empty()) return;
    engine::Sequence* track = engine::Sequence::create(steps);
    if (!track) return;
    // The wrapper lets updateSpeed change the pace of a track that is already running, and the tag
    // below is how it finds the wrapper.
    engine::Speed* speed = engine::Speed::create(track, _animationSpeed);
    if (!speed) return;
    speed->setTag(kTrackActionTag);
    node->runAction(speed);
}

// Wraps a segment in the easing of the given type. Types 2 to 7 take e[0] as their parameter, type
// 35 uses all four numbers, and the remaining types ignore the array.
engine::ActionInterval* ZUVAnimationManager::getEaseAction(engine::ActionInterval* action, int easingType,
                                                           const std::array<float, 4>& e) {
    // Sequences are the delayed instant changes made by delayed(). They have no values in between
    // to ease, and bending their time would only shift the moment of the change.
    if (!action || dynamic_cast<engine::Sequence*>(action)) return action;
    engine::ActionInterval* eased = nullptr;
    switch (easingType) {
        case 0:
            eased = ZUVEaseInstant::create(action);
            break;
        case 1:
            // Type 1 is linear, so the action needs no wrapper.
            return action;
        case 2:
            eased = engine::EaseIn::create(action, e[0]);
            break;
        case 3:
            eased = engine::EaseOut::create(action, e[0]);
            break;
        case 4:
            eased = engine::EaseInOut::create(action, e[0]);
            break;
        case 5:
            eased = engine::EaseElasticIn::create(action, e[0]);
            break;
        case 6:
            eased = engine::EaseElasticOut::create(action, e[0]);
            break;
        case 7:
            eased = engine::EaseElasticInOut::create(action, e[0]);
            break;
        case 8:
            eased = engine::EaseBounceIn::create(action);
            break;
        case 9:
            eased = engine::EaseBounceOut::create(action);
            break;
        case 10:
            eased = engine::EaseBounceInOut::create(action);
            break;
        case 11:
            eased = engine::EaseBackIn::create(action);
            break;
        case 12:
            eased = engine::EaseBackOut::create(action);
            break;
        case 13:
            eased = engine::EaseBackInOut::create(action);
            break;
        case 14:
            eased = engine::EaseSineIn::create(action);
            break;
        case 15:
            eased = engine::EaseSineOut::create(action);
            break;
        case 16:
            eased = engine::EaseSineInOut::create(action);
            break;
        case 17:
            eased = engine::EaseExponentialIn::create(action);
            break;
        case 18:
            eased = engine::EaseExponentialOut::create(action);
            break;
        case 19:
            eased = engine::EaseExponentialInOut::create(action);
            break;
        case 20:
            eased = engine::EaseCircleActionIn::create(action);
            break;
        case 21:
            eased = engine::EaseCircleActionOut::create(action);
            break;
        case 22:
            eased = engine::EaseCircleActionInOut::create(action);
            break;
        case 23:
            eased = engine::EaseQuadraticActionIn::create(action);
            break;
        case 24:
            eased = engine::EaseQuadraticActionOut::create(action);
            break;
        case 25:
            eased = engine::EaseQuadraticActionInOut::create(action);
            break;
        case 26:
            eased = engine::EaseCubicActionIn::create(action);
            break;
        case 27:
            eased = engine::EaseCubicActionOut::create(action);
            break;
        case 28:
            eased = engine::EaseCubicActionInOut::create(action);
            break;
        case 29:
            eased = engine::EaseQuarticActionIn::create(action);
            break;
        case 30:
            eased = engine::EaseQuarticActionOut::create(action);
            break;
        case 31:
            eased = engine::EaseQuarticActionInOut::create(action);
            break;
        case 32:
            eased = engine::EaseQuinticActionIn::create(action);
            break;
        case 33:
            eased = engine::EaseQuinticActionOut::create(action);
            break;
        case 34:
            eased = engine::EaseQuinticActionInOut::create(action);
            break;
        case 35: {
            EaseBezierByTimeAction* bezier = EaseBezierByTimeAction::create(action);
            if (bezier) bezier->setBezierParamer(e[0], e[1], e[2], e[3]);
            eased = bezier;
            break;
        }
        default:
            // An unknown type is logged and the segment runs linearly, so the track keeps its
            // length.
            engine::log("ZUVReader: Unknown easing type %d", easingType);
            return action;
    }
    // If the wrapper could not be created, the plain action is used rather than losing the
    // segment.
    return eased ? eased : action;
}

namespace {
// Reads a list entry and gives the shared null value when the index is past the end, so short
// lists need no check at the call sites. The reference points into the list and must not outlive
// it.
const engine::Value& at(const engine::Value& value, size_t index) {
    const engine::ValueVector& list = value.asValueVector();
    return index < list.size() ? list[index] : engine::Value::Null;
}

// The same for maps: a missing key reads as null.
const engine::Value& entry(const engine::Value& value, const std::string& key) {
    const engine::ValueMap& map = value.asValueMap();
    auto it = map.find(key);
    return it == map.end() ? engine::Value::Null : it->second;
}

// Clamps to the range of a byte: 300 becomes 255 and -5 becomes 0, where a plain cast would turn
// 300 into 44.
uint8_t asByte(const engine::Value& value) {
    const int n = value.asInt();
    return static_cast<uint8_t>(n < 0 ? 0 : (n > 255 ? 255 : n));
}

engine::Vec2 pairOf(const engine::Value& value) {
    return {at(value, 0).asFloat(), at(value, 1).asFloat()};
}

using PairSetter = void (*)(engine::ParticleSystem&, const engine::Vec2&);
using PairAction = engine::ActionInterval* (*)(float, const engine::Vec2&);

// Links a property name to the function that sets it at once and to the one that animates it, so
// that setAnimatedProperty and getAction accept the same particle names.
struct ParticleProperty {
    const char* name;
    PairSetter set;
    PairAction make;
};

// Gives the create functions of the different action classes one common signature, so that their
// addresses fit into the table.
template <class Action>
engine::ActionInterval* makePair(float duration, const engine::Vec2& end) {
    return Action::create(duration, end);
}

// A new particle property takes one row here. Names must not repeat, since the search stops at the
// first match, and must differ from the names that getAction and setAnimatedProperty test before
// they look here.
const ParticleProperty kParticleProperties[] = {
    {"posVar", &particle_pair::PosVar::set, &makePair<ZUVParticlePosVarTo>},
    {"gravity", &particle_pair::Gravity::set, &makePair<ZUVGravityTo>},
    {"speed", &particle_pair::Speed::set, &makePair<ZUVParticleSpeedTo>},
    {"life", &particle_pair::Life::set, &makePair<ZUVParticleLifeTo>},
    {"startSize", &particle_pair::StartSize::set, &makePair<ZUVParticleStartSizeTo>},
    {"endSize", &particle_pair::EndSize::set, &makePair<ZUVParticleEndSizeTo>},
    {"startSpin", &particle_pair::StartSpin::set, &makePair<ZUVParticleStartSpinTo>},
    {"endSpin", &particle_pair::EndSpin::set, &makePair<ZUVParticleEndSpinTo>},
    {"angle", &particle_pair::Angle::set, &makePair<ZUVParticleAngleTo>},
    {"tangentialAccel", &particle_pair::TangentialAccel::set, &makePair<ZUVParticleTangentialAccelTo>},
    {"radialAccel", &particle_pair::RadialAccel::set, &makePair<ZUVParticleRadialAccelTo>},
    {"startRadius", &particle_pair::StartRadius::set, &makePair<ZUVParticleStartRadiusTo>},
    {"endRadius", &particle_pair::EndRadius::set, &makePair<ZUVParticleEndRadiusTo>},
    {"rotatePerSecond", &particle_pair::RotatePerSecond::set, &makePair<ZUVParticleRotatePerSecondTo>},
};

// The pointer refers to the static table and stays valid; null tells the caller that this is not a
// particle property.
const ParticleProperty* particleProperty(const std::string& name) {
    for (const ParticleProperty& p : kParticleProperties)
        if (name == p.name) return &p;
    return nullptr;
}

// Lets the old state last for the whole segment and makes the change at its end. A null action
// gives null, and the callers then leave the segment out.
engine::Sequence* delayed(float delay, engine::FiniteTimeAction* instant) {
    if (!instant) return nullptr;
    return engine::Sequence::create(engine::DelayTime::create(delay), instant);
}
}  // namespace

// Looks up without creating an entry. The pointer leads into the stored map, so it is only good
// until the base values change.
const engine::Value* ZUVAnimationManager::findBaseValue(const engine::Node* node,
                                                        const std::string& propertyName) const {
    const engine::ValueMap* values = _baseValues.find(node);
    if (!values) return nullptr;
    auto value = values->find(propertyName);
    return value == values->end() ? nullptr : &value->second;
}

// Base values of position and scale are lists that hold type codes after the two numbers. This
// reads such a code, or gives 0 if the property has no base value.
int ZUVAnimationManager::baseValueInt(const engine::Node* node, const std::string& propertyName,
                                      size_t index) const {
    const engine::Value* base = findBaseValue(node, propertyName);
    return base ? at(*base, index).asInt() : 0;
}

// Keyframes bring only x and y. The reference corner and the two units come from entries 2, 3 and
// 4 of the base position, so a position without a base value is worked out with all three codes at
// 0.
engine::Vec2 ZUVAnimationManager::positionFromValue(engine::Node* node, const engine::Value& value) const {
    return getAbsolutePosition(
        1.f, 1.f, pairOf(value), static_cast<PositionReferenceCorner>(baseValueInt(node, "position", 2)),
        static_cast<PositionUnit>(baseValueInt(node, "position", 3)),
        static_cast<PositionUnit>(baseValueInt(node, "position", 4)), getContainerSize(node->getParent()));
}

// Makes the action for one segment, which ends at the value of the end keyframe. Its duration is
// the distance in time: from 0.5 to 1.25 seconds gives 0.75. Without a start keyframe the end time
// itself is the duration, which setAnimatedProperty uses for blending. Null means that there is
// nothing to run.
engine::ActionInterval* ZUVAnimationManager::getAction(ZUVKeyframe* start, ZUVKeyframe* end,
                                                       const std::string& name, engine::Node* node) {
    if (!end || !node) return nullptr;
    const float d = end->getTime() - (start ? start->getTime() : 0.f);
    const engine::Value& value = end->getValue();

    if (name == "rotationX") return ZUVRotateXTo::create(d, value.asFloat());
    if (name == "rotationY") return ZUVRotateYTo::create(d, value.asFloat());
    if (name == "rotation") return ZUVRotateTo::create(d, value.asFloat());
    if (name == "opacity") return engine::FadeTo::create(d, asByte(value));
    if (name == "color") {
        return engine::TintTo::create(d, asByte(entry(value, "r")), asByte(entry(value, "g")),
                                      asByte(entry(value, "b")));
    }
    if (name == "visible") {
        engine::FiniteTimeAction* flip = value.asBool()
                                             ? static_cast<engine::FiniteTimeAction*>(engine::Show::create())
                                             : engine::Hide::create();
        return delayed(d, flip);
    }
    if (name == "displayFrame") {
        return delayed(d, ZUVSetSpriteFrame::create(dynamic_cast<engine::SpriteFrame*>(end->getObject())));
    }
    if (name == "position") return engine::MoveTo::create(d, positionFromValue(node, value));
    if (name == "scale") {
        engine::Vec2 scale = pairOf(value);
        // Type code 1 ties the scale to the screen: with a resolution scale of 2, the pair (0.5,
        // 1) becomes (1, 2). The type comes from the base value, as keyframes do not carry it.
        if (baseValueInt(node, "scale", 2) == 1) scale *= ZUVReader::getResolutionScale();
        return engine::ScaleTo::create(d, scale.x, scale.y);
    }
    if (name == "skew") {
        const engine::Vec2 skew = pairOf(value);
        return engine::SkewTo::create(d, skew.x, skew.y);
    }
    if (name == "frame") {
        engine::spine::SkeletonFrame frame;
        frame.animation = entry(value, "animation").asString();
        frame.progress = 0.f;
        frame.loop = entry(value, "loop").asBool();
        return delayed(d, engine::spine::SkeletonFrameAction::create(frame));
    }
    if (name == "animation") return delayed(d, ZUVAnimation::create(value.asInt()));
    if (name == "frameIndex") {
        const int32_t to = asByte(value);
        // This action needs its starting index as well. Without a start keyframe both ends are
        // equal, so the index holds its target for the whole time.
        const int32_t from = start ? asByte(start->getValue()) : to;
        return ZUVFrameIndexTo::create(d, from, to);
    }
    if (const ParticleProperty* particle = particleProperty(name)) return particle->make(d, pairOf(value));

    engine::log("ZUVReader: Failed to create animation for property: %s", name.c_str());
    return nullptr;
}

// Brings one property to a value. With a tween it starts an action that blends there; otherwise it
// sets the value directly. Values are read from value, except for displayFrame, which uses object.
void ZUVAnimationManager::setAnimatedProperty(const std::string& name, engine::Node* node,
                                              const engine::Value& value, engine::Ref* object, float tween,
                                              bool) {
    if (!node) return;
    if (tween > 0.f) {
        // The target is packed into a keyframe at the tween time, so getAction with no start
        // keyframe yields an action lasting exactly the tween. This reuses its conversions of
        // units and types.
        ZUVKeyframe* keyframe = ZUVKeyframe::create();
        keyframe->setObject(object);
        keyframe->setValue(value);
        keyframe->setTime(tween);
        keyframe->setEasingType(1);
        if (engine::ActionInterval* action = getAction(nullptr, keyframe, name, node))
            node->runAction(action);
        return;
    }

    if (name == "position") {
        node->setPosition(positionFromValue(node, value));
    } else if (name == "scale") {
        const engine::Vec2 scale = pairOf(value);
        setRelativeScale(node, scale.x, scale.y,
                         static_cast<ZUVReader::ScaleType>(baseValueInt(node, "scale", 2)), name);
    } else if (name == "skew") {
        const engine::Vec2 skew = pairOf(value);
        node->setSkewX(skew.x);
        node->setSkewY(skew.y);
    } else if (name == "animation") {
        // The property belongs to a node with a manager of its own, and the value names a sequence
        // of that manager. Nodes without one are passed over.
        ZUVAnimationManager* embedded = fromNode(node);
        if (!embedded) return;
        // Going on would reset the root from within its own reset, and that reset would come back
        // here again.
        if (embedded == this) {
            engine::log("ZUVAnimationManager: %s animates the sequence of its own root; ignored",
                        _fileName.c_str());
            return;
        }
        int sequenceId = value.asInt();
        // Both negative ids select the sequence that the embedded manager plays by default.
        if (sequenceId == -1 || sequenceId == -2) sequenceId = embedded->getAutoPlaySequenceId();
        // Only the first frame is shown here; playing is left to the action that the track runs at
        // its keyframe.
        embedded->refreshStatusOnFirstFream(sequenceId, 0.f);
    } else if (name == "frame") {
        auto* skeleton = dynamic_cast<engine::spine::SkeletonAnimation*>(node);
        if (!skeleton) {
            engine::log("ZUVAnimationManager: property frame needs a skeleton node");
            return;
        }
        const std::string animation = entry(value, "animation").asString();
        // An empty name and the text "Null" both mean no animation. The zero-length update makes
        // the change visible at once.
        if (animation.empty() || animation == "Null") {
            skeleton->setEmptyAnimations(0.f);
            skeleton->update(0.f);
        } else {
            // The order matters: the old track is removed, the animation is set, and an update of
            // zero length applies its opening pose. Clearing the track afterwards leaves that pose
            // standing without letting the animation play on.
            skeleton->clearTrack(0);
            skeleton->setAnimation(0, animation, false);
            skeleton->update(0.f);
            skeleton->clearTrack(0);
        }
    } else if (name == "rotation") {
        node->setRotation(value.asFloat());
    } else if (name == "rotationX") {
        node->setRotationSkewX(value.asFloat());
    } else if (name == "rotationY") {
        node->setRotationSkewY(value.asFloat());
    } else if (name == "opacity") {
        node->setOpacity(asByte(value));
    } else if (name == "displayFrame") {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            // An object of another type becomes null in the cast, and that null is passed to the
            // sprite.
            sprite->setSpriteFrame(dynamic_cast<engine::SpriteFrame*>(object));
        } else {
            engine::log("ZUVAnimationManager: property displayFrame needs a sprite");
        }
    } else if (name == "color") {
        node->setColor(
            engine::Color3B(asByte(entry(value, "r")), asByte(entry(value, "g")), asByte(entry(value, "b"))));
    } else if (name == "visible") {
        node->setVisible(value.asBool());
    } else if (name == "frameIndex") {
        if (auto* sprite = dynamic_cast<JQFrameActionSprite*>(node)) {
            sprite->setFrameIndex(asByte(value));
        } else {
            engine::log("ZUVAnimationManager: property frameIndex needs a frame-action sprite");
        }
    } else if (const ParticleProperty* particle = particleProperty(name)) {
        if (engine::ParticleSystem* system = asParticleSystem(node)) {
            particle->set(*system, pairOf(value));
        } else {
            engine::log("ZUVAnimationManager: property %s needs a particle system", name.c_str());
        }
    } else {
        engine::log("unsupported property name is %s", name.c_str());
    }
}

// Converts the callback keyframes into one chain of delays and calls. Keyframes at 0.5, 0.5 and 2
// seconds give a delay of 0.5, two calls, a delay of 1.5 and a last call. The times count from the
// start of the action.
engine::FiniteTimeAction* ZUVAnimationManager::actionForCallbackChannel(ZUVSequenceProperty* channel) {
    if (!channel) return nullptr;
    std::vector<engine::FiniteTimeAction*> steps;
    float lastTime = 0.f;
    for (ZUVKeyframe* keyframe : channel->getKeyframes()) {
        const float gap = keyframe->getTime() - lastTime;
        lastTime = keyframe->getTime();
        // The delay is added before the callback is looked at, so a keyframe whose callback can't
        // be resolved still takes up its time and later calls are not early.
        if (gap > 0.f) steps.push_back(engine::DelayTime::create(gap));

        const std::string callbackName = at(keyframe->getValue(), 0).asString();
        const int callbackType = at(keyframe->getValue(), 1).asInt();
        if (_jsControlled) {
            // Under JS control only actions registered through setCallFunc are run. Each use gets
            // a clone, because the stored action has to remain available for further runs and for
            // other keyframes with the same key.
            auto it = _keyframeCallFuncs.find(std::to_string(callbackType) + ":" + callbackName);
            if (it != _keyframeCallFuncs.end())
                if (engine::CallFunc* copy = it->second->clone()) steps.push_back(copy);
            continue;
        }
        if (callbackType == 1 || callbackType == 2) {
            engine::Node* root = _rootNode.get();
            // Type 1 calls the root and type 2 the owner. The handler is looked up while the chain
            // is built, not when the keyframe is reached.
            engine::Ref* target = callbackType == 1 ? static_cast<engine::Ref*>(root) : _owner.get();
            if (!target || callbackName.empty()) continue;
            auto* resolver = dynamic_cast<ZUVSelectorResolver*>(target);
            if (!resolver) continue;
            const CallFuncHandler handler = resolver->onResolveZUVCCCallFuncSelector(target, callbackName);
            if (!handler) continue;
            // The owner is kept alive by the action; the root runs it, so it
            // is alive whenever it fires (holding it here would tie it to its
            // own manager for good).
            std::shared_ptr<engine::Ref> keep;
            if (target != root) {
                target->retain();
                // The lambda may be copied while it is stored in the action. All copies share this
                // pointer, so the owner is released once, when the last copy goes.
                keep.reset(target, [](engine::Ref* ref) { ref->release(); });
            }
            steps.push_back(engine::CallFuncN::create(
                [target, handler, keep](engine::Node* sender) { (target->*handler)(sender); }));
        } else if (callbackType == 3) {
            steps.push_back(engine::CallFunc::create([callbackName]() {
                // Listeners get the address of this local string, which is valid only during the
                // dispatch; one that needs the name later must copy it.
                std::string name = callbackName;
                engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                    kCallbackChannelEvent, &name);
            }));
        }
    }
    // A channel without any step gives null, and the caller then adds no root action.
    if (steps.empty()) return nullptr;
    return engine::Sequence::create(steps);
}

// Works like the callback channel, with delays for the gaps between keyframes. Each keyframe value
// is a list of the sound file and three numbers that are handed on in that order.
engine::FiniteTimeAction* ZUVAnimationManager::actionForSoundChannel(ZUVSequenceProperty* channel) {
    if (!channel) return nullptr;
    std::vector<engine::FiniteTimeAction*> steps;
    float lastTime = 0.f;
    for (ZUVKeyframe* keyframe : channel->getKeyframes()) {
        const float gap = keyframe->getTime() - lastTime;
        lastTime = keyframe->getTime();
        if (gap > 0.f) steps.push_back(engine::DelayTime::create(gap));
        const engine::Value& value = keyframe->getValue();
        // If no action is created, only the sound is left out; the delay added above keeps the
        // following ones on time.
        if (ZUVSoundEffect* sound =
                ZUVSoundEffect::actionWithSoundFile(at(value, 0).asString(), at(value, 1).asFloat(),
                                                    at(value, 2).asFloat(), at(value, 3).asFloat()))
            steps.push_back(sound);
    }
    if (steps.empty()) return nullptr;
    return engine::Sequence::create(steps);
}

// Runs when the completion timer fires: clears the run, reports its end and starts the chained
// sequence, if any. Nothing is reported if the run has already been stopped.
void ZUVAnimationManager::sequenceCompleted(const AnimationCompleteCallback& callback) {
    if (!_runningSequence) return;
    // Name and chained id are copied and the fields cleared before any callback is made, so a
    // callback can start a new run without the finished one being reported as stopped as well.
    const std::string name = _runningSequence->getName();
    const int chainedId = _runningSequence->getChainedSequenceId();
    _runningSequence = nullptr;
    _runningCallback = nullptr;
    _lastCompletedSequenceName = name;

    // A callback may drop the last other reference to this manager, and its fields are still
    // needed afterwards.
    retain();
    if (chainedId != -1) {
        // The callback travels along the chain. If A chains to B, it is called with
        // CompletedAndChained after A and with Completed after B. Sequences that chain in a circle
        // repeat until they are stopped.
        if (callback) callback(_rootNode.get(), AnimationCompleteType::CompletedAndChained);
        if (_delegate) _delegate->completedAnimationAndPlayNextSequenceNamed(name);
        // The delegate is tested again because the call before may have replaced or removed it.
        if (_delegate) _delegate->completedAnimationSequenceNamed(name);
        // Starting the chained run stops any run that a callback has begun in the meantime.
        runAnimationsForSequenceIdTweenDuration(chainedId, 0.f, callback);
    } else {
        if (callback) callback(_rootNode.get(), AnimationCompleteType::Completed);
        if (_delegate) _delegate->completedAnimationSequenceNamed(name);
    }
    release();
}

// Sets the speed for future tracks and changes those already running below the root. The tree is
// walked with a list instead of recursion, so its depth does not load the call stack.
void ZUVAnimationManager::updateSpeed(float speed) {
    _animationSpeed = speed;
    engine::Node* root = _rootNode.get();
    if (!root) return;
    std::vector<engine::Node*> pending{root};
    // Each node is retained when it enters the list and released after its visit, so it can't
    // disappear while it waits.
    root->retain();
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        std::vector<engine::Action*> tracks;
        node->getActionManager()->getActionsByTag(kTrackActionTag, node, tracks);
        for (engine::Action* action : tracks)
            if (auto* wrapper = dynamic_cast<engine::Speed*>(action)) wrapper->setSpeed(_animationSpeed);
        const std::vector<engine::Node*> children = node->getChildren();
        // Pushing the children backwards makes the last-in, first-out list visit them from first
        // to last.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            (*it)->retain();
            pending.push_back(*it);
        }
        node->release();
    }
}

// Builds the tracks that a sequence has for one node as a single action and leaves running it to
// the caller. No first frame is set and no speed wrapper is added, so updateSpeed does not reach
// the result. Null means that the node has no track with at least two keyframes there.
engine::ActionInterval* ZUVAnimationManager::getNodeAniByName(const std::string& sequenceName,
                                                              engine::Node* node,
                                                              const engine::Vec2& offset) {
    const int sequenceId = getSequenceId(sequenceName);
    const HeldTracks* held = node ? _nodeSequences.find(node) : nullptr;
    if (!held) return nullptr;
    auto properties = held->map.find(sequenceId);
    if (properties == held->map.end() || properties->second.empty()) return nullptr;

    std::vector<engine::FiniteTimeAction*> tracks;
    for (auto& entry : properties->second) {
        ZUVSequenceProperty* property = entry.second;
        // Unlike in runAction, a single keyframe is not enough here, not even for the instant
        // tracks.
        if (!property || property->getKeyframes().size() < 2) continue;
        const auto& keyframes = property->getKeyframes();
        const std::string& name = property->getName();
        std::vector<engine::FiniteTimeAction*> steps;
        if (keyframes.front()->getTime() > 0.f)
            steps.push_back(engine::DelayTime::create(keyframes.front()->getTime()));
        for (size_t i = 1; i < keyframes.size(); ++i) {
            ZUVKeyframe* from = keyframes[i - 1];
            ZUVKeyframe* to = keyframes[i];
            engine::ActionInterval* segment = nullptr;
            // Positions are worked out here rather than in getAction so that the offset can be
            // added: a target of (100, 50) with an offset of (10, 0) ends at (110, 50). Other
            // properties are not affected by the offset.
            if (name == "position") {
                const engine::Vec2 target =
                    getAbsolutePosition(
                        pairOf(to->getValue()),
                        static_cast<ZUVReader::PositionType>(baseValueInt(node, "position", 2)),
                        getContainerSize(node->getParent()), name) +
                    offset;
                segment = engine::MoveTo::create(to->getTime() - from->getTime(), target);
            } else {
                segment = getAction(from, to, name, node);
            }
            if (segment) steps.push_back(getEaseAction(segment, from->getEasingType(), from->getEasingOpt()));
        }
        if (!steps.empty())
            if (engine::Sequence* track = engine::Sequence::create(steps)) tracks.push_back(track);
    }
    if (tracks.empty()) return nullptr;
    // The tracks of the different properties run side by side, each with its own delays and
    // segments.
    return engine::Spawn::create(tracks);
}

}  // namespace zuvream
