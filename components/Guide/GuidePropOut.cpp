/*
 * Lifts a power button into the lesson with a finger on it, and ends when the player presses that
 * button. initWithTouchNode does the lifting and starts the touch handling, while setContent
 * merely plays "in", so touches do not wait for that timeline. playEnd returns the button to its
 * old parent, clicks it and disables the popup's power buttons, and the lesson removes itself once
 * "out" has ended.
 */
#include "components/Guide/GuidePropOut.h"

#include "CoreFunc.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GamePower/SkillLevelBtn.h"
#include "components/Guide/BoosterItemName.h"
#include "components/HomeUI/MLevelLayer.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuidePropOutLoader>("GuidePropOut");
}  // namespace

void GuidePropOut::setContent() {
    playAnim("in");
}

void GuidePropOut::initWithTouchNode(engine::Node* button, engine::Node* homeParent, SkillType power) {
    _button = dynamic_cast<SkillLevelBtn*>(button);
    _homeParent = homeParent;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    engine::Node* control = getCcbVarByName<engine::Node>("control");
    if (!control) {
        engine::log("ccb无这个变量%s", "control");
        return;
    }
    CoreFunc::smartScaleHeight(control);
    if (button) {
        _homeZOrder = button->getLocalZOrder();
        CoreFunc::toOtherLayer(button, control, _homeZOrder);
        if (QCoreLayer* finger = QCoreLayer::Layer("GuideFinger")) {
            control->addChild(finger);
            // The finger shares the parent control with the button, so it can copy the button's
            // position only after the button has been moved there.
            finger->setPosition(button->getPosition());
            _finger = finger;
        }
    }
    if (auto* label = getCcbVarByName<engine::Label>("lb")) label->setString(boosterItemName(power));
}

bool GuidePropOut::onTouchBegan(engine::Touch* touch, engine::Event*) {
    SkillLevelBtn* button = _button.get();
    engine::Node* parent = button ? button->getParent() : nullptr;
    if (!parent || _ending) return true;
    // Here the position is taken as the button's middle, unlike in the booster bar lesson: centre
    // (300, 200) and size 120 x 80 give a rectangle from (240, 160) to (360, 240).
    const engine::Vec2 centre = convertToNodeSpace(parent->convertToWorldSpace(button->getPosition()));
    const engine::Size& size = button->getContentSize();
    const engine::Rect area(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    if (area.containsPoint(convertToNodeSpace(touch->getLocation()))) playEnd();
    return true;
}

void GuidePropOut::playEnd() {
    if (_ending) return;
    // Set before anything else happens, so neither a second touch nor a repeated call can click
    // the button again while "out" plays.
    _ending = true;
    SkillLevelBtn* button = _button.get();
    engine::Node* home = _homeParent.get();
    if (button && home) CoreFunc::toOtherLayer(button, home, _homeZOrder);
    // The lesson may be removed before "out" ends, so the callback checks that it still exists.
    engine::WeakRef<GuidePropOut> self(this);
    playAnim("out", [self] {
        if (GuidePropOut* lesson = self.get()) lesson->removeFromParent();
    });
    if (button) {
        // Enabled first, then clicked, and by now the button is back under its old parent if that
        // still exists.
        button->setBtnEnable(true);
        button->onBtnClick();
    }
    // The popup that holds the lesson; the current level's without one.
    MLevelLayer* popup = dynamic_cast<MLevelLayer*>(getParent());
    if (!popup) popup = MLevelLayer::getInstance();
    if (popup)
        for (int i = 1; i <= 3; ++i)
            if (SkillLevelBtn* power = popup->getPropButton(i)) power->setEnable(false);
}
