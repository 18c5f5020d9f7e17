#pragma once
// The what was bought: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ShopBuyDisplay : public QCoreLayer {};

QCORE_SCREEN_LOADER(ShopBuyDisplayLoader, ShopBuyDisplay);
