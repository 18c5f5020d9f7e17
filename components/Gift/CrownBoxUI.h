#pragma once
// The crown box button of the home page (member "crownBox"): opens after 10 crowns.
#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/TreasureBoxButton.h"

class CrownBoxUI : public TreasureBoxButton {
public:
    static constexpr const char* kCountKey = "UserData_CrownBox";
    CrownBoxUI();
};

QCORE_SCREEN_LOADER(CrownBoxUILoder, CrownBoxUI);
