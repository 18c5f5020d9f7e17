#include "components/Bubbles/Attach/MAttachLeaves.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachLeaves* MAttachLeaves::create() {
    auto* attach = new (std::nothrow) MAttachLeaves();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createLeaves() {
    return MAttachLeaves::create();
}
}  // namespace

REGISTER_ATTACH(Leaves, {AttachType_Leaves, "Leaves", &createLeaves})
REGISTER_ATTACH_LOAD_CODE(Leaves, {LoadType_Leaves, AttachType_Leaves})
