/*
 * Puts the game's own delegate, a timed zoom and a drawing clip on top of the engine's scroll
 * view. The view makes itself the base view's delegate, so scroll and zoom events arrive in its
 * private overrides and go on to the outer delegate if one is set. A timed zoom runs as an action
 * that feeds its values back by key. Drawing is bracketed by two steps that share a saved clip
 * rectangle and a flag, so they must run as a pair.
 */
#include "extesions/ScrollViewNew.h"

#include <algorithm>
#include <new>

#include "engine/renderer/Renderer.h"

namespace {
constexpr const char* kZoomKey = "zoomScale";

// The overlap of two rectangles (they are known to intersect).
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    // Corner (0, 0) and corner (60, 40), both 100 × 100, give corner (60, 40) and size 40 × 60.
    // Rectangles that do not meet would give a negative size, hence the caller's test.
    const float x = std::max(a.getMinX(), b.getMinX());
    const float y = std::max(a.getMinY(), b.getMinY());
    return engine::Rect(x, y, std::min(a.getMaxX(), b.getMaxX()) - x, std::min(a.getMaxY(), b.getMaxY()) - y);
}
}  // namespace

ScrollViewNew* ScrollViewNew::create() {
    auto* view = new (std::nothrow) ScrollViewNew();
    return view ? engine::finishCreate(view, view->init()) : nullptr;
}

ScrollViewNew* ScrollViewNew::create(const engine::Size& viewSize, engine::Node* container) {
    auto* view = new (std::nothrow) ScrollViewNew();
    return view ? engine::finishCreate(view, view->initWithViewSize(viewSize, container)) : nullptr;
}

bool ScrollViewNew::initWithViewSize(const engine::Size& viewSize, engine::Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    // The qualified name is needed: this class's setDelegate takes another delegate type and hides
    // the base one.
    ScrollView::setDelegate(this);
    _newDelegate = nullptr;
    return true;
}

void ScrollViewNew::scrollViewDidScroll(engine::ScrollView*) {
    if (_newDelegate) _newDelegate->scrollViewDidScroll(this);
}

void ScrollViewNew::scrollViewDidZoom(engine::ScrollView*) {
    if (_newDelegate) _newDelegate->scrollViewDidZoom(this);
}

void ScrollViewNew::setZoomScaleInDuration(float scale, float duration) {
    if (duration <= 0.f) {
        setZoomScale(scale);
        return;
    }
    if (scale == getZoomScale()) return;
    runAction(engine::ActionTween::create(duration, kZoomKey, getZoomScale(), scale));
}

void ScrollViewNew::updateTweenAction(float value, const std::string& key) {
    if (key == kZoomKey) setZoomScale(value);
}

void ScrollViewNew::pause(engine::Ref*) {
    engine::Node* container = getContainer();
    if (!container) return;
    container->pause();
    for (engine::Node* child : container->getChildren()) child->pause();
}

void ScrollViewNew::resume(engine::Ref*) {
    engine::Node* container = getContainer();
    if (!container) return;
    for (engine::Node* child : container->getChildren()) child->resume();
    container->resume();
}

void ScrollViewNew::visit(const engine::AffineTransform& parentTransform, bool parentVisible) {
    if (!isVisible() || !parentVisible) return;
    beforeDraw();
    ScrollView::visit(parentTransform, parentVisible);
    afterDraw();
}

void ScrollViewNew::beforeDraw() {
    _scissorRestored = false;
    if (!isClippingToBounds()) return;
    engine::Renderer* renderer = engine::Renderer::getInstance();
    const engine::Rect frame = getViewRect();
    if (renderer->isScissorEnabled()) {
        _scissorRestored = true;
        // Saved before enableScissor replaces it, so that afterDraw can put the outer clip back.
        _parentScissorRect = renderer->getScissorRect();
        if (frame.intersectsRect(_parentScissorRect))
            renderer->enableScissor(intersection(frame, _parentScissorRect));
    } else {
        renderer->enableScissor(frame);
    }
}

void ScrollViewNew::afterDraw() {
    // Has to agree with the test in beforeDraw: if clipping were switched off while the children
    // draw, the clip set there would stay on.
    if (!isClippingToBounds()) return;
    engine::Renderer* renderer = engine::Renderer::getInstance();
    if (_scissorRestored)
        renderer->enableScissor(_parentScissorRect);
    else
        renderer->disableScissor();
}
