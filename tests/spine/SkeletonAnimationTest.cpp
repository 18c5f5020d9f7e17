// The skeleton node under the engine's stepped frames: playing, bones and
// slots, nodes that follow a bone, bare nodes built from two files, and the
// skeleton-frame action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/spine/SkeletonFrameAction.h"
#include "engine_core/EngineFixture.h"

using namespace engine::spine;

namespace {

// Runs skeleton nodes through the engine's own frame steps, mostly as children of the running
// scene, and checks what a user of the node sees: completion frames, bone and slot poses,
// followers and track times. Most tests build a node with makeHero(), start an animation, call
// stepFrames() and read the result. Several compare two nodes that differ just in how often they
// are read, so that work skipped for a resting node can't show in its pose or times. Others change
// or remove the node from inside its own listeners, where control returns into a node that may be
// rebuilt or gone.
const std::string kFixtures = std::string(TEST_SOURCE_DIR) + "/fixtures/";

class SkeletonNodeTest : public engine_test::EngineFixture {
protected:
    // The base fixture goes first, since it sets up the engine that runningScene() then asks for
    // its scene.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runningScene();
    }
    // Returns null if the files give no node. The scene keeps the node alive, so callers hold a
    // plain pointer that is good until the node leaves the scene.
    SkeletonAnimation* makeHero(float scale = 1.f) {
        SkeletonAnimation* node =
            SkeletonAnimation::createWithFiles(kFixtures + "hero.skel", kFixtures + "hero.atlas", scale);
        if (node) scene->addChild(node);
        return node;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SkeletonNodeTest, CompletesAtTheDurationUnderFrameSteps) {
    struct Case {
        const char* what;
        float nodeScale;
        bool loop;
        std::vector<int> frames;  // frames (of 1/60 s) at which "idle" (1 s) completes
    };
    // Idle lasts 1 s, which is 60 frames. A node scale of 2 halves that to 30, and looping adds a
    // second completion at 120.
    const Case cases[] = {
        {"once", 1.f, false, {60}},
        {"looping", 1.f, true, {60, 120}},
        {"node time scale 2", 2.f, false, {30}},
    };
    for (const Case& c : cases) {
        SkeletonAnimation* hero = makeHero();
        ASSERT_NE(hero, nullptr);
        hero->setTimeScale(c.nodeScale);
        std::vector<int> completed;
        int frame = 0;
        // The listener captures frame and completed by reference, so it records the frame being
        // stepped when the notice arrives.
        hero->setAnimation(0, "idle", c.loop)->setCompleteListener([&](TrackEntry&) {
            completed.push_back(frame);
        });
        // 125 frames leave room for a second completion at 120 that comes a frame late, but end
        // well before a third at 180.
        for (frame = 1; frame <= 125; ++frame) stepFrames(1);
        // Sixty steps of 1/60 s add up to a hair under or over one second.
        ASSERT_EQ(completed.size(), c.frames.size()) << c.what;
        for (size_t i = 0; i < completed.size(); ++i) EXPECT_NEAR(completed[i], c.frames[i], 1) << c.what;
        // The listener refers to locals of this pass through the loop, so the node has to leave
        // before they go out of scope.
        hero->removeFromParent();
    }
}

TEST_F(SkeletonNodeTest, BonesSlotsAndSkins) {
    SkeletonAnimation* hero = makeHero(2.f);
    ASSERT_NE(hero, nullptr);
    Bone* arm = hero->findBone("arm");
    ASSERT_NE(arm, nullptr);
    // The arm stands at (30, 40) at scale 1, so a scale of 2 gives (60, 80).
    EXPECT_FLOAT_EQ(arm->getWorldX(), 60);
    EXPECT_FLOAT_EQ(arm->getWorldY(), 80);
    EXPECT_EQ(hero->findBone("tail"), nullptr);

    arm->rotation = 90;
    // Writing rotation changes the local pose alone; the world values read below are brought up to
    // date by this call.
    hero->updateWorldTransform();
    EXPECT_NEAR(arm->getWorldRotationX(), 90, 1e-4);
    // Turned by 90 degrees, the local x axis points up, so (10, 0) lands 10 above the arm: (60, 80
    // + 10). The load scale does not stretch the local point. worldToLocal() must undo this
    // exactly, within rounding.
    const engine::Vec2 tip = arm->localToWorld(engine::Vec2(10, 0));
    EXPECT_NEAR(tip.x, 60, 1e-4);
    EXPECT_NEAR(tip.y, 90, 1e-4);
    const engine::Vec2 back = arm->worldToLocal(tip);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    EXPECT_EQ(hero->findSlot("body")->getAttachment(), "body");
    // Changing the skin swaps what the body slot shows at once, with no frame stepped.
    EXPECT_TRUE(hero->setSkin("red"));
    EXPECT_EQ(hero->findSlot("body")->getAttachment(), "body_red");
    EXPECT_FALSE(hero->setAttachment("hand", "hand_open")) << "the red skin offers no open hand";
    EXPECT_TRUE(hero->setSkin("blue"));
    EXPECT_TRUE(hero->setAttachment("hand", "hand_open"));
    EXPECT_EQ(hero->findSlot("hand")->getAttachment(), "hand_open");
    EXPECT_TRUE(hero->setAttachment("hand", ""));
    EXPECT_FALSE(hero->setSkin("green"));
    // Puts the slots back as well as the bones: the hand slot, changed above, shows its set-up
    // attachment again.
    hero->setToSetupPose();
    EXPECT_EQ(hero->findSlot("hand")->getAttachment(), "hand");
    EXPECT_FLOAT_EQ(hero->getAnimationDuration("walk"), 0.5f);
    // An unknown animation reports a duration of 0 rather than failing.
    EXPECT_FLOAT_EQ(hero->getAnimationDuration("fly"), 0.f);
}

TEST_F(SkeletonNodeTest, ChildFollowsItsBone) {
    SkeletonAnimation* hero = makeHero();
    engine::Node* flag = engine::Node::create();
    ASSERT_TRUE(hero->addChildFollowingSlot(flag, "hand"));
    // The follower is placed when it is added; no frame has been stepped yet.
    EXPECT_EQ(flag->getPosition(), engine::Vec2(30, 40));
    EXPECT_FALSE(hero->addChildFollowingBone(engine::Node::create(), "tail"));

    hero->setAnimation(0, "wave", false);
    // Wave turns the arm by 90 degrees in 1 s, so 30 frames give 45. Nodes count rotation
    // clockwise and bones counter-clockwise, hence the minus sign. The tolerance of 1.5 is what
    // the arm turns in one frame.
    stepFrames(30);
    EXPECT_NEAR(flag->getRotation(), -45, 1.5) << "half way through the wave, turned against the clock";
    stepFrames(40);
    EXPECT_NEAR(flag->getRotation(), -90, 1e-3);

    // Track 1 leaves the finished wave on track 0 alone. Jump takes 0.25 s, or 15 frames, and then
    // holds its last key, which lifts the hand from 40 to 60.
    hero->setAnimation(1, "jump", false);
    stepFrames(20);
    EXPECT_NEAR(flag->getPosition().y, 60, 1e-3) << "the body jumped and the hand with it";

    flag->removeFromParent();
    stepFrames(1);  // a child taken away is let go, not moved any more
}

// A one-shot that has ended holds its last pose: each frame still counts its
// time and still puts back what it animates, whatever changed it from outside.
TEST_F(SkeletonNodeTest, AnEndedOneShotKeepsPosingItsLastKey) {
    struct Case {
        const char* what;
        std::function<void(SkeletonAnimation&)> change;
        float armRotation, armWorldY;  // after the next frame
        const char* hand;
    };
    // Each change disturbs the finished pose in its own way, and one frame must bring back what
    // wave animates: the arm's rotation and the hand slot. The body is not animated by wave, so
    // its move to 100 stays and carries the arm along.
    const Case cases[] = {
        {"nothing", [](SkeletonAnimation&) {}, 90, 40, "hand_open"},
        {"the animated bone turned", [](SkeletonAnimation& h) { h.findBone("arm")->rotation = 10; }, 90, 40,
         "hand_open"},
        {"a bone it does not animate moved", [](SkeletonAnimation& h) { h.findBone("body")->y = 100; }, 90,
         100, "hand_open"},
        {"the slot set back", [](SkeletonAnimation& h) { h.setAttachment("hand", "hand"); }, 90, 40,
         "hand_open"},
        {"world transforms taken for another pose and the pose put back",
         [](SkeletonAnimation& h) {
             // The local rotation ends up right again while the world transform still belongs to
             // 10 degrees. Checking local values alone would miss that, so the world rotation is
             // compared as well.
             h.findBone("arm")->rotation = 10;
             h.updateWorldTransform();
             h.findBone("arm")->rotation = 90;
         },
         90, 40, "hand_open"},
        {"set-up pose", [](SkeletonAnimation& h) { h.setToSetupPose(); }, 90, 40, "hand_open"},
        {"the bones alone to the set-up pose", [](SkeletonAnimation& h) { h.setBonesToSetupPose(); }, 90, 40,
         "hand_open"},
        {"one bone to its set-up pose", [](SkeletonAnimation& h) { h.findBone("arm")->setToSetupPose(); }, 90,
         40, "hand_open"},
        {"the animated bone turned on by a compound write",
         [](SkeletonAnimation& h) { h.findBone("arm")->rotation += 5; }, 90, 40, "hand_open"},
        {"another bone's value copied in",
         [](SkeletonAnimation& h) { h.findBone("arm")->rotation = h.findBone("body")->rotation; }, 90, 40,
         "hand_open"},
        {"another state's pose applied to the skeleton",
         [](SkeletonAnimation& h) {
             AnimationState other(h.getSkeletonData());
             other.setAnimation(0, "wave", false);
             // Wave turns the arm evenly, so at 0.25 s this other state leaves it at 22.5 degrees,
             // which the node's own state must then turn back to 90.
             other.update(0.25f);  // before its slot key: bones only
             other.apply(*h.getSkeleton());
         },
         90, 40, "hand_open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* hero = makeHero();
        ASSERT_NE(hero, nullptr);
        engine::Node* flag = engine::Node::create();
        ASSERT_TRUE(hero->addChildFollowingBone(flag, "arm"));
        TrackEntry* wave = hero->setAnimation(0, "wave", false);
        // 74 frames are about 1.23 s, past the 1 s of wave, so the entry is already at rest here.
        stepFrames(74);
        const float time = wave->getTrackTime();
        EXPECT_GT(time, 1.f);
        stepFrames(1);  // a step at rest whose time nothing reads
        // Moves the follower off its bone without touching the skeleton, so the node can't tell
        // from its pose that anything needs doing.
        flag->setPosition(engine::Vec2(-5, -5));
        c.change(*hero);
        stepFrames(1);
        // Two frames have passed since the time was read, one of them with nobody reading it; both
        // must be counted.
        EXPECT_NEAR(wave->getTrackTime(), time + 2.f / 60.f, 1e-5);
        const Bone& arm = *hero->findBone("arm");
        EXPECT_FLOAT_EQ(arm.rotation, c.armRotation);
        EXPECT_NEAR(arm.getWorldRotationX(), c.armRotation, 1e-3);
        EXPECT_NEAR(arm.getWorldY(), c.armWorldY, 1e-3);
        EXPECT_EQ(flag->getPosition(), arm.getWorldPosition()) << "the follower is put back on its bone";
        EXPECT_EQ(hero->findSlot("hand")->getAttachment(), c.hand);
        hero->removeFromParent();
    }

    // Looping again, or run backwards, the ended entry moves on from where its
    // time stands.
    for (const bool backwards : {false, true}) {
        SkeletonAnimation* hero = makeHero();
        TrackEntry* wave = hero->setAnimation(0, "wave", false);
        // The 75 frames bring the track time to 1.25 s, with the pose held at that of 1 s. Both
        // changes below start from 1.25, not from 1.
        stepFrames(75);
        if (backwards)
            wave->setTimeScale(-0.7f);
        else
            wave->setLoop(true);
        for (int frame = 0; frame < 30; ++frame) {
            stepFrames(1);
            const float t = wave->getTrackTime();
            // Backwards, the arm stays at 90 degrees until the time drops below 1: 0.25 s at a
            // rate of 0.7 takes about 21 frames, after which it turns back. Looping, it jumps to
            // the place of 1.25 in the loop, 0.25 or 22.5 degrees, and goes on from there.
            const float at = backwards ? std::min(t, 1.f) : std::fmod(t, 1.f);
            ASSERT_NEAR(hero->findBone("arm")->rotation, 90.f * at, 1e-3) << backwards << " frame " << frame;
        }
        hero->removeFromParent();
    }
}

// Track times of an ended one-shot add up bit for bit as one step after
// another would, whenever they are read, across time scale changes.
TEST_F(SkeletonNodeTest, RestingTrackTimesAddUpStepByStep) {
    SkeletonAnimation* watched = makeHero();
    SkeletonAnimation* left = makeHero();
    ASSERT_NE(watched, nullptr);
    ASSERT_NE(left, nullptr);
    TrackEntry* seen = watched->setAnimation(0, "wave", false);
    TrackEntry* unseen = left->setAnimation(0, "wave", false);
    // The changes pile up, as none is undone: a later one runs with the time scales of those
    // before it still in force. The last one disturbs the pose rather than the clock.
    const std::function<void(SkeletonAnimation&, TrackEntry&)> changes[] = {
        [](SkeletonAnimation&, TrackEntry&) {},
        [](SkeletonAnimation& h, TrackEntry&) { h.getState()->setTimeScale(1.5f); },
        [](SkeletonAnimation&, TrackEntry& e) { e.setTimeScale(0.3f); },
        [](SkeletonAnimation& h, TrackEntry&) { h.setTimeScale(2.5f); },
        [](SkeletonAnimation& h, TrackEntry&) { h.findBone("arm")->rotation = 3; },
    };
    int frame = 0;
    for (const auto& change : changes) {
        change(*watched, *seen);
        change(*left, *unseen);
        for (int i = 0; i < 150; ++i, ++frame) {
            // Reading makes this node's time current at every step, while the other node's is left
            // unread for all 150 frames of a change.
            const float before = seen->getTrackTime();  // read each step: added one step at a time
            if (i % 7 == 3) {
                stepFrames(1, 0.f);  // a frame of no time moves no time
                ASSERT_EQ(seen->getTrackTime(), before);
            }
            stepFrames(1);
        }
        // Compared exactly on purpose. Float sums depend on the order of rounding, so adding the
        // waiting frames up as one product could differ from adding them one by one.
        ASSERT_EQ(unseen->getTrackTime(), seen->getTrackTime()) << "frame " << frame;
        ASSERT_EQ(unseen->getAnimationTime(), seen->getAnimationTime());
    }
    EXPECT_GT(seen->getTrackTime(), 5.f);
    // The last change had turned the arm to 3 degrees; the ended wave must have put it back, even
    // though nobody read this node in between.
    EXPECT_FLOAT_EQ(left->findBone("arm")->rotation, 90);
}

// A resting node left alone for a while (its update asleep) answers every
// change as one that is stepped and read every frame does: its pose put back,
// its followers placed, its track times the same bits.
TEST_F(SkeletonNodeTest, ALeftAloneRestingNodeAnswersChangesAsOneReadEveryFrame) {
    // One scheduler serves both nodes, so a case that changes its time scale slows the two alike.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    struct Case {
        const char* what;
        std::function<void(SkeletonAnimation&, TrackEntry&)> change;
    };
    // The changes reach the node by different routes: through the node itself, its state, its
    // entry, its skeleton, a child or the scheduler. A resting node has to notice each of them.
    const Case cases[] = {
        {"the node's time scale", [](SkeletonAnimation& h, TrackEntry&) { h.setTimeScale(2.5f); }},
        {"the state's time scale",
         [](SkeletonAnimation& h, TrackEntry&) { h.getState()->setTimeScale(1.5f); }},
        {"the entry's time scale", [](SkeletonAnimation&, TrackEntry& e) { e.setTimeScale(0.3f); }},
        {"the frames' time scale",
         [scheduler](SkeletonAnimation&, TrackEntry&) { scheduler->setTimeScale(0.5f); }},
        {"the animated bone turned",
         [](SkeletonAnimation& h, TrackEntry&) { h.findBone("arm")->rotation = 10; }},
        {"the slot set back", [](SkeletonAnimation& h, TrackEntry&) { h.setAttachment("hand", "hand"); }},
        {"the slot set back on the skeleton",
         [](SkeletonAnimation& h, TrackEntry&) { h.getSkeleton()->setAttachment("hand", "hand"); }},
        {"set-up pose", [](SkeletonAnimation& h, TrackEntry&) { h.setToSetupPose(); }},
        {"a follower added and moved off its bone",
         [](SkeletonAnimation& h, TrackEntry&) {
             engine::Node* flag = engine::Node::create();
             h.addChildFollowingBone(flag, "arm");
             flag->setPosition(engine::Vec2(-5, -5));
         }},
        {"looped again", [](SkeletonAnimation&, TrackEntry& e) { e.setLoop(true); }},
        {"another animation queued",
         [](SkeletonAnimation& h, TrackEntry&) { h.addAnimation(0, "wave", false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* alone = makeHero();
        SkeletonAnimation* read = makeHero();
        ASSERT_NE(alone, nullptr);
        ASSERT_NE(read, nullptr);
        TrackEntry* a = alone->setAnimation(0, "wave", false);
        TrackEntry* r = read->setAnimation(0, "wave", false);
        // Wave ends after 60 frames, so both nodes have rested for about 40 by now.
        stepFrames(100);  // 40 frames past the end: nothing read
        (void)r->getTrackTime();
        // Both nodes get the same change between the same two frames, so any difference afterwards
        // comes from how they were read before.
        c.change(*alone, *a);
        c.change(*read, *r);
        for (int frame = 0; frame < 40; ++frame) {
            (void)read->getCurrent(0)->getTrackTime();  // read before every step
            // The node named read is asked through getCurrent(0) before this step rather than
            // through r, because the queued case puts another entry on the track.
            stepFrames(1);
            const Bone& armA = *alone->findBone("arm");
            const Bone& armR = *read->findBone("arm");
            // Exact equality again: a pose worked out after a rest must match the one worked out
            // each frame, not just come close.
            ASSERT_EQ(armA.rotation, armR.rotation) << "frame " << frame;
            ASSERT_EQ(armA.getWorldRotationX(), armR.getWorldRotationX()) << "frame " << frame;
            ASSERT_EQ(alone->findSlot("hand")->getAttachment(), read->findSlot("hand")->getAttachment());
            // Just the case that adds a follower gives the node a child here; in the others this
            // loop has nothing to check.
            for (engine::Node* child : alone->getChildren())
                ASSERT_EQ(child->getPosition(), armA.getWorldPosition()) << "frame " << frame;
        }
        EXPECT_EQ(alone->getCurrent(0)->getTrackTime(), read->getCurrent(0)->getTrackTime());
        EXPECT_EQ(alone->getCurrent(0)->getAnimationTime(), read->getCurrent(0)->getAnimationTime());
        // The scheduler outlives the case, so its scale goes back to 1 before the next pair of
        // nodes is made.
        scheduler->setTimeScale(1.f);
        alone->removeFromParent();
        read->removeFromParent();
    }
}

TEST_F(SkeletonNodeTest, ACompletionListenerMayRemoveTheNode) {
    SkeletonAnimation* hero = makeHero();
    // Captures the pointer by value, as the node is still alive when the notice begins. Removing
    // it takes away the scene's hold while the node's own update is running.
    hero->setAnimation(0, "jump", false)->setCompleteListener([hero](TrackEntry&) {
        hero->removeFromParent();
    });
    // Jump completes around frame 15, so the removal falls within these 20 frames. The two further
    // frames show that the scene steps on without the node.
    stepFrames(20);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    stepFrames(2);
}

TEST_F(SkeletonNodeTest, AListenerMayRebuildTheSkeletonWhileNotified) {
    SkeletonAnimation* node = SkeletonAnimation::create();
    scene->addChild(node);
    node->setDataFile(kFixtures + "hero.skel");
    node->setAtlasFile(kFixtures + "hero.atlas");
    // Replaces the state that is sending this notice, so the update has to get through the rest of
    // its work without the old tracks. The atlas set earlier is kept, which is why the data file
    // alone is enough to build again.
    node->setAnimation(0, "jump", false)->setCompleteListener([&](TrackEntry&) {
        node->setDataFile(kFixtures + "hero.skel");  // builds a fresh skeleton and state
        node->setAnimation(0, "walk", true);
    });
    stepFrames(20);
    ASSERT_NE(node->getCurrent(0), nullptr);
    // Walk was started on the fresh state from within the notice, and must survive the end of the
    // update that was under way.
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "walk");
}

// Listeners fired from inside a call (replacing the playing entry interrupts it)
// rather than from the frame update.
TEST_F(SkeletonNodeTest, ListenersOfAReplacedEntryMayRemoveOrRebuildTheNode) {
    for (const bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild ? "rebuild" : "remove");
        SkeletonAnimation* hero = makeHero();
        ASSERT_NE(hero, nullptr);
        bool ended = false;
        // Idle loops, so it is still playing when walk replaces it, and the interrupt notice then
        // runs inside that setAnimation() call.
        hero->setAnimation(0, "idle", true)->setInterruptListener([&](TrackEntry&) {
            ended = true;
            if (rebuild)
                hero->initWithData(SkeletonData::createFromFile(kFixtures + "hero.skel", nullptr, 1.f),
                                   nullptr);
            else
                hero->removeFromParent();
        });
        stepFrames(1);  // the pool lets go: the scene is the node's only owner
        const size_t liveBefore = engine::Ref::liveObjectCount();
        // In the remove case the node is destroyed before this call returns. Its result is
        // therefore not looked at, and hero is not used again.
        hero->setAnimation(0, "walk", true);
        EXPECT_TRUE(ended);
        if (rebuild) {
            stepFrames(2);
            // Walk was asked of the state that the listener replaced, so it must not turn up on
            // the new one.
            EXPECT_EQ(hero->getCurrent(0), nullptr);  // the fresh state plays nothing yet
            hero->removeFromParent();
        } else {
            EXPECT_EQ(scene->getChildrenCount(), 0u);
            EXPECT_EQ(engine::Ref::liveObjectCount(), liveBefore - 1);  // the node is gone
        }
    }
}

TEST_F(SkeletonNodeTest, NodeWideListenersSeeEveryEntry) {
    SkeletonAnimation* hero = makeHero();
    std::vector<std::string> seen;
    // Set before anything plays, since the start notice for walk is sent from inside
    // setAnimation().
    hero->setStartListener([&](TrackEntry& e) { seen.push_back("start " + e.getAnimationName()); });
    hero->setEventListener([&](TrackEntry&, const Event& e) { seen.push_back("event " + e.getName()); });
    hero->setAnimation(0, "walk", false);
    hero->addAnimation(0, "wave", false);
    // 90 frames are 1.5 s. Walk takes 0.5 s, with both its steps in the first half, then wave
    // starts and reaches its shout at about 1.25 s.
    stepFrames(90);
    EXPECT_EQ(seen, (std::vector<std::string>{"start walk", "event step", "event step", "start wave",
                                              "event shout"}));
}

TEST_F(SkeletonNodeTest, BareNodeBuildsOnceBothFilesAreSet) {
    // One file alone must not build anything; whichever file comes second sets off the build.
    for (bool dataFirst : {true, false}) {
        SkeletonAnimation* node = SkeletonAnimation::create();
        if (dataFirst) {
            node->setDataFile(kFixtures + "hero.skel");
            EXPECT_FALSE(node->hasSkeleton());
            node->setAtlasFile(kFixtures + "hero.atlas");
        } else {
            node->setAtlasFile(kFixtures + "hero.atlas");
            EXPECT_FALSE(node->hasSkeleton());
            node->setDataFile(kFixtures + "hero.skel");
        }
        EXPECT_TRUE(node->hasSkeleton());
        EXPECT_NE(node->findBone("arm"), nullptr);
    }
    SkeletonAnimation* bare = SkeletonAnimation::create();
    // With no skeleton there is no state to play on, so calls return null instead of failing.
    EXPECT_EQ(bare->setAnimation(0, "idle", false), nullptr) << "no skeleton, nothing plays";
    EXPECT_EQ(bare->findBone("arm"), nullptr);
}

TEST_F(SkeletonNodeTest, DamagedOrMissingFilesGiveNoNode) {
    engine::LogCapture log;
    // The file exists but holds the wrong kind of data, so this tests the parser's refusal; the
    // next call tests a file that can't be opened.
    EXPECT_EQ(SkeletonAnimation::createWithFiles(kFixtures + "hero.atlas", kFixtures + "hero.atlas"), nullptr)
        << "an atlas is no skeleton";
    EXPECT_TRUE(log.contains("skeleton"));
    EXPECT_EQ(SkeletonAnimation::createWithFiles(kFixtures + "none.skel", kFixtures + "hero.atlas"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
}

TEST_F(SkeletonNodeTest, SharedDataServesManyNodes) {
    auto atlas = Atlas::createFromFile(kFixtures + "hero.atlas", false);
    auto data = SkeletonData::createFromFile(kFixtures + "hero.skel", atlas.get());
    SkeletonAnimation* a = SkeletonAnimation::createWithData(data);
    SkeletonAnimation* b = SkeletonAnimation::createWithData(data);
    scene->addChild(a);
    scene->addChild(b);
    // Turns the arm of one node only. The data behind both is the same object, so a pose kept
    // there would show up on the other node.
    a->findBone("arm")->rotation = 30;
    a->updateWorldTransform();
    EXPECT_EQ(a->getSkeletonData(), b->getSkeletonData());
    EXPECT_FLOAT_EQ(b->findBone("arm")->rotation, 0) << "each node has its own pose";
}

TEST_F(SkeletonNodeTest, SkeletonFrameActionPlaysOrEmptiesTrackZero) {
    SkeletonAnimation* hero = makeHero();
    // A second track and a turned bone give the action something to clear; without them the checks
    // below would pass even if it just started walk.
    hero->setAnimation(1, "jump", true);
    hero->findBone("arm")->rotation = 20;
    hero->runAction(SkeletonFrameAction::create(SkeletonFrame{"walk", 0, true}));
    stepFrames(1);
    ASSERT_NE(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCurrent(0)->getAnimationName(), "walk");
    EXPECT_TRUE(hero->getCurrent(0)->getLoop());
    EXPECT_EQ(hero->getCurrent(1), nullptr) << "the other tracks were cleared";
    EXPECT_FLOAT_EQ(hero->findBone("arm")->rotation, 0) << "back to the set-up pose";

    hero->runAction(SkeletonFrameAction::create(SkeletonFrame{"Null", 0, false}));
    stepFrames(1);
    ASSERT_NE(hero->getCurrent(0), nullptr);
    // The name Null is taken as a request for an empty animation: there is an entry on the track,
    // but it has no animation behind it.
    EXPECT_EQ(hero->getCurrent(0)->getAnimation(), nullptr) << "an empty animation";
}

}  // namespace
