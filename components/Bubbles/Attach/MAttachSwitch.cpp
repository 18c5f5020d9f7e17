#include "components/Bubbles/Attach/MAttachSwitch.h"

#include <new>

MAttachSwitch* MAttachSwitch::create() {
    auto* attach = new (std::nothrow) MAttachSwitch();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
