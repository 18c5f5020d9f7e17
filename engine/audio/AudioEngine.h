#pragma once
// The engine's audio engine, headless: it keeps the state of every sound it was
// asked to play (volume, loop, pause, time played on the engine clock) and a
// log of its latest requests, which tests read. A sound's duration comes from the
// text file "<sound file>.duration" (seconds) beside it, 0 when there is none;
// a sound of known duration that does not loop ends after it, and its finish
// callback runs on the engine thread. With EngineConfig::isAndroidMp3ReplaceOgg
// a file's ".ogg" twin, when one exists, is used for play, preload and uncache.
// On a device whose API level is below
// EngineConfig::minAudioCacheSupportAndroidSystemVersion there is no mixer or
// decoded-sound cache: every sound streams and preloading decodes nothing.
// Engine-thread only.
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class AudioEngine {
public:
    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = 0.f;

    // One request as the game made it; file is the name asked for, resolvedFile
    // the one used (after the ".ogg" rule); id the audio id concerned or returned.
    struct Call {
        std::string op;  // "play2d", "pause", "resume", "stop", "pauseAll", "resumeAll", "stopAll",
                         // "setVolume", "setLoop", "setCurrentTime", "preload", "uncache", "uncacheAll"
        std::string file;
        std::string resolvedFile;
        int id = INVALID_AUDIO_ID;
        bool loop = false;
        float volume = 0.f;
        // "play2d" and "preload": the request took the streaming path, with
        // no decoded-sound cache.
        bool streamed = false;
    };

    // Starts a sound; INVALID_AUDIO_ID when the file does not exist.
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f);
    static void setLoop(int audioID, bool loop);
    static bool isLoop(int audioID);
    // Clamped to 0..1.
    static void setVolume(int audioID, float volume);
    // 0 for an id that is not playing.
    static float getVolume(int audioID);
    static void pause(int audioID);
    static void pauseAll();
    static void resume(int audioID);
    static void resumeAll();
    // Stops without running the finish callback.
    static void stop(int audioID);
    static void stopAll();
    static bool setCurrentTime(int audioID, float seconds);
    // Seconds played (within the current loop); 0 for an id that is not playing.
    static float getCurrentTime(int audioID);
    // Seconds; TIME_UNKNOWN (0) when no duration file exists or the id is not playing.
    static float getDuration(int audioID);
    static AudioState getState(int audioID);
    // Runs once, on the engine thread, when the sound ends by itself.
    static void setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback);
    // The ids of every sound not yet stopped or ended, ascending.
    static std::vector<int> getPlayingAudioIds();
    static int getPlayingAudioCount();

    static void preload(const std::string& filePath) { preload(filePath, nullptr); }
    // Decodes the file into the cache; callback(success) on the engine thread
    // at the next frame step, success when the file exists. Without the cache
    // (see usesDecodedCache) nothing is decoded or cached and the callback
    // runs at once, inside this call.
    static void preload(const std::string& filePath, std::function<void(bool)> callback);
    // Drops the file from the cache and stops its sounds.
    static void uncache(const std::string& filePath);
    static void uncacheAll();
    static bool isPreloaded(const std::string& filePath);

    // The file a request for filePath uses (the ".ogg" rule).
    static std::string resolveFile(const std::string& filePath);
    // Whether effects are decoded, cached and mixed: the device's API level,
    // asked of the platform once (until resetForTest), is at least
    // EngineConfig::minAudioCacheSupportAndroidSystemVersion, read on every
    // call. A device that does not say (logged once) counts as recent.
    static bool usesDecodedCache();

    // Request log, oldest first: the last kCallLogLimit requests since the
    // last clear (a long session's older ones are let go, their count kept).
    using CallLog = std::deque<Call>;
    static constexpr size_t kCallLogLimit = 4096;
    static const CallLog& getCallLog();
    // Requests recorded since the last clear, those let go included.
    static size_t getCallCount();
    static void clearCallLog();
    // Stops everything and forgets all state, the log included.
    static void resetForTest();
    // Same as resetForTest; the engine's shutdown call.
    static void end() { resetForTest(); }

    // Advances the sounds to the engine clock and runs finish callbacks; the
    // engine's scheduler calls it every frame while sounds play.
    static void update();

protected:
    struct AudioInfo {
        std::string file;
        bool loop = false;
        float volume = 1.f;
        bool paused = false;
        float duration = TIME_UNKNOWN;
        double startedAt = 0.0;  // engine time at which time played was 0
        double pausedAt = 0.0;   // engine time of the pause, while paused
        std::function<void(int, const std::string&)> finishCallback;
    };
    // Live sounds by audio id.
    static std::unordered_map<int, AudioInfo>& audioInfoMap();

private:
    static void record(const std::string& op, const std::string& file, const std::string& resolved, int id,
                       bool loop = false, float volume = 0.f, bool streamed = false);
    static void ensureUpdateScheduled();
    static double now();
    static float playedTime(const AudioInfo& info);
};

}  // namespace engine
