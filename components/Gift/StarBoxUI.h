#pragma once
// The star box button of the home page (member "box"): opens after 20 stars.
#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/TreasureBoxButton.h"

class StarBoxUI : public TreasureBoxButton {
public:
    static constexpr const char* kCountKey = "UserData_StarBox";
    StarBoxUI();
};

QCORE_SCREEN_LOADER(StarBoxUILoder, StarBoxUI);
