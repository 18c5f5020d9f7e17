#pragma once
// The headless stand-in of the drawing surface: a frame size in device pixels
// and the design resolution the game lays itself out in. Owned by the director.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design fits; may leave bars.
    SHOW_ALL,
    // The design width fills the frame width; the visible height follows the frame.
    FIXED_WIDTH,
    // The design height fills the frame height; the visible width follows the frame.
    FIXED_HEIGHT,
    // Stretches both axes to the frame.
    EXACT_FIT,
    // Fills the frame; may crop.
    NO_BORDER,
    UNKNOWN,
};

// Bits of the drawing surface the app asks for before the view is made.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
public:
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Default frame: the design size of the game, 640×1136 pixels.
    static GLView* create(const std::string& viewName = "headless");
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    const std::string& getViewName() const { return _viewName; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size as the policy adjusts it (fixed width: the visible height).
    const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // Part of the design space that is on screen, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Headless views have no GL context to lose or swap.
    bool isOpenGLReady() const { return true; }
    void end() {}
    void setMultipleTouchEnabled(bool enabled) { _multipleTouch = enabled; }
    bool isMultipleTouchEnabled() const { return _multipleTouch; }
    // Largest texture side the context takes, pixels (4096 unless a test sets it).
    int getMaxTextureSize() const { return _maxTextureSize; }
    void setMaxTextureSize(int pixels) { _maxTextureSize = pixels; }

protected:
    GLView() = default;
    bool initWithRect(const std::string& viewName, const Rect& rect);
    void updateDesignResolution();

    std::string _viewName;
    Size _frameSize{640.f, 1136.f};
    Size _requestedDesignSize;
    Size _designResolutionSize;
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    bool _multipleTouch = true;
    int _maxTextureSize = 4096;
};

}  // namespace engine
