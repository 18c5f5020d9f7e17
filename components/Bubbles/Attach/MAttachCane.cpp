#include "components/Bubbles/Attach/MAttachCane.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachCane* MAttachCane::create() {
    auto* attach = new (std::nothrow) MAttachCane();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createCane() {
    return MAttachCane::create();
}
}  // namespace

REGISTER_ATTACH(Cane, {AttachType_Cane, "Cane", &createCane})
REGISTER_ATTACH_LOAD_CODE(Cane, {LoadType_Cane, AttachType_Cane})
