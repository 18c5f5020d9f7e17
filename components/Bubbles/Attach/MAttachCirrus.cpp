#include "components/Bubbles/Attach/MAttachCirrus.h"

#include <new>

MAttachCirrus* MAttachCirrus::create() {
    auto* attach = new (std::nothrow) MAttachCirrus();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
