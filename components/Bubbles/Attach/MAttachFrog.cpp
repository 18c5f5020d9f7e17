#include "components/Bubbles/Attach/MAttachFrog.h"

#include <new>

MAttachFrog* MAttachFrog::create() {
    auto* attach = new (std::nothrow) MAttachFrog();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
