#include "components/HomeUI/MTopbar.h"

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
