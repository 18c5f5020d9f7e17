#include "components/Bubbles/Attach/MAttachHang.h"

#include <new>

MAttachHang* MAttachHang::create() {
    auto* attach = new (std::nothrow) MAttachHang();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
