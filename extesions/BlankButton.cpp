/*
 * Offers touches to the callback only between onEnter and onExit, which register and remove one
 * listener.
 */
#include "extesions/BlankButton.h"

#include <new>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

BlankButton* BlankButton::create() {
    auto* button = new (std::nothrow) BlankButton();
    return button ? engine::finishCreate(button, button->init()) : nullptr;
}

void BlankButton::onEnter() {
    Layer::onEnter();
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    // Entering twice without leaving keeps the first listener, so one touch never asks the
    // callback twice.
    if (_touches || !dispatcher) return;
    _touches = engine::EventListenerTouchOneByOne::create();
    _touches->setSwallowTouches(true);
    _touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // The callback is read at touch time, so it can be set or replaced after the layer has
        // entered.
        return _onTouchBegan ? _onTouchBegan(this) : false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(_touches, this);
}

void BlankButton::onExit() {
    if (_touches) {
        if (engine::EventDispatcher* dispatcher = getEventDispatcher())
            dispatcher->removeEventListener(_touches);
        _touches = nullptr;
    }
    Layer::onExit();
}
