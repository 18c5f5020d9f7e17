#include "components/Bubbles/Attach/MAttachLeaves.h"

#include <new>

MAttachLeaves* MAttachLeaves::create() {
    auto* attach = new (std::nothrow) MAttachLeaves();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
