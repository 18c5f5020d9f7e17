/*
 * Turns a bundle kind into a popup on the prompt layer. A fixed table gives the kind's screen file
 * and catalogue row, create() builds the node around that screen, and popup() attaches it and
 * fills in the row's item counts. A purchase click only starts the purchase: the popup stays until
 * a display-closed event names its row or a gold-end event arrives, both heard only between
 * onEnter and onExit. The close button and both events end in close(), which runs the caller's
 * callback before the out animation has finished. Timed kinds also redraw a countdown from the
 * clock.
 */
#include "components/Shop/ShopBundleTips.h"

#include <cstdio>
#include <string>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "components/Shop/ShopModule.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/renderer/TextureCache.h"

REGISTER_STATIC_STATE_RESET(ShopBundleTips);

float ShopBundleTips::s_countdownAccumulator = 0.f;

namespace {
struct Kind {
    BundleType type;
    const char* file;
    int row;
};
// A timed kind needs more than an entry here: remainingOf() must know when it ends and isTimed()
// must cover its number, or it has no working countdown.
constexpr Kind kKinds[] = {
    {BundleType_Starter, "ac_starter_bundle_2", 0}, {BundleType_SpecialOffer, "ac_special_offer", 15},
    {BundleType_DontGiveUp, "ac_dont_giveup", 16},  {BundleType_DontMiss, "ac_dont_miss", 17},
    {BundleType_Level50, "ac_50level_2", 22},       {BundleType_Level100, "ac_100level_2", 23},
    {BundleType_Weekend, "ac_weekend_2", 24},
};
const Kind* kindOf(BundleType type) {
    for (const Kind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}
// The four booster slots in their order: flash, bomb, rock, rainbow.
constexpr ItemProp kSlotItems[] = {1, 2, 3, 4};

void setLabel(QCoreLayer* screen, const std::string& name, const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}
}  // namespace

int ShopBundleTips::rowOf(BundleType type) {
    const Kind* kind = kindOf(type);
    return kind ? kind->row : -1;
}

const char* ShopBundleTips::fileOf(BundleType type) {
    const Kind* kind = kindOf(type);
    return kind ? kind->file : "";
}

// A level offer started at 1000 has 1000 + 10800 - 5000 = 6800 seconds left at 5000; at 12000 the
// sum is -200 and 0 is returned. With no stored start it counts from 0, so it has run out at any
// clock value from 10800 on.
int64_t ShopBundleTips::remainingOf(BundleType type, int64_t now) {
    int64_t left = -1;
    if (type == BundleType_Weekend) {
        left = CoreFunc::getWeekendTime(now) - now;
    } else if (type == BundleType_Level50 || type == BundleType_Level100) {
        const int64_t start = engine::UserDefault::getInstance()->getIntegerForKey(
            type == BundleType_Level50 ? kLevel50Key : kLevel100Key, 0);
        left = start + kLevelBoxSeconds - now;
    } else {
        return -1;
    }
    return left < 0 ? 0 : left;
}

ShopBundleTips* ShopBundleTips::create(BundleType type) {
    auto* tips = new ShopBundleTips();
    // Nothing else holds the node yet, so a failed setup is deleted directly. autorelease() comes
    // only after success, and the caller must then attach or retain the node before the pool
    // drains.
    if (!tips->init() || !tips->setUp(type)) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

bool ShopBundleTips::setUp(BundleType type) {
    const Kind* kind = kindOf(type);
    if (!kind) {
        engine::log("bundle offer: unknown kind %d", static_cast<int>(type));
        return false;
    }
    _type = type;
    _row = kind->row;
    if (type == BundleType_Starter) engine::TextureCache::getInstance()->addImage("big_ui_purchases_3.png");
    QCoreLayer* layer = QCoreLayer::Layer(kind->file);
    if (!layer) return false;
    auto* buy = layer->getCcbVarByName<engine::Control>("btn_purchase");
    auto* closeButton = layer->getCcbVarByName<engine::Control>("btn_close");
    // Checked before the layer is attached or stored, so a failed setUp() leaves the node without
    // a child.
    if (!buy || !closeButton) {
        engine::log("bundle offer %s: btn_purchase and btn_close are required", kind->file);
        return false;
    }
    addChild(layer);
    _layer = layer;
    CoreFunc::smartScaleHeightNoContentSize(layer->getCcbVarByName<engine::Node>("control"));
    buy->addTargetWithActionForControlEvents(
        this, static_cast<engine::Control::Handler>(&ShopBundleTips::onClickPurchase),
        engine::Control::EventType::TOUCH_UP_INSIDE);
    closeButton->addTargetWithActionForControlEvents(
        this, static_cast<engine::Control::Handler>(&ShopBundleTips::onClickClose),
        engine::Control::EventType::TOUCH_UP_INSIDE);
    return true;
}

bool ShopBundleTips::popup(std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    // The parent is the only sign that a scene took the popup. On failure the callback is dropped
    // without being run, so the caller has to carry on by itself.
    if (!getParent()) {
        engine::log("bundle offer %s: no scene to show it on", fileOf(_type));
        _onClosed = nullptr;
        return false;
    }
    if (QCoreLayer* layer = _layer.get()) layer->playAnim("in");
    fillContents();
    return true;
}

void ShopBundleTips::fillContents() {
    QCoreLayer* layer = _layer.get();
    if (!layer || _type == BundleType_DontMiss) return;
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(_row);
    // Node names count from 0 and timelines from 1: item_0 plays "item_1" and lbl_cnt_0 shows the
    // count of item 1. A missing catalogue row shows x0.
    for (int i = 0; i < 4; ++i) {
        if (auto* slot = layer->getCcbVarByName<QCoreLayer>("item_" + std::to_string(i)))
            slot->playAnim("item_" + std::to_string(i + 1));
        setLabel(layer, "lbl_cnt_" + std::to_string(i), "x%d", row ? row->countOf(kSlotItems[i]) : 0);
    }
    setLabel(layer, "lbl_gold_coins", "x%d", row ? row->countOf(ItemProp_Gold) : 0);
    if (_type == BundleType_SpecialOffer)
        if (auto* gold = layer->getCcbVarByName<QCoreLayer>("gold_btn")) gold->playAnim("2");
}

void ShopBundleTips::onClickPurchase(engine::Ref*, engine::Control::EventType) {
    if (!_press.take(_row)) return;
    _clickPurchase = true;
    ShopModule::getInstance()->purchase(_row, 0);
}

void ShopBundleTips::onClickClose(engine::Ref*, engine::Control::EventType) { close(); }

void ShopBundleTips::close() {
    // The callback may drop the last other reference to this node, so the node is held until the
    // end of the function; the later lines still use its members.
    retain();
    std::function<void()> onClosed = std::move(_onClosed);
    // A moved-from function has no specified content. Clearing it makes a second close(), even one
    // made from inside the callback, find nothing to run.
    _onClosed = nullptr;
    if (onClosed) onClosed();
    QCoreLayer* layer = _layer.get();
    if (layer) layer->playAnim("out");
    engine::WeakRef<ShopBundleTips> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            if (ShopBundleTips* tips = self.get()) tips->removeFromParent();
        },
        this, layer ? layer->getAnimTime("out") : 0.f);
    release();
}

void ShopBundleTips::onEnter() {
    engine::Node::onEnter();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    engine::WeakRef<ShopBundleTips> self(this);
    _displayClosedListener = engine::EventListenerCustom::create(kBuyDisplayClosedEvent, [self](engine::EventCustom* e) {
        ShopBundleTips* tips = self.get();
        const int* id = static_cast<const int*>(e->getUserData());
        // The event carries a row id; other rows and an event without data are ignored. The
        // gold-end event below has no such check and closes the offer whatever was bought.
        if (tips && id && *id == tips->_row) tips->close();
    });
    events->addEventListenerWithFixedPriority(_displayClosedListener, 1);
    _goldEndListener = engine::EventListenerCustom::create(kPurchasedGoldEndEvent, [self](engine::EventCustom*) {
        if (ShopBundleTips* tips = self.get()) tips->close();
    });
    events->addEventListenerWithFixedPriority(_goldEndListener, 1);
    if (isTimed()) scheduleUpdate();
}

void ShopBundleTips::onExit() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    if (_displayClosedListener) events->removeEventListener(_displayClosedListener);
    if (_goldEndListener) events->removeEventListener(_goldEndListener);
    _displayClosedListener = _goldEndListener = nullptr;
    unscheduleUpdate();
    engine::Node::onExit();
}

void ShopBundleTips::update(float dt) {
    s_countdownAccumulator -= dt;
    if (s_countdownAccumulator > 0.f) return;
    // Restarts at a full second and drops any overshoot. That adds no error to the display, since
    // refreshCountdown() works from the clock, not from summed frames.
    s_countdownAccumulator = 1.f;
    refreshCountdown();
}

void ShopBundleTips::refreshCountdown() {
    QCoreLayer* layer = _layer.get();
    if (!layer) return;
    int hours = 0, minutes = 0, seconds = 0;
    TimeModule::formatTime(remainingOf(_type, TimeModule::getLocalTime()), hours, minutes, seconds);
    setLabel(layer, "lbhour", "%02d", hours);
    setLabel(layer, "lbMinute", "%02d", minutes);
    setLabel(layer, "lbSecond", "%02d", seconds);
}
