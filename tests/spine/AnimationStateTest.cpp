// Track timing under stepped time: completions, queued entries, time
// scales, events, mixing and clearing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Skeleton.h"

using namespace engine::spine;

namespace {

// Drives a bare AnimationState, with no node or scene, through fixed steps and compares the
// notices it sends, as text, with expected lists. The fixture's listener stamps each notice with
// the clock that run() advances; a test sets up tracks, calls run() and reads the notices, in full
// or through only(). One test also applies the state to a Skeleton to check the blended pose. The
// last test needs no fixture and holds loopTime() to std::fmod.
const std::string kFixtures = std::string(TEST_SOURCE_DIR) + "/fixtures/";

// Indexes the table by the enum's value, so the names must stand in the order in which EventType
// declares its kinds.
const char* typeName(EventType t) {
    static const char* names[] = {"start", "interrupt", "end", "complete", "dispose", "event"};
    return names[static_cast<int>(t)];
}

// Steps one state in 1/8 s and writes down every notification as
// "time anim kind[:event]".
class StateFixture : public ::testing::Test {
protected:
    // Tests also call this themselves to start over: the clock returns to 0 and a fresh state
    // replaces the old one, tracks and listeners included.
    void SetUp() override {
        notices.clear();
        now = 0;
        data = SkeletonData::createFromFile(kFixtures + "hero.skel", nullptr);
        ASSERT_TRUE(data);
        state = std::make_unique<AnimationState>(data);
        state->setListener([this](TrackEntry& e, EventType type, const Event* ev) {
            std::ostringstream line;
            line << now << " " << (e.getAnimationName().empty() ? "<empty>" : e.getAnimationName()) << " "
                 << typeName(type);
            if (ev) line << ":" << ev->getName();
            notices.push_back(line.str());
        });
    }
    // The clock moves before the update, so a notice carries the time at the end of its step. 1/8
    // is exact in binary, so times add up without rounding. A length between steps is rounded up:
    // run(1.6f) takes 13 steps and stops at 1.625.
    void run(float seconds, float dt = 0.125f) {
        for (float t = 0; t < seconds; t += dt) {
            now += dt;
            state->update(dt);
        }
    }
    // Matches a space followed by kind anywhere in the line and keeps the notices in the order
    // they came.
    std::vector<std::string> only(const std::string& kind) const {
        std::vector<std::string> out;
        for (const std::string& n : notices) {
            if (n.find(" " + kind) != std::string::npos) out.push_back(n);
        }
        return out;
    }

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> notices;
    float now = 0;
};

TEST_F(StateFixture, CompletionTimesTable) {
    struct Case {
        const char* what;
        std::function<void(AnimationState&)> setup;
        float runFor;
        std::vector<std::string> completes;
    };
    // The expected times follow from the lengths in the fixture file: idle lasts 1 s, walk 0.5 s
    // and jump 0.25 s.
    const Case cases[] = {
        {"non-looping completes once at its duration",
         [](AnimationState& s) { s.setAnimation(0, "idle", false); },
         2.f,
         {"1 idle complete"}},
        {"looping completes at every loop end",
         [](AnimationState& s) { s.setAnimation(0, "walk", true); },
         1.6f,
         {"0.5 walk complete", "1 walk complete", "1.5 walk complete"}},
        {"queued with delay 0 starts when the previous completes",
         [](AnimationState& s) {
             s.setAnimation(0, "idle", false);
             s.addAnimation(0, "jump", false, 0);
         },
         2.f,
         {"1 idle complete", "1.25 jump complete"}},
        {"queued after a loop starts at the end of its current loop",
         [](AnimationState& s) {
             // Walk gives way after its first loop, at 0.5, so it completes once and jump ends at
             // 0.75.
             s.setAnimation(0, "walk", true);
             s.addAnimation(0, "jump", false, 0);
         },
         1.f,
         {"0.5 walk complete", "0.75 jump complete"}},
        {"positive delay counts from the previous start, cutting it short",
         [](AnimationState& s) {
             // Jump takes over at 0.5, before idle reaches its 1 s, so idle has no complete notice
             // and jump's comes at 0.5 + 0.25.
             s.setAnimation(0, "idle", false);
             s.addAnimation(0, "jump", false, 0.5f);
         },
         2.f,
         {"0.75 jump complete"}},
        {"queued on an empty track waits for its delay",
         [](AnimationState& s) { s.addAnimation(0, "jump", false, 0.5f); },
         1.f,
         {"0.75 jump complete"}},
        {"state time scale",
         [](AnimationState& s) {
             s.setTimeScale(2.f);
             s.setAnimation(0, "idle", false);
         },
         1.f,
         {"0.5 idle complete"}},
        {"entry time scale",
         [](AnimationState& s) { s.setAnimation(0, "jump", false)->setTimeScale(0.5f); },
         1.f,
         {"0.5 jump complete"}},
        {"two tracks run side by side",
         [](AnimationState& s) {
             s.setAnimation(0, "idle", false);
             s.setAnimation(1, "jump", false);
         },
         1.f,
         {"0.25 jump complete", "1 idle complete"}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setup(*state);
        run(c.runFor);
        EXPECT_EQ(only("complete"), c.completes) << c.what;
    }
}

TEST_F(StateFixture, OneLargeStepReportsEveryBoundaryInOrder) {
    state->setAnimation(0, "walk", false);
    state->addAnimation(0, "jump", false, 0);
    state->addAnimation(0, "idle", false, 0);
    // The lengths add up to 0.5 + 0.25 + 1 = 1.75 s, so one step of 2 s passes the end of all
    // three. What one entry leaves of the step must carry into the next.
    run(2.f, 2.f);
    // End and dispose come after the last completion, for jump before walk. Idle gets neither,
    // because a finished entry with nothing queued behind it stays on its track.
    EXPECT_EQ(notices,
              (std::vector<std::string>{
                  "0 walk start", "2 walk event:step", "2 walk event:step", "2 walk complete",
                  "2 walk interrupt", "2 jump start", "2 jump complete", "2 jump interrupt", "2 idle start",
                  "2 idle complete", "2 jump end", "2 jump dispose", "2 walk end", "2 walk dispose"}));
}

TEST_F(StateFixture, EventsFireAtTheirTimesWithTheirValues) {
    std::vector<std::string> fired;
    TrackEntry* entry = state->setAnimation(0, "walk", true);
    entry->setEventListener([&](TrackEntry&, const Event& e) {
        fired.push_back(std::to_string(now) + " " + e.getName() + " " + std::to_string(e.intValue) + " " +
                        e.stringValue);
    });
    run(1.f);
    // The events at 0.125 and 0.25 come round again 0.5 s later, in the second loop.
    // std::to_string prints six decimals.
    EXPECT_EQ(fired, (std::vector<std::string>{"0.125000 step 1 left", "0.250000 step 2 right",
                                               "0.625000 step 1 left", "0.750000 step 2 right"}));

    SetUp();
    std::string audio;
    state->setAnimation(0, "wave", false)->setEventListener([&](TrackEntry&, const Event& e) {
        audio = e.getAudioPath();
    });
    // The shout lies after 0.625 and no later than 0.75, so the first run must leave the path
    // unset and one more step must fill it.
    run(0.625f);
    EXPECT_EQ(audio, "");
    run(0.125f);
    EXPECT_EQ(audio, "sfx/shout.mp3");
}

TEST_F(StateFixture, ReplacingMixesOutOverTheMixDuration) {
    state->setMix("idle", "walk", 0.25f);
    state->setAnimation(0, "idle", true);
    run(0.5f);
    notices.clear();
    TrackEntry* walk = state->setAnimation(0, "walk", true);
    EXPECT_EQ(walk->getMixDuration(), 0.25f);
    // Both notices are sent from inside setAnimation(), before any further step, hence the time
    // 0.5.
    EXPECT_EQ(notices, (std::vector<std::string>{"0.5 idle interrupt", "0.5 walk start"}));
    run(0.125f);
    EXPECT_EQ(walk->getMixingFrom()->getAnimationName(), "idle") << "still mixing out";
    run(0.125f);
    // The mix starts at 0.5 and lasts 0.25 s, so idle ends at 0.75 and walk then lets go of it.
    EXPECT_EQ(only("end"), (std::vector<std::string>{"0.75 idle end"}));
    EXPECT_EQ(walk->getMixingFrom(), nullptr);

    // Without a mix the replaced entry ends at the next step.
    notices.clear();
    state->setAnimation(0, "jump", false);
    run(0.125f);
    EXPECT_EQ(notices, (std::vector<std::string>{"0.75 walk interrupt", "0.75 jump start", "0.875 walk end",
                                                 "0.875 walk dispose"}));
}

TEST_F(StateFixture, MixBlendsTheBonePose) {
    engine::spine::Skeleton skeleton(data);
    state->setAnimation(0, "wave", false);
    run(1.f);
    // Stepping the state moves time but not this skeleton; its bones and slots change when the
    // state is applied.
    state->apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.findBone("arm")->rotation, 90);
    EXPECT_EQ(skeleton.findSlot("hand")->getAttachment(), "hand_open");

    // The empty animation fades the turn of the arm out over 0.5 s: after 0.25 s half of the 90
    // degrees is left, after 0.5 s none.
    state->setEmptyAnimation(0, 0.5f);
    run(0.25f);
    state->apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 45, 0.01) << "half way back to the set-up pose";
    run(0.25f);
    state->apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 0, 0.01);
}

TEST_F(StateFixture, ClearingEndsAtOnceAndDisposesTheQueue) {
    state->setAnimation(0, "idle", false);
    state->addAnimation(0, "walk", false, 0);
    run(0.5f);
    notices.clear();
    // Walk was queued but never started, so it gets a dispose without an end, ahead of the playing
    // idle. The notices arrive during the call itself.
    state->clearTrack(0);
    EXPECT_EQ(notices, (std::vector<std::string>{"0.5 walk dispose", "0.5 idle end", "0.5 idle dispose"}));
    EXPECT_EQ(state->getCurrent(0), nullptr);
    notices.clear();
    run(2.f);
    EXPECT_TRUE(notices.empty());
}

TEST_F(StateFixture, ListenersMayStartAnimationsWhileNotified) {
    int plays = 0;
    // A std::function captured by reference, so that the listener can call it again; it has to
    // outlive run().
    std::function<void()> playAgain = [&] {
        ++plays;
        TrackEntry* e = state->setAnimation(0, "jump", false);
        // The third play gets no listener, which ends the chain. Each replay replaces the very
        // entry whose complete notice is still being sent.
        if (plays < 3) e->setCompleteListener([&](TrackEntry&) { playAgain(); });
    };
    playAgain();
    run(1.f);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(only("complete"),
              (std::vector<std::string>{"0.25 jump complete", "0.5 jump complete", "0.75 jump complete"}));
}

TEST_F(StateFixture, UnknownNamesAndTracksAreRefused) {
    engine::LogCapture log;
    EXPECT_EQ(state->setAnimation(0, "fly", false), nullptr);
    EXPECT_EQ(state->addAnimation(0, "fly", false, 0), nullptr);
    EXPECT_EQ(state->setAnimation(-1, "idle", false), nullptr);
    // Tracks run from 0 to kMaxTracks - 1, so kMaxTracks itself is the first number refused at the
    // upper end.
    EXPECT_EQ(state->setAnimation(AnimationState::kMaxTracks, "idle", false), nullptr);
    EXPECT_TRUE(log.contains("no animation fly"));
    EXPECT_TRUE(notices.empty());
}

}  // namespace

// A looping entry's place in its loop is the library's remainder bit for bit:
// at loop boundaries and an ulp either side, after many loops, for odd
// durations and for times it hands to the library (negative, huge, not finite).
TEST(LoopTimeTest, GivesTheLibraryRemainderBitForBit) {
    // Compares bit patterns because == would take 0 and -0 as equal.
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    // Edges picked by hand: signed zeros, exact multiples, very large quotients, subnormals and
    // odd divisors. With std::fmod, 3 by 0 gives NaN, 3 by -2 gives 1 and 2.5 by infinity stays
    // 2.5.
    std::vector<std::pair<float, float>> cases = {
        {0.f, 1.f},       {-0.f, 1.f},      {0.5f, 1.f},   {1.f, 1.f},          {2.f, 1.f},
        {7.f, 0.7f},      {0.7f, 0.1f},     {1e7f, 0.3f},  {3.4e8f, 1.f / 3.f}, {1.6e8f, 0.3f},
        {1e30f, 1e-3f},   {1e-40f, 1e-42f}, {-1.25f, 1.f}, {INFINITY, 1.f},     {NAN, 1.f},
        {2.5f, INFINITY}, {3.f, 0.f},       {3.f, -2.f},
    };
    std::mt19937 random(29);
    std::uniform_real_distribution<float> duration(0.01f, 4.f);
    std::uniform_int_distribution<int> loops(0, 5000);
    for (int i = 0; i < 4000; ++i) {
        const float d = duration(random);
        // The product is rounded to a float, so t lies on a loop boundary or a hair beside it, and
        // its two neighbours probe either side. The fourth case falls in the middle of a loop.
        const float t = static_cast<float>(loops(random)) * d;
        cases.push_back({t, d});
        cases.push_back({std::nextafter(t, 0.f), d});
        cases.push_back({std::nextafter(t, INFINITY), d});
        cases.push_back({t + d * 0.5f, d});
    }
    for (const auto& [t, d] : cases) {
        const float want = std::fmod(t, d);
        const float got = loopTime(t, d);
        // NaNs may differ in their bits, so any two of them count as a match.
        EXPECT_TRUE(bits(got) == bits(want) || (std::isnan(got) && std::isnan(want)))
            << t << " mod " << d << ": " << got << " against " << want;
    }
}
