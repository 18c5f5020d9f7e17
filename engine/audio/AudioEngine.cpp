/*
 * Tracks each sound as an entry in a map from id to AudioInfo and works out its position from the
 * engine clock. Playing resolves the file, adds an entry and schedules a per-frame update, which
 * removes sounds that have run their length, calls their finish callbacks and unschedules itself
 * once the map is empty. File lookups, the set of cached names, the call log and the id counter
 * live in one shared registry. Most calls that change something are logged before their id is
 * checked, so calls with unknown ids show up in the log too.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileLookupGeneration.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// What the files say of one requested name: the file used, whether it
// exists, its duration (its ".duration" text). Read once a name.
struct SoundFile {
    std::string resolved;
    bool exists = false;
    float duration = AudioEngine::TIME_UNKNOWN;
};

struct AudioRegistry {
    std::unordered_set<std::string> cache;
    // Each name is looked up once, a missing one too, while the file lookup's
    // answers and the ".ogg" rule stay the same.
    std::unordered_map<std::string, SoundFile> files;
    unsigned filesGeneration = 0;
    bool filesOggRule = false;
    AudioEngine::CallLog log;
    size_t recorded = 0;
    int nextId = 0;
    // Raised by resetForTest(), so that preload callbacks queued before it are dropped.
    unsigned generation = 0;
    // The device's API level once asked; the inner none when it did not say.
    std::optional<std::optional<int>> deviceApiLevel;
};

const char* kUpdateKey = "AudioEngine_update";
// Scheduler target of the per-frame update.
int s_updateTarget;

}  // namespace

static AudioRegistry& state() {
    static AudioRegistry s;
    return s;
}

std::unordered_map<int, AudioEngine::AudioInfo>& AudioEngine::audioInfoMap() {
    static std::unordered_map<int, AudioInfo> infos;
    return infos;
}

double AudioEngine::now() {
    return Clock::getInstance().engineTime();
}

float AudioEngine::playedTime(const AudioInfo& info) {
    // A paused sound is measured up to the moment it was paused, so its position stands still.
    const double end = info.paused ? info.pausedAt : now();
    double t = std::max(0.0, end - info.startedAt);
    // A loop reports its place in the current round: 6 s into a 2.5 s loop gives 1 s. With no
    // known duration the time just keeps growing.
    if (info.loop && info.duration > 0.f) t = std::fmod(t, static_cast<double>(info.duration));
    return static_cast<float>(t);
}

void AudioEngine::record(const std::string& op, const std::string& file, const std::string& resolved, int id,
                         bool loop, float volume, bool streamed) {
    AudioRegistry& registry = state();
    // Counts entries that have since been dropped too, so getCallCount() can exceed the size of
    // the log.
    ++registry.recorded;
    // A full log lets its oldest entry go and reuses its room.
    Call c;
    if (registry.log.size() >= kCallLogLimit) {
        c = std::move(registry.log.front());
        registry.log.pop_front();
    }
    c.op = op;
    c.file = file;
    c.resolvedFile = resolved;
    c.id = id;
    c.loop = loop;
    c.volume = volume;
    c.streamed = streamed;
    registry.log.push_back(std::move(c));
}

namespace {

std::string resolveOnDisk(const std::string& filePath) {
    if (!EngineConfig::isAndroidMp3ReplaceOgg() || filePath.empty()) return filePath;
    const size_t dot = filePath.find_last_of('.');
    const size_t slash = filePath.find_last_of('/');
    // A dot before the last slash belongs to a folder name: "a.b/c" has no extension and is tried
    // as "a.b/c.ogg", while "a.b/c.mp3" is tried with its extension replaced.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string twin = (hasExtension ? filePath.substr(0, dot) : filePath) + ".ogg";
    if (twin != filePath && FileUtils::getInstance()->isFileExist(twin)) return twin;
    return filePath;
}

// Answers from the registry's table, filling it on a first request. The reference stays valid
// while other names are added, but not past a later call that clears the table, so don't hold on
// to it.
const SoundFile& soundFile(const std::string& filePath) {
    AudioRegistry& reg = state();
    const unsigned generation = fileLookupGeneration();
    const bool oggRule = EngineConfig::isAndroidMp3ReplaceOgg();
    // Either change can alter which file a name leads to, so every remembered answer goes, the
    // missing ones included.
    if (reg.filesGeneration != generation || reg.filesOggRule != oggRule) {
        reg.files.clear();
        reg.filesGeneration = generation;
        reg.filesOggRule = oggRule;
    }
    auto found = reg.files.find(filePath);
    if (found != reg.files.end()) return found->second;
    SoundFile file;
    file.resolved = resolveOnDisk(filePath);
    FileUtils* fu = FileUtils::getInstance();
    file.exists = !file.resolved.empty() && fu->isFileExist(file.resolved);
    if (file.exists) {
        const std::string sidecar = fu->fullPathForFilename(file.resolved) + ".duration";
        if (fu->isFileExist(sidecar)) {
            const double d = std::atof(fu->getStringFromFile(sidecar).c_str());
            // atof gives 0 for text that is no number, so such a sidecar, like a negative or huge
            // value, leaves the duration unknown.
            file.duration = d > 0.0 && d < 1e7 ? static_cast<float>(d) : AudioEngine::TIME_UNKNOWN;
        }
    }
    return reg.files.emplace(filePath, std::move(file)).first->second;
}

}  // namespace

std::string AudioEngine::resolveFile(const std::string& filePath) {
    return soundFile(filePath).resolved;
}

bool AudioEngine::usesDecodedCache() {
    AudioRegistry& reg = state();
    // The outer optional tells whether the device was asked, the inner one whether it answered. A
    // device that gave no level is thus asked, and logged, only once.
    if (!reg.deviceApiLevel) {
        reg.deviceApiLevel = Application::getDeviceApiLevel();
        if (!*reg.deviceApiLevel)
            log("AudioEngine: the device gives no API level; sounds are decoded, cached and mixed");
    }
    const std::optional<int>& level = *reg.deviceApiLevel;
    // An unknown level counts as able to cache. A known one must reach the configured minimum;
    // below it sounds are streamed and never enter the cache set.
    return !level || *level >= EngineConfig::minAudioCacheSupportAndroidSystemVersion();
}

void AudioEngine::ensureUpdateScheduled() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Called on each successful play, so an update that is already scheduled must not be added
    // again.
    if (!scheduler || scheduler->isScheduled(kUpdateKey, &s_updateTarget)) return;
    scheduler->schedule([](float) { AudioEngine::update(); }, &s_updateTarget, 0.f, false, kUpdateKey);
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume) {
    const SoundFile& file = soundFile(filePath);
    const std::string& resolved = file.resolved;
    volume = std::clamp(volume, 0.f, 1.f);
    // A missing file is still logged as a call, but uses up no id and adds no entry.
    if (!file.exists) {
        logMissingAsset(filePath, "AudioEngine: no sound file '%s'", filePath.c_str());
        record("play2d", filePath, resolved, INVALID_AUDIO_ID, loop, volume);
        return INVALID_AUDIO_ID;
    }
    AudioInfo info;
    info.file = resolved;
    info.loop = loop;
    info.volume = volume;
    info.startedAt = now();
    info.duration = file.duration;
    // Ids rise from 0 and aren't reused until resetForTest(), so an old id can't reach a newer
    // sound.
    const int id = state().nextId++;
    audioInfoMap()[id] = std::move(info);
    const bool streamed = !usesDecodedCache();
    if (!streamed) state().cache.insert(resolved);
    record("play2d", filePath, resolved, id, loop, volume, streamed);
    ensureUpdateScheduled();
    return id;
}

void AudioEngine::setLoop(int audioID, bool loop) {
    auto it = audioInfoMap().find(audioID);
    record("setLoop", it == audioInfoMap().end() ? "" : it->second.file, "", audioID, loop);
    if (it == audioInfoMap().end() || it->second.loop == loop) return;
    // Keep the time played when the loop flag changes.
    const float played = playedTime(it->second);
    it->second.loop = loop;
    const double ref = it->second.paused ? it->second.pausedAt : now();
    it->second.startedAt = ref - played;
}

bool AudioEngine::isLoop(int audioID) {
    auto it = audioInfoMap().find(audioID);
    return it != audioInfoMap().end() && it->second.loop;
}

void AudioEngine::setVolume(int audioID, float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    auto it = audioInfoMap().find(audioID);
    record("setVolume", it == audioInfoMap().end() ? "" : it->second.file, "", audioID, false, volume);
    if (it != audioInfoMap().end()) it->second.volume = volume;
}

float AudioEngine::getVolume(int audioID) {
    auto it = audioInfoMap().find(audioID);
    return it == audioInfoMap().end() ? 0.f : it->second.volume;
}

void AudioEngine::pause(int audioID) {
    auto it = audioInfoMap().find(audioID);
    record("pause", it == audioInfoMap().end() ? "" : it->second.file, "", audioID);
    // Pausing twice must keep the first pausedAt, or the position would jump ahead.
    if (it == audioInfoMap().end() || it->second.paused) return;
    it->second.paused = true;
    it->second.pausedAt = now();
}

void AudioEngine::pauseAll() {
    record("pauseAll", "", "", INVALID_AUDIO_ID);
    for (auto& [id, info] : audioInfoMap()) {
        if (!info.paused) {
            info.paused = true;
            info.pausedAt = now();
        }
    }
}

void AudioEngine::resume(int audioID) {
    auto it = audioInfoMap().find(audioID);
    record("resume", it == audioInfoMap().end() ? "" : it->second.file, "", audioID);
    if (it == audioInfoMap().end() || !it->second.paused) return;
    // Moves the start forward by the length of the pause. Started at 100, paused at 104 and
    // resumed at 110, the sound now has a start of 106 and is still at 4 s.
    it->second.startedAt += now() - it->second.pausedAt;
    it->second.paused = false;
}

void AudioEngine::resumeAll() {
    record("resumeAll", "", "", INVALID_AUDIO_ID);
    for (auto& [id, info] : audioInfoMap()) {
        if (info.paused) {
            info.startedAt += now() - info.pausedAt;
            info.paused = false;
        }
    }
}

void AudioEngine::stop(int audioID) {
    auto it = audioInfoMap().find(audioID);
    // Logged before the erase, since the file name is read from the entry. The finish callback
    // isn't called for a stopped sound.
    record("stop", it == audioInfoMap().end() ? "" : it->second.file, "", audioID);
    if (it != audioInfoMap().end()) audioInfoMap().erase(it);
}

void AudioEngine::stopAll() {
    record("stopAll", "", "", INVALID_AUDIO_ID);
    // The update stays scheduled here; its next run finds the map empty and unschedules itself.
    audioInfoMap().clear();
}

bool AudioEngine::setCurrentTime(int audioID, float seconds) {
    auto it = audioInfoMap().find(audioID);
    // The log entry carries the requested seconds in its volume field.
    record("setCurrentTime", it == audioInfoMap().end() ? "" : it->second.file, "", audioID, false, seconds);
    if (it == audioInfoMap().end() || seconds < 0.f) return false;
    // The upper limit applies only when the duration is known; a position exactly at the end is
    // accepted.
    if (it->second.duration > 0.f && seconds > it->second.duration) return false;
    const double ref = it->second.paused ? it->second.pausedAt : now();
    // Measured back from the pause for a paused sound, so that playedTime() answers the new
    // position at once and resume() continues from it.
    it->second.startedAt = ref - seconds;
    return true;
}

float AudioEngine::getCurrentTime(int audioID) {
    auto it = audioInfoMap().find(audioID);
    return it == audioInfoMap().end() ? 0.f : playedTime(it->second);
}

float AudioEngine::getDuration(int audioID) {
    auto it = audioInfoMap().find(audioID);
    return it == audioInfoMap().end() ? TIME_UNKNOWN : it->second.duration;
}

AudioEngine::AudioState AudioEngine::getState(int audioID) {
    auto it = audioInfoMap().find(audioID);
    // A sound that finished or was stopped has no entry left, so it reports ERROR just like an id
    // never given out.
    if (it == audioInfoMap().end()) return AudioState::ERROR;
    return it->second.paused ? AudioState::PAUSED : AudioState::PLAYING;
}

void AudioEngine::setFinishCallback(int audioID,
                                    const std::function<void(int, const std::string&)>& callback) {
    auto it = audioInfoMap().find(audioID);
    if (it != audioInfoMap().end()) it->second.finishCallback = callback;
}

std::vector<int> AudioEngine::getPlayingAudioIds() {
    std::vector<int> ids;
    // Paused sounds are included. The map has no useful order, so the ids are sorted, which is
    // also the order in which the sounds were started.
    for (const auto& [id, info] : audioInfoMap()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

int AudioEngine::getPlayingAudioCount() {
    return static_cast<int>(audioInfoMap().size());
}

void AudioEngine::preload(const std::string& filePath, std::function<void(bool)> callback) {
    const SoundFile& file = soundFile(filePath);
    const std::string resolved = file.resolved;
    const bool ok = file.exists;
    const bool streamed = !usesDecodedCache();
    if (!ok)
        logMissingAsset(filePath, "AudioEngine: cannot preload '%s': no such file", filePath.c_str());
    else if (!streamed)
        state().cache.insert(resolved);
    record("preload", filePath, resolved, INVALID_AUDIO_ID, false, 0.f, streamed);
    if (!callback) return;
    // With streaming nothing is cached and the callback runs before preload() returns. Otherwise
    // it is handed to the scheduler, so callers must cope with both timings.
    if (streamed) {
        callback(ok);
        return;
    }
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler) return;
    // Captured now and compared when the callback is due; a resetForTest() in between makes them
    // differ.
    const unsigned generation = state().generation;
    scheduler->runOnEngineThread([callback, ok, generation] {
        if (generation == state().generation) callback(ok);
    });
}

void AudioEngine::uncache(const std::string& filePath) {
    const std::string resolved = resolveFile(filePath);
    record("uncache", filePath, resolved, INVALID_AUDIO_ID);
    state().cache.erase(resolved);
    auto& infos = audioInfoMap();
    // Sounds still using the file are dropped with it, without their finish callbacks. Both sides
    // are resolved names, so a sound played under another name for the same file goes too.
    for (auto it = infos.begin(); it != infos.end();) {
        if (it->second.file == resolved)
            it = infos.erase(it);
        else
            ++it;
    }
}

void AudioEngine::uncacheAll() {
    record("uncacheAll", "", "", INVALID_AUDIO_ID);
    state().cache.clear();
    audioInfoMap().clear();
}

bool AudioEngine::isPreloaded(const std::string& filePath) {
    // Playing a sound also puts it in the cache set, so this can be true without any preload(). It
    // stays false for sounds that are only streamed.
    return state().cache.count(resolveFile(filePath)) != 0;
}

const AudioEngine::CallLog& AudioEngine::getCallLog() {
    return state().log;
}
size_t AudioEngine::getCallCount() {
    return state().recorded;
}
void AudioEngine::clearCallLog() {
    state().log.clear();
    state().recorded = 0;
}

void AudioEngine::resetForTest() {
    audioInfoMap().clear();
    state().cache.clear();
    state().files.clear();
    clearCallLog();
    state().nextId = 0;
    state().deviceApiLevel.reset();
    ++state().generation;
}

void AudioEngine::update() {
    auto& infos = audioInfoMap();
    std::vector<std::pair<int, AudioInfo>> finished;
    for (auto it = infos.begin(); it != infos.end();) {
        const AudioInfo& info = it->second;
        // Paused sounds, loops and sounds without a known duration never end by themselves; they
        // stay until removed by a call.
        if (!info.paused && !info.loop && info.duration > 0.f && now() - info.startedAt >= info.duration) {
            // The entry is moved out and erased before any callback runs, because a callback may
            // play or stop sounds and so change the map being walked. Inside its callback a
            // sound's id is already unknown.
            finished.emplace_back(it->first, std::move(it->second));
            it = infos.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run in the order the sounds were started, not in the map's arbitrary order.
    std::sort(finished.begin(), finished.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [id, info] : finished)
        if (info.finishCallback) info.finishCallback(id, info.file);
    // Tested after the callbacks, since one of them may have started a new sound that still needs
    // the update.
    if (infos.empty()) {
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        if (scheduler) scheduler->unschedule(kUpdateKey, &s_updateTarget);
    }
}

}  // namespace engine
