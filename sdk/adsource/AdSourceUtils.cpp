/*
 * Runs install attribution from the first request to the report. A request is marked as sending,
 * goes out through the Java side, the Google conversion call or a gateway, and its answer returns
 * in a callback. Answers that yield a record meet in receiveAdSource, which stores it, lets it
 * compete for _currentSource and then starts the ignore request and the logs report. Finished
 * flags in AdSourceData prevent repeats across runs, while AdSourceNetStates prevents overlap
 * within one run. Java answers arrive only through the handlers set by registerNatives.
 */
#include "sdk/adsource/AdSourceUtils.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "GameToolNet.h"
#include "NetAct.h"
#include "QuorvidAppConfig.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/network/UrlEscape.h"
#include "platform/NativeCallbacks.h"
#include "sdk/adsource/AdSourceData.h"
#include "sdk/adsource/AdSourceNetStates.h"
#include "sdk/adsource/AdSourcePlatformUtils.h"
#include "sdk/adsource/AttributionListeners.h"
#include "sdk/adsource/ReferrerParser.h"
#include "sdk/analytics/AdMobNetWork.h"
#include "sdk/analytics/UnityEventManager.h"
#include "sdk/analytics/UnityNumberText.h"
#include "sdk/analytics/ZuvGoogleAnalytics.h"

namespace adsource {

namespace {

std::unique_ptr<AdSourceUtils>& instanceSlot() {
    static std::unique_ptr<AdSourceUtils> instance;
    return instance;
}

constexpr int kGatewayRetries = 3;
constexpr int kGatewayRetryDelay = 5;
constexpr const char* kFacebookChannel = "facebook";

AdSourceData* data() {
    return AdSourceData::getInstance();
}
AdSourceNetStates* states() {
    return AdSourceNetStates::getInstance();
}
std::string stored(const char* key) {
    return engine::UserDefault::getInstance()->getStringForKey(key, "");
}

// A price text from a reply, as the C library reads it, in float range.
float priceFromText(const std::string& text) {
    // strtod reads the leading number and gives 0 when there is none, so "0.35x" reads as 0.35 and
    // an empty text as 0.
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod also accepts "inf" and "nan", and "1e39" fits a double but not a float, where the
    // cast would be undefined; all three become 0.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return 0.f;
    return static_cast<float>(value);
}

// An integer text from a reply; 0 when it is no number, clamped to int.
int intFromText(const std::string& text) {
    // Reading stops at the first character that is not a digit, so "12ab" gives 12; "3000000000"
    // is held at 2147483647.
    return engine::clampedCast<int>(std::strtoll(text.c_str(), nullptr, 10));
}

std::string compact(const json11::Json::object& object) {
    return json11::Json(object).dumpCompact();
}

}  // namespace

AdSourceUtils* AdSourceUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The constructor is private, so std::make_unique could not reach it; this member function
        // can.
        slot.reset(new AdSourceUtils());
        REGISTER_SINGLETON_RESET(AdSourceUtils);
        // Must run before the pointer is handed out, because the getters read _currentSource
        // without a null check.
        slot->init();
    }
    return slot.get();
}

void AdSourceUtils::resetForTest() {
    instanceSlot().reset();
}

AdSourceUtils::~AdSourceUtils() {
    // Gives back the one reference held on the current source, taken in init or in
    // _updateMaxPrioritySource.
    engine::safeRelease(_currentSource);
}

void AdSourceUtils::init() {
    _currentSource = AdSourceData::getInstance()->getMaxPrioritySource();
    // The loaded record is autoreleased and would be gone once the pool drains. With nothing
    // stored it is the empty record of kind 99, which any first candidate replaces.
    _currentSource->retain();
    _logsResendPending = false;
    _googleS2SAnswerCount = 0;
}

void AdSourceUtils::registerNatives() {
    // A handler is found by the full JNI name, prefix plus method name, so both must match the
    // Java class. The handlers hold no pointer and fetch the instance on each call, so they still
    // work after resetForTest.
    const std::string prefix = AdSourcePlatformUtils::kNativePrefix;
    platform::NativeCallbacks::setHandler(prefix + "nativeCallS2S",
                                          [](const platform::NativeArgs&) { getInstance()->callS2SApi(); });
    platform::NativeCallbacks::setHandler(prefix + "nativeSendLog",
                                          [](const platform::NativeArgs&) { getInstance()->sendLogs(); });
    platform::NativeCallbacks::setHandler(
        prefix + "receiveGoogleReferrerApi", [](const platform::NativeArgs& args) {
            getInstance()->platformCallback_onGoogleReferrerApiGot(args.text(0));
        });
    platform::NativeCallbacks::setHandler(
        prefix + "receiveGoogleReferrerBroadcast", [](const platform::NativeArgs& args) {
            getInstance()->platformCallback_onGoogleReferrerBroadcastGot(args.text(0));
        });
    platform::NativeCallbacks::setHandler(prefix + "receiveFacebookApi",
                                          [](const platform::NativeArgs& args) {
                                              getInstance()->platformCallback_onFacebookApiGot(args.text(0));
                                          });
}

// ---- the current source -----------------------------------------------------------

bool AdSourceUtils::_isNeedUpdateSource(const AdSource* candidate, const AdSource* current) {
    // Tested before the priorities, so a first record wins whatever its rank. After that a tie
    // keeps the current record.
    if (current->fromType == ADSOURCE_FROM_NONE) return true;
    return candidate->getPriority() > current->getPriority();
}

bool AdSourceUtils::_updateMaxPrioritySource(AdSource* candidate) {
    if (!candidate || !_isNeedUpdateSource(candidate, _currentSource)) return false;
    // Retain comes before release so that a candidate that is already the current record is not
    // destroyed between the two.
    candidate->retain();
    _currentSource->release();
    _currentSource = candidate;
    // init reads this back, so the winner stays the current source in the next run.
    AdSourceData::getInstance()->saveMaxPrioritySource(candidate);
    return true;
}

// ---- asking the sources -----------------------------------------------------------

bool AdSourceUtils::versionGatePasses() const {
    // Compares the version this install began with, not the running one: with a start version of
    // 120, an install that began at 119 stays out even after updating.
    return QuorvidFile::getInstance()->getFirstVersionCode() >=
           QuorvidAppConfig::getInstance()->getAdSourceStartAppVersion();
}

void AdSourceUtils::requestAllSource() {
    if (!versionGatePasses()) return;
    if (!data()->isSourceRequestFinished(ADSOURCE_FROM_FACEBOOK_API) &&
        states()->isNetNeedSend(ADSOURCE_NET_FACEBOOK_API)) {
        // Marked before the call, so an answer delivered during the call can set done without
        // being overwritten by sending.
        states()->onNetStateChanged(ADSOURCE_NET_FACEBOOK_API, ADSOURCE_NET_SENDING);
        AdSourcePlatformUtils::callFacebookApi_kelvo();
    }
    if (QuorvidAppConfig::getInstance()->isRequestGoogleS2S()) callGoogleS2SAPI();
    callS2SApi();
    if (!data()->isSourceRequestFinished(ADSOURCE_FROM_GOOGLE_API) &&
        states()->isNetNeedSend(ADSOURCE_NET_GOOGLE_API)) {
        states()->onNetStateChanged(ADSOURCE_NET_GOOGLE_API, ADSOURCE_NET_SENDING);
        AdSourcePlatformUtils::callGoogleReferrerApi();
    }
    // This source has neither a network state nor a finished flag set here, so it is asked on
    // every pass through the version gate.
    AdSourcePlatformUtils::requestGoogleReferrerBroadcast();
}

void AdSourceUtils::callGoogleS2SAPI() {
    // The answer count lives in memory and starts again at 0 with each run, while the finished
    // flag is stored and closes this source for good.
    if (_googleS2SAnswerCount > kMaxGoogleS2SAnswers || !states()->isNetNeedSend(ADSOURCE_NET_GOOGLE_S2S) ||
        data()->isSourceRequestFinished(ADSOURCE_FROM_GOOGLE_S2S))
        return;
    QuorvidAppConfig* config = QuorvidAppConfig::getInstance();
    const std::string token = config->getGoogleS2SDeviceToken();
    const std::string linkId = config->getGoogleS2SLinkId();
    states()->onNetStateChanged(ADSOURCE_NET_GOOGLE_S2S, ADSOURCE_NET_SENDING);
    SendFirstOpenEvent(token, linkId,
                       [](AdMobResponseEvent* outcome) { getInstance()->googleS2SAPICallback(outcome); });
}

// ---- the answers ------------------------------------------------------------------

void AdSourceUtils::platformCallback_onGoogleReferrerApiGot(const std::string& text) {
    states()->onNetStateChanged(ADSOURCE_NET_GOOGLE_API, ADSOURCE_NET_DONE);
    // Set before the text is parsed, so the first answer closes this source whatever it contains.
    data()->setSourceReuestFinished(ADSOURCE_FROM_GOOGLE_API);
    const std::string channel = parseGoogleReferrerApi(text);
    std::string pid, video, country;
    float price = 0.f;
    // Only a facebook channel has the details parsed out of the text; for other channels the
    // record keeps empty texts and price 0.
    if (channel == kFacebookChannel) parseFacebookApiReferrer(text, pid, video, country, price);
    receiveAdSource("google_ref_api",
                    AdSource::create(ADSOURCE_FROM_GOOGLE_API, channel, pid, video, country, price, ""));
}

void AdSourceUtils::platformCallback_onGoogleReferrerBroadcastGot(const std::string& text) {
    const std::string channel = parseGoogleReferrerBoradcast(text);
    std::string pid, video, country;
    float price = 0.f;
    if (channel == kFacebookChannel) parseFacebookApiReferrer(text, pid, video, country, price);
    // No state or flag changes here, so each broadcast answer makes a new record that replaces the
    // stored one of this kind.
    receiveAdSource("broadcast", AdSource::create(ADSOURCE_FROM_GOOGLE_BROADCAST, channel, pid, video,
                                                  country, price, ""));
}

void AdSourceUtils::platformCallback_onFacebookApiGot(const std::string& text) {
    states()->onNetStateChanged(ADSOURCE_NET_FACEBOOK_API, ADSOURCE_NET_DONE);
    data()->setSourceReuestFinished(ADSOURCE_FROM_FACEBOOK_API);
    // The source is already closed at this point: an answer without data counts as final and
    // produces no record.
    if (text.empty() || text == "null") return;
    std::string pid, video, country;
    float price = 0.f;
    parseFacebookApiReferrer(text, pid, video, country, price);
    receiveAdSource("facebook_api", AdSource::create(ADSOURCE_FROM_FACEBOOK_API, kFacebookChannel, pid, video,
                                                     country, price, ""));
}

void AdSourceUtils::googleS2SAPICallback(AdMobResponseEvent* outcome) {
    // Counts null and failed answers too, so repeated errors also use up the attempts of this run.
    ++_googleS2SAnswerCount;
    if (outcome) {
        switch (outcome->GetResultType()) {
            case S2SRESULT_NOT_ATTRIBUTED:
                // A clear no is as final as a yes, so the flag is set though no record is made.
                data()->setSourceReuestFinished(ADSOURCE_FROM_GOOGLE_S2S);
                break;
            case S2SRESULT_ATTRIBUTED:
                data()->setSourceReuestFinished(ADSOURCE_FROM_GOOGLE_S2S);
                receiveAdSource("google_s2s_api",
                                AdSource::create(ADSOURCE_FROM_GOOGLE_S2S, outcome->GetChannel(),
                                                 outcome->GetSubchannel(), outcome->GetMaterial(),
                                                 outcome->GetCountry(), outcome->GetPrice(), ""));
                break;
            case S2SRESULT_ERROR:
                // The finished flag stays unset, so a later requestAllSource can try again while
                // the answer count allows it.
                engine::log("install attribution: first-open conversion failed (%s)",
                            outcome->GetErrorMsg().c_str());
                break;
        }
    }
    // Reached for every outcome, null included. Done does not block a new send; only the flag or
    // the count does.
    states()->onNetStateChanged(ADSOURCE_NET_GOOGLE_S2S, ADSOURCE_NET_DONE);
}

void AdSourceUtils::receiveAdSource(const std::string& sourceName, AdSource* record) {
    // Checked again here because the Java side can start callS2SApi directly, without passing the
    // gate in requestAllSource.
    if (!record || !versionGatePasses()) return;
    // The record is autoreleased, so this reference keeps it alive through the listeners and calls
    // below, up to the matching release.
    record->retain();
    // Saved before the follow-up steps, since ignoreS2SUser and logsReportValues read records back
    // from the store.
    data()->saveAdSource(record);
    const AttributionListeners& listeners = AttributionListeners::get();
    if (listeners.onSourceTakenIn) listeners.onSourceTakenIn(sourceName, *record);
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onAdSourceGot(
        sourceName, record->channel, record->subChannelFrom, record->subChannelCreative, record->country,
        record->price, record->campaignId);
    // The country listener and the Java notice run only for a winning record; a losing one is
    // still stored and reported.
    if (_updateMaxPrioritySource(record)) {
        if (!record->country.empty() && listeners.onCountryChanged)
            listeners.onCountryChanged(record->country);
        AdSourcePlatformUtils::sendUserRetain();
    }
    // Has to follow the update above, because it compares the priority of _currentSource.
    ignoreS2SUser();
    // Without this sendLogs could return at its first check and the new record would stay
    // unreported.
    data()->setLogSynched(false);
    sendLogs();
    if (listeners.onRetentionReportDue) listeners.onRetentionReportDue();
    record->release();
}

// ---- the makers' gateways ---------------------------------------------------------

std::string AdSourceUtils::gatewayPayload(const std::string& compactJson) {
    // The JSON is wrapped as a one-element array and escaped, so an ampersand inside a value
    // cannot end the data field.
    return "&data=" + engine::urlEscape("[" + compactJson + "]") + "&test=1";
}

bool AdSourceUtils::readGatewayReply(const std::string& reply, std::vector<std::string>* texts) {
    // The size is tested before parsing, so an oversized reply costs no parse.
    if (reply.size() > kMaxReplyBytes || reply == GatewayClient::kNetworkFail) return false;
    std::string error;
    const json11::Json parsed = json11::Json::parse(reply, error);
    // json11 yields a null value when indexing something that is not an object, so this also holds
    // after a failed parse. A status of "1" as text is refused below.
    const json11::Json& status = parsed["status"];
    if (!error.empty() || !status.is_number() || status.number_value() != 1) return false;
    if (texts) {
        texts->clear();
        // A value that is not a string becomes an empty text instead of being skipped, so
        // positions hold: ["a",3,"b"] gives "a", "", "b". Without an array the list stays empty
        // and the reply is still valid.
        const json11::Json& values = parsed["data"];
        if (values.is_array())
            for (const json11::Json& value : values.array_items())
                texts->push_back(value.is_string() ? value.string_value() : std::string());
    }
    return true;
}

void AdSourceUtils::trace(const char* tag, const std::string& ud) {
    const int now = engine::clampedCast<int>(engine::Clock::getInstance().unixTimeSeconds());
    // The event name is tag, ud and the time in seconds. Start and outcome of one request carry
    // the same ud, which links them.
    UnityEventManager::UnityS2SSendLog(tag + ud + "_" + to_string_unityonly(now));
}

void AdSourceUtils::callS2SApi() {
    if (data()->isSourceRequestFinished(ADSOURCE_FROM_S2S) || !states()->isNetNeedSend(ADSOURCE_NET_S2S))
        return;
    const std::string idfa = stored(kIdfaKey);
    // Leaves state and flag untouched, so a later call can go ahead once the id has been stored.
    if (idfa.empty()) return;
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->onGotUserIDFA(idfa);
    const std::string ud = QuorvidFile::getInstance()->getRandomUUID();
    const std::string payload =
        gatewayPayload(compact({{"ia", idfa}, {"pn", QuorvidPlatform::getPackageName()}, {"ud", ud}}));
    trace("adsourceS2S_RequestStart_", ud);
    data()->addAndSaveLog("callS2SApi_start");
    states()->onNetStateChanged(ADSOURCE_NET_S2S, ADSOURCE_NET_SENDING);
    // The reply handler keeps a copy of ud, since the reply comes after this function's locals are
    // gone.
    GameToolNet::getInstance()->sendHttp(
        NET_ACT_S2S_CALL, payload, [ud](const std::string& reply) { getInstance()->onS2SReply(ud, reply); },
        kGatewayRetries, kGatewayRetryDelay);
}

void AdSourceUtils::onS2SReply(const std::string& ud, const std::string& reply) {
    std::vector<std::string> entries;
    if (!readGatewayReply(reply, &entries)) {
        // Failed is open for sending and the finished flag is unset, so a later call asks again.
        states()->onNetStateChanged(ADSOURCE_NET_S2S, ADSOURCE_NET_FAILED);
        trace("adsourceS2S_Response_Error_", ud);
        return;
    }
    if (entries.size() != 9 && entries.size() != 6) {
        trace("adsourceS2S_Response_JsonLenError_", ud);
        return;
    }
    // Nine texts hold channel, sub-channel from, creative, country and price before the campaign
    // id; six hold only channel and sub-channel from before it.
    const bool long9 = entries.size() == 9;
    // An empty channel makes no record, yet the install time and act data below are still saved
    // and the source is closed.
    if (!entries[0].empty()) {
        AdSource* record =
            long9 ? AdSource::create(ADSOURCE_FROM_S2S, entries[0], entries[1], entries[2], entries[3],
                                     priceFromText(entries[4]), entries[5])
                  : AdSource::create(ADSOURCE_FROM_S2S, entries[0], entries[1], "", "", 0.f, entries[2]);
        receiveAdSource("s2s", record);
    }
    // The campaign id doubles as the first of three act texts, with the install time after them:
    // indexes 5 to 7 and 8 in the long form, 2 to 4 and 5 in the short one.
    const size_t first = long9 ? 5 : 2;
    engine::UserDefault::getInstance()->setIntegerForKey(UnityEventManager::kInstallTimeKey,
                                                         intFromText(entries[first + 3]));
    UnityEventManager* unity = UnityEventManager::GetUnityEventManager();
    unity->SaveActData(entries[first], entries[first + 1], entries[first + 2]);
    trace(long9 ? "adsourceS2S_Response_OKSaveID9_" : "adsourceS2S_Response_OKSaveID6_", ud);
    unity->SendSessionEventByAuto();
    data()->addAndSaveLog("callS2SApi_finish", reply);
    // Set only after everything is saved. Until then the state is still sending, which stops a
    // second request if a listener calls callS2SApi meanwhile.
    data()->setSourceReuestFinished(ADSOURCE_FROM_S2S);
    states()->onNetStateChanged(ADSOURCE_NET_S2S, ADSOURCE_NET_DONE);
}

void AdSourceUtils::ignoreS2SUser() {
    if (data()->isIgnoreS2SRequestSent() || !states()->isNetNeedSend(ADSOURCE_NET_IGNORE_S2S)) return;
    // Nothing to ignore unless the current source ranks strictly above a server-to-server record.
    if (_currentSource->getPriority() <= AdSource::getPriorityByFromType(ADSOURCE_FROM_S2S)) return;
    AdSource* s2s = data()->getSource(ADSOURCE_FROM_S2S);
    const std::string idfa = stored(kIdfaKey);
    // An empty channel means no usable server-to-server record is stored, so there is nothing for
    // the gateway to ignore.
    if (s2s->channel.empty() || idfa.empty()) return;
    const std::string payload = gatewayPayload(
        compact({{"cn", s2s->channel}, {"ia", idfa}, {"pn", QuorvidPlatform::getPackageName()}}));
    data()->addAndSaveLog("ignoreS2SUser_start");
    states()->onNetStateChanged(ADSOURCE_NET_IGNORE_S2S, ADSOURCE_NET_SENDING);
    GameToolNet::getInstance()->sendHttp(
        NET_ACT_S2S_IGNORE, payload,
        [](const std::string& reply) {
            data()->addAndSaveLog("ignoreS2SUser_finish", reply);
            if (readGatewayReply(reply, nullptr)) {
                // Stored only after a valid reply, which makes the request final for this install.
                // After a failure the next received record can start it again.
                data()->onIgnoreS2SRequestSent();
                states()->onNetStateChanged(ADSOURCE_NET_IGNORE_S2S, ADSOURCE_NET_DONE);
            } else {
                states()->onNetStateChanged(ADSOURCE_NET_IGNORE_S2S, ADSOURCE_NET_FAILED);
            }
        },
        kGatewayRetries, kGatewayRetryDelay);
}

std::vector<json11::Json> AdSourceUtils::logsReportValues(int serverLoginDate) {
    const auto price = [](const AdSource* r) { return json11::Json(static_cast<double>(r->price)); };
    // The current source comes from memory and the others from the store. A kind with nothing
    // stored gives the empty record, so its places hold empty texts and price 0.
    const AdSource* current = getInstance()->_currentSource;
    const AdSource* facebook = data()->getSource(ADSOURCE_FROM_FACEBOOK_API);
    const AdSource* s2s = data()->getSource(ADSOURCE_FROM_S2S);
    const AdSource* broadcast = data()->getSource(ADSOURCE_FROM_GOOGLE_BROADCAST);
    const AdSource* api = data()->getSource(ADSOURCE_FROM_GOOGLE_API);
    // The report is read by position, so order and blanks must stay: 0 to 2 are date, uuid and id,
    // 3 to 7 the current source, 8 to 11 blank, 12 to 15 facebook, 16 to 20 s2s, 21 to 24
    // broadcast, 25 to 28 the Google API and 29 blank. Only the current and s2s groups include a
    // channel.
    return {serverLoginDate,
            QuorvidFile::getInstance()->getRandomUUID(),
            stored(kIdfaRealKey),
            current->channel,
            current->subChannelFrom,
            current->subChannelCreative,
            current->country,
            price(current),
            "",
            "",
            "",
            "",
            facebook->subChannelFrom,
            facebook->subChannelCreative,
            facebook->country,
            price(facebook),
            s2s->channel,
            s2s->subChannelFrom,
            s2s->subChannelCreative,
            s2s->country,
            price(s2s),
            broadcast->subChannelFrom,
            broadcast->subChannelCreative,
            broadcast->country,
            price(broadcast),
            api->subChannelFrom,
            api->subChannelCreative,
            api->country,
            price(api),
            ""};
}

void AdSourceUtils::sendLogs() {
    if (data()->isLogSynched()) return;
    if (states()->getState(ADSOURCE_NET_LOGS) == ADSOURCE_NET_SENDING) {
        // The report in flight was built from older values, so its reply handler sends a fresh one
        // instead of this call.
        _logsResendPending = true;
        return;
    }
    if (stored(kIdfaRealKey).empty()) return;
    const int date = QuorvidPlatform::getLongForKey(kServerLoginDateKey, 0);
    // Zero is the default for a missing date. The logs stay unsynched, so the nativeSendLog
    // handler can start the report again later.
    if (date == 0) {
        AdSourcePlatformUtils::requestServerDate();
        return;
    }
    const std::string payload = gatewayPayload(
        compact({{"i", json11::Json(logsReportValues(date))}, {"p", QuorvidPlatform::getPackageName()}}));
    states()->onNetStateChanged(ADSOURCE_NET_LOGS, ADSOURCE_NET_SENDING);
    GameToolNet::getInstance()->sendHttp(
        NET_ACT_ADSOURCE_LOGS, payload,
        [](const std::string& reply) {
            AdSourceUtils* self = getInstance();
            if (!readGatewayReply(reply, nullptr)) {
                // The synched flag stays false, so the next sendLogs call tries again.
                states()->onNetStateChanged(ADSOURCE_NET_LOGS, ADSOURCE_NET_FAILED);
                return;
            }
            // Must come before the nested sendLogs, which would otherwise see sending and only set
            // the pending mark again.
            states()->onNetStateChanged(ADSOURCE_NET_LOGS, ADSOURCE_NET_DONE);
            if (self->_logsResendPending) {
                // Cleared first, so that a request for yet another report during the resend is
                // noticed.
                self->_logsResendPending = false;
                self->sendLogs();
            } else {
                // Reached only when no further report was asked for while this one was in flight;
                // otherwise the resend's own reply decides.
                data()->setLogSynched(true);
            }
        },
        kGatewayRetries, kGatewayRetryDelay);
}

}  // namespace adsource
