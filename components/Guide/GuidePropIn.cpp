/*
 * Borrows a booster button from the in-level bar, shows it inside the lesson, and hands it back
 * when the player presses it. setContent finds the button and disables it, and initWithTouchNode
 * remembers its parent and z order before moving it. Touches are ignored until "in" has ended;
 * then one inside the button runs playEnd, which restores the button and passes the press to the
 * bar. The button, its parent and the bar button are held weakly, so each is checked again before
 * use.
 */
#include "components/Guide/GuidePropIn.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/BoosterItemName.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsBtnUI.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace {
// The constant exists for its initialiser, which registers the loader under this name during
// static initialisation.
const bool kScreenLoader = ScreenLoaderRegistry::add<GuidePropInLoader>("GuidePropIn");

// Null when there is no game scene or no game layer; callers check the result.
SkillsBarUI* boosterBar() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getSkillsBar() : nullptr;
}

void enableUse(SkillsBtnUI* button, bool enabled) {
    if (engine::Control* use = button ? button->getUseButton() : nullptr) use->setEnabled(enabled);
}
}  // namespace

void GuidePropIn::setContent() {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    // Held weakly because the lesson may be gone by the time "in" ends.
    engine::WeakRef<GuidePropIn> self(this);
    playAnim("in", [self] {
        if (GuidePropIn* lesson = self.get()) lesson->_acceptTouches = true;
    });
    // The lookup takes the game level plus one: a game level of 4 asks with 5.
    const SkillType booster =
        SkillsModule::getInstance()->anyInGameSkillsGuide(GameModelController::getInstance()->getGameLevel() + 1);
    SkillsBarUI* bar = boosterBar();
    SkillsBtnUI* button = bar ? bar->getSkillBtn(booster) : nullptr;
    if (!button) {
        engine::log("booster lesson: no booster-bar button for booster %d", static_cast<int>(booster));
        return;
    }
    _barButton = button;
    initWithTouchNode(button, button->getParent(), booster);
    // While lifted, the button's own control is off and the lesson's listener detects the press;
    // playEnd turns it on again.
    enableUse(button, false);
}

void GuidePropIn::initWithTouchNode(engine::Node* button, engine::Node* homeParent, SkillType booster) {
    _button = button;
    _homeParent = homeParent;
    if (engine::Node* control = getCcbVarByName<engine::Node>("control")) CoreFunc::smartScaleHeight(control);
    engine::Node* anchor = getCcbVarByName<engine::Node>("anchor_skill_btn");
    if (button && homeParent) {
        _homeZOrder = button->getLocalZOrder();
        const engine::Size& size = button->getContentSize();
        // The button's position is treated as its lower left corner: at (100, 50) with size 80 x
        // 60 the centre is (140, 80) in the home parent's space. This must be worked out before
        // the button moves, since its position is then relative to another parent.
        const engine::Vec2 centre = homeParent->convertToWorldSpace(
            button->getPosition() + engine::Vec2(size.width / 2, size.height / 2));
        if (auto* finger = getCcbVarByName<engine::Node>("finger")) {
            if (engine::Node* parent = finger->getParent()) finger->setPosition(parent->convertToNodeSpace(centre));
            // Plays "x" only when the finger is a screen of its own with timelines; a plain node
            // is just placed.
            if (auto* screen = dynamic_cast<QCoreLayer*>(finger)) screen->playAnim("x");
        }
        if (anchor) CoreFunc::toOtherLayer(button, anchor, _homeZOrder);
    }
    if (auto* label = getCcbVarByName<engine::Label>("lb")) label->setString(boosterItemName(booster));
}

bool GuidePropIn::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_acceptTouches) return true;
    engine::Node* button = _button.get();
    engine::Node* parent = button ? button->getParent() : nullptr;
    if (!parent) return true;
    // The button's current parent is used, not its home, because the button has been lifted. The
    // area grows from the lower left corner, as in initWithTouchNode: origin (200, 100) and size
    // 80 x 60 cover x 200 to 280 and y 100 to 160.
    const engine::Vec2 origin = convertToNodeSpace(parent->convertToWorldSpace(button->getPosition()));
    const engine::Rect area(origin, button->getContentSize());
    if (area.containsPoint(convertToNodeSpace(touch->getLocation()))) playEnd();
    return true;
}

void GuidePropIn::playEnd() {
    // Cleared first, so further touches while "out" plays are swallowed and cannot press the
    // booster twice.
    _acceptTouches = false;
    engine::Node* button = _button.get();
    engine::Node* home = _homeParent.get();
    if (button && home) CoreFunc::toOtherLayer(button, home, _homeZOrder);
    // The callback captures nothing and reaches the scene through singletons, so it does not
    // depend on the lesson still existing.
    playAnim("out", [] {
        GameCenterController::getInstance()->playNextGameTips();
        if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) scene->guidePropInClose();
    });
    SkillsBtnUI* barButton = _barButton.get();
    // Enabled before the click is forwarded, so the bar handles a button in its normal state and
    // place.
    enableUse(barButton, true);
    if (SkillsBarUI* bar = boosterBar())
        if (engine::Control* use = barButton ? barButton->getUseButton() : nullptr)
            bar->onSkillsBtnClick(use, engine::Control::EventType::TOUCH_UP_INSIDE);
}
