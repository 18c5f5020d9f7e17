/*
 * Shows the ice skeleton in a random idle animation, replays its entry when asked, and registers
 * the type and its load code during static initialisation.
 */
#include "components/Bubbles/Attach/MAttachFrozen.h"

#include <new>

#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachFrozen* MAttachFrozen::create() {
    auto* attach = new (std::nothrow) MAttachFrozen();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachFrozen::init(int value) {
    _spine = makeSpine("spine_attach_9", false);
    if (_spine) _spine->playRandom("normal_");
    addToLayer(_spine, value, false);
    return true;
}

void MAttachFrozen::playIn() {
    if (!_spine) return;
    _spine->clearTracks();
    // Copied to a local so the callback holds the skeleton and not this attachment, which it then
    // never reads.
    QCoreSpine* spine = _spine;
    _spine->playSpineAnim("in", [spine] { spine->playRandom("normal_"); });
}

REGISTER_ATTACH(Frozen, {AttachType_Frozen, "Frozen", &createAttachOf<MAttachFrozen>, AttachTrait_Freezes})
REGISTER_ATTACH_LOAD_CODE(Frozen, {LoadType_Frozen, AttachType_Frozen})
