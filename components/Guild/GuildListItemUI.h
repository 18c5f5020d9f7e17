#pragma once
// The team list cell: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GuildListItemUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(GuildListItemUILoader, GuildListItemUI);
