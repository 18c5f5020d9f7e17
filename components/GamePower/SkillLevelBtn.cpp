/*
 * Turns a button's tag into a power and moves it between four states: locked, buy, owned and
 * selected. setContent looks the tag up in a table and calls updateUI, which works the state out
 * from the unlock and the item count and also runs on entering the scene and on item updates.
 * onBtnClick switches between owned and selected, keeping the controller's mark and the player's
 * skill count in step, or opens the shop. Selecting spends no item; use does that later.
 */
#include "components/GamePower/SkillLevelBtn.h"

#include <cstdio>
#include <string>

#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/GamePower/GamePowerController.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/Shop/ShopItemInfo.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
struct TagRow {
    int tag;
    ItemProp item;
    int catalogueId;
    int powerId;
};

// The power ids run against the tags (5 gives 3, 6 gives 2, 7 gives 1), so look them up here
// rather than adding an offset to the tag.
constexpr TagRow kTagTable[] = {
    {SkillLevelBtn::kTagPower1, ItemProp_Power1, ShopItemId_Power1, 3},
    {SkillLevelBtn::kTagPower2, ItemProp_Power2, ShopItemId_Power2, 2},
    {SkillLevelBtn::kTagPower3, ItemProp_Power3, ShopItemId_Power3, 1},
};
// A tag outside the table still shows the item and catalogue entry of power 1, but with power id
// 0.
constexpr TagRow kOtherTag = {0, ItemProp_Power1, ShopItemId_Power1, 0};

const TagRow& rowOf(int tag) {
    for (const TagRow& row : kTagTable)
        if (row.tag == tag) return row;
    return kOtherTag;
}

void playSound(const char* file) {
    Sound::shared()->playSoundEffect(file);
}
}  // namespace

zuvream::ControlHandler SkillLevelBtn::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onClickCCBButton")
        return static_cast<zuvream::ControlHandler>(&SkillLevelBtn::onBtnClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

QCoreLayer* SkillLevelBtn::block() const {
    return getCcbVarByName<QCoreLayer>("block");
}

void SkillLevelBtn::playBlock(const char* timeline) {
    if (QCoreLayer* b = block()) b->playAnim(timeline);
}

void SkillLevelBtn::playPicture(const char* timeline) {
    if (QCoreLayer* picture = _picture.get()) picture->playAnim(timeline);
}

void SkillLevelBtn::showNode(const char* name, bool shown) {
    if (engine::Node* node = getCcbVarByName<engine::Node>(name)) node->setVisible(shown);
}

void SkillLevelBtn::initWithProp(SkillType value) {
    const int tag = static_cast<int>(value);
    if (tag < kTagPower1 || tag > kTagPower3) return;
    char file[32];
    std::snprintf(file, sizeof(file), "power_prop_level%d", tag);
    QCoreLayer* picture = QCoreLayer::Layer(file);
    QCoreLayer* b = block();
    engine::Node* control = b ? b->getCcbVarByName<engine::Node>("control") : nullptr;
    // Both the new picture and its holder are checked before the old picture is removed, so a
    // failed load leaves the button as it was.
    if (!picture || !control) {
        engine::log("level power button: no picture %s or no block control to hold it", file);
        return;
    }
    if (QCoreLayer* old = _picture.get()) old->removeFromParent();
    control->addChild(picture);
    _picture = picture;
    picture->playAnim("normal");
}

void SkillLevelBtn::setContent() {
    // The node's tag must be set before this call, as the item, catalogue and power ids all follow
    // from it.
    _tag = getTag();
    const TagRow& row = rowOf(_tag);
    _itemId = row.item;
    _catalogueId = row.catalogueId;
    _powerId = row.powerId;
    _state = SkillLevelBtnState_Owned;
    _recommended = false;
    if (auto* light = getCcbVarByName<QCoreLayer>("light"))
        if (auto* sp = light->getCcbVarByName<engine::Sprite>("sp")) sp->setBlendFunc(engine::BlendFunc{1, 1});
    updateUI();
}

// _state is both read and written here: a selection survives a refresh only while the power is
// unlocked and at least one item is owned. If the count goes from 1 to 0, a selected button
// becomes Buy and shows "add".
void SkillLevelBtn::updateUI() {
    const bool unlocked = SkillsModule::getInstance()->isSkillsUnlock(static_cast<SkillType>(_tag));
    const int owned = ItemModule::getInstance()->getItemCount(_itemId);
    showNode("light", false);
    showNode("gou", false);
    if (!unlocked) {
        _state = SkillLevelBtnState_Locked;
        playBlock("lock");
        playPicture("normal");
    } else if (owned > 0) {
        if (_state == SkillLevelBtnState_Selected) {
            playBlock("use");
            playPicture("x");
        } else {
            playBlock("normal");
            _state = SkillLevelBtnState_Owned;
            playPicture(_recommended ? "x_1" : "normal");
        }
        if (_recommended) {
            showNode("light", true);
            playAnim("recommend");
        } else {
            playAnim("normal");
        }
    } else {
        playBlock("add");
        _state = SkillLevelBtnState_Buy;
        if (_recommended) {
            showNode("light", true);
            playAnim("recommend");
            playPicture("x_1");
        } else {
            playAnim("normal");
            playPicture("normal");
        }
    }
    if (QCoreLayer* b = block())
        if (auto* count = b->getCcbVarByName<engine::Label>("lbl_count")) count->setString(std::to_string(owned));
}

// The flag is kept so that later updateUI calls and taps can bring the light back; the picture
// itself is not touched here.
void SkillLevelBtn::recommend(bool on) {
    _recommended = on;
    showNode("light", on);
    showNode("recommand", on);
    if (!on) return;
    if (auto* light = getCcbVarByName<QCoreLayer>("light")) light->playAnim("1");
    playAnim("recommend");
}

// This stops the control itself, while setEnable only sets the flag that onBtnClick tests after
// calling the callback.
void SkillLevelBtn::setBtnEnable(bool enabled) {
    if (auto* btn = getCcbVarByName<engine::Control>("btn")) btn->setEnabled(enabled);
}

MLevelLayer* SkillLevelBtn::owningPopup() const {
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* popup = dynamic_cast<MLevelLayer*>(node)) return popup;
    return MLevelLayer::getInstance();
}

void SkillLevelBtn::onBtnClick(engine::Ref*, engine::Control::EventType) {
    // The callback runs first, so it sees the state from before the tap and is called even when
    // the button is disabled through setEnable.
    if (_clickCallback) _clickCallback(this);
    if (!_enabled) return;
    GamePowerController* powers = GamePowerController::getInstance();
    MPlayerData* player = MPlayerData::getInstance();
    switch (_state) {
        case SkillLevelBtnState_Locked:
            playAnim("lock");
            playSound("sg_a_1.mp3");
            break;
        case SkillLevelBtnState_Buy: {
            // The popup that holds the button, whose level may not be the level model's.
            MLevelLayer* popup = owningPopup();
            const int level = popup ? popup->getLevel() : GameModelController::getInstance()->getGameLevel();
            const bool hard = MMapData::getInstance()->getLevelOfDiffculty(level) == 1;
            // The popup may be gone by the time the shop calls back, so the callback holds it
            // weakly.
            engine::WeakRef<MLevelLayer> held(popup);
            if (ShopBuyItemUI* buy = ShopBuyItemUI::getInstance())
                buy->open(_catalogueId, hard, [held] {
                    if (MLevelLayer* p = held.get()) p->restore();
                });
            if (popup) popup->hide();
            break;
        }
        case SkillLevelBtnState_Owned:
            playSound("sg_a_1.mp3");
            playSound("sg_a_29.mp3");
            playBlock("use");
            playAnim("touch");
            playPicture("x");
            showNode("gou", true);
            _state = SkillLevelBtnState_Selected;
            // The mark and the skill count change together here and are undone together in the
            // Selected case; changing one alone would leave the two out of step.
            powers->setUsePower(_powerId, true);
            if (_recommended) showNode("light", false);
            player->addCurSkill();
            break;
        case SkillLevelBtnState_Selected:
            showNode("gou", false);
            playSound("sg_a_1.mp3");
            powers->setUsePower(_powerId, false);
            player->subCurSkill();
            _state = SkillLevelBtnState_Owned;
            playBlock("normal");
            playPicture(_recommended ? "x_1" : "normal");
            if (_recommended) {
                showNode("light", true);
                playAnim("recommend");
            } else {
                playAnim("touch");
            }
            break;
        default:
            break;
    }
}

// Only a selected button spends. The state is not reset in this method, so call it once per start.
void SkillLevelBtn::use() {
    if (_state != SkillLevelBtnState_Selected) return;
    const IAPPlacement placement = TQSceneMng::getInstance()->getGameScene() ? IAPPlacement_InLevel
                                                                            : IAPPlacement_LevelStartBooster;
    ItemModule::getInstance()->exchangeItems(placement, _itemId, -1, nullptr, false, 0.f, -1);
}

void SkillLevelBtn::onEnter() {
    QCoreLayer::onEnter();
    updateUI();
    // The null test keeps it to one listener per stay in the scene; a second one would refresh the
    // button twice on each update.
    if (!_itemListener)
        _itemListener = getEventDispatcher()->addCustomEventListener(
            CustomEvents::kItemUpdated, [this](engine::EventCustom*) { updateUI(); });
}

void SkillLevelBtn::onExit() {
    if (_itemListener) {
        // The listener captures this and is not bound to the node, so it must go before the button
        // can be destroyed; clearing the pointer lets the next onEnter add a new one.
        getEventDispatcher()->removeEventListener(_itemListener);
        _itemListener = nullptr;
    }
    QCoreLayer::onExit();
}

namespace {
// Runs during static initialisation, so the loader is registered by name without a call from
// elsewhere.
const bool kScreenLoader = ScreenLoaderRegistry::add<SkillLevelBtnLoader>("SkillLevelBtn");
}  // namespace
