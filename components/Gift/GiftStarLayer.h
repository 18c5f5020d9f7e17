#pragma once
// The gift star progress layer: the profile's gift stars toward 10 for the
// first collection, 20 for each later one, a grade 0 gift box when full; the
// stars used are spent when its screen closes.
#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/GiftProgressLayer.h"

class GiftStarLayer : public GiftProgressLayer {
public:
    static constexpr const char* kFirstColKey = "UserData_GiftStar_FirstCol";

    GiftStarLayer();
    void setContent() override;
    bool isFirstCollection() const { return _firstCol; }

protected:
    int getCount() const override;
    int getThreshold() const override { return _firstCol ? 10 : 20; }
    int takeThreshold() override;
    int spend(int threshold) override;

private:
    bool _firstCol = true;
};

QCORE_SCREEN_LOADER(GiftStarLayerLoader, GiftStarLayer);
