#include "components/Bubbles/Attach/MAttachCrab.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachCrab* MAttachCrab::create() {
    auto* attach = new (std::nothrow) MAttachCrab();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

void MAttachCrab::onTurnEnd(MBubble& bubble, TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::Crab) pass.take(crapWalk(pass.start));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createCrab() {
    return MAttachCrab::create();
}
}  // namespace

REGISTER_ATTACH(Crab, {AttachType_Crab, "Crab", &createCrab})
REGISTER_ATTACH_LOAD_CODE(Crab, {LoadType_Crab, AttachType_Crab})
REGISTER_ATTACH_LOAD_CODE(Crab2, {LoadType_Crab2, AttachType_Crab})
REGISTER_ATTACH_LOAD_CODE(Crab3, {LoadType_Crab3, AttachType_Crab})
