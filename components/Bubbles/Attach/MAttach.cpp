/*
 * Handles how an attachment is tied to its bubble and to the game's layers. The holder is kept as
 * a weak reference and the bubble is reached through it, so both lookups can answer null.
 * addToLayer picks the layer and remembers the choice, which backToLayer uses to return; leaving
 * goes through removeWithEffect, at once or after a delay.
 */
#include "components/Bubbles/Attach/MAttach.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

bool MAttach::initAttach(int index, int parameter) {
    // Stored before init, so a kind's set-up can already read them.
    _index = index;
    _parameter = parameter;
    return init(index);
}

void MAttach::setBubbleAttach(MBubbleAttach* holder) {
    _holder = holder;
}

MBubbleAttach* MAttach::getBubbleAttach() const {
    return static_cast<MBubbleAttach*>(_holder.get());
}

MBubble* MAttach::getMaster() const {
    MBubbleAttach* holder = getBubbleAttach();
    return holder ? holder->getBubble() : nullptr;
}

engine::Node* MAttach::layerOf(bool top) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    if (!layer) return nullptr;
    return top ? layer->getTopLayer() : layer->getAttachLayer();
}

QCoreSpine* MAttach::makeSpine(const char* name, bool secondAtlas) {
    return secondAtlas ? QCoreSpine::createSpineBubble2(name, 1.f) : QCoreSpine::createSpineBubble(name, 1.f);
}

void MAttach::addToLayer(engine::Node* picture, int z, bool top) {
    _top = top;
    if (picture && picture->getParent() != this) addChild(picture);
    engine::Node* layer = layerOf(top);
    if (!layer) return;
    // Already in the right layer: only the drawing order changes.
    if (getParent() == layer) {
        setLocalZOrder(z);
        return;
    }
    // No cleanup: running actions and schedules survive the change of layer.
    if (getParent()) removeFromParentAndCleanup(false);
    layer->addChild(this, z);
}

float MAttach::explode(float delay) {
    // The base has no effect to play, so the end time is the delay itself; a kind with an effect
    // can answer later.
    removeWithEffect(delay);
    return delay;
}

void MAttach::toOtherLayer(engine::Node* layer, int z) {
    CoreFunc::toOtherLayer(this, layer, z);
}

void MAttach::backToLayer(int z) {
    if (engine::Node* layer = layerOf(_top)) CoreFunc::toOtherLayer(this, layer, z);
}

void MAttach::removeWithEffect(float delay) {
    if (!getParent()) return;
    if (delay <= 0.f) {
        removeFromParent();
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::RemoveSelf::create()));
}

void MAttach::leaveBubble(float delay) {
    if (MBubbleAttach* holder = getBubbleAttach()) holder->deleteAttach(getAttachType(), delay);
}
