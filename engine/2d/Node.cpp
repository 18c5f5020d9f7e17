#include "engine/2d/Node.h"

#include <algorithm>

#include "engine/2d/Scene.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"

namespace engine {

namespace {
unsigned g_globalOrderOfArrival = 1;
size_t g_visitCounter = 0;
size_t g_visitedLastFrame = 0;
// The frame's visible rectangle in world space; culling is off while it is empty.
Rect g_screen;
bool g_culling = false;

bool drawsSomething(const Rect& r) {
    return r.size.width > 0.f && r.size.height > 0.f;
}

// The box around r carried by t, in plain comparisons (the library's
// fmin and fmax are calls); a transform that neither turns nor skews (most)
// carries two corners only.
Rect carriedBox(const AffineTransform& t, const Rect& r) {
    const float x0 = r.origin.x, y0 = r.origin.y;
    const float x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    auto least = [](float a, float b) { return b < a ? b : a; };
    auto most = [](float a, float b) { return b > a ? b : a; };
    if (t.b == 0.f && t.c == 0.f) {
        const float ax = t.a * x0 + t.tx, bx = t.a * x1 + t.tx;
        const float ay = t.d * y0 + t.ty, by = t.d * y1 + t.ty;
        const float minX = least(ax, bx), minY = least(ay, by);
        return Rect(minX, minY, most(ax, bx) - minX, most(ay, by) - minY);
    }
    const Vec2 p1 = t.apply(Vec2(x0, y0)), p2 = t.apply(Vec2(x1, y0));
    const Vec2 p3 = t.apply(Vec2(x0, y1)), p4 = t.apply(Vec2(x1, y1));
    const float minX = least(least(p1.x, p2.x), least(p3.x, p4.x));
    const float minY = least(least(p1.y, p2.y), least(p3.y, p4.y));
    const float maxX = most(most(p1.x, p2.x), most(p3.x, p4.x));
    const float maxY = most(most(p1.y, p2.y), most(p3.y, p4.y));
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect boxAround(const Rect& a, const Rect& b) {
    const float minX = b.origin.x < a.origin.x ? b.origin.x : a.origin.x;
    const float minY = b.origin.y < a.origin.y ? b.origin.y : a.origin.y;
    const float maxX = b.getMaxX() > a.getMaxX() ? b.getMaxX() : a.getMaxX();
    const float maxY = b.getMaxY() > a.getMaxY() ? b.getMaxY() : a.getMaxY();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}
unsigned long long g_drawingOrderRevision = 1;

void drawingOrderChanged() {
    ++g_drawingOrderRevision;
}
}  // namespace

namespace {
// A life-cycle walk over one node's children, in progress. It reads the list
// in place; the first change to the list while it runs makes the walk keep
// the list as it stood, each child held, so the walk goes on as if it had
// held a copy from the start: every child there at the start gets its turn
// and stays readable through it, children added meanwhile are not called.
class ChildWalk {
public:
    explicit ChildWalk(const Node* owner) : _owner(owner), _live(&owner->getChildren()), _outer(s_innermost) {
        s_innermost = this;
    }
    ~ChildWalk() {
        s_innermost = _outer;
        for (Node* child : _kept) child->release();
    }
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;
    size_t size() const { return _keeping ? _kept.size() : _live->size(); }
    Node* operator[](size_t i) const { return _keeping ? _kept[i] : (*_live)[i]; }

    // Called before anything changes owner's child list.
    static void beforeChildrenChange(const Node* owner) {
        for (ChildWalk* walk = s_innermost; walk; walk = walk->_outer) {
            if (walk->_owner == owner && !walk->_keeping) walk->keep();
        }
    }

private:
    __attribute__((noinline)) void keep() {
        _kept = *_live;
        for (Node* child : _kept) child->retain();
        _keeping = true;
    }

    const Node* const _owner;
    const std::vector<Node*>* const _live;
    ChildWalk* const _outer;
    std::vector<Node*> _kept;
    bool _keeping = false;
    // Walks nest (a child's callback walks its own children): innermost first.
    static inline ChildWalk* s_innermost = nullptr;
};

// How many children ahead a walk asks for the lines its calls will read (in
// a large list each child's lines have left the cache since the last walk),
// and for what those lines point to, read once they have come.
constexpr size_t kWalkAhead = 8;
constexpr size_t kWalkAheadOfRecord = 4;
constexpr size_t kWalkAheadOfAction = 2;

// Calls visit(child) for each child as a walk, after ahead(children, i);
// out of line, so a leaf's life-cycle calls stay short.
template <class Visit, class Ahead>
__attribute__((noinline)) void walkChildren(const Node* owner, Visit visit, Ahead ahead) {
    ChildWalk children(owner);
    for (size_t i = 0; i < children.size(); ++i) {
        ahead(children, i);
        visit(children[i]);
    }
}

template <class Visit>
void walkChildren(const Node* owner, Visit visit) {
    walkChildren(owner, visit, [](const ChildWalk&, size_t) {});
}

// ask(child) for the child `distance` places after i, when there is one.
template <size_t distance, class Children, class Ask>
inline void askAhead(const Children& children, size_t i, Ask ask) {
    if (i + distance < children.size()) ask(children[i + distance]);
}

inline void prefetchLine(const void* p) {
    __builtin_prefetch(p);
}
inline void prefetchLineToWrite(const void* p) {
    __builtin_prefetch(p, 1);
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Every child is detached before any is released: a child's destructor may
    // take a sibling off this node (a bubble takes its picture), which must not
    // change the list being walked. Out of line: most nodes that end are leaves.
    if (!_children.empty()) {
        [this]() __attribute__((noinline)) {
            ChildWalk::beforeChildrenChange(this);
            if (_childGaps) closeChildGaps();
            std::vector<Node*> children;
            children.swap(_children);
            drawingOrderChanged();
            for (size_t i = 0; i < children.size(); ++i) {
                askAhead<kWalkAhead>(children, i, [](Node* next) { prefetchLineToWrite(&next->_parent); });
                children[i]->_parent = nullptr;
            }
            transformsChanged();
            for (size_t i = 0; i < children.size(); ++i) {
                // The lines a plain node's end reads.
                askAhead<kWalkAhead>(children, i, [](const Node* next) {
                    prefetchLineToWrite(next);
                    prefetchLine(&next->_glProgramState);
                    prefetchLine(&next->_name);
                    prefetchLine(&next->_glProgram);
                });
                children[i]->release();
            }
        }
        ();
    }
    safeRelease(_userObject);
    safeRelease(_glProgramState);
    safeRelease(_glProgram);
    // A node dropped without cleanup must not leave callbacks that point at it.
    // One the scheduler was found not to know (see unscheduleAllForTarget)
    // needs no word with it.
    const bool schedulerMayHold = _knownToScheduler || !Scheduler::stillUnknown(_absentFromSchedulerSince);
    if (!schedulerMayHold && _sceneListeners == 0) return;
    if (Director* director = Director::getInstanceIfCreated()) {
        if (Scheduler* scheduler = director->getScheduler(); scheduler && schedulerMayHold) {
            scheduler->unscheduleAllForTarget(this);
        }
        if (_sceneListeners != 0) {
            if (EventDispatcher* dispatcher = director->getEventDispatcher()) {
                dispatcher->removeEventListenersForTarget(this);
            }
        }
    }
}

Node* Node::create() {
    auto* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() {
    return true;
}

// ---- children -------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0, child ? child->_name : "");
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->_name : "");
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: child is none (tag %d)", tag);
        return;
    }
    addChild(child, localZOrder, child->_name);
    if (child->_parent == this) child->_tag = tag;
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        log("Node::addChild: child is none (name '%s')", name.c_str());
        return;
    }
    if (child->_parent) {
        log("Node::addChild: child '%s' already has a parent", child->_name.c_str());
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    for (const Node* p = this; p; p = p->_parent) {
        if (p == child) {
            log("Node::addChild: child '%s' is an ancestor of the parent", child->_name.c_str());
            return;
        }
    }
    child->retain();
    child->_name = name;
    child->_parent = this;
    transformsChanged();
    insertChild(child, localZOrder);
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    drawnBoundsChanged();
    // Its box comes in whole: a new parent's gather takes the changed ones.
    child->_subtreeBoundsStale = true;
    child->_localZOrder = z;
    child->_orderOfArrival = g_globalOrderOfArrival++;
    drawingOrderChanged();
    ChildWalk::beforeChildrenChange(this);
    if (_childGaps) closeChildGaps();
    // Children stay sorted: a newcomer goes after every sibling of its z.
    auto pos = std::upper_bound(_children.begin(), _children.end(), child, drawsBefore);
    const size_t slot = static_cast<size_t>(pos - _children.begin());
    _children.insert(pos, child);
    numberChildSlots(slot);
}

void Node::numberChildSlots(size_t from) const {
    for (size_t i = from; i < _children.size(); ++i) _children[i]->_slotInParent = static_cast<unsigned>(i);
}

void Node::closeChildGaps() const {
    _children.erase(std::remove(_children.begin(), _children.end(), nullptr), _children.end());
    _childGaps = 0;
    numberChildSlots(0);
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : getChildren()) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : getChildren()) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    } else {
        log("Node::removeChildByName: no child named '%s'", name.c_str());
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Exit callbacks may touch the child list; work on a copy.
    ChildWalk::beforeChildrenChange(this);
    if (_childGaps) closeChildGaps();
    std::vector<Node*> children;
    children.swap(_children);
    if (!children.empty()) drawingOrderChanged();
    drawnBoundsChanged();
    for (Node* child : children) {
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(255);
        if (_cascadeColorEnabled) child->updateDisplayedColor(Color3B::WHITE);
        child->_parent = nullptr;
        transformsChanged();
        drawingOrderChanged();
        child->release();
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    drawnBoundsChanged();
    // Keeps the child alive through its exit callbacks.
    child->retain();
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The child's slot is emptied, not closed up: a teardown takes many
    // children off in a row, and closing each gap would move the rest.
    size_t slot = child->_slotInParent;
    if (slot >= _children.size() || _children[slot] != child) {
        const auto it = std::find(_children.begin(), _children.end(), child);
        slot = it == _children.end() ? _children.size() : static_cast<size_t>(it - _children.begin());
    }
    if (slot < _children.size()) {
        ChildWalk::beforeChildrenChange(this);
        if (slot + 1 == _children.size()) {
            _children.pop_back();
            while (!_children.empty() && !_children.back()) {
                _children.pop_back();
                --_childGaps;
            }
        } else {
            _children[slot] = nullptr;
            ++_childGaps;
        }
        child->release();
    }
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(255);
    if (_cascadeColorEnabled) child->updateDisplayedColor(Color3B::WHITE);
    child->_parent = nullptr;
    transformsChanged();
    drawingOrderChanged();
    child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    ChildWalk::beforeChildrenChange(this);
    if (_childGaps) closeChildGaps();
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    const size_t slot = static_cast<size_t>(it - _children.begin());
    _children.erase(it);
    numberChildSlots(slot);
    insertChild(child, localZOrder);
}

void Node::sortAllChildren() {
    if (!_reorderChildDirty) return;
    ChildWalk::beforeChildrenChange(this);
    if (_childGaps) closeChildGaps();
    std::stable_sort(_children.begin(), _children.end(), drawsBefore);
    numberChildSlots(0);
    _reorderChildDirty = false;
    drawingOrderChanged();
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// ---- identity -------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (_parent) {
        _parent->reorderChild(this, z);
    } else if (_localZOrder != z) {
        _localZOrder = z;
        drawingOrderChanged();
    }
}

void Node::setGlobalZOrder(float z) {
    if (_globalZOrder == z) return;
    _globalZOrder = z;
    drawingOrderChanged();
}

void Node::setUserObject(Ref* object) {
    if (object == _userObject) return;
    if (object) object->retain();
    Ref* old = _userObject;
    _userObject = object;
    if (old) old->release();
}

// ---- geometry ---------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    if (_position == position) return;
    _position = position;
    markTransformDirty();
}

void Node::setNormalizedPosition(const Vec2& position) {
    const Size parentSize = _parent ? _parent->getContentSize() : Size::ZERO;
    setPosition(Vec2(position.x * parentSize.width, position.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (_anchorPoint == anchor) return;
    _anchorPoint = anchor;
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (_ignoreAnchorPointForPosition == ignore) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (_contentSize == size) return;
    _contentSize = size;
    _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
    markTransformDirty();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = scale;
    markTransformDirty();
}

void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    _scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    _scaleY = sy;
    markTransformDirty();
}

float Node::getScale() const {
    if (_scaleX != _scaleY) log("Node::getScale: scaleX %g and scaleY %g differ", _scaleX, _scaleY);
    return _scaleX;
}

void Node::setRotation(float degrees) {
    _rotationX = _rotationY = degrees;
    markTransformDirty();
}

float Node::getRotation() const {
    if (_rotationX != _rotationY) {
        log("Node::getRotation: rotationX %g and rotationY %g differ", _rotationX, _rotationY);
    }
    return _rotationX;
}

void Node::setRotationSkewX(float degrees) {
    _rotationX = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    _rotationY = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    _skewY = degrees;
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0.f, 0.f, _contentSize.width, _contentSize.height));
}

const AffineTransform& Node::makeNodeToParentTransform() const {
    // parent <- translate(position) <- rotate <- scale <- skew <- translate(-anchor)
    Vec2 origin = _position;
    if (_ignoreAnchorPointForPosition) origin += _anchorPointInPoints;
    // Degrees run clockwise; the axes may rotate apart (rotation skew).
    const float rx = -degreesToRadians(_rotationX);
    const float ry = -degreesToRadians(_rotationY);
    const float cx = std::cos(rx), sx = std::sin(rx);
    const float cy = std::cos(ry), sy = std::sin(ry);
    // Columns: image of the x axis follows rotationY, of the y axis rotationX.
    AffineTransform rs{cy * _scaleX, sy * _scaleX, -sx * _scaleY, cx * _scaleY, 0.f, 0.f};
    AffineTransform t = rs;
    if (_skewX != 0.f || _skewY != 0.f) {
        const AffineTransform skew{
            1.f, std::tan(degreesToRadians(_skewY)), std::tan(degreesToRadians(_skewX)), 1.f, 0.f, 0.f};
        t = skew.concat(rs);
    }
    // Apply -anchor first: tx = -(M·anchor).
    const Vec2 a = _anchorPointInPoints;
    t.tx = origin.x - (t.a * a.x + t.c * a.y);
    t.ty = origin.y - (t.b * a.x + t.d * a.y);
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    if (_toWorldRevision == s_transformRevision) return _toWorld;
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) t = t.concat(p->getNodeToParentTransform());
    _toWorld = t;
    _toWorldRevision = s_transformRevision;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    if (_fromWorldRevision == s_transformRevision) return _fromWorld;
    _fromWorld = getNodeToWorldTransform().inverse();
    _fromWorldRevision = s_transformRevision;
    return _fromWorld;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

// ---- colour -----------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    const bool inherit = _parent && _parent->_cascadeOpacityEnabled;
    updateDisplayedOpacity(inherit ? _parent->_displayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    const bool inherit = _parent && _parent->_cascadeColorEnabled;
    updateDisplayedColor(inherit ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (!_cascadeOpacityEnabled) return;
    for (Node* child : getChildren()) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<uint8_t>(_realColor.b * parentColor.b / 255));
    if (!_cascadeColorEnabled) return;
    for (Node* child : getChildren()) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        for (Node* child : getChildren()) child->updateDisplayedOpacity(_displayedOpacity);
    } else {
        for (Node* child : getChildren()) child->updateDisplayedOpacity(255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        for (Node* child : getChildren()) child->updateDisplayedColor(_displayedColor);
    } else {
        for (Node* child : getChildren()) child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::setGLProgram(GLProgram* program) {
    if (program == _glProgram) return;
    if (program) program->retain();
    safeRelease(_glProgram);
    _glProgram = program;
}

void Node::setGLProgramState(GLProgramState* state) {
    // A state of this node alone (GLProgramState::create) has no other owner.
    if (state == _glProgramState) return;
    if (state) state->retain();
    safeRelease(_glProgramState);
    _glProgramState = state;
}

// ---- life cycle -----------------------------------------------------------------

void Node::onEnter() {
    if (!_running) drawingOrderChanged();
    _running = true;
    if (!_children.empty()) {
        walkChildren(this, [this](Node* child) {
            if (child->_parent == this && !child->_running) child->onEnter();
        });
    }
    resume();
}

void Node::onEnterTransitionDidFinish() {
    if (!_children.empty()) {
        walkChildren(this, [this](Node* child) {
            if (child->_parent == this) child->onEnterTransitionDidFinish();
        });
    }
}

void Node::onExitTransitionDidStart() {
    if (!_children.empty()) {
        walkChildren(
            this,
            [this](Node* child) {
                if (child->_parent == this) child->onExitTransitionDidStart();
            },
            [](const ChildWalk& children, size_t i) {
                askAhead<kWalkAhead>(children, i, [](const Node* child) {
                    prefetchLine(child);
                    prefetchLine(&child->_parent);
                });
            });
    }
}

void Node::onExit() {
    pause();
    if (_running) drawingOrderChanged();
    _running = false;
    if (!_children.empty()) {
        walkChildren(
            this,
            [this](Node* child) {
                if (child->_parent == this && child->_running) child->onExit();
            },
            [](const ChildWalk& children, size_t i) {
                askAhead<kWalkAhead>(children, i, [](const Node* child) {
                    prefetchLine(child);
                    prefetchLineToWrite(&child->_running);
                    prefetchLine(&child->_parent);
                    prefetchLineToWrite(&child->_actionSlot);
                });
                askAhead<kWalkAheadOfRecord>(children, i, ActionManager::prefetchRecordOf);
            });
    }
}

void Node::cleanup() {
    ++_cleanupCount;
    stopAllActions();
    unscheduleAllCallbacks();
    // Scene-graph listeners stay: paused while off the stage, resumed when the
    // node enters again, removed when it is destroyed.
    // A child dropped during the walk is still cleaned up when its turn comes.
    if (!_children.empty()) {
        walkChildren(
            this, [](Node* child) { child->cleanup(); },
            [](const ChildWalk& children, size_t i) {
                askAhead<kWalkAhead>(children, i, [](const Node* child) {
                    prefetchLineToWrite(child);
                    prefetchLineToWrite(&child->_cleanupCount);
                    prefetchLine(&child->_actionSlot);
                });
                askAhead<kWalkAheadOfRecord>(children, i, ActionManager::prefetchRecordOf);
                askAhead<kWalkAheadOfAction>(children, i, ActionManager::prefetchFirstActionOf);
            });
    }
}

namespace {
// Asks for the lines a visit reads of a node ahead of the visit: the first
// (what every visit reads) and the second (its world transform, read when
// remade or drawn). A frame walks a thousand nodes spread over the heap.
void prefetchForVisit(const Node* node) {
    const char* p = reinterpret_cast<const char*>(node);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
}

// The node whose visit is handing its world transform to its children: a
// child handed that very transform knows its bits by the node's stamp. Set
// only while that node's visit runs, so it never outlives the node.
const Node* g_handingWorld = nullptr;
// The last stamp given to a world transform (1 names the identity).
unsigned long long g_lastWorldStamp = 1;
// The last stamp given before the screen last changed: a screen test made
// under a stamp up to it may be of another screen.
unsigned long long g_lastStampBeforeScreen = 0;
}  // namespace

inline unsigned long long Node::stampHandedIn(const AffineTransform& parentTransform) {
    if (g_handingWorld && &parentTransform == &g_handingWorld->_worldTransform)
        return g_handingWorld->_worldStamp;
    return &parentTransform == &AffineTransform::IDENTITY ? 1 : 0;
}

unsigned long long Node::handedStamp(const AffineTransform& parentTransform) {
    return stampHandedIn(parentTransform);
}

void Node::setVisible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    // A hidden node is left out of its parent's rectangles without being
    // walked, and may have been left stale under a parent that is not.
    _subtreeBoundsStale = true;
    if (_parent) _parent->drawnBoundsChanged();
}

void Node::markSubtreeBoundsStale() {
    // Nothing changes at or above a node that cannot say what it draws: its
    // box stays unknown whatever changes under it.
    _subtreeBoundsStale = true;
    if (_ownBoundsUnknown) return;
    for (Node* n = _parent; n && !n->_subtreeBoundsStale && !n->_ownBoundsUnknown; n = n->_parent)
        n->_subtreeBoundsStale = true;
}

bool Node::reachesScreen(const Rect& bounds) const {
    return !g_culling || carriedBox(_worldTransform, bounds).intersectsRect(g_screen);
}

inline bool Node::gatherChildBounds(const Node* child, Rect& bounds, bool& known) {
    if (!child->_visible) return true;
    if (child->_subtreeBoundsStale) {
        known = false;
        // One that cannot say what it draws stays unknown whatever is under
        // it (a visit of its own may walk none of it).
        Rect own;
        return !child->getDrawnBounds(own);
    }
    if (!child->_subtreeBoundsKnown) {
        known = false;
    } else if (known && drawsSomething(child->_subtreeBounds)) {
        const Rect r = carriedBox(child->getNodeToParentTransform(), child->_subtreeBounds);
        bounds = drawsSomething(bounds) ? boxAround(bounds, r) : r;
    }
    return true;
}

namespace {
// Whether the box, carried by t into world space, meets the frame's screen
// (always, while nothing is culled). Out of line: only a moved node or a new
// box or screen asks it.
__attribute__((noinline)) bool boxMeetsScreen(const AffineTransform& t, const Rect& box) {
    return !g_culling || carriedBox(t, box).intersectsRect(g_screen);
}
}  // namespace

inline bool Node::subtreeReachesScreen() {
    if (_screenTestedStamp != _worldStamp || _worldStamp <= g_lastStampBeforeScreen) {
        // A stamp given before the screen changed takes a new one, so the
        // answer made now is kept under it (the children remake their world
        // transforms once, to the same bits).
        if (_worldStamp <= g_lastStampBeforeScreen) _worldStamp = ++g_lastWorldStamp;
        _screenTestedStamp = _worldStamp;
        _subtreeOnScreen = boxMeetsScreen(_worldTransform, _subtreeBounds);
    }
    return _subtreeOnScreen;
}

// The visit itself only tells whether the node is walked: a hidden node, and
// a subtree whose kept box stays off the screen, return from it at once. The
// walks are out of line: a plain one while the boxes stand, and one that
// gathers them again.
void Node::visit(const AffineTransform& parentTransform, bool parentVisible) {
    if (!_visible || !parentVisible) return;
    const unsigned long long madeFrom = stampHandedIn(parentTransform);
    if (_worldStale || madeFrom == 0 || madeFrom != _worldMadeFrom) {
        // A changed local transform takes a new stamp at once; a remake for a
        // parent change keeps the stamp when the bits come out the same.
        const AffineTransform world = getNodeToParentTransform().concat(parentTransform);
        if (_worldStale || !sameBits(world, _worldTransform)) {
            _worldTransform = world;
            _worldStamp = ++g_lastWorldStamp;
        }
        _worldMadeFrom = madeFrom;
        _worldStale = false;
    }
    // A child's visit may add or drop siblings: the list is read afresh each
    // step, closed up first where a sibling was taken off, as a walk by index
    // over a list that closes at once sees it.
    auto walk = [this](bool drawn) __attribute__((noinline)) {
        const Node* const handing = g_handingWorld;
        if (_reorderChildDirty) sortAllChildren();
        if (_childGaps) closeChildGaps();
        auto visitChild = [this](size_t i) __attribute__((always_inline)) {
            if (i + 1 < _children.size()) prefetchForVisit(_children[i + 1]);
            g_handingWorld = this;
            _children[i]->visit(_worldTransform, true);
            if (_childGaps) closeChildGaps();
        };
        size_t i = 0;
        for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) visitChild(i);
        if (drawn) draw();
        if (_childGaps) closeChildGaps();
        for (; i < _children.size(); ++i) visitChild(i);
        g_handingWorld = handing;
    };
    // A stale subtree gathers its rectangles as it is walked: all of them now
    // and then, else its box grown by what changed (a box too large only culls
    // less). A change during the walk makes it stale again.
    auto gather = [this]() __attribute__((noinline)) {
        const Node* const handing = g_handingWorld;
        bool known = true, settled = true;
        Rect bounds;
        Rect own;
        const bool ownKnown = getDrawnBounds(own);
        const bool ownDraws = ownKnown && drawsSomething(own);
        _ownBoxTested = ownDraws;
        _ownBoundsUnknown = !ownKnown;
        _subtreeBoundsStale = false;
        const bool whole = !_subtreeBoundsKnown || _gathersSinceWhole >= kGathersPerWhole;
        _gathersSinceWhole = whole ? 0 : _gathersSinceWhole + 1;
        if (!whole) bounds = _subtreeBounds;
        if (!ownKnown)
            known = false;
        else if (ownDraws)
            bounds = drawsSomething(bounds) ? boxAround(bounds, own) : own;
        if (_reorderChildDirty) sortAllChildren();
        if (_childGaps) closeChildGaps();
        auto visitChild = [&](size_t i) __attribute__((always_inline)) {
            if (i + 1 < _children.size()) prefetchForVisit(_children[i + 1]);
            g_handingWorld = this;
            Node* child = _children[i];
            const bool changed = whole || child->_subtreeBoundsStale;
            child->visit(_worldTransform, true);
            if (changed && !gatherChildBounds(child, bounds, known)) settled = false;
            if (_childGaps) closeChildGaps();
        };
        size_t i = 0;
        for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) visitChild(i);
        if (!ownDraws || reachesScreen(own)) draw();
        if (_childGaps) closeChildGaps();
        for (; i < _children.size(); ++i) visitChild(i);
        g_handingWorld = handing;
        _subtreeBounds = bounds;
        _subtreeBoundsKnown = known;
        _subtreeBoxTested = known && drawsSomething(bounds);
        _screenTestedStamp = 0;
        if (!settled) markSubtreeBoundsStale();
    };
    if (_subtreeBoundsStale) {
        ++g_visitCounter;
        gather();
        return;
    }
    // A subtree whose drawing stays off the screen is not walked.
    if (_subtreeBoxTested && !subtreeReachesScreen()) return;
    ++g_visitCounter;
    // A leaf is drawn at once: its box is its subtree's, just tested.
    if (_children.empty()) {
        draw();
        return;
    }
    // Drawn unless its own box lies off the screen; a node with nothing to
    // draw tests nothing.
    if (_ownBoxTested) {
        Rect own;
        getDrawnBounds(own);
        walk(reachesScreen(own));
        return;
    }
    walk(true);
}

size_t Node::visitedNodeCountLastFrame() {
    return g_visitedLastFrame;
}

unsigned long long Node::drawingOrderRevision() {
    return g_drawingOrderRevision;
}

void Node::beginVisitCount(const Rect& screen) {
    g_visitCounter = 0;
    if (!sameBits(screen, g_screen)) {
        g_screen = screen;
        g_lastStampBeforeScreen = g_lastWorldStamp;
    }
    g_culling = drawsSomething(screen);
}

void Node::endVisitCount() {
    g_visitedLastFrame = g_visitCounter;
}

// ---- actions ------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: action is none (node '%s')", _name.c_str());
        return nullptr;
    }
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    ++_stopAllActionsCount;
    if (_actionManagersHolding == 0) return;
    if (ActionManager* manager = getActionManager()) manager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionManager* manager = getActionManager()) manager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (tag == Action::INVALID_TAG) {
        log("Node::stopActionByTag: invalid tag");
        return;
    }
    getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (tag == Action::INVALID_TAG) {
        log("Node::stopAllActionsByTag: invalid tag");
        return;
    }
    getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    return getActionManager()->getActionByTag(tag, this);
}

std::vector<Action*> Node::getActionsByTag(int tag) const {
    return getActionManager()->getActionsByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling -----------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, !_running,
                                   [](void* node, float dt) { static_cast<Node*>(node)->update(dt); });
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
    schedule(callback, 0.f, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (Scheduler* scheduler = getScheduler()) scheduler->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, this);
}

// A node no manager holds actions of, or with no listener bound to it, has
// nothing there to pause or resume; one the scheduler does not know yet keeps
// its pause itself (see Scheduler::pauseTarget(Node*)).
void Node::pause() {
    if (!_knownToScheduler) {
        _pausedForScheduler = true;
    } else if (Scheduler* scheduler = getScheduler()) {
        scheduler->pauseTarget(this);
    }
    if (_actionManagersHolding != 0) {
        if (ActionManager* manager = getActionManager()) manager->pauseTarget(this);
    }
    if (_sceneListeners != 0) {
        if (EventDispatcher* dispatcher = getEventDispatcher())
            dispatcher->pauseEventListenersForTarget(this);
    }
}

void Node::resume() {
    if (!_knownToScheduler) {
        _pausedForScheduler = false;
    } else if (Scheduler* scheduler = getScheduler()) {
        scheduler->resumeTarget(this);
    }
    if (_actionManagersHolding != 0) {
        if (ActionManager* manager = getActionManager()) manager->resumeTarget(this);
    }
    if (_sceneListeners != 0) {
        if (EventDispatcher* dispatcher = getEventDispatcher())
            dispatcher->resumeEventListenersForTarget(this);
    }
}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace engine
