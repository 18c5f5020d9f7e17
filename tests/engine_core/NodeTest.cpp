/*
 * Exercises the scene graph node: child order, parent rules, transforms, colour cascade,
 * life-cycle walks, ownership and the ties to actions and the scheduler. Tests build small trees,
 * change them and compare the outcome with lists of names, call logs or counts of live objects.
 * Ownership runs through it all: a created node is first held by the autorelease pool, stepping a
 * frame drains that pool, and from then on only parents and explicit retains keep a node alive.
 * Tests that count objects or wait for a node's end therefore step a frame first or use nodes that
 * never entered the pool. Small node subclasses change the tree from inside callbacks, to check
 * that a walk in progress copes with it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Scheduler.h"
#include "engine/base/WeakRef.h"

namespace engine_test {
namespace {

using namespace engine;

class NodeTest : public EngineFixture {};

// Lists the names in the order getChildren gives, which is what the ordering tests compare.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* c : parent->getChildren()) names.push_back(c->getName());
    return names;
}

// The result is held by the pool only, so a caller that steps a frame must have added it to a
// parent or retained it by then.
Node* named(const char* name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    Node* parent = Node::create();
    // Expected order: the two at -1 by arrival (b, e), then the two at 0 (a, c), then d at 1.
    parent->addChild(named("a"), 0);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 0);
    parent->addChild(named("d"), 1);
    parent->addChild(named("e"), -1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    // Setting a z again counts as a new arrival among its equals.
    parent->getChildByName("a")->setLocalZOrder(0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    // A z below all the others moves d from the last place to the first.
    parent->reorderChild(parent->getChildByName("d"), -5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"d", "b", "e", "c", "a"}));
}

TEST_F(NodeTest, FindsAndRemovesChildrenByTagAndName) {
    Node* parent = Node::create();
    Node* tagged = Node::create();
    // The second argument is the z order and the third the tag.
    parent->addChild(tagged, 0, 12);
    parent->addChild(named("x"));
    EXPECT_EQ(parent->getChildByTag(12), tagged);
    // The child "x" was added without a tag, and asking for the invalid tag must not find it.
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    parent->removeChildByTag(12);
    parent->removeChildByName("x");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Opened only now, so that it holds what the failed removal says and nothing from the
    // successful ones.
    LogCapture capture;
    parent->removeChildByTag(99);
    EXPECT_TRUE(capture.contains("no child with tag 99"));
}

TEST_F(NodeTest, RefusesSecondParentsAndCycles) {
    LogCapture capture;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    // b already has a parent, so this add is refused and b stays with a.
    c->addChild(b);
    EXPECT_EQ(b->getParent(), a);
    // a is the parent of b, so this add would close a loop. It is refused too, which makes one
    // logged line for each refusal.
    b->addChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(capture.lines().size(), 2u);
}

// One node setup with a point in the node's own space and the place where that point must land in
// the world. Rotation and skew are in degrees, and a positive rotation turns clockwise.
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY;
    float rotation;
    float skewX;
    Vec2 local;
    Vec2 expectedWorld;
};

TEST_F(NodeTest, NodeToWorldFollowsAnchorScaleRotationAndSkew) {
    // The third case, traced: the anchor of a 100 by 50 node is (50, 25), so local (100, 50) lies
    // (50, 25) away from it. Scale 2 makes that (100, 50), a clockwise quarter turn makes it (50,
    // -100), and adding the position (200, 300) gives (250, 200). In the skew case x grows by y *
    // tan 45, so (0, 10) lands on (10, 10).
    const TransformCase cases[] = {
        {"plain offset", {10, 20}, {0, 0}, false, 1, 1, 0, 0, {5, 5}, {15, 25}},
        {"centre anchor", {200, 300}, {0.5f, 0.5f}, false, 1, 1, 0, 0, {50, 25}, {200, 300}},
        {"anchor, scale 2, turned 90 clockwise",
         {200, 300},
         {0.5f, 0.5f},
         false,
         2,
         2,
         90,
         0,
         {100, 50},
         {250, 200}},
        {"anchor ignored for position", {200, 300}, {0.5f, 0.5f}, true, 1, 1, 0, 0, {0, 0}, {200, 300}},
        {"scale x only", {0, 0}, {0, 0}, false, 3, 1, 0, 0, {10, 10}, {30, 10}},
        {"skew x 45", {0, 0}, {0, 0}, false, 1, 1, 0, 45, {0, 10}, {10, 10}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize(Size(100, 50));
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setPosition(c.position);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        n->setSkewX(c.skewX);
        const Vec2 world = n->convertToWorldSpace(c.local);
        EXPECT_TRUE(world.fuzzyEquals(c.expectedWorld, 1e-3f)) << world.x << "," << world.y;
        // The way back must return the starting point, which checks the inverse transform in each
        // case as well.
        EXPECT_TRUE(n->convertToNodeSpace(world).fuzzyEquals(c.local, 1e-3f));
    }
}

TEST_F(NodeTest, WorldConversionsChainThroughParents) {
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(2.f);
    Node* child = Node::create();
    child->setPosition(5, 5);
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    parent->addChild(child);
    // The child's anchor (5, 5) sits at (5, 5) in the parent, so its corner falls on the parent's
    // origin, which is at (10, 20) in the world.
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(0, 0)).fuzzyEquals(Vec2(10, 20), 1e-4f));
    // The AR variants measure from the anchor point: (5, 5) scaled by 2 plus (10, 20) gives (20,
    // 30).
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2(0, 0)).fuzzyEquals(Vec2(20, 30), 1e-4f));
    EXPECT_TRUE(child->convertToNodeSpaceAR(Vec2(20, 30)).fuzzyEquals(Vec2(0, 0), 1e-4f));
    // The parent has no size, so it turns about its position (10, 20). The child's anchor, (10,
    // 10) away from there, swings round to (-10, -10) away, which is (0, 10).
    parent->setRotation(180.f);
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2(0, 0)).fuzzyEquals(Vec2(0, 10), 1e-4f));
}

// A world transform asked for twice is kept in between; every change that moves
// a node of the chain, or changes a parent, is seen by the next query.
TEST_F(NodeTest, KeptWorldTransformsFollowEveryChange) {
    // Rebuilds the node-to-world transform from the single node-to-parent steps, going up the
    // chain, without asking for the kept world transform. It is the reference the kept one is held
    // against.
    const auto fresh = [](const Node* n) {
        AffineTransform t = n->getNodeToParentTransform();
        for (const Node* p = n->getParent(); p; p = p->getParent())
            t = t.concat(p->getNodeToParentTransform());
        return t;
    };
    // Compares without a tolerance, so the kept transform has to be exactly the rebuilt one and a
    // slightly outdated value cannot pass.
    const auto same = [](const AffineTransform& x, const AffineTransform& y) {
        return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
    };
    const struct {
        const char* name;
        // Plain function pointers suffice because the lambdas capture nothing; each gets the whole
        // chain and touches only the nodes it changes.
        void (*change)(Node* root, Node* a, Node* b, Node* c);
    } changes[] = {
        {"own position", [](Node*, Node*, Node*, Node* c) { c->setPosition(Vec2(7.f, -3.f)); }},
        {"parent scale", [](Node*, Node*, Node* b, Node*) { b->setScale(1.5f, 0.5f); }},
        {"grandparent rotation", [](Node*, Node* a, Node*, Node*) { a->setRotation(30.f); }},
        {"root skew", [](Node* root, Node*, Node*, Node*) { root->setSkewX(10.f); }},
        {"parent anchor", [](Node*, Node*, Node* b, Node*) { b->setAnchorPoint(Vec2(0.25f, 1.f)); }},
        {"parent size under an anchor",
         [](Node*, Node*, Node* b, Node*) { b->setContentSize(Size(80.f, 10.f)); }},
        {"anchor ignored", [](Node*, Node* a, Node*, Node*) { a->setIgnoreAnchorPointForPosition(true); }},
        {"moved to another parent",
         [](Node* root, Node*, Node*, Node* c) {
             // Removing c gives up the old parent's hold on it, so this hold carries it over until
             // root owns it.
             c->retain();
             c->removeFromParent();
             root->addChild(c);
             c->release();
         }},
        {"parent taken off its own parent", [](Node*, Node* a, Node* b, Node*) { a->removeChild(b, false); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        Node* root = Node::create();
        Node* a = Node::create();
        Node* b = Node::create();
        Node* c = Node::create();
        // root and b are held for the whole round: the last change takes b off a, and c, which
        // hangs under b, is still read after that.
        root->retain();
        b->retain();
        root->setPosition(Vec2(100.f, 50.f));
        a->setContentSize(Size(40.f, 40.f));
        a->setAnchorPoint(Vec2(0.5f, 0.5f));
        a->setPosition(Vec2(10.f, 20.f));
        b->setContentSize(Size(20.f, 30.f));
        b->setAnchorPoint(Vec2(0.5f, 0.5f));
        b->setRotation(15.f);
        c->setPosition(Vec2(1.f, 2.f));
        root->addChild(a);
        a->addChild(b);
        b->addChild(c);
        // This query and the next make the chain keep its transforms before anything changes.
        // Without them the later query would calculate from scratch and could not show a kept
        // value that missed the change.
        const Vec2 before = c->convertToWorldSpace(Vec2(3.f, 4.f));
        ASSERT_TRUE(same(c->getNodeToWorldTransform(), fresh(c)));
        change.change(root, a, b, c);
        EXPECT_TRUE(same(c->getNodeToWorldTransform(), fresh(c)));
        EXPECT_TRUE(same(c->getWorldToNodeTransform(), fresh(c).inverse()));
        // Proves that the change really moved the point; otherwise an outdated transform would
        // look just as right as a new one.
        EXPECT_NE(c->convertToWorldSpace(Vec2(3.f, 4.f)), before);
        b->release();
        root->release();
    }
}

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    n->setPosition(0, 0);
    n->setRotation(90.f);
    // Centred on the origin, the node spans -50 to 50 by -25 to 25. The quarter turn swaps the
    // two, so the box starts at (-25, -50) and measures 50 by 100.
    const Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), -25.f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), -50.f, 1e-3f);
    EXPECT_NEAR(box.size.width, 50.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 100.f, 1e-3f);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    // The displayed value is the node's own times the parent's displayed one: 255 * 128 / 255 =
    // 128. The child's own opacity stays 255.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    // 128 * 128 / 255 is a little over 64 and is cut to 64. The grandchild, opaque itself, now
    // shows the same because the child passes its value on.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    // Added later: takes the parent's displayed values at once.
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    // Leaving the parent (or the parent stopping the cascade) restores its own values.
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
}

TEST_F(NodeTest, OwnershipLeavesNothingBehind) {
    // Taken before this test makes anything, so whatever it leaves behind shows up as a difference
    // at the end.
    const size_t before = Ref::liveObjectCount();
    {
        Scene* scene = runningScene();
        Node* parent = Node::create();
        scene->addChild(parent);
        for (int i = 0; i < 5; ++i) parent->addChild(Node::create());
        Node* keeper = Node::create();
        parent->setUserObject(keeper);
        // One hold comes from create, which the pool has not given back yet, and one from being
        // the user object.
        EXPECT_EQ(keeper->getReferenceCount(), 2u);
        parent->runAction(MoveBy::create(10.f, Vec2(1, 1)));
        parent->schedule([](float) {}, 1.f, "tick");
        stepFrames(2);
        // Keeps the parent alive past its removal, so that its actions and timers can still be
        // asked about.
        parent->retain();
        parent->removeFromParent();
        EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
        EXPECT_FALSE(parent->isScheduled("tick"));
        parent->release();
        // Drains the pool, so that holds still waiting there do not count as objects left behind.
        stepFrames(1);
    }
    // Resetting comes before the count, so that what the director still holds is let go first.
    Director::resetForTest();
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesActionsAndTimersUntilReadded) {
    Scene* scene = runningScene();
    Node* mover = Node::create();
    scene->addChild(mover);
    int ticks = 0;
    mover->schedule([&](float) { ++ticks; }, "tick");
    mover->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    stepFrames(10);
    // The pool was drained by the frames above, so the scene is the mover's only owner and removal
    // alone would end it.
    mover->retain();
    // With false the removal skips the cleanup: action and timer stay registered but paused, which
    // the unchanged count and position after ten more frames show.
    mover->removeFromParentAndCleanup(false);
    stepFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(mover->getPositionX(), 10.f, 1e-3f);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(mover->isScheduled("tick"));
    scene->addChild(mover);
    stepFrames(10);
    EXPECT_EQ(ticks, 20);
    // Ten frames of a sixtieth of a second at 60 units per second make 10 units. The ten frames
    // spent outside the scene add nothing, hence 20 and not 30.
    EXPECT_NEAR(mover->getPositionX(), 20.f, 1e-3f);
    // The default removal does clean up, so this time the timer is gone and not merely paused.
    mover->removeFromParent();
    EXPECT_FALSE(mover->isScheduled("tick"));
    mover->release();
}

// A node's pause holds the timers and updates it gets later, however it was
// paused and whether they come through the node or straight from the
// scheduler with the node as target.
TEST_F(NodeTest, APausedNodesLaterTimersAndUpdatesStartPaused) {
    enum class Pause { LeftTheScene, ByTheNode, ByTheScheduler };
    enum class Add { NodeTimer, SchedulerTimer, SchedulerUpdate };
    const Pause pauses[] = {Pause::LeftTheScene, Pause::ByTheNode, Pause::ByTheScheduler};
    const Add adds[] = {Add::NodeTimer, Add::SchedulerTimer, Add::SchedulerUpdate};
    // Runs all nine pairings of a way to pause with a way to add an entry.
    for (Pause pause : pauses) {
        for (Add add : adds) {
            const std::string what =
                "pause " + std::to_string(int(pause)) + ", add " + std::to_string(int(add));
            // Each pairing starts from a fresh director, so no pause or timer of the one before
            // can leak into it. The scene and the scheduler have to be fetched again afterwards.
            Director::resetForTest();
            Scene* scene = runningScene();
            Scheduler* scheduler = director()->getScheduler();
            Node* node = Node::create();
            scene->addChild(node);
            stepFrames(1);
            if (pause == Pause::LeftTheScene) {
                // This hold bridges the time outside the scene and is given back below, once the
                // scene owns the node again.
                node->retain();
                node->removeFromParentAndCleanup(false);
            } else if (pause == Pause::ByTheNode) {
                node->pause();
            } else {
                scheduler->pauseTarget(node);
            }
            // Nothing has been scheduled for the node by this test yet, and it must already count
            // as paused; the entry added next depends on that.
            EXPECT_TRUE(scheduler->isTargetPaused(node)) << what;
            int fired = 0;
            if (add == Add::NodeTimer) {
                node->schedule([&](float) { ++fired; }, "tick");
            } else if (add == Add::SchedulerTimer) {
                // The false asks for an entry that is not paused, yet the node's own pause has to
                // win. The same goes for the update below.
                scheduler->schedule([&](float) { ++fired; }, node, 0.f, false, "tick");
            } else {
                scheduler->scheduleUpdate(node, 0, false, [&](float) { ++fired; });
            }
            stepFrames(3);
            EXPECT_EQ(fired, 0) << what;
            EXPECT_TRUE(scheduler->isTargetPaused(node)) << what;
            if (pause == Pause::LeftTheScene) {
                scene->addChild(node);
                node->release();
            } else if (pause == Pause::ByTheNode) {
                node->resume();
            } else {
                scheduler->resumeTarget(node);
            }
            EXPECT_FALSE(scheduler->isTargetPaused(node)) << what;
            // Two frames give exactly two calls: the three frames spent paused are not made up
            // for.
            stepFrames(2);
            EXPECT_EQ(fired, 2) << what;
            // The callbacks refer to the counter of this round, so the node's entries have to go
            // before that counter does.
            node->removeFromParent();
        }
    }
}

// Timers and updates a node got straight from the scheduler go with its
// cleanup, and with the node itself when it goes without one.
TEST_F(NodeTest, SchedulerEntriesOfANodeGoWithItsCleanupAndItsEnd) {
    Scene* scene = runningScene();
    Scheduler* scheduler = director()->getScheduler();
    int fired = 0;
    Node* cleaned = Node::create();
    scene->addChild(cleaned);
    scheduler->schedule([&](float) { ++fired; }, cleaned, 0.f, false, "tick");
    scheduler->scheduleUpdate(cleaned, 0, false, [&](float) { ++fired; });
    // Never in a scene, so never paused: it runs until it goes.
    Node* loose = Node::create();
    // This becomes the node's only hold once the frame below has drained the pool, so the release
    // further down really ends it.
    loose->retain();
    scheduler->schedule([&](float) { ++fired; }, loose, 0.f, false, "tick");
    scheduler->scheduleUpdate(loose, 0, false, [&](float) { ++fired; });
    stepFrames(1);
    // Two nodes with a timer and an update each, over one frame, make four calls.
    EXPECT_EQ(fired, 4);
    cleaned->retain();
    cleaned->removeFromParent();
    EXPECT_FALSE(scheduler->isScheduled("tick", cleaned));
    EXPECT_FALSE(scheduler->isUpdateScheduled(cleaned));
    // Leaving the scene pauses a node, but after the cleanup no record of that pause may remain
    // either.
    EXPECT_FALSE(scheduler->isTargetPaused(cleaned));
    cleaned->release();
    // Saved before the release ends the node. From there on the address serves only as a key for
    // the scheduler and is never followed.
    const void* looseAddress = loose;
    loose->release();
    EXPECT_FALSE(scheduler->isScheduled("tick", looseAddress));
    EXPECT_FALSE(scheduler->isUpdateScheduled(looseAddress));
    // Entries that outlived their nodes would fire here and raise the count above four.
    stepFrames(2);
    EXPECT_EQ(fired, 4);
}

// A node that never scheduled anything is known to the scheduler by address
// only; what is made with that plain address after its cleanup goes with its
// end all the same.
TEST_F(NodeTest, EntriesMadeWithACleanedNodesAddressGoWithItsEnd) {
    enum Made { kTimer, kUpdate, kPause };
    for (const Made made : {kTimer, kUpdate, kPause}) {
        SCOPED_TRACE(made);
        Scene* scene = runningScene();
        Scheduler* scheduler = director()->getScheduler();
        int fired = 0;
        Node* node = Node::create();
        // Keeps the node alive through its removal and both cleanups, until the release below ends
        // it.
        node->retain();
        scene->addChild(node);
        stepFrames(1);
        node->removeFromParent();
        node->cleanup();  // a second cleanup finds nothing either
        // As a void pointer it tells the scheduler nothing about being a node, so the entries
        // below are filed under a bare address.
        void* address = node;
        if (made == kTimer) scheduler->schedule([&](float) { ++fired; }, address, 0.f, false, "tick");
        if (made == kUpdate) scheduler->scheduleUpdate(address, 0, false, [&](float) { ++fired; });
        if (made == kPause) scheduler->pauseTarget(address);
        node->release();
        EXPECT_FALSE(scheduler->isScheduled("tick", address));
        EXPECT_FALSE(scheduler->isUpdateScheduled(address));
        EXPECT_FALSE(scheduler->isTargetPaused(address));
        // Steps on after the node's end, to show that no leftover entry still fires.
        stepFrames(2);
        EXPECT_EQ(fired, 0);
    }
}

// Records its life-cycle calls in a shared list.
class Recorder : public Node {
public:
    // The list is borrowed, so it must outlive the last life-cycle call made on the node.
    static Recorder* create(const std::string& name, std::vector<std::string>* log) {
        auto* r = new Recorder();
        r->setName(name);
        r->_log = log;
        r->autorelease();
        return r;
    }
    void onEnter() override {
        // Each override writes its line before calling the base, which passes the call on to the
        // children. That is why a parent's line stands ahead of its child's in the log.
        _log->push_back(getName() + " enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->push_back(getName() + " enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        _log->push_back(getName() + " exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        _log->push_back(getName() + " exit");
        Node::onExit();
    }
    void cleanup() override {
        _log->push_back(getName() + " cleanup");
        Node::cleanup();
    }

private:
    std::vector<std::string>* _log = nullptr;
};

TEST_F(NodeTest, LifeCycleRunsParentsFirst) {
    std::vector<std::string> log;
    Scene* scene = runningScene();
    Recorder* parent = Recorder::create("p", &log);
    parent->addChild(Recorder::create("c", &log));
    scene->addChild(parent);
    // Each kind of call runs through the whole subtree before the next kind begins, so the child
    // has entered before the parent hears that the transition is done.
    EXPECT_EQ(log, (std::vector<std::string>{"p enter", "c enter", "p enterDone", "c enterDone"}));
    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"p exitStart", "c exitStart", "p exit", "c exit", "p cleanup",
                                             "c cleanup"}));
}

// On entering or leaving the stage, drops a sibling that nobody else holds.
class SiblingDropper : public Node {
public:
    // The flag picks the one callback that drops the sibling: true means onEnter, false means
    // onExit.
    static SiblingDropper* create(bool onEnterToo) {
        auto* n = new SiblingDropper();
        n->_onEnterToo = onEnterToo;
        n->autorelease();
        return n;
    }
    void onEnter() override {
        Node::onEnter();
        if (_onEnterToo) getParent()->removeChildByName("victim");
    }
    void onExit() override {
        Node::onExit();
        // The parent can still be asked for here, because the exit calls run before the node is
        // taken off its parent.
        if (!_onEnterToo) getParent()->removeChildByName("victim");
    }

private:
    bool _onEnterToo = false;
};

TEST_F(NodeTest, ASiblingDroppedByALifeCycleCallbackIsNotVisited) {
    for (const bool duringEnter : {true, false}) {
        SCOPED_TRACE(duringEnter ? "dropped in onEnter" : "dropped in onExit");
        std::vector<std::string> log;
        Scene* scene = runningScene();
        Node* parent = Node::create();
        // Needed because the removal from the scene would otherwise end the parent before its
        // children are looked at.
        parent->retain();
        parent->addChild(SiblingDropper::create(duringEnter));
        parent->addChild(Recorder::create("victim", &log));
        // For the exit round the parent has to be on stage beforehand; its entering drops nothing,
        // as the dropper then waits for onExit.
        if (!duringEnter) scene->addChild(parent);
        stepFrames(1);  // the pool lets go: the parent is the victim's only owner
        // Counted after the pool has drained, so that the only object missing later is the victim.
        const size_t liveBefore = Ref::liveObjectCount();
        if (duringEnter)
            scene->addChild(parent);
        else
            parent->removeFromParent();
        // The victim leaves before the parent's walk reaches it, which passes it by.
        const std::string call = duringEnter ? "victim enter" : "victim exit";
        EXPECT_EQ(std::count(log.begin(), log.end(), call), 0);
        EXPECT_EQ(Ref::liveObjectCount(), liveBefore - 1);  // the victim is gone
        EXPECT_EQ(childNames(parent).size(), 1u);
        parent->removeFromParent();
        parent->release();
    }
}

// Logs its life-cycle calls and its end; on its first call of one walk it
// drops its sibling "victim", adds a newcomer to its parent and takes itself
// off the parent.
class WalkMeddler : public Node {
public:
    enum Walk { kExitStart, kExit, kCleanup };
    static WalkMeddler* create(const std::string& name, std::vector<std::string>* log) {
        auto* n = new WalkMeddler();
        n->setName(name);
        n->_log = log;
        n->autorelease();
        return n;
    }
    // The end is logged too, so the list has to outlive the node itself and not just its last
    // callback.
    ~WalkMeddler() override { _log->push_back(getName() + " gone"); }
    // Arms the node for a single walk. The newcomer is retained because it has no parent yet;
    // called gives that hold back once the parent owns it.
    void meddleDuring(Walk walk, Node* newcomer) {
        _meddle = true;
        _walk = walk;
        _newcomer = newcomer;
        newcomer->retain();
    }
    void onExitTransitionDidStart() override {
        called(kExitStart, " exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        called(kExit, " exit");
        Node::onExit();
    }
    void cleanup() override {
        called(kCleanup, " cleanup");
        Node::cleanup();
    }

private:
    // Shared by the three overrides: logs the call, then changes the tree if this is the chosen
    // walk and it has not done so yet.
    void called(Walk walk, const char* what) {
        _log->push_back(getName() + what);
        if (!_meddle || walk != _walk) return;
        // Disarmed before anything is changed, since taking itself off below can bring the same
        // callback round again. That nested call must only log.
        _meddle = false;
        // Read while the node still has a parent; after removeFromParent there would be none to
        // ask.
        Node* parent = getParent();
        parent->removeChildByName("victim");
        parent->addChild(_newcomer);
        _newcomer->release();
        removeFromParent();
        // The name and the list are read after the node has left its parent, which works only
        // because the running walk still holds the node.
        _log->push_back(getName() + " still here");
    }
    std::vector<std::string>* _log = nullptr;
    bool _meddle = false;
    // Means something only while _meddle is set.
    Walk _walk = kExit;
    Node* _newcomer = nullptr;
};

TEST_F(NodeTest, ALeavingWalkCallsTheChildrenItStartedWithAndHoldsThem) {
    struct Case {
        WalkMeddler::Walk walk;
        const char* call;
        // The victim's calls of that kind: from its removal (which runs the
        // exit calls only while the parent still runs) and, in cleanup alone,
        // from the walk reaching it after it was dropped.
        int victimCalls;
    };
    const Case cases[] = {
        {WalkMeddler::kExitStart, " exitStart", 1},
        {WalkMeddler::kExit, " exit", 0},
        {WalkMeddler::kCleanup, " cleanup", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        std::vector<std::string> log;
        auto count = [&log](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
        // Gives the place of the first such entry, or the size of the log when there is none.
        auto at = [&log](const std::string& entry) {
            return std::find(log.begin(), log.end(), entry) - log.begin();
        };
        Scene* scene = runningScene();
        Node* parent = Node::create();
        parent->retain();
        WalkMeddler* meddler = WalkMeddler::create("meddler", &log);
        // The newcomer starts in the pool, but the meddler's hold carries it past the frame that
        // drains the pool.
        meddler->meddleDuring(c.walk, WalkMeddler::create("newcomer", &log));
        // The order of the children matters: the meddler must be met before the victim it drops,
        // and the bystander comes last to show that the walk reached the end.
        parent->addChild(meddler);
        parent->addChild(WalkMeddler::create("victim", &log));
        parent->addChild(WalkMeddler::create("bystander", &log));
        scene->addChild(parent);
        stepFrames(1);  // the pool lets go: the parent is its children's only owner
        // The newcomer is already alive and counted here, so adding it to the parent changes
        // nothing; only the meddler and the victim go, hence two fewer below.
        const size_t liveBefore = Ref::liveObjectCount();
        parent->removeFromParent();

        EXPECT_EQ(count("meddler still here"), 1);
        EXPECT_EQ(count("bystander" + std::string(c.call)), 1);
        // Added during the walk, so not part of it.
        EXPECT_EQ(count("newcomer" + std::string(c.call)), 0);
        EXPECT_EQ(count("victim" + std::string(c.call)), c.victimCalls);
        // Both dropped ones live until the walk has passed every child.
        EXPECT_GT(at("meddler gone"), at("meddler still here"));
        // A node let go at the moment of its removal would log its end before the bystander's
        // call.
        EXPECT_GT(at("victim gone"), at("bystander" + std::string(c.call)));
        EXPECT_GT(at("meddler gone"), at("bystander" + std::string(c.call)));
        EXPECT_EQ(Ref::liveObjectCount(), liveBefore - 2);
        EXPECT_EQ(childNames(parent), (std::vector<std::string>{"bystander", "newcomer"}));
        // The last hold on the parent, which in turn was the only owner of the two children left.
        parent->release();
        EXPECT_EQ(count("newcomer gone"), 1);
        EXPECT_EQ(count("bystander gone"), 1);
    }
}

TEST_F(NodeTest, VisitCountsVisibleNodesOnly) {
    Scene* scene = runningScene();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Node* hidden = Node::create();
    // This child is visible itself but hangs under a hidden node, and it must not be counted
    // either.
    hidden->addChild(Node::create());
    hidden->setVisible(false);
    layer->addChild(hidden);
    layer->addChild(Node::create(), -1);
    layer->addChild(Node::create(), 1);
    stepFrames(1);
    EXPECT_EQ(director()->getVisitedNodeCount(), 4u);  // scene, layer and the two shown
}

TEST_F(NodeTest, LayersFillTheWindowAndColourLayersKeepTheirColour) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
    // The fourth colour part becomes the layer's opacity and the first three its colour; the last
    // two arguments are width and height.
    LayerColor* colour = LayerColor::create(Color4B(10, 20, 30, 40), 100, 50);
    EXPECT_EQ(colour->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(colour->getOpacity(), 40);
    EXPECT_EQ(colour->getContentSize(), Size(100, 50));
    colour->changeWidth(70);
    EXPECT_EQ(colour->getContentSize(), Size(70, 50));
    // The two alphas are kept apart from the colours as start and end opacity.
    LayerGradient* gradient =
        LayerGradient::create(Color4B(255, 0, 0, 200), Color4B(0, 0, 255, 100), Vec2(1, 0));
    EXPECT_EQ(gradient->getStartColor(), Color3B(255, 0, 0));
    EXPECT_EQ(gradient->getEndColor(), Color3B(0, 0, 255));
    EXPECT_EQ(gradient->getStartOpacity(), 200);
    EXPECT_EQ(gradient->getEndOpacity(), 100);
    EXPECT_EQ(gradient->getVector(), Vec2(1, 0));
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// A node that owns a sibling picture, as a bubble does: its destructor takes
// the picture off their common parent.
class NodeWithPicture : public Node {
public:
    // Runs while the common parent may itself be going away. The picture is taken off first and
    // released second, so it is still alive for the first call.
    ~NodeWithPicture() override {
        if (picture) {
            picture->removeFromParent();
            picture->release();
        }
    }
    // Whoever sets this must retain the picture for it, as the destructor gives one hold back.
    // Null means there is no picture.
    Node* picture = nullptr;
};

// Held by its creator only (not by the autorelease pool), as nodes are once a
// frame has drained the pool.
template <class T>
T* held() {
    // A new object starts with one hold, which belongs to the caller, who has to release it. Since
    // create is not used, init is called by hand.
    auto* node = new T();
    node->init();
    return node;
}

TEST_F(NodeTest, ParentGoingAwayLetsAChildTakeASiblingOff) {
    // The picture stands either before or after its owner in the list, so it is taken off either
    // when the teardown has already dealt with it or when it is still to come.
    for (bool pictureFirst : {false, true}) {
        SCOPED_TRACE(pictureFirst);
        Node* parent = held<NodeWithPicture>();
        auto* owner = held<NodeWithPicture>();
        Node* picture = held<NodeWithPicture>();
        owner->picture = picture;
        picture->retain();
        if (pictureFirst) parent->addChild(picture);
        parent->addChild(owner);
        if (!pictureFirst) parent->addChild(picture);
        Node* other = held<NodeWithPicture>();
        parent->addChild(other);
        // Weak references report null once their node is gone, so the ends can be checked without
        // touching freed memory.
        WeakRef<Node> pictureRef(picture), otherRef(other);
        // After these releases the owner and the other node belong to the parent alone, and the
        // picture to both the parent and the owner.
        owner->release();
        picture->release();
        other->release();
        parent->release();  // under the sanitizer this read freed memory
        EXPECT_EQ(pictureRef.get(), nullptr);
        EXPECT_EQ(otherRef.get(), nullptr);
    }
}

// A teardown takes many children off one after another (each bubble its
// picture, in the order they came): the list stays right through every order
// of removal, with reads, additions, reorders and visits between them.
TEST_F(NodeTest, ManyChildrenTakenOffInARowLeaveTheRestInOrder) {
    // The positions refer to the list as first built, so they stay valid while the list shrinks.
    const struct {
        const char* what;
        std::vector<int> removed;  // by position at the start, in this order
    } cases[] = {
        {"front to back", {0, 1, 2, 3, 4, 5}},
        {"back to front", {9, 8, 7, 6}},
        {"every other one", {1, 3, 5, 7, 9}},
        {"the middle out", {4, 5, 3, 6, 2, 7}},
        {"all of them", {0, 2, 4, 6, 8, 1, 3, 5, 7, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        std::vector<Node*> children;
        std::vector<std::string> expected;
        for (int i = 0; i < 10; ++i) {
            // No frame is stepped in this test, so the pool keeps each child alive and the
            // pointers can still be used after removal.
            children.push_back(named(("n" + std::to_string(i)).c_str()));
            parent->addChild(children.back());
        }
        // Nothing reads the parent's list between these removals, so the first read afterwards
        // meets all of them at once.
        for (const int i : c.removed) children[static_cast<size_t>(i)]->removeFromParent();
        for (int i = 0; i < 10; ++i) {
            if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end())
                expected.push_back("n" + std::to_string(i));
        }
        EXPECT_EQ(parent->getChildrenCount(), expected.size());
        EXPECT_EQ(childNames(parent), expected);
        for (const int i : c.removed) EXPECT_EQ(children[static_cast<size_t>(i)]->getParent(), nullptr);
        // Taken off again after the list was read, with an addition and a reorder between.
        if (!expected.empty()) {
            Node* first = parent->getChildByName(expected.front());
            first->removeFromParent();
            expected.erase(expected.begin());
        }
        // At -1 it comes before the remaining children, which are all at 0.
        parent->addChild(named("late"), -1);
        expected.insert(expected.begin(), "late");
        // In the last case only "late" is left, so there is no second child to move. After "front
        // to back" the list is late, n7, n8, n9; n7 goes to the end at z 5 and is then taken off,
        // leaving late, n8, n9.
        if (expected.size() > 2) {
            Node* second = parent->getChildByName(expected[1]);
            parent->reorderChild(second, 5);
            const std::string moved = expected[1];
            expected.erase(expected.begin() + 1);
            expected.push_back(moved);
            EXPECT_EQ(childNames(parent), expected);
            second->removeFromParent();
            expected.pop_back();
        }
        EXPECT_EQ(parent->getChildByName("late"), parent->getChildren().front());
        EXPECT_EQ(childNames(parent), expected);
        EXPECT_EQ(parent->getChildrenCount(), expected.size());
    }
}

// A child's visit that takes its later siblings off: the visit goes on over
// the rest, as over a list closed up at once.
class LaterSiblingDropper : public Node {
public:
    // Visits itself first and then takes the listed siblings off, while the parent is still
    // walking through its children.
    void visit(const AffineTransform& parent, bool visible) override {
        Node::visit(parent, visible);
        for (Node* sibling : drop) sibling->removeFromParent();
        // Emptied after use, so a later frame does not follow pointers to nodes that may be gone
        // by then.
        drop.clear();
    }
    // Not retained: the nodes listed have to be alive when the next visit comes.
    std::vector<Node*> drop;
};

TEST_F(NodeTest, SiblingsTakenOffDuringAVisitAreSkipped) {
    Scene* scene = runningScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    auto* dropper = held<LaterSiblingDropper>();
    parent->addChild(dropper);
    // Leaves the parent as the dropper's only owner; the pointer stays usable because the parent
    // keeps it.
    dropper->release();
    std::vector<Node*> rest;
    for (int i = 0; i < 5; ++i) {
        rest.push_back(named(("s" + std::to_string(i)).c_str()));
        parent->addChild(rest.back());
    }
    // Drops the very next sibling and one further on, so the walk has to step over a gap right
    // behind the dropper and another between s1 and s3.
    dropper->drop = {rest[0], rest[2]};
    stepFrames(1);
    EXPECT_EQ(director()->getVisitedNodeCount(), 1u + 1u + 1u + 3u)
        << "the scene, the parent, the dropper, three siblings";
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"", "s1", "s3", "s4"}));
}

}  // namespace
}  // namespace engine_test
