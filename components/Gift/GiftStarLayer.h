#pragma once
// The gift star progress layer: the profile's gift stars toward 10 for the
// first collection, 20 for each later one, a grade 0 gift box when full; the
// stars used are spent as it opens.
#include "ccb/QCoreScreenLoader.h"
#include "components/Gift/GiftProgressLayer.h"

class GiftStarLayer : public GiftProgressLayer {
public:
    static constexpr const char* kFirstColKey = "UserData_GiftStar_FirstCol";
    static constexpr int kFirstThreshold = 10;
    static constexpr int kThreshold = 20;

    GiftStarLayer();
    void setContent() override;
    bool isFirstCollection() const { return _firstCol; }

protected:
    int getCount() const override;
    int getThreshold() const override { return _firstCol ? kFirstThreshold : kThreshold; }
    int takeThreshold() override;
    int spend(int threshold) override;
    void undoOpening(int count, int threshold) override;

private:
    bool _firstCol = true;
};

QCORE_SCREEN_LOADER(GiftStarLayerLoader, GiftStarLayer);
