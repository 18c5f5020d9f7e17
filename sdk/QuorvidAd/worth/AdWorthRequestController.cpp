/*
 * Turns a level start into at most one price request, and the reply into eCPM entries.
 * onLevelStart asks isCanRequest, notes the time and level, and sends; the callback leads to
 * onReply, which decodes and parses the text and hands the prices to setDataFromServer. That
 * method updates the kept price map, the eCPM table in AdWorthUtils and the stored settings. The
 * country also comes from AdWorthUtils, so a level start sends nothing before it is known.
 */
#include "QuorvidAd/worth/AdWorthRequestController.h"

#include "QuorvidAd/AdPoolItem.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/worth/AdWorthHosts.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "engine/base/PackedBytes.h"
#include "engine/base/RefVector.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"

namespace ad {

namespace {

std::unique_ptr<AdWorthRequestController>& instanceSlot() {
    static std::unique_ptr<AdWorthRequestController> instance;
    return instance;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

enum class PriceKind { Banner, Interstitial, Video };

const char* suffixOf(PriceKind kind) {
    switch (kind) {
        case PriceKind::Banner:
            return "_banner";
        case PriceKind::Interstitial:
            return "_inter";
        case PriceKind::Video:
            return "_video";
    }
    return "";
}

// The pool items of the kind's manager, held for the caller.
engine::RefVector<AdPoolItem> poolItemsOf(PriceKind kind) {
    AdUtils* root = AdUtils::shared();
    switch (kind) {
        case PriceKind::Banner: {
            // The banner manager retains each item once more for its caller.
            engine::RefVector<AdPoolItem> held;
            for (AdPoolItem* item : root->getBanner()->getAllPoolMap()) {
                // The vector takes its own reference before the extra one is given up, so the
                // item's count cannot reach zero in between.
                held.pushBack(item);
                item->release();
            }
            return held;
        }
        case PriceKind::Interstitial:
            return root->getInterstitial() ? root->getInterstitial()->getAllPoolMap()
                                           : engine::RefVector<AdPoolItem>();
        case PriceKind::Video:
            return root->getVideo() ? root->getVideo()->getAllPoolMap() : engine::RefVector<AdPoolItem>();
    }
    return {};
}

}  // namespace

AdWorthRequestController* AdWorthRequestController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new AdWorthRequestController());
        REGISTER_SINGLETON_RESET(AdWorthRequestController);
        // Brings back the prices of earlier runs into platformPrices alone; the eCPM table is not
        // touched until a new reply arrives.
        slot->readAdEcpmMap();
    }
    return slot.get();
}

void AdWorthRequestController::resetForTest() {
    instanceSlot().reset();
}

// Replies may still be on their way. Clearing the flag tells their callbacks that the object they
// captured is gone.
AdWorthRequestController::~AdWorthRequestController() {
    *_alive = false;
}

bool AdWorthRequestController::isCanRequest(int level) const {
    const int64_t now = QuorvidTool::getCurTimeSec();
    // A gap of exactly 180 seconds is refused and 181 passes. The starting value of -180 lets the
    // first request through at any clock above 0. If the clock is set back, the difference turns
    // negative and requests wait until it has passed the old time again.
    if (now - lastRequestTime <= kRequestGapSec) return false;
    if (AdWorthUtils::getInstance()->country.empty()) return false;
    // After a request at level 10, level 14 is refused (14 - 10 = 4) and level 15 passes. The
    // subtraction is done in 64 bits so that extreme levels cannot overflow.
    return lastRequestLevel <= 0 || static_cast<int64_t>(level) - lastRequestLevel > kRequestLevelGap;
}

void AdWorthRequestController::onLevelStart(int level) {
    if (!isCanRequest(level)) return;
    // Time and level are noted before sending, so a request that fails uses up both gaps as well
    // and is not repeated at the next level.
    lastRequestLevel = level;
    lastRequestTime = QuorvidTool::getCurTimeSec();
    sendRequestForEcpm(kSmaato);
}

std::string AdWorthRequestController::requestAddress(const std::string& country,
                                                     const std::string& packageName) {
    return AdWorthHosts::get(AdWorthHost::SmaatoEcpm) + AdWorthHosts::kSmaatoEcpmPath + "?" +
           AdWorthDocuments::smaatoEcpmQuery(country, packageName);
}

void AdWorthRequestController::sendRequestForEcpm(const std::string& platform) {
    // Both values come from outside (a geo-IP reply, the package): each is percent-encoded.
    const std::string address =
        requestAddress(AdWorthUtils::getInstance()->country, QuorvidPlatform::getPackageName());
    engine::log("smaato banner ecpm http : %s", address.c_str());
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(address);
    // The smaato endpoint falls under the general limit of 64 * 1024 = 65536 bytes, not the larger
    // one of the eCPM table.
    request->setMaxResponseBytes(AdWorthHosts::maxReplyBytes(AdWorthHost::SmaatoEcpm));
    // The callback captures a bare this, so it also carries a weak reference to the flag. The flag
    // has to be tested before any member is used, because the controller may have been reset
    // meanwhile.
    std::weak_ptr<bool> alive = _alive;
    request->setResponseCallback(
        [this, alive, platform, address](engine::HttpClient*, engine::HttpResponse* response) {
            if (alive.expired() || !*alive.lock()) return;
            onReply(platform, address, response);
        });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void AdWorthRequestController::onReply(const std::string& platform, const std::string& address,
                                       engine::HttpResponse* response) {
    if (!response || !response->isSucceed() || response->getResponseCode() != 200) {
        QuorvidTool::AdLog("AdWorthRequestController:HTTP smaato banner get error : %s", address.c_str());
        return;
    }
    // A body that is not Base64 becomes the empty text and goes on to the parser like any other
    // reply. Parsing then decides whether it is dropped.
    const std::string decoded = base64DecodeOnly(response->getResponseDataString());
    QuorvidTool::AdLog("AdWorthRequestController:HTTP smaato banner get return : %s", decoded.c_str());
    std::string reason;
    const std::optional<AdWorthDocuments::SmaatoPrices> prices =
        AdWorthDocuments::readSmaatoEcpmReply(decoded, &reason);
    if (!prices) {
        QuorvidTool::AdLog("AdWorthRequestController: smaato reply dropped (%s)", reason.c_str());
        return;
    }
    setDataFromServer(platform, prices->banner, prices->inter, prices->video);
}

std::string AdWorthRequestController::base64DecodeOnly(const std::string& text) {
    std::string out;
    // The output is returned just on success, so whatever a failed decode left in it is discarded.
    if (text.empty() || !engine::base64Decode(text, out)) return std::string();
    return out;
}

void AdWorthRequestController::setDataFromServer(const std::string& platform, float banner, float inter,
                                                 float video) {
    const std::pair<PriceKind, float> prices[] = {
        {PriceKind::Banner, banner}, {PriceKind::Interstitial, inter}, {PriceKind::Video, video}};
    for (const auto& [kind, price] : prices) {
        // Written as a negated comparison so that NaN is skipped along with negative prices. A
        // price of 0 is taken.
        if (!(price >= 0.f)) continue;
        // The key joins platform and kind: "smaato" with a banner price gives "smaato_banner". A
        // skipped kind keeps its earlier price.
        platformPrices[platform + suffixOf(kind)] = price;
        // Holds a reference to each item for the rest of the pass, as the list built below carries
        // bare pointers.
        const engine::RefVector<AdPoolItem> held = poolItemsOf(kind);
        std::vector<const AdPoolItem*> items;
        for (const AdPoolItem* item : held) items.push_back(item);
        setEcpmDataByID(items, platform, price);
    }
    saveAdEcpmMap();
}

void AdWorthRequestController::setEcpmDataByID(const std::vector<const AdPoolItem*>& items,
                                               const std::string& poolName, float price) {
    for (const AdPoolItem* item : items) {
        if (item->getPoolName() != poolName) continue;
        if (!item->getAdapterKey().empty())
            AdWorthUtils::getInstance()->setEcpmForAdKey(item->getAdapterKey(), price);
        // The search ends at the first item with the right pool name even when its adapter key is
        // empty; later items of the same name are not tried.
        return;
    }
}

void AdWorthRequestController::saveAdEcpmMap() const {
    store()->setStringForKey(kPricesKey, AdWorthDocuments::writeWorthMap(platformPrices));
}

void AdWorthRequestController::readAdEcpmMap() {
    // Cleared first, so a missing or refused text leaves an empty map and not the prices held
    // before.
    platformPrices.clear();
    const std::string text = store()->getStringForKey(kPricesKey, "");
    if (text.empty()) return;
    std::string reason;
    std::optional<AdWorthMap> saved = AdWorthDocuments::readWorthMap(text, &reason);
    if (!saved) {
        QuorvidTool::AdLog("AdWorthRequestController: stored smaato prices refused (%s)", reason.c_str());
        return;
    }
    platformPrices = *saved;
}

}  // namespace ad
