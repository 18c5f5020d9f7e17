/*
 * Gives a bubble a newly loaded item picture, or restarts the timeline on the item it already has;
 * both ways share one helper that chooses between family and single-timeline play.
 */
#include "components/Bubbles/KindItemLook.h"

#include "extesions/CreateBubbleItem.h"

namespace {
void start(CreateBubbleItem& item, const KindItemLook& look) {
    if (look.family)
        item.playAnimInRange(look.timeline);
    else
        item.playAnim(look.timeline);
}
}  // namespace

void setKindItemLook(MBubble& bubble, const KindItemLook& look) {
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(look.file);
    if (!item) return;
    start(*item, look);
    bubble.setItem(item);
}

void replayKindItemLook(MBubble& bubble, const KindItemLook& look) {
    if (CreateBubbleItem* item = bubble.getItem()) start(*item, look);
}
