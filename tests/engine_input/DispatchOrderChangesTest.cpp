// The dispatch order follows every change made between two dispatches: the
// dispatcher keeps its order while nothing changes, so each change must be seen.
#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// The scene holds a, b and box (in that order); box holds c. Every node's
// listener hears the touch and claims none, so the calls show the order.
struct Stage {
    Node* a;
    Node* b;
    Node* box;
    Node* c;
    // Points at the fixture's own vector, because the change functions in the table are not
    // members of the fixture and need another way to record a call.
    std::vector<std::string>* calls;
    // Null until the test body has registered b's listener, so only a change that runs after the
    // setup may use it.
    EventListenerTouchOneByOne* listenerOfB;
};

// One row of the table. The change runs between two taps, and expected holds the names heard by
// the second tap, first to last, joined by single spaces.
struct OrderChange {
    const char* what;
    std::function<void(Stage&)> change;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's description;
// without it a failing parameter would appear as raw bytes.
void PrintTo(const OrderChange& change, std::ostream* os) {
    *os << change.what;
}

class DispatchOrderChangeTest : public InputTest, public ::testing::WithParamInterface<OrderChange> {
protected:
    // The name is captured by value because the listener outlives this call, while calls is
    // reached through the fixture. Returning false leaves the touch unclaimed, so the listeners
    // behind this one are asked too and the record covers the whole order.
    EventListenerTouchOneByOne* listenTo(Node* node, const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            calls.push_back(name);
            return false;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Clearing first makes the result describe this tap alone. The separator goes in front of each
    // name but the first, so c, box, b and a give "c box b a" with no space at either end, and a
    // tap that nobody hears gives an empty string.
    std::string tap() {
        calls.clear();
        touches().tap(Vec2(1, 1));
        std::string out;
        for (const std::string& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }

    std::vector<std::string> calls;
};

// Moves a node to another parent, keeping its listener.
void moveTo(Node* node, Node* parent, int z = 0) {
    // Removal drops the old parent's reference, which may be the last one. The extra reference
    // bridges the gap until the new parent holds the node, and it is given back only after that.
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
    node->release();
}

// The two equal taps before the change matter: the first makes the dispatcher sort, the second
// runs with nothing changed. The change therefore meets an order already in use, and the last tap
// fails if that order is not renewed.
TEST_P(DispatchOrderChangeTest, OrderAfterTheChangeIsTheSceneGraphs) {
    Stage s{Node::create(), Node::create(), Node::create(), Node::create(), &calls, nullptr};
    scene->addChild(s.a);
    scene->addChild(s.b);
    scene->addChild(s.box);
    s.box->addChild(s.c);
    listenTo(s.a, "a");
    s.listenerOfB = listenTo(s.b, "b");
    listenTo(s.box, "box");
    listenTo(s.c, "c");
    // All local z values are 0, so the nodes draw as a, b, box, c, with the child after its
    // parent. Touches go to the topmost node first, which reverses that.
    ASSERT_EQ(tap(), "c box b a");
    ASSERT_EQ(tap(), "c box b a");  // the kept order

    GetParam().change(s);
    EXPECT_EQ(tap(), GetParam().expected) << GetParam().what;
}

// Expected orders are the drawing order read backwards. Raising a to local z 1 draws b, box, c, a,
// hence "a c box b". With c at -1 it draws before its parent: a, b, c, box, hence "box c b a".
// Global z outranks the tree, so b at 1 comes first wherever it hangs. Rows that remove nodes also
// show that the listeners of those nodes fall silent.
INSTANTIATE_TEST_SUITE_P(
    Changes, DispatchOrderChangeTest,
    ::testing::Values(
        OrderChange{"local z raises a sibling", [](Stage& s) { s.a->setLocalZOrder(1); }, "a c box b"},
        OrderChange{"reorderChild raises a sibling", [](Stage& s) { s.a->getParent()->reorderChild(s.a, 2); },
                    "a c box b"},
        OrderChange{"negative local z puts a child below its parent",
                    [](Stage& s) { s.c->setLocalZOrder(-1); }, "box c b a"},
        OrderChange{"global z lifts a node", [](Stage& s) { s.b->setGlobalZOrder(1.f); }, "b c box a"},
        OrderChange{"a child moved under another parent", [](Stage& s) { moveTo(s.c, s.a); }, "box b c a"},
        OrderChange{"a node taken off and put back arrives on top",
                    [](Stage& s) { moveTo(s.b, s.b->getParent()); }, "b c box a"},
        OrderChange{"all children removed", [](Stage& s) { s.box->removeAllChildren(); }, "box b a"},
        OrderChange{"a node dropped with its subtree", [](Stage& s) { s.box->removeFromParent(); }, "b a"},
        OrderChange{"a listener removed",
                    [](Stage& s) {
                        Director::getInstance()->getEventDispatcher()->removeEventListener(s.listenerOfB);
                    },
                    "c box a"},
        OrderChange{"a node paused, then a sibling resumed",
                    [](Stage& s) {
                        // Pausing b silences its listener. a was never paused, so resuming it must
                        // neither bring b back nor enter a twice.
                        s.b->pause();
                        s.a->resume();
                    },
                    "c box a"},
        OrderChange{"a second listener on a node already on the stage",
                    [](Stage& s) {
                        // Two listeners on one node hear in the order they were added, so b comes
                        // before b2; the reversal applies between nodes only.
                        auto* l = EventListenerTouchOneByOne::create();
                        // Copying the pointer lets the listener record without holding on to the
                        // Stage reference, which is valid only while the test body runs.
                        std::vector<std::string>* calls = s.calls;
                        l->onTouchBegan = [calls](Touch*, Event*) {
                            calls->push_back("b2");
                            return false;
                        };
                        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
                            l, s.b);
                    },
                    "c box b b2 a"},
        OrderChange{"a listener added on a new topmost child",
                    [](Stage& s) {
                        // Several changes fall between the same two taps: a new node, a new
                        // listener, and then a raised parent. The tree now draws b, box, c, a, d,
                        // so d is heard first and a second. The 5 ranks d among a's children only;
                        // it is a's own 3 that lifts both above box.
                        Node* d = Node::create();
                        s.a->addChild(d, 5);
                        auto* l = EventListenerTouchOneByOne::create();
                        std::vector<std::string>* calls = s.calls;
                        l->onTouchBegan = [calls](Touch*, Event*) {
                            calls->push_back("d");
                            return false;
                        };
                        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
                            l, d);
                        s.a->setLocalZOrder(3);
                    },
                    "d a c box b"}));

// Custom events follow the scene graph as touches do. Both nodes start at z 0, so high, added
// later, is heard first; once low has z 1 the second dispatch turns the pair round. calls is not
// cleared in between and holds both rounds.
TEST_F(InputTest, CustomListenersOfNodesFollowAReorderBetweenDispatches) {
    std::vector<std::string> calls;
    Node* low = Node::create();
    Node* high = Node::create();
    scene->addChild(low);
    scene->addChild(high);
    for (auto [node, name] : {std::pair<Node*, const char*>{low, "low"}, {high, "high"}}) {
        // A C++17 lambda cannot capture a structured binding, so the name is copied into an
        // ordinary variable first.
        const std::string heard = name;
        dispatcher().addEventListenerWithSceneGraphPriority(
            EventListenerCustom::create("CustomEvent_Order",
                                        [&calls, heard](EventCustom*) { calls.push_back(heard); }),
            node);
    }
    dispatcher().dispatchCustomEvent("CustomEvent_Order");
    low->setLocalZOrder(1);
    dispatcher().dispatchCustomEvent("CustomEvent_Order");
    EXPECT_EQ(calls, (std::vector<std::string>{"high", "low", "low", "high"}));
}

TEST_F(InputTest, ListenersOfASceneThatComesOnStageTakeItsDrawingOrder) {
    std::vector<std::string> calls;
    Scene* next = Scene::create();
    Node* lower = Node::create();
    Node* upper = Node::create();
    next->addChild(lower);
    next->addChild(upper);
    // Registered bottom first: off the stage they keep this order.
    for (auto [node, name] : {std::pair<Node*, const char*>{lower, "lower"}, {upper, "upper"}}) {
        auto* l = EventListenerTouchOneByOne::create();
        const std::string heard = name;
        l->onTouchBegan = [&calls, heard](Touch*, Event*) {
            calls.push_back(heard);
            return false;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    }
    // The nodes belong to a scene that is not running, so their listeners are registered but must
    // hear nothing.
    touches().tap(Vec2(1, 1));
    EXPECT_TRUE(calls.empty());

    // The frame stepped after the replacement puts the new scene on stage before the tap. The
    // order then has to be upper, lower, the reverse of the registration, so keeping the order of
    // arrival would fail here.
    Director::getInstance()->replaceScene(next);
    step();
    touches().tap(Vec2(1, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"upper", "lower"}));
}

// Listeners spread through a deep tree of mixed local z (some reordered after
// they arrived) hear in the reverse of the order a walk of the tree draws in.
TEST_F(InputTest, ListenersThroughADeepTreeHearInReverseDrawingOrder) {
    // The drawing walk: children with negative z, the node, the other children.
    std::function<void(Node*, std::vector<Node*>&)> drawOrder = [&](Node* node, std::vector<Node*>& out) {
        // A copy is sorted, so working out the expected order does not reorder the tree under
        // test.
        std::vector<Node*> children = node->getChildren();
        // The stable sort keeps children that compare equal in their list order, which settles the
        // many ties among only five z values.
        std::stable_sort(children.begin(), children.end(), Node::drawsBefore);
        size_t i = 0;
        // The index is shared by both loops: this one stops at the first child with z 0 or more,
        // and the later one carries on from there once the node itself is entered.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) drawOrder(children[i], out);
        out.push_back(node);
        for (; i < children.size(); ++i) drawOrder(children[i], out);
    };
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // A fixed seed gives the same sequence on every run, so the seed printed by a failure is
        // enough to rebuild its tree.
        std::mt19937 random(seed);
        // The remainder is 0 to 4, so z runs from -2 to 2; a draw of 7 leaves 2 and gives z 0.
        auto anyZ = [&random] { return static_cast<int>(random() % 5) - 2; };
        Node* top = Node::create();
        scene->addChild(top);
        std::vector<Node*> nodes{top};
        for (int i = 0; i < 90; ++i) {
            Node* child = Node::create();
            // The parent is picked from the nodes made so far, top included, so the tree is always
            // connected and ends with 91 nodes of varied depth.
            nodes[random() % nodes.size()]->addChild(child, anyZ());
            nodes.push_back(child);
        }
        // The index runs from 1 to 90, which leaves top out. A node may be picked twice or get the
        // z it already had.
        for (int i = 0; i < 15; ++i) nodes[1 + random() % (nodes.size() - 1)]->setLocalZOrder(anyZ());
        const std::string event = "CustomEvent_DeepOrder" + std::to_string(seed);
        std::vector<Node*> heard, listened;
        // Steps of 1 to 4 leave gaps, so many listeners have ancestors without one. Starting at
        // index 0 makes top always a listener.
        for (size_t i = 0; i < nodes.size(); i += 1 + random() % 4) {
            Node* node = nodes[i];
            listened.push_back(node);
            dispatcher().addEventListenerWithSceneGraphPriority(
                EventListenerCustom::create(event, [&heard, node](EventCustom*) { heard.push_back(node); }),
                node);
        }
        std::vector<Node*> drawn;
        drawOrder(top, drawn);
        std::vector<Node*> expected;
        // Walking the drawn list backwards puts the topmost node first; nodes without a listener
        // are skipped, as they cannot appear in heard.
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            if (std::count(listened.begin(), listened.end(), *it)) expected.push_back(*it);
        }
        dispatcher().dispatchCustomEvent(event);
        EXPECT_EQ(heard, expected) << "seed " << seed;
        // The tree leaves the scene before the next seed builds its own. Its listeners refer to
        // this round's heard vector, which ends with the loop body.
        top->removeFromParent();
    }
}

}  // namespace
