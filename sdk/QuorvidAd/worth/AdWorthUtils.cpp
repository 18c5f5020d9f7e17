/*
 * Turns an ad key into money: it settles the player's country, loads the eCPM table for it and
 * values each ad shown. Creation installs the callbacks through which ad units and attribution
 * reach the object, then _init picks a country and fills the table from stored settings or, if
 * that gives nothing, from the packaged file. HTTP replies come back later: a geo-IP reply can run
 * _init again, and an eCPM reply is merged over the table in use and stored. Both kinds of reply
 * check a shared alive flag before they touch the object. Price lookups read the table in memory,
 * and hasDisplayPlacement passes the result on to totals and analytics.
 */
#include "QuorvidAd/worth/AdWorthUtils.h"

#include <limits>
#include <vector>

#include "QuorvidAd/AdPoolItem.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "QuorvidAd/worth/AdWorthHosts.h"
#include "QuorvidAd/worth/AdWorthLogSender.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAppConfig.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "adsource/AdSourceUtils.h"
#include "adsource/AttributionListeners.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "engine/base/Clock.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"

namespace ad {

namespace {

AdWorthUtils*& instanceSlot() {
    static AdWorthUtils* instance = nullptr;
    return instance;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// Looks without creating the bidder factory. Callers see nullptr both before the factory exists
// and for a key it returns no bidder for, and treat the two alike.
const AdBidder* bidderOf(const std::string& adKey) {
    const AdBidderFactory* bidders = AdBidderFactory::getInstanceIfCreated();
    return bidders ? bidders->getBidder(adKey) : nullptr;
}

// A reply counts only when it came, the transfer succeeded and the status is 200.
bool replyCounts(const engine::HttpResponse* response) {
    return response && response->isSucceed() && response->getResponseCode() == 200;
}

// Indexed by lookup - 1, as is kGeoIpCountryKeys, so lookup 2 asks GeoIp2 and stores its code
// under the second key. The two arrays must keep the same order and length.
const AdWorthHost kGeoIpHosts[] = {AdWorthHost::GeoIp1, AdWorthHost::GeoIp2, AdWorthHost::GeoIp3};

// The ad keys of the pool items of the manager a bidder's adapter type names.
std::vector<std::string> candidateKeys(AdType bidderAdapterType) {
    std::vector<std::string> keys;
    AdUtils* root = AdUtils::shared();
    switch (bidderAdapterType) {
        case AdType_Interstitial_Facebook_Bid:
        case AdType_Interstitial_Criteo_Bid:
            if (root->getInterstitial())
                for (const AdPoolItem* item : root->getInterstitial()->getAllPoolMap())
                    keys.push_back(item->getAdapterKey());
            break;
        case AdType_Video_Facebook_Bid:
            if (root->getVideo())
                for (const AdPoolItem* item : root->getVideo()->getAllPoolMap())
                    keys.push_back(item->getAdapterKey());
            break;
        case AdType_Banner_Facebook_Bid:
            // The banner manager retains each item once more for its caller.
            for (AdPoolItem* item : root->getBanner()->getAllPoolMap()) {
                keys.push_back(item->getAdapterKey());
                item->release();
            }
            break;
        // Other adapter types give an empty list, and getAdKeyPriceLessThanBidder then answers the
        // key it was given.
        default:
            break;
    }
    return keys;
}

// An interstitial or video kind whose manager does not exist gives an empty string, which differs
// from the "Unknown" of other kinds.
std::string showingPageName(AdShowType kind) {
    AdUtils* root = AdUtils::shared();
    switch (kind) {
        case AdShowType_Banner:
            return "banner";
        case AdShowType_Interstitial:
            return root->getInterstitial() ? root->getInterstitial()->getCurrentShowingPageName()
                                           : std::string();
        case AdShowType_Video:
            return root->getVideo() ? root->getVideo()->getCurrentShowingPageName() : std::string();
        default:
            return "Unknown";
    }
}

}  // namespace

AdWorthUtils* AdWorthUtils::getInstance() {
    AdWorthUtils*& slot = instanceSlot();
    if (!slot) {
        // The slot is filled before the entries are installed and _init runs, because the
        // installed lambdas call getInstance. A call that comes back during _init then finds this
        // object instead of building a second one.
        slot = new AdWorthUtils();
        REGISTER_SINGLETON_RESET(AdWorthUtils);
        slot->installEntries();
        slot->_init();
    }
    return slot;
}

void AdWorthUtils::resetForTest() {
    AdWorthUtils*& slot = instanceSlot();
    AdWorthUtils* old = slot;
    // The slot is emptied before the release, so a getInstance call made while the old object goes
    // away cannot return it.
    slot = nullptr;
    if (old) old->release();
}

AdWorthUtils::AdWorthUtils() = default;

AdWorthUtils::~AdWorthUtils() {
    *_alive = false;
}

// The entries reach the service through getInstance, so they never hold one that was reset.
void AdWorthUtils::installEntries() {
    AdUnitReports& reports = AdUnitReports::get();
    reports.country = [] { return getInstance()->country; };
    reports.ecpmForAdKey = [](const std::string& key) { return getInstance()->getEcpmForAdKey(key); };
    reports.hasDisplayPlacement = [](const std::string& key, AdType type, const std::string& name) {
        getInstance()->hasDisplayPlacement(key, type, name);
    };
    adsource::AttributionListeners::get().onCountryChanged = [](const std::string& code) {
        getInstance()->refreshOnCountryChanged(code);
    };
}

// Because the argument is ignored, whoever reports a new country must have stored it where
// _readCountry looks before calling this.
void AdWorthUtils::refreshOnCountryChanged(const std::string&) {
    _init();
}

void AdWorthUtils::_init() {
    if (!QuorvidAppConfig::getInstance()->isUseAdSdk()) return;
    _readCountry();
    // Without a country no table is loaded. The lookups sent by _readCountry may still answer, and
    // _onGeoIpReply then runs this method again.
    if (country.empty()) return;
    AdWorthMap entries = _readFromServerSaved();
    if (entries.empty()) entries = _readFromApp();
    _parseJsonObject(entries);
}

void AdWorthUtils::_readCountry() {
    // Candidates stand in order of preference: attribution first, then the stored geo-IP codes 1
    // to 3. Empty ones and those equal to the present country are passed over, and the first that
    // remains is taken. Only when none remains are the three lookups sent.
    std::vector<std::string> candidates{adsource::AdSourceUtils::getInstance()->getCountryCode()};
    for (const char* key : kGeoIpCountryKeys) candidates.push_back(store()->getStringForKey(key, ""));
    for (const std::string& candidate : candidates) {
        if (candidate.empty() || candidate == country) continue;
        _onCountryReallyChanged(candidate);
        return;
    }
    _getCountryFromIp1();
    _getCountryFromIp2();
    _getCountryFromIp3();
}

void AdWorthUtils::_onCountryReallyChanged(const std::string& code) {
    // Set before the calls below, since readEcpmFromServer builds its query from this member and
    // does nothing while it is empty.
    country = code;
    AdWorthLogSender::getInstance()->onAdWorthCountryGot(code);
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onAdWorthCountryGot(code);
    readEcpmFromServer();
}

void AdWorthUtils::_getCountryFromIp(int lookup) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(AdWorthHosts::get(kGeoIpHosts[lookup - 1]));
    request->setMaxResponseBytes(AdWorthHosts::maxReplyBytes(kGeoIpHosts[lookup - 1]));
    // The callback holds a bare this, so it also carries a weak pointer to the flag and tests it
    // before using any member. The destructor sets the flag false, and the flag itself expires
    // with the object.
    std::weak_ptr<bool> alive = _alive;
    request->setResponseCallback([this, alive, lookup](engine::HttpClient*, engine::HttpResponse* response) {
        if (alive.expired() || !*alive.lock()) return;
        _onGeoIpReply(lookup, response);
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void AdWorthUtils::_onGeoIpReply(int lookup, engine::HttpResponse* response) {
    if (!replyCounts(response)) return;
    const std::optional<std::string> code =
        AdWorthDocuments::readGeoIpCountry(lookup, response->getResponseDataString());
    if (!code) return;
    // Stored before the refresh, which rereads the settings and would otherwise miss the new code.
    // An empty code is stored too and replaces this lookup's earlier one, but starts no refresh.
    store()->setStringForKey(kGeoIpCountryKeys[lookup - 1], *code);
    // The comparison with the present country also ends the cycle: a refresh that finds nothing
    // new sends the lookups again, so refreshing on a repeated code would go on without end.
    if (!code->empty() && *code != country) refreshOnCountryChanged(*code);
}

void AdWorthUtils::readEcpmFromServer() {
    if (country.empty()) return;
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    // Both values come from outside (the package, a geo-IP reply): each is percent-encoded.
    request->setUrl(AdWorthHosts::get(AdWorthHost::Ecpm) + AdWorthHosts::kEcpmPath + "?" +
                    AdWorthDocuments::ecpmQuery(QuorvidPlatform::getPackageName(), country));
    request->setMaxResponseBytes(AdWorthHosts::maxReplyBytes(AdWorthHost::Ecpm));
    std::weak_ptr<bool> alive = _alive;
    request->setResponseCallback([this, alive](engine::HttpClient*, engine::HttpResponse* response) {
        if (alive.expired() || !*alive.lock()) return;
        _onEcpmReply(response);
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

// Merges by adding the present entries to the reply, where emplace leaves a key that already
// exists alone. With {a: 2, b: 3} in use, a reply of {a: 5} gives {a: 5, b: 3}. A reply that fails
// any check leaves both the table and the stored text as they were.
void AdWorthUtils::_onEcpmReply(engine::HttpResponse* response) {
    if (!replyCounts(response)) return;
    std::string reason;
    std::optional<AdWorthMap> reply =
        AdWorthDocuments::readEcpmReply(response->getResponseDataString(), &reason);
    if (!reply) {
        QuorvidTool::AdLog("AdWorthUtils: eCPM reply dropped (%s)", reason.c_str());
        return;
    }
    // The server's values win; keys it omits keep theirs.
    for (const auto& [key, ecpm] : ecpmTable) reply->emplace(key, ecpm);
    // Empty only if the reply and the table in use both were. Nothing is stored then.
    if (reply->empty()) return;
    store()->setStringForKey(kServerTableKey, AdWorthDocuments::writeWorthMap(*reply));
    _parseJsonObject(*reply);
}

// A refused text is logged and answered as an empty map, which sends _init on to the packaged
// table.
AdWorthMap AdWorthUtils::_readFromServerSaved() const {
    std::string reason;
    std::optional<AdWorthMap> saved =
        AdWorthDocuments::readWorthMap(store()->getStringForKey(kServerTableKey, "{}"), &reason);
    if (!saved) {
        QuorvidTool::AdLog("AdWorthUtils: stored eCPM table refused (%s)", reason.c_str());
        return {};
    }
    return *saved;
}

// Needs the country to be set, which _init checks first. An empty answer leaves the table empty,
// and keys are then worth 0 until a reply or setEcpmForAdKey adds entries.
AdWorthMap AdWorthUtils::_readFromApp() const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kPackagedTableFile)) return {};
    std::string reason;
    std::optional<AdWorthMap> table =
        AdWorthDocuments::readPackagedTable(files->getStringFromFile(kPackagedTableFile), country, &reason);
    if (!table) {
        QuorvidTool::AdLog("AdWorthUtils: %s gives no table (%s)", kPackagedTableFile, reason.c_str());
        return {};
    }
    return *table;
}

// Parses nothing: it replaces the whole table, so entries absent from the argument are gone.
// Pointers obtained from entryOrSuffix must not be kept across this call.
void AdWorthUtils::_parseJsonObject(const AdWorthMap& entries) {
    ecpmTable = entries;
}

// Only the first underscore counts: "a_b_c" is tried whole, then as "b_c", never as "c". A pointer
// is returned so that a caller can tell a missing entry from one worth 0.
const float* AdWorthUtils::entryOrSuffix(const std::string& key) const {
    const auto exact = ecpmTable.find(key);
    if (exact != ecpmTable.end()) return &exact->second;
    const size_t underscore = key.find('_');
    if (underscore == std::string::npos) return nullptr;
    const auto suffix = ecpmTable.find(key.substr(underscore + 1));
    return suffix == ecpmTable.end() ? nullptr : &suffix->second;
}

float AdWorthUtils::getEcpmForAdKey(const std::string& adKey) const {
    if (const AdBidder* bidder = bidderOf(adKey)) {
        // A bidder's key gets neither its own entry nor the suffix rule: if the matched key is not
        // in the table, the value is 0.
        const auto matched = ecpmTable.find(bidder->matchedAdKey);
        return matched == ecpmTable.end() ? 0.f : matched->second;
    }
    const float* entry = entryOrSuffix(adKey);
    return entry ? *entry : 0.f;
}

// Stored under the same key as the server's table, so the value is there again after _init
// reloads. A later server reply that names this key overwrites it.
void AdWorthUtils::setEcpmForAdKey(const std::string& adKey, float ecpm) {
    ecpmTable[adKey] = ecpm;
    store()->setStringForKey(kServerTableKey, AdWorthDocuments::writeWorthMap(ecpmTable));
}

std::string AdWorthUtils::getAdKeyPriceLessThanBidder(const std::string& adKey) const {
    const AdBidder* bidder = bidderOf(adKey);
    if (!bidder || !bidder->adapter) return adKey;
    const float price = bidder->price;
    float best = std::numeric_limits<float>::max();
    std::string result = adKey;
    for (const std::string& key : candidateKeys(bidder->adapter->getAdType())) {
        const float* ecpm = entryOrSuffix(key);
        // A key without an entry is skipped rather than taken as 0, since a price of 0 would count
        // as lying below the bid and could be chosen.
        if (!ecpm) continue;
        const float distance = price - *ecpm;
        // Both tests are strict. With a bid of 5 and keys at 3, 4.5, 5 and 6 the distances are 2,
        // 0.5, 0 and -1, so the key at 4.5 is chosen; one priced exactly at the bid is not below
        // it.
        if (distance > 0.f && distance < best) {
            best = distance;
            result = key;
        }
    }
    return result;
}

std::string AdWorthUtils::getAdShowTimingString(const std::string& adKey) const {
    // The ad-id record decides first, house ads included because of the false. A key without a
    // record gives 999, matches none of the three kinds and falls through to the type of its
    // bidder's adapter.
    const AdShowType kind = AdWorthStatistic::getInstance()->adInterstitialAdWorthType(adKey, false);
    if (kind == AdShowType_Banner || kind == AdShowType_Interstitial || kind == AdShowType_Video)
        return showingPageName(kind);
    const AdBidder* bidder = bidderOf(adKey);
    if (!bidder || !bidder->adapter) return "Unknown";
    return showingPageName(getAdShowTypeByAdType(bidder->adapter->getAdType()));
}

void AdWorthUtils::hasDisplayPlacement(const std::string& adKey, AdType adType,
                                       const std::string& adTypeName) {
    // Read once, so that the totals, the show event and setPrice all receive the same number.
    const float value = getEcpmForAdKey(adKey);
    AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(adKey, value);
    const std::string lessKey = getAdKeyPriceLessThanBidder(adKey);
    const std::string timing = getAdShowTimingString(adKey);
    // Stays empty unless the key belongs to a Facebook bidder with an encrypted price. The show
    // event receives it either way.
    std::string encrypted;
    const AdBidder* bidder = bidderOf(adKey);
    if (bidder && bidder->adapter && isAdTypeFacebookAd(bidder->adapter->getAdType())) {
        encrypted = bidder->encryptedCpm;
        if (!encrypted.empty()) _sendFacebookEncrptedCPMToZuvServer(encrypted);
    }
    zuvAnalytics::ZuvGoogleAnalytics* analytics = zuvAnalytics::ZuvGoogleAnalytics::getInstance();
    analytics->onAdShow(adKey, value, adType, adTypeName, lessKey, timing, encrypted);
    analytics->setPrice(value);
}

void AdWorthUtils::_sendFacebookEncrptedCPMToZuvServer(const std::string& cpm) {
    const std::string body = AdWorthDocuments::encryptedCpmReport(
        cpm, engine::Clock::getInstance().unixTimeSeconds(), QuorvidPlatform::getPackageName(),
        QuorvidFile::getInstance()->getRandomUUID());
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(AdWorthHosts::get(AdWorthHost::Log) + AdWorthHosts::kLogPath);
    request->setMaxResponseBytes(AdWorthHosts::maxReplyBytes(AdWorthHost::Log));
    request->setHeaders({"Content-Type: application/json"});
    request->setRequestData(body.data(), body.size());
    // The reply is read and left alone.
    request->setResponseCallback([](engine::HttpClient*, engine::HttpResponse*) {});
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

}  // namespace ad
