#include "components/Bubbles/Attach/MAttachCrab.h"

#include <new>

MAttachCrab* MAttachCrab::create() {
    auto* attach = new (std::nothrow) MAttachCrab();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
