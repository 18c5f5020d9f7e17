// Sequences of a UI file played under stepped time: first frames, tracks,
// completion, chaining, stops, speed and the callback and sound channels.
#include <string>
#include <typeinfo>
#include <vector>

#include "ScreensFixture.h"
#include "ccb/QCoreLayer.h"
#include "engine/actions/ActionEase.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "uifile/ZUVAnimationManager.h"
#include "uifile/ZUVEaseActions.h"
#include "uifile/ZUVKeyframeActions.h"

namespace {

using uiscreens_test::kFrame;
using uiscreens_test::ScreensFixture;
using zuvream::AnimationCompleteType;

// Everything a run reports, in arrival order.
class Recorder : public zuvream::ZUVAnimationManagerDelegate {
public:
    // The prefixes keep the three delegate calls and the run callback apart in one list, so a test
    // can check the order between the two channels and not only what arrived.
    void completedAnimationSequenceNamed(const std::string& name) override {
        events.push_back("completed " + name);
    }
    void completedAnimationAndPlayNextSequenceNamed(const std::string& name) override {
        events.push_back("next " + name);
    }
    void stopAnimationSequenceNamed(const std::string& name) override { events.push_back("stopped " + name); }

    // The number is the AnimationCompleteType value. In the runs below, 0 comes when a sequence
    // hands over to a chained one, 1 when a run ends with nothing chained, and 2 when it is
    // stopped or cannot be found. The lambda keeps a pointer to this recorder, so the recorder
    // must outlive any run started with it.
    zuvream::AnimationCompleteCallback callback() {
        return [this](engine::Node*, AnimationCompleteType type) {
            events.push_back("callback " + std::to_string(static_cast<int>(type)));
        };
    }
    std::vector<std::string> events;
};

// Loads "TimelineDemo" for each test and listens to its manager in two ways: as delegate, and
// through the callback passed by play(). Tests then step time and compare the recorded events with
// the state of two nodes, box and flag. The file gives box a base position of (50, 60), rotation
// 10 and opacity 200, and the tests tell these base values apart from keyframe values.
class TimelineManagerTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        scene = runningScene();
        screen = QCoreLayer::Layer("TimelineDemo");
        // A failed ASSERT here makes GoogleTest skip the test body but still run TearDown, so the
        // pointers start as null and TearDown checks the manager.
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        manager = screen->getCCBAnimationManager();
        ASSERT_NE(manager, nullptr);
        manager->setDelegate(&recorder);
        box = screen->getCcbVarByName<engine::Node>("box");
        flag = screen->getCcbVarByName<engine::Node>("flag");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(flag, nullptr);
    }
    void TearDown() override {
        // The manager holds the address of a fixture member. It is detached before the base
        // fixture shuts the engine down, so nothing reported during that shutdown reaches the
        // recorder.
        if (manager) manager->setDelegate(nullptr);
        ScreensFixture::TearDown();
    }
    // A tween time of zero puts the first frame in place during the call itself, so tests can
    // check it before stepping any time.
    void play(const std::string& name) {
        manager->runAnimationsForSequenceNamedTweenDuration(name, 0.f, recorder.callback());
    }

    engine::Scene* scene = nullptr;
    QCoreLayer* screen = nullptr;
    zuvream::ZUVAnimationManager* manager = nullptr;
    engine::Node* box = nullptr;
    engine::Node* flag = nullptr;
    Recorder recorder;
};

TEST_F(TimelineManagerTest, SequenceRunsFromItsFirstFrameAndReportsCompletionAfterItsDuration) {
    play("in");
    EXPECT_EQ(manager->getRunningSequenceName(), "in");
    // First frame at once: first keyframes, and a lone keyframe holds from the start.
    EXPECT_EQ(box->getPosition(), engine::Vec2(100, 200));
    EXPECT_FLOAT_EQ(box->getRotation(), 45.f);

    stepSeconds(1.f);
    EXPECT_NEAR(box->getPosition().x, 200.f, 0.01f);
    EXPECT_FLOAT_EQ(box->getRotation(), 45.f);

    // With the 60 frames before, this makes 119 of the 120 frames in the two-second sequence.
    // Completion must not come a frame early; the next single step brings it.
    stepFrames(59);
    EXPECT_TRUE(recorder.events.empty());
    stepFrames(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 1", "completed in"}));
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "in");
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    // Finishing leaves the last keyframe in place. Only a stop or a reset returns box to its base
    // position.
    EXPECT_NEAR(box->getPosition().x, 300.f, 0.01f);
}

TEST_F(TimelineManagerTest, StartingAnotherSequenceStopsTheFirstAndRestoresBaseValues) {
    play("in");
    stepSeconds(0.75f);
    ASSERT_EQ(playedSounds(), std::vector<std::string>{"sfx/in_start.mp3"});
    play("out");
    // The stop is reported inside the call that starts "out", before any frame is stepped, and
    // callback and delegate each hear of it once.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 2", "stopped in"}));
    // "out" does not animate these: back to what the file gives them.
    EXPECT_EQ(box->getPosition(), engine::Vec2(50, 60));
    EXPECT_FLOAT_EQ(box->getRotation(), 10.f);
    EXPECT_FALSE(flag->isVisible());
    // This is the first keyframe of "out", not the base opacity, which is 200.
    EXPECT_EQ(box->getOpacity(), 255);

    recorder.events.clear();
    stepSeconds(0.5f);
    // Half a second into the fade leaves about half of 255, that is 127.5; the tolerance covers
    // rounding to a whole opacity.
    EXPECT_NEAR(box->getOpacity(), 127, 2);
    // "in" was cut at 0.75 s, so its own end would have fallen 1.25 s after the switch. Stepping
    // to 2 s in total goes past that point and would expose a timer left running.
    stepSeconds(1.5f);
    // Only "out" completes; the sound and callbacks of "in" never came.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 1", "completed out"}));
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"sfx/in_start.mp3"});
    EXPECT_EQ(box->getPosition(), engine::Vec2(50, 60));
}

TEST_F(TimelineManagerTest, ChainedSequenceFollowsWithTheSameCallback) {
    play("chainA");
    stepSeconds(1.f);
    // A handover is not a stop: no "stopped" entry appears. "chainB" is already running in the
    // same step that completes "chainA", and the callback given to play() once goes on to report
    // for both.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 0", "next chainA", "completed chainA"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "chainB");
    EXPECT_FLOAT_EQ(box->getScale(), 2.f);
    stepSeconds(1.f);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 0", "next chainA", "completed chainA",
                                                         "callback 1", "completed chainB"}));
    EXPECT_FLOAT_EQ(box->getScale(), 1.f);
}

TEST_F(TimelineManagerTest, SequenceChainedToItselfReportsEveryTurn) {
    play("loop");
    stepSeconds(1.5f);
    // Each turn gives the three handover events and never "callback 1", because a sequence chained
    // to itself does not reach a final end.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 0", "next loop", "completed loop",
                                                         "callback 0", "next loop", "completed loop",
                                                         "callback 0", "next loop", "completed loop"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "loop");
}

TEST_F(TimelineManagerTest, SpeedScalesTracksButNotTheCompletionTimerOrChannels) {
    play("in");
    // Set after the start, so it has to reach tracks that are already running. Half a second then
    // covers one second of the track, from x 100 to 200.
    manager->updateSpeed(2.f);
    stepSeconds(0.5f);
    EXPECT_NEAR(box->getPosition().x, 200.f, 0.01f);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"sfx/in_start.mp3"});
    stepSeconds(0.5f);
    EXPECT_NEAR(box->getPosition().x, 300.f, 0.01f);
    // The tracks reach their last keyframe after one second, while the completion and the end
    // sound wait for the full two. Code that raises the speed cannot take the completion event as
    // the moment when movement ends.
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"sfx/in_start.mp3"});
    stepSeconds(1.f);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 1", "completed in"}));
    EXPECT_EQ(playedSounds(), (std::vector<std::string>{"sfx/in_start.mp3", "sfx/in_end.mp3"}));

    // Tracks started later take the stored speed.
    play("in");
    // No second updateSpeed call: x reaches 200 after half a second only because the manager
    // applies the earlier factor of 2 to new tracks.
    stepSeconds(0.5f);
    EXPECT_NEAR(box->getPosition().x, 200.f, 0.01f);
}

TEST_F(TimelineManagerTest, VisibleTrackSwitchesAtItsKeyframeWhateverTheEasing) {
    play("in");
    EXPECT_TRUE(flag->isVisible());
    // Stops six frames before the one-second mark. A track that blended or switched early would
    // already show here, while the remaining 0.1 s must bring the change.
    stepSeconds(0.9f);
    EXPECT_TRUE(flag->isVisible());
    stepSeconds(0.1f);
    EXPECT_FALSE(flag->isVisible());
}

TEST_F(TimelineManagerTest, CallbackChannelCallsTheScreenAndDispatchesEvents) {
    std::vector<int> counts;
    // The second argument counts down, so the last of the three calls receives 1 and not 0.
    screen->callFuncCallBack = [&counts](engine::Node*, int remaining) { counts.push_back(remaining); };
    std::vector<std::string> eventNames;
    auto* listener = engine::EventListenerCustom::create(
        zuvream::ZUVAnimationManager::kCallbackChannelEvent, [&eventNames](engine::EventCustom* event) {
            // The user data is a pointer to a string; its text is copied into the list, so the
            // checks after the run do not depend on the event still existing.
            eventNames.push_back(*static_cast<std::string*>(event->getUserData()));
        });
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    // Played through the screen rather than play(), since the calls under test go to the screen's
    // own callback and not to the recorder.
    screen->playAnim("in");
    stepSeconds(2.f);
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(eventNames, std::vector<std::string>{"inHalfway"});
    // The listener's lambda refers to a local vector, so it has to be removed before the test
    // returns.
    director()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(TimelineManagerTest, TimelineSoundsFollowTheAudioSwitch) {
    engine::EngineConfig::setCCBAudioEnable(false);
    play("in");
    stepSeconds(2.f);
    // The same two seconds of "in" log a start and an end sound in the speed test, so an empty
    // list here comes from the switch and not from a lack of sounds.
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(TimelineManagerTest, MissingSequencesAreLoggedAndReportedAsStops) {
    engine::LogCapture log;
    play("in");
    stepSeconds(0.25f);
    recorder.events.clear();
    play("nosuch");
    EXPECT_TRUE(log.contains("nosuch"));
    // An unknown name still stops the running sequence first, and is then reported as a stop of
    // its own. Asking for a missing sequence therefore leaves nothing running.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"callback 2", "stopped in", "callback 2", "stopped nosuch"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_EQ(manager->getSequenceId("nosuch"), -1);
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("nosuch"), 0.f);

    // A chained id that names no sequence: completion, then the stop.
    recorder.events.clear();
    play("broken");
    stepSeconds(0.5f);
    // The handover is announced before the chained id is looked up, so "next" and "completed"
    // arrive even though nothing follows. The closing stop reaches only the callback; the delegate
    // gets no "stopped" entry.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"callback 0", "next broken", "completed broken", "callback 2"}));
    EXPECT_TRUE(log.contains("id 42"));
    // Another second must add nothing, which shows that the failed chain left no timer behind and
    // is not tried again.
    stepSeconds(1.f);
    EXPECT_EQ(recorder.events.size(), 4u);
}

TEST_F(TimelineManagerTest, RefreshingTheFirstFramePlaysNothing) {
    play("in");
    stepSeconds(0.5f);
    // Id 1 leaves box as the start of "out" does: opacity 255 from the keyframe, position from the
    // base values. The running "in" is stopped and reported as usual.
    manager->refreshStatusOnFirstFream(1, 0.f);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 2", "stopped in"}));
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_EQ(box->getPosition(), engine::Vec2(50, 60));
    stepSeconds(1.f);
    // Had the sequence been started, a second of fading would have lowered this value and further
    // events would have arrived.
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_EQ(recorder.events.size(), 2u);

    // -1: every animated node back to its base values.
    manager->refreshStatusOnFirstFream(-1, 0.f);
    EXPECT_EQ(box->getOpacity(), 200);
    EXPECT_FLOAT_EQ(box->getRotation(), 10.f);
}

TEST_F(TimelineManagerTest, ReplayingOneNodesTracksShiftsPositions) {
    engine::Node* copy = engine::Node::create();
    screen->addChild(copy);
    // Builds the tracks of box as one action for another node to run. The offset is added to the
    // positions: the last keyframe (300, 200) plus (10, 20) ends at (310, 220).
    engine::ActionInterval* replay = manager->getNodeAniByName("in", box, engine::Vec2(10, 20));
    ASSERT_NE(replay, nullptr);
    EXPECT_FLOAT_EQ(replay->getDuration(), 2.f);
    copy->runAction(replay);
    stepSeconds(2.f);
    EXPECT_NEAR(copy->getPosition().x, 310.f, 0.01f);
    EXPECT_NEAR(copy->getPosition().y, 220.f, 0.01f);
    EXPECT_EQ(manager->getNodeAniByName("out", flag, engine::Vec2()), nullptr) << "not animated by out";
    EXPECT_EQ(manager->getNodeAniByName("nosuch", box, engine::Vec2()), nullptr);
}

TEST_F(TimelineManagerTest, EasingTypesMapToTheirEases) {
    struct Case {
        int type;
        // type_info cannot be copied, so each case holds a reference; this is valid because
        // type_info objects live until the program ends.
        const std::type_info& expected;
    };
    const Case cases[] = {
        {0, typeid(zuvream::ZUVEaseInstant)},
        {2, typeid(engine::EaseIn)},
        {4, typeid(engine::EaseInOut)},
        {5, typeid(engine::EaseElasticIn)},
        {7, typeid(engine::EaseElasticInOut)},
        {8, typeid(engine::EaseBounceIn)},
        {13, typeid(engine::EaseBackInOut)},
        {15, typeid(engine::EaseSineOut)},
        {17, typeid(engine::EaseExponentialIn)},
        {22, typeid(engine::EaseCircleActionInOut)},
        {23, typeid(engine::EaseQuadraticActionIn)},
        {27, typeid(engine::EaseCubicActionOut)},
        {31, typeid(engine::EaseQuarticActionInOut)},
        {34, typeid(engine::EaseQuinticActionInOut)},
        {35, typeid(zuvream::EaseBezierByTimeAction)},
    };
    const std::array<float, 4> values{0.1f, 0.2f, 0.3f, 0.4f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new move is made for each case, so no two eases wrap the same action. The type check
        // is exact, and a class derived from the expected ease would fail.
        engine::ActionInterval* eased =
            manager->getEaseAction(engine::MoveBy::create(1.f, {1, 0}), c.type, values);
        ASSERT_NE(eased, nullptr);
        EXPECT_EQ(typeid(*eased), c.expected);
    }
    auto* bezier = dynamic_cast<zuvream::EaseBezierByTimeAction*>(
        manager->getEaseAction(engine::MoveBy::create(1.f, {1, 0}), 35, values));
    ASSERT_NE(bezier, nullptr);
    // The first and last of the four values land in X1 and Y2, which would show a reversed order.
    EXPECT_FLOAT_EQ(bezier->getX1(), 0.1f);
    EXPECT_FLOAT_EQ(bezier->getY2(), 0.4f);

    // Linear and unknown types leave the segment alone; delayed instants are never eased.
    engine::LogCapture log;
    for (int type : {1, 36}) {
        engine::ActionInterval* move = engine::MoveBy::create(1.f, {1, 0});
        // Compares pointers: the same action must come back, not an equal copy or a wrapper around
        // it.
        EXPECT_EQ(manager->getEaseAction(move, type, values), move);
    }
    EXPECT_TRUE(log.contains("ZUVReader: Unknown easing type 36"));
    engine::ActionInterval* delayed =
        engine::Sequence::create(engine::DelayTime::create(1.f), engine::Show::create());
    // Type 0 wrapped a plain move in ZUVEaseInstant in the table above, so here the kind of action
    // decides, not the type number.
    EXPECT_EQ(manager->getEaseAction(delayed, 0, values), delayed);
}

TEST_F(TimelineManagerTest, AnimationResetOnAFileWithoutAutoPlayRestoresBaseValues) {
    play("in");
    // Confirms that box has left its base position; otherwise the check after the reset would pass
    // even if nothing had happened.
    ASSERT_EQ(box->getPosition(), engine::Vec2(100, 200));
    // The screen's own root is the root of an embedded file to a parent timeline.
    auto* reset = zuvream::ZUVAnimation::create(-1);
    // The action is driven by hand, start and then one update to its end, so the reset shows
    // without stepping frames.
    reset->startWithTarget(screen);
    reset->update(1.f);
    EXPECT_EQ(box->getPosition(), engine::Vec2(50, 60));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"callback 2", "stopped in"}));
}

TEST_F(TimelineManagerTest, UnknownPropertiesAreLoggedAndLeftAlone) {
    engine::LogCapture log;
    zuvream::ZUVKeyframe* keyframe = zuvream::ZUVKeyframe::create();
    keyframe->setTime(1.f);
    keyframe->setValue(engine::Value(5));
    // No action can be built for a property the manager does not know, so callers have to expect
    // null from this call.
    EXPECT_EQ(manager->getAction(nullptr, keyframe, "wobble", box), nullptr);
    EXPECT_TRUE(log.contains("ZUVReader: Failed to create animation for property: wobble"));
    manager->setAnimatedProperty("wobble", box, engine::Value(5), nullptr, 0.f);
    EXPECT_TRUE(log.contains("unsupported property name is wobble"));
    // Particle parameters on a plain node: logged, nothing set.
    log.clear();
    // The log was cleared first, so the text found below can come only from this call.
    manager->setAnimatedProperty(
        "speed", box, engine::Value(engine::ValueVector{engine::Value(1), engine::Value(2)}), nullptr, 0.f);
    EXPECT_TRUE(log.contains("speed"));
}

// Uses the plain screens fixture, because these checks need a different file and its two managers
// instead of the "TimelineDemo" setup.
class EmbeddedTimelineTest : public ScreensFixture {};

TEST_F(EmbeddedTimelineTest, AnimationKeyframeStartsTheEmbeddedAutoPlaySequence) {
    engine::Scene* scene = runningScene();
    QCoreLayer* screen = QCoreLayer::Layer("EmbeddedDemo");
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    engine::Node* spinner = screen->getCcbVarByName<engine::Node>("spinner");
    ASSERT_NE(spinner, nullptr);
    // The spinner is the root of the embedded file and carries a manager of its own, apart from
    // the one that plays "go".
    zuvream::ZUVAnimationManager* inner = zuvream::ZUVAnimationManager::fromNode(spinner);
    ASSERT_NE(inner, nullptr);
    // front() on an empty container is undefined, so the count has to be checked first.
    ASSERT_NE(spinner->getChildrenCount(), 0u);
    engine::Node* dot = spinner->getChildren().front();

    screen->playAnim("go");
    // The first frame resets the embedded file; its sequence starts at 0.5 s.
    stepSeconds(0.25f);
    EXPECT_EQ(inner->getRunningSequenceName(), "");
    EXPECT_FLOAT_EQ(dot->getRotation(), 0.f);
    stepSeconds(0.25f);
    EXPECT_EQ(inner->getRunningSequenceName(), "auto");
    stepSeconds(0.5f);
    // Measured from the start of "auto" at 0.5 s, not from the start of "go": one second after
    // playAnim the dot has turned for half a second.
    EXPECT_NEAR(dot->getRotation(), 45.f, 0.01f);

    // The action keeps the id it resolved -2 to.
    auto* action = zuvream::ZUVAnimation::create(-2);
    action->startWithTarget(spinner);
    action->update(1.f);
    // -2 is a request that is resolved when the action runs; afterwards it reports the real id, 3
    // in this file.
    EXPECT_EQ(action->getAnimationId(), 3);
    // -1 without an embedded auto-play sequence would reset; none here: the
    // node without a manager of its own is left alone.
    auto* orphan = zuvream::ZUVAnimation::create(0);
    orphan->startWithTarget(dot);
    orphan->update(1.f);
    // Running the action on such a node must not create a manager for it as a side effect.
    EXPECT_EQ(zuvream::ZUVAnimationManager::fromNode(dot), nullptr);
}

}  // namespace

namespace {

// No recorder or delegate is attached here, so the object count reflects only the screen and what
// its run creates.
class ManagerLifetimeTest : public uiscreens_test::ScreensFixture {};

TEST_F(ManagerLifetimeTest, FilesLetGoOfEverythingWhenDropped) {
    // A JS-controlled file whose root is its own document outlet, and a screen
    // that played its sequences to the end.
    for (const char* file : {"JsOutletDemo", "TimelineDemo"}) {
        SCOPED_TRACE(file);
        engine::Scene* scene = runningScene();
        // Taken after the scene exists and before the screen is read, so the scene is part of the
        // baseline and anything the screen leaves behind shows as a surplus.
        const size_t before = engine::Ref::liveObjectCount();
        QCoreLayer* screen = QCoreLayer::Layer(file);
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        screen->playAnim("in");
        // Runs half a second past the two seconds of "in" in "TimelineDemo", so completion has
        // been handled before the screen is removed.
        stepSeconds(2.5f);
        screen->removeFromParentAndCleanup(true);
        // The count is read only after one more frame, which lets the engine finish work left over
        // from the removal. The screen pointer is not used again after that removal.
        stepFrames(1);
        EXPECT_EQ(engine::Ref::liveObjectCount(), before);
    }
}

}  // namespace
