/*
 * Runs one day's box from its entrance to the coins flying at the end. createCcb attaches the
 * popup and show takes the day, picks the box and lets the end of its entrance start the draw. The
 * overrides then fill in CardDrawPopup's steps: drawCards rolls and records the cards, applyReward
 * pays them, and onBoxLeft closes the popup and shows the gold. The box type chosen in show
 * selects the card count, files and price throughout, and the gold total gathers from the draw and
 * from second copies.
 */
#include "components/GameUI/DailyRewardScene.h"

#include <cstdlib>

#include "MMainUsedScene.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GameUI/DailyRewardData.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MTopbar.h"
#include "components/HomeUI/PushNotificationTips.h"
#include "components/Shop/AddGoldUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"

namespace {

constexpr int kPromptZOrder = 10002;
constexpr ItemProp kGold = 5;
constexpr ItemProp kLife = 9;
constexpr ItemProp kUnlimitedLife = 10;

// price is the text handed to the button and cost the number charged for doubling; they are
// separate fields, so a new price has to go into both.
struct BoxValues {
    const char* skeleton;
    const char* route;
    int cards;
    const char* price;
    const char* discount;
    int cost;
    const char* grain;
};
const BoxValues& valuesOf(DailyRewardScene::BoxType type) {
    // Rows are indexed by BoxType, so their order must follow the enum. The cards column must also
    // match how many items generateRewardItems makes for that type: 1, 2 and 3.
    static const BoxValues values[] = {
        {"spine_smbox", "ui_card_route_1", 1, "35", "70", 35, "ui_starbox_grain"},
        {"spine_starbox", "ui_card_route_2", 2, "65", "130", 65, "ui_crownbox_grain"},
        {"spine_crownbox", "ui_card_route", 3, "100", "200", 100, "ui_crownbox_grain"},
    };
    // A type outside 0 to 2 reads the small box's row instead of running past the table.
    return values[type >= 0 && type <= 2 ? type : 0];
}

// The remainder runs from 0 to 10, so a gold card holds 10 to 20 coins.
int coinAmount() { return 10 + rand() % 11; }

// The list must not be empty, since the remainder by a zero size is undefined; callers add an item
// or test for empty first.
ItemProp pick(const std::vector<ItemProp>& list) { return list[static_cast<size_t>(rand()) % list.size()]; }

}  // namespace

void eraseInvlidateProps(std::vector<ItemProp>& items) {
    SkillsModule* skills = SkillsModule::getInstance();
    const bool livesFull = MPlayerData::getInstance()->isLifeFull();
    // Going backwards keeps the indexes still to visit valid after an erase: with 7 locked, {6, 7,
    // 8} keeps 8, drops 7, then keeps 6. The test runs before the decrement, so the unsigned index
    // ends the loop at 0 without wrapping into it.
    for (size_t i = items.size(); i-- > 0;) {
        const ItemProp item = items[i];
        const bool drop = item == kLife ? livesFull : !skills->isSkillsUnlock(skills->itemProp2SkillType(item));
        if (drop) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

DailyRewardScene* DailyRewardScene::createCcb(int day, const std::function<void()>& callback) {
    auto* scene = dynamic_cast<DailyRewardScene*>(QCoreLayer::Layer(kFileName));
    // The cast gives null both for a failed read and for a root node of another class.
    if (!scene) {
        engine::log("daily draw: %s did not read as the draw", kFileName);
        return nullptr;
    }
    scene->setContent();
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        running->addChild(scene, kPromptZOrder);
    scene->show(callback, day);
    return scene;
}

// Every other day gets the small box, numbers outside 1 to 7 included.
DailyRewardScene::BoxType DailyRewardScene::boxTypeOfDay(int day) {
    if (day == 3) return BoxType_Star;
    if (day == 7) return BoxType_Crown;
    return BoxType_Small;
}

int DailyRewardScene::costOf(BoxType type) { return valuesOf(type).cost; }
int DailyRewardScene::cardCount() const { return valuesOf(_boxType).cards; }
const char* DailyRewardScene::cardRouteFile() const { return valuesOf(_boxType).route; }
const char* DailyRewardScene::grainFile() const { return valuesOf(_boxType).grain; }
int DailyRewardScene::placement() const { return IAPPlacement_DailyReward; }

void DailyRewardScene::initBox(const BoxType& type) {
    // The old skeleton goes first, so a repeated call does not leave two boxes in the node.
    dropSkeleton();
    QCoreSpine* skeleton = QCoreSpine::createSpine(valuesOf(type).skeleton, 1.f);
    if (!skeleton) return;
    if (auto* box = getCcbVarByName<engine::Node>("box")) box->addChild(skeleton);
    setSkeleton(skeleton);
}

void DailyRewardScene::show(const std::function<void()>& callback, int day) {
    // The day is taken before anything plays, so leaving the popup halfway does not give a second
    // draw on the same day.
    engine::UserDefault::getInstance()->setBoolForKey(DailyRewardData::kTakenKey, true);
    if (MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene())
        if (MHomeLayer* layer = home->getMHomeLayer()) layer->relocate();
    // Set before initBox and the buttons, and before the draw can start: the card count, route,
    // grain and doubling cost are all looked up through it.
    _boxType = boxTypeOfDay(day);
    initBox(_boxType);
    const BoxValues& v = valuesOf(_boxType);
    resetButtons(v.price, v.discount);
    Sound::shared()->pauseBackgroundMusic();
    _callback = callback;
    _coins = 0;
    playAnim("in");
    QCoreSpine* skeleton = getBoxSkeleton();
    // Without a skeleton there is no entrance whose end could start the draw.
    if (!skeleton) return;
    skeleton->resetVar();
    skeleton->setToSetupPose();
    engine::spine::TrackEntry* entering = skeleton->play("in", false);
    skeleton->playQueued("normal", true);
    if (entering) {
        // The draw starts when the box has entered; a start from the button
        // replaces "in" first, and its end then never comes.
        engine::WeakRef<DailyRewardScene> self(this);
        // The listener belongs to the animation track, so it holds the scene weakly and does
        // nothing once the scene is gone.
        entering->setListener([self](engine::spine::TrackEntry&, engine::spine::EventType type, const engine::spine::Event*) {
            // The listener hears the track's other events too; starting on any of them would open
            // the box early.
            if (type != engine::spine::EventType::Complete) return;
            if (DailyRewardScene* scene = self.get())
                scene->onStartClick();
        });
    }
    if (_boxType == BoxType_Crown) watchSmoke();
}

// Counts are in draw units, so 30 of the unlimited life means minutes. Locked boosters are
// filtered out first, while gold and the unlimited life are added or used without an unlock check.
DailyRewardScene::PairList DailyRewardScene::generateRewardItems(BoxType type) {
    std::vector<ItemProp> boosters{1, 2, 4, 3};
    std::vector<ItemProp> powers{6, 7, 8};
    eraseInvlidateProps(boosters);
    eraseInvlidateProps(powers);
    PairList items;
    switch (type) {
        case BoxType_Small: {
            // Gold joins after the filter, so the list is never empty when picked from. With all
            // three powers open gold is one choice in four; with none it is certain.
            powers.push_back(kGold);
            const ItemProp item = pick(powers);
            items.emplace_back(item, item == kGold ? coinAmount() : 1);
            break;
        }
        case BoxType_Star:
            // Both branches make two cards, the first always gold; a second gold card stands in
            // when no power is open.
            if (powers.empty()) {
                items.emplace_back(kGold, coinAmount());
                items.emplace_back(kGold, coinAmount());
            } else {
                items.emplace_back(kGold, coinAmount());
                items.emplace_back(pick(powers), 1);
            }
            break;
        case BoxType_Crown:
            // Tested before the unlimited life is added, since the list is never empty afterwards.
            // In this branch the boosters are not offered, even if some are open.
            if (powers.empty()) {
                items.emplace_back(kGold, coinAmount());
                items.emplace_back(kUnlimitedLife, 30);
                items.emplace_back(kGold, coinAmount());
            } else {
                items.emplace_back(kGold, coinAmount());
                powers.push_back(kUnlimitedLife);
                const ItemProp item = pick(powers);
                // 30 minutes become 1800 seconds in the owed record, exactly the most that its
                // check at settlement accepts; a larger number here needs that limit raised as
                // well.
                items.emplace_back(item, item == kUnlimitedLife ? 30 : 1);
                // No booster open: the crown's last card is gold.
                if (boosters.empty())
                    items.emplace_back(kGold, coinAmount());
                else
                    items.emplace_back(pick(boosters), 1);
            }
            break;
    }
    return items;
}

void DailyRewardScene::drawCards() {
    const PairList items = generateRewardItems(_boxType);
    _drawn.clear();
    DailyRewardData::PairList cards;
    for (const auto& [item, count] : items) {
        _drawn.emplace_back(item, count);
        cards.emplace_back(item, count);
    }
    // The streak step, the week's items and the cards owed: one write; the
    // cards are then kept with the inventory under that record's key.
    std::string key;
    // On a failed write the gold total and the pending reward stay untouched, so neither speaks of
    // cards that were not recorded.
    if (!DailyRewardData::getInstance()->recordDraw(cards, &key)) return;
    for (const auto& [item, count] : items)
        if (item == kGold) _coins += count;
    // Using the record's own key lets the inventory and the stored debt recognise the same draw,
    // which keeps the two routes of payment from both paying.
    keepPending("", 0, 0, key);
}

void DailyRewardScene::applyReward() {
    // One save pays every card and forgets them; a second claim finds none.
    // Cards the inventory could not keep are paid from the draw's record.
    ItemModule* inventory = ItemModule::getInstance();
    // The record is tried only when the pending reward did not pay. After a normal claim it stays
    // stored, and a later settlement finds its key paid and just clears it.
    if (!inventory->payPendingReward(kPendingKey) && !DailyRewardData::settleOwedDraw(*inventory)) {
        engine::log("daily draw: a claim found no drawn items to pay");
        return;
    }
    if (MTopbar* bar = MTopbar::getInstance())
        if (LifeValueNode* lives = bar->getLifeValueNode()) lives->refresh();
}

// Only the gold total for the closing animation changes here: a second copy of a 15-coin card
// raises 15 to 30.
void DailyRewardScene::countSecondCopy(ItemProp item, int count) {
    if (item == kGold) _coins += count;
}

void DailyRewardScene::onAllRevealed() { playAnim("reward"); }

void DailyRewardScene::onBoxLeft() {
    // The callback runs inside hide, or is handed to the tips popup, before reward reads the gold
    // total, so it must not destroy this popup at once.
    hide();
    reward();
}

void DailyRewardScene::hide() {
    playAnim("exit2", nullptr, true);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The stored flag lets the notification tips take this place once; they then receive the
    // callback, so it is not called here as well.
    if (!store->getBoolForKey(kNotificationTipsKey, false) && PushNotificationTips::isCanShowNotificationsTips()) {
        store->setBoolForKey(kNotificationTipsKey, true);
        std::function<void()> callback = std::move(_callback);
        _callback = nullptr;
        PushNotificationTips::createNotificationTips(callback, PushNotificationTips_DailyReward);
        return;
    }
    // A moved-from std::function has no specified content, so the member is cleared explicitly. It
    // happens before the call, so a second hide finds nothing to run.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

void DailyRewardScene::reward() {
    // Undoes the pause made in show, and therefore comes before the early return for a draw
    // without gold.
    Sound::shared()->resumeBackgroundMusic();
    if (_coins <= 0) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    AddGoldUI::show(_coins, engine::Vec2(window.width / 2.f, window.height / 2.f), nullptr);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<DailyRewardSceneLoader>("DailyRewardScene");
}  // namespace
