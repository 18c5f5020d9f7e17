#pragma once
// Helpers of modal screens: a popup takes every touch while it is shown and
// fits its panel to the screen height.
#include <functional>
#include <string>

#include "CoreFunc.h"
#include "ccb/QCoreLayer.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/TableView.h"

namespace ModalScreen {

// A one-by-one listener at the screen's scene-graph priority that claims and
// swallows every touch, so nothing under the screen can be touched.
inline void swallowEveryTouch(engine::Node* screen) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  screen);
}

// Swallows every touch like swallowEveryTouch, and hands each to the list that
// table() answers at that moment (none while it answers null): a drag anywhere
// on the screen scrolls its list.
inline void swallowTouchesIntoTable(engine::Node* screen, const std::function<engine::TableView*()>& table) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [table](engine::Touch* touch, engine::Event* event) {
        if (engine::TableView* list = table()) list->onTouchBegan(touch, event);
        return true;
    };
    listener->onTouchMoved = [table](engine::Touch* touch, engine::Event* event) {
        if (engine::TableView* list = table()) list->onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [table](engine::Touch* touch, engine::Event* event) {
        if (engine::TableView* list = table()) list->onTouchEnded(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  screen);
}

// Scales the screen's member panelName to the screen height; nothing without it.
inline void fitPanel(QCoreLayer* screen, const char* panelName) {
    if (engine::Node* panel = screen->getCcbVarByName<engine::Node>(panelName))
        CoreFunc::smartScaleHeightNoContentSize(panel);
}

// Takes the screen off its parent and then runs its close callback, once (the
// callback is emptied first); the screen lives until the callback has run.
inline void leaveThenRun(engine::Node* screen, std::function<void()>& onClose) {
    std::function<void()> callback = std::move(onClose);
    onClose = nullptr;
    screen->retain();
    screen->removeFromParent();
    if (callback) callback();
    screen->release();
}

// Plays the screen's timeline, then removes the screen and runs the callback
// taken out of onClosed (a member of the screen), so it runs once, with the
// screen kept alive until it returns.
inline void closeAfterTimeline(QCoreLayer* screen, const std::string& timeline,
                               std::function<void()>& onClosed) {
    screen->playAnim(timeline);
    std::function<void()>* held = &onClosed;
    CoreFunc::delayNodeFunction(
        [screen, held] {
            std::function<void()> callback = std::move(*held);
            *held = nullptr;
            screen->retain();
            screen->removeFromParent();
            if (callback) callback();
            screen->release();
        },
        screen, screen->getAnimTime(timeline));
}

}  // namespace ModalScreen
