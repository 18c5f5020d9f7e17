#pragma once
// Layers: a window-sized node that can take touches (Layer), a plain colour
// rectangle (LayerColor) and a two-colour gradient rectangle (LayerGradient).
#include "engine/2d/Node.h"

namespace engine {

class Touch;
class Event;
class EventListenerTouchOneByOne;

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // One-by-one touches, swallowed, forwarded to the onTouch hooks below;
    // the listener follows the layer in scene-graph order.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return _swallowsTouches; }
    // Headless: no sensor; the switch is only remembered.
    virtual void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return _accelerometerEnabled; }

    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}

protected:
    Layer();

    bool _touchEnabled = false;
    bool _swallowsTouches = true;
    bool _accelerometerEnabled = false;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

class LayerColor : public Layer {
public:
    static LayerColor* create();
    // Window-sized.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // The four corner colours the layer would draw, displayed colour and opacity applied.
    Color4F getDisplayedColor4F() const;

protected:
    LayerColor();
    BlendFunc _blendFunc;
};

class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    // Direction (0, -1): from top (start) to bottom (end).
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);
    bool init() override;
    bool initWithColor(const Color4B& start, const Color4B& end);
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

    void setStartColor(const Color3B& color);
    const Color3B& getStartColor() const { return _realColor; }
    void setEndColor(const Color3B& color) { _endColor = color; }
    const Color3B& getEndColor() const { return _endColor; }
    void setStartOpacity(uint8_t opacity) { _startOpacity = opacity; }
    uint8_t getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(uint8_t opacity) { _endOpacity = opacity; }
    uint8_t getEndOpacity() const { return _endOpacity; }
    void setVector(const Vec2& vector) { _alongVector = vector; }
    const Vec2& getVector() const { return _alongVector; }
    // Keeps corner colours within the square of the vector (on by default).
    void setCompressedInterpolation(bool compress) { _compressedInterpolation = compress; }
    bool isCompressedInterpolation() const { return _compressedInterpolation; }

protected:
    LayerGradient() = default;

    Color3B _endColor{0, 0, 0};
    uint8_t _startOpacity = 255;
    uint8_t _endOpacity = 255;
    Vec2 _alongVector{0.f, -1.f};
    bool _compressedInterpolation = true;
};

}  // namespace engine
