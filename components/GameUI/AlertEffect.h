#pragma once
// The danger frame along the four screen edges while a buddy is in danger,
// read from "ef_alertEffect" (sequence "open"): four stretchable strips and a
// corner piece. The level scene makes it once and shows or hides it after
// every shot.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class AlertEffect : public QCoreLayer {
public:
    // The file's root may carry the class name "AlertEffect" or name itself; none
    // when the UI file cannot be read. The strips are sized at once.
    static AlertEffect* loadFromCCBI(const std::string& name);
    // Strips to the playfield: top and bottom W - 2 corner widths long, left and
    // right H - 2 corner heights; widths as the file gives them.
    void setContent();
};

QCORE_SCREEN_LOADER(AlertEffectLoader, AlertEffect);
