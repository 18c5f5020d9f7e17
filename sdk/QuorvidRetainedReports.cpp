// The retention tracker's three gateway requests: the server date, the
// retention report and the daily report, and what their replies change.
#include "NetAct.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidAd/worth/AdWorthUtils.h"
#include "QuorvidFile.h"
#include "QuorvidNet.h"
#include "QuorvidPlatform.h"
#include "QuorvidRetained.h"
#include "ServerSendController.h"
#include "Tool/QuorvidTool.h"
#include "UrlEncodeHelper.h"
#include "adsource/AdSourceUtils.h"
#include "engine/network/UrlEscape.h"
#include "gtuser2/GTUser.h"
#include "json11/json11.h"

namespace {

constexpr int kDateRetries = 1;
constexpr int kDateRetryDelay = 3;
constexpr int kReportRetryDelay = 5;
constexpr int kDailyRetries = 1;
constexpr int kDailyRetryDelay = 5;

// "status" 1 accepts; anything else, and a reply that is not JSON, does not.
bool accepted(const std::string& reply) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    return error.empty() && json["status"].int_value() == 1;
}

json11::Json report(const json11::Json::array& items) {
    return json11::Json::object{{"i", items}, {"p", QuorvidPlatform::getPackageName()}};
}

}  // namespace

void QuorvidRetained::saveTimeForServer() {
    if (_timeRequestInFlight) return;
    _timeRequestInFlight = true;
    const std::weak_ptr<bool> alive = _alive;
    QuorvidNet::getInstance()->sendHttp(
        NET_ACT_RETAIN_TIME, std::string(),
        [this, alive](const std::string& reply) {
            if (alive.expired()) return;
            std::string error;
            const json11::Json json = json11::Json::parse(reply, error);
            putServerLoginDate(error.empty() ? json["data"].int_value() : 0);
            sendRequest(true);
            _timeRequestInFlight = false;
        },
        kDateRetries, kDateRetryDelay);
}

std::string QuorvidRetained::retentionReportJson() {
    const ad::AdWorthStatistic* s = ad::AdWorthStatistic::getInstance();
    gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
    QuorvidFile* file = QuorvidFile::getInstance();
    adsource::AdSourceUtils* source = adsource::AdSourceUtils::getInstance();
    json11::Json::array items;
    items.push_back(getRandomUUID());
    items.push_back(static_cast<double>(getServerLoginDate()));
    for (uint32_t word : _returnArray) items.push_back(static_cast<int32_t>(word));
    items.push_back(_firstVersionCode);
    items.push_back(QuorvidPlatform::getAppVersion());
    const bool deviceTexts = !isSendDeviceInfoFinished();
    std::string country = QuorvidPlatform::getCountryCode();
    if (country.empty()) country = QuorvidPlatform::getDeviceCountryCode();
    items.push_back(deviceTexts ? QuorvidPlatform::getDeviceName() : std::string());
    items.push_back(deviceTexts ? QuorvidPlatform::getDeviceResolution() : std::string());
    items.push_back(deviceTexts ? QuorvidTool::getInstance()->getCurrentLanguageCode() : std::string());
    items.push_back(deviceTexts ? country : std::string());
    items.push_back(deviceTexts ? QuorvidPlatform::getAndroidVersion() : std::string());
    items.push_back(source->getCurrentChannel());
    std::string deviceId;
    if (!isSendGoogleIdFinished()) {
        deviceId = file->getDeviceId();
        if (deviceId.empty()) deviceId = QuorvidTool::getInstance()->encrypt(std::string());
    }
    items.push_back(deviceId);
    items.push_back(source->getCurrentSubChannelFrom());
    items.push_back(source->getCurrentSubChannelCreative());
    items.push_back(source->getCurrentCountry());
    items.push_back(static_cast<double>(source->getCurrentPrice()));
    items.push_back(ad::AdWorthUtils::getInstance()->country);
    for (int i = 26; i <= 36; ++i) items.push_back(0);
    constexpr ad::AdShowType kBanner = ad::AdShowType_Banner;
    constexpr ad::AdShowType kInter = ad::AdShowType_Interstitial;
    constexpr ad::AdShowType kVideo = ad::AdShowType_Video;
    const int adItems[] = {
        s->adShow("quorvid"),
        _f2i_1000(s->adWorth("quorvid")),
        s->adShow_Max(kInter, "admob"),
        s->adShow_Max(kVideo, "admob"),
        s->adShow_Max(kInter, "facebook"),
        s->adShow_Max(kVideo, "facebook"),
        s->adShow(kInter, "facebook"),
        _f2i_1000(s->adWorth(kInter, "facebook")),
        s->adShow(kVideo, "facebook"),
        _f2i_1000(s->adWorth(kVideo, "facebook")),
        s->adShow(kBanner, "admob"),
        _f2i_1000(s->adWorth(kBanner, "admob")),
        s->adShow(kInter, "admob"),
        _f2i_1000(s->adWorth(kInter, "admob")),
        s->adShow(kVideo, "admob"),
        _f2i_1000(s->adWorth(kVideo, "admob")),
        s->adShow(kBanner),
        _f2i_1000(s->adWorth(kBanner)),
        s->adShow(kInter),
        _f2i_1000(s->adWorth(kInter)),
        s->adShow(kVideo),
        _f2i_1000(s->adWorth(kVideo)),
        s->adShow_All(),
        _f2i_1000(s->adWorth_All()),
        user->getUserTotalUseCount(),
        user->getUserTotalUseDays(),
        _f2i_1000(user->getUserTotalPaySum()),
        user->getUserTotalPayCount(),
        user->getUserTotalCostGems(),
        user->getUserTotalGotGems(),
        file->gLSN(),
        file->gLFN(),
        file->gASSN(),
        file->getTotalInterstitialAdClickNum(),
        _totalMemory,
        file->getGameTotalTimeSec(),
        file->getMaxLevel(),
        file->getTotalAdShowNum(),
        _group1_10,
    };
    for (int value : adItems) items.push_back(value);
    return report(items).dump();
}

void QuorvidRetained::sendRequest(bool markToday) {
    ServerSendController* gate = ServerSendController::getInstance();
    if (!gate->isSendCheckOk(ServerSendController::SERVER_TYPE_RETENTION)) return;
    if (getServerLoginDate() == 0) {
        saveTimeForServer();
        return;
    }
    if (markToday)
        createReturnArray();
    else
        freshReturnArray(getCurIntervalLoginDay());
    const std::string json = retentionReportJson();
    std::string error;
    const std::string sentDeviceId = json11::Json::parse(json, error)["i"][20].string_value();
    const std::string body = "act=304&data=[" + UrlEncodeHelper::url_encode(json) + "]&test=1";
    const std::weak_ptr<bool> alive = _alive;
    QuorvidNet::getInstance()->post(
        NET_ACT_RETAIN_SEND, body,
        [this, alive, sentDeviceId, markToday](const std::string& reply) {
            if (alive.expired() || !accepted(reply)) return;
            if (!isSendDeviceInfoFinished()) setSendDeviceInfoFinished();
            if (!isSendGoogleIdFinished() && !sentDeviceId.empty()) setSendGoogleIdFinished();
            if (markToday) setSendDay();
            ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_RETENTION);
        },
        _sendRetryCount, kReportRetryDelay);
}

std::string QuorvidRetained::dailyReportJson(int today) {
    // The day's offset in seconds, wrapped to 32 bits as the gateway reads it.
    const int64_t offset = (int64_t{_lastLoginDay} - _clientLoginDay) * 86400;
    const int32_t offset32 = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(offset)));
    json11::Json::array items{today, static_cast<double>(getServerLoginDate() + offset32),
                              getUseSecForDay(_lastLoginDay), getLoginNumForDay(_lastLoginDay), _group1_10};
    return report(items).dump();
}

void QuorvidRetained::sendEverydayRequest() {
    const int today = static_cast<int>(QuorvidRetained::today());
    if (getServerLoginDate() == 0) return;
    // Percent-encoded: the JSON's quotes, braces and blanks must not reach the query raw.
    const std::string text = engine::urlEscape(dailyReportJson(today)) + "]&test=1";
    const std::weak_ptr<bool> alive = _alive;
    QuorvidNet::getInstance()->sendHttp(
        NET_ACT_RETAIN_DAILY, text,
        [this, alive, today](const std::string& reply) {
            if (alive.expired() || !accepted(reply)) return;
            setLastLoginDay(today);
        },
        kDailyRetries, kDailyRetryDelay);
}
