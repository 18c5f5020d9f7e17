#include "components/Bubbles/Attach/MAttachFrog.h"

#include <new>

#include "components/Bubbles/Attach/MAttachRegistry.h"

MAttachFrog* MAttachFrog::create() {
    auto* attach = new (std::nothrow) MAttachFrog();
    return attach ? engine::finishCreate(attach, attach->init()) : nullptr;
}

namespace {
void jumpFrogs(TurnEndPass& pass) {
    for (MBubble* b : pass.kept) {
        if (!b->isUsable() || !b->isAttach(AttachType_Frog)) continue;
        if (auto* frog = dynamic_cast<MAttachFrog*>(b->getAttach(AttachType_Frog)))
            pass.take(frog->jumpToNextPos(b, pass.start));
    }
}
}  // namespace

void MAttachFrog::onTurnEnd(MBubble& bubble, TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::CreateBubble || !bubble.isUsable()) return;
    pass.kept.push_back(&bubble);
    pass.finishWith(&jumpFrogs);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MAttach* createFrog() {
    return MAttachFrog::create();
}
}  // namespace

REGISTER_ATTACH(Frog, {AttachType_Frog, "Frog", &createFrog})
REGISTER_ATTACH_LOAD_CODE(Frog, {LoadType_Frog, AttachType_Frog})
