/*
 * Shows a movable, zoomable container node through a fixed view area; the scroll offset is simply
 * the container's position. One finger drags the container and two fingers scale it. Lifting a
 * dragging finger starts a throw, which deaccelerateScrolling steps until it is slow or past a
 * limit, and relocateContainer then brings the content back within bounds. Child and content-size
 * calls are forwarded to the container, so the view's own size and children are reached through
 * Node:: calls. Tracked touches are retained until they end, are cancelled or are forgotten.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace engine {

namespace {
// Insets reach this share of the view size beyond the bounds.
const float kInsetRatio = 0.2f;
// A throw keeps this share of its speed each frame and stops below 1 point per frame.
const float kDecelerationRate = 0.95f;
const float kDecelerationStop = 1.0f;
// Drags outside the bounds move the content by this share of the finger's travel.
const float kBounceBackFactor = 0.35f;
// The headless screen counts 160 dots per inch.
const float kScreenDotsPerInch = 160.f;

const char* const kDecelerateKey = "ScrollView.deaccelerate";
const char* const kAnimatedScrollKey = "ScrollView.animatedScroll";
const char* const kZoomTweenKey = "ScrollView.zoomScale";

// Design points to inches through the GL view's pixels per point.
float pointsToInches(float points) {
    // With both scales at 2, 16 points are 32 pixels, or 0.2 inch; without a GL view a point
    // counts as one pixel.
    const GLView* view = Director::getInstance()->getOpenGLView();
    const float pixelsPerPoint = view ? (view->getScaleX() + view->getScaleY()) / 2.f : 1.f;
    return points * pixelsPerPoint / kScreenDotsPerInch;
}

bool outside(float value, float low, float high) {
    return value < low || value > high;
}
}  // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::~ScrollView() {
    forgetTouches();
    // The move's last step calls back into the view; a container that outlives it must not run it.
    if (_animatedScroll && _container) _container->stopAction(_animatedScroll);
    safeRelease(_animatedScroll);
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

// A caller's container keeps its own anchor settings; a created one is anchored bottom left, so
// offset zero puts its lower left corner on the view's. Both scale limits start at 1, which holds
// the zoom at 1 until they are changed.
bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    _container = container;
    if (!_container) {
        _container = Node::create();
        _container->setIgnoreAnchorPointForPosition(false);
        _container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    }
    setViewSize(viewSize);
    setTouchEnabled(true);
    _touches.reserve(15);
    _delegate = nullptr;
    _bounceable = true;
    _clippingToBounds = true;
    _direction = Direction::BOTH;
    _container->setPosition(Vec2::ZERO);
    _touchLength = 0.f;
    Node::addChild(_container);
    _minScale = _maxScale = 1.f;
    return true;
}

// ---- offset -------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const {
    return _container ? _container->getPosition() : Vec2::ZERO;
}

// A bouncing view accepts offsets past its bounds and refuses just those that checkIsCanMove
// reports. A direct move without bounce is clamped: with a 200 wide view and 500 wide content, x =
// -350 becomes -300.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (!_container) return;
    if (_bounceable && checkIsCanMove(offset)) return;
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_DURATION);
        return;
    }
    Vec2 target = offset;
    if (!_bounceable) {
        const Vec2 low = minContainerOffset();
        const Vec2 high = maxContainerOffset();
        target.x = std::max(low.x, std::min(high.x, target.x));
        target.y = std::max(low.y, std::min(high.y, target.y));
    }
    _container->setPosition(target);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (!_container) return;
    if (_animatedScroll) stopAnimatedContentOffset();
    auto* move = MoveTo::create(duration, offset);
    auto* done = CallFunc::create([this]() { stoppedAnimatedScroll(); });
    // The closing CallFunc ends the per-frame reports. The extra reference lets
    // stopAnimatedContentOffset and the destructor use the pointer after the action has finished
    // and the node has let go of it.
    _animatedScroll = Sequence::create(move, done);
    _animatedScroll->retain();
    _container->runAction(_animatedScroll);
    schedule([this](float dt) { performedAnimatedScroll(dt); }, kAnimatedScrollKey);
}

void ScrollView::stopAnimatedContentOffset() {
    if (_animatedScroll) {
        if (_container) _container->stopAction(_animatedScroll);
        safeRelease(_animatedScroll);
    }
    stoppedAnimatedScroll();
}

// Runs beside the move, which changes the container's position without going through
// setContentOffset, so the delegate would otherwise hear nothing of the steps in between.
void ScrollView::performedAnimatedScroll(float) {
    if (_dragging) {
        unschedule(kAnimatedScrollKey);
        return;
    }
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::stoppedAnimatedScroll() {
    unschedule(kAnimatedScrollKey);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

// Highest position within bounds: the scaled content's left and bottom edges lie on the view's.
// With a bottom-left anchor this is zero.
Vec2 ScrollView::maxContainerOffset() {
    if (!_container) return Vec2::ZERO;
    const Size& size = _container->getContentSize();
    const Vec2 anchor =
        _container->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : _container->getAnchorPoint();
    return Vec2(size.width * _container->getScaleX() * anchor.x,
                size.height * _container->getScaleY() * anchor.y);
}

// Lowest position within bounds: the right and top edges meet the view's. Content 500 wide at
// scale 1 in a 200 wide view gives -300; content 150 wide gives 50, so low can exceed high.
Vec2 ScrollView::minContainerOffset() {
    if (!_container) return Vec2::ZERO;
    const Size& size = _container->getContentSize();
    const Vec2 anchor =
        _container->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : _container->getAnchorPoint();
    return Vec2(_viewSize.width - (1 - anchor.x) * size.width * _container->getScaleX(),
                _viewSize.height - (1 - anchor.y) * size.height * _container->getScaleY());
}

void ScrollView::relocateContainer(bool animated) {
    if (!_container) return;
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    const Vec2 current = _container->getPosition();
    Vec2 target = current;
    // The clamp order differs by axis for content smaller than the view, where low is above high:
    // x ends at high, the left edge, and y at low, the top edge. In a 200 high view, content 150
    // high gets y = 50.
    if (_direction == Direction::HORIZONTAL || _direction == Direction::BOTH)
        target.x = std::min(std::max(current.x, low.x), high.x);
    if (_direction == Direction::VERTICAL || _direction == Direction::BOTH)
        target.y = std::max(std::min(current.y, high.y), low.y);
    if (target != current) setContentOffset(target, animated);
}

// True means the offset is refused, despite the name. Limits apply just to single-direction views,
// and -1 stands for no limit. With view 200, content 500 and both limits 40, offsets above 40 or
// below 200 - 500 - 40 = -340 are refused.
bool ScrollView::checkIsCanMove(const Vec2& offset) {
    if (!_container) return false;
    float value = 0.f, view = 0.f, content = 0.f;
    if (_direction == Direction::HORIZONTAL) {
        value = offset.x;
        view = _viewSize.width;
        content = _container->getContentSize().width;
    } else if (_direction == Direction::VERTICAL) {
        value = offset.y;
        view = _viewSize.height;
        content = _container->getContentSize().height;
    } else {
        return false;
    }
    if (_mapMinOffset != -1.f && value > _mapMinOffset) return true;
    if (_mapMaxOffset != -1.f && value < view - content - _mapMaxOffset) return true;
    return false;
}

// ---- zoom ------------------------------------------------------------------------

float ScrollView::getZoomScale() const {
    return _container ? _container->getScaleX() : 1.f;
}

// Outside a pinch the view's middle is the fixed point: it is noted in container space, the
// container is scaled, and the distance that point has drifted is added back to the offset. The
// result still passes through setContentOffset, which may clamp or refuse it.
void ScrollView::setZoomScale(float scale) {
    if (!_container || _container->getScaleX() == scale) return;
    const Vec2 centre = _touchLength == 0.f
                            ? convertToWorldSpace(Vec2(_viewSize.width * 0.5f, _viewSize.height * 0.5f))
                            : _touchPoint;
    const Vec2 inContainer = _container->convertToNodeSpace(centre);
    _container->setScale(std::max(_minScale, std::min(_maxScale, scale)));
    const Vec2 shift = centre - _container->convertToWorldSpace(inContainer);
    if (_delegate) _delegate->scrollViewDidZoom(this);
    setContentOffset(_container->getPosition() + shift, false);
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated)
        setZoomScaleInDuration(scale, ANIMATION_DURATION);
    else
        setZoomScale(scale);
}

void ScrollView::setZoomScaleInDuration(float scale, float duration) {
    if (duration <= 0.f) {
        setZoomScale(scale);
        return;
    }
    if (scale == getZoomScale()) return;
    _zoomFrom = getZoomScale();
    _zoomTo = scale;
    _zoomDuration = duration;
    _zoomElapsed = 0.f;
    schedule(
        [this](float dt) {
            // Linear steps: from 1 to 2 over 0.5 seconds, 0.125 seconds in gives t = 0.25 and
            // scale 1.25. Capping t at 1 makes a late last frame land on _zoomTo, which
            // setZoomScale still holds within the scale limits.
            _zoomElapsed += dt;
            const float t = std::min(1.f, _zoomElapsed / _zoomDuration);
            setZoomScale(_zoomFrom + (_zoomTo - _zoomFrom) * t);
            if (t >= 1.f) unschedule(kZoomTweenKey);
        },
        kZoomTweenKey);
}

// ---- settings -----------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    // Each call turns swallowing back on, whatever enabled is, so a setSwallowTouches(false) has
    // to come after it.
    setSwallowsTouches(true);
    Layer::setTouchEnabled(enabled);
    if (!enabled) {
        _dragging = false;
        _touchMoved = false;
        forgetTouches();
    }
}

void ScrollView::setSwallowTouches(bool swallow) {
    setSwallowsTouches(swallow);
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // Node:: is needed because this class's setContentSize resizes the container instead.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // The view's own container again: clearing the view would free it.
    if (!container || container == _container) return;
    removeAllChildrenWithCleanup(true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Node::addChild(_container);
    setViewSize(_viewSize);
}

// The view area is turned into container space and compared with the node's bounding box, which is
// in its parent's space, so this suits direct children of the container. Offset -100 at scale 2 in
// a 200 wide view gives x from 50 to 150.
bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node) return false;
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    const Rect window(-offset.x / scale, -offset.y / scale, _viewSize.width / scale,
                      _viewSize.height / scale);
    return window.intersectsRect(node->getBoundingBox());
}

Rect ScrollView::getViewRect() const {
    Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    float scaleX = getScaleX(), scaleY = getScaleY();
    for (const Node* p = getParent(); p; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    float width = _viewSize.width * scaleX, height = _viewSize.height * scaleY;
    // Mirrored ancestors give a negative size. Width -200 at origin 300 becomes width 200 at
    // origin 100, so containsPoint gets an ordinary rectangle.
    if (width < 0) {
        width = -width;
        origin.x -= width;
    }
    if (height < 0) {
        height = -height;
        origin.y -= height;
    }
    return Rect(origin.x, origin.y, width, height);
}

// ---- content size and children ---------------------------------------------------------

void ScrollView::setContentSize(const Size& size) {
    if (!_container) return;
    _container->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : Node::getContentSize();
}

// Limits for a throw in a bouncing view. View 200 and content 500 wide, unscaled, allow -340 to
// 40: the bounds -300 and 0 widened by 0.2 × 200 = 40.
void ScrollView::updateInset() {
    if (!_container) return;
    const Vec2 margin(_viewSize.width * kInsetRatio, _viewSize.height * kInsetRatio);
    _maxInset = maxContainerOffset() + margin;
    _minInset = minContainerOffset() - margin;
}

void ScrollView::addChild(Node* child) {
    if (child) addChild(child, child->getLocalZOrder(), child->getTag());
}

void ScrollView::addChild(Node* child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->getTag());
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // The container itself must go to the view: the branch below would add it to itself. With no
    // container, children go straight into the view.
    if (child == _container || !_container)
        Node::addChild(child, localZOrder, tag);
    else
        _container->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    if (child == _container || !_container)
        Node::addChild(child, localZOrder, name);
    else
        _container->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (_container && child != _container && child->getParent() == _container)
        _container->removeChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

// Removes the container as well as its content, and clears the pointer since the view may have
// held the last reference. Until setContainer is called, the offset reads zero and addChild fills
// the view directly.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (_container) _container->removeAllChildrenWithCleanup(cleanup);
    Node::removeAllChildrenWithCleanup(cleanup);
    _container = nullptr;
}

void ScrollView::onExit() {
    _dragging = false;
    _touchMoved = false;
    forgetTouches();
    Layer::onExit();
}

// ---- touches -----------------------------------------------------------------------

bool ScrollView::isTrackedTouch(const Touch* touch) const {
    return std::find(_touches.begin(), _touches.end(), touch) != _touches.end();
}

bool ScrollView::hasVisibleAncestors() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void ScrollView::forgetTouches() {
    for (Touch* t : _touches) t->release();
    _touches.clear();
}

// Returning true claims the touch, which is what brings its later moves and end here. Once a drag
// has begun, further fingers are refused, so a drag can't turn into a pinch midway.
bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !hasVisibleAncestors()) return false;
    if (_touches.size() > 2 || _touchMoved || !getViewRect().containsPoint(touch->getLocation()))
        return false;
    if (!isTrackedTouch(touch)) {
        touch->retain();
        _touches.push_back(touch);
    }
    if (_touches.size() == 1) {
        _touchPoint = convertToNodeSpace(touch->getLocation());
        _touchMoved = false;
        _dragging = true;
        _scrollDistance = Vec2::ZERO;
        _touchLength = 0.f;
    } else if (_touches.size() == 2) {
        _touchPoint = (convertToNodeSpace(_touches[0]->getLocation()) +
                       convertToNodeSpace(_touches[1]->getLocation())) *
                      0.5f;
        _touchLength = _container->convertToNodeSpace(_touches[0]->getLocation())
                           .distance(_container->convertToNodeSpace(_touches[1]->getLocation()));
        // Stays false until a new first touch, so the finger left over from a pinch does not
        // scroll.
        _dragging = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !isTrackedTouch(touch) || !_container) return;
    if (_touches.size() == 1 && _dragging) {
        const Vec2 newPoint = convertToNodeSpace(touch->getLocation());
        Vec2 move = newPoint - _touchPoint;
        const Vec2 low = minContainerOffset();
        const Vec2 high = maxContainerOffset();
        const Vec2 position = _container->getPosition();
        float distance = 0.f;
        switch (_direction) {
            case Direction::VERTICAL:
                distance = move.y;
                if (outside(position.y, low.y, high.y)) move.y *= kBounceBackFactor;
                break;
            case Direction::HORIZONTAL:
                distance = move.x;
                if (outside(position.x, low.x, high.x)) move.x *= kBounceBackFactor;
                break;
            default:
                distance = move.length();
                if (outside(position.x, low.x, high.x)) move.x *= kBounceBackFactor;
                if (outside(position.y, low.y, high.y)) move.y *= kBounceBackFactor;
                break;
        }
        if (!_touchMoved) {
            // distance is the undamped travel. _touchPoint stays put below the threshold, so small
            // moves add up until they reach it.
            if (std::fabs(pointsToInches(distance)) < MOVE_INCH) return;
            // The step that starts the drag moves nothing.
            move = Vec2::ZERO;
        }
        _touchPoint = newPoint;
        _touchMoved = true;
        if (_direction == Direction::HORIZONTAL) move.y = 0.f;
        if (_direction == Direction::VERTICAL) move.x = 0.f;
        // The last step doubles as the throw's starting speed in points per frame.
        _scrollDistance = move;
        dragContentTo(position + move);
    } else if (_touches.size() == 2 && !_dragging) {
        const float length = _container->convertToNodeSpace(_touches[0]->getLocation())
                                 .distance(_container->convertToNodeSpace(_touches[1]->getLocation()));
        // Lengths are in container space, so the scale already applied cancels out. Fingers 100
        // apart at scale 1 that spread to 150 give 1.5; measured again at that scale they are 100
        // apart, and the ratio is back to 1.
        if (_touchLength > 0.f) setZoomScale(getZoomScale() * length / _touchLength);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end()) return;
    // Must be tested before the erase: the last finger of a real drag throws the content, while a
    // tap leaves _touchMoved false and does not.
    if (isVisible() && _touches.size() == 1 && _touchMoved)
        schedule([this](float dt) { deaccelerateScrolling(dt); }, kDecelerateKey);
    _touches.erase(it);
    touch->release();
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end()) return;
    _touches.erase(it);
    touch->release();
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

void ScrollView::deaccelerateScrolling(float) {
    if (!_container) {
        unschedule(kDecelerateKey);
        return;
    }
    // setContentOffset would refuse this step, so the throw ends here and the content glides back
    // if it is outside its bounds.
    if (_bounceable && checkIsCanMove(_container->getPosition() + _scrollDistance)) {
        unschedule(kDecelerateKey);
        relocateContainer(true);
        return;
    }
    // A new finger on the content catches the throw.
    if (_dragging) {
        unschedule(kDecelerateKey);
        return;
    }
    const Vec2 high = _bounceable ? _maxInset : maxContainerOffset();
    const Vec2 low = _bounceable ? _minInset : minContainerOffset();
    const Vec2 position = _container->getPosition() + _scrollDistance;
    // Speed falls geometrically: 10 points a frame drops to 9.5, then about 9.03, and the throw
    // ends on the 45th step after about 180 points if no limit comes first.
    _scrollDistance *= kDecelerationRate;
    setContentOffset(position, false);

    const bool slow = std::fabs(_scrollDistance.x) <= kDecelerationStop &&
                      std::fabs(_scrollDistance.y) <= kDecelerationStop;
    // position is the requested offset, before any clamping, so passing a limit is seen here. The
    // axis that does not scroll is left out: in a view without bounce, resting at its bound of 0,
    // it would end the throw at once.
    const bool pastY = _direction != Direction::HORIZONTAL && (position.y >= high.y || position.y <= low.y);
    const bool pastX = _direction != Direction::VERTICAL && (position.x >= high.x || position.x <= low.x);
    if (slow || pastY || pastX) {
        unschedule(kDecelerateKey);
        relocateContainer(true);
    }
}

}  // namespace engine
