#pragma once
// A window (the view size) onto a larger container node. One finger drags the
// container, two pinch-zoom it; a released drag keeps going and slows down
// frame by frame, then a bounce pulls the container back inside its bounds.
// Optional map margins refuse moves past the content's ends.
#include <vector>

#include "engine/2d/Layer.h"

namespace engine {

class Action;
class Event;
class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    // Duration of animated moves and zooms, seconds.
    static constexpr float ANIMATION_DURATION = 0.15f;
    // Finger travel before a drag starts to move the content, inches.
    static constexpr float MOVE_INCH = 7.0f / 160.0f;

    // A 200 × 200 view with its own empty container.
    static ScrollView* create();
    // container none: the view makes an empty one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // ---- offset --------------------------------------------------------------
    // The container's position. Animated moves take ANIMATION_DURATION.
    virtual void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    virtual void setContentOffsetInDuration(const Vec2& offset, float duration);
    virtual void stopAnimatedContentOffset();
    // Bounds of the container's position: max is the lowest-left reach of the
    // content, min the top-right one.
    virtual Vec2 minContainerOffset();
    virtual Vec2 maxContainerOffset();
    // Moves the container back inside the bounds when it lies outside.
    virtual void relocateContainer(bool animated);

    // ---- map margins -----------------------------------------------------------
    // -1 switches a margin off. See checkIsCanMove.
    virtual void setMapMinOffset(float offset) { _mapMinOffset = offset; }
    virtual void setMapMaxOffset(float offset) { _mapMaxOffset = offset; }
    float getMapMinOffset() const { return _mapMinOffset; }
    float getMapMaxOffset() const { return _mapMaxOffset; }
    // True when offset is refused: along the scroll axis it lies above the min
    // margin, or below (view size − content size − max margin). Never for BOTH.
    virtual bool checkIsCanMove(const Vec2& offset);

    // ---- zoom -------------------------------------------------------------------
    // Zooms about the view's middle (or the pinch point), clamped to the limits.
    virtual void setZoomScale(float scale);
    virtual void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    virtual void setZoomScaleInDuration(float scale, float duration);
    void setMinScale(float scale) { _minScale = scale; }
    void setMaxScale(float scale) { _maxScale = scale; }
    float getMinScale() const { return _minScale; }
    float getMaxScale() const { return _maxScale; }

    // ---- settings ------------------------------------------------------------
    // Off forgets the fingers on the view.
    void setTouchEnabled(bool enabled) override;
    void setSwallowTouches(bool swallow);
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    // Clipping is a flag only in the headless engine.
    bool isClippingToBounds() const { return _clippingToBounds; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }
    // Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    const Size& getViewSize() const { return _viewSize; }
    virtual void setViewSize(const Size& size);
    Node* getContainer() const { return _container; }
    // Replaces the container; the old one and all the view's children go.
    // Its own container again changes nothing.
    virtual void setContainer(Node* container);
    // Whether the node's bounding box (in container space) shows in the window.
    bool isNodeVisible(const Node* node) const;
    // The view's window in world space.
    Rect getViewRect() const;

    // ---- content size is the container's -------------------------------------
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    // Bounce limits: the bounds widened by a fifth of the view size.
    virtual void updateInset();

    // ---- children go into the container -------------------------------------------
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void onExit() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    ScrollView() = default;

    // One frame of a throw; stops and relocates when it slows down or hits a limit.
    virtual void deaccelerateScrolling(float dt);
    // Per-frame notice while an animated move runs.
    virtual void performedAnimatedScroll(float dt);
    virtual void stoppedAnimatedScroll();
    // A drag step past the move threshold puts the container here.
    virtual void dragContentTo(const Vec2& offset) { setContentOffset(offset, false); }
    bool isTrackedTouch(const Touch* touch) const;
    bool hasVisibleAncestors() const;
    void forgetTouches();

    ScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::BOTH;
    bool _dragging = false;
    Node* _container = nullptr;
    bool _touchMoved = false;
    Vec2 _maxInset;
    Vec2 _minInset;
    bool _bounceable = false;
    bool _clippingToBounds = false;
    Vec2 _scrollDistance;
    Vec2 _touchPoint;
    float _touchLength = 0.f;
    std::vector<Touch*> _touches;  // retained while tracked
    Size _viewSize;
    float _minScale = 0.f;
    float _maxScale = 0.f;
    Action* _animatedScroll = nullptr;
    float _mapMinOffset = -1.f;
    float _mapMaxOffset = -1.f;

private:
    float _zoomFrom = 1.f, _zoomTo = 1.f, _zoomDuration = 0.f, _zoomElapsed = 0.f;
};

}  // namespace engine
