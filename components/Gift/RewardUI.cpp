/*
 * Runs the treasure box popup for star and crown boxes, from the opening animation to the reward
 * flights. show prepares the skeleton, buttons and tallies; drawCards picks three cards and keeps
 * them as a pending reward; applyReward spends the box and then pays them. _kind selects prices,
 * art, counter and odds throughout, so it must be set before cards are drawn. _coinsWon and
 * _livesWon gather what was won, for reward to animate at the end. One retained instance serves
 * successive openings.
 */
#include "components/Gift/RewardUI.h"

#include <cstdlib>

#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/StarBoxUI.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Shop/AddGoldUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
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
// Any kind other than TreasureBox_Crown gets the star values.
const KindValues& valuesOf(int kind) {
    static const KindValues star{"spine_starbox", "ui_starbox_grain", "100", "200", "box", StarBoxUI::kCountKey, 20};
    static const KindValues crown{"spine_crownbox", "ui_crownbox_grain", "150", "300", "crownBox",
                                  CrownBoxUI::kCountKey, 10};
    return kind == TreasureBox_Crown ? crown : star;
}

// Takes element rand() % size and removes it.
ItemProp pick(std::vector<ItemProp>& list) {
    // The list must not be empty, as the remainder by size 0 is undefined. Removing the item keeps
    // two picks from one list different.
    const size_t index = static_cast<size_t>(rand()) % list.size();
    const ItemProp item = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

// The box widget of the home page, when there is one.
TreasureBoxButton* homeWidget(int kind) {
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MHomeLayer* layer = home ? home->getMHomeLayer() : nullptr;
    // Callers must expect null: there may be no home scene, or one without its layer.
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

RewardUI* RewardUI::getInstance() {
    RewardUI*& slot = instanceSlot();
    if (!slot) {
        slot = dynamic_cast<RewardUI*>(QCoreLayer::Layer(kFileName));
        // On failure the slot stays null, so the next call tries the file again, and callers have
        // to handle a null popup.
        if (!slot) {
            engine::log("box popup: %s did not read as the box popup", kFileName);
            return nullptr;
        }
        // The slot's own reference keeps the popup alive while it is off the scene between
        // openings; resetForTest releases it.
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
const char* RewardUI::grainFile() const { return valuesOf(_kind).grain; }

void RewardUI::addBox(int kind) {
    // _kind still holds the previous opening's kind here, so a skeleton is reused when the kind
    // repeats and replaced when it changes.
    if (getBoxSkeleton() && _kind == kind) return;
    dropSkeleton();
    QCoreSpine* skeleton = QCoreSpine::createSpine(valuesOf(kind).skeleton, 1.f);
    if (!skeleton) return;
    if (auto* box = getCcbVarByName<engine::Node>("box")) box->addChild(skeleton);
    setSkeleton(skeleton);
}

void RewardUI::show(const std::function<void()>& callback, int kind) {
    // A show while open (the console) starts the opening again in place.
    removeFromParentAndCleanup(false);
    // Must run before _kind is assigned below; otherwise addBox would take the old box's skeleton
    // for the right one.
    addBox(kind);
    const KindValues& v = valuesOf(kind);
    resetButtons(v.price, v.discount);
    Sound::shared()->pauseBackgroundMusic();
    _kind = kind;
    _callback = callback;
    // The tallies belong to one opening; left standing, they would add the last box's coins and
    // lives to this one's flights.
    _coinsWon = 0;
    _livesWon = 0;
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene()) home->addChild(this, kPromptZOrder);
    playAnim("in");
    // The skeleton can be missing if it could not be created; the popup then opens without it.
    if (QCoreSpine* skeleton = getBoxSkeleton()) {
        skeleton->resetVar();
        skeleton->setToSetupPose();
        skeleton->play("in", false);
        skeleton->playQueued("normal", true);
        if (kind == TreasureBox_Crown) watchSmoke();
    }
}

void RewardUI::hide() {
    playAnim("exit1", [this] {
        // Moved out and cleared before the call, so the callback runs once and may itself call
        // show, whose new callback is then not overwritten.
        std::function<void()> callback = std::move(_callback);
        _callback = nullptr;
        if (callback) callback();
    });
}

void RewardUI::refreshRandItem(int kind, ItemProp& card1, ItemProp& card2, ItemProp& card3) const {
    // The first card is gold for both kinds. A star box adds lives and one of items 6, 7 and 8, or
    // two different ones of these when lives are full.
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
    // Runs from the back, because erasing shifts just the elements already visited. Unlimited life
    // is dropped when lives are full, the other items while their skill is locked.
    for (size_t i = candidates.size(); i-- > 0;) {
        const ItemProp item = candidates[i];
        const bool drop =
            item == kUnlimitedLife ? livesFull : !skills->isSkillsUnlock(skills->itemProp2SkillType(item));
        if (drop) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Two picks need two candidates. With one left it takes the second card and gold fills the
    // third.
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
    // A crown box gives 20 to 40 gold, a star box 10 to 20, both ends included.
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
    // The first card is gold, so this means the third is gold too, which happens in a crown box
    // with fewer than two candidates. The two then get fixed amounts of 10 and 15 in place of
    // their random ones.
    if (cards[0] == cards[2]) {
        amounts[0] = 10;
        amounts[2] = 15;
    }
    _drawn.clear();
    for (int i = 0; i < 3; ++i) _drawn.emplace_back(cards[i], amounts[i]);
    // Kept with the inventory from now, with the box it spends.
    const KindValues& v = valuesOf(_kind);
    // Passes the box counter as it stands now together with the threshold, 20 for a star box and
    // 10 for a crown box, so the spending can be done later without the widget.
    keepPending(v.countKey, engine::UserDefault::getInstance()->getIntegerForKey(v.countKey, 0), v.threshold);
}

void RewardUI::setItemCount(ItemProp item, int count, bool) {
    const int p = placementOf(_kind);
    if (item == kUnlimitedLife) {
        // The amount is multiplied by 60 for this item: a card of 30 hands over 1800. It returns
        // early, as this item has no tally for the closing flights.
        ItemModule::getInstance()->exchangeItems(p, kUnlimitedLife, count * 60, nullptr, false, 0.f, -1);
        refreshLives();
        return;
    }
    if (item == kGold) _coinsWon += count;
    if (item == kLife) _livesWon += count;
    ItemModule::getInstance()->exchangeItems(p, item, count, nullptr, false, 0.f, -1);
}

void RewardUI::applyReward() {
    ItemModule* inventory = ItemModule::getInstance();
    // Looked up before anything is spent, so without a pending reward the box keeps its count and
    // the tallies stay as they are.
    const ProtoCommon::PendingReward* pending = inventory->getPendingReward(kPendingKey);
    if (!pending) {
        engine::log("box popup: a claim found no drawn cards to pay");
        return;
    }
    // Only tallies for the closing animation; the payment itself comes from the pending reward
    // below.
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
        // Without a home widget to empty, the counter is spent from the data kept with the cards.
        ItemModule::spendPendingCount(*pending);
    }
    inventory->payPendingReward(kPendingKey);
    // Comes after the payment, so the top bar reads the new lives.
    refreshLives();
}

void RewardUI::countSecondCopy(ItemProp item, int count) {
    // Raises the closing animation's tally and pays nothing itself.
    if (item == kGold) _coinsWon += count;
}

void RewardUI::onAllRevealed() {
    // The price itself is enough: for a crown box 150 coins play "reward_2" and 149 play "reward".
    // _closingTimeline is set alongside, so the way out matches the way in.
    if (ItemModule::getInstance()->getGoldCoins() >= doublePrice(_kind)) {
        playAnim("reward_2");
        _closingTimeline = "reward_out_2";
    } else {
        playAnim("reward");
        _closingTimeline = "reward_out";
    }
}

void RewardUI::onBoxLeft() {
    // Off the scene whole, for the next opening: the skeleton's update goes on.
    playAnim("exit2", [this] { removeFromParentAndCleanup(false); });
    // Runs as soon as "exit2" has started, so the music and the flights do not wait for the popup
    // to leave.
    reward();
}

void RewardUI::reward() {
    Sound::shared()->resumeBackgroundMusic();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2.f, window.height / 2.f);
    if (_livesWon > 0) {
        engine::Vec2 point = centre;
        // With both prizes, lives start 100 left of the centre and coins 100 right of it, so they
        // don't overlap. A single prize starts at the centre.
        if (_coinsWon != 0) point.x -= 100.f;
        AnimationController::getInstance()->addLifeAnim(_livesWon, point);
    }
    if (_coinsWon > 0) {
        engine::Vec2 point = centre;
        if (_livesWon > 0) point.x += 100.f;
        AddGoldUI::show(_coinsWon, point, nullptr);
    }
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RewardUILoader>("RewardUI");
}  // namespace
