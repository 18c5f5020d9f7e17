#include "components/GameUI/MoreStepUI.h"

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"

namespace {
MoreStepUI*& sharedSlot() {
    static MoreStepUI* shared = nullptr;
    return shared;
}
}  // namespace

MoreStepUI* MoreStepUI::getShared() {
    MoreStepUI*& slot = sharedSlot();
    if (slot) return slot;
    slot = dynamic_cast<MoreStepUI*>(readScreenWith("ui_lost_tips", {{"MoreStepUI", MoreStepUILoader::create()}}));
    if (!slot) {
        slot = new MoreStepUI();
        slot->init();
        slot->autorelease();
    }
    slot->retain();
    slot->setContent();
    REGISTER_SINGLETON_RESET(MoreStepUI);
    return slot;
}

void MoreStepUI::resetForTest() {
    MoreStepUI*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

void MoreStepUI::show() {
    ++_shownCount;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (scene && !getParent()) scene->addChild(this, 10002);
}
