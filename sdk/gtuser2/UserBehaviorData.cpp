/*
 * Collects what a player does on the start screen and in a level, and sends it as three encrypted
 * JSON reports: one for the login, one for the time outside levels, one for a played level. The
 * setters and adders only gather values; each send method checks reportsOn and its own limits,
 * builds its text and passes it to send. A reply matters for the login report alone, where an
 * acknowledgement stops the device details from being sent again.
 */
#include "UserBehaviorData.h"

#include "NetAct.h"
#include "QuorvidFile.h"
#include "QuorvidNet.h"
#include "QuorvidPlatform.h"
#include "QuorvidSdk.h"
#include "QuorvidUserData.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "json11/json11.h"

namespace {

std::unique_ptr<UserBehaviorData>& instanceSlot() {
    static std::unique_ptr<UserBehaviorData> instance;
    return instance;
}

// One retry five seconds after a failed transfer, then dropped.
constexpr int kRetries = 1;
constexpr int kRetryDelaySec = 5;
// Added after encryption, so it goes out as plain text behind the encrypted report.
constexpr const char* kTestSuffix = "&test=1";
// The shot texts of level + kPlayKeyStep x play number.
constexpr int64_t kPlayKeyStep = 10000;
// "Is2DayLoginUser" before the second-day question is decided.
constexpr int kSecondDayUndecided = -2;
constexpr int64_t kDaySec = 86400;

QuorvidUserData* userData() {
    return QuorvidUserData::getInstance();
}

int64_t nowSec() {
    return QuorvidTool::getCurTimeSec();
}

// 1 when the launch is on the UTC calendar day after the first launch's, 0
// when later; decided for good at the first report off the first day.
int secondDayFlag(int64_t now) {
    // Days are counted by whole division, not by 24 hours passed. A first launch at 1700000000 is
    // day 19675, and a report at 1700050000, under 14 hours later, is day 19676 and stores 1. On
    // the first day, or with the clock set back before it, 0 is returned but not stored, so the
    // question stays open.
    QuorvidFile* file = QuorvidFile::getInstance();
    const int stored = file->getIs2DayLoginUser();
    if (stored != kSecondDayUndecided) return stored;
    const int64_t days = now / kDaySec - int64_t{file->getFirstLaunchSec()} / kDaySec;
    if (days <= 0) return 0;
    const int flag = days == 1 ? 1 : 0;
    file->setIs2DayLoginUser(flag);
    return flag;
}

// Nothing is escaped and an empty part keeps its place: "a", "" and "b" give "a,,b", so positions
// hold for the reader.
std::string joined(std::initializer_list<std::string> parts) {
    std::string out;
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) out += ",";
        out += part;
        first = false;
    }
    return out;
}

std::string num(int64_t value) {
    return std::to_string(value);
}

}  // namespace

UserBehaviorData* UserBehaviorData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<UserBehaviorData>();
        REGISTER_SINGLETON_RESET(UserBehaviorData);
    }
    return slot.get();
}

void UserBehaviorData::resetForTest() {
    instanceSlot().reset();
}

// Clears the flag that pending replies check through their weak pointer, so they do nothing once
// destruction has begun.
UserBehaviorData::~UserBehaviorData() {
    *_alive = false;
}

// Only the first time is kept; -1 stands for no press yet. Setting it also ends the counting in
// addClickNumBeforeStartButton.
void UserBehaviorData::setStartButtonTimeMsec(int msec) {
    if (_startButtonTimeMsec == -1) _startButtonTimeMsec = msec;
}

void UserBehaviorData::addClickNumBeforeStartButton() {
    if (_startButtonTimeMsec == -1) ++_clickNumBeforeStartButton;
}

void UserBehaviorData::setSkipStartAnimPosition(int position) {
    _skipStartAnimPosition = position;
    _skipStartAnimTimeMsec = QuorvidTool::getInstance()->getIntervalTimeMsecForStart(kSkipAnimStopwatch);
}

// Each value is followed by a comma, the last one too: 120 and 340 give "120,340,".
void UserBehaviorData::addCurMoveTimeMsecString(int msec) {
    _curMoveTimeMsecString += std::to_string(msec);
    _curMoveTimeMsecString += ",";
}

// Must run before a new area is gathered, since setCurAreaVec2 only ever widens the box. The
// maximum starts at 0, so negative coordinates never move it.
void UserBehaviorData::resetCurAreaVer2() {
    _curAreaMin = engine::Vec2(kAreaResetMin, kAreaResetMin);
    _curAreaMax = engine::Vec2(0.f, 0.f);
}

// Four separate tests rather than else branches, because a single point, such as the first after a
// reset, can move both corners.
void UserBehaviorData::setCurAreaVec2(const engine::Vec2& point) {
    if (point.x < _curAreaMin.x) _curAreaMin.x = point.x;
    if (point.y < _curAreaMin.y) _curAreaMin.y = point.y;
    if (point.x > _curAreaMax.x) _curAreaMax.x = point.x;
    if (point.y > _curAreaMax.y) _curAreaMax.y = point.y;
}

// Appends to the text of one play of one level. Level 12 in play 3 has the key 30012; keys stay
// distinct while levels lie between 0 and 9999.
void UserBehaviorData::addLevelInfoForShootStep(int level, int playNum, const std::string& text) {
    _levelInfoForShootStep[level + kPlayKeyStep * playNum] += text;
}

// The "@" separates the shot texts from the numbers playLevelInfoReport adds. A play without shots
// gives just "@", and the lookup creates an empty entry for it, so the method cannot be const.
std::string UserBehaviorData::getLevelInfoForShootStep(int level, int playNum) {
    return _levelInfoForShootStep[level + kPlayKeyStep * playNum] + "@";
}

bool UserBehaviorData::reportsOn() const {
    return QuorvidSdk::getInstance()->isUserBehaviorData() && _gameLevelType == kReportedLevelType;
}

// Time is read once so that the elapsed seconds and the day flag agree. Building the report can
// also store the second-day decision, through secondDayFlag.
std::string UserBehaviorData::userInfoReport() {
    QuorvidFile* file = QuorvidFile::getInstance();
    QuorvidUserData* user = userData();
    const int64_t now = nowSec();
    const int firstLaunch = file->getFirstLaunchSec();
    json11::Json::object report{
        {"createTime", firstLaunch},
        {"firstVersion", user->getFirstAppVersion()},
        {"packname", QuorvidPlatform::getPackageName()},
        {"usInfo", joined({num(now), num(user->getLoginGameNum()), num(now - firstLaunch),
                           num(user->getGameTotalTimeSec()), num(user->getLevelTotalTimeSec()),
                           num(file->getMaxLevel()), num(secondDayFlag(now))})},
        {"uuid", file->getRandomUUID()},
    };
    if (!file->isDeviceInfoSendFinished())
        report["deviceInfo"] =
            joined({user->getDeviceName(), user->getDeviceResolution(), user->getAndroidVersion(),
                    user->getCurrentLanguageCode(), user->getCountryCode()});
    return json11::Json(report).dump();
}

std::string UserBehaviorData::gameOutInfoReport() const {
    QuorvidUserData* user = userData();
    return json11::Json(json11::Json::object{
                            {"createTime", user->getCurLoginGameTimeSec()},
                            {"loginId", user->getLoginGameNum()},
                            {"loginInfo", joined({num(_startButtonTimeMsec), num(_clickNumBeforeStartButton),
                                                  num(_skipStartAnimPosition), num(_skipStartAnimTimeMsec),
                                                  num(user->getCurPlayGameTimeSec())})},
                            {"packname", QuorvidPlatform::getPackageName()},
                            {"uuid", QuorvidFile::getInstance()->getRandomUUID()},
                        })
        .dump();
}

// The same level and play number select the shot texts and fill lvId and playId. With the text
// "abc", lvInfo could read "abc@1,40,3,12,5": state, seconds, stars, bubbles shot, bubbles left.
std::string UserBehaviorData::playLevelInfoReport() {
    QuorvidUserData* user = userData();
    const int level = user->getCurLevel();
    const int playNum = user->getPlayNumForLevel(level);
    const std::string levelInfo = getLevelInfoForShootStep(level, playNum) +
                                  joined({num(_curGameState), num(_curPlayLevelTimeSec), num(_curLevelStar),
                                          num(_curShootBubbleNum), num(_curRemainShootBubbleNum)});
    return json11::Json(json11::Json::object{
                            {"createTime", user->getCurEnterLevelTimeSec()},
                            {"loginId", user->getLoginGameNum()},
                            {"lvId", level},
                            {"lvInfo", levelInfo},
                            {"packname", QuorvidPlatform::getPackageName()},
                            {"playId", playNum},
                            {"uuid", QuorvidFile::getInstance()->getRandomUUID()},
                        })
        .dump();
}

bool UserBehaviorData::replyAcknowledges(const std::string& reply) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    return error.empty() && json["status"].is_number() && json["status"].number_value() == 1;
}

// Encrypts and sends one report. The callback captures act, since all three reports share it but
// only the login reply has an effect.
void UserBehaviorData::send(int act, const std::string& report) {
    std::weak_ptr<bool> alive = _alive;
    QuorvidNet::getInstance()->sendHttp(
        act, QuorvidTool::getInstance()->encrypt(report) + kTestSuffix,
        [act, alive](const std::string& reply) {
            // The order matters: expired is tested before lock is dereferenced, as a null pointer
            // would be read otherwise.
            if (act != NET_ACT_USER_INFO || alive.expired() || !*alive.lock()) return;
            QuorvidFile* file = QuorvidFile::getInstance();
            if (replyAcknowledges(reply) && !file->isDeviceInfoSendFinished())
                file->setDeviceInfoSendFinish(true);
        },
        kRetries, kRetryDelaySec);
}

void UserBehaviorData::sendUserInfo() {
    if (!reportsOn()) return;
    const std::string report = userInfoReport();
    QuorvidTool::AdLog("UserBehaviorData登入数据:%s", report.c_str());
    send(NET_ACT_USER_INFO, report);
}

// A call with first set opens the tracking if the highest level is still within kLastTrackedLevel.
// Later calls test only the flag, so reports go on even after the player passes that level.
void UserBehaviorData::sendGameOutInfo(bool first) {
    if (!reportsOn()) return;
    if (first) {
        if (QuorvidFile::getInstance()->getMaxLevel() > kLastTrackedLevel) return;
        _gameOutTracking = true;
    } else if (!_gameOutTracking) {
        return;
    }
    const std::string report = gameOutInfoReport();
    QuorvidTool::AdLog("UserBehaviorData游戏外数据:%s", report.c_str());
    send(NET_ACT_GAME_OUT_INFO, report);
}

void UserBehaviorData::sendPlayLevelInfo() {
    if (!reportsOn()) return;
    // An enter time of -1 means no level is running, and it would otherwise go out as the report's
    // createTime.
    if (userData()->getCurLevel() > kLastTrackedLevel || userData()->getCurEnterLevelTimeSec() == -1) return;
    const std::string report = playLevelInfoReport();
    QuorvidTool::AdLog("UserBehaviorData游戏内数据:%s", report.c_str());
    send(NET_ACT_PLAY_LEVEL_INFO, report);
}
