#include "components/Bubbles/Attach/MAttachBat.h"

#include <new>

MAttachBat* MAttachBat::create() {
    auto* attach = new (std::nothrow) MAttachBat();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
