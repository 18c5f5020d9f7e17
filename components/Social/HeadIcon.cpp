/*
 * Looks up named nodes in the loaded avatar UI on each call and changes their picture or
 * visibility, skipping a node that is absent.
 */
#include "components/Social/HeadIcon.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Sprite.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<HeadIconLoader>("HeadIcon");
}  // namespace

std::string HeadIcon::frameName(int id) {
    char name[48];
    std::snprintf(name, sizeof(name), "home_ui_head_%d.png", id);
    return name;
}

void HeadIcon::setIconId(int id) {
    if (auto* icon = getCcbVarByName<engine::Sprite>("icon")) icon->setSpriteFrame(frameName(id));
}

void HeadIcon::setGender(int gender) {
    // Both marks are set on each call, so going from 1 to 2 hides one and shows the other.
    if (engine::Node* boy = findMember("tag_boy")) boy->setVisible(gender == 1);
    if (engine::Node* girl = findMember("tag_girl")) girl->setVisible(gender == 2);
}

zuvream::ControlHandler HeadIcon::onResolveZUVCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
