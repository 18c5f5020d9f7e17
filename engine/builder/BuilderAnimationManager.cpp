/*
 * Plays keyframed timelines on a tree of nodes. Starting a sequence stops what the previous one
 * left running, turns each surviving node's tracks into one action per track, and puts timers for
 * the callbacks, sounds and completion on the root node. When the completion timer fires, the
 * delegate is told and a chained sequence, if there is one, starts the same way. Two action tags
 * hold this together: one marks the speed-wrapped tracks, the other the root's timers, and
 * stopping or changing speed finds the running actions by these tags alone.
 */
#include "engine/builder/BuilderAnimationManager.h"

#include <algorithm>
#include <new>

#include "engine/2d/Node.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine::builder {

namespace {

// The particle parameters the timeline moves, as two numbers each.
enum class ParticlePair {
    // PosVar and Gravity are true x/y vectors; each of the others packs a value in x and its
    // variance in y.
    PosVar,
    Gravity,
    Speed,
    Life,
    StartSize,
    EndSize,
    StartSpin,
    EndSpin,
    Angle,
    TangentialAccel,
    RadialAccel,
    StartRadius,
    EndRadius,
    RotatePerSecond,
};

// Maps track names to channels and doubles as the test for whether a name is a particle channel at
// all. A new ParticlePair needs an entry here and a case in both readPair and writePair.
const std::map<std::string, ParticlePair>& particleChannels() {
    static const std::map<std::string, ParticlePair> channels = {
        {"posVar", ParticlePair::PosVar},
        {"gravity", ParticlePair::Gravity},
        {"speed", ParticlePair::Speed},
        {"life", ParticlePair::Life},
        {"startSize", ParticlePair::StartSize},
        {"endSize", ParticlePair::EndSize},
        {"startSpin", ParticlePair::StartSpin},
        {"endSpin", ParticlePair::EndSpin},
        {"angle", ParticlePair::Angle},
        {"tangentialAccel", ParticlePair::TangentialAccel},
        {"radialAccel", ParticlePair::RadialAccel},
        {"startRadius", ParticlePair::StartRadius},
        {"endRadius", ParticlePair::EndRadius},
        {"rotatePerSecond", ParticlePair::RotatePerSecond},
    };
    return channels;
}

// Must pack the two numbers in the order writePair unpacks them, since ParticlePairTo blends from
// what this returns and writes the blend back.
Vec2 readPair(const ParticleSystem& p, ParticlePair which) {
    switch (which) {
        case ParticlePair::PosVar:
            return p.getPosVar();
        case ParticlePair::Gravity:
            return p.getGravity();
        case ParticlePair::Speed:
            return {p.getSpeed(), p.getSpeedVar()};
        case ParticlePair::Life:
            return {p.getLife(), p.getLifeVar()};
        case ParticlePair::StartSize:
            return {p.getStartSize(), p.getStartSizeVar()};
        case ParticlePair::EndSize:
            return {p.getEndSize(), p.getEndSizeVar()};
        case ParticlePair::StartSpin:
            return {p.getStartSpin(), p.getStartSpinVar()};
        case ParticlePair::EndSpin:
            return {p.getEndSpin(), p.getEndSpinVar()};
        case ParticlePair::Angle:
            return {p.getAngle(), p.getAngleVar()};
        case ParticlePair::TangentialAccel:
            return {p.getTangentialAccel(), p.getTangentialAccelVar()};
        case ParticlePair::RadialAccel:
            return {p.getRadialAccel(), p.getRadialAccelVar()};
        case ParticlePair::StartRadius:
            return {p.getStartRadius(), p.getStartRadiusVar()};
        case ParticlePair::EndRadius:
            return {p.getEndRadius(), p.getEndRadiusVar()};
        case ParticlePair::RotatePerSecond:
            return {p.getRotatePerSecond(), p.getRotatePerSecondVar()};
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that warn
    // about unhandled enumerators can point out a missing case.
    return {};
}

void writePair(ParticleSystem& p, ParticlePair which, const Vec2& v) {
    switch (which) {
        case ParticlePair::PosVar:
            p.setPosVar(v);
            break;
        case ParticlePair::Gravity:
            p.setGravity(v);
            break;
        case ParticlePair::Speed:
            p.setSpeed(v.x);
            p.setSpeedVar(v.y);
            break;
        case ParticlePair::Life:
            p.setLife(v.x);
            p.setLifeVar(v.y);
            break;
        case ParticlePair::StartSize:
            p.setStartSize(v.x);
            p.setStartSizeVar(v.y);
            break;
        case ParticlePair::EndSize:
            p.setEndSize(v.x);
            p.setEndSizeVar(v.y);
            break;
        case ParticlePair::StartSpin:
            p.setStartSpin(v.x);
            p.setStartSpinVar(v.y);
            break;
        case ParticlePair::EndSpin:
            p.setEndSpin(v.x);
            p.setEndSpinVar(v.y);
            break;
        case ParticlePair::Angle:
            p.setAngle(v.x);
            p.setAngleVar(v.y);
            break;
        case ParticlePair::TangentialAccel:
            p.setTangentialAccel(v.x);
            p.setTangentialAccelVar(v.y);
            break;
        case ParticlePair::RadialAccel:
            p.setRadialAccel(v.x);
            p.setRadialAccelVar(v.y);
            break;
        case ParticlePair::StartRadius:
            p.setStartRadius(v.x);
            p.setStartRadiusVar(v.y);
            break;
        case ParticlePair::EndRadius:
            p.setEndRadius(v.x);
            p.setEndRadiusVar(v.y);
            break;
        case ParticlePair::RotatePerSecond:
            p.setRotatePerSecond(v.x);
            p.setRotatePerSecondVar(v.y);
            break;
    }
}

// From the system's value when the segment starts to the end keyframe's.
class ParticlePairTo : public ActionInterval {
public:
    static ParticlePairTo* create(float duration, ParticlePair which, const Vec2& to) {
        auto* action = new (std::nothrow) ParticlePairTo();
        if (!action) return nullptr;
        action->_which = which;
        action->_to = to;
        return finishCreate(action, action->initWithDuration(duration));
    }
    ParticlePairTo* clone() const override { return create(_duration, _which, _to); }
    // Heads for the value captured by startWithTarget, so it is meaningful only once this action
    // has started; clone() needs no such care, as it takes its own start value.
    ParticlePairTo* reverse() const override { return create(_duration, _which, _from); }
    // The start value is read when the segment begins, not when it is built, so a segment
    // continues from wherever the one before it left the system.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        if (auto* system = dynamic_cast<ParticleSystem*>(target)) _from = readPair(*system, _which);
    }
    // Both numbers move together: from (100, 20) to (200, 0) at t = 0.25 writes (125, 15). t is
    // not clamped, so elastic and back easings can carry the value past either end. A target that
    // is no particle system is left alone.
    void update(float t) override {
        if (auto* system = dynamic_cast<ParticleSystem*>(_target))
            writePair(*system, _which, _from + (_to - _from) * t);
    }

private:
    ParticlePair _which = ParticlePair::PosVar;
    Vec2 _from, _to;
};

// Easing 0: the value jumps at the segment's end.
float stepAtEnd(float t) {
    // t = 0.99 still gives 0, which holds the start value; only t = 1 gives the end value.
    return t < 1.f ? 0.f : 1.f;
}
class EaseStepAtEnd : public EaseCurveAction<EaseStepAtEnd, stepAtEnd> {
public:
    // Keeps the same curve, so the reversed action also holds its start value until the end.
    ActionEase* reverse() const override { return EaseStepAtEnd::create(reversedInner()); }
};

// Wraps one segment in the curve named by the keyframe it starts from, not the one it arrives at.
// Only types 2 to 7 use the first easing value, as rate or period; the rest ignore it.
ActionInterval* eased(ActionInterval* action, const KeyframeRecord& from) {
    const float e = from.easingValues[0];
    switch (from.easingType) {
        case 0:
            return EaseStepAtEnd::create(action);
        case 2:
            return EaseIn::create(action, e);
        case 3:
            return EaseOut::create(action, e);
        case 4:
            return EaseInOut::create(action, e);
        case 5:
            return EaseElasticIn::create(action, e);
        case 6:
            return EaseElasticOut::create(action, e);
        case 7:
            return EaseElasticInOut::create(action, e);
        case 8:
            return EaseBounceIn::create(action);
        case 9:
            return EaseBounceOut::create(action);
        case 10:
            return EaseBounceInOut::create(action);
        case 11:
            return EaseBackIn::create(action);
        case 12:
            return EaseBackOut::create(action);
        case 13:
            return EaseBackInOut::create(action);
        case 14:
            return EaseSineIn::create(action);
        case 15:
            return EaseSineOut::create(action);
        case 16:
            return EaseSineInOut::create(action);
        default:
            return action;  // linear, and easings this reader does not know
    }
}

// A frame by name from the sheets, else the picture of that name, else the
// placeholder picture of the engine switches.
SpriteFrame* resolveFrame(const std::string& name) {
    // No name means no frame, and the placeholder is not tried either.
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return frame;
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture && !EngineConfig::getDefaultEmptyPic().empty())
        texture = TextureCache::getInstance()->addImage(EngineConfig::getDefaultEmptyPic());
    if (!texture) return nullptr;
    // A picture that is not from a sheet becomes a frame covering its whole area.
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

// A sound keyframe: once, at full volume, while timeline sound is on; the
// switches are read when it fires.
void playTimelineSound(const std::string& file) {
    if (!EngineConfig::getCCBAudioEnable()) return;
    // The prefix is joined as it stands, with no separator added: "sfx/" and "hit.mp3" play
    // "sfx/hit.mp3".
    int audioId = AudioEngine::play2d(EngineConfig::getCcbEfxPrefix() + file, false, 1.f);
    if (audioId == AudioEngine::INVALID_AUDIO_ID || !EngineConfig::pushNotificationWhenCCBSoundPlayed())
        return;
    // The listeners get the address of a local variable, so one that needs the id later must copy
    // it.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        BuilderAnimationManager::kSoundPlayedEvent, &audioId);
}

Vec2 pairOf(const KeyframeRecord& k) {
    return Vec2(k.pair[0], k.pair[1]);
}

}  // namespace

BuilderAnimationManager* BuilderAnimationManager::create() {
    auto* manager = new (std::nothrow) BuilderAnimationManager();
    return manager ? finishCreate(manager, true) : nullptr;
}

// Register a node once, with all its sequences in the one map. On playing, each entry first stops
// the node's tagged actions, so a second entry for the same node would stop what the first had
// just started.
void BuilderAnimationManager::addNode(Node* node, std::map<int, TrackMap> sequences) {
    _nodes.push_back(NodeSequences{WeakRef<Node>(node), std::move(sequences)});
}

// The first match wins when ids repeat. The pointer goes into _sequences, so adding a sequence can
// invalidate it.
const SequenceRecord* BuilderAnimationManager::findSequence(int id) const {
    for (const SequenceRecord& s : _sequences)
        if (s.sequenceId == id) return &s;
    return nullptr;
}

const SequenceRecord* BuilderAnimationManager::findSequence(const std::string& name) const {
    for (const SequenceRecord& s : _sequences)
        if (s.name == name) return &s;
    return nullptr;
}

float BuilderAnimationManager::getSequenceDuration(const std::string& name) const {
    const SequenceRecord* sequence = findSequence(name);
    return sequence ? sequence->duration : 0.f;
}

// The name is only a way to the id: the sequence played is the first one carrying that id.
void BuilderAnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    const SequenceRecord* sequence = findSequence(name);
    if (!sequence) {
        log("builder file %s: no sequence named %s", _fileName.c_str(), name.c_str());
        return;
    }
    runAnimationsForSequenceIdTweenDuration(sequence->sequenceId, 0.f);
}

// Builds the move from one keyframe to the next for one property. trackAction also calls it with
// the same keyframe twice, which gives a zero-length action that sets that keyframe's value. Null
// means no channel has the track's name, or the action could not be created.
ActionInterval* BuilderAnimationManager::segmentAction(Node* node, const BuilderTrack& track,
                                                       const KeyframeRecord& from,
                                                       const KeyframeRecord& to) const {
    // Keyframes out of order give a zero length instead of a negative one: from 2.0 to 1.5 yields
    // 0, not -0.5.
    const float d = std::max(0.f, to.time - from.time);
    const std::string& name = track.name;
    ActionInterval* action = nullptr;
    if (name == "position") {
        action = MoveTo::create(d, pairOf(to));
    } else if (name == "scale") {
        action = ScaleTo::create(d, to.pair[0], to.pair[1]);
    } else if (name == "rotation") {
        action = RotateTo::create(d, to.value.asFloat());
    } else if (name == "opacity") {
        // Clamped before narrowing: 300 becomes 255, where the bare cast would wrap to 44.
        action = FadeTo::create(d, uint8_t(std::clamp(to.value.asInt(), 0, 255)));
    } else if (name == "color") {
        const ValueMap& c = to.value.asValueMap();
        action = TintTo::create(d, uint8_t(valueForKey(c, "r").asInt()), uint8_t(valueForKey(c, "g").asInt()),
                                uint8_t(valueForKey(c, "b").asInt()));
    } else if (name == "visible") {
        // A switch cannot be blended, so it waits out the segment and flips at the end keyframe's
        // time. It returns here, past the easing step.
        const bool visible = to.value.asBool();
        return Sequence::create(DelayTime::create(d), visible
                                                          ? static_cast<FiniteTimeAction*>(Show::create())
                                                          : static_cast<FiniteTimeAction*>(Hide::create()));
    } else if (name == "displayFrame") {
        // Copied because the action can outlive the keyframe reference. The picture is looked up
        // when the action fires, and a name that resolves to nothing leaves the sprite's frame as
        // it is.
        const std::string frameName = to.spriteFrame;
        return Sequence::create(DelayTime::create(d), CallFuncN::create([frameName](Node* target) {
                                    if (auto* sprite = dynamic_cast<Sprite*>(target))
                                        if (SpriteFrame* frame = resolveFrame(frameName))
                                            sprite->setSpriteFrame(frame);
                                }));
    } else if (name == "frameIndex") {
        // Unlike the other blended channels, this one takes its start from the keyframe, not from
        // the node's current state.
        action = ActionTween::create(d, "frameIndex", float(from.value.asInt()), float(to.value.asInt()));
    } else {
        // An unknown name gives null, which trackAction reports. A known particle channel on
        // another kind of node gives a plain wait, so it is not reported as unknown.
        const auto channel = particleChannels().find(name);
        if (channel == particleChannels().end()) return nullptr;
        // Particle channels move only the engine's particle systems.
        if (!dynamic_cast<ParticleSystem*>(node)) return DelayTime::create(d);
        action = ParticlePairTo::create(d, channel->second, pairOf(to));
    }
    return action ? eased(action, from) : nullptr;
}

// Chains the whole track into one action: wait for the first keyframe, set its value, then move
// from keyframe to keyframe. Keyframes at 0.5, 1.5 and 2.0 give lengths 0.5, 0, 1.0 and 0.5,
// ending at 2.0 seconds. An empty track yields null without a log line.
ActionInterval* BuilderAnimationManager::trackAction(Node* node, const BuilderTrack& track) const {
    if (track.keyframes.empty()) return nullptr;
    std::vector<FiniteTimeAction*> steps;
    const KeyframeRecord& first = track.keyframes.front();
    if (first.time > 0.f) steps.push_back(DelayTime::create(first.time));
    // Passing the first keyframe as both ends applies its value at once. It also tests the
    // property name, so an unknown one is logged once per track and not for each segment.
    ActionInterval* start = segmentAction(node, track, first, first);
    if (!start) {
        log("builder file %s: no timeline channel for property %s", _fileName.c_str(), track.name.c_str());
        return nullptr;
    }
    steps.push_back(start);
    for (size_t i = 1; i < track.keyframes.size(); ++i) {
        if (ActionInterval* step = segmentAction(node, track, track.keyframes[i - 1], track.keyframes[i]))
            steps.push_back(step);
    }
    return Sequence::create(steps);
}

// Replaces whatever this manager is playing. An unknown id returns before anything is stopped, so
// the running sequence carries on.
void BuilderAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float) {
    const SequenceRecord* sequence = findSequence(sequenceId);
    if (!sequence) {
        log("builder file %s: no sequence with id %d", _fileName.c_str(), sequenceId);
        return;
    }
    Node* root = _root.get();
    // Must come before the new timers are added, as they share the tag. Without it the old
    // sequence's callbacks, sounds and completion would still fire during the new one.
    if (root) root->stopAllActionsByTag(kCompletionTag);
    for (const NodeSequences& entry : _nodes) {
        Node* node = entry.node.get();
        if (!node) continue;
        // Done before the track lookup, so a node that the new sequence does not animate also
        // stops, keeping the values it had reached.
        node->stopAllActionsByTag(kSpeedActionTag);
        const auto tracks = entry.sequences.find(sequenceId);
        if (tracks == entry.sequences.end()) continue;
        for (const auto& [name, track] : tracks->second) {
            ActionInterval* action = trackAction(node, track);
            if (!action) continue;
            // The speed is read here, so setAnimationSpeed affects tracks started later, while
            // updateSpeed also reaches the running ones. The tag set next is what lets both
            // updateSpeed and the next start find the action.
            Speed* speed = Speed::create(action, _speed);
            speed->setTag(kSpeedActionTag);
            node->runAction(speed);
        }
    }
    _runningName = sequence->name;
    // With the root gone the tracks still run, but nothing is left to carry the timers: no
    // callbacks, no sounds and no completion.
    if (!root) return;
    const int id = sequence->sequenceId;
    for (const CallbackKeyframeRecord& callback : sequence->callbacks) {
        // Name and type are copied into the timer, which therefore does not depend on the record
        // staying in place.
        const std::string name = callback.name;
        const int type = callback.type;
        Action* timer = root->runAction(Sequence::create(
            DelayTime::create(callback.time), CallFunc::create([this, name, type]() {
                Node* rootNode = _root.get();
                // Type 1 calls on the root and type 2 on the owner, both held weakly and looked up
                // as the timer fires. Any other type, or a target since deleted, gives null; the
                // cast passes that on and the callback is skipped.
                Ref* target = type == 1 ? static_cast<Ref*>(rootNode) : type == 2 ? _owner.get() : nullptr;
                auto* resolver = dynamic_cast<BuilderSelectorResolver*>(target);
                if (!resolver) return;
                // The handler receives the root node even when the owner resolved it.
                if (auto handler = resolver->onResolveBuilderCallFuncSelector(target, name))
                    handler(rootNode);
            })));
        timer->setTag(kCompletionTag);
    }
    for (const SoundKeyframeRecord& sound : sequence->sounds) {
        const std::string file = sound.file;
        Action* timer = root->runAction(Sequence::create(
            DelayTime::create(sound.time), CallFunc::create([file]() { playTimelineSound(file); })));
        timer->setTag(kCompletionTag);
    }
    // Completion follows the sequence's declared duration, not the end of its tracks, so a
    // sequence whose nodes are all gone still completes.
    Action* completion = root->runAction(Sequence::create(
        DelayTime::create(sequence->duration), CallFunc::create([this, id]() { sequenceCompleted(id); })));
    completion->setTag(kCompletionTag);
}

void BuilderAnimationManager::sequenceCompleted(int sequenceId) {
    const SequenceRecord* sequence = findSequence(sequenceId);
    if (!sequence) return;
    // Name and chain are copied first because the delegate may change the sequence list, which
    // could leave the pointer dangling.
    const std::string name = sequence->name;
    const int chained = sequence->chainedSequenceId;
    // The delegate may drop the last outside reference to this manager; the extra one keeps it
    // alive for the chained start.
    retain();
    // Cleared before the delegate is told, so that a sequence started from within it keeps its
    // name as the running one.
    _runningName.clear();
    if (_delegate) _delegate->completedAnimationSequenceNamed(name);
    // -1 means no chain. A sequence chained to itself loops, and a chain replaces anything the
    // delegate has just started.
    if (chained != -1) runAnimationsForSequenceIdTweenDuration(chained, 0.f);
    // This may delete the manager, so no member may be touched after it.
    release();
}

// Walks the tree with an explicit stack instead of recursion. It goes by tag and not by _nodes, so
// it also changes tracks that another manager started below this root, though not that manager's
// stored speed. Without a root, only the stored value changes.
void BuilderAnimationManager::updateSpeed(float speed) {
    _speed = speed;
    std::vector<Node*> pending;
    if (Node* root = _root.get()) pending.push_back(root);
    for (Node* n : pending) n->retain();
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (Action* action : node->getActionsByTag(kSpeedActionTag))
            if (auto* s = dynamic_cast<Speed*>(action)) s->setSpeed(speed);
        // A copy of the child list, pushed in reverse so that the first child is visited first.
        const std::vector<Node*> children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            (*it)->retain();
            pending.push_back(*it);
        }
        // Balances the one retain each node got when it was pushed, which kept the pointer valid
        // while it waited on the stack.
        node->release();
    }
}

}  // namespace engine::builder
