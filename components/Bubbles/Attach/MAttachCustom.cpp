#include "components/Bubbles/Attach/MAttachCustom.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachCustom* MAttachCustom::create() {
    auto* attach = new (std::nothrow) MAttachCustom();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createCustom() {
    return MAttachCustom::create();
}
}  // namespace

REGISTER_ATTACH(Custom, {AttachType_Custom, "Custom", &createCustom})
