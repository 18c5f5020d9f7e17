#pragma once
// The best-offer popup: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/Lt_BestOfferProtocol.h"

class Lt_BestOffer : public QCoreLayer, public Lt_BestOfferProtocol {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "Lt_BestOffer";
};

QCORE_SCREEN_LOADER(Lt_BestOfferLoader, Lt_BestOffer);
