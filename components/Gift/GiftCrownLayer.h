#pragma once
// The gift crown progress layer: the profile's gift crowns toward 20, a grade 3
// gift box when full; the count starts over at 0 as it opens.
#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/GiftProgressLayer.h"

class GiftCrownLayer : public GiftProgressLayer {
public:
    GiftCrownLayer();
    void setContent() override;

protected:
    int getCount() const override;
    int getThreshold() const override { return 20; }
    int takeThreshold() override { return 20; }
    int spend(int threshold) override;
    void undoOpening(int count, int threshold) override;
};

QCORE_SCREEN_LOADER(GiftCrownLayerLoader, GiftCrownLayer);
