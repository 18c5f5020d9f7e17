#include "components/Bubbles/Attach/MAttachPrompt.h"

#include <new>

MAttachPrompt* MAttachPrompt::create() {
    auto* attach = new (std::nothrow) MAttachPrompt();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}
