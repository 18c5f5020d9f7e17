/*
 * Drives the audio engine through its static interface and reads back what it did from its call
 * log, the sounds' states and the callbacks. The fixture lays out small asset files, and engine
 * time moves only when a test steps the Director's frames, so a sound's end and a cached preload's
 * answer arrive during a step. Engine state is static, so tests that run several cases in one body
 * reset it before each case. The test of device levels also connects the engine to a host Java
 * side and undoes that at its end.
 */
#include <algorithm>
#include <optional>

#include "IoTestSupport.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "platform/EngineConnection.h"
#include "platform/HostJavaSide.h"

using engine::AudioEngine;
using engine::EngineConfig;

class AudioEngineTest : public IoTest {
protected:
    // A .duration file beside a sound gives its length in seconds, with or without a line end.
    // only.mp3 has neither an ogg twin nor a duration, so it covers both the fallback to the file
    // asked for and the sound of unknown length.
    void SetUp() override {
        IoTest::SetUp();
        putAsset("sfx/pop.mp3", "mp3");
        putAsset("sfx/pop.ogg", "ogg");
        putAsset("sfx/pop.ogg.duration", "0.5\n");
        putAsset("sfx/only.mp3", "mp3");
        putAsset("music/home.mp3", "mp3");
        putAsset("music/home.mp3.duration", "30");
    }
    // Advances engine time by frames * dt, so step(3) is 0.3 s.
    static void step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepFrame(dt);
    }
};

TEST_F(AudioEngineTest, TheOggTwinIsPlayedWhenTheSwitchIsOn) {
    const struct {
        bool switchOn;
        const char* asked;
        const char* used;
    } cases[] = {
        {true, "sfx/pop.mp3", "sfx/pop.ogg"},
        {true, "sfx/only.mp3", "sfx/only.mp3"},  // no twin: the file asked for
        {true, "sfx/pop.ogg", "sfx/pop.ogg"},
        {false, "sfx/pop.mp3", "sfx/pop.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        AudioEngine::resetForTest();
        EngineConfig::setAndroidMp3ReplaceOgg(c.switchOn);
        const int id = AudioEngine::play2d(c.asked, false, 0.8f);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        AudioEngine::preload(c.asked);
        AudioEngine::uncache(c.asked);
        const auto& calls = AudioEngine::getCallLog();
        ASSERT_EQ(calls.size(), 3u);
        // Each entry keeps the name asked for and the file chosen. preload and uncache must choose
        // the same file as play2d, or uncache would miss the sound that is playing.
        for (const auto& call : calls) {
            EXPECT_EQ(call.file, c.asked);
            EXPECT_EQ(call.resolvedFile, c.used) << call.op;
        }
        EXPECT_FLOAT_EQ(calls[0].volume, 0.8f);
        EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);  // uncache stopped it
    }
}

TEST_F(AudioEngineTest, CallsAreLoggedInOrderAndChangeTheSoundsState) {
    const int music = AudioEngine::play2d("music/home.mp3", true, 1.f);
    const int effect = AudioEngine::play2d("sfx/only.mp3");
    AudioEngine::setVolume(music, 0.f);
    AudioEngine::pause(music);
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::PLAYING);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), 0.f);
    EXPECT_TRUE(AudioEngine::isLoop(music));
    AudioEngine::resume(music);
    AudioEngine::stop(effect);
    engine::LogCapture capture;
    EXPECT_EQ(AudioEngine::play2d("sfx/absent.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(capture.contains("sfx/absent.mp3"));

    std::vector<std::string> ops;
    for (const auto& call : AudioEngine::getCallLog()) ops.push_back(call.op + ":" + std::to_string(call.id));
    // Ids count up from 0 in the order of play. The getters leave no entry, while the failed play
    // does, with the id -1.
    EXPECT_EQ(ops, (std::vector<std::string>{"play2d:0", "play2d:1", "setVolume:0", "pause:0", "resume:0",
                                             "stop:1", "play2d:-1"}));
    EXPECT_EQ(AudioEngine::getPlayingAudioIds(), (std::vector<int>{music}));
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(AudioEngineTest, ALongSessionKeepsTheLatestCallsAndCountsThemAll) {
    // A long session's shots: a play and a stop each, past the log's limit.
    const size_t shots = AudioEngine::kCallLogLimit;
    for (size_t i = 0; i < shots; ++i) AudioEngine::stop(AudioEngine::play2d("sfx/only.mp3", false, 0.5f));
    const int last = AudioEngine::play2d("music/home.mp3", true, 1.f);
    const auto& log = AudioEngine::getCallLog();
    EXPECT_EQ(log.size(), AudioEngine::kCallLogLimit);
    EXPECT_EQ(AudioEngine::getCallCount(), 2 * shots + 1);
    // Shot i adds call 2i for its play and 2i + 1 for its stop. With a limit of 4 there would be
    // nine calls, 0 to 8, of which 5 to 8 are kept; call 5 is the stop of shot 2, which is 4 / 2.
    // This relies on an even limit.
    EXPECT_EQ(log.front().op, "stop") << "the oldest kept is the first shot's stop of the second half";
    EXPECT_EQ(log.front().id, static_cast<int>(shots / 2));
    EXPECT_EQ(log.back().op, "play2d");
    EXPECT_EQ(log.back().file, "music/home.mp3");
    EXPECT_EQ(log.back().id, last);
    EXPECT_TRUE(log.back().loop);
    AudioEngine::clearCallLog();
    EXPECT_TRUE(AudioEngine::getCallLog().empty());
    EXPECT_EQ(AudioEngine::getCallCount(), 0u);
}

TEST_F(AudioEngineTest, ASoundEndsOnTheEngineClockAfterItsDuration) {
    EngineConfig::setAndroidMp3ReplaceOgg(true);
    std::vector<std::pair<int, std::string>> finished;
    const int id = AudioEngine::play2d("sfx/pop.mp3");
    AudioEngine::setFinishCallback(id,
                                   [&](int i, const std::string& file) { finished.emplace_back(i, file); });
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(id), 0.5f);
    EXPECT_FLOAT_EQ(AudioEngine::getCurrentTime(id), 0.f);  // not begun yet

    step(3);  // 0.3 s, of which 0.2 s are paused
    AudioEngine::pause(id);
    // These two frames pass while the sound is paused and do not count, so its position after the
    // resume is 0.3 s. Two more frames bring it to about 0.5 s with no end reported yet; the two
    // after that bring the callback, exactly once.
    step(2);
    AudioEngine::resume(id);
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 0.3f, 1e-4);
    step(2);
    EXPECT_TRUE(finished.empty());
    step(2);
    ASSERT_EQ(finished.size(), 1u);
    // The callback gets the file that was played, not the name passed to play2d.
    EXPECT_EQ(finished[0], std::make_pair(id, std::string("sfx/pop.ogg")));
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);

    // Looping sounds and sounds of unknown length play on.
    const int loop = AudioEngine::play2d("music/home.mp3", true);
    const int unknown = AudioEngine::play2d("sfx/only.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(unknown), AudioEngine::TIME_UNKNOWN);
    // 400 frames are 40 s, beyond the 30 s of the looping sound, so its position must have wrapped
    // to be below 30.
    step(400);
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getState(unknown), AudioEngine::AudioState::PLAYING);
    EXPECT_LT(AudioEngine::getCurrentTime(loop), 30.f);
}

TEST_F(AudioEngineTest, PreloadReportsOnTheNextFrame) {
    std::vector<std::pair<std::string, bool>> results;
    AudioEngine::preload("sfx/only.mp3", [&](bool ok) { results.emplace_back("only", ok); });
    AudioEngine::preload("sfx/absent.mp3", [&](bool ok) { results.emplace_back("absent", ok); });
    // Neither callback runs inside preload. The next frame runs both in call order, and the absent
    // file reports false instead of staying silent.
    EXPECT_TRUE(results.empty());
    step(1);
    EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{"only", true}, {"absent", false}}));
    EXPECT_TRUE(AudioEngine::isPreloaded("sfx/only.mp3"));
    AudioEngine::uncacheAll();
    EXPECT_FALSE(AudioEngine::isPreloaded("sfx/only.mp3"));
}

// The device's API level comes from the Java side as the app connects it;
// below the switch's level nothing is decoded or cached and every sound streams.
TEST_F(AudioEngineTest, OnOldDevicesSoundsStreamAndPreloadingDecodesNothing) {
    struct Case {
        const char* shows;
        std::optional<int32_t> deviceLevel;  // none: the Java side does not answer
        int32_t switchLevel;
        bool cached;
    };
    const Case cases[] = {
        {"level 16, below the switch's 17: streamed", 16, 17, false},
        {"level 17: decoded and cached", 17, 17, true},
        {"a recent phone", 30, 17, true},
        {"level 16 with the switch lowered to 16", 16, 16, true},
        {"no answer: as a recent phone", std::nullopt, 17, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        platform::HostJavaSide::resetForTest();
        platform::HostJavaSide& java = platform::HostJavaSide::getInstance();
        platform::connectEngine();
        // Without a level no answer is set; the engine then behaves as on a recent phone and logs
        // the lack of an answer once, which is counted below.
        if (c.deviceLevel)
            java.setAnswer(platform::kEngineHelperClass, platform::kDeviceApiLevelMethod,
                           platform::JavaValue(*c.deviceLevel));
        AudioEngine::resetForTest();
        EngineConfig::setMinAudioCacheSupportAndroidSystemVersion(c.switchLevel);
        engine::LogCapture log;

        std::vector<std::string> done;
        AudioEngine::preload("sfx/only.mp3", [&](bool ok) { done.push_back(ok ? "only" : "only failed"); });
        AudioEngine::preload("sfx/absent.mp3",
                             [&](bool ok) { done.push_back(ok ? "absent" : "absent failed"); });
        // This copy is taken before any frame, so answers given inside preload can be told from
        // those given by the step. After the step both modes have given the same answers in the
        // same order.
        const std::vector<std::string> atOnce = done;
        step(1);
        EXPECT_EQ(done, (std::vector<std::string>{"only", "absent failed"}));
        EXPECT_EQ(atOnce.empty(), c.cached) << "without the cache preloading completes inside the call";
        // When streaming, preload reports success for the file that exists although nothing is
        // cached.
        EXPECT_EQ(AudioEngine::isPreloaded("sfx/only.mp3"), c.cached);

        const int id = AudioEngine::play2d("music/home.mp3", true);
        EXPECT_NE(id, AudioEngine::INVALID_AUDIO_ID) << "a streamed sound plays as well";
        EXPECT_EQ(AudioEngine::isPreloaded("music/home.mp3"), c.cached);
        for (const AudioEngine::Call& call : AudioEngine::getCallLog())
            if (call.op == "play2d" || call.op == "preload") EXPECT_EQ(call.streamed, !c.cached) << call.op;

        EXPECT_EQ(java.callsTo(platform::kDeviceApiLevelMethod).size(), 1u) << "the device is asked once";
        const auto unknown = std::count_if(
            log.lines().begin(), log.lines().end(),
            [](const std::string& line) { return line.find("gives no API level") != std::string::npos; });
        EXPECT_EQ(unknown, c.deviceLevel ? 0 : 1);
    }
    // The level source is static and would outlast this test, so it is cleared to keep later tests
    // from asking the Java side set up here.
    engine::Application::setDeviceApiLevelSource(nullptr);
    platform::HostJavaSide::resetForTest();
}

TEST_F(AudioEngineTest, EachNameIsLookedUpOnceUntilTheFileLookupChanges) {
    // Files changed behind the engine's back are not seen by later plays: the
    // first play's answer (a file, its duration, or none) holds.
    const auto behindTheBack = [this](const std::string& name, const char* bytes) {
        // Writes straight into the package directory without telling the file lookup. The
        // temporary stream closes at the end of the statement, so the new content is written out
        // before the next engine call.
        std::ofstream(packageDir() + name, std::ios::binary | std::ios::trunc) << bytes;
    };
    const int first = AudioEngine::play2d("music/home.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(first), 30.f);
    EXPECT_EQ(AudioEngine::play2d("sfx/late.mp3"), AudioEngine::INVALID_AUDIO_ID);
    // Both remembered answers are now out of date: the duration on disk is 12 and late.mp3 exists.
    // Later plays still give 30 and the invalid id, and preload goes by the same remembered miss.
    behindTheBack("music/home.mp3.duration", "12");
    behindTheBack("sfx/late.mp3", "mp3");
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(AudioEngine::play2d("music/home.mp3")), 30.f);
    EXPECT_EQ(AudioEngine::play2d("sfx/late.mp3"), AudioEngine::INVALID_AUDIO_ID) << "a missing name is remembered";
    AudioEngine::preload("sfx/late.mp3");
    EXPECT_FALSE(AudioEngine::isPreloaded("sfx/late.mp3"));

    // Told that files may have appeared, the lookups are made again.
    engine::FileUtils::getInstance()->forgetMissingFiles();
    // The call renews more than the misses: the duration of a file that had been found is read
    // again as well, and goes from 30 to 12.
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(AudioEngine::play2d("music/home.mp3")), 12.f);
    EXPECT_NE(AudioEngine::play2d("sfx/late.mp3"), AudioEngine::INVALID_AUDIO_ID);
}
