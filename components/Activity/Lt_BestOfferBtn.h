#pragma once
// The best-offer home shortcut: the offer window's countdown; a tap opens the
// popup. Shown only once the offer is unlocked (nothing in the game unlocks
// it), never after row 21 was bought or its first countdown ran out.
#include <cstdint>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/Lt_BestOfferProtocol.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class Lt_BestOfferBtn : public QCoreBtnScale, public HomeBtnProtocol, public Lt_BestOfferProtocol {
public:
    static constexpr const char* kKeyUnlocked = "UserData_Lt_BestOfferBtnIsShow";
    static constexpr const char* kKeyRanOut = "UserData_Lt_BestOfferBtn";
    static constexpr const char* kScheduleKey = "ScheduleKey_BestOfferBtn";
    // The offer unlocks above this last level.
    static constexpr int kUnlockLevel = 79;

    bool isShow() override { return isReady(); }
    void reset() override;
    // Whether the ad placement manager may show the offer.
    static bool isReady();
    bool checkIsUnlock();
    void tick();
    void timerTick();
    int64_t getEndTime() const { return _end; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    int64_t _end = 0;
};

QCORE_SCREEN_LOADER(Lt_BestOfferBtnLoader, Lt_BestOfferBtn);
