/*
 * Shows a badge number as a sprite frame and passes taps on its button to the owner's callback.
 * onNodeLoaded binds both nodes and sets the starting state; after that the owner drives it
 * through setInfo and setClickEnabled.
 */
#include "components/Guild/GuildIcon.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Control.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildIconLoader>("GuildIcon");
}  // namespace

// Badge 0 gives "social_ui_badge_3.png". The longest result takes 16 + 11 + 4 chars and a
// terminator, 32 of the 48.
std::string GuildIcon::frameName(int number) {
    char name[48];
    std::snprintf(name, sizeof(name), "social_ui_badge_%d.png", number + kPictureOffset);
    return name;
}

void GuildIcon::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _button = getCcbVarByName<engine::Control>("btn");
    _picture = getCcbVarByName<engine::Sprite>("sp_icon");
    // Lets a touch on the badge also reach what lies beneath, such as a scrolling table.
    if (engine::Control* button = _button.get()) button->setControlSwallowTouches(false);
    setClickEnabled(false);
    // Must follow the binding of _picture, or no picture would be set.
    setInfo(0);
}

zuvream::ControlHandler GuildIcon::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                 const std::string& name) {
    if (target == this && name == "onClickMaskBtn")
        return static_cast<zuvream::ControlHandler>(&GuildIcon::onClickMaskBtn);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildIcon::setInfo(int number) {
    // Kept even when there is no picture node, so getInfo still answers correctly.
    _number = number;
    if (engine::Sprite* picture = _picture.get()) picture->setSpriteFrame(frameName(number));
}

void GuildIcon::setClickEnabled(bool enabled) {
    if (engine::Control* button = _button.get()) button->setEnabled(enabled);
}

bool GuildIcon::isClickEnabled() const {
    engine::Control* button = _button.get();
    return button && button->isEnabled();
}

void GuildIcon::onClickMaskBtn(engine::Ref*, engine::Control::EventType) {
    if (_clickCallback) _clickCallback(this);
}
