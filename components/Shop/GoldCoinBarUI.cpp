/*
 * Shows a coin count that can be stepped up or down but is capped at the coins held, and drives
 * the video-ad badge on the navigation bar. Between onEnter() and onExit() it listens for two
 * events: one makes it reread the inventory, the other takes the badge down when video ads are
 * switched off. _videoBadge remembers whether the badge is wanted, so a scene without a navigation
 * bar does not lose it and each onEnter() applies it again. The coin flights are display alone:
 * addGoldAnim() runs its own burst, goldReward() hands over to AddGoldUI.
 */
#include "components/Shop/GoldCoinBarUI.h"

#include <algorithm>
#include <string>

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/NavgationBar.h"
#include "components/Setting/SettingModule.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

constexpr int kPromptZOrder = 10002;

engine::EventDispatcher* events() {
    return engine::Director::getInstance()->getEventDispatcher();
}

int coinsHeld() {
    return ItemModule::getInstance()->getGoldCoins();
}

// The coins that a star-reward grade flies; 0 for a grade outside 1 to 4.
int coinsOfGrade(int grade) {
    switch (grade) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 6;
        case 4:
            return 10;
        default:
            return 0;
    }
}

}  // namespace

GoldCoinBarUI* GoldCoinBarUI::loadFromCCBI() {
    return dynamic_cast<GoldCoinBarUI*>(
        readScreenWith(kFileName, {{"GoldCoinBarUI", GoldCoinBarUILoader::create()}}));
}

// Whether the badge is wanted is worked out once here, from the ad switch and the shop's ad
// cooldown; afterwards the two redpoint methods change it.
bool GoldCoinBarUI::init() {
    if (!QCoreLayer::init()) return false;
    _videoBadge =
        SettingModule::getInstance()->getVideoAdEnable() && ShopModule::getInstance()->isShopAdCDFinished();
    return true;
}

void GoldCoinBarUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _shown = coinsHeld();
    showShown();
}

// Names are matched letter for letter, so a layout must use these spellings, onAddConis included;
// any other name goes to the base class.
zuvream::ControlHandler GoldCoinBarUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                     const std::string& name) {
    if (target == this && name == "onAddConis")
        return static_cast<zuvream::ControlHandler>(&GoldCoinBarUI::onAddConis);
    if (target == this && name == "onCloseUI")
        return static_cast<zuvream::ControlHandler>(&GoldCoinBarUI::onCloseUI);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GoldCoinBarUI::showShown() {
    const auto it = memberVariables.find("lbl_cnt");
    if (it == memberVariables.end()) return;
    if (auto* label = dynamic_cast<engine::Label*>(it->second.get()))
        label->setString(std::to_string(_shown));
}

void GoldCoinBarUI::refreshUI() {
    _shown = coinsHeld();
    showShown();
}

// Capped at the coins held, so coins must be granted before they are counted here: 95 shown plus
// 10 with 100 held gives 100. Adding in 64 bits keeps a large n from overflowing.
void GoldCoinBarUI::addGold(int n) {
    _shown = static_cast<int>(std::min<long long>(static_cast<long long>(_shown) + n, coinsHeld()));
    showShown();
}

// The cap applies here too: 50 shown less 30 with 10 held gives 10, not 20.
void GoldCoinBarUI::subGold(int n) {
    // Never below 0: a count of coins shows no debt.
    const long long shown = std::min<long long>(static_cast<long long>(_shown) - n, coinsHeld());
    _shown = static_cast<int>(std::max<long long>(shown, 0));
    showShown();
}

// Reaches the bars that are between onEnter() and onExit(); others catch up in their next
// onEnter().
void GoldCoinBarUI::updateGoldNum() {
    events()->dispatchCustomEvent(kGoldUpdatedEvent);
}

void GoldCoinBarUI::redpointAddForVideoAd() {
    _videoBadge = true;
    showBadge(true, false);
}

void GoldCoinBarUI::redpointRemoveForVideoAd() {
    _videoBadge = false;
    showBadge(false, false);
}

void GoldCoinBarUI::showBadge(bool on, bool alwaysPlayIn) {
    // The badge sits on the home scene's navigation bar; a scene without one has
    // nothing to show or hide.
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    NavgationBar* bar = home ? home->getNavBar() : nullptr;
    engine::Node* badge = bar ? bar->getRedTagShop() : nullptr;
    if (!badge) return;
    // Visibility is read before it is set below, so repeated calls do not restart the animation
    // unless the caller asks for it, as onEnter() does.
    if (on && (alwaysPlayIn || !badge->isVisible()))
        if (auto* screen = dynamic_cast<QCoreLayer*>(badge)) screen->playAnim("in");
    badge->setVisible(on);
}

void GoldCoinBarUI::onAddConis(engine::Ref*, engine::Control::EventType) {
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene()) {
        if (HomePages* pager = home->getHomePage()) pager->turn2page(HomePage_Shop, false);
    }
    // ScaleTo works toward absolute scales, so repeated taps settle at 1 rather than drifting.
    if (engine::Node* add = getCcbVarByName<engine::Node>("spAdd")) {
        add->runAction(engine::Sequence::create(engine::ScaleTo::create(0.08f, 0.85f),
                                                engine::ScaleTo::create(0.06f, 1.f)));
    }
    Sound::shared()->playSoundEffect("sg_shop_1.mp3");
}

// True means that the grade has coins to show; nothing is granted here. Grade 1 flies 1 coin with
// the one-coin effect, while grades 2 to 4 fly totals of 3, 6 and 10, which all use the nine-coin
// effect.
bool GoldCoinBarUI::goldReward(const engine::Vec2& at) {
    GameModel* model = GameModelController::getInstance()->getGameModel();
    const int coins = model ? coinsOfGrade(model->getStarRd()) : 0;
    if (coins == 0) return false;
    AddGoldUI::show(coins, at, nullptr);
    return true;
}

void GoldCoinBarUI::playUseCoins(int, std::function<void()> done) {
    CoreFunc::delayFunction(done, this, 0.5f);
}

// Moves the bar to another parent while it is faded out: t/2 to fade, the switch, t/2 to return.
// The target is held weakly as it may go during the first half; the bar then stays where it is and
// fades back in.
void GoldCoinBarUI::fade2Node(engine::Node* target, float t) {
    if (!target || target == getParent()) return;
    engine::WeakRef<engine::Node> to(target);
    runAction(engine::Sequence::create(engine::FadeOut::create(t / 2.f), engine::CallFunc::create([this, to] {
                                           engine::Node* target = to.get();
                                           if (!target) return;
                                           // The world position is read while the old parent still
                                           // defines it. retain() covers the moment without a
                                           // parent, and removal without cleanup keeps this
                                           // running sequence going for its fade-in.
                                           const engine::Vec2 world = CoreFunc::getWorldPosition(this);
                                           retain();
                                           removeFromParentAndCleanup(false);
                                           target->addChild(this);
                                           setPosition(target->convertToNodeSpace(world));
                                           release();
                                       }),
                                       engine::FadeIn::create(t / 2.f)));
}

// Shows n flying into the bar without touching _shown, so the number needs updating separately.
// _coinsLanded serves twice: first as the index of the next coin to reveal, then, reset to 0, as
// the number landed.
void GoldCoinBarUI::addGoldAnim(int n, const engine::Vec2& from) {
    Sound::shared()->playSoundEffect("sg_a_14.mp3");
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QCoreLayer* burst = scene ? QCoreLayer::Layer("ui_jinbishouji9") : nullptr;
    if (!burst) return;
    scene->addChild(burst, kPromptZOrder);
    burst->setPosition(from);
    const std::vector<engine::Node*> coins = burst->getChildren();
    _coinsLanded = 0;
    const engine::Vec2 target = CoreFunc::getWorldPosition(getCoinNode());
    engine::WeakRef<GoldCoinBarUI> self(this);
    burst->callFuncCallBack = [self, coins](engine::Node*, int) {
        GoldCoinBarUI* bar = self.get();
        if (!bar || bar->_coinsLanded >= static_cast<int>(coins.size())) return;
        engine::Node* coin = coins[bar->_coinsLanded++];
        coin->setScale(0.f);
        coin->setOpacity(0);
        if (!coin->getChildren().empty()) {
            if (auto* look = dynamic_cast<QCoreLayer*>(coin->getChildren().front())) look->playAnim("fly");
        }
        coin->runAction(
            engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.f), engine::FadeIn::create(0.2f)));
    };
    engine::WeakRef<QCoreLayer> burstRef(burst);
    CoreFunc::delayFunction(
        [self, burstRef, coins, from, target, n] {
            GoldCoinBarUI* bar = self.get();
            QCoreLayer* effect = burstRef.get();
            // The coins list holds plain pointers to the burst's children, so it may be used only
            // while the burst exists.
            if (!bar || !effect) return;
            bar->_coinsLanded = 0;
            for (size_t i = 0; i < coins.size(); ++i) {
                engine::Node* coin = coins[i];
                engine::Node* space = coin->getParent();
                const engine::Vec2 a = space->convertToNodeSpace(from);
                const engine::Vec2 b = space->convertToNodeSpace(target);
                // Departures are 1/15 second apart at 600 points per second: the coin at index 3,
                // with 300 points to go, lands after 0.2 + 0.5 = 0.7 seconds.
                coin->runAction(engine::Sequence::create(
                    engine::DelayTime::create(static_cast<float>(i) / 15.f), engine::CallFunc::create([] {}),
                    engine::EaseBackIn::create(engine::MoveTo::create(a.distance(b) / 600.f, b)),
                    engine::Hide::create(),
                    engine::CallFunc::create([self, burstRef, n, count = coins.size()] {
                        GoldCoinBarUI* bar = self.get();
                        if (!bar) return;
                        Sound::shared()->playSoundEffect("sg_a_15.mp3");
                        if (auto* label = bar->getCcbVarByName<engine::Label>("lbAnim"))
                            label->setString("+" + std::to_string(n));
                        bar->playAnim("add");
                        if (++bar->_coinsLanded == static_cast<int>(count)) {
                            if (QCoreLayer* effect = burstRef.get()) effect->removeFromParent();
                        }
                    })));
            }
        },
        burst, burst->getAnimTime("1"));
}

// Falls back to the bar itself, so addGoldAnim() has a target even in a layout without a coin
// member.
engine::Node* GoldCoinBarUI::getCoinNode() {
    const auto it = memberVariables.find("coin");
    engine::Node* member = it != memberVariables.end() ? it->second.get() : nullptr;
    return member ? member : this;
}

// Rereads the coins first, because the bar hears no update events while it is off stage. The null
// checks keep a listener from being added twice.
void GoldCoinBarUI::onEnter() {
    QCoreLayer::onEnter();
    refreshUI();
    if (!_goldListener)
        _goldListener = events()->addCustomEventListener(kGoldUpdatedEvent,
                                                         [this](engine::EventCustom*) { refreshUI(); });
    if (!_switchListener) {
        _switchListener = events()->addCustomEventListener(
            SettingModule::kVideoAdSwitchChangedEvent, [this](engine::EventCustom*) {
                if (!SettingModule::getInstance()->getVideoAdEnable()) redpointRemoveForVideoAd();
            });
    }
    showBadge(_videoBadge, true);
}

// The listeners capture this as a plain pointer, so they must go before the bar does; clearing the
// members lets the next onEnter() add them again.
void GoldCoinBarUI::onExit() {
    if (_goldListener) events()->removeEventListener(_goldListener);
    _goldListener = nullptr;
    if (_switchListener) events()->removeEventListener(_switchListener);
    _switchListener = nullptr;
    QCoreLayer::onExit();
}

namespace {
// Registers the same name that loadFromCCBI() binds to a loader by hand.
const bool kScreenLoader = ScreenLoaderRegistry::add<GoldCoinBarUILoader>("GoldCoinBarUI");
}  // namespace
