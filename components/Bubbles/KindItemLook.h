#pragma once
// The item picture of a special kind: a UI-file item that plays one timeline,
// or random timelines of a family ("normal" plays "normal1", "normal2" ...).
#include "core/board/MBubble.h"

struct KindItemLook {
    const char* file;
    const char* timeline;
    // The timeline names a family to play at random, one after another.
    bool family = false;
};

// Loads the look's item, starts it and makes it the bubble's item (nothing when the file is missing).
void setKindItemLook(MBubble& bubble, const KindItemLook& look);
// Starts the look's timeline again on the bubble's item.
void replayKindItemLook(MBubble& bubble, const KindItemLook& look);
