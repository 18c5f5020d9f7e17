#include "components/Bubbles/Attach/MAttachFrozen.h"

#include <new>

MAttachFrozen* MAttachFrozen::create() {
    auto* attach = new (std::nothrow) MAttachFrozen();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
