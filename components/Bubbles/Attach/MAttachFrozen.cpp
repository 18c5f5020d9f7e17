#include "components/Bubbles/Attach/MAttachFrozen.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachFrozen* MAttachFrozen::create() {
    auto* attach = new (std::nothrow) MAttachFrozen();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createFrozen() {
    return MAttachFrozen::create();
}
}  // namespace

REGISTER_ATTACH(Frozen, {AttachType_Frozen, "Frozen", &createFrozen})
REGISTER_ATTACH_LOAD_CODE(Frozen, {LoadType_Frozen, AttachType_Frozen})
