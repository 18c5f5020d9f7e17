/*
 * Holds the building steps shared by the lessons: forwarding touches to a lesson's virtual
 * handlers, loading its panel and running its finish callback a single time. Nothing is stored
 * here; the lesson passed in owns the result or the state.
 */
#include "components/Guide/GuideLessonParts.h"

#include "CoreFunc.h"
#include "ccb/QCoreLayer.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace GuideLessonParts {

engine::EventListenerTouchOneByOne* listenToTouches(engine::Layer& lesson) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    // The handlers capture a plain pointer, so the listener must not be called after the lesson is
    // destroyed; registering it on the lesson's own node ties the two together.
    engine::Layer* self = &lesson;
    listener->onTouchBegan = [self](engine::Touch* t, engine::Event* e) { return self->onTouchBegan(t, e); };
    listener->onTouchMoved = [self](engine::Touch* t, engine::Event* e) { self->onTouchMoved(t, e); };
    listener->onTouchEnded = [self](engine::Touch* t, engine::Event* e) { self->onTouchEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, self);
    return listener;
}

QCoreLayer* addPanel(engine::Layer& lesson, const char* file) {
    QCoreLayer* panel = QCoreLayer::Layer(file);
    if (!panel) return nullptr;
    lesson.addChild(panel);
    if (engine::Node* control = panel->getCcbVarByName<engine::Node>("controlNode"))
        CoreFunc::smartScaleHeightNoContentSize(control);
    panel->playAnim("in");
    return panel;
}

void runOnce(std::function<void()>& callback) {
    if (!callback) return;
    // Moved into a local, so the running function stays alive even if it destroys the lesson that
    // held it.
    const std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

}  // namespace GuideLessonParts
