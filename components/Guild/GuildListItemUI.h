#pragma once
// The team list cell: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GuildListItemUI : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GuildListItemUI";
};

QCORE_SCREEN_LOADER(GuildListItemUILoader, GuildListItemUI);
