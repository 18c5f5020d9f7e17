#pragma once
// The rank list row: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RankListItem : public QCoreLayer {};

QCORE_SCREEN_LOADER(RankListItemLoader, RankListItem);
