/*
 * Plays animations on numbered tracks and blends them into a skeleton's bones and slots. A track
 * holds a current entry, which links to the entries queued after it and to the older ones it is
 * mixing from. update() moves times, hands over to queued entries and ends finished mixes; apply()
 * then writes the pose. Changes post notices that drain() delivers once the tracks are consistent,
 * and entries are freed after their dispose notice. While all tracks are at rest, steps are only
 * counted and get added to the track times later.
 */
#include "engine/spine/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/spine/Skeleton.h"

namespace engine::spine {

namespace {

const std::string kEmptyName;
constexpr int kMaxLoopsPerStep = 10000;  // completions reported for one update at most

// Straight-line value between the keys around time, held at the first and last key outside them.
// Keys must be non-empty and sorted by time: with 0 at 0 s and 90 at 1 s, 0.25 s gives 22.5.
template <class Key, class Value>
float sample(const std::vector<Key>& keys, float time, Value value) {
    if (time <= keys.front().time) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            const float t = span > 0 ? (time - a.time) / span : 1.f;
            return value(a) + (value(b) - value(a)) * t;
        }
    }
    return value(keys.back());
}

// Share of the newer entry in its mix. With nothing to mix from or no mix duration it is 1 at
// once, which also avoids dividing by zero.
float mixAlpha(const TrackEntry& entry) {
    if (!entry.getMixingFrom() || entry.getMixDuration() <= 0) return 1.f;
    return std::min(1.f, entry.getMixTime() / entry.getMixDuration());
}

}  // namespace

// ---- TrackEntry --------------------------------------------------------------

const std::string& TrackEntry::getAnimationName() const {
    return _animation ? _animation->name : kEmptyName;
}

// Folds a track time into one loop: 7.5 s in a 2 s animation is 3 whole loops and 1.5 s. Negative,
// NaN and very long times go to fmod.
float loopTime(float time, float duration) {
    if (time >= 0.f && time < duration) return time;
    const double x = time;
    const double y = duration;
    // Below 2^29 loops n * y fits a double's 53 bits, so every step is exact;
    // the one a rounded quotient may be off by is put back.
    if (!(x >= 0.0) || !(x < y * 536870912.0)) return std::fmod(time, duration);
    const double n = std::floor(x / y);
    double r = x - n * y;
    if (r < 0.0)
        r += y;
    else if (r >= y)
        r -= y;
    return static_cast<float>(r);
}

// The time to pose at: wrapped when looping, held at the end otherwise. It settles first because
// steps at rest are counted but not yet added to _trackTime.
float TrackEntry::getAnimationTime() const {
    _state->settle();
    const float duration = getAnimationDuration();
    if (duration <= 0) return 0;
    if (_loop) return loopTime(_trackTime, duration);
    return std::min(_trackTime, duration);
}

// The track time at which the entry next completes. A 2 s loop at 5 s gives 2 * (2 + 1) = 6;
// without looping it is the duration, even when that has passed.
float TrackEntry::trackComplete() const {
    const float duration = getAnimationDuration();
    if (_loop && duration > 0) return duration * (std::floor(_trackTime / duration) + 1);
    return duration;
}

// An empty function must clear the slot: wrapped in the lambda it would look set, and calling it
// would throw bad_function_call.
void TrackEntry::setTyped(EventType type, std::function<void(TrackEntry&)> fn) {
    if (!fn) {
        _typed[static_cast<size_t>(type)] = nullptr;
        return;
    }
    _typed[static_cast<size_t>(type)] = [fn = std::move(fn)](TrackEntry& e, EventType, const Event*) {
        fn(e);
    };
}

// Shares its slot with setTyped() for EventType::Event, so the later of the two calls wins.
void TrackEntry::setEventListener(std::function<void(TrackEntry&, const Event&)> fn) {
    if (!fn) {
        _typed[static_cast<size_t>(EventType::Event)] = nullptr;
        return;
    }
    _typed[static_cast<size_t>(EventType::Event)] = [fn = std::move(fn)](TrackEntry& e, EventType,
                                                                         const Event* ev) {
        if (ev) fn(e, *ev);
    };
}

void TrackEntry::notify(EventType type, const Event* event) {
    // Copies: a listener may replace itself.
    const Listener typed = _typed[static_cast<size_t>(type)];
    const Listener any = _listener;
    if (typed) typed(*this, type, event);
    if (any) any(*this, type, event);
}

// ---- AnimationState ------------------------------------------------------------

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

AnimationState::~AnimationState() = default;

bool AnimationState::validTrack(int track, const char* what) const {
    if (track >= 0 && track < kMaxTracks) return true;
    log("animation state: %s on track %d, outside 0..%d", what, track, kMaxTracks - 1);
    return false;
}

// _entries owns the entry; tracks, links and notices hold plain pointers. These stay valid as the
// vector grows, because each entry is allocated separately.
TrackEntry* AnimationState::newEntry(int track, const Animation* animation, bool loop,
                                     const TrackEntry* last) {
    _entries.push_back(std::unique_ptr<TrackEntry>(new TrackEntry()));
    TrackEntry* e = _entries.back().get();
    e->_state = this;
    e->_animation = animation;
    e->_track = track;
    e->_loop = loop;
    e->_mixDuration = last ? getMix(last->_animation, animation) : 0.f;
    return e;
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(track)];
}

void AnimationState::setMix(const std::string& from, const std::string& to, float duration) {
    if (!_data->findAnimation(from) || !_data->findAnimation(to)) {
        log("animation state: mix %s -> %s names an unknown animation", from.c_str(), to.c_str());
        return;
    }
    _mixes[{from, to}] = duration;
}

// Mixes have a direction: "walk" to "run" says nothing about "run" to "walk". An empty animation,
// given as null, gets the default.
float AnimationState::getMix(const Animation* from, const Animation* to) const {
    if (from && to) {
        auto it = _mixes.find({from->name, to->name});
        if (it != _mixes.end()) return it->second;
    }
    return _defaultMix;
}

// Replaces what plays on the track: queued entries are disposed without having started, and the
// old current entry becomes the one mixed from. useMix tells a given mix duration from one looked
// up by name.
TrackEntry* AnimationState::start(int track, const Animation* animation, bool loop, float mixDuration,
                                  bool useMix) {
    TrackEntry* current = getCurrent(track);
    if (current) {
        disposeQueued(current->_next);
        current->_next = nullptr;
    }
    TrackEntry* entry = newEntry(track, animation, loop, current);
    if (useMix) entry->_mixDuration = mixDuration;
    setCurrent(track, entry);
    drain();
    return entry;
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    settle();
    if (!validTrack(track, "set animation")) return nullptr;
    const Animation* animation = _data->findAnimation(name);
    if (!animation) {
        log("animation state: no animation %s", name.c_str());
        return nullptr;
    }
    return start(track, animation, loop, 0, false);
}

TrackEntry* AnimationState::setEmptyAnimation(int track, float mixDuration) {
    settle();
    if (!validTrack(track, "set empty animation")) return nullptr;
    return start(track, nullptr, false, mixDuration, true);
}

void AnimationState::setEmptyAnimations(float mixDuration) {
    settle();
    for (size_t i = 0; i < _tracks.size(); ++i) {
        if (_tracks[i]) setEmptyAnimation(static_cast<int>(i), mixDuration);
    }
}

// Puts the entry at the end of the track's list. On an empty track it becomes current at once, and
// delay turns into a countdown before it plays.
TrackEntry* AnimationState::queue(int track, const Animation* animation, bool loop, float delay,
                                  float mixDuration, bool useMix) {
    TrackEntry* last = getCurrent(track);
    while (last && last->_next) last = last->_next;
    TrackEntry* entry = newEntry(track, animation, loop, last);
    if (useMix) entry->_mixDuration = mixDuration;
    if (!last) {
        entry->_delay = std::max(0.f, delay);
        setCurrent(track, entry);
    } else {
        last->_next = entry;
        // Measured in the previous entry's track time. A positive delay is used as it is;
        // otherwise the mix is set to end as that entry completes, shifted by delay: a 2 s
        // animation, 0.25 s mix and delay -0.5 give 2 - 0.25 - 0.5 = 1.25 s.
        entry->_startAt =
            delay > 0 ? delay : std::max(0.f, last->trackComplete() - entry->_mixDuration + delay);
    }
    drain();
    return entry;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    settle();
    if (!validTrack(track, "add animation")) return nullptr;
    const Animation* animation = _data->findAnimation(name);
    if (!animation) {
        log("animation state: no animation %s", name.c_str());
        return nullptr;
    }
    return queue(track, animation, loop, delay, 0, false);
}

TrackEntry* AnimationState::addEmptyAnimation(int track, float mixDuration, float delay) {
    settle();
    if (!validTrack(track, "add empty animation")) return nullptr;
    return queue(track, nullptr, false, delay, mixDuration, true);
}

// Links the old entry for mixing even when the mix duration is 0; update() then ends that mix the
// first time it checks it.
void AnimationState::setCurrent(int track, TrackEntry* entry) {
    if (_tracks.size() <= static_cast<size_t>(track)) _tracks.resize(static_cast<size_t>(track) + 1, nullptr);
    TrackEntry* from = _tracks[static_cast<size_t>(track)];
    _tracks[static_cast<size_t>(track)] = entry;
    if (from) {
        post(from, EventType::Interrupt);
        entry->_mixingFrom = from;
        entry->_mixTime = 0;
    }
    post(entry, EventType::Start);
}

void AnimationState::clearTrack(int track) {
    settle();
    TrackEntry* current = getCurrent(track);
    if (!current) return;
    _tracks[static_cast<size_t>(track)] = nullptr;
    disposeQueued(current->_next);
    current->_next = nullptr;
    endChain(current);
    drain();
}

void AnimationState::clearTracks() {
    settle();
    // Only the outermost call may reset the flag and deliver. Inside a listener, drain() is
    // already running and will pick the notices up.
    const bool outer = !_draining;
    _draining = true;  // one delivery pass for every track
    for (size_t i = 0; i < _tracks.size(); ++i) clearTrack(static_cast<int>(i));
    if (outer) {
        _draining = false;
        drain();
    }
}

// Ends the entry and everything it was mixing from, newest first. Links are cut on the way, so no
// entry keeps a pointer to one that will be freed.
void AnimationState::endChain(TrackEntry* entry) {
    while (entry) {
        TrackEntry* from = entry->_mixingFrom;
        entry->_mixingFrom = nullptr;
        post(entry, EventType::End);
        post(entry, EventType::Dispose);
        entry = from;
    }
}

// Queued entries never started, so they get a dispose notice without an end.
void AnimationState::disposeQueued(TrackEntry* entry) {
    while (entry) {
        TrackEntry* next = entry->_next;
        entry->_next = nullptr;
        post(entry, EventType::Dispose);
        entry = next;
    }
}

// The notice carries a copy of the event, so the caller's may be a local. A disposed entry is only
// marked here and stays allocated until drain() has emptied the list.
void AnimationState::post(TrackEntry* entry, EventType type, const Event* event) {
    ++_posted;
    if (type == EventType::Dispose) {
        entry->_disposed = true;
        ++_disposedWaiting;
    }
    _notices.push_back(Notice{entry, type, event ? *event : Event()});
}

void AnimationState::drain() {
    // A listener that changes animations gets here again; returning leaves its notices to the loop
    // already running, which keeps them in posting order.
    if (_draining) return;
    _draining = true;
    while (!_notices.empty()) {
        Notice n = std::move(_notices.front());
        _notices.pop_front();
        const Event* event = n.type == EventType::Event ? &n.event : nullptr;
        n.entry->notify(n.type, event);
        const TrackEntry::Listener listener = _listener;
        if (listener) listener(*n.entry, n.type, event);
    }
    _draining = false;
    // Entries whose dispose has been delivered are freed now.
    if (_disposedWaiting == 0) return;
    _disposedWaiting = 0;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const std::unique_ptr<TrackEntry>& e) { return e->_disposed; }),
                   _entries.end());
}

bool AnimationState::atRest() const {
    settle();
    for (const TrackEntry* e : _tracks) {
        if (e && !restsAt(*e)) return false;
    }
    return true;
}

// Returns true when the step is dealt with, false when update() must do it. The first step at rest
// checks the tracks and stores dt; later ones with the same dt only raise the count.
bool AnimationState::updateAtRest(float dt) {
    wakeUpdate(_rest->sleep);
    // Nothing changed since the last step at rest (every change settles first):
    // this one is only counted.
    if (_rest->steps != 0 && !_draining) {
        if (_rest->sameDt(dt)) {
            ++_rest->steps;
            return true;
        }
        // A step of no time adds +-0 (finite scales) to times that are never -0.
        if (dt == 0 && _rest->scalesFinite) return true;
    }
    settle();
    if (!(dt >= 0) || !std::isfinite(dt) || _draining || !_notices.empty()) return false;
    const float delta = dt * _timeScale;
    bool finite = std::isfinite(_timeScale);
    for (const TrackEntry* e : _tracks) {
        if (!e) continue;
        if (!(restsAt(*e) && delta * e->_timeScale >= 0)) return false;
        finite = finite && std::isfinite(e->_timeScale);
    }
    // Nothing can fall due: only the track times move, added when next read.
    _rest->scalesFinite = finite;
    _rest->dt = dt;
    _rest->steps = 1;
    return true;
}

// Brings the track times up to date with the counted steps. It is const because reading calls such
// as apply() and atRest() must be able to settle.
void AnimationState::settleRest() const {
    wakeUpdate(_rest->sleep);  // its frames asleep are steps too
    const unsigned long long steps = _rest->steps;
    _rest->steps = 0;
    // The steps' additions one by one, as advance makes them.
    const float delta = _rest->dt * _timeScale;
    for (TrackEntry* e : _tracks) {
        if (!e) continue;
        const float d = delta * e->_timeScale;
        float time = e->_trackTime;
        // A single steps * d would round once and could differ from the sum that full updates
        // build up.
        for (unsigned long long i = 0; i < steps; ++i) time = time + d;
        e->_trackTime = time;
    }
}

void AnimationState::update(float dt) {
    if (updateAtRest(dt)) return;
    if (!(dt >= 0) || !std::isfinite(dt)) return;
    const float delta = dt * _timeScale;
    const bool outer = !_draining;
    // Holds back delivery until every track has moved, so no listener changes _tracks during the
    // loop.
    _draining = true;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        TrackEntry* current = _tracks[i];
        if (!current) continue;
        // Entries being mixed out only have their times moved. They do not go through
        // fireTimeline(), so they raise no events or completions.
        for (TrackEntry* e = current; e->_mixingFrom; e = e->_mixingFrom) {
            e->_mixTime += delta;
            e->_mixingFrom->_trackTime += delta * e->_mixingFrom->_timeScale;
        }
        advance(static_cast<int>(i), delta);
        current = _tracks[i];
        if (current && current->_mixingFrom && current->_mixTime >= current->_mixDuration) {
            // The ended entries will be freed, but their animations belong to the skeleton data.
            // Noting those lets applyEntry() put back bones that the new animation does not move.
            for (const TrackEntry* e = current->_mixingFrom; e; e = e->_mixingFrom) {
                if (e->_animation) current->_restore.push_back(e->_animation);
            }
            endChain(current->_mixingFrom);
            current->_mixingFrom = nullptr;
        }
    }
    if (outer) {
        _draining = false;
        drain();
    }
}

// Moves the current entry on and hands over to queued ones that fall due, several in one step if
// they are short. The old entry fires events only up to the handover.
void AnimationState::advance(int track, float delta) {
    TrackEntry* entry = _tracks[static_cast<size_t>(track)];
    float d = delta * entry->_timeScale;
    for (int guard = 0; entry && guard < kMaxLoopsPerStep; ++guard) {
        if (entry->_delay > 0) {
            entry->_delay -= d;
            if (entry->_delay > 0) return;
            // What is left after the countdown is played: a delay of 0.1 and a step of 0.25 leave
            // 0.15.
            d = -entry->_delay;
            entry->_delay = 0;
        }
        const float from = entry->_trackTime;
        const float to = from + d;
        TrackEntry* next = entry->_next;
        if (next && to >= next->_startAt) {
            const float at = std::max(from, next->_startAt);
            fireTimeline(*entry, from, at);
            entry->_trackTime = at;
            // The rest of this step, in the next entry's own time.
            const float rest = entry->_timeScale > 0 ? (to - at) / entry->_timeScale : 0.f;
            entry->_next = nullptr;
            setCurrent(track, next);
            // Must follow setCurrent(), which sets the mix time to 0.
            next->_mixTime = rest;
            entry = next;
            d = rest * next->_timeScale;
            continue;
        }
        fireTimeline(*entry, from, to);
        entry->_trackTime = to;
        return;
    }
}

// Posts the events in (from, to], and those at from when includeFrom is set, so two steps that
// meet fire a shared time once. Stopping at the first key past to relies on keys sorted by time.
void AnimationState::fireEvents(TrackEntry& entry, float from, float to, bool includeFrom) {
    const Animation* animation = entry._animation;
    if (!animation) return;
    for (const EventKey& key : animation->events) {
        if (key.time < from || (key.time == from && !includeFrom)) continue;
        if (key.time > to) break;
        Event event;
        event.data = &_data->events()[static_cast<size_t>(key.event)];
        event.time = key.time;
        event.intValue = key.intValue;
        event.floatValue = key.floatValue;
        event.stringValue = key.stringValue;
        post(&entry, EventType::Event, &event);
    }
}

// Events fire on the step that reaches their time (those at the very start
// of the entry or of a loop on its first step); completion after them.
void AnimationState::fireTimeline(TrackEntry& entry, float from, float to) {
    // A step that does not move time fires nothing; otherwise events at 0 would fire again on each
    // such step.
    if (!(to > from)) return;
    const float duration = entry.getAnimationDuration();
    if (duration <= 0) {
        // Nothing to play through: every event fires at the start, and the
        // entry completes at its first step (each step, when looping).
        if (from == 0) fireEvents(entry, 0, 0, true);
        if (entry._loop || !entry._completedOnce) post(&entry, EventType::Complete);
        entry._completedOnce = true;
        return;
    }
    if (!entry._loop) {
        if (from >= duration) return;
        fireEvents(entry, from, std::min(to, duration), from == 0);
        if (to >= duration) {
            entry._completedOnce = true;
            post(&entry, EventType::Complete);
        }
        return;
    }
    // One pass for each loop touched. With a 1 s duration, 0.75 to 2.25 gives 0.75..1 and
    // complete, 0..1 and complete, then 0..0.25.
    double loopStart = std::floor(from / duration) * static_cast<double>(duration);
    for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        const double loopEnd = loopStart + duration;
        const float a = static_cast<float>(std::max<double>(from, loopStart) - loopStart);
        const bool completes = to >= loopEnd;
        const float b = completes ? duration : static_cast<float>(to - loopStart);
        fireEvents(entry, a, b, a == 0);
        if (!completes) return;
        entry._completedOnce = true;
        post(&entry, EventType::Complete);
        // When a step ends exactly on the loop's end, events at 0 of the next loop wait for the
        // next step.
        if (to <= loopEnd) return;
        loopStart = loopEnd;
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    settle();
    skeleton.edited();  // bones written without BoneValue's count
    // Later tracks are applied over earlier ones, and an entry still in its delay is skipped.
    for (const TrackEntry* entry : _tracks) {
        if (entry && entry->_delay <= 0) applyEntry(*entry, skeleton, 1.f);
    }
}

// Moves bones that from animates and keep does not toward their set-up values by alpha, judging
// rotation and translation separately. A null keep, the empty animation, holds nothing back, which
// is how a track fades to the set-up pose.
void AnimationState::restoreToSetup(const Animation* from, const Animation* keep, Skeleton& skeleton,
                                    float alpha) {
    if (!from) return;
    const auto& bones = skeleton.getBones();
    for (const BoneTimeline& tl : from->bones) {
        bool keepsRotate = false, keepsTranslate = false;
        if (keep) {
            for (const BoneTimeline& k : keep->bones) {
                if (k.bone != tl.bone) continue;
                keepsRotate = keepsRotate || !k.rotate.empty();
                keepsTranslate = keepsTranslate || !k.translate.empty();
            }
        }
        Bone& bone = *bones[static_cast<size_t>(tl.bone)];
        const BoneData& setup = bone.getData();
        float& rotation = bone.rotation.raw();
        float& x = bone.x.raw();
        float& y = bone.y.raw();
        if (!tl.rotate.empty() && !keepsRotate) rotation += (setup.rotation - rotation) * alpha;
        if (!tl.translate.empty() && !keepsTranslate) {
            x += (setup.x - x) * alpha;
            y += (setup.y - y) * alpha;
        }
    }
}

void AnimationState::applyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) const {
    // Oldest first, so each newer entry blends over the result of those below, which work out
    // their own mix shares.
    if (entry._mixingFrom) applyEntry(*entry._mixingFrom, skeleton, alpha);
    const float a = entry._mixingFrom ? alpha * mixAlpha(entry) : alpha;
    const auto& bones = skeleton.getBones();

    // Bones that only the entries below animate go back to the set-up pose.
    for (const TrackEntry* from = entry._mixingFrom; from; from = from->_mixingFrom) {
        restoreToSetup(from->_animation, entry._animation, skeleton, a);
    }
    // These mixes are over, so the bones go back by the full alpha. Clearing the list afterwards
    // makes this happen on one apply only.
    for (const Animation* finished : entry._restore)
        restoreToSetup(finished, entry._animation, skeleton, alpha);
    entry._restore.clear();
    if (!entry._animation) return;

    const float time = entry.getAnimationTime();
    for (const BoneTimeline& tl : entry._animation->bones) {
        Bone& bone = *bones[static_cast<size_t>(tl.bone)];
        const BoneData& setup = bone.getData();
        if (!tl.rotate.empty()) {
            const float target =
                setup.rotation + sample(tl.rotate, time, [](const RotateKey& k) { return k.angle; });
            float& rotation = bone.rotation.raw();
            // Blends from the bone's present value: with 10 there, a target of 30 and a of 0.25,
            // it becomes 15.
            rotation += (target - rotation) * a;
        }
        if (!tl.translate.empty()) {
            const float x = setup.x + sample(tl.translate, time, [](const TranslateKey& k) { return k.x; });
            const float y = setup.y + sample(tl.translate, time, [](const TranslateKey& k) { return k.y; });
            float& boneX = bone.x.raw();
            float& boneY = bone.y.raw();
            boneX += (x - boneX) * a;
            boneY += (y - boneY) * a;
        }
    }
    for (const SlotTimeline& tl : entry._animation->slots) {
        // Attachments are switched, not blended: the last key at or before time wins whatever
        // alpha is. Before the first key the slot is left as it is.
        const AttachmentKey* shown = nullptr;
        for (const AttachmentKey& k : tl.keys) {
            if (k.time <= time) shown = &k;
        }
        if (shown) skeleton.setSlotAttachment(tl.slot, shown->attachment);
    }
}

}  // namespace engine::spine
