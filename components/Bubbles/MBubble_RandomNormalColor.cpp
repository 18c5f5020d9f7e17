/*
 * Picks the colour of a plain bubble itself, ignoring the one passed to initBase: it draws from
 * the level's list, passes the draw through the play record, and refuses the bubble when the
 * resulting colour has a count of zero.
 */
#include "components/Bubbles/MBubble_RandomNormalColor.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/MMapData.h"
#include "engine/base/Log.h"

MBubble_RandomNormalColor* MBubble_RandomNormalColor::create() {
    auto* b = new (std::nothrow) MBubble_RandomNormalColor();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

int MBubble_RandomNormalColor::getRandomIDForBubble() {
    const std::vector<BubColor> colours = MMapData::getInstance()->getLevelRandColorVector();
    // Answers early because the modulo below would divide by zero on an empty list; initBase turns
    // this 0 into a failure.
    if (colours.empty()) return 0;
    return colours[static_cast<size_t>(std::rand()) % colours.size()];
}

bool MBubble_RandomNormalColor::initBase(int index, BubbleMode, BubType type, int, const char*) {
    // Drawn in every case, so that a replay uses up the same random numbers.
    const int drawn = getRandomIDForBubble();
    const int colour =
        ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [drawn] { return drawn; });
    if (BubbleCore::getColorCount(colour) == 0) {
        engine::log("random-colour bubble at %d: the level lists no colour to draw; no bubble", index);
        return false;
    }
    return MBubble::initBase(index, BubbleMode_Sprite, type, colour);
}
