/*
 * Ties a bubble to a layer by copying each position, rotation and anchor set on the layer straight
 * to the bubble. The bubble is not made a child here, so it follows only through these setters.
 */
#include "extesions/Box2dEffects/Box2dBubble.h"

#include "core/board/MBubble.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

Box2dBubble* Box2dBubble::create(MBubble* bubble) {
    auto* wrapper = new Box2dBubble();
    return engine::finishCreate(wrapper, wrapper->initWithBubble(bubble));
}

Box2dBubble::~Box2dBubble() {
    engine::safeRelease(_bubble);
}

bool Box2dBubble::initWithBubble(MBubble* bubble) {
    if (!bubble || !engine::Layer::init()) return false;
    _bubble = bubble;
    // Balanced by the release in the destructor; a null bubble is turned away before this.
    _bubble->retain();
    setContentSize(engine::Size(60.f, 60.f));
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    // Answering false claims no touch, so the swallowing set above never hides one from the nodes
    // below.
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
    return true;
}

void Box2dBubble::setPosition(const engine::Vec2& position) {
    engine::Layer::setPosition(position);
    if (_bubble) _bubble->setPosition(position);
}

void Box2dBubble::setRotation(float degrees) {
    engine::Layer::setRotation(degrees);
    if (_bubble) _bubble->setRotation(degrees);
}

void Box2dBubble::setAnchorPoint(const engine::Vec2& anchor) {
    engine::Layer::setAnchorPoint(anchor);
    if (_bubble) _bubble->setAnchorPoint(anchor);
}
