#include "components/Bubbles/Attach/MAttachHang.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachHang* MAttachHang::create() {
    auto* attach = new (std::nothrow) MAttachHang();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createHang() {
    return MAttachHang::create();
}
}  // namespace

REGISTER_ATTACH(Hang, {AttachType_Hang, "Hang", &createHang})
REGISTER_ATTACH_LOAD_CODE(Hang, {LoadType_Hang, AttachType_Hang})
