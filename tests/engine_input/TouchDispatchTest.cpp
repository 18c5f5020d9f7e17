// Touch routing: hit order in the scene graph, claiming, swallowing, fixed
// priorities, changes during dispatch, paused and detached nodes, multi-touch.
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// Records every callback as "phase:name".
struct Recorder {
    std::vector<std::string> calls;
    std::string joined() const {
        std::string out;
        for (const auto& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
};

// Builds a listener that logs each phase. What onTouchBegan returns decides the rest: with claims
// false the listener hears nothing more of that touch. The recorder is captured by reference and
// must outlive every touch the listener can still get; the name is copied.
EventListenerTouchOneByOne* makeListener(Recorder& rec, const std::string& name, bool claims, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [&rec, name, claims](Touch*, Event*) {
        rec.calls.push_back("began:" + name);
        return claims;
    };
    l->onTouchMoved = [&rec, name](Touch*, Event*) { rec.calls.push_back("moved:" + name); };
    l->onTouchEnded = [&rec, name](Touch*, Event*) { rec.calls.push_back("ended:" + name); };
    l->onTouchCancelled = [&rec, name](Touch*, Event*) { rec.calls.push_back("cancelled:" + name); };
    return l;
}

// One node with one listener. Nodes are built in list order, so parent has to name an earlier
// entry: a parent of 0 hangs the node below the first one in the list.
struct NodeSetup {
    const char* name;
    int parent;  // index into the arrangement, -1 for the scene
    int z;
    bool claims;
    bool swallow;
    // Zero leaves the node in its scene graph place; a positive value lifts it above nodes at zero
    // and a negative one sinks it below them.
    float globalZ = 0.f;
};

struct Arrangement {
    const char* what;
    std::vector<NodeSetup> nodes;
    const char* expected;
};

class HitOrderTest : public InputTest, public ::testing::WithParamInterface<Arrangement> {};

// Builds the arrangement, taps once and compares the joined log. The listeners do not look at the
// touch's location, so the order of the nodes and the claim and swallow flags decide the outcome.
TEST_P(HitOrderTest, TouchReachesListenersTopmostFirst) {
    const Arrangement& a = GetParam();
    Recorder rec;
    std::vector<Node*> nodes;
    for (const NodeSetup& setup : a.nodes) {
        Node* node = Node::create();
        node->setContentSize(Size(100, 100));
        Node* parent = setup.parent < 0 ? static_cast<Node*>(scene) : nodes[setup.parent];
        parent->addChild(node, setup.z);
        node->setGlobalZOrder(setup.globalZ);
        dispatcher().addEventListenerWithSceneGraphPriority(
            makeListener(rec, setup.name, setup.claims, setup.swallow), node);
        nodes.push_back(node);
    }
    touches().tap(Vec2(50, 50));
    EXPECT_EQ(rec.joined(), a.expected) << a.what;
}

// Where the listeners claim and swallow, the first one asked ends the search: with siblings a and
// b at equal z, b is asked first and a hears nothing. Where all decline, the touch visits every
// listener and the log shows the full order: p2, added after p1, comes before c1, which comes
// before its parent p1. Two mixed entries separate the flags: a claimer without swallow lets a
// lower listener claim as well, and both hear the end, while swallow has no effect on a listener
// that declines.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, HitOrderTest,
    ::testing::Values(
        Arrangement{"later sibling is on top",
                    {{"a", -1, 0, true, true}, {"b", -1, 0, true, true}},
                    "began:b ended:b"},
        Arrangement{"higher z beats later arrival",
                    {{"a", -1, 1, true, true}, {"b", -1, 0, true, true}},
                    "began:a ended:a"},
        Arrangement{
            "child above its parent", {{"p", -1, 0, true, true}, {"c", 0, 0, true, true}}, "began:c ended:c"},
        Arrangement{"negative z child below its parent",
                    {{"p", -1, 0, true, true}, {"c", 0, -1, true, true}},
                    "began:p ended:p"},
        Arrangement{"a later subtree covers an earlier one's child",
                    {{"p1", -1, 0, false, true}, {"c1", 0, 0, false, true}, {"p2", -1, 0, false, true}},
                    "began:p2 began:c1 began:p1"},
        Arrangement{"a claimer that does not swallow lets lower listeners claim too",
                    {{"low", -1, 0, true, true}, {"top", -1, 1, true, false}},
                    "began:top began:low ended:top ended:low"},
        Arrangement{"a declining listener passes the touch on; only the claimer hears the end",
                    {{"low", -1, 0, true, true}, {"top", -1, 1, false, true}},
                    "began:top began:low ended:low"},
        Arrangement{
            "global z lifts a node above later siblings and their children",
            {{"lifted", -1, 0, false, true, 1.f}, {"p", -1, 0, false, true}, {"c", 1, 0, false, true}},
            "began:lifted began:c began:p"},
        Arrangement{"negative global z sinks a child below its parent",
                    {{"p", -1, 0, false, true}, {"c", 0, 0, false, true, -1.f}},
                    "began:p began:c"},
        Arrangement{"nobody claims: nobody hears the end",
                    {{"a", -1, 0, false, true}, {"b", -1, 0, false, true}},
                    "began:b began:a"}));

TEST_F(InputTest, ClaimedTouchGetsItsMovesAndEndWithLocations) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<Vec2> seen;
    Vec2 start, previous, delta;
    int id = -1;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        previous = t->getPreviousLocation();
        delta = t->getDelta();
    };
    l->onTouchEnded = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        id = t->getID();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);

    // Three equal steps of (10, 20) lead from (10, 10) over (20, 30) and (30, 50) to (40, 70).
    // Each move overwrites previous and delta, so they describe the last step, while the start
    // location stays at the point of first contact.
    touches().drag(Vec2(10, 10), Vec2(40, 70), 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Vec2(20, 30));
    EXPECT_EQ(seen[2], Vec2(40, 70));
    EXPECT_EQ(previous, Vec2(30, 50));
    EXPECT_EQ(delta, Vec2(10, 20));
    EXPECT_EQ(start, Vec2(10, 10));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(l->getClaimedTouches().empty());
}

TEST_F(InputTest, FixedPrioritiesWrapTheSceneGraph) {
    Recorder rec;
    Node* node = Node::create();
    scene->addChild(node);
    // The order of registration differs from the expected one, so the priorities must produce it:
    // negative ones ascending, then the scene graph, then positive ones ascending. All five
    // listeners decline, which lets the touch reach each of them.
    dispatcher().addEventListenerWithFixedPriority(makeListener(rec, "plus5", false, true), 5);
    dispatcher().addEventListenerWithSceneGraphPriority(makeListener(rec, "graph", false, true), node);
    dispatcher().addEventListenerWithFixedPriority(makeListener(rec, "minus1", false, true), -1);
    dispatcher().addEventListenerWithFixedPriority(makeListener(rec, "plus1", false, true), 1);
    dispatcher().addEventListenerWithFixedPriority(makeListener(rec, "minus9", false, true), -9);
    touches().tap(Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:minus9 began:minus1 began:graph began:plus1 began:plus5");

    LogCapture log;
    dispatcher().addEventListenerWithFixedPriority(makeListener(rec, "zero", false, true), 0);
    EXPECT_TRUE(log.contains("fixed priority 0"));
}

TEST_F(InputTest, ListenersOfPausedOrDetachedNodesAreSkipped) {
    Recorder rec;
    Node* paused = Node::create();
    scene->addChild(paused);
    Node* detached = Node::create();
    // This node has no parent to own it, so the test keeps its own reference until the release at
    // the end.
    detached->retain();
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    dispatcher().addEventListenerWithSceneGraphPriority(makeListener(rec, "paused", true, true), paused);
    dispatcher().addEventListenerWithSceneGraphPriority(makeListener(rec, "detached", true, true), detached);
    // Visibility is the listener's own business: a hidden node still hears touches.
    dispatcher().addEventListenerWithSceneGraphPriority(makeListener(rec, "hidden", false, true), hidden);
    // The paused and detached listeners would claim the touch if asked, so their absence from the
    // log shows that they were passed over. hidden declines, which leaves the touch free to go on
    // to them.
    paused->pause();
    touches().tap(Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:hidden");

    rec.calls.clear();
    paused->resume();
    // After the resume, hidden is still asked first as the later sibling, then paused claims. The
    // detached listener stays silent.
    touches().tap(Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:hidden began:paused ended:paused");
    detached->release();
}

TEST_F(InputTest, ClaimerRemovedMidTouchHearsNothingMoreAndNothingLeaks) {
    Recorder rec;
    Node* node = Node::create();
    scene->addChild(node);
    auto* l = makeListener(rec, "n", true, true);
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    // Finger 0 is claimed by n and stays down while the node leaves the scene. The test holds no
    // reference to node or l, so neither is used after the removal.
    touches().touchBegan(0, Vec2(1, 1));
    node->removeFromParent();
    step();
    touches().touchMoved(0, Vec2(2, 2));
    touches().touchEnded(0, Vec2(2, 2));
    EXPECT_EQ(rec.joined(), "began:n");
    // The touch still closes with its end, although no listener is left to hear it.
    EXPECT_EQ(touches().openTouchCount(), 0u);
}

TEST_F(InputTest, ListenersMayBeAddedAndRemovedDuringDispatch) {
    Recorder rec;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    EventListenerTouchOneByOne* late = makeListener(rec, "late", true, true);
    // late is registered only inside the callback below, so the test's own reference keeps it
    // alive until then.
    late->retain();
    auto* lower = makeListener(rec, "lower", true, true);
    dispatcher().addEventListenerWithSceneGraphPriority(lower, a);
    auto* top = EventListenerTouchOneByOne::create();
    // b was added after a, so top is asked first. It registers late, removes itself and declines;
    // the running dispatch goes on to lower and leaves late out. On the second tap late stands on
    // b, claims and swallows, and lower hears nothing.
    top->onTouchBegan = [&](Touch*, Event*) {
        rec.calls.push_back("began:top");
        // Neither change touches the running dispatch.
        dispatcher().addEventListenerWithSceneGraphPriority(late, b);
        dispatcher().removeEventListener(top);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(top, b);

    touches().tap(Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:top began:lower ended:lower");
    rec.calls.clear();
    touches().tap(Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:late ended:late");
    late->release();
}

TEST_F(InputTest, RemovingALowerListenerDuringDispatchSkipsIt) {
    Recorder rec;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto* lower = makeListener(rec, "lower", true, true);
    dispatcher().addEventListenerWithSceneGraphPriority(lower, a);
    auto* top = EventListenerTouchOneByOne::create();
    top->onTouchBegan = [&](Touch*, Event*) {
        rec.calls.push_back("began:top");
        // Unlike an addition, a removal counts within the running dispatch: lower would have
        // claimed the touch, yet it is not asked once its node is gone. The test holds no
        // reference to a, so a is not used after this.
        a->removeFromParent();
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(top, b);
    touches().tap(Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:top");
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsDelivered) {
    GLView* view = GLView::create();
    Director::getInstance()->setOpenGLView(view);
    Recorder rec;
    Node* node = Node::create();
    scene->addChild(node);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        rec.calls.push_back("began:" + std::to_string(t->getID()));
        return true;
    };
    l->onTouchEnded = [&](Touch* t, Event*) { rec.calls.push_back("ended:" + std::to_string(t->getID())); };
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);

    view->setMultipleTouchEnabled(false);
    // With the switch off, finger 1 is refused while finger 0 is down, and so is its end. After
    // finger 0 lifts, finger 1 is accepted under its own id: the rule is one finger at a time, not
    // finger 0 alone.
    EXPECT_TRUE(touches().touchBegan(0, Vec2(1, 1)));
    EXPECT_FALSE(touches().touchBegan(1, Vec2(5, 5)));
    EXPECT_FALSE(touches().touchEnded(1, Vec2(5, 5)));
    EXPECT_TRUE(touches().touchEnded(0, Vec2(1, 1)));
    EXPECT_TRUE(touches().touchBegan(1, Vec2(5, 5)));
    touches().touchEnded(1, Vec2(5, 5));
    EXPECT_EQ(rec.joined(), "began:0 ended:0 began:1 ended:1");

    rec.calls.clear();
    view->setMultipleTouchEnabled(true);
    // With the switch on, both fingers are open at once, and here they end in the reverse of the
    // order in which they began.
    touches().touchBegan(0, Vec2(1, 1));
    touches().touchBegan(1, Vec2(5, 5));
    touches().touchEnded(1, Vec2(5, 5));
    touches().touchEnded(0, Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:0 began:1 ended:1 ended:0");
}

TEST_F(InputTest, DisabledDispatcherOrListenerDeliversNothing) {
    Recorder rec;
    Node* node = Node::create();
    scene->addChild(node);
    auto* l = makeListener(rec, "n", true, true);
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    // Each switch is tried alone: the listener is enabled again before the dispatcher is turned
    // off. The last tap shows that delivery resumes without registering the listener anew.
    l->setEnabled(false);
    touches().tap(Vec2(1, 1));
    l->setEnabled(true);
    dispatcher().setEnabled(false);
    touches().tap(Vec2(1, 1));
    dispatcher().setEnabled(true);
    EXPECT_EQ(rec.joined(), "");
    touches().tap(Vec2(1, 1));
    EXPECT_EQ(rec.joined(), "began:n ended:n");
}

}  // namespace
