/*
 * Counts ad shows per day and per page and sends three reports through QuorvidNet: a day's show
 * total, each single show's position, and a one-time report for users with many ad clicks. The ad
 * layer starts the work through two callbacks that are installed when the instance is first
 * created. Day counts, the last reported day and the sent flag are kept through QuorvidFile, and
 * the last two move forward only on an accepting reply, so an unanswered report is tried again by
 * a later call.
 */
#include "QuorvidAdStatistics.h"

#include "NetAct.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidFile.h"
#include "QuorvidNet.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/network/UrlEscape.h"
#include "json11/json11.h"

namespace {

std::unique_ptr<QuorvidAdStatistics>& instanceSlot() {
    static std::unique_ptr<QuorvidAdStatistics> instance;
    return instance;
}

// One retry five seconds after a failed transfer, then "NETWORK_FAIL".
constexpr int kRetries = 1;
constexpr int kRetryDelaySec = 5;
// The show reports count only this exact reply.
constexpr const char* kShowReportAccepted = "1";

// Needs a numeric status of 1: {"status":1} passes, while {"status":"1"}, a missing status or text
// that does not parse, such as "NETWORK_FAIL", is refused.
bool replyAccepted(const std::string& reply) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    return error.empty() && json["status"].is_number() && json["status"].number_value() == 1;
}

}  // namespace

QuorvidAdStatistics* QuorvidAdStatistics::getInstance() {
    // Taken by reference, so the assignment below fills the static slot itself. After a reset the
    // slot is empty and the next call builds a new instance and installs the callbacks again.
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidAdStatistics>();
        REGISTER_SINGLETON_RESET(QuorvidAdStatistics);
        slot->installEntries();
    }
    return slot.get();
}

void QuorvidAdStatistics::resetForTest() {
    instanceSlot().reset();
}

QuorvidAdStatistics::~QuorvidAdStatistics() {
    *_alive = false;
}

// The entries reach the reports through getInstance, so they never hold one that was reset.
void QuorvidAdStatistics::installEntries() {
    ad::AdUnitReports& reports = ad::AdUnitReports::get();
    reports.sendAdVipUser = [] { getInstance()->sendAdVipUser(); };
    reports.adPositionShow = [](const std::string& page) { getInstance()->sendAdPositionShow(page); };
}

// Form-encoded body: package a.b with 12 shows on day 3 gives "packname=a.b&times=12&spareDay=3".
std::string QuorvidAdStatistics::adDayShowReport(const std::string& packageName, int times, int spareDay) {
    return "packname=" + engine::urlEscape(packageName) + "&times=" + std::to_string(times) +
           "&spareDay=" + std::to_string(spareDay);
}

std::string QuorvidAdStatistics::adPositionShowReport(const std::string& packageName,
                                                      const std::string& tag) {
    return "packname=" + engine::urlEscape(packageName) + "&pos=" + engine::urlEscape(tag);
}

std::string QuorvidAdStatistics::adVipUserReport(const std::string& deviceId,
                                                 const std::string& packageName) {
    return json11::Json(json11::Json::object{{"gghm", deviceId}, {"pn", packageName}}).dumpCompact();
}

void QuorvidAdStatistics::sendAdPositionShow(const std::string& pageName) {
    // With the switch off the show is not counted either, so it is absent from the day's total as
    // well.
    if (!_openAdPositionShowAdStatistics) return;
    QuorvidFile* file = QuorvidFile::getInstance();
    const int day = QuorvidTool::getInstance()->getIntervalDayForFirstLaunch();
    const int count = file->getAdShowForDay(day) + 1;
    file->setAdShowForDay(day, count);
    const int last = file->getLastSendAdShowDay();
    QuorvidTool::AdLog("【AdShow】游戏第%d天,广告展示%d次,上次发送数据第%d天", day, count, last);
    // 0 stands for no day recorded yet: there is no earlier total to send, so today becomes the
    // first day to report.
    if (last == 0) {
        QuorvidTool::AdLog("不需要发送数据：第一天不发送数据");
        file->setLastSendAdShowDay(day);
    } else if (last == day) {
        QuorvidTool::AdLog("不需要发送数据：当前天之发送上一天数据");
    } else {
        // With last 3 and day 5, this sends day 3's total. Until a reply is accepted last stays 3,
        // so further shows send it again.
        sendDayReport(day);
    }

    // A new page starts from 0, so its first show is tagged "page_1" and its third "page_3".
    const int shown = ++_positionShowCounts[pageName];
    const std::string tag = pageName + "_" + std::to_string(shown);
    QuorvidTool::AdLog("【AdShow】发送广告位置%s", tag.c_str());
    QuorvidNet::getInstance()->sendHttp(
        NET_ACT_AD_POS_SHOW, adPositionShowReport(QuorvidPlatform::getPackageName(), tag),
        [tag](const std::string& reply) {
            if (reply == kShowReportAccepted) QuorvidTool::AdLog("【AdShow】发送广告位置%s成功", tag.c_str());
        },
        kRetries, kRetryDelaySec);
}

// The count of the last reported day goes out; once accepted, today is the next to report.
void QuorvidAdStatistics::sendDayReport(int day) {
    QuorvidFile* file = QuorvidFile::getInstance();
    const int last = file->getLastSendAdShowDay();
    const int times = file->getAdShowForDay(last);
    QuorvidTool::AdLog("【AdShow】发送每天广告展示数据,第%d天，广告展示数：%d", last, times);
    QuorvidNet::getInstance()->sendHttp(
        NET_ACT_AD_POS_DAY, adDayShowReport(QuorvidPlatform::getPackageName(), times, last),
        [last, day](const std::string& reply) {
            if (reply != kShowReportAccepted) return;
            QuorvidTool::AdLog("【AdShow】每天广告展示数据发送成功,上次发送数据天数变化%d=>%d", last, day);
            QuorvidFile::getInstance()->setLastSendAdShowDay(day);
        },
        kRetries, kRetryDelaySec);
}

void QuorvidAdStatistics::sendAdVipUser() {
    QuorvidFile* file = QuorvidFile::getInstance();
    // The click count must exceed the threshold; being equal to it is not enough.
    if (file->getAdVipUserSend() || file->getTotalInterstitialAdClickNum() <= kVipClickThreshold) return;
    const std::string report = adVipUserReport(file->getDeviceId(), QuorvidPlatform::getPackageName());
    QuorvidTool::AdLog("sendAdVipUser_data_decrypt:%s", report.c_str());
    const std::string scrambled = QuorvidTool::getInstance()->encrypt(report);
    QuorvidTool::AdLog("sendAdVipUser_data_encrypt:%s", scrambled.c_str());
    // The reply may come after this instance is destroyed. The weak pointer lets the callback
    // notice that and leave the sent flag alone.
    std::weak_ptr<bool> alive = _alive;
    QuorvidNet::getInstance()->sendHttp(
        NET_ACT_AD_VIP_USER, scrambled,
        [alive](const std::string& reply) {
            if (alive.expired() || !*alive.lock()) return;
            QuorvidTool::AdLog("responseStr:%s", reply.c_str());
            if (replyAccepted(reply)) QuorvidFile::getInstance()->setAdVipUserSend();
        },
        kRetries, kRetryDelaySec);
}
