/*
 * Hands bubbles to the newest drop layer and keeps the listener that the layer looks up as each
 * bubble dies. Both are reached through checks that answer null once the object is gone.
 */
#include "extesions/Box2dEffects/Box2dEffectsController.h"

#include "SingletonRegistry.h"
#include "engine/base/Log.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"

namespace {
Box2dEffectsController*& instanceSlot() {
    static Box2dEffectsController* instance = nullptr;
    return instance;
}
}  // namespace

Box2dEffectsController* Box2dEffectsController::getInstance() {
    Box2dEffectsController*& slot = instanceSlot();
    if (!slot) {
        slot = new Box2dEffectsController();
        REGISTER_SINGLETON_RESET(Box2dEffectsController);
    }
    return slot;
}

void Box2dEffectsController::resetForTest() {
    engine::safeRelease(instanceSlot());
    MGameDropLayer::resetForTest();
}

MGameDropLayer* Box2dEffectsController::createGameDropLayer(const std::string& pictureName) {
    MGameDropLayer* layer = MGameDropLayer::Layer();
    if (!layer) {
        engine::log("drop physics: BarrelLayer gave no drop layer");
        return nullptr;
    }
    _dropLayer = layer;
    // Builds the physics world; a bubble added to the layer before this gets no body.
    layer->initSpriteBatchNode(pictureName);
    return layer;
}

void Box2dEffectsController::addDropBubble(MBubble* bubble) {
    if (MGameDropLayer* layer = _dropLayer.get()) layer->addDropBubble(bubble);
}

void Box2dEffectsController::setBox2dEffectsListener(Box2dEffectsListener* listener) {
    _listener = listener;
    auto* object = dynamic_cast<engine::Ref*>(listener);
    // Remembers that the listener was an engine object, so a weak reference emptied by its death
    // can be told from a listener that never had one. A plain listener has no such check and must
    // be replaced or set to null before it is deleted.
    _listenerIsObject = object != nullptr;
    _listenerObject = object;
}

Box2dEffectsListener* Box2dEffectsController::getBox2dEffectsListener() const {
    if (_listenerIsObject && !_listenerObject.get()) return nullptr;
    return _listener;
}
