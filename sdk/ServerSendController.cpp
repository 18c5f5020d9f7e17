/*
 * Decides, from the second of each report's last success and the first launch, whether that report
 * may go now. A sender asks isSendCheckOk first and calls onSendSuccess after a success, which
 * starts the next wait; without that call the check keeps seeing the old time. The record lives in
 * memory only, so a new process starts with nothing sent.
 */
#include "ServerSendController.h"

#include "QuorvidAd/AdUtils.h"
#include "QuorvidFile.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"

namespace {

std::unique_ptr<ServerSendController>& instanceSlot() {
    static std::unique_ptr<ServerSendController> instance;
    return instance;
}

constexpr int kSecondsPerDay = 86400;
constexpr int kFirstMinutesWindow = 600;
constexpr int kShortSpacing = 300;
constexpr int kLongSpacing = 600;

int nowSeconds() {
    return engine::clampedCast<int>(QuorvidTool::getCurTimeSec());
}

}  // namespace

ServerSendController* ServerSendController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<ServerSendController>();
        REGISTER_SINGLETON_RESET(ServerSendController);
    }
    return slot.get();
}

void ServerSendController::resetForTest() {
    instanceSlot().reset();
}

ServerSendController::ServerSendController() {
    _lastSend[SERVER_TYPE_RETENTION] = 0;
    _lastSend[SERVER_TYPE_GT_USER] = 0;
    _firstLaunchSec = QuorvidFile::getInstance()->getFirstLaunchSec();
    // Whole days since the epoch, so days change at midnight UTC and not 24 hours after the
    // launch.
    _firstLaunchDay = _firstLaunchSec / kSecondsPerDay;
}

bool ServerSendController::isSendCheckOk(int lastSend, int firstLaunchSec, int firstLaunchDay, int now) const {
    if (lastSend == 0) return true;
    // In 64 bits: a clock far from the stored times must not overflow.
    const int64_t sinceLast = int64_t{now} - lastSend;
    const int day = now / kSecondsPerDay;
    if (day == firstLaunchDay) {
        // In the first 600 seconds a report goes without any wait; later that day 300 seconds are
        // refused and 301 pass.
        return int64_t{now} - firstLaunchSec <= kFirstMinutesWindow || sinceLast > kShortSpacing;
    }
    if (int64_t{day} - firstLaunchDay <= 1) return sinceLast > kShortSpacing;
    return sinceLast > kLongSpacing;
}

bool ServerSendController::isSendCheckOk(SERVER_TYPE type) const {
    const auto it = _lastSend.find(type);
    return isSendCheckOk(it == _lastSend.end() ? 0 : it->second, _firstLaunchSec, _firstLaunchDay, nowSeconds());
}

void ServerSendController::onSendSuccess(SERVER_TYPE type) {
    _lastSend[type] = nowSeconds();
}

void ServerSendController::resetAllOnPause() {
    // With an ad showing, the spacing goes on across the pause; otherwise both reports may go at
    // once on return.
    if (ad::AdUtils::getAdShowing()) return;
    _lastSend[SERVER_TYPE_RETENTION] = 0;
    _lastSend[SERVER_TYPE_GT_USER] = 0;
}
