/*
 * Plays a card draw from the start tap to leaving. onStartClick has drawCards fill _drawn and puts
 * the entries on the cards; "card" events from the skeleton then reveal them one at a time through
 * reveal and afterRoute. The player can then claim, pay gold for a second copy, or exit. _drawn is
 * the shared list: keepPending and payDouble read it, and countAnim empties it. resetButtons
 * prepares the popup for another round.
 */
#include "components/GameUI/CardDrawPopup.h"

#include <cstdio>
#include <map>

#include "CoreFunc.h"
#include "components/GameUI/RewardCardUI.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {
constexpr ItemProp kGold = 5;
constexpr ItemProp kUnlimitedLife = 10;
}  // namespace

void CardDrawPopup::setContent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing, together with onTouchBegan returning true, keeps touches from reaching nodes
    // behind the popup.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (auto* control = getCcbVarByName<engine::Node>("control")) CoreFunc::smartScaleHeightNoContentSize(control);
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn"))
        btn->setClickCallBack(
            [this](engine::Ref* sender, engine::Control::EventType event) { onDoubleClick(sender, event); });
}

bool CardDrawPopup::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void CardDrawPopup::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->setAnimManager(managers);
}

zuvream::ControlHandler CardDrawPopup::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    // The base class gets the first say; the names below apply only when it finds no handler and
    // the target is this popup.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name)) return handler;
    if (target != this) return nullptr;
    if (name == "onStartClick") return static_cast<zuvream::ControlHandler>(&CardDrawPopup::onStartClick);
    if (name == "onExitClick") return static_cast<zuvream::ControlHandler>(&CardDrawPopup::onExitClick);
    if (name == "onDoubleClick") return static_cast<zuvream::ControlHandler>(&CardDrawPopup::onDoubleClick);
    if (name == "onClaimClick") return static_cast<zuvream::ControlHandler>(&CardDrawPopup::onClaimClick);
    return nullptr;
}

RewardCardUI* CardDrawPopup::getCard(int i) const {
    // Cards live in the route layer and are numbered from 1, so this gives null until onStartClick
    // has attached the route, and again after dropSkeleton.
    QCoreLayer* route = _cardRoute.get();
    return route ? route->getCcbVarByName<RewardCardUI>("card" + std::to_string(i)) : nullptr;
}

void CardDrawPopup::resetButtons(const std::string& price, const std::string& discount) {
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) {
        btn->resetButton();
        btn->setEnabled(true);
        btn->setVisible(true);
        // Opacity, scale and visibility are put back because an earlier round may have faded the
        // button out, shrunk it to 0.95 or hidden it.
        btn->setOpacity(255);
        btn->setScale(1.f);
        if (auto* label = btn->getCcbVarByName<engine::Label>("price")) label->setString(price);
        if (auto* label = btn->getCcbVarByName<engine::Label>("discount")) label->setString(discount);
    }
    if (auto* exit = getCcbVarByName<engine::Control>("exitBtn")) exit->setEnabled(true);
    for (const char* name : {"btnStart", "outBtn"})
        if (auto* button = getCcbVarByName<engine::Control>(name)) {
            button->setVisible(true);
            button->setScale(1.f);
            button->setEnabled(true);
        }
    _revealed = 0;
    _doubled = false;
    _kept = false;
    _started = false;
    _drawn.clear();
}

// The weak references are cleared along with the skeleton, so the next start loads a fresh route.
// _rewardLight stays, being a child of the popup itself.
void CardDrawPopup::dropSkeleton() {
    if (QCoreSpine* old = _skeleton.get()) old->removeFromParent();
    _skeleton = nullptr;
    _cardRoute = nullptr;
    _grain = nullptr;
    _light = nullptr;
}

void CardDrawPopup::watchSmoke() {
    QCoreSpine* skeleton = _skeleton.get();
    if (!skeleton) return;
    // The skeleton stores this callback, so the callback holds the skeleton weakly and does not
    // keep it alive.
    engine::WeakRef<QCoreSpine> weak(skeleton);
    skeleton->setEventCallBack([weak](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
        QCoreSpine* box = weak.get();
        if (!box || !name || std::string(name) != "yanwu") return;
        QCoreLayer* smog = QCoreLayer::Layer("ui_crownbox_smog");
        if (!smog) return;
        box->addChildFollowingSlot(smog, "yanwu");
        smog->playAnim("1", nullptr, true);
    });
}

bool CardDrawPopup::keepPending(const std::string& spendKey, int spendFrom, int spendAmount,
                                const std::string& paidKey) {
    ProtoCommon::PendingReward pending;
    pending.set_key(pendingKey());
    pending.set_placement(placement());
    // _drawn must be filled and not yet used up by countAnim. Unlimited life is recorded at 60
    // times its drawn count, so 2 becomes 120, the same scaling payDouble uses.
    for (const auto& [item, count] : _drawn) {
        auto* good = pending.add_goods();
        good->set_itemid(item);
        good->set_count(item == kUnlimitedLife ? count * 60 : count);
    }
    pending.set_spendkey(spendKey);
    pending.set_spendfrom(spendFrom);
    pending.set_spendamount(spendAmount);
    pending.set_paidkey(paidKey);
    // The result is remembered because onDoubleClick sells no second copy for cards that were not
    // kept.
    _kept = ItemModule::getInstance()->holdPendingReward(pending);
    if (!_kept)
        engine::log("card draw: the %s cards could not be kept with the inventory; they are not paid",
                    pendingKey());
    return _kept;
}

// ---- the start and the reveals ----------------------------------------------------

void CardDrawPopup::onStartClick(engine::Ref* sender, engine::Control::EventType) {
    // The flag stays set until resetButtons, so a second tap cannot draw again.
    if (_started) return;
    _started = true;
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    if (auto* start = getCcbVarByName<engine::Node>("btnStart"))
        start->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.95f), engine::Hide::create()));
    CoreFunc::playBtnEfx();
    QCoreSpine* skeleton = _skeleton.get();
    // The route has to be in place before the loops below, as getCard finds no cards without it.
    if (skeleton && !_cardRoute.get()) {
        if (QCoreLayer* route = QCoreLayer::Layer(cardRouteFile())) {
            skeleton->addChildFollowingSlot(route, "card");
            _cardRoute = route;
        }
    }
    // The z-order goes on each card's parent. Later cards lie in front during the reveals;
    // afterRoute turns this round, so three cards go from 1, 2, 3 to 3, 2, 1.
    for (int i = 1; i <= cardCount(); ++i)
        if (RewardCardUI* card = getCard(i))
            if (engine::Node* parent = card->getParent()) parent->setLocalZOrder(i);
    drawCards();
    for (size_t i = 0; i < _drawn.size(); ++i)
        if (RewardCardUI* card = getCard(static_cast<int>(i) + 1))
            card->setItem(_drawn[i].first, _drawn[i].second, _drawn[i].second);
    if (!skeleton) return;
    skeleton->play("open_1", false);
    skeleton->playQueued("open_x", false);
    skeleton->setEventCallBack([this](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
        if (name && std::string(name) == "card") reveal();
    });
}

void CardDrawPopup::reveal() {
    QCoreSpine* skeleton = _skeleton.get();
    if (!skeleton) return;
    if (QCoreLayer* stars = QCoreLayer::Layer("ui_starbox_xingxing")) {
        skeleton->addChildFollowingSlot(stars, "card");
        stars->playAnim("in", nullptr, true);
    }
    // The counter rises on each "card" event. With three cards, a fourth event still adds stars
    // but reveals nothing.
    const int r = ++_revealed;
    if (r > cardCount()) return;
    if (RewardCardUI* card = getCard(r)) card->playAnim("in");
    if (!_light.get())
        if (QCoreLayer* light = QCoreLayer::Layer("ui_starbox_light")) {
            skeleton->addChildFollowingSlot(light, "light");
            _light = light;
        }
    if (QCoreLayer* light = _light.get()) light->playAnim("in");
    // afterRoute is handed to the route's animation as its callback, or called at once if there is
    // no route.
    if (QCoreLayer* route = _cardRoute.get())
        route->playAnim("in_" + std::to_string(r), [this, r] { afterRoute(r); });
    else
        afterRoute(r);
}

void CardDrawPopup::afterRoute(int r) {
    const int n = cardCount();
    QCoreSpine* skeleton = _skeleton.get();
    // Before the last card only the box moves on, and just after cards 1 and 2; the closing steps
    // below run when r equals the card count.
    if (r < n) {
        if (skeleton && (r == 1 || r == 2)) {
            skeleton->play("open_2", false);
            skeleton->playQueued("open_x", r == 2);
        }
        return;
    }
    if (skeleton)
        if (QCoreLayer* grain = QCoreLayer::Layer(grainFile())) {
            skeleton->addChildFollowingSlot(grain, "grain");
            _grain = grain;
        }
    onAllRevealed();
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->playAnim("in");
    for (int i = 1; i <= n; ++i)
        if (RewardCardUI* card = getCard(i))
            if (engine::Node* parent = card->getParent()) parent->setLocalZOrder(n - i + 1);
}

// ---- claim, double, exit ------------------------------------------------------------

void CardDrawPopup::playCardsInTurn(const char* name, const std::function<void()>& done) {
    const int n = cardCount();
    RewardCardUI* first = getCard(1);
    // The first card's length spaces them all: at 0.3 seconds, three cards start at 0, 0.3 and
    // 0.6. done goes to card n alone, and is called directly if that card is missing, so the
    // closing steps still run.
    const float t = first ? first->getAnimTime(name) : 0.f;
    bool handed = false;
    for (int i = 1; i <= n; ++i) {
        RewardCardUI* card = getCard(i);
        if (!card) continue;
        const bool last = i == n;
        card->playAnim(name, last ? done : nullptr, false, static_cast<float>(i - 1) * t, true);
        handed = handed || last;
    }
    if (!handed && done) done();
}

void CardDrawPopup::leaveWithSkeleton() {
    if (QCoreLayer* grain = _grain.get()) grain->removeFromParent();
    _grain = nullptr;
    if (QCoreSpine* skeleton = _skeleton.get())
        skeleton->playSpineAnim("out", [this] { onBoxLeft(); });
    else
        onBoxLeft();
}

void CardDrawPopup::onClaimClick(engine::Ref* sender, engine::Control::EventType) {
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    CoreFunc::playBtnEfx();
    // The reward is applied before any animation starts, so it does not depend on the closing
    // sequence running to its end.
    applyReward();
    playAnim(_closingTimeline);
    playCardsInTurn("out", [this] {
        if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->runAction(engine::FadeOut::create(0.5f));
        leaveWithSkeleton();
    });
}

void CardDrawPopup::payDouble() {
    const int cost = doubleCost();
    // Cards with the same item are added up: two cards of 2 and 3 give one entry of 5.
    std::map<ItemProp, int> second;
    for (const auto& [item, count] : _drawn) {
        second[item] += item == kUnlimitedLife ? count * 60 : count;
        countSecondCopy(item, count);
    }
    // One change: the cost taken and the second copy given.
    ItemModule::getInstance()->exchangeItems(placement(), kGold, -cost, &second, false, 0.f, -1);
    if (MTopbar* bar = MTopbar::getInstance())
        if (GoldCoinBarUI* coins = bar->getGoldCoinBar()) coins->subGold(cost);
    applyReward();
    _doubled = true;
}

void CardDrawPopup::onDoubleClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    // _doubled is set by payDouble and blocks a second payment in the same round.
    if (_doubled || _drawn.empty()) return;
    if (!_kept) {
        engine::log("card draw: the %s cards are not kept; no double is sold for them", pendingKey());
        return;
    }
    auto afterPayment = [this] {
        // payDouble reads _drawn, so it has to finish before countAnim starts to empty the list.
        payDouble();
        if (!_rewardLight.get())
            if (QCoreLayer* light = QCoreLayer::Layer("ui_reward_light")) {
                addChild(light);
                _rewardLight = light;
            }
        if (QCoreLayer* light = _rewardLight.get()) light->playAnim("in");
        playAnim(_closingTimeline);
        if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn"))
            btn->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.95f), engine::Hide::create()));
        countAnim();
    };
    const int cost = doubleCost();
    if (ItemModule::getInstance()->getItemCount(kGold) >= cost) {
        afterPayment();
        return;
    }
    auto rearm = [this] {
        if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->resetButton();
    };
    ShopPopupUI* shop = ShopPopupUI::getInstance();
    if (!shop) {
        rearm();
        return;
    }
    shop->open([cost, afterPayment, rearm] {
        // Closing the shop does not mean gold was bought, so the balance is checked again; if it
        // is still short, the button is made ready for another try.
        if (ItemModule::getInstance()->getItemCount(kGold) < cost)
            rearm();
        else
            afterPayment();
    });
}

void CardDrawPopup::countAnim() {
    if (_drawn.empty()) {
        playAnim("out");
        return;
    }
    // left is taken before the erase and gives the card number: with three cards, 3, 2 and 1 left
    // lead to cards 1, 2 and 3. This needs one entry per card at the start. A missing card is
    // passed over and the next is tried.
    const int left = static_cast<int>(_drawn.size());
    const auto [item, amount] = _drawn.front();
    _drawn.erase(_drawn.begin());
    RewardCardUI* card = getCard(cardCount() - left + 1);
    if (!card) {
        countAnim();
        return;
    }
    engine::WeakRef<RewardCardUI> weakCard(card);
    card->callFuncCallBack = [this, weakCard, item = item, amount = amount](engine::Node*, int) {
        RewardCardUI* shown = weakCard.get();
        if (!shown) return;
        shown->callFuncCallBack = nullptr;
        if (QCoreLayer* pop = QCoreLayer::Layer("ui_jinbi_num")) {
            engine::Node* at = shown->getLabelQc();
            engine::Node* from = at ? at : shown;
            // The label and the popup use different coordinate spaces, so the position goes
            // through world space before the number is added here.
            pop->setPosition(convertToNodeSpace(from->getParent()->convertToWorldSpace(from->getPosition())));
            addChild(pop);
            if (auto* label = pop->getCcbVarByName<engine::Label>("lb")) {
                char text[32];
                std::snprintf(text, sizeof(text), "+%d", amount);
                label->setString(text);
            }
            const float length = pop->getAnimTime("2");
            pop->playAnim("2");
            engine::WeakRef<QCoreLayer> weakPop(pop);
            CoreFunc::delayFunction(
                [weakPop] {
                    if (QCoreLayer* p = weakPop.get()) p->removeFromParent();
                },
                this, length);
        }
        // A card of 5 shows "+5" and is asked to count from 5 to 10; the next card starts only
        // when done is called.
        count(shown, item, amount, 2 * amount, 1, [this] { countAnim(); });
    };
    card->playAnim("x", [weakCard] {
        if (RewardCardUI* c = weakCard.get()) c->playAnim("reward");
    });
}

// Shows no counting and goes straight on. Whatever is added here must still end in done, or
// countAnim stops and the remaining cards are not handled.
void CardDrawPopup::count(RewardCardUI*, ItemProp, int, int, int, const std::function<void()>& done) {
    if (done) done();
}

void CardDrawPopup::onExitClick(engine::Ref* sender, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    // Leaving without a claim or double declines the cards.
    ItemModule::getInstance()->dropPendingReward(pendingKey());
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    // Declined cards leave by "rewardout" instead of the claim's "out", but both ways end in
    // leaveWithSkeleton.
    playCardsInTurn("rewardout", [this] { leaveWithSkeleton(); });
    if (auto* out = getCcbVarByName<engine::Node>("outBtn"))
        out->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.95f), engine::Hide::create()));
    if (_doubled)
        if (QCoreLayer* light = _rewardLight.get()) light->playAnim("out");
}
