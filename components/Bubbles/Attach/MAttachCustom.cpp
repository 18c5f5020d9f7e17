#include "components/Bubbles/Attach/MAttachCustom.h"

#include <new>

MAttachCustom* MAttachCustom::create() {
    auto* attach = new (std::nothrow) MAttachCustom();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
