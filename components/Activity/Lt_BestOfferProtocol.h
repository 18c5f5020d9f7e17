#pragma once
// What the best-offer popup and its shortcut button share: the three-hour
// offer window that starts again on the first check of each new local day
// (by server time), with a reminder notification handed to the platform.
#include <cstdint>

struct PushNotificationInfo;

class Lt_BestOfferProtocol {
public:
    static constexpr const char* kKeyEnd = "UserData_Lt_BestOffer";
    static constexpr const char* kKeyLastLogin = "UserData_Lt_BestOfferBtn_LastLogin";
    static constexpr int64_t kWindowSeconds = 10800;
    static constexpr int kRow = 21;

    virtual ~Lt_BestOfferProtocol() = default;
    // Starts a new offer window.
    virtual void reset() = 0;
    // The daily rule; nothing while server time is not trusted.
    void checkReset();
    // The reminder: two hours after a reset.
    static PushNotificationInfo reminder();
    // The stored end of the window; 0 when none is stored.
    static int64_t storedEnd();
    static bool hasStoredEnd();
    // Stores server time + three hours and answers it.
    static int64_t storeNewEnd();
};
