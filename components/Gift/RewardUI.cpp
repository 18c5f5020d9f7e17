#include "components/Gift/RewardUI.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GameUI/RewardCardUI.h"
#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/StarBoxUI.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Shop/AddGoldUI.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "extesions/AnimationController.h"

namespace {

constexpr int kPromptZOrder = 10002;
constexpr ItemProp kGold = 5;
constexpr ItemProp kLife = 9;
constexpr ItemProp kUnlimitedLife = 10;

RewardUI*& instanceSlot() {
    static RewardUI* instance = nullptr;
    return instance;
}

struct KindValues {
    const char* skeleton;
    const char* grain;
    const char* price;
    const char* discount;
    const char* member;
    const char* countKey;
    int threshold;
};
const KindValues& valuesOf(int kind) {
    static const KindValues star{"spine_starbox", "ui_starbox_grain", "100", "200", "box", StarBoxUI::kCountKey, 20};
    static const KindValues crown{"spine_crownbox", "ui_crownbox_grain", "150", "300", "crownBox",
                                  CrownBoxUI::kCountKey, 10};
    return kind == TreasureBox_Crown ? crown : star;
}

// Takes element rand() % size and removes it.
ItemProp pick(std::vector<ItemProp>& list) {
    const size_t index = static_cast<size_t>(rand()) % list.size();
    const ItemProp item = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

// The box widget of the home page, when there is one.
TreasureBoxButton* homeWidget(int kind) {
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MHomeLayer* layer = home ? home->getMHomeLayer() : nullptr;
    if (!layer) return nullptr;
    const char* member = valuesOf(kind).member;
    if (kind == TreasureBox_Crown) return layer->getCcbVarByName<CrownBoxUI>(member);
    return layer->getCcbVarByName<StarBoxUI>(member);
}

void refreshLives() {
    if (MTopbar* bar = MTopbar::getInstance())
        if (LifeValueNode* lives = bar->getLifeValueNode()) lives->refresh();
}

}  // namespace

// ---- creation -----------------------------------------------------------------------

RewardUI* RewardUI::getInstance() {
    RewardUI*& slot = instanceSlot();
    if (!slot) {
        slot = dynamic_cast<RewardUI*>(QCoreLayer::Layer(kFileName));
        if (!slot) {
            engine::log("box popup: %s did not read as the box popup", kFileName);
            return nullptr;
        }
        slot->retain();
        slot->setContent();
        REGISTER_SINGLETON_RESET(RewardUI);
    }
    return slot;
}

void RewardUI::resetForTest() {
    RewardUI*& slot = instanceSlot();
    if (!slot) return;
    slot->removeFromParent();
    slot->release();
    slot = nullptr;
}

int RewardUI::doublePrice(int kind) { return kind == TreasureBox_Crown ? 150 : 100; }
int RewardUI::placementOf(int kind) { return kind == TreasureBox_Crown ? kPlacementCrownBox : kPlacementStarBox; }

void RewardUI::setContent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (auto* control = getCcbVarByName<engine::Node>("control")) CoreFunc::smartScaleHeightNoContentSize(control);
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn"))
        btn->setClickCallBack([this](engine::Ref* sender, engine::Control::EventType event) { onDoubleClick(sender, event); });
}

bool RewardUI::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void RewardUI::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->setAnimManager(managers);
}

zuvream::ControlHandler RewardUI::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name)) return handler;
    if (target != this) return nullptr;
    if (name == "onStartClick") return static_cast<zuvream::ControlHandler>(&RewardUI::onStartClick);
    if (name == "onExitClick") return static_cast<zuvream::ControlHandler>(&RewardUI::onExitClick);
    if (name == "onDoubleClick") return static_cast<zuvream::ControlHandler>(&RewardUI::onDoubleClick);
    if (name == "onClaimClick") return static_cast<zuvream::ControlHandler>(&RewardUI::onClaimClick);
    return nullptr;
}

RewardCardUI* RewardUI::getCard(int i) const {
    QCoreLayer* route = _cardRoute.get();
    return route ? route->getCcbVarByName<RewardCardUI>("card" + std::to_string(i)) : nullptr;
}

engine::Node* RewardUI::slotNode(const char* slot) const {
    QCoreSpine* skeleton = _skeleton.get();
    if (!skeleton) return nullptr;
    return skeleton->findSlot(slot) ? skeleton : nullptr;
}

// ---- opening ------------------------------------------------------------------------

void RewardUI::addBox(int kind) {
    if (_skeleton.get() && _kind == kind) return;
    if (QCoreSpine* old = _skeleton.get()) old->removeFromParent();
    _skeleton = nullptr;
    _cardRoute = nullptr;
    _grain = nullptr;
    _light = nullptr;
    QCoreSpine* skeleton = QCoreSpine::createSpine(valuesOf(kind).skeleton, 1.f);
    if (!skeleton) return;
    if (auto* box = getCcbVarByName<engine::Node>("box")) box->addChild(skeleton);
    _skeleton = skeleton;
}

void RewardUI::show(const std::function<void()>& callback, int kind) {
    // A show while open (the console) starts the opening again in place.
    removeFromParentAndCleanup(false);
    addBox(kind);
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) {
        btn->resetButton();
        btn->setEnabled(true);
        btn->setVisible(true);
        btn->setOpacity(255);
        btn->setScale(1.f);
        const KindValues& v = valuesOf(kind);
        if (auto* price = btn->getCcbVarByName<engine::Label>("price")) price->setString(v.price);
        if (auto* discount = btn->getCcbVarByName<engine::Label>("discount")) discount->setString(v.discount);
    }
    if (auto* exit = getCcbVarByName<engine::Control>("exitBtn")) exit->setEnabled(true);
    for (const char* name : {"btnStart", "outBtn"})
        if (auto* button = getCcbVarByName<engine::Control>(name)) {
            button->setVisible(true);
            button->setScale(1.f);
            button->setEnabled(true);
        }
    Sound::shared()->pauseBackgroundMusic();
    _kind = kind;
    _callback = callback;
    _revealed = 0;
    _coinsWon = 0;
    _livesWon = 0;
    _doubled = false;
    _drawn.clear();
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene()) home->addChild(this, kPromptZOrder);
    playAnim("in");
    if (QCoreSpine* skeleton = _skeleton.get()) {
        skeleton->resetVar();
        skeleton->setToSetupPose();
        skeleton->play("in", false);
        skeleton->playQueued("normal", true);
        if (kind == TreasureBox_Crown) {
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
    }
}

void RewardUI::hide() {
    playAnim("exit1", [this] {
        std::function<void()> callback = std::move(_callback);
        _callback = nullptr;
        if (callback) callback();
    });
}

// ---- the rules of the cards ---------------------------------------------------------

void RewardUI::refreshRandItem(int kind, ItemProp& card1, ItemProp& card2, ItemProp& card3) const {
    card1 = kGold;
    const bool livesFull = MPlayerData::getInstance()->isLifeFull();
    if (kind != TreasureBox_Crown) {
        std::vector<ItemProp> powers{6, 7, 8};
        if (livesFull) {
            card2 = pick(powers);
            card3 = pick(powers);
        } else {
            card2 = kLife;
            card3 = pick(powers);
        }
        return;
    }
    std::vector<ItemProp> candidates{kUnlimitedLife, 1, 2, 4, 3};
    SkillsModule* skills = SkillsModule::getInstance();
    for (size_t i = candidates.size(); i-- > 0;) {
        const ItemProp item = candidates[i];
        const bool drop = item == kUnlimitedLife ? livesFull
                                                 : !skills->isSkillsUnlock(skills->itemProp2SkillType(item));
        if (drop) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (candidates.size() >= 2) {
        card2 = pick(candidates);
        card3 = pick(candidates);
    } else if (candidates.size() == 1) {
        card2 = candidates[0];
        card3 = kGold;
    } else {
        // Nothing left to offer (full lives, no booster open): gold on every card.
        card2 = kGold;
        card3 = kGold;
    }
}

int RewardUI::getNum(ItemProp item, int) const {
    if (item == kGold) return _kind == TreasureBox_Crown ? 20 + rand() % 21 : 10 + rand() % 11;
    if (item == kLife) return 2;
    if (item == kUnlimitedLife) return 30;
    return 1;
}

void RewardUI::drawCards() {
    ItemProp cards[3] = {0, 0, 0};
    refreshRandItem(_kind, cards[0], cards[1], cards[2]);
    int amounts[3];
    for (int i = 0; i < 3; ++i) amounts[i] = getNum(cards[i], i + 1);
    if (cards[0] == cards[2]) {
        amounts[0] = 10;
        amounts[2] = 15;
    }
    _drawn.clear();
    for (int i = 0; i < 3; ++i) _drawn.emplace_back(cards[i], amounts[i]);

    // Kept with the inventory from now: a game ended before the claim is paid
    // at the next start, with the box spent then.
    ProtoCommon::PendingReward pending;
    pending.set_key(kPendingKey);
    pending.set_placement(placementOf(_kind));
    for (const auto& [item, count] : _drawn) {
        auto* good = pending.add_goods();
        good->set_itemid(item);
        good->set_count(item == kUnlimitedLife ? count * 60 : count);
    }
    const KindValues& v = valuesOf(_kind);
    pending.set_spendkey(v.countKey);
    pending.set_spendfrom(engine::UserDefault::getInstance()->getIntegerForKey(v.countKey, 0));
    pending.set_spendamount(v.threshold);
    ItemModule::getInstance()->holdPendingReward(pending);
}

void RewardUI::setItemCount(ItemProp item, int count, bool) {
    const int placement = placementOf(_kind);
    if (item == kUnlimitedLife) {
        ItemModule::getInstance()->exchangeItems(placement, kUnlimitedLife, count * 60, nullptr, false, 0.f, -1);
        refreshLives();
        return;
    }
    if (item == kGold) _coinsWon += count;
    if (item == kLife) _livesWon += count;
    ItemModule::getInstance()->exchangeItems(placement, item, count, nullptr, false, 0.f, -1);
}

void RewardUI::applyReward() {
    ItemModule* inventory = ItemModule::getInstance();
    const ProtoCommon::PendingReward* pending = inventory->getPendingReward(kPendingKey);
    if (!pending) {
        // No cards kept (already paid): nothing to pay twice.
        engine::log("box popup: a claim found no drawn cards to pay");
        return;
    }
    for (const auto& [item, count] : _drawn) {
        if (item == kGold) _coinsWon += count;
        if (item == kLife) _livesWon += count;
    }
    // The box first, written at once: a game ended before the payment below
    // finds the cards kept and the box already spent.
    if (TreasureBoxButton* widget = homeWidget(_kind)) {
        widget->empty();
        engine::UserDefault::getInstance()->flush();
    } else {
        ItemModule::spendPendingCount(*pending);
    }
    inventory->payPendingReward(kPendingKey);
    refreshLives();
}

void RewardUI::payDouble() {
    const int price = doublePrice(_kind);
    std::map<ItemProp, int> second;
    for (const auto& [item, count] : _drawn) {
        second[item] += item == kUnlimitedLife ? count * 60 : count;
        if (item == kGold) _coinsWon += count;
    }
    ItemModule::getInstance()->exchangeItems(placementOf(_kind), kGold, -price, &second, false, 0.f, -1);
    if (MTopbar* bar = MTopbar::getInstance())
        if (GoldCoinBarUI* coins = bar->getGoldCoinBar()) coins->subGold(price);
    applyReward();
    _doubled = true;
}

void RewardUI::reward() {
    Sound::shared()->resumeBackgroundMusic();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2.f, window.height / 2.f);
    if (_livesWon > 0) {
        engine::Vec2 point = centre;
        if (_coinsWon != 0) point.x -= 100.f;
        AnimationController::getInstance()->addLifeAnim(_livesWon, point);
    }
    if (_coinsWon > 0) {
        engine::Vec2 point = centre;
        if (_livesWon > 0) point.x += 100.f;
        AddGoldUI::show(_coinsWon, point, nullptr);
    }
}

// ---- the popup's steps --------------------------------------------------------------

void RewardUI::onStartClick(engine::Ref* sender, engine::Control::EventType) {
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    if (auto* start = getCcbVarByName<engine::Node>("btnStart"))
        start->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.95f), engine::Hide::create()));
    CoreFunc::playBtnEfx();
    QCoreSpine* skeleton = _skeleton.get();
    if (skeleton && !_cardRoute.get()) {
        if (QCoreLayer* route = QCoreLayer::Layer("ui_card_route")) {
            skeleton->addChildFollowingSlot(route, "card");
            _cardRoute = route;
        }
    }
    for (int i = 1; i <= 3; ++i)
        if (RewardCardUI* card = getCard(i))
            if (engine::Node* parent = card->getParent()) parent->setLocalZOrder(i);
    drawCards();
    for (int i = 1; i <= 3; ++i)
        if (RewardCardUI* card = getCard(i)) card->setItem(_drawn[i - 1].first, _drawn[i - 1].second, _drawn[i - 1].second);
    if (!skeleton) return;
    skeleton->play("open_1", false);
    skeleton->playQueued("open_x", false);
    skeleton->setEventCallBack([this](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
        if (name && std::string(name) == "card") reveal();
    });
}

void RewardUI::reveal() {
    QCoreSpine* skeleton = _skeleton.get();
    if (!skeleton) return;
    if (QCoreLayer* stars = QCoreLayer::Layer("ui_starbox_xingxing")) {
        skeleton->addChildFollowingSlot(stars, "card");
        stars->playAnim("in", nullptr, true);
    }
    const int r = ++_revealed;
    if (r > 3) return;
    if (RewardCardUI* card = getCard(r)) card->playAnim("in");
    if (!_light.get())
        if (QCoreLayer* light = QCoreLayer::Layer("ui_starbox_light")) {
            skeleton->addChildFollowingSlot(light, "light");
            _light = light;
        }
    if (QCoreLayer* light = _light.get()) light->playAnim("in");
    if (QCoreLayer* route = _cardRoute.get())
        route->playAnim("in_" + std::to_string(r), [this, r] { afterRoute(r); });
    else
        afterRoute(r);
}

void RewardUI::afterRoute(int r) {
    QCoreSpine* skeleton = _skeleton.get();
    if (r == 1 || r == 2) {
        if (skeleton) {
            skeleton->play("open_2", false);
            skeleton->playQueued("open_x", r == 2);
        }
        return;
    }
    if (skeleton)
        if (QCoreLayer* grain = QCoreLayer::Layer(valuesOf(_kind).grain)) {
            skeleton->addChildFollowingSlot(grain, "grain");
            _grain = grain;
        }
    if (ItemModule::getInstance()->getGoldCoins() >= doublePrice(_kind)) {
        playAnim("reward_2");
        _closingTimeline = "reward_out_2";
    } else {
        playAnim("reward");
        _closingTimeline = "reward_out";
    }
    if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->playAnim("in");
    for (int i = 1; i <= 3; ++i)
        if (RewardCardUI* card = getCard(i))
            if (engine::Node* parent = card->getParent()) parent->setLocalZOrder(4 - i);
}

void RewardUI::playCardsInTurn(const char* name, const std::function<void()>& done) {
    RewardCardUI* first = getCard(1);
    const float t = first ? first->getAnimTime(name) : 0.f;
    for (int i = 1; i <= 3; ++i) {
        RewardCardUI* card = getCard(i);
        if (!card) {
            if (i == 3 && done) done();
            continue;
        }
        card->playAnim(name, i == 3 ? done : nullptr, false, static_cast<float>(i - 1) * t, true);
    }
}

void RewardUI::closeWithSkeleton() {
    if (QCoreLayer* grain = _grain.get()) grain->removeFromParent();
    _grain = nullptr;
    auto leave = [this] {
        // Off the scene whole, for the next opening: the skeleton's update goes on.
        playAnim("exit2", [this] { removeFromParentAndCleanup(false); });
        reward();
    };
    if (QCoreSpine* skeleton = _skeleton.get())
        skeleton->playSpineAnim("out", leave);
    else
        leave();
}

void RewardUI::onClaimClick(engine::Ref* sender, engine::Control::EventType) {
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    CoreFunc::playBtnEfx();
    applyReward();
    playAnim(_closingTimeline);
    playCardsInTurn("out", [this] {
        if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->runAction(engine::FadeOut::create(0.5f));
        closeWithSkeleton();
    });
}

void RewardUI::onDoubleClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    auto afterPayment = [this] {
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
    const int price = doublePrice(_kind);
    if (ItemModule::getInstance()->getItemCount(kGold) >= price) {
        afterPayment();
        return;
    }
    ShopPopupUI* shop = ShopPopupUI::getInstance();
    if (!shop) {
        if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->resetButton();
        return;
    }
    shop->open([this, price, afterPayment] {
        if (ItemModule::getInstance()->getItemCount(kGold) < price) {
            if (auto* btn = getCcbVarByName<QCoreBtnScale>("rewardBtn")) btn->resetButton();
            return;
        }
        afterPayment();
    });
}

void RewardUI::countAnim() {
    if (_drawn.empty()) {
        playAnim("out");
        return;
    }
    const int left = static_cast<int>(_drawn.size());
    const auto [item, amount] = _drawn.front();
    _drawn.erase(_drawn.begin());
    RewardCardUI* card = getCard(4 - left);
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
            const engine::Vec2 world = at ? at->getParent()->convertToWorldSpace(at->getPosition())
                                          : shown->getParent()->convertToWorldSpace(shown->getPosition());
            pop->setPosition(convertToNodeSpace(world));
            addChild(pop);
            if (auto* label = pop->getCcbVarByName<engine::Label>("lb")) {
                char text[32];
                std::snprintf(text, sizeof(text), "+%d", amount);
                label->setString(text);
            }
            const float length = pop->getAnimTime("2");
            pop->playAnim("2");
            engine::WeakRef<QCoreLayer> weakPop(pop);
            CoreFunc::delayFunction([weakPop] {
                if (QCoreLayer* p = weakPop.get()) p->removeFromParent();
            }, this, length);
        }
        count(shown, item, amount, 2 * amount, 1, [this] { countAnim(); });
    };
    card->playAnim("x", [weakCard] {
        if (RewardCardUI* c = weakCard.get()) c->playAnim("reward");
    });
}

void RewardUI::count(RewardCardUI*, ItemProp, int, int, int, const std::function<void()>& done) {
    if (done) done();
}

void RewardUI::onExitClick(engine::Ref* sender, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    playCardsInTurn("rewardout", [this] { closeWithSkeleton(); });
    if (auto* out = getCcbVarByName<engine::Node>("outBtn"))
        out->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.95f), engine::Hide::create()));
    if (_doubled)
        if (QCoreLayer* light = _rewardLight.get()) light->playAnim("out");
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RewardUILoader>("RewardUI");
}  // namespace
