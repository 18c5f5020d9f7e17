#include "components/Bubbles/MRotMouseBubble.h"

#include <new>

#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"

MRotMouseBubble* MRotMouseBubble::create() {
    auto* b = new (std::nothrow) MRotMouseBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRotMouseBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    return MBubble::initBase(index, mode, type == BubType_Normal ? BubType_RotMouse : type, colour, spriteName);
}

void MRotMouseBubble::onBoardReady() {
    MBubbleMng* board = MBubbleMng::getInstance();
    bool besideMouse = false;
    for (int i = 0; i < MMapDirection::Count; ++i) {
        const MBubble* n =
            board->getBubbleWithGrid(MMap::gridWithDirection(gridLocation(), MMapDirection::at(i)), true);
        besideMouse |= n && n->getBubType() == BubType_RotMouse;
    }
    if (besideMouse)
        change2FaceSmall();
    else
        change2FaceBig();
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRotMouse(const BubbleLoadArgs& args) {
    return args.setUp(MRotMouseBubble::create(), BubbleMode_Sprite, BubType_Normal, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(RotMouse, {BubType_RotMouse, "RotMouse", BubbleKindTrait_StaysPut, &createRotMouse})
