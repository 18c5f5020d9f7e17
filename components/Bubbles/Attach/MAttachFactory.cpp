/*
 * Builds attachments from registry records, so a new kind needs no change here. createAttach looks
 * up the load code, creates the attachment by type, sets it up and installs it on the bubble.
 */
#include "components/Bubbles/Attach/MAttachFactory.h"

#include "SingletonRegistry.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "core/board/MBubble.h"

namespace {
MAttachFactory*& instanceSlot() {
    // Handed out by reference, so getInstance and resetForTest work on the same pointer.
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
    const MAttachLoadRecord* load = MAttachRegistry::findLoadCode(loadType);
    if (!load) return nullptr;
    MAttach* attach = getAttach(load->type);
    if (attach && !attach->initAttach(index, loadType)) attach = nullptr;
    // Runs after a successful set-up and receives the code, which lets several codes share one
    // type.
    if (attach && load->prepare) load->prepare(*attach, load->code);
    // A failed set-up clears the kind's entry.
    bubble->setAttach(load->type, attach);
    return attach;
}

MAttach* MAttachFactory::getAttach(AttachType type) {
    const MAttachRecord* record = MAttachRegistry::find(type);
    return record && record->create ? record->create() : nullptr;
}
