#pragma once
// The home and map page of the home pager: a screen read from its UI file.
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomePageItemUI.h"

class MHomeLayer : public HomePageItemUI {};

QCORE_SCREEN_LOADER(MHomeLayerLoader, MHomeLayer);
