#pragma once
// The team badge: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GuildIcon : public QCoreLayer {};

QCORE_SCREEN_LOADER(GuildIconLoader, GuildIcon);
