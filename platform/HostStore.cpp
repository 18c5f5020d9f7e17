/*
 * Plays the store's half of a purchase by scripting three methods on the host Java side. A
 * purchase call may add an entry to one shared list of unfinished purchases, and results travel
 * back to the game through NativeCallbacks. An entry leaves the list when it is finished as paid
 * or when it settles as anything but paid, so a result that went missing can still be fetched with
 * the unfinished query.
 */
#include "platform/HostStore.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/NativeCallbacks.h"

namespace platform {

HostStore::HostStore(HostJavaSide& side) {
    side.setHandler(kClass, "purchaseProduct", [this](const JavaCall& call) {
        takePurchase(call);
        return JavaValue();
    });
    side.setHandler(kClass, "queryUnfinishedPurchases", [this](const JavaCall&) {
        deliverUnfinished();
        return JavaValue();
    });
    side.setHandler(kClass, "finishPurchase", [this](const JavaCall& call) {
        if (!call.args.empty()) finish(call.args[0].asString());
        return JavaValue();
    });
}

HostStore::~HostStore() {
    HostJavaSide& side = HostJavaSide::getInstance();
    for (const char* method : {"purchaseProduct", "queryUnfinishedPurchases", "finishPurchase"})
        side.removeMethod(kClass, method);
}

// Needs the order and the product; a shorter call is dropped without an answer. The entry is
// stored before the answer goes out, so a callback that finishes the order at once finds it.
// Failed and cancelled outcomes leave no entry.
void HostStore::takePurchase(const JavaCall& call) {
    if (call.args.size() < 2) return;
    const std::string order = call.args[0].asString();
    if (_outcome == kPaid || _outcome == kPending)
        _unfinished.push_back({order, call.args[1].asInt(), _outcome});
    // Tested after the entry is stored: the game hears nothing, yet the purchase still turns up
    // among the unfinished ones. The flag covers one purchase.
    if (_loseAnswer) {
        _loseAnswer = false;
        return;
    }
    answer(order, _outcome);
}

void HostStore::settle(const std::string& order, int state) {
    auto it = std::find_if(_unfinished.begin(), _unfinished.end(),
                           [&order](const Purchase& p) { return p.order == order; });
    // An unknown or already paid order is ignored, so settling the same order as paid twice sends
    // one answer.
    if (it == _unfinished.end() || it->state != kPending) return;
    if (state == kPaid)
        it->state = kPaid;
    else
        _unfinished.erase(it);
    answer(order, state);
}

void HostStore::deliverUnfinished() {
    // A copy: a handler may finish purchases while the list is walked.
    const std::vector<Purchase> held = _unfinished;
    for (const Purchase& p : held) {
        ++_answers;
        NativeCallbacks::dispatch(
            kUnfinishedPurchaseNative,
            {JavaValue(p.order), JavaValue(int32_t{p.product}), JavaValue(int32_t{p.state})});
    }
}

void HostStore::finish(const std::string& order) {
    if (_loseFinish) {
        _loseFinish = false;
        return;
    }
    auto it = std::find_if(_unfinished.begin(), _unfinished.end(),
                           [&order](const Purchase& p) { return p.order == order; });
    // A repeated finish finds no entry and leaves the count as it was.
    if (it == _unfinished.end()) return;
    if (it->state != kPaid) {
        engine::log("host store: order %s is not paid yet; not finished", order.c_str());
        return;
    }
    _unfinished.erase(it);
    ++_finished;
}

void HostStore::answer(const std::string& order, int state) {
    ++_answers;
    NativeCallbacks::dispatch(kPurchaseResultNative, {JavaValue(order), JavaValue(int32_t{state})});
}

}  // namespace platform
