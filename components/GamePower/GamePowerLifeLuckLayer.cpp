#include "components/GamePower/GamePowerLifeLuckLayer.h"

#include <new>

#include "CoreFunc.h"
#include "core/gamedata/MPlayerData.h"

namespace {
// Weights of drawing 1, 2, 3, 4 and 5 lives.
constexpr int kLifeWeights[] = {3, 1, 2, 1, 1};
}  // namespace

GamePowerLifeLuckLayer* GamePowerLifeLuckLayer::Layer() {
    auto* layer = new (std::nothrow) GamePowerLifeLuckLayer();
    return layer ? engine::finishCreate(layer, layer->init()) : nullptr;
}

bool GamePowerLifeLuckLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setSwallowsTouches(true);
    return true;
}

void GamePowerLifeLuckLayer::onOkClick() {
    if (!_drawn) {
        _drawn = true;
        _lives = CoreFunc::getRandomIndexForRatioArray(kLifeWeights, 5) + 1;
        return;
    }
    MPlayerData::getInstance()->addLife(_lives);
    removeFromParent();
}
