/*
 * Keeps one booster button's charge and look in step. The charge is stored as the percentage of
 * the "progress" ring; setProgress writes it, reads it back, and passes it on to the coloured ring
 * and the liquid line of the bomb and the rock. The status chooses the timeline and the labels,
 * and refreshUI applies it again with the current item count when the item event arrives between
 * onEnter and onExit. The type has to be set before the item id, the coloured ring or the line
 * mean anything.
 */
#include "components/SkillsModule/SkillsBtnUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/support/CustomEvents.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/SkillsModule/SkillsRegistry.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/renderer/RenderTypes.h"

namespace {

std::string numbered(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

bool hardLevel() {
    return skillsLevelDifficulty() == 1;
}

}  // namespace

int skillsLevelDifficulty() {
    GameModelController* model = GameModelController::getInstance();
    return model->getGameModel() ? MMapData::getInstance()->getLevelOfDiffculty(model->getGameLevel()) : 0;
}

// A type without a table row gives item 0.
int SkillsBtnUI::itemId() const {
    return SkillsModule::getInstance()->skillsType2itemProp(_type);
}

engine::ProgressTimer* SkillsBtnUI::ownRing() const {
    return getCcbVarByName<engine::ProgressTimer>(_type == SkillType_Bomb   ? "progress_bomb"
                                                  : _type == SkillType_Rock ? "progress_rocket"
                                                                            : "progress");
}

void SkillsBtnUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (auto* count = getCcbVarByName<engine::Label>("lbl_coun")) {
        count->setDimensions(320.f, 113.f);
        count->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        // The fixed box above and the shrinking font go together: a long count gets smaller
        // letters instead of running out of the box.
        count->setOverflow(engine::Label::Overflow::SHRINK);
    }
    if (engine::Node* line = getCcbVarByName<engine::Node>("line_root")) line->setVisible(false);
    for (const char* name : {"progress_bomb", "progress_rocket"}) {
        if (auto* ring = getCcbVarByName<engine::ProgressTimer>(name)) {
            ring->setVisible(false);
            ring->setPercentage(0.f);
            if (engine::Sprite* picture = ring->getSprite())
                picture->setBlendFunc({engine::gl::ONE, engine::gl::ONE});
        }
    }
    const bool hard = hardLevel();
    for (const char* name : {"highlight_normal", "sbg_normal"}) {
        if (engine::Node* n = getCcbVarByName<engine::Node>(name)) n->setVisible(!hard);
    }
    for (const char* name : {"highlight_hard", "sbg_hard"}) {
        if (engine::Node* n = getCcbVarByName<engine::Node>(name)) n->setVisible(hard);
    }
    setProgress(0.f);
}

void SkillsBtnUI::onEnter() {
    QCoreLayer::onEnter();
    // Entering again without an exit in between must not add a second listener, or one event would
    // refresh the button twice.
    if (_itemListener) return;
    engine::WeakRef<SkillsBtnUI> self(this);
    _itemListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        CustomEvents::kItemUpdated, [self](engine::EventCustom*) {
            if (SkillsBtnUI* button = self.get()) button->refreshUI();
        });
}

void SkillsBtnUI::onExit() {
    if (_itemListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_itemListener);
    // Cleared so that the next onEnter registers again; its test looks at this pointer alone.
    _itemListener = nullptr;
    QCoreLayer::onExit();
}

float SkillsBtnUI::getProgress() const {
    engine::ProgressTimer* ring = getCcbVarByName<engine::ProgressTimer>("progress");
    return ring ? ring->getPercentage() / 100.f : _chargeWithoutRing;
}

// Writes the charge before testing it, so the test for a full ring sees the stored value. Going
// from 0.9 to 1 with status Normal reports the booster once and sets Full; another call with 1
// finds Full and reports nothing. resetProcess keeps the status, so a later charge reports again
// only after some other status was set.
void SkillsBtnUI::setProgress(float progress) {
    const float percent = progress * 100.f;
    if (auto* ring = getCcbVarByName<engine::ProgressTimer>("progress")) ring->setPercentage(percent);
    _chargeWithoutRing = progress;
    if (isCharged()) {
        if (engine::ProgressTimer* own = ownRing()) {
            own->setVisible(true);
            own->setPercentage(percent);
        }
    }
    if (getProgress() >= 1.f) {
        if (_status != SkillsBtnStatus_Full) {
            ItemModule::getInstance()->exchangeItems(IAPPlacement_BoosterCharged, itemId(), 1, nullptr, false,
                                                     0.f, -1);
            const SkillsRecord* record = SkillsRegistry::find(_type);
            if (record && record->countCharged) record->countCharged();
        }
        setBtnStatus(SkillsBtnStatus_Full);
    }
    engine::Node* line = getCcbVarByName<engine::Node>("line_root");
    if (isCharged())
        placeLiquidLine(progress);
    else if (line)
        line->setVisible(false);
    // Empty and full are the points where the liquid's surface shrinks to nothing, so the line
    // goes even though placeLiquidLine has just shown it.
    if (line && (progress <= 0.f || progress >= 1.f)) line->setVisible(false);
}

// Treats the liquid's surface as a chord of the circle given by the centre node and the point node
// on its rim. With r = 50 and a charge of 0.8, y is c.y - 50 + 80 = c.y + 30 and half the chord is
// w = sqrt(2500 - 900) = 40, so the stars sit 40 to each side and the middle piece is 4 * 40 + 40
// = 200 wide.
void SkillsBtnUI::placeLiquidLine(float charge) {
    engine::Node* line = getCcbVarByName<engine::Node>("line_root");
    engine::Node* centre = getCcbVarByName<engine::Node>("line_circle_center");
    engine::Node* point = getCcbVarByName<engine::Node>("line_circle_point");
    if (!line || !centre || !point) return;
    line->setVisible(true);
    const engine::Vec2 c = centre->getPosition();
    const float r = c.distance(point->getPosition());
    const float q = std::min(charge, 1.f);
    const float y = c.y - r + q * 2.f * r;
    // The max keeps a tiny negative rest from rounding, or a charge below 0, away from sqrt, which
    // would answer NaN.
    const float w = std::sqrt(std::max(0.f, r * r - (y - c.y) * (y - c.y)));
    for (const char* name : {"line_l_star", "line_l_halo"}) {
        if (engine::Node* n = getCcbVarByName<engine::Node>(name)) n->setPosition(c.x - w, y);
    }
    for (const char* name : {"line_r_star", "line_r_halo"}) {
        if (engine::Node* n = getCcbVarByName<engine::Node>(name)) n->setPosition(c.x + w, y);
    }
    if (engine::Node* middle = getCcbVarByName<engine::Node>("line_m")) {
        middle->setContentSize(engine::Size(4.f * w + 40.f, middle->getContentSize().height));
        middle->setPosition(c.x, y);
    }
}

void SkillsBtnUI::resetProcess() {
    for (const char* name : {"progress", "progress_bomb", "progress_rocket"}) {
        if (auto* ring = getCcbVarByName<engine::ProgressTimer>(name)) ring->setPercentage(0.f);
    }
    _chargeWithoutRing = 0.f;
    _continueTimes = 0;
}

// Hides the four labels first, so a case names only what it shows and nothing stays from the
// status before.
void SkillsBtnUI::setBtnStatus(SkillsBtnStatus status) {
    _status = status;
    for (const char* name : {"lbl_add", "lbl_bg", "sp_infinity", "lbl_coun"}) {
        if (engine::Node* n = getCcbVarByName<engine::Node>(name)) n->setVisible(false);
    }
    auto show = [this](const char* name) {
        if (engine::Node* n = getCcbVarByName<engine::Node>(name)) n->setVisible(true);
    };
    const int owned = ItemModule::getInstance()->getItemCount(itemId());
    switch (status) {
        case SkillsBtnStatus_Unlimited:
            playAnim("unlimited");
            show("sp_infinity");
            show("lbl_bg");
            break;
        case SkillsBtnStatus_Normal: {
            playAnim("normal");
            const int level = GameModelController::getInstance()->getGameLevel();
            // On the level that introduces the booster the button shows neither count nor plus
            // sign.
            if (level == SkillsModule::getInstance()->getUnlockLevel(_type)) break;
            show("lbl_bg");
            show(owned > 0 ? "lbl_coun" : "lbl_add");
            break;
        }
        case SkillsBtnStatus_Full:
            playAnim("gaoliang");
            break;
        case SkillsBtnStatus_Locked:
            playAnim("lock");
            // refreshUI plays the coloured icon before it calls here, so on a locked button the
            // grey one is the last to be set.
            if (auto* icon = getCcbVarByName<QCoreLayer>("gamepower_icon"))
                icon->playAnim(numbered("item_%d_grey", itemId()));
            if (owned > 0) {
                show("lbl_bg");
                show("lbl_coun");
            }
            break;
    }
}

void SkillsBtnUI::refreshUI() {
    if (!SkillsModule::getInstance()->getSkillsInfo(_type)) return;
    if (auto* count = getCcbVarByName<engine::Label>("lbl_coun")) {
        count->setString(numbered("%d", ItemModule::getInstance()->getItemCount(itemId())));
    }
    if (auto* icon = getCcbVarByName<QCoreLayer>("gamepower_icon"))
        icon->playAnim(numbered("item_%d", itemId()));
    // Applied again though unchanged: with the status Normal, a count going from 0 to 1 has to
    // swap the plus sign for the number.
    setBtnStatus(_status);
}

engine::Vec2 SkillsBtnUI::getAnchorCenterWorldPos() const {
    engine::Node* anchor = getCcbVarByName<engine::Node>("anchor_center");
    // The anchor's position is in its parent's space, so the parent must convert it, not the
    // anchor.
    if (anchor && anchor->getParent()) return anchor->getParent()->convertToWorldSpace(anchor->getPosition());
    const engine::Size size = getContentSize();
    return convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

engine::Control* SkillsBtnUI::getUseButton() const {
    return getCcbVarByName<engine::Control>("btn_skills_use");
}

void SkillsBtnUI::onClickAdd(engine::Ref*, engine::Control::EventType) {
    const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(_type);
    if (!row) return;
    if (ShopBuyItemUI* popup = ShopBuyItemUI::getInstance()) popup->open(row->shopId, hardLevel(), [] {});
}
