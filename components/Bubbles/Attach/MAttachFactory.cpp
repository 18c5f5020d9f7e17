#include "components/Bubbles/Attach/MAttachFactory.h"

#include "SingletonRegistry.h"
#include "components/Bubbles/Attach/MAttachBat.h"
#include "components/Bubbles/Attach/MAttachCane.h"
#include "components/Bubbles/Attach/MAttachCrab.h"
#include "components/Bubbles/Attach/MAttachCustom.h"
#include "components/Bubbles/Attach/MAttachFrog.h"
#include "components/Bubbles/Attach/MAttachFrozen.h"
#include "components/Bubbles/Attach/MAttachHang.h"
#include "components/Bubbles/Attach/MAttachLeaves.h"
#include "components/Bubbles/Attach/MAttachPrompt.h"
#include "components/Bubbles/Attach/MAttachSwitch.h"
#include "core/board/MBubble.h"

namespace {
MAttachFactory*& instanceSlot() {
    static MAttachFactory* instance = nullptr;
    return instance;
}
}  // namespace

MAttachFactory* MAttachFactory::getInstance() {
    MAttachFactory*& slot = instanceSlot();
    if (!slot) {
        slot = new MAttachFactory();
        REGISTER_SINGLETON_RESET(MAttachFactory);
    }
    return slot;
}

void MAttachFactory::resetForTest() {
    engine::safeRelease(instanceSlot());
}

MAttach* MAttachFactory::createAttach(MBubble* bubble, int loadType, int index) {
    if (!bubble) return nullptr;
    AttachType type;
    switch (loadType) {
        case 1: type = AttachType_Bat; break;
        case 2: type = AttachType_Frog; break;
        case 3:
        case 4: type = AttachType_Switch; break;
        case 6:
        case 7:
        case 8: type = AttachType_Crab; break;
        case 9: type = AttachType_Frozen; break;
        case 12: type = AttachType_Leaves; break;
        case 13: type = AttachType_Cane; break;
        case 14: type = AttachType_Hang; break;
        default: return nullptr;
    }
    MAttach* attach = getAttach(type);
    if (!attach) return nullptr;
    if (type == AttachType_Switch) static_cast<MAttachSwitch*>(attach)->setSwitchOn(loadType == 3);
    attach->initAttach(index, loadType);
    bubble->setAttach(type, attach);
    return attach;
}

MAttach* MAttachFactory::getAttach(AttachType type) {
    switch (type) {
        case AttachType_Bat: return MAttachBat::create();
        case AttachType_Frog: return MAttachFrog::create();
        case AttachType_Switch: return MAttachSwitch::create();
        case AttachType_Crab: return MAttachCrab::create();
        case AttachType_Frozen: return MAttachFrozen::create();
        case AttachType_Prompt: return MAttachPrompt::create();
        case AttachType_Leaves: return MAttachLeaves::create();
        case AttachType_Cane: return MAttachCane::create();
        case AttachType_Hang: return MAttachHang::create();
        case AttachType_Custom: return MAttachCustom::create();
        default: return nullptr;
    }
}
