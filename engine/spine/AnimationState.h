#pragma once
// Numbered tracks of animations over one skeleton's data. Each track plays
// one entry at a time; entries can be queued behind it, mixed in over a
// duration, cleared. Notifications (start, interrupt, end, complete,
// dispose, user event) go to the entry's listeners, then to the state's;
// listeners may start, queue or clear animations themselves.
//
// Timing rules: a looping entry completes at the end of every loop, a
// non-looping one once at its duration and then holds its last pose until it
// is replaced or cleared. A queued entry with delay <= 0 starts when the
// entry before it completes (its current loop, for a looping one), earlier by
// its mix duration, plus the delay; with delay > 0 it starts that many
// seconds after the entry before it started. An entry that is replaced keeps
// playing under the new one for the mix duration (no events) and then ends.
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/UpdateSleep.h"
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

class Skeleton;
class AnimationState;

// How far into a loop of duration seconds (> 0) time has come: std::fmod(time,
// duration) bit for bit, without the library's long division for the usual
// times (0 or more, under 2^29 loops).
float loopTime(float time, float duration);

// The order matters: it is the runtime's numbering of notifications.
enum class EventType { Start = 0, Interrupt = 1, End = 2, Complete = 3, Dispose = 4, Event = 5 };

// One user event as it fires.
struct Event {
    const EventData* data = nullptr;
    float time = 0;  // on the animation's timeline
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    const std::string& getName() const { return data->name; }
    const std::string& getAudioPath() const { return data->audioPath; }
};

class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry& entry, EventType type, const Event* event)>;

    // None for an empty animation.
    const Animation* getAnimation() const { return _animation; }
    // Empty for an empty animation.
    const std::string& getAnimationName() const;
    float getAnimationDuration() const { return _animation ? _animation->duration : 0.f; }
    int getTrackIndex() const { return _track; }

    bool getLoop() const { return _loop; }
    void setLoop(bool loop);
    // Seconds still to wait before this entry (current on its track) advances.
    float getDelay() const { return _delay; }
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale);
    float getMixDuration() const { return _mixDuration; }
    void setMixDuration(float seconds) { _mixDuration = seconds; }
    float getMixTime() const { return _mixTime; }
    // Seconds played, loops unrolled; and the same folded into the animation.
    float getTrackTime() const;
    float getAnimationTime() const;
    TrackEntry* getNext() const { return _next; }
    TrackEntry* getMixingFrom() const { return _mixingFrom; }

    // Every notification of this entry; one listener, replaced by the next.
    void setListener(Listener listener) { _listener = std::move(listener); }
    // One listener per kind, beside the general one.
    void setStartListener(std::function<void(TrackEntry&)> fn) { setTyped(EventType::Start, std::move(fn)); }
    void setInterruptListener(std::function<void(TrackEntry&)> fn) {
        setTyped(EventType::Interrupt, std::move(fn));
    }
    void setEndListener(std::function<void(TrackEntry&)> fn) { setTyped(EventType::End, std::move(fn)); }
    void setCompleteListener(std::function<void(TrackEntry&)> fn) {
        setTyped(EventType::Complete, std::move(fn));
    }
    void setDisposeListener(std::function<void(TrackEntry&)> fn) {
        setTyped(EventType::Dispose, std::move(fn));
    }
    void setEventListener(std::function<void(TrackEntry&, const Event&)> fn);

private:
    friend class AnimationState;
    TrackEntry() = default;
    void setTyped(EventType type, std::function<void(TrackEntry&)> fn);
    void notify(EventType type, const Event* event);
    float trackComplete() const;

    AnimationState* _state = nullptr;
    const Animation* _animation = nullptr;
    int _track = 0;
    bool _loop = false;
    float _delay = 0;
    float _startAt = 0;  // for a queued entry: the previous entry's track time at which it starts
    float _timeScale = 1;
    float _mixDuration = 0;
    float _mixTime = 0;
    float _trackTime = 0;
    bool _completedOnce = false;
    bool _disposed = false;
    TrackEntry* _next = nullptr;
    TrackEntry* _mixingFrom = nullptr;
    // Animations that finished mixing out under this entry: the bones only
    // they animated go back to the set-up pose at the next apply.
    mutable std::vector<const Animation*> _restore;
    Listener _listener;
    std::array<Listener, 6> _typed;
};

// Steps at rest whose track times are not added yet (see updateAtRest), in
// storage the state's holder may give, so that a holder stepping every frame
// reads its own memory.
struct RestCount {
    unsigned long long steps = 0;
    float dt = 0;                  // of each of them
    bool scalesFinite = false;     // the state's and every track's time scale
    UpdateSleep* sleep = nullptr;  // the holder's update, asleep while nothing reads or changes the state
    // dt is bit for bit the dt of the counted steps.
    bool sameDt(float v) const { return std::memcmp(&v, &dt, sizeof v) == 0; }
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 64;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    // Entries still held are freed without notifications.
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& getData() const { return *_data; }

    // Replaces what plays on the track (which is interrupted, and mixes out
    // over the new entry's mix duration); none, logged, for an unknown name
    // or a track outside 0..kMaxTracks-1. Entries returned stay valid until
    // their dispose notification has been delivered.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues behind the track's last entry (see the timing rules above).
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    // An empty animation mixes the track's bones back to the set-up pose.
    TrackEntry* setEmptyAnimation(int track, float mixDuration);
    TrackEntry* addEmptyAnimation(int track, float mixDuration, float delay);
    void setEmptyAnimations(float mixDuration);
    // At once, without mixing out: the current entry and what mixes under it
    // end, queued entries are disposed.
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const;

    // Mix durations between two animations by name, else the default.
    void setMix(const std::string& from, const std::string& to, float duration);
    float getMix(const Animation* from, const Animation* to) const;
    void setDefaultMix(float duration) { _defaultMix = duration; }
    float getDefaultMix() const { return _defaultMix; }

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) {
        settle();
        _timeScale = scale;
    }

    // Every notification of every entry, after the entry's own listeners.
    void setListener(TrackEntry::Listener listener) { _listener = std::move(listener); }

    // Advances every track by dt seconds (times the time scales) and delivers
    // the notifications that fall due.
    void update(float dt);
    // Every track holds a one-shot past its end (or a finished empty entry),
    // with nothing queued, delayed, mixing or left to restore: an update then
    // only moves the track times, and an apply poses what the last one did
    // while changeCount() stays the same.
    bool atRest() const;
    // When the state is at rest and stays so over dt (no track runs
    // backwards), moves the track times as update(dt) would and answers
    // true; else changes nothing and answers false. Steps at rest are only
    // counted: the times are added up when anything reads or changes the state.
    bool updateAtRest(float dt);
    // Notifications posted so far; every change of what the tracks play posts one.
    unsigned long long changeCount() const { return _posted; }
    // Counts steps at rest in at from now on (none: in the state), after
    // adding the times of those counted so far.
    void countRestIn(RestCount* at) {
        settle();
        _rest = at ? at : &_ownRest;
        *_rest = RestCount{};
    }
    // Poses the skeleton's animated bones and slots; others are left alone.
    void apply(Skeleton& skeleton) const;

private:
    friend class TrackEntry;
    struct Notice {
        TrackEntry* entry;
        EventType type;
        Event event;
    };

    TrackEntry* newEntry(int track, const Animation* animation, bool loop, const TrackEntry* last);
    TrackEntry* start(int track, const Animation* animation, bool loop, float mixDuration, bool useMix);
    TrackEntry* queue(int track, const Animation* animation, bool loop, float delay, float mixDuration,
                      bool useMix);
    bool validTrack(int track, const char* what) const;
    static bool restsAt(const TrackEntry& e) {
        if (e._loop || e._next || e._mixingFrom || !(e._delay <= 0) || !e._restore.empty()) return false;
        if (!e._animation) return e._completedOnce;
        const float duration = e._animation->duration;
        return duration > 0 && e._trackTime >= duration;
    }
    void setCurrent(int track, TrackEntry* entry);
    void advance(int track, float dt);
    void fireTimeline(TrackEntry& entry, float from, float to);
    void fireEvents(TrackEntry& entry, float from, float to, bool includeFrom);
    void endChain(TrackEntry* entry);
    void disposeQueued(TrackEntry* entry);
    void post(TrackEntry* entry, EventType type, const Event* event = nullptr);
    void drain();
    void applyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) const;
    // Adds the track times of the steps counted at rest.
    void settle() const {
        if (_rest->steps != 0) settleRest();
    }
    void settleRest() const;
    static void restoreToSetup(const Animation* from, const Animation* keep, Skeleton& skeleton, float alpha);

    // What a step at rest reads first.
    RestCount* _rest = &_ownRest;
    bool _draining = false;
    unsigned long long _posted = 0;
    float _timeScale = 1;
    std::shared_ptr<const SkeletonData> _data;
    std::vector<TrackEntry*> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _entries;  // every entry not yet freed
    std::deque<Notice> _notices;
    std::map<std::pair<std::string, std::string>, float> _mixes;
    float _defaultMix = 0;
    size_t _disposedWaiting = 0;  // disposed entries not yet freed
    TrackEntry::Listener _listener;
    RestCount _ownRest;
};

inline float TrackEntry::getTrackTime() const {
    _state->settle();
    return _trackTime;
}

inline void TrackEntry::setLoop(bool loop) {
    _state->settle();
    _loop = loop;
}

inline void TrackEntry::setTimeScale(float scale) {
    _state->settle();
    _timeScale = scale;
}

}  // namespace engine::spine
