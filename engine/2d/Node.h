#pragma once
// The scene-graph node: transform, colour, children ordered by z and arrival,
// actions and scheduled callbacks. Owned (retained) by its parent.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Scene;
class GLProgram;
class GLProgramState;
class EventDispatcher;
class Scheduler;
class ActionManager;

using SchedulerFunc = std::function<void(float)>;

class Node : public Ref {
public:
    static const int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // ---- children -------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // Children in drawing order (z, then order of arrival) once sorted. A
    // child taken off leaves an empty slot, closed up at the next read of the
    // list, so a node that loses many children one by one (a teardown) does
    // it in time linear in their number.
    const std::vector<Node*>& getChildren() const {
        if (_childGaps) closeChildGaps();
        return _children;
    }
    size_t getChildrenCount() const { return _children.size() - _childGaps; }
    Node* getParent() const { return _parent; }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren();
    // The scene this node is in, or none.
    Scene* getScene() const;

    // ---- identity ----------------------------------------------------------
    int getTag() const { return _tag; }
    virtual void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Drawing order across the whole scene; handed to render commands.
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZOrder; }
    unsigned getOrderOfArrival() const { return _orderOfArrival; }
    // Sibling drawing order: local z, then order of arrival.
    static bool drawsBefore(const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    }
    // A retained object owned by the node; released with the node.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    // An unowned pointer for the caller's use.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // ---- geometry ----------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& position);
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    // Anchor in points (anchor × content size).
    Vec2 getAnchorPointInPoints() const { return _anchorPointInPoints; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // Uniform scale; logs and answers scaleX when the two differ.
    float getScale() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const;
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Rectangle of the content in the parent's space.
    Rect getBoundingBox() const;
    const AffineTransform& getNodeToParentTransform() const {
        return _transformDirty ? makeNodeToParentTransform() : _transform;
    }
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // ---- colour ------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // Headless nodes may carry a shader program like drawn nodes do; the
    // program cache owns programs, the node does not retain them.
    virtual void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const { return _glProgram; }
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _glProgramState; }

    // ---- life cycle --------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled callbacks, recursively.
    virtual void cleanup();
    // How often cleanup() and stopAllActions() ran on this node (a cleanup stops
    // all actions too); a holder of deferred work compares them to tell whether
    // the node was cleaned up, or its actions stopped, since.
    unsigned getCleanupCount() const { return _cleanupCount; }
    unsigned getStopAllActionsCount() const { return _stopAllActionsCount; }
    bool isRunning() const { return _running; }
    // Walks the tree the way drawing would; counts visited nodes.
    virtual void visit(const AffineTransform& parentTransform, bool parentVisible);
    // The node's transform to world space as of the last visit.
    const AffineTransform& getVisitedWorldTransform() const { return _worldTransform; }
    // Drawing hook; headless nodes draw nothing.
    virtual void draw() {}
    // The rectangle draw() covers, in this node's space (empty: it draws
    // nothing); false when the node cannot say, and then it and every node
    // above it are walked wherever they stand. A class that overrides draw()
    // or visit() overrides this too, and calls drawnBoundsChanged() when what
    // it answers changes. The visit skips the drawing of a node whose rectangle
    // lies off the screen, and the walk of a subtree whose rectangles all do;
    // updates, actions and touches go on for them as for any node.
    virtual bool getDrawnBounds(Rect& bounds) const {
        bounds = Rect::ZERO;
        return true;
    }

    // ---- actions ------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::vector<Action*> getActionsByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- scheduling ----------------------------------------------------------
    // Per-frame update() calls; lower priority runs first.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    // repeat: extra runs after the first (REPEAT_FOREVER for no end).
    void schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses/resumes this node's actions, timers and event listeners.
    virtual void pause();
    virtual void resume();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Number of nodes visited in the last frame (all scenes).
    static size_t visitedNodeCountLastFrame();
    // Moves on whenever the drawing order of any tree may have changed: a
    // child added, removed or reordered, a global z set, a node entering or
    // leaving the stage. Orderings built from the scene graph are kept while
    // it stands still.
    static unsigned long long drawingOrderRevision();

protected:
    friend class Director;
    // The director brackets each frame's visit with these; screen is the
    // visible rectangle in world space (empty: nothing is culled).
    static void beginVisitCount(const Rect& screen = Rect::ZERO);
    static void endVisitCount();
    // What this node draws, or where it stands, changed: the rectangles of
    // this node and those above it are gathered again at their next walk.
    void drawnBoundsChanged() {
        if (!_subtreeBoundsStale) markSubtreeBoundsStale();
    }

    Node();
    const AffineTransform& makeNodeToParentTransform() const;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    // Drops the empty slots children taken off left, and numbers the slots again.
    void closeChildGaps() const;
    // Gives each child from slot `from` on its slot number.
    void numberChildSlots(size_t from) const;
    void markTransformDirty() {
        _transformDirty = true;
        _worldStale = true;
        ++s_transformRevision;
        // Only a known box that draws something moves with the node: one that
        // draws nothing, or cannot say, gives the parent's box the same either way.
        if (_subtreeBoxTested) drawnBoundsChanged();
    }
    // Any node moved or changed parent: every kept world transform is stale.
    static void transformsChanged() { ++s_transformRevision; }
    // The stamp naming the bits of a transform handed to a visit: the handing
    // parent's world stamp when it hands its own world, 1 for the identity,
    // else 0 (a transform no node holds).
    static unsigned long long handedStamp(const AffineTransform& parentTransform);

    // What a frame's visit reads of a node whose world transform stands comes
    // first, in the object's first cache line (Ref takes 24 bytes).
    // Empty slots (none) where children were taken off: see getChildren.
    mutable std::vector<Node*> _children;
    int _localZOrder = 0;
    bool _visible = true;
    mutable bool _transformDirty = true;
    bool _reorderChildDirty = false;
    // The local transform changed since the world transform was made.
    bool _worldStale = true;
    // The stamp of the parent world transform _worldTransform was made from
    // (0: made from a transform no node holds); a visit handed the parent's
    // world under the same stamp, with no local change, keeps it.
    unsigned long long _worldMadeFrom = 0;
    // Read when the world transform is remade or drawn.
    AffineTransform _worldTransform;
    // Names the bits of _worldTransform: kept while a remake gives the same
    // bits, a new one (never given before) when they change; 1 is the identity
    // every node starts with.
    unsigned long long _worldStamp = 1;
    // What this node and its subtree draw, in this node's space, gathered at
    // the last walk (empty: nothing); unknown when some node of it cannot say.
    // Stale from a change under it until a walk gathers it again; a node
    // stale and shown has its ancestors stale too, up to a hidden one. Beside
    // the world transform: the visit tests the two together.
    Rect _subtreeBounds;
    bool _subtreeBoundsKnown = false;
    bool _subtreeBoundsStale = true;
    // Gathers that only grew the box since it was last gathered whole.
    unsigned char _gathersSinceWhole = 0;
    // Set by each gather: the subtree's box is known and not empty, so a
    // visit tests it against the screen; and (for a node with children) the
    // node's own drawing has a box of its own to test. A node with nothing
    // to draw is tested for nothing.
    bool _subtreeBoxTested = false;
    bool _ownBoxTested = false;
    // The node cannot say what it draws (as of the last gather): its box and
    // those above it are unknown whatever changes under it, so marking a
    // change stale stops at it.
    bool _ownBoundsUnknown = false;
    // The last answer of the subtree's screen test and the world stamp it was
    // made under (0: none), kept while the stamp, the box and the screen stand.
    bool _subtreeOnScreen = false;
    unsigned long long _screenTestedStamp = 0;
    GLProgramState* _glProgramState = nullptr;
    // The local transform and what it is made from, side by side.
    mutable AffineTransform _transform;
    Vec2 _position;
    Vec2 _anchorPointInPoints;
    float _scaleX = 1.f, _scaleY = 1.f;
    float _rotationX = 0.f, _rotationY = 0.f;
    float _skewX = 0.f, _skewY = 0.f;
    bool _ignoreAnchorPointForPosition = false;
    bool _running = false;
    bool _cascadeOpacityEnabled = false, _cascadeColorEnabled = false;

    // The rest packed by alignment, so that a plain node takes a whole
    // number of cache lines.
    Vec2 _anchorPoint;
    Size _contentSize;
    int _tag = INVALID_TAG;
    float _globalZOrder = 0.f;
    unsigned _orderOfArrival = 0;
    uint8_t _realOpacity = 255, _displayedOpacity = 255;
    Color3B _realColor, _displayedColor;
    unsigned _cleanupCount = 0;
    unsigned _stopAllActionsCount = 0;
    // Empty slots in _children, and this node's slot in its parent's.
    mutable unsigned _childGaps = 0;
    mutable unsigned _slotInParent = 0;
    mutable AffineTransform _toWorld, _fromWorld;
    Node* _parent = nullptr;
    std::string _name;
    Ref* _userObject = nullptr;
    void* _userData = nullptr;
    // World transforms asked for again before anything moved are kept.
    static inline unsigned long long s_transformRevision = 1;
    mutable unsigned long long _toWorldRevision = 0, _fromWorldRevision = 0;
    GLProgram* _glProgram = nullptr;

private:
    static unsigned long long stampHandedIn(const AffineTransform& parentTransform);
    friend class ActionManager;
    friend class EventDispatcher;
    friend class Scheduler;
    // Action managers holding actions of this node; with none, stopping and
    // asking about its actions skip the managers' lookup.
    unsigned _actionManagersHolding = 0;
    // Scene-graph listeners bound to this node; with none, pausing, resuming
    // and dropping it skip the dispatcher's lists.
    unsigned _sceneListeners = 0;
    // The first manager to take this node's actions keeps its record of them
    // here, so it answers without a lookup; another finds its own by address.
    const ActionManager* _actionSlotOwner = nullptr;
    void* _actionSlot = nullptr;
    // Until a node first schedules something (or is paused through the
    // scheduler by name), the scheduler holds nothing of it and the node keeps
    // its scheduler pause itself; the scheduler takes it over at the first
    // registration.
    bool _knownToScheduler = false;
    bool _pausedForScheduler = false;
    // The scheduler's count of addresses taken in when it last found this
    // node's address unknown; while the count stands, asking again is skipped.
    unsigned _absentFromSchedulerSince = 0;
    static constexpr unsigned char kGathersPerWhole = 32;
    void markSubtreeBoundsStale();
    // Whether the rectangle, in this node's space, meets the frame's screen.
    bool reachesScreen(const Rect& bounds) const;
    // Whether the subtree's box meets it, by the kept answer while it stands.
    bool subtreeReachesScreen();
    // Adds a walked child's rectangles to those being gathered (a hidden one
    // adds nothing, an unknown one makes them unknown); false when the
    // child's are still stale after its walk.
    static bool gatherChildBounds(const Node* child, Rect& bounds, bool& known);
};

}  // namespace engine
