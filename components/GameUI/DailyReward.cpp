/*
 * Shows the daily reward panel over the running scene and offers it to the promotion popups. The
 * panel draws its rows from the login streak, and a button press plays today's row, then the
 * panel's exit, then opens the reward scene for that day. The callback given at creation is handed
 * on to that scene, so whoever waits for the popup is called from there.
 */
#include "components/GameUI/DailyReward.h"

#include <cstdio>

#include "CoreFunc.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/PromotionPopups.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GameUI/DailyRewardData.h"
#include "components/GameUI/DailyRewardScene.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Control.h"

namespace {
constexpr int kPromptZOrder = 10002;

// Items a day's row holds.
int rowItems(int day) { return day == 3 ? 2 : day == 7 ? 3 : 1; }

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
}  // namespace

// Null means nothing was shown, and the callback has then not been called; promotionShow relies on
// this to call it itself.
DailyReward* DailyReward::createCCB(const std::function<void()>& callback) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    auto* panel = dynamic_cast<DailyReward*>(QCoreLayer::Layer(kFileName));
    if (!panel) {
        engine::log("daily reward: %s did not read as the panel", kFileName);
        return nullptr;
    }
    panel->setContent();
    running->addChild(panel, kPromptZOrder);
    panel->setCall(callback);
    return panel;
}

std::string DailyReward::countText(int count, ItemProp id) {
    char text[32];
    // The item id picks the form: 15 of item 10 reads "15min", 100 of item 5 "+100", 2 of another
    // item "x2". The buffer holds the longest int with its suffix.
    std::snprintf(text, sizeof(text), id == 10 ? "%dmin" : id == 5 ? "+%d" : "x%d", count);
    return text;
}

void DailyReward::setNum(int count, ItemProp id, engine::Label* label) {
    if (label) label->setString(countText(count, id));
}

void DailyReward::addProp(ItemProp id, engine::Node* node, const char* timeline) {
    // A missing node or picture file leaves the slot without a picture; the count is set
    // separately.
    if (!node) return;
    QCoreLayer* picture = QCoreLayer::Layer("power_prop_sub" + std::to_string(id));
    if (!picture) return;
    node->addChild(picture);
    picture->playAnim(timeline);
}

bool DailyReward::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void DailyReward::setContent() {
    if (auto* control = getCcbVarByName<engine::Node>("control")) CoreFunc::smartScaleHeightNoContentSize(control);
    DailyRewardData::getInstance()->getPairVec(_items);
    MPlayerData* player = MPlayerData::getInstance();
    _day = player->getConLoginDays() + 1;
    // A finished round starts over: the streak goes back to 0, today becomes day 1, and the old
    // items are dropped because no day of the new round lies behind it.
    if (_day > kDays) {
        player->setConLoginDays(0);
        _items.clear();
        _day = 1;
        DailyRewardData::getInstance()->reset();
    }
    auto* close = getCcbVarByName<engine::Control>("btnClose");
    // Closing stays disabled until the "in" timeline has ended, see the end of this method.
    if (close) close->setEnabled(false);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    buttonClickCallBack = [this](engine::Ref* sender) { onPress(sender); };

    // k runs through the flat item list across the past rows. On day 4, rows 1 and 2 take
    // _items[0] and [1], and row 3, which holds two, takes [2] and [3]. A list that runs short
    // leaves the remaining slots unfilled.
    size_t k = 0;
    for (int j = 1; j <= kDays; ++j) {
        auto* row = getCcbVarByName<QCoreLayer>(numbered("item", j));
        if (!row) continue;
        if (j < _day) {
            for (int m = 1; m <= rowItems(j) && k < _items.size(); ++m, ++k) {
                const auto [id, count] = _items[k];
                setNum(count, id, row->getCcbVarByName<engine::Label>(numbered("num", m)));
                addProp(id, row->getCcbVarByName<engine::Node>(numbered("itemNode", m)), "normal");
            }
        }
        if (auto* label = row->getCcbVarByName<engine::Label>("day")) label->setString(std::to_string(j));
        // Timeline "3" is for days gone by, "2" for today and "1" for days to come.
        row->playAnim(j < _day ? "3" : j == _day ? "2" : "1");
    }
    engine::WeakRef<engine::Control> weakClose(close);
    playAnim("in", [weakClose] {
        if (engine::Control* c = weakClose.get()) c->setEnabled(true);
    });
}

void DailyReward::onPress(engine::Ref* sender) {
    // Disabled at once, so a second press on the same button cannot start the exit again.
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    const int day = MPlayerData::getInstance()->getConLoginDays() + 1;
    // The row is capped at the last one, while the day passed on to the scene is not.
    auto* row = getCcbVarByName<QCoreLayer>(numbered("item", day > kDays ? kDays : day));
    auto leave = [this, day] {
        // Copied out of the panel first: the scene is created when the exit ends, and that
        // callback must not need the panel any more.
        std::function<void()> call = _call;
        playAnim("out", [day, call] { DailyRewardScene::createCcb(day, call); }, true);
    };
    if (row)
        row->playAnim("fly", leave);
    else
        leave();
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<DailyRewardLayerLoader>("DailyReward");
}  // namespace

namespace {

bool promotionReady() {
    return DailyRewardData::getInstance()->isReady();
}

// Without a running scene the panel never comes up: the chain goes on at once.
void promotionShow(const PromotionPopup::Closed& closed) {
    // One call of closed per showing: by the panel's chain if it came up, otherwise here.
    if (!DailyReward::createCCB(closed)) closed();
}

// Initialising this constant adds the panel to the popups, with the daily pacing and the two
// functions above.
const bool kPromotion = PromotionPopups::add(
    {IAPAdsPopup_DailyReward, "DailyReward", PromotionPacing::Daily, &promotionReady, &promotionShow});

}  // namespace
