/*
 * Runs the countdown of one timed bundle offer on its home button and closes the offer when the
 * time is up. The model read from the UI file picks the stored start key, and the visibility test,
 * the countdown and the tap all work from that model. Entering the scene rereads the start and
 * schedules the countdown only while the offer runs. Expiry stores -1 under the key, which
 * isShow() then reads as closed.
 */
#include "components/Activity/LevelBoxShortcut.h"

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/OfferWidgets.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopModule.h"
#include "engine/base/UserDefault.h"

namespace {
// The last second of the window is start + 10799.
constexpr int64_t kLastSecond = ShopBundleTips::kLevelBoxSeconds - 1;
}  // namespace

const char* LevelBoxShortcut::startKey() const {
    return _model == kModelLevel100 ? ShopBundleTips::kLevel100Key : ShopBundleTips::kLevel50Key;
}

// Rereads the store on each call that gets past the purchase test, so a changed key counts at
// once: 0 means not started, -1 ended. With a start of 1000 it holds up to 11799, the last second
// at which update() still counts 1 left.
bool LevelBoxShortcut::isShow() {
    const int row = _model == kModelLevel100 ? ShopItemId_MapBundle2 : ShopItemId_MapBundle1;
    if (ShopModule::getInstance()->getPurchaseCnt(row) > 0) return false;
    refreshData();
    if (_start == 0 || _start == -1) return false;
    return TimeModule::getLocalTime() <= _start + kLastSecond;
}

void LevelBoxShortcut::refreshData() {
    // At 0 the next update() writes the countdown at once instead of waiting out a second.
    _accumulator = 0.f;
    _start = engine::UserDefault::getInstance()->getIntegerForKey(startKey(), 0);
}

bool LevelBoxShortcut::onAssignZUVCustomProperty(engine::Ref* target, const std::string& name,
                                                 const engine::Value& value) {
    if (target == this && name == "model") {
        _model = value.asString() == "level_100" ? kModelLevel100 : kModelLevel50;
        return true;
    }
    return QCoreBtnScale::onAssignZUVCustomProperty(target, name, value);
}

void LevelBoxShortcut::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setResetAuto(true);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) { onClick(); });
}

void LevelBoxShortcut::onClick() {
    OfferWidgets::pressShortcut(this);
    if (ShopBundleTips* tips =
            ShopBundleTips::create(_model == kModelLevel100 ? BundleType_Level100 : BundleType_Level50))
        tips->popup(nullptr);
}

void LevelBoxShortcut::onEnter() {
    QCoreBtnScale::onEnter();
    refreshData();
    // A key that was not started must not be ticked: with a start of 0, update() would find the
    // window long past and store -1.
    if (isShow()) scheduleUpdate();
}

void LevelBoxShortcut::onExit() {
    unscheduleUpdate();
    QCoreBtnScale::onExit();
}

void LevelBoxShortcut::update(float dt) {
    _accumulator -= dt;
    if (_accumulator > 0.f) return;
    _accumulator = 1.f;
    int64_t remaining = _start + ShopBundleTips::kLevelBoxSeconds - TimeModule::getLocalTime();
    if (remaining < 0) remaining = 0;
    OfferWidgets::writeCountdown(this, remaining, "lbhour", "lbMinute", "lbSecond");
    if (remaining > 0) return;
    unscheduleUpdate();
    // Only this box's offer has ended: the other box keeps its own window.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(startKey(), -1);
    store->flush();
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    if (MHomeLayer* page = scene ? scene->getMHomeLayer() : nullptr) page->relocate();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<LevelBoxShortcutLoader>("LevelBoxShortcut");
}  // namespace
