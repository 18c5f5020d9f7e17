#include "components/Bubbles/Attach/MAttachCane.h"

#include <new>

MAttachCane* MAttachCane::create() {
    auto* attach = new (std::nothrow) MAttachCane();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
