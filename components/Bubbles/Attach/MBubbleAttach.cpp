#include "components/Bubbles/Attach/MBubbleAttach.h"

#include <algorithm>
#include <new>
#include <vector>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "components/Bubbles/Attach/MAttachFactory.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubble.h"

MBubbleAttach* MBubbleAttach::create(MBubble* bubble) {
    auto* holder = new (std::nothrow) MBubbleAttach();
    if (!holder) return nullptr;
    return engine::finishCreate(holder, holder->engine::Node::init() && holder->init(bubble));
}

MBubbleAttach::~MBubbleAttach() {
    deleteAllAttach(0.f);
}

bool MBubbleAttach::init(MBubble* bubble) {
    _bubble = bubble;
    return true;
}

template <class F>
void MBubbleAttach::forEach(F&& apply) const {
    for (const auto& entry : _attaches)
        if (entry.second) apply(entry.second);
}

SleepCheck MBubbleAttach::checkSleep(float time, SleepCheck kindAnswer) const {
    SleepCheck answer = SleepCheck::None;
    MBubble* bubble = _bubble.get();
    if (!bubble) return answer;
    forEach(
        [&](MAttach* attach) { answer = std::max(answer, attach->checkSleep(*bubble, time, kindAnswer)); });
    return answer;
}

void MBubbleAttach::onTurnEnd(TurnEndPass& pass) const {
    MBubble* bubble = _bubble.get();
    if (!bubble) return;
    forEach([&](MAttach* attach) { attach->onTurnEnd(*bubble, pass); });
}

void MBubbleAttach::onBoardReady() const {
    MBubble* bubble = _bubble.get();
    if (!bubble) return;
    for (const auto& entry : _attaches)
        if (entry.second && entry.second->onBoardReady(*bubble)) return;
}

void MBubbleAttach::setAttach(AttachType type, int parameter) {
    MAttach* attach = MAttachFactory::getInstance()->getAttach(type);
    if (!attach) return;
    const MBubble* bubble = _bubble.get();
    attach->initAttach(bubble ? bubble->getIndex() : -1, parameter);
    setAttach(type, attach);
}

void MBubbleAttach::setAttach(AttachType type, MAttach* attach) {
    if (!attach) {
        _attaches.erase(type);
        return;
    }
    MAttach* old = _attaches.at(type);
    if (old && old != attach) old->removeWithEffect(0.f);
    if (const MBubble* bubble = _bubble.get()) attach->setPosition(bubble->getPosition());
    _attaches.insert(type, attach);
}

void MBubbleAttach::deleteAttach(AttachType type, float delay) {
    MAttach* attach = _attaches.at(type);
    if (!attach) return;
    attach->retain();
    _attaches.erase(type);
    attach->removeWithEffect(delay);
    attach->release();
}

void MBubbleAttach::deleteAllAttach(float delay) {
    std::vector<int> types;
    for (const auto& entry : _attaches) types.push_back(entry.first);
    for (int type : types) deleteAttach(static_cast<AttachType>(type), delay);
}

void MBubbleAttach::deleteValidateFrozen(float delay) {
    deleteAttach(AttachType_Frozen, delay);
}

size_t MBubbleAttach::getAttachCount() const {
    size_t n = 0;
    for (const auto& entry : _attaches)
        if (entry.second) ++n;
    return n;
}

void MBubbleAttach::copyPosition(const engine::Vec2& position) {
    forEach([&](MAttach* a) { a->setPosition(position); });
}

void MBubbleAttach::copyRotation(float degrees) {
    forEach([&](MAttach* a) { a->setRotation(degrees); });
}

void MBubbleAttach::copyVisible(bool visible) {
    forEach([&](MAttach* a) { a->setVisible(visible); });
}

void MBubbleAttach::copyScale(float sx, float sy) {
    forEach([&](MAttach* a) {
        a->setScaleX(sx);
        a->setScaleY(sy);
    });
}

void MBubbleAttach::copyOpacity(uint8_t opacity) {
    forEach([&](MAttach* a) { a->setOpacity(opacity); });
}

void MBubbleAttach::toOtherLayer(engine::Node* node, int z) {
    if (!node) return;
    forEach([&](MAttach* a) { CoreFunc::toOtherLayer(a, node, z); });
}

void MBubbleAttach::backToLayer(int z) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    engine::Node* attachLayer = layer ? layer->getAttachLayer() : nullptr;
    if (!attachLayer) return;
    forEach([&](MAttach* a) { CoreFunc::toOtherLayer(a, attachLayer, z); });
}
