#pragma once
// The best-offer shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/Lt_BestOfferProtocol.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class Lt_BestOfferBtn : public QCoreBtnScale, public HomeBtnProtocol, public Lt_BestOfferProtocol {
public:
    // Hidden until its feature is built.
    bool isShow() override { return false; }
};

QCORE_SCREEN_LOADER(Lt_BestOfferBtnLoader, Lt_BestOfferBtn);
