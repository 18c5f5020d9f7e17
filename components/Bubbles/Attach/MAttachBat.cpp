#include "components/Bubbles/Attach/MAttachBat.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachBat* MAttachBat::create() {
    auto* attach = new (std::nothrow) MAttachBat();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createBat() {
    return MAttachBat::create();
}
}  // namespace

REGISTER_ATTACH(Bat, {AttachType_Bat, "Bat", &createBat})
REGISTER_ATTACH_LOAD_CODE(Bat, {LoadType_Bat, AttachType_Bat})
