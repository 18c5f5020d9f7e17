/*
 * Connects the report tables of the ad units and of attribution to one shared sender. getInstance
 * builds the sender and fills in the receivers; from then on a report runs from the table through
 * a lambda and getInstance to the matching handler. Of the handlers, just the country one has an
 * effect, on the stored settings.
 */
#include "QuorvidAd/worth/AdWorthLogSender.h"

#include "QuorvidAd/layer/AdUnitReports.h"
#include "SingletonRegistry.h"
#include "adsource/AdSource.h"
#include "adsource/AttributionListeners.h"
#include "engine/base/UserDefault.h"

namespace ad {

namespace {
AdWorthLogSender*& instanceSlot() {
    static AdWorthLogSender* instance = nullptr;
    return instance;
}
}  // namespace

AdWorthLogSender* AdWorthLogSender::getInstance() {
    AdWorthLogSender*& slot = instanceSlot();
    if (!slot) {
        slot = new AdWorthLogSender();
        REGISTER_SINGLETON_RESET(AdWorthLogSender);
        // Runs once per sender, after the slot is filled, so a getInstance call from a receiver
        // finds this sender and does not build a second one.
        slot->installReceivers();
    }
    return slot;
}

void AdWorthLogSender::resetForTest() {
    AdWorthLogSender*& slot = instanceSlot();
    AdWorthLogSender* old = slot;
    // The slot is emptied before the release, so a getInstance call made while the old sender goes
    // away cannot return it.
    slot = nullptr;
    if (old) old->release();
}

// The receivers reach the log through getInstance, so they never hold a sender that was reset.
void AdWorthLogSender::installReceivers() {
    AdUnitReports& reports = AdUnitReports::get();
    reports.onAdLoadSuccessed = [](const std::string& key) { getInstance()->onAdLoadSuccessed(key); };
    reports.onAdLoadFailed = [](const std::string& key, bool flag, const std::string& error) {
        getInstance()->onAdLoadFailed(key, flag, error);
    };
    reports.onAdShow = [](const std::string& key) { getInstance()->onAdShow(key); };
    reports.onAdClicked = [](const std::string& key) { getInstance()->onAdClicked(key); };
    reports.adShouldShowBanner = [] { getInstance()->onAdShouldShow_Banner(); };
    reports.adShouldShowInterstitial = [] { getInstance()->onAdShouldShow_Interstitial(); };
    adsource::AttributionListeners::get().onSourceTakenIn = [](const std::string& api,
                                                               const adsource::AdSource& source) {
        // All the parameters but the price are strings, so the compiler would not notice two of
        // them swapped. The campaign id goes in as the parameter named info.
        getInstance()->onAdSourceGot(api, source.channel, source.subChannelFrom, source.subChannelCreative,
                                     source.country, source.price, source.campaignId);
    };
}

void AdWorthLogSender::onAdWorthCountryGot(const std::string& country) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string stored = store->getStringForKey(kCountryKey, "");
    // With "US" stored, "US" returns here and "DE" replaces it. An empty store never counts as a
    // match, so the first value is written whatever it is.
    if (!stored.empty() && stored == country) return;
    store->setStringForKey(kCountryKey, country);
}

void AdWorthLogSender::onLevelStart(int) {}
void AdWorthLogSender::onAdLoadSuccessed(const std::string&) {}
void AdWorthLogSender::onAdLoadFailed(const std::string&, bool, const std::string&) {}
void AdWorthLogSender::onAdShouldShow_Banner() {}
void AdWorthLogSender::onAdShouldShow_Interstitial() {}
void AdWorthLogSender::onAdShow(const std::string&) {}
void AdWorthLogSender::onAdClicked(const std::string&) {}
void AdWorthLogSender::onAdSourceGot(const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&, float, const std::string&) {}
void AdWorthLogSender::onGotIPAndServerTime(const std::string&, int) {}
void AdWorthLogSender::onAppResume() {}
void AdWorthLogSender::onAppPause() {}
void AdWorthLogSender::_addOneLog(const std::map<std::string, json11::Json>&) {}
void AdWorthLogSender::_sendLogsToServer() {}

}  // namespace ad
