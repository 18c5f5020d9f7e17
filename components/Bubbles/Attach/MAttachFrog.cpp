#include "components/Bubbles/Attach/MAttachFrog.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachFrog* MAttachFrog::create() {
    auto* attach = new (std::nothrow) MAttachFrog();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createFrog() {
    return MAttachFrog::create();
}
}  // namespace

REGISTER_ATTACH(Frog, {AttachType_Frog, "Frog", &createFrog})
REGISTER_ATTACH_LOAD_CODE(Frog, {LoadType_Frog, AttachType_Frog})
