#pragma once
// The best-offer popup: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/Lt_BestOfferProtocol.h"

class Lt_BestOffer : public QCoreLayer, public Lt_BestOfferProtocol {};

QCORE_SCREEN_LOADER(Lt_BestOfferLoader, Lt_BestOffer);
