/*
 * Walks one placement's ads in a circle for the icon. getNextIconPath moves the index and the
 * other calls act on the ad it last reached, so it has to run before showAd, clickAd or
 * getAdResData have an ad to work on. init replaces the placement and starts the round over.
 */
#include "QuorvidAd/house/QuorvidIconAdController.h"

#include "QuorvidFile.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"

namespace {
std::unique_ptr<QuorvidIconAdController>& instanceSlot() {
    static std::unique_ptr<QuorvidIconAdController> instance;
    return instance;
}
}  // namespace

QuorvidIconAdController* QuorvidIconAdController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidIconAdController>();
        REGISTER_SINGLETON_RESET(QuorvidIconAdController);
    }
    return slot.get();
}

void QuorvidIconAdController::resetForTest() {
    instanceSlot().reset();
}

void QuorvidIconAdController::init(const std::string& placementId) {
    _adIndex = -1;
    const std::string deviceId = QuorvidFile::getInstance()->getDeviceId();
    QuorvidTool::AdLog("QuorvidIconAdController_deviceId:%s", deviceId.c_str());
    _ad = std::make_unique<QuorvidAd>(placementId);
    if (!deviceId.empty()) _ad->requestAdArray(deviceId);
}

void QuorvidIconAdController::firstRequestAd(const std::string& deviceId) {
    // Before init the id is not stored here either, since there is no placement to request for.
    if (!_ad || deviceId.empty()) return;
    QuorvidFile::getInstance()->setDeviceId(deviceId);
    _ad->requestAdArray(deviceId);
}

json11::Json QuorvidIconAdController::getAdResData() {
    return _ad ? _ad->getAdResData(_adIndex) : json11::Json();
}

void QuorvidIconAdController::showAd() {
    if (_ad) _ad->showAd(_adIndex);
}

void QuorvidIconAdController::clickAd() {
    if (_ad) _ad->clickAd(_adIndex);
}

IconCcbiPathData QuorvidIconAdController::getNextIconPath() {
    IconCcbiPathData icon;
    if (!_ad) return icon;
    const long count = _ad->getAdMaxNum();
    // One try per ad at most, so the loop ends even when no pack is complete.
    for (long tries = 0; tries < count; ++tries) {
        // Steps before looking, so the initial -1 gives ad 0 first; with three ads, 2 wraps to 0.
        // An index beyond a shortened list also restarts at 0.
        _adIndex = _adIndex + 1 >= count ? 0 : _adIndex + 1;
        icon = _ad->getIconCcbiPath(_adIndex);
        if (icon.adIndex != -1) return icon;
    }
    return icon;
}
