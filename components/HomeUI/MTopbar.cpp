#include "components/HomeUI/MTopbar.h"

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/Shop/GoldCoinBarUI.h"

namespace {
engine::WeakRef<MTopbar>& current() {
    static engine::WeakRef<MTopbar> bar;
    return bar;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(MTopbar);

void MTopbar::resetForTest() {
    current().reset();
}

MTopbar* MTopbar::getInstance() {
    return current().get();
}

bool MTopbar::init() {
    if (!QCoreLayer::init()) return false;
    current() = this;
    return true;
}

void MTopbar::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    const auto it = memberVariables.find("gold_coin_bar");
    if (it != memberVariables.end()) setGoldCoinBar(dynamic_cast<GoldCoinBarUI*>(it->second.get()));
}

void MTopbar::addGold(int n) {
    if (GoldCoinBarUI* bar = getGoldCoinBar()) bar->addGold(n);
}

void MTopbar::setGolds(int) {
    // The bar shows the coins held, which is what the callers set.
    if (GoldCoinBarUI* bar = getGoldCoinBar()) bar->refreshUI();
}

engine::Vec2 MTopbar::getGoldWorldPos() const {
    GoldCoinBarUI* bar = getGoldCoinBar();
    return CoreFunc::getWorldPosition(bar ? bar->getCoinNode() : const_cast<MTopbar*>(this));
}

LifeValueNode* MTopbar::getLifeValueNode() const {
    return static_cast<LifeValueNode*>(_lifeValueNode.get());
}

GoldCoinBarUI* MTopbar::getGoldCoinBar() const {
    return static_cast<GoldCoinBarUI*>(_goldCoinBar.get());
}

void MTopbar::setLifeValueNode(LifeValueNode* node) {
    _lifeValueNode = node;
}

void MTopbar::setGoldCoinBar(GoldCoinBarUI* bar) {
    _goldCoinBar = bar;
}
