/*
 * Loads the danger frame and stretches its four strips to the playfield, or to the visible screen
 * when there is no game scene, leaving room for the corner pieces.
 */
#include "components/GameUI/AlertEffect.h"

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Director.h"

AlertEffect* AlertEffect::loadFromCCBI(const std::string& name) {
    auto* frame = dynamic_cast<AlertEffect*>(
        readScreenWith(name, {{"AlertEffect", AlertEffectLoader::create()}, {name, AlertEffectLoader::create()}}));
    if (frame) frame->setContent();
    return frame;
}

void AlertEffect::setContent() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    const engine::Size size =
        scene ? scene->getAfterSmartScaleContentSize() : engine::Director::getInstance()->getVisibleSize();
    auto* corner = getCcbVarByName<engine::Scale9Sprite>("spCorner");
    const engine::Size c = corner ? corner->getContentSize() : engine::Size();
    for (const char* name : {"spTop", "spBottom"}) {
        // The length goes into the height for all four strips. With a 640 x 960 field and a 40 x
        // 40 corner, these two become 560 long and the sides 880; with no corner piece nothing is
        // subtracted.
        if (auto* strip = getCcbVarByName<engine::Scale9Sprite>(name))
            strip->setPreferredSize(engine::Size(strip->getPreferredSize().width, size.width - 2.f * c.width));
    }
    for (const char* name : {"spLeft", "spRight"}) {
        if (auto* strip = getCcbVarByName<engine::Scale9Sprite>(name))
            strip->setPreferredSize(engine::Size(strip->getPreferredSize().width, size.height - 2.f * c.height));
    }
}
