#pragma once
// The home and map page of the home pager: a screen read from its UI file.
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomePageItemUI.h"

class MHomeLayer : public HomePageItemUI {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MHomeLayer";
};

QCORE_SCREEN_LOADER(MHomeLayerLoader, MHomeLayer);
