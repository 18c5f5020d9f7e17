// What a frame's visit walks and what it leaves on each node: the same order,
// count and world transforms as a plain walk over the tree as it stands.
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Node.h"
#include "engine/2d/RenderTexture.h"

namespace engine_test {
namespace {

using namespace engine;

// Named when drawn: a node may be gone by the time the log is read.
struct Drawn {
    std::string name;
    AffineTransform world;
};

// Compares bytes, with no rounding tolerance, and 0.0 and -0.0 count as different. An expected
// transform must therefore come from the same concat calls in the same order as the visit's.
bool sameBits(const AffineTransform& a, const AffineTransform& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Logs its draw with the world transform the visit left on it; may act once
// when drawn.
class LoggedNode : public Node {
public:
    // The node is autoreleased, so a caller has to add it to a parent to keep it. The log is only
    // pointed to and must outlive every later draw of the node.
    static LoggedNode* create(const std::string& name, std::vector<Drawn>* log) {
        auto* n = new LoggedNode();
        n->setName(name);
        n->_log = log;
        n->autorelease();
        return n;
    }
    void draw() override {
        _log->push_back({getName(), getVisitedWorldTransform()});
        if (_onDraw) {
            // The action is moved to a local before it runs, because it may take this node out of
            // the tree or set a new action. Nothing of the node is touched after the call.
            auto act = std::move(_onDraw);
            // A moved-from std::function has no promised state, so it is emptied by hand to keep
            // the action from running twice.
            _onDraw = nullptr;
            act();
        }
    }
    void actOnNextDraw(std::function<void()> act) { _onDraw = std::move(act); }

private:
    std::vector<Drawn>* _log = nullptr;
    std::function<void()> _onDraw;
};

// The walk written out plainly: children of z < 0, the node, the rest.
void plainWalk(const Node* node, const AffineTransform& parent, std::vector<Drawn>& out, size_t& visited) {
    // A hidden node cuts off its whole subtree, and neither it nor its descendants are counted.
    if (!node->isVisible()) return;
    ++visited;
    const AffineTransform world = node->getNodeToParentTransform().concat(parent);
    const std::vector<Node*>& children = node->getChildren();
    // Both loops share the index: the first stops at the first child with z >= 0 and the second
    // goes on from there. With z values -2, -1, 0, 1 the node itself comes after two children.
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        plainWalk(children[i], world, out, visited);
    // Nodes that keep no log, such as the scene, are counted and pass on their transform but add
    // no entry.
    if (dynamic_cast<const LoggedNode*>(node)) out.push_back({node->getName(), world});
    for (; i < children.size(); ++i) plainWalk(children[i], world, out, visited);
}

// Parent before children, hidden nodes included, so the start node is at index 0. The list is a
// snapshot: any add or remove makes it stale, which is why callers collect it again before each
// change.
void allNodes(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren()) allNodes(child, out);
}

std::vector<std::string> names(const std::vector<Drawn>& drawn) {
    std::vector<std::string> out;
    for (const Drawn& d : drawn) out.push_back(d.name);
    return out;
}

class VisitTest : public EngineFixture {};

// Each seed builds one tree and changes it over 60 rounds, so whatever a visit keeps from earlier
// frames is tested against a walk that keeps nothing.
TEST_F(VisitTest, RandomTreesDrawAsAPlainWalkAfterEveryChange) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // Both bounds are inclusive. The calls draw from one generator, so adding or reordering a
        // call changes every tree and change that follows under the same seed.
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        std::vector<Drawn> log;
        Scene* scene = runningScene();
        LoggedNode* root = LoggedNode::create("root", &log);
        scene->addChild(root);
        // A wide parent (past one word of hidden bits) and a random tree.
        LoggedNode* wide = LoggedNode::create("wide", &log);
        root->addChild(wide);
        // Numbers are never reused within a seed, so comparing names also tells apart nodes with
        // equal z.
        int made = 0;
        for (int i = 0; i < 150; ++i) {
            LoggedNode* n = LoggedNode::create("n" + std::to_string(made++), &log);
            // About one node in three starts hidden, which mixes shown and hidden children along
            // the whole list.
            n->setVisible(pick(0, 2) != 0);
            // Only five z values for 150 children, so many are equal and their order among
            // themselves is tested too.
            wide->addChild(n, pick(-2, 2));
        }
        // The nodes are collected again for each insertion, so a new node can become the parent of
        // a later one and the tree grows in depth as well as width.
        for (int i = 0; i < 60; ++i) {
            std::vector<Node*> nodes;
            allNodes(root, nodes);
            nodes[static_cast<size_t>(pick(0, int(nodes.size()) - 1))]->addChild(
                LoggedNode::create("n" + std::to_string(made++), &log), pick(-2, 2));
        }
        for (int round = 0; round < 60; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            // Six changes go in before one frame, so they may meet on the same node or undo one
            // another.
            for (int change = 0; change < 6; ++change) {
                std::vector<Node*> nodes;
                allNodes(root, nodes);
                // Index 0 is the root, which is left alone. The range from 1 is never empty, since
                // the wide node hangs directly under the root and is never removed.
                Node* n = nodes[static_cast<size_t>(pick(1, int(nodes.size()) - 1))];
                switch (pick(0, 6)) {
                    case 0:
                    case 1:
                        n->setVisible(!n->isVisible());
                        break;
                    case 2:
                        n->addChild(LoggedNode::create("n" + std::to_string(made++), &log), pick(-2, 2));
                        break;
                    case 3:
                        // Removal takes the whole subtree along. The wide node is spared so that
                        // every round keeps a parent with many children.
                        if (n != wide) n->removeFromParent();
                        break;
                    case 4:
                        // Picks from the same five values, so the change may be none at all, or
                        // may move the node across zero and so to the other side of its parent's
                        // draw.
                        n->setLocalZOrder(pick(-2, 2));
                        break;
                    case 5:
                        n->setPosition(float(pick(-50, 50)), float(pick(-50, 50)));
                        break;
                    default:
                        n->setRotation(float(pick(0, 359)));
                        n->setScale(float(pick(1, 4)) * 0.5f);
                        break;
                }
            }
            log.clear();
            stepFrames(1);
            std::vector<Drawn> expected;
            size_t visited = 0;
            // Walks after the frame, when the child lists have their final order. It starts at the
            // scene with the identity, because the visited count includes the scene.
            plainWalk(scene, AffineTransform::IDENTITY, expected, visited);
            EXPECT_EQ(director()->getVisitedNodeCount(), visited);
            // Stops the test on a mismatch, as the loop below indexes both lists by the length of
            // one.
            ASSERT_EQ(names(log), names(expected));
            for (size_t i = 0; i < log.size(); ++i) {
                EXPECT_TRUE(sameBits(log[i].world, expected[i].world)) << log[i].name;
            }
        }
    }
}

TEST_F(VisitTest, ChangesMadeDuringAWalkAreSeenAsAPlainWalkSeesThem) {
    // Under p: a(-1) h1(-1, hidden) actor(0) h2(0, hidden) b(0) c(1). The actor
    // (or p) changes the children when drawn, in the tree's first frame or a
    // later one; the walk reads the list by index, as it stands at each step.
    struct Case {
        // The actor is the name of the node that makes the change. The list called during is the
        // frame in which it acts, and after is the next one, where the tree is settled.
        const char* what;
        const char* actor;
        std::function<void(Node* p, std::vector<Drawn>* log)> change;
        std::vector<std::string> during, after;
    };
    const auto child = [](Node* p, const char* name) { return p->getChildByName(name); };
    // The two hidden children are missing here, and p comes after its child of negative z.
    const std::vector<std::string> before{"a", "p", "actor", "b", "c"};
    const Case cases[] = {
        {"shows the hidden next sibling",
         "actor",
         [&](Node* p, std::vector<Drawn>*) { child(p, "h2")->setVisible(true); },
         {"a", "p", "actor", "h2", "b", "c"},
         {"a", "p", "actor", "h2", "b", "c"}},
        {"hides a later sibling",
         "actor",
         [&](Node* p, std::vector<Drawn>*) { child(p, "b")->setVisible(false); },
         {"a", "p", "actor", "c"},
         {"a", "p", "actor", "c"}},
        {"shows a hidden earlier sibling",
         "actor",
         [&](Node* p, std::vector<Drawn>*) { child(p, "h1")->setVisible(true); },
         {"a", "p", "actor", "b", "c"},
         {"a", "h1", "p", "actor", "b", "c"}},
        {"adds a sibling after itself",
         "actor",
         [&](Node* p, std::vector<Drawn>* log) { p->addChild(LoggedNode::create("n", log), 0); },
         {"a", "p", "actor", "b", "n", "c"},
         {"a", "p", "actor", "b", "n", "c"}},
        {"drops an earlier sibling",
         "actor",
         [&](Node* p, std::vector<Drawn>*) { child(p, "a")->removeFromParent(); },
         {"a", "p", "actor", "b", "c"},
         {"p", "actor", "b", "c"}},
        {"drops two earlier siblings (the next shown one is passed by)",
         "actor",
         [&](Node* p, std::vector<Drawn>*) {
             // The list is a h1 actor h2 b c and the walk stands at index 2. With two entries gone
             // it is actor h2 b c, so the next index, 3, is c, and b is not drawn until the
             // following frame.
             child(p, "a")->removeFromParent();
             child(p, "h1")->removeFromParent();
         },
         {"a", "p", "actor", "c"},
         {"p", "actor", "b", "c"}},
        {"p shows a hidden child drawn after it",
         "p",
         [&](Node* p, std::vector<Drawn>*) { child(p, "h2")->setVisible(true); },
         {"a", "p", "actor", "h2", "b", "c"},
         {"a", "p", "actor", "h2", "b", "c"}},
        {"p drops all its children",
         "p",
         [&](Node* p, std::vector<Drawn>*) { p->removeAllChildren(); },
         {"a", "p"},
         {"p"}},
    };
    for (const Case& c : cases) {
        // Each case runs on a tree never visited before and on one already drawn once, since a
        // visit may have kept something from the earlier frame.
        for (const bool firstFrame : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (firstFrame ? ", first frame" : ", later frame"));
            std::vector<Drawn> log;
            Scene* scene = runningScene();
            LoggedNode* p = LoggedNode::create("p", &log);
            scene->addChild(p);
            for (auto [name, z, shown] : {std::tuple{"a", -1, true},
                                          {"h1", -1, false},
                                          {"actor", 0, true},
                                          {"h2", 0, false},
                                          {"b", 0, true},
                                          {"c", 1, true}}) {
                LoggedNode* n = LoggedNode::create(name, &log);
                // Set before the node joins p, so a hidden child is already hidden when it is
                // added.
                n->setVisible(shown);
                p->addChild(n, z);
            }
            if (!firstFrame) {
                stepFrames(1);
                EXPECT_EQ(names(log), before);
                log.clear();
            }
            // The std::string makes this compare characters and not pointers. The cast holds
            // because every child of p was made as a LoggedNode above.
            LoggedNode* actor = static_cast<LoggedNode*>(c.actor == std::string("p") ? p : child(p, c.actor));
            // The case and the log are captured by reference; both outlive the frame below in
            // which the action runs.
            actor->actOnNextDraw([&c, &log, p] { c.change(p, &log); });
            stepFrames(1);
            EXPECT_EQ(names(log), c.during);
            log.clear();
            // The action is used up by now, so this frame shows the changed tree without a further
            // change.
            stepFrames(1);
            EXPECT_EQ(names(log), c.after);
            // Takes the tree out of the scene before the log its nodes point to goes out of scope.
            scene->removeAllChildren();
        }
    }
}

TEST_F(VisitTest, KeptWorldTransformsFollowEveryChangeAndForeignVisit) {
    // scene > g > p > {leaf, clip (stencil s) > inner}; a render texture draws p
    // with its own transform between some frames. After each step every drawn
    // node holds what a walk from scratch gives, and a later frame puts back
    // the scene's transforms over the foreign ones.
    std::vector<Drawn> log;
    Scene* scene = runningScene();
    LoggedNode* g = LoggedNode::create("g", &log);
    LoggedNode* p = LoggedNode::create("p", &log);
    LoggedNode* leaf = LoggedNode::create("leaf", &log);
    LoggedNode* s = LoggedNode::create("s", &log);
    LoggedNode* inner = LoggedNode::create("inner", &log);
    ClippingNode* clip = ClippingNode::create(s);
    RenderTexture* target = RenderTexture::create(64, 64);
    ASSERT_NE(target, nullptr);
    // The target is never added to a node, so this reference keeps it alive over the frames
    // stepped below. The release at the end of the test pairs with it.
    target->retain();
    scene->addChild(g);
    g->addChild(p);
    p->addChild(leaf);
    p->addChild(clip);
    clip->addChild(inner);
    g->setPosition(10.f, 20.f);
    p->setPosition(3.f, 4.f);
    leaf->setPosition(1.f, 1.f);
    s->setPosition(2.f, 5.f);
    inner->setPosition(-7.f, 3.f);

    // Here p is drawn without g above it, so the nodes below p get transforms that differ from the
    // scene's as long as g is not the identity.
    const auto drawIntoTarget = [&] {
        target->begin();
        target->drawNode(p);
        target->end();
    };
    // What a walk from scratch leaves on each drawn node, p's parent at `base`.
    const auto expectFromScratch = [&](bool wholeScene) {
        std::vector<Drawn> expected;
        AffineTransform base = AffineTransform::IDENTITY;
        if (wholeScene) {
            // The concat with the identity repeats the step the walk makes for its top node, so
            // that the bits match and not just the values.
            const AffineTransform sceneWorld =
                scene->getNodeToParentTransform().concat(AffineTransform::IDENTITY);
            base = g->getNodeToParentTransform().concat(sceneWorld);
            expected.push_back({"g", base});
        }
        const AffineTransform pw = p->getNodeToParentTransform().concat(base);
        // The clip logs nothing, but its transform is the parent of both the stencil and the inner
        // node.
        const AffineTransform clipWorld = clip->getNodeToParentTransform().concat(pw);
        expected.push_back({"p", pw});
        expected.push_back({"leaf", leaf->getNodeToParentTransform().concat(pw)});
        expected.push_back({"s", s->getNodeToParentTransform().concat(clipWorld)});
        expected.push_back({"inner", inner->getNodeToParentTransform().concat(clipWorld)});
        // A failed assertion leaves only this lambda, and the remaining steps still run.
        ASSERT_EQ(names(log), names(expected));
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_TRUE(sameBits(log[i].world, expected[i].world)) << log[i].name;
        }
        // Seven are the scene, g, p, leaf, clip, its stencil and inner; the stencil counts
        // although it was not added as a child.
        if (wholeScene) EXPECT_EQ(director()->getVisitedNodeCount(), 7u);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool foreign;
    };
    // The steps build on each other: each starts from the positions and kept transforms the
    // earlier ones left, so their order matters.
    const Step steps[] = {
        {"first frame", [] {}, false},
        {"nothing changed", [] {}, false},
        {"the leaf moved", [&] { leaf->setPosition(6.f, -2.f); }, false},
        {"its parent moved", [&] { p->setPosition(-5.f, 9.f); }, false},
        {"the grand-parent rotated", [&] { g->setRotation(30.f); }, false},
        {"the stencil scaled", [&] { s->setScale(2.f); }, false},
        {"drawn into a render texture", drawIntoTarget, true},
        {"the frame after the render texture", [] {}, false},
        {"the leaf moved, then drawn into a render texture",
         [&] {
             // The foreign draw is the first to see this move. The next frame must still work out
             // the leaf anew under the scene's parent.
             leaf->setPosition(0.f, 8.f);
             drawIntoTarget();
         },
         true},
        {"the frame after that", [] {}, false},
        {"moved and moved back in one frame",
         [&] {
             // Ends where it began, so the transforms must come out the same though p was set
             // twice.
             p->setPosition(100.f, 100.f);
             p->setPosition(-5.f, 9.f);
         },
         false},
        {"the grand-parent rotated back", [&] { g->setRotation(0.f); }, false},
        {"the grand-parent at the origin: its world is the identity", [&] { g->setPosition(0.f, 0.f); },
         false},
        {"then drawn into a render texture", drawIntoTarget, true},
        {"the leaf moved, then drawn into a render texture again",
         [&] {
             // With g at the identity, p has the same parent transform in both draws: the leaf
             // lands at (-5 + 2, 9 + 2) = (-3, 11) in the target and in the scene.
             leaf->setPosition(2.f, 2.f);
             drawIntoTarget();
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        log.clear();
        step.change();
        // No frame has run yet, so the log holds just the target's draws. It is cleared before the
        // scene's own frame is checked.
        if (step.foreign) {
            expectFromScratch(false);
            log.clear();
        }
        stepFrames(1);
        expectFromScratch(true);
    }
    target->release();
}

}  // namespace
}  // namespace engine_test
