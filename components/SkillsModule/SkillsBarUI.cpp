#include "components/SkillsModule/SkillsBarUI.h"

engine::Vec2 SkillsBtnUI::getAnchorCenterWorldPos() const {
    const engine::Size size = getContentSize();
    return convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

SkillsBtnUI* SkillsBarUI::getSkillBtn(int) const {
    return nullptr;
}
