/*
 * Builds window-sized nodes that can listen for touches, plus colour and gradient variants that
 * only store their values here. Initialisation runs from the most derived class down: the gradient
 * keeps its end colour, opacities and direction, then the colour layer calls the base init before
 * setting its own colour and size. Touches go through one retained listener whose callbacks point
 * back at the layer, so it must leave the dispatcher before the layer dies.
 */
#include "engine/2d/Layer.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {

// ---- Layer ----------------------------------------------------------------

Layer::Layer() {
    // The position then places the layer's own (0, 0) corner, while turning and scaling still go
    // round the middle. A 100 by 50 layer at (10, 10) gets origin (60, 35), less the anchor (50,
    // 25), which is (10, 10) again.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Layer::~Layer() {
    if (_touchListener) {
        // Asks only for an existing director, so a late teardown does not create one.
        if (Director* director = Director::getInstanceIfCreated()) {
            if (EventDispatcher* dispatcher = director->getEventDispatcher()) {
                dispatcher->removeEventListener(_touchListener);
            }
        }
        safeRelease(_touchListener);
    }
}

Layer* Layer::create() {
    auto* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (_touchListener) {
        if (dispatcher) dispatcher->removeEventListener(_touchListener);
        safeRelease(_touchListener);
    }
    if (!enabled || !dispatcher) return;
    _touchListener = EventListenerTouchOneByOne::create();
    // The layer's own reference, paired with the safeRelease on switching off or in the
    // destructor.
    _touchListener->retain();
    _touchListener->setSwallowTouches(_swallowsTouches);
    // The lambdas hold a bare this and call the virtual hooks, so a subclass override receives the
    // touches.
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Layer::setSwallowsTouches(bool swallow) {
    _swallowsTouches = swallow;
    // Without a listener the stored value waits until touches are next switched on.
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

// ---- LayerColor ---------------------------------------------------------------

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    return finishCreate(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return finishCreate(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The call must be qualified: a plain init() would dispatch back to LayerColor::init and
    // recurse without end. It also sets the window size, so it has to precede the size below.
    if (!Layer::init()) return false;
    // Displayed values start equal to the real ones; addChild rescales them under a cascading
    // parent, so alpha 128 under opacity 128 shows as 128 * 128 / 255 = 64.
    _realColor = _displayedColor = Color3B(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, _contentSize.height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(_contentSize.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

Color4F LayerColor::getDisplayedColor4F() const {
    return Color4F(Color4B(_displayedColor, _displayedOpacity));
}

// ---- LayerGradient ----------------------------------------------------------------

LayerGradient* LayerGradient::create() {
    auto* layer = new LayerGradient();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    auto* layer = new LayerGradient();
    return finishCreate(layer, layer->initWithColor(start, end));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto* layer = new LayerGradient();
    return finishCreate(layer, layer->initWithColor(start, end, vector));
}

bool LayerGradient::init() {
    return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    return initWithColor(start, end, Vec2(0.f, -1.f));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    _endColor = Color3B(end.r, end.g, end.b);
    _startOpacity = start.a;
    _endOpacity = end.a;
    _alongVector = vector;
    _compressedInterpolation = true;
    // The start colour becomes the node's own colour, but its alpha stays apart in _startOpacity:
    // a start alpha of 100 still leaves the node opacity at 255.
    return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

void LayerGradient::setStartColor(const Color3B& color) {
    // getStartColor reads _realColor, which setColor writes along with the displayed colour.
    setColor(color);
}

}  // namespace engine
