#pragma once
// The best-offer popup ("ac_limited_1"): catalogue row 21 with a countdown to
// the end of the offer window; one instance for the run. Closes itself when
// the window ends and on any purchase success.
#include <cstdint>
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/Lt_BestOfferProtocol.h"
#include "components/Shop/BuyPress.h"

namespace engine {
class EventListenerCustom;
}

class Lt_BestOffer : public QCoreLayer, public Lt_BestOfferProtocol {
public:
    static constexpr const char* kFileName = "ac_limited_1";
    static constexpr const char* kScheduleKey = "ScheduleKey_BestOffer";
    static constexpr const char* kKeyNotificationTips = "UserData_Lt_BestOffer_NotificationTips";
    static constexpr const char* kOutKey = "Lt_BestOffer";

    // Read and set up on first use; none (logged) when the file does not read.
    static Lt_BestOffer* getInstance();
    static void resetForTest();

    void reset() override;
    void setContent();
    void open(const std::function<void()>& onClosed);
    void close();
    void timerTick();
    void buySuccess();
    int64_t getEndTime() const { return _end; }

    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onEnter() override;
    void onExit() override;

private:
    void onBuy();

    std::function<void()> _onClosed;
    int64_t _end = 0;
    engine::EventListenerCustom* _purchaseListener = nullptr;
    BuyPress _press;
};

QCORE_SCREEN_LOADER(Lt_BestOfferLoader, Lt_BestOffer);
