/*
 * Wraps the "ef_prompt" layer as an attachment shown and hidden by visibility; its hint trait lets
 * MBubbleAttach::showHint() find the type without naming it.
 */
#include "components/Bubbles/Attach/MAttachPrompt.h"

#include <new>

#include "ccb/QCoreLayer.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachPrompt* MAttachPrompt::create() {
    auto* attach = new (std::nothrow) MAttachPrompt();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachPrompt::init(int value) {
    addToLayer(QCoreLayer::Layer("ef_prompt"), value, false);
    return true;
}

REGISTER_ATTACH(Prompt, {AttachType_Prompt, "Prompt", &createAttachOf<MAttachPrompt>, AttachTrait_Hint})
