#include "extesions/BlankButton.h"

#include <new>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

BlankButton* BlankButton::create() {
    auto* button = new (std::nothrow) BlankButton();
    return button ? engine::finishCreate(button, button->init()) : nullptr;
}

bool BlankButton::init() {
    if (!Layer::init()) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        return _onTouchBegan ? _onTouchBegan(this) : false;
    };
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}
