/*
 * Shows the prize preview over the running scene and takes the player on from it. popup keeps the
 * callback, loads the layer and fills it through refreshUI from the prize table. Closing runs the
 * callback after "out", while the button hands it on to the level layer. The preview is also
 * registered as a promotion that isReady gates.
 */
#include "components/Activity/JackPot/RouletteTipsUI.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/PromotionPopups.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/Shop/ShopItems.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"

// The handlers that follow "out" capture nothing and read this when they run, so a popup made
// meanwhile replaces the callback they find.
std::function<void()> RouletteTipsUI::mCallFunc;

namespace {
constexpr int kPromptZOrder = 10002;
}  // namespace

bool RouletteTipsUI::isReady() { return RouletteModule::getInstance()->isOpen(); }

RouletteTipsUI* RouletteTipsUI::popup(const std::function<void()>& callback) {
    mCallFunc = callback;
    auto* tips = dynamic_cast<RouletteTipsUI*>(QCoreLayer::Layer(kFileName));
    // A null answer leaves the callback stored but not run; the caller then has to go on by
    // itself, as promotionShow does.
    if (!tips) {
        engine::log("prize preview: %s did not read as the preview", kFileName);
        return nullptr;
    }
    ModalScreen::swallowEveryTouch(tips);
    ModalScreen::fitPanel(tips, "control");
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        running->addChild(tips, kPromptZOrder);
    tips->playAnim("in");
    tips->refreshUI();
    return tips;
}

void RouletteTipsUI::refreshUI() {
    // Row 0 holds item ids, so a grade below 1 must not pick it for quantities; one above 4 would
    // read past the table.
    const int g = std::clamp(RouletteModule::getInstance()->getGrade(), 1, RouletteModule::kMaxGrade);
    for (int i = 0; i < RouletteModule::kSlots; ++i) {
        auto* slot = getCcbVarByName<QCoreLayer>("item_" + std::to_string(i));
        if (!slot) continue;
        if (i == 0) {
            slot->playAnim("normal");
            if (auto* label = slot->getCcbVarByName<engine::Label>("lbNum"))
                label->setString(std::to_string(RouletteModule::PRIZE_LIST[g][0]));
        } else if (auto* items = dynamic_cast<ShopItems*>(slot)) {
            items->setItemInfo(RouletteModule::PRIZE_LIST[0][i], RouletteModule::PRIZE_LIST[g][i]);
        }
    }
    // Shows the top grade's jackpot, x50000, whatever the current grade is.
    if (auto* label = getCcbVarByName<engine::Label>("lb_jackpot"))
        label->setString("x" + std::to_string(RouletteModule::PRIZE_LIST[RouletteModule::kMaxGrade][0]));
}

zuvream::ControlHandler RouletteTipsUI::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&RouletteTipsUI::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void RouletteTipsUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    playAnim("out", [] {
        if (mCallFunc) mCallFunc();
    }, true);
}

void RouletteTipsUI::onButtonClick(engine::Ref*, engine::Control::EventType) {
    playAnim("out", [] {
        // Held one below the map's maximum: a last level of 120 with a maximum of 100 opens level
        // 99.
        const int level = std::min(MPlayerData::getInstance()->getLastLevel(), MMapData::getInstance()->getMaxLevel() - 1);
        // Without a home scene only the scroll to the level is skipped; the level layer is still
        // shown.
        if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene())
            if (MHomeLayer* layer = home->getMHomeLayer()) layer->toLevelLocation(level, false, 0.f);
        MLevelLayer::show(level, LevelLayerType_Start, true, true, mCallFunc, false);
    }, true);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RouletteTipsUILoader>("RouletteTipsUI");
}  // namespace

namespace {

void promotionShow(const PromotionPopup::Closed& closed) {
    // With no popup nothing else would call closed, so it is run here.
    if (!RouletteTipsUI::popup(closed)) closed();
}

const bool kPromotion =
    PromotionPopups::add({IAPAdsPopup_RouletteTips, "RouletteTipsUI", PromotionPacing::Daily,
                          &RouletteTipsUI::isReady, &promotionShow});

}  // namespace
