#pragma once
// The team badge: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GuildIcon : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GuildIcon";
};

QCORE_SCREEN_LOADER(GuildIconLoader, GuildIcon);
