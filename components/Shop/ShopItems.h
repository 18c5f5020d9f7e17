#pragma once
// The one reward item with its amount: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ShopItems : public QCoreLayer {};

QCORE_SCREEN_LOADER(ShopItemsLoader, ShopItems);
