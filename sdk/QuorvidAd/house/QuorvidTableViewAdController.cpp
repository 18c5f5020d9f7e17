/*
 * Keeps the one controller that owns the placement behind the game-over icons. init builds the
 * placement and requests its ads when a device id is already stored; firstRequestAd serves an id
 * that arrives later and works only after init.
 */
#include "QuorvidAd/house/QuorvidTableViewAdController.h"

#include "QuorvidFile.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"

namespace {
std::unique_ptr<QuorvidTableViewAdController>& instanceSlot() {
    static std::unique_ptr<QuorvidTableViewAdController> instance;
    return instance;
}
}  // namespace

QuorvidTableViewAdController* QuorvidTableViewAdController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidTableViewAdController>();
        REGISTER_SINGLETON_RESET(QuorvidTableViewAdController);
    }
    return slot.get();
}

void QuorvidTableViewAdController::resetForTest() {
    instanceSlot().reset();
}

void QuorvidTableViewAdController::init(const std::string& placementId) {
    const std::string deviceId = QuorvidFile::getInstance()->getDeviceId();
    QuorvidTool::AdLog("QuorvidTableViewAdController_deviceId:%s", deviceId.c_str());
    _ad = std::make_unique<QuorvidAd>(placementId);
    if (!deviceId.empty()) _ad->requestAdArray(deviceId);
}

void QuorvidTableViewAdController::firstRequestAd(const std::string& deviceId) {
    // Before init there is no placement, and the id is then not stored here either.
    if (!_ad || deviceId.empty()) return;
    QuorvidFile::getInstance()->setDeviceId(deviceId);
    _ad->requestAdArray(deviceId);
}
