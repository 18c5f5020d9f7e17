#include "components/GameUI/ReadygoLayer.h"

#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

ReadygoLayer* ReadygoLayer::Layer() {
    auto* banner = new ReadygoLayer();
    return engine::finishCreate(banner, banner->init());
}

bool ReadygoLayer::init() {
    if (!engine::Layer::init()) return false;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShowSeconds),
         engine::CallFunc::create([] { GameCenterController::getInstance()->playNextGameTips(); }),
         engine::RemoveSelf::create()}));
    return true;
}
