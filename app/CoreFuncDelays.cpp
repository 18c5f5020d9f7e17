// CoreFunc: delayed calls, screen locks and interval checks.
#include <cstdlib>
#include <memory>

#include "CoreFunc.h"
#include "CoreFuncState.h"
#include "SingletonRegistry.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

// Runs callbacks after a wait and blocks touches, largely through helper nodes whose action
// sequences do the waiting. Where the wait hangs decides what cancels it: the caller's node, the
// running scene or the scheduler. Screen locks are touch-swallowing layers in the running scene,
// taken away by a timer or by tag. The map here and the schedule counter are the state kept
// between calls, and resetDelays clears both.
std::map<std::string, long> CoreFunc::LastTimeMap;
// In the file that holds the state: linked in whenever the state is.
REGISTER_STATIC_STATE_RESET(CoreFunc);

namespace {

int& scheduleCounter() {
    static int counter = 0;
    return counter;
}

}  // namespace

void CoreFuncState::resetDelays() {
    scheduleCounter() = 0;
    CoreFunc::LastTimeMap.clear();
}

// ---- delayed calls -----------------------------------------------------------------

namespace {

// Keeps a node alive for as long as the holder lives.
std::shared_ptr<engine::Node> keepAlive(engine::Node* node) {
    if (node) node->retain();
    return std::shared_ptr<engine::Node>(node, [](engine::Node* n) {
        // A shared_ptr built from a null pointer still calls its deleter, so null is checked here
        // as well as before the retain.
        if (n) n->release();
    });
}

engine::Node* newTimerNode(const std::function<void()>& fn, float seconds) {
    engine::Node* timer = engine::Node::create();
    // The removal comes last, so the timer leaves its parent once fn has returned and spent timers
    // don't pile up.
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create(fn), engine::RemoveSelf::create()));
    return timer;
}

}  // namespace

void CoreFunc::delayNodeFunction(const std::function<void()>& fn, engine::Node* node, float seconds) {
    if (!node) {
        engine::log("delayNodeFunction: no node to wait on; the call is dropped");
        return;
    }
    node->addChild(newTimerNode(fn, seconds));
}

void CoreFunc::delayFunction(const std::function<void()>& fn, engine::Node* node, float seconds) {
    if (!fn) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("delayFunction: no running scene to wait on; the call is dropped");
        return;
    }
    // The lambda holds this reference, so node is released when the lambda goes, whether fn has
    // run or the scene took the timer down first.
    std::shared_ptr<engine::Node> target = keepAlive(node);
    scene->addChild(newTimerNode([fn, target] { fn(); }, seconds));
}

void CoreFunc::delayFunctionN(const std::function<void(engine::Node*)>& fn, engine::Node* node,
                              float seconds) {
    if (!node) return;
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFuncN::create(fn)));
}

void CoreFunc::delaySchedule(const std::function<void(float)>& fn, void* target, float seconds) {
    int& counter = scheduleCounter();
    ++counter;
    // Interval 0 with 0 repeats and a delay means one run. The changing key lets several waits on
    // one target stand side by side.
    engine::Director::getInstance()->getScheduler()->schedule(fn, target, 0.f, 0, seconds, false,
                                                              std::to_string(counter));
    if (counter > 10000) counter = 0;
}

// ---- screen locks ---------------------------------------------------------------------

namespace {

engine::Layer* newLockLayer() {
    engine::Layer* layer = engine::Layer::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; with swallowing on, it doesn't reach listeners behind the
    // layer.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    return layer;
}

}  // namespace

void CoreFunc::lockScreenForSec(float seconds) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Layer* layer = newLockLayer();
    scene->addChild(layer);
    layer->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

void CoreFunc::lockScreenByTag(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->addChild(newLockLayer(), 10002, tag);
}

void CoreFunc::unLockScreenByTag(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Looks just in the scene running now; without a match there, nothing changes.
    if (scene && scene->getChildByTag(tag)) scene->removeChildByTag(tag);
}

bool CoreFunc::isIntervalTimeFinished(const std::string& key, int milliseconds) {
    const long now = engine::Clock::getInstance().processorClock();
    // A new key starts at 0, so its first check measures from the clock's zero.
    long& last = LastTimeMap[key];
    const long elapsed = std::labs(now - last) / 1000;
    // With 200000 clock units gone, elapsed is 200: a request for 150 succeeds and restarts the
    // count, while one for 300 fails and leaves last alone, so the time keeps adding up.
    if (milliseconds <= elapsed) {
        last = now;
        return true;
    }
    return false;
}
