#include "components/Bubbles/Attach/MAttachPrompt.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachPrompt* MAttachPrompt::create() {
    auto* attach = new (std::nothrow) MAttachPrompt();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createPrompt() {
    return MAttachPrompt::create();
}
}  // namespace

REGISTER_ATTACH(Prompt, {AttachType_Prompt, "Prompt", &createPrompt})
