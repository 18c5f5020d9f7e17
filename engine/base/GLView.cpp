/*
 * Maps the design space the game lays itself out in onto a frame of device pixels. Setting the
 * frame size or the design resolution stores the request and reruns updateDesignResolution, which
 * derives the scales and the adjusted design size; the visible-area queries work from those
 * results. The requested size is kept apart from the adjusted one, so repeated frame changes start
 * from the request and do not pile up.
 */
#include "engine/base/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
GLContextAttrs g_contextAttrs;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    g_contextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return g_contextAttrs;
}

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0.f, 0.f, 640.f, 1136.f));
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    auto* view = new GLView();
    if (view->initWithRect(viewName, rect)) {
        // The caller gets no reference of its own and must retain the view to keep it past the
        // next pool drain.
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool GLView::initWithRect(const std::string& viewName, const Rect& rect) {
    _viewName = viewName;
    // Only the rectangle's size is used; its origin is ignored.
    setFrameSize(rect.size.width, rect.size.height);
    return true;
}

void GLView::setFrameSize(float width, float height) {
    if (width <= 0.f || height <= 0.f) {
        log("GLView::setFrameSize: ignoring %gx%g", width, height);
        return;
    }
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) {
        log("GLView::setDesignResolutionSize: ignoring %gx%g", width, height);
        return;
    }
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // Until a policy and a design size are set, one design unit is one frame pixel.
    if (_policy == ResolutionPolicy::UNKNOWN || _requestedDesignSize.width <= 0.f) {
        _designResolutionSize = _frameSize;
        _scaleX = _scaleY = 1.f;
        return;
    }
    _designResolutionSize = _requestedDesignSize;
    // Example for the cases below: a 640x1136 design in a 1280x2840 frame gives scales 2 and 2.5.
    _scaleX = _frameSize.width / _requestedDesignSize.width;
    _scaleY = _frameSize.height / _requestedDesignSize.height;
    switch (_policy) {
        case ResolutionPolicy::SHOW_ALL:
            // Takes 2, so the design covers 1280x2272 pixels and leaves bars.
            _scaleX = _scaleY = std::min(_scaleX, _scaleY);
            break;
        case ResolutionPolicy::NO_BORDER:
            // Takes 2.5, so the width overflows the frame and is cropped.
            _scaleX = _scaleY = std::max(_scaleX, _scaleY);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            // The height becomes 2840 / 2 = 1420.
            _designResolutionSize.height = _frameSize.height / _scaleX;
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY;
            // The width becomes 1280 / 2.5 = 512.
            _designResolutionSize.width = _frameSize.width / _scaleY;
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
    }
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        // In the same example 512 of the 640 units are visible, so the visible part starts at x =
        // 64, centred in the design.
        return Vec2((_designResolutionSize.width - visible.width) / 2.f,
                    (_designResolutionSize.height - visible.height) / 2.f);
    }
    return Vec2::ZERO;
}

}  // namespace engine
