/*
 * Keeps one interstitial placement per ad position and passes the device id and the show, click
 * and close calls on to them. Placements enter through init or addAdInit; their lists are
 * requested at once if QuorvidFile already holds a device id, otherwise when firstRequestAdMap
 * delivers one. Calls for a position share one lookup, so they share its fallback and act on the
 * current ad of the placement it finds.
 */
#include "QuorvidAd/house/QuorvidAdController.h"

#include "QuorvidAd/house/QuorvidIconAdController.h"
#include "QuorvidAd/house/QuorvidInterstitialAd.h"
#include "QuorvidAd/house/QuorvidTableViewAdController.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "platform/NativeCallbacks.h"

namespace {
std::unique_ptr<QuorvidAdController>& instanceSlot() {
    static std::unique_ptr<QuorvidAdController> instance;
    return instance;
}
}  // namespace

QuorvidAdController* QuorvidAdController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidAdController>();
        REGISTER_SINGLETON_RESET(QuorvidAdController);
    }
    return slot.get();
}

// Destroys the controller with its placements, so pointers obtained earlier dangle; the next
// getInstance builds an empty one.
void QuorvidAdController::resetForTest() {
    instanceSlot().reset();
}

void QuorvidAdController::registerNatives() {
    // The handlers capture nothing and look the controllers up on each call, so they still work
    // after a reset replaces an instance.
    platform::NativeCallbacks::setHandler(kRequestMapNative, [](const platform::NativeArgs& args) {
        const std::string deviceId = args.text(0);
        QuorvidAdController::getInstance()->firstRequestAdMap(deviceId);
        QuorvidIconAdController::getInstance()->firstRequestAd(deviceId);
        QuorvidTableViewAdController::getInstance()->firstRequestAd(deviceId);
    });
    platform::NativeCallbacks::setResultHandler(kHasAdNative, [](const platform::NativeArgs& args) {
        return platform::JavaValue(QuorvidAdController::getInstance()->isHasAd(args.text(0)));
    });
}

void QuorvidAdController::init(const std::map<std::string, std::string>& positions) {
    QuorvidTool::AdLog("QuorvidAdController_deviceId:%s", QuorvidFile::getInstance()->getDeviceId().c_str());
    for (const auto& [position, placementId] : positions) addAdInit(position, placementId);
}

void QuorvidAdController::addAdInit(const std::string& position, const std::string& placementId) {
    const std::string deviceId = QuorvidFile::getInstance()->getDeviceId();
    if (_ads.count(position)) return;
    auto ad = std::make_unique<QuorvidInterstitialAd>(placementId);
    QuorvidInterstitialAd* added = ad.get();
    _ads.emplace(position, std::move(ad));
    // Without a device id the placement just waits in the map; requestAdMap reaches it once
    // firstRequestAdMap has stored one.
    if (!deviceId.empty()) added->requestAdArray(deviceId);
}

void QuorvidAdController::firstRequestAdMap(const std::string& deviceId) {
    QuorvidTool::AdLog("quorvidTest_firstRequestAdMap:%s", deviceId.c_str());
    if (deviceId.empty()) return;
    // Stored first, because requestAdMap reads the id back from QuorvidFile.
    QuorvidFile::getInstance()->setDeviceId(deviceId);
    requestAdMap();
}

void QuorvidAdController::requestAdMap() {
    const std::string deviceId = QuorvidFile::getInstance()->getDeviceId();
    if (deviceId.empty()) return;
    for (auto& entry : _ads) entry.second->requestAdArray(deviceId);
}

QuorvidInterstitialAd* QuorvidAdController::getQuorvidInterstitialAd(const std::string& position) const {
    auto it = _ads.find(position);
    // With placements for "0" and "3", a lookup of "7" yields that of "0", so closing "7" moves
    // "0" on to its next ad.
    if (it == _ads.end()) it = _ads.find("0");
    return it == _ads.end() ? nullptr : it->second.get();
}

// Not a pure query: the search can move the placement's current index past ads that are not ready,
// and isHasAd does the same through it.
json11::Json QuorvidAdController::getValidAdResData(const std::string& position) {
    QuorvidInterstitialAd* ad = getQuorvidInterstitialAd(position);
    return ad ? ad->getValidAdResData() : json11::Json();
}

void QuorvidAdController::showAdForPosition(const std::string& position) {
    if (QuorvidInterstitialAd* ad = getQuorvidInterstitialAd(position)) ad->showAd();
}

void QuorvidAdController::clickAdForPosition(const std::string& position) {
    if (QuorvidInterstitialAd* ad = getQuorvidInterstitialAd(position)) ad->clickAd();
}

void QuorvidAdController::closeAdForPosition(const std::string& position) {
    if (QuorvidInterstitialAd* ad = getQuorvidInterstitialAd(position)) ad->closeAd();
}

std::vector<std::string> QuorvidAdController::getInstalledAdArray() const {
    std::vector<std::string> installed;
    std::string error;
    const json11::Json names = json11::Json::parse(QuorvidFile::getInstance()->getAdPackageSet(), error);
    // Text that does not parse or is not an array counts as nothing installed, while a non-string
    // entry below is skipped alone.
    if (!error.empty() || !names.is_array()) return installed;
    for (const json11::Json& name : names.array_items()) {
        if (!name.is_string()) continue;
        if (QuorvidPlatform::isInstalledApp(name.string_value())) installed.push_back(name.string_value());
    }
    return installed;
}
