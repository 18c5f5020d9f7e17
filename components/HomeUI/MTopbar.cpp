/*
 * Keeps the coin and life displays of a home-page bar in step with the player data. onNodeLoaded
 * collects the child nodes by name; onEnter registers three event listeners, starts the lives tick
 * and draws the coins, and onExit removes the listeners. Coin changes go through setGolds, which
 * takes a total, or addGold, which takes an increase, and both update _golds and whichever
 * counters the layout has. The child nodes are held weakly and may be absent, so their getters can
 * return null and the callers test for it. The click handlers hand over to other modules.
 */
#include "components/HomeUI/MTopbar.h"

#include "CoreFunc.h"
#include "GameBridge.h"
#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "ccb/QCoreBtn.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/Setting/MSettingViewUI.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/Social/UserInfoUI.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
// The weak reference makes a destroyed bar read back as null, not as a dangling pointer.
engine::WeakRef<MTopbar>& lastMade() {
    static engine::WeakRef<MTopbar> bar;
    return bar;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(MTopbar);

void MTopbar::resetForTest() {
    lastMade().reset();
    MSettingViewUI::resetForTest();
}

MTopbar* MTopbar::getInstance() {
    // The home page's bar wins over the last one made, so creating a second bar does not redirect
    // callers while the home page has its own. The result is null when neither exists.
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene())
        if (MTopbar* bar = home->getTopBar()) return bar;
    return lastMade().get();
}

bool MTopbar::init() {
    if (!QCoreLayer::init()) return false;
    lastMade() = this;
    return true;
}

zuvream::ControlHandler MTopbar::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    // The base class answers first; the names below count only when the target is this bar itself.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    using H = zuvream::ControlHandler;
    if (name == "onLifeAddClick") return static_cast<H>(&MTopbar::onLifeAddClick);
    if (name == "onSettingClick") return static_cast<H>(&MTopbar::onSettingClick);
    if (name == "onClickHeadButton") return static_cast<H>(&MTopbar::onClickHeadButton);
    if (name == "onClickGoldAdd") return static_cast<H>(&MTopbar::onClickGoldAdd);
    return nullptr;
}

void MTopbar::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Looks a name up without inserting it, and gives null for one the layout does not bind.
    const auto bound = [this](const char* name) -> engine::Node* {
        const auto it = memberVariables.find(name);
        return it != memberVariables.end() ? it->second.get() : nullptr;
    };
    // A node of another class casts to null and that null is stored, so the bar then behaves as if
    // the node were absent.
    if (engine::Node* bar = bound("gold_coin_bar")) setGoldCoinBar(dynamic_cast<GoldCoinBarUI*>(bar));
    if (engine::Node* lives = bound("ccbLifeValue")) setLifeValueNode(dynamic_cast<LifeValueNode*>(lives));
    if (auto* update = dynamic_cast<QCoreBtn*>(bound("ccbVersionUpdateCell"))) {
        update->setVisible(!IsMaxVersion());
        update->setResetAuto(true);
        // The callback is stored in the button itself, so a strong reference here would keep the
        // button alive through its own callback.
        engine::WeakRef<QCoreBtn> held(update);
        update->buttonClickCallBack = [held](engine::Ref*) {
            if (QCoreBtn* button = held.get()) button->resetButton();
            ShowUpdateVersionDialog();
        };
        CoreFunc::smartScaleHeightNoContentSize(update);
    }
    for (const char* name : {"m_pBtnSettingParent", "node_gold", "node_life"})
        if (engine::Node* scaled = bound(name)) CoreFunc::smartScaleHeightNoContentSize(scaled);
}

void MTopbar::onEnter() {
    QCoreLayer::onEnter();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Each listener is added only while its pointer is null, so a repeated call does not register
    // it twice. The callbacks hold a bare this, which is why onExit has to remove them.
    if (!_iconListener)
        _iconListener = events->addCustomEventListener(CustomEvents::kUserIconUpdated,
                                                       [this](engine::EventCustom*) { refreshUserIcon(); });
    if (!_goldListener)
        _goldListener =
            events->addCustomEventListener(CustomEvents::kGoldUpdated, [this](engine::EventCustom*) {
                setGolds(ItemModule::getInstance()->getItemCount(ItemProp_Gold));
            });
    if (!_infoListener)
        _infoListener = events->addCustomEventListener(CustomEvents::kTopbarInfoUpdate,
                                                       [this](engine::EventCustom*) { updateInfo(this); });
    playEnterAnim();
    setContent();
}

void MTopbar::onExit() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Clearing the pointers as well lets the next onEnter register the listeners again.
    for (engine::EventListenerCustom** listener : {&_iconListener, &_goldListener, &_infoListener}) {
        if (*listener) events->removeEventListener(*listener);
        *listener = nullptr;
    }
    playOutAnim();
    QCoreLayer::onExit();
}

void MTopbar::playEnterAnim() {
    if (getCCBAnimationManager() && getCCBSequenceByName("come")) playAnim("come");
    updateInfo(this);
    // Fills the counter at once, as the first scheduled tick comes only after a second.
    updateTime(0.f);
    schedule([this](float dt) { updateTime(dt); }, 1.f, kTickKey);
}

void MTopbar::updateInfo(engine::Ref*) {
    if (LifeValueNode* lives = getLifeValueNode()) lives->refresh();
}

void MTopbar::updateTime(float) {
    if (LifeValueNode* lives = getLifeValueNode()) lives->updateTime();
}

void MTopbar::setContent() {
    setGolds(ItemModule::getInstance()->getItemCount(ItemProp_Gold));
}

GoldButton* MTopbar::getGoldButton() const {
    const auto it = memberVariables.find("gold_btn");
    return it != memberVariables.end() ? dynamic_cast<GoldButton*>(it->second.get()) : nullptr;
}

void MTopbar::setGolds(int n) {
    _golds = n;
    if (GoldButton* button = getGoldButton()) button->refreshForce();
    // The coin bar shows the coins held, which is what the callers set.
    if (GoldCoinBarUI* bar = getGoldCoinBar()) bar->refreshUI();
}

void MTopbar::addGold(int n) {
    // Only the displayed total grows here; the player's item count is not touched. With 100 shown,
    // addGold(20) makes 120, which stands until setGolds replaces it with a new total.
    _golds += n;
    if (GoldCoinBarUI* bar = getGoldCoinBar()) bar->addGold(n);
    GoldButton* button = getGoldButton();
    // Without "gold_btn" the coin bar's count-up is the whole effect, with no sparkle.
    if (!button) return;
    button->refreshForce();
    button->playAnim("add");
    if (QCoreLayer* sparkle = QCoreLayer::Layer("ui_goldcoin_lizi")) {
        // The sparkle becomes a child of this bar, so the world position is converted into the
        // bar's own space.
        sparkle->setPosition(convertToNodeSpace(getGoldWorldPos()));
        addChild(sparkle);
        sparkle->playAnim("add", nullptr, true);
    }
}

engine::Vec2 MTopbar::getGoldWorldPos() const {
    // Falls back from the button's coin icon to the coin bar's coin node and last to this bar, so
    // a layout without either counter still gives a position.
    if (GoldButton* button = getGoldButton()) return button->getGoldIconWorldPos();
    GoldCoinBarUI* bar = getGoldCoinBar();
    return CoreFunc::getWorldPosition(bar ? bar->getCoinNode() : const_cast<MTopbar*>(this));
}

LifeValueNode* MTopbar::getLifeValueNode() const {
    // The static cast holds because setLifeValueNode, which takes the exact type, is the only
    // writer of this reference. The coin bar getter relies on its setter in the same way.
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

void MTopbar::onLifeAddClick(engine::Ref*, engine::Control::EventType) {
    MPlayerData::getInstance()->addLifeLayer();
}

void MTopbar::onSettingClick(engine::Ref*, engine::Control::EventType) {
    if (MSettingViewUI* settings = MSettingViewUI::sharedInstance()) settings->open(nullptr);
}

void MTopbar::onClickHeadButton(engine::Ref*, engine::Control::EventType) {
    UserInfoUI::popup(nullptr);
}

void MTopbar::onClickGoldAdd(engine::Ref*, engine::Control::EventType) {
    if (ShopPopupUI* shop = ShopPopupUI::getInstance()) shop->open(nullptr);
}

namespace {
// The constant exists for its initialiser, which registers the loader under this name without a
// call from the class.
const bool kScreenLoader = ScreenLoaderRegistry::add<MTopbarLoader>("MTopbar");
}  // namespace
