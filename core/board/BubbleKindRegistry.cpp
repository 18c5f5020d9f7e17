/*
 * Files each bubble kind's record in an array slot chosen by its kind code, so the registry's
 * lookups are a bounds check and one array access. The registrations below call add while this
 * file's constants are initialised; they leave the creator null, so these kinds carry traits but
 * cannot be made from a template row.
 */
#include "core/board/BubbleKindRegistry.h"

bool BubbleKindRegistry::add(const BubbleKindRecord& record) {
    const int code = static_cast<int>(record.type);
    // The name doubles as the mark of a used slot: find and forEach skip a record without one,
    // while has would still see its traits, so such a record is refused.
    if (code < 0 || code >= kBubTypeLimit || !record.name) return false;
    // The record is copied, but its name is only a pointer, so the text must live as long as the
    // registry, as string literals do. A second record for a code overwrites the first; between
    // files the start-up order is not fixed, so a code should be registered in one place.
    s_records[code] = record;
    return true;
}

// Kinds with traits but no class yet: the board's tests name them, no template makes them.
REGISTER_BUBBLE_KIND(Reserved104, {BubType_Reserved104, "Reserved104", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved105, {BubType_Reserved105, "Reserved105", BubbleKindTrait_HangsFromSky})
REGISTER_BUBBLE_KIND(Reserved112, {BubType_Reserved112, "Reserved112", BubbleKindTrait_EscapesBog})
REGISTER_BUBBLE_KIND(Reserved114, {BubType_Reserved114, "Reserved114", BubbleKindTrait_HangsFromSky})
REGISTER_BUBBLE_KIND(Reserved118, {BubType_Reserved118, "Reserved118", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved120, {BubType_Reserved120, "Reserved120", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved121, {BubType_Reserved121, "Reserved121", BubbleKindTrait_HangsFromSky})
REGISTER_BUBBLE_KIND(Reserved130, {BubType_Reserved130, "Reserved130", BubbleKindTrait_PopsWithNeighbour})
REGISTER_BUBBLE_KIND(Reserved135, {BubType_Reserved135, "Reserved135", BubbleKindTrait_SeenThroughByAim})
REGISTER_BUBBLE_KIND(Reserved145, {BubType_Reserved145, "Reserved145", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved146, {BubType_Reserved146, "Reserved146", BubbleKindTrait_PopsWithNeighbour})
REGISTER_BUBBLE_KIND(Reserved147, {BubType_Reserved147, "Reserved147", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved150, {BubType_Reserved150, "Reserved150",
                                   BubbleKindTrait_MakesShotWait | BubbleKindTrait_EscapesBog})
REGISTER_BUBBLE_KIND(Reserved151, {BubType_Reserved151, "Reserved151", BubbleKindTrait_EscapesBog})
REGISTER_BUBBLE_KIND(Reserved152, {BubType_Reserved152, "Reserved152",
                                   BubbleKindTrait_MakesShotWait | BubbleKindTrait_EscapesBog})
REGISTER_BUBBLE_KIND(Reserved174, {BubType_Reserved174, "Reserved174", BubbleKindTrait_HangsFromSky})
REGISTER_BUBBLE_KIND(Reserved179, {BubType_Reserved179, "Reserved179", BubbleKindTrait_SeenThroughByAim})
REGISTER_BUBBLE_KIND(Reserved201, {BubType_Reserved201, "Reserved201", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved204, {BubType_Reserved204, "Reserved204", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved206, {BubType_Reserved206, "Reserved206", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Reserved207, {BubType_Reserved207, "Reserved207", BubbleKindTrait_MakesShotWait})
REGISTER_BUBBLE_KIND(Template129, {BubType_Template129, "Template129", BubbleKindTrait_None})
