#pragma once
// The phone's store as the host Java side stands in for it: it takes each
// purchase ("purchaseProduct" of the native utilities), answers it once
// through the purchase native, keeps every paid or pending purchase the game
// has not finished ("finishPurchase"), and hands that list over through the
// unfinished-purchase native whenever asked ("queryUnfinishedPurchases"). It
// lives outside the game, so it outlives the game's singletons as a phone's
// store outlives the app.
#include <string>
#include <vector>

#include "platform/HostJavaSide.h"

namespace platform {

class HostStore {
public:
    static constexpr const char* kClass = "org/utils/lib/NativeUtils";
    static constexpr const char* kPurchaseResultNative =
        "Java_org_utils_lib_NativeUtils_nativeOnPurchaseResult";
    static constexpr const char* kUnfinishedPurchaseNative =
        "Java_org_utils_lib_NativeUtils_nativeOnUnfinishedPurchase";
    // The states the store answers with: the game's purchase results.
    static constexpr int kPaid = 0;
    static constexpr int kFailed = 1;
    static constexpr int kCancelled = 2;
    static constexpr int kPending = 3;

    struct Purchase {
        std::string order;
        int product = 0;
        int state = kPaid;
    };

    // Installs the three methods on side; the store must outlive the script.
    explicit HostStore(HostJavaSide& side = HostJavaSide::getInstance());
    // Takes the three methods off the host Java side's current script.
    ~HostStore();
    HostStore(const HostStore&) = delete;
    HostStore& operator=(const HostStore&) = delete;

    // How the next purchases end (kPaid by default).
    void setOutcome(int state) { _outcome = state; }
    // The next purchase's answer never reaches the game (it was killed first);
    // the store keeps the purchase as it would.
    void loseNextAnswer() { _loseAnswer = true; }
    // The next finish never reaches the store.
    void loseNextFinish() { _loseFinish = true; }
    // A purchase the store holds from an earlier run, unanswered.
    void hold(const Purchase& purchase) { _unfinished.push_back(purchase); }
    // A pending purchase settles: paid (kept until finished) or failed; the
    // store answers it once more with the new state.
    void settle(const std::string& order, int state);

    // What the store holds unfinished, in purchase order.
    const std::vector<Purchase>& unfinished() const { return _unfinished; }
    // Purchases the store was told are finished.
    int finishedCount() const { return _finished; }
    // Answers the store sent: purchases and deliveries of the unfinished list.
    int answerCount() const { return _answers; }

private:
    void takePurchase(const JavaCall& call);
    void deliverUnfinished();
    void finish(const std::string& order);
    void answer(const std::string& order, int state);

    std::vector<Purchase> _unfinished;
    int _outcome = kPaid;
    bool _loseAnswer = false;
    bool _loseFinish = false;
    int _finished = 0;
    int _answers = 0;
};

}  // namespace platform
