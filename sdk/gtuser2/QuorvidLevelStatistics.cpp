/*
 * Turns a level's start or ending into local counts and, for a sampled installation, one posted
 * record. The five statistics_level methods funnel into levelInfoEvent, which runs bookkeeping,
 * stops there if isSampled says no, and otherwise builds the record with levelRecord and hands it
 * to postLevelRecord. An accepted reply writes marks to QuorvidFile that later records read back.
 * _curEnterLevelTimeSec ties a start to its ending, so the start has to be reported first for the
 * seconds to make sense. The replay upload takes its own path and shares isSampled, postBody and
 * the stored midnight.
 */
#include "QuorvidLevelStatistics.h"

#include <ctime>
#include <vector>

#include "NetAct.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/AdUtilsBanner.h"
#include "QuorvidAd/AdUtilsInterstitial.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAd/worth/AdWorthRequestController.h"
#include "QuorvidFile.h"
#include "QuorvidNet.h"
#include "QuorvidPlatform.h"
#include "QuorvidSdk.h"
#include "QuorvidUserData.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "UrlEncodeHelper.h"
#include "analytics/UnityEventManager.h"
#include "engine/base/Log.h"
#include "gtuser2/GTUser.h"

namespace {

// The slot owns the instance, and being a function-local static it is ready whenever the first
// caller arrives, whatever the order of static initialisation.
std::unique_ptr<QuorvidLevelStatistics>& instanceSlot() {
    static std::unique_ptr<QuorvidLevelStatistics> instance;
    return instance;
}

// Accepts a reply that parses and whose status is the number 1. A status of "1" as a string, a
// missing status and text that is not JSON all give false, since json11 answers a null value for a
// missing key.
bool acceptedReply(const std::string& reply) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    return error.empty() && json["status"].is_number() && json["status"].number_value() == 1;
}

// A stored count of the level before, as the record gives it: as is when 0 or
// less, 1 when 1 or more.
int beforeFlag(int count) {
    return count >= 1 ? 1 : count;
}

// The brackets make the data field a JSON array of one record. The record is percent-encoded
// because an & inside its JSON would otherwise end the field early.
std::string postBody(const char* act, const json11::Json& record) {
    return std::string("act=") + act + "&data=[" + UrlEncodeHelper::url_encode(record.dump()) + "]&test=1";
}

}  // namespace

QuorvidLevelStatistics* QuorvidLevelStatistics::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidLevelStatistics>();
        REGISTER_SINGLETON_RESET(QuorvidLevelStatistics);
    }
    return slot.get();
}

// Destroys the instance along with its _alive pointer, so the weak pointers held by pending level
// replies expire. Pointers taken from getInstance earlier must not be used afterwards.
void QuorvidLevelStatistics::resetForTest() {
    instanceSlot().reset();
}

// A start has no result yet: the numbers go in as 0, and the empty text keeps "r" out of the
// record.
void QuorvidLevelStatistics::statistics_levelStart(int group, int level) {
    levelInfoEvent(group, level, LevelEvent_Start, 0, 0, 0, 0, 0, "", level);
}

void QuorvidLevelStatistics::statistics_levelFinish(int group, int level, int shots, int score, int stars,
                                                    int curSkill, int totalSkill, const std::string& text) {
    levelInfoEvent(group, level, LevelEvent_Win, shots, score, stars, curSkill, totalSkill, text, level);
}

void QuorvidLevelStatistics::statistics_levelFail(int group, int level, int curSkill, int totalSkill,
                                                  const std::string& text) {
    levelInfoEvent(group, level, LevelEvent_Fail, 0, 0, 0, curSkill, totalSkill, text, level);
}

void QuorvidLevelStatistics::statistics_levelQuit(int group, int level, int curSkill, int totalSkill,
                                                  const std::string& text) {
    // Remembered before the event runs, so getLastExitReport answers it for an unsampled
    // installation too. The next quit or replay overwrites the same object.
    _lastExit = ExitReport{"quit", group, level, curSkill, totalSkill, text};
    _hasExit = true;
    levelInfoEvent(group, level, LevelEvent_Quit, 0, 0, 0, curSkill, totalSkill, text, level);
}

void QuorvidLevelStatistics::statistics_levelReplay(int group, int level, int curSkill, int totalSkill,
                                                    const std::string& text) {
    _lastExit = ExitReport{"replay", group, level, curSkill, totalSkill, text};
    _hasExit = true;
    levelInfoEvent(group, level, LevelEvent_Replay, 0, 0, 0, curSkill, totalSkill, text, level);
}

// Applies one event to the local counters and hooks, sampled or not. A start returns 0 and opens
// the timing; an ending returns the seconds since then and closes it. The user's highest level is
// compared before raiseTo runs, so the comparison sees the value from before this event.
int64_t QuorvidLevelStatistics::bookkeeping(int level, int type, int shots) {
    QuorvidFile* file = QuorvidFile::getInstance();
    QuorvidUserData* user = QuorvidUserData::getInstance();
    gtuser2::GTUser* usage = gtuser2::GTUser::getInstance();
    ad::AdUtils* ads = ad::AdUtils::shared();
    // Makes no comparison of its own. Winning level 7 leads to setMaxLevel(8) and setCurLevel(7):
    // the current level stays the one the event is about.
    const auto raiseTo = [&](int highest) {
        file->setMaxLevel(highest);
        user->setCurLevel(level);
    };
    const int64_t now = QuorvidTool::getCurTimeSec();
    if (type == LevelEvent_Start) {
        file->aLSN();
        // Cleared at a start so that a flag left on by an earlier ad does not carry into the
        // level.
        ad::AdUtils::setAdShowing(false);
        ad::AdUtils::setAdShowingVideo(false);
        usage->addStartLevel(level);
        ad::AdWorthRequestController::getInstance()->onLevelStart(level);
        if (ad::AdUtilsInterstitial* interstitials = ads->getInterstitial()) interstitials->preloadAllPages();
        ads->getBanner()->onLevelStartDoFacebookBanner();
        if (level > user->getMaxLevel()) usage->setMaxLv(level);
        raiseTo(level);
        _curEnterLevelTimeSec = now;
        QuorvidSdk::getInstance()->levelStart(level);
        ad::AdTimeCountUtils::getInstance()->setLevelStartTime();
        return 0;
    }
    // Has to be taken before the field goes back to -1 below. Entered at second 1000 and ended at
    // 1090 gives 90.
    const int64_t seconds = now - _curEnterLevelTimeSec;
    if (type == LevelEvent_Win) {
        file->aLFN();
        usage->addWinLevel(level, shots);
        // Winning the highest level opens the next one, so equality counts here, while the other
        // endings need a greater level. With the highest at 7, winning 7 passes 8 on, but failing
        // 7 passes nothing.
        if (level >= user->getMaxLevel()) usage->setMaxLv(level + 1);
        raiseTo(level + 1);
    } else {
        if (type == LevelEvent_Fail) usage->addFailLevel(level);
        if (type == LevelEvent_Quit) usage->addQuitLevel(level);
        if (type == LevelEvent_Replay) usage->addReplayLevel(level);
        if (level > user->getMaxLevel()) usage->setMaxLv(level);
        raiseTo(level);
    }
    ad::AdTimeCountUtils::getInstance()->countLevelStartTime();
    // A replay matches none of these three, so it runs no levelEnd hook here.
    if (type == LevelEvent_Win) QuorvidSdk::getInstance()->levelEnd(level, QuorvidSdk::LevelEnd_Win);
    if (type == LevelEvent_Fail) QuorvidSdk::getInstance()->levelEnd(level, QuorvidSdk::LevelEnd_Fail);
    if (type == LevelEvent_Quit) QuorvidSdk::getInstance()->levelEnd(level, QuorvidSdk::LevelEnd_Quit);
    // -1 marks that no level is running; the next start writes a fresh time.
    _curEnterLevelTimeSec = -1;
    ad::AdWorthEventDataUtils::getInstance()->updatetLastStartLevelTimeStampSeconds();
    // levelRecord reads these counts for the level before, so a fail of level 7 shows up in the
    // records of level 8.
    if (type == LevelEvent_Fail) file->addLevelFailNum(level);
    if (type == LevelEvent_Quit) file->addLevelQuitNum(level);
    return seconds;
}

bool QuorvidLevelStatistics::isSampled() {
    if (QuorvidFile::getInstance()->getLevelStatisticsUserState() >= 1) return true;
    QuorvidTool::AdLog("不是统计关卡用户");
    return false;
}

void QuorvidLevelStatistics::levelInfoEvent(int group, int level, int type, int shots, int score, int stars,
                                            int curSkill, int totalSkill, const std::string& text,
                                            int reportLevel) {
    // Index 0 is the fallback for a type outside 1 to 5: type 7 logs as "event" instead of reading
    // past the array. The order has to follow LevelEventType.
    static const char* const kNames[] = {"event", "start", "finish", "fail", "quit", "replay"};
    engine::log("level statistics: %s group %d level %d", kNames[type >= 1 && type <= 5 ? type : 0], group, level);
    // Runs ahead of the sampling check so that unsampled installations keep their counters too,
    // and ahead of levelRecord so that the record is read from the stored state after this event.
    const int64_t seconds = bookkeeping(level, type, shots);
    if (!isSampled()) return;
    postLevelRecord(
        levelRecord(group, level, type, shots, score, stars, curSkill, totalSkill, text, reportLevel, seconds),
        group, level, type);
    UnityEventManager::GetUnityEventManager()->scanUnityEventLogSend();
}

// Builds the record by position: f ends with 30 entries and g with 24, so adding or dropping one
// in the middle shifts those after it. Values that do not apply go in as 0 for the same reason:
// shots, score and stars are filled for a win, seconds and skills for an ending.
json11::Json QuorvidLevelStatistics::levelRecord(int group, int level, int type, int shots, int score,
                                                 int stars, int curSkill, int totalSkill,
                                                 const std::string& text, int reportLevel,
                                                 int64_t secondsInLevel) {
    QuorvidFile* file = QuorvidFile::getInstance();
    QuorvidUserData* user = QuorvidUserData::getInstance();
    const bool win = type == LevelEvent_Win;
    const bool start = type == LevelEvent_Start;
    const int appVersion = user->getAppVersion();
    const int sinceFirstLaunch = QuorvidTool::getInstance()->getIntervalSecForFirstLaunch();
    // The fail, quit and ad-click entries describe the level before, so a record for level 8
    // carries the counts of level 7.
    const int before = level - 1;
    const int adClicks = file->getLevelAdClick(before);

    json11::Json::array f;
    f.reserve(30);
    f.push_back(level);
    f.push_back(appVersion);
    f.push_back(group);
    f.push_back(type);
    f.push_back(file->getFirstLevelState(group, level, type) ? 1 : 0);
    // json11 takes int or double, and a 64-bit integer would make the call ambiguous, hence the
    // cast. Whole seconds stay exact in a double up to 2^53.
    f.push_back(static_cast<double>(start ? 0 : secondsInLevel));
    f.push_back(sinceFirstLaunch);
    f.push_back(win ? shots : 0);
    f.push_back(win ? score : 0);
    f.push_back(win ? stars : 0);
    f.push_back(start ? 0 : curSkill);
    f.push_back(start ? 0 : totalSkill);
    f.push_back(beforeFlag(file->getLevelFailNum(before)));
    f.push_back(adClicks);
    // 1 while the level before has ad clicks not yet marked as sent: 3 clicks with a send state of
    // 0 give 1, no clicks give 0.
    f.push_back(adClicks >= 1 && file->getLevelAdClickSend(before) == 0 ? 1 : 0);
    f.push_back(0);
    f.push_back(beforeFlag(file->getLevelQuitNum(before)));
    // Fills positions 17 to 19, so the ten level spares start at position 20.
    for (int i = 17; i <= 19; ++i) f.push_back(0);
    for (int spare : _levelGameSpareList) f.push_back(spare);

    json11::Json::array g;
    g.reserve(24);
    g.push_back(user->getRandomUUID());
    g.push_back(file->getMaxLevel());
    g.push_back(file->getTotalAdShowNum());
    g.push_back(file->getTotalInterstitialAdClickNum());
    g.push_back(totalSkill);
    g.push_back(appVersion);
    g.push_back(sinceFirstLaunch);
    g.push_back(0);
    g.push_back(file->getTotalBannerAdClickNum());
    g.push_back(file->getTotalInterstitialAdValidClickNum());
    g.push_back(file->getTotalInterstitialAdValidClickNum_admob());
    g.push_back(file->getTotalInterstitialAdValidClickNum_facebook());
    g.push_back(file->getTotalInterstitialAdClickNum_admob());
    // The six player spares take positions 13 to 18 of g, with five fixed entries after them.
    for (int spare : _playerGameSpareList) g.push_back(spare);
    g.push_back(static_cast<double>(getUpladReplayFirstTime()));
    g.push_back(group);
    g.push_back(user->getFirstAppVersion());
    g.push_back(file->getTotalInterstitialAdClickNum_facebook());
    g.push_back(0);

    json11::Json::object record{
        {"p", QuorvidPlatform::getPackageName()}, {"f", f}, {"g", g}, {"rl", reportLevel}};
    // The device details ride along until a reply is accepted and postLevelRecord marks them as
    // sent.
    if (!file->isDeviceInfoSendFinished_levelStatistics())
        record["h"] = json11::Json::array{user->getAndroidVersion(), user->getDeviceName(),
                                          user->getDeviceResolution(), user->getCurrentLanguageCode(),
                                          user->getCountryCode()};
    // The text is compressed only if there is one and this level's record is not marked as
    // finished. Otherwise, or if the compressed result is empty, "r" is left out altogether.
    const std::string packed =
        text.empty() || file->isSendScreenRecordFinished(level) ? std::string()
                                                                : QuorvidTool::getInstance()->compress(text);
    if (!packed.empty()) record["r"] = packed;
    return record;
}

// Posts the record and captures plain values plus a weak pointer rather than this, because the
// reply can come after the instance is gone.
void QuorvidLevelStatistics::postLevelRecord(const json11::Json& record, int group, int level, int type) {
    const std::weak_ptr<bool> alive = _alive;
    QuorvidNet::getInstance()->post(
        NET_ACT_LEVEL_STATS, postBody("203", record),
        [alive, group, level, type](const std::string& reply) {
            if (alive.expired() || !acceptedReply(reply)) return;
            QuorvidFile* file = QuorvidFile::getInstance();
            // Only an accepted reply reaches these writes; after a failed one the marks and clicks
            // stay, and the next record carries them again. The clicks belong to level - 1, the
            // level levelRecord took them from.
            file->setFirstLevelState(group, level, type);
            file->setLevelAdClickSendFinished(level - 1);
            file->setLevelAdClick(level - 1, 0);
            file->setDeviceInfoSendFinish_levelStatistics(true);
        },
        1, 5);
}

void QuorvidLevelStatistics::setLevelGameSpareForIndex(int index, int value) {
    // The cast covers both bounds with one test: -1 becomes a huge unsigned number and fails it
    // just as 10 does.
    if (static_cast<unsigned>(index) < _levelGameSpareList.size())
        _levelGameSpareList[static_cast<size_t>(index)] = value;
}

void QuorvidLevelStatistics::setPlayerGameSpareForIndex(int index, int value) {
    if (static_cast<unsigned>(index) < _playerGameSpareList.size())
        _playerGameSpareList[static_cast<size_t>(index)] = value;
}

int QuorvidLevelStatistics::getPlayerGameSpare(int index) const {
    // An index outside the list answers 0, the same as a spare that was never set.
    return static_cast<unsigned>(index) < _playerGameSpareList.size()
               ? _playerGameSpareList[static_cast<size_t>(index)]
               : 0;
}

// A stored 0 means not yet asked. Both levelRecord and replayRecord call this, so whichever runs
// first fixes the day, and a later change of time zone does not move it.
int64_t QuorvidLevelStatistics::getUpladReplayFirstTime() {
    const int stored = QuorvidPlatform::getLongForKey(kUploadReplayFirstTimeKey, 0);
    if (stored != 0) return stored;
    const std::time_t now = static_cast<std::time_t>(QuorvidTool::getCurTimeSec());
    std::tm local{};
    localtime_r(&now, &local);
    // Asked first at 15:42:10 local time, this leaves 00:00:00 of the same day, which mktime turns
    // back into seconds since the epoch.
    local.tm_sec = local.tm_min = local.tm_hour = 0;
    const int64_t midnight = static_cast<int64_t>(std::mktime(&local));
    QuorvidPlatform::setLongForKey(kUploadReplayFirstTimeKey, static_cast<int>(midnight));
    return midnight;
}

// Unlike in levelRecord, "r" is always present here and is an empty string when there is no text.
json11::Json QuorvidLevelStatistics::replayRecord(int group, int level, int state, const std::string& text,
                                                  int shots, int seconds, int totalSkill, int result,
                                                  int channel, int spare1, int spare2, int spare3) {
    // The order is the format. Seconds come before shots here, while the parameters give shots
    // first; both are int, so a swap would compile unnoticed.
    const json11::Json::array info{static_cast<double>(getUpladReplayFirstTime()),
                                   QuorvidUserData::getInstance()->getRandomUUID(),
                                   QuorvidUserData::getInstance()->getAppVersion(),
                                   group,
                                   level,
                                   state,
                                   seconds,
                                   shots,
                                   totalSkill,
                                   result,
                                   channel,
                                   spare1,
                                   spare2,
                                   spare3};
    return json11::Json::object{{"p", QuorvidPlatform::getPackageName()},
                                {"p_i", info},
                                {"r", text.empty() ? std::string() : QuorvidTool::getInstance()->compress(text)}};
}

void QuorvidLevelStatistics::statistics_uploadReplay(int group, int level, int state, const std::string& text,
                                                     int shots, int seconds, int totalSkill, int result,
                                                     int channel, int spare1, int spare2, int spare3) {
    // Filled in the order of the struct's fields, so reordering those would misplace values
    // silently. It is set ahead of the sampling check, and the three spares are not kept.
    _lastReplay = ReplayReport{group, level, state, text, shots, seconds, totalSkill, result, channel};
    _hasReplay = true;
    engine::log("level statistics: replay group %d level %d state %d, %zu characters of record, %d shots, %d s",
                group, level, state, text.size(), shots, seconds);
    if (!isSampled()) return;
    const json11::Json record =
        replayRecord(group, level, state, text, shots, seconds, totalSkill, result, channel, spare1, spare2, spare3);
    // The reply changes no stored state and the callback captures nothing, so it needs no check
    // that the instance still exists.
    QuorvidNet::getInstance()->post(
        NET_ACT_REPLAY, postBody("301", record),
        [](const std::string& reply) {
            std::string error;
            json11::Json::parse(reply, error);
        },
        1, 5);
}
