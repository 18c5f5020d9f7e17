#pragma once
// The shop item card: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ShopItemUI_F : public QCoreLayer {};

QCORE_SCREEN_LOADER(ShopItemUI_FLoader, ShopItemUI_F);
