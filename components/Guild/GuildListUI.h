#pragma once
// The join-a-team list: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GuildListUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(GuildListUILoader, GuildListUI);
