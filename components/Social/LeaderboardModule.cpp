/*
 * Simulates a star tournament held in one record: a row for each bot and one for the player, whose
 * index is cached in _myRow. A won level drives it: signup builds the rows, recalculateLeaderborad
 * adds growth over time, ranks and ends the run, and playerSuccessLevel hands out pending stars.
 * Only recalculateLeaderborad turns a running record into an ended one, so getReward needs it to
 * have run after the expiry. The debt is saved before the inventory is asked to pay, and load
 * settles one left by an earlier run.
 */
#include "components/Social/LeaderboardModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "ConfigUtils.h"
#include "CoreFunc.h"
#include "TimeModule.h"
#include "components/Social/LeaderboardRecord.h"
#include "components/Social/LeaderboardRewardUI.h"
#include "components/Social/NamesMgr.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "sdk/GameBridge.h"

namespace {

// Stars a bot gains per period before the lead multiplier, by bot index.
constexpr float kBotGrowthFactors[LeaderboardModule::kBotCount] = {
    1.0f,  0.85f, 0.83f, 0.65f, 0.63f, 0.61f, 0.59f, 0.57f, 0.55f, 0.53f, 0.51f, 0.49f, 0.47f,
    0.36f, 0.35f, 0.34f, 0.33f, 0.32f, 0.31f, 0.30f, 0.29f, 0.28f, 0.27f, 0.26f, 0.25f, 0.24f,
    0.23f, 0.22f, 0.21f, 0.20f, 0.19f, 0.18f, 0.17f, 0.16f, 0.15f, 0.14f, 0.13f, 0.12f, 0.11f,
    0.10f, 0.09f, 0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.03f, 0.02f, 0.01f,
};

// The top budget of every sign-up level up to lastLevel.
struct BudgetStep {
    int lastLevel;
    int budget;
};
// The lookup takes the first step whose lastLevel is not below the level, so the steps must stay
// in ascending order. Level 40 gives 57, level 41 gives 53, and level 361 falls through to
// kBudgetAbove.
constexpr BudgetStep kBudgets[] = {{40, 57},  {60, 53},  {80, 49},  {100, 45}, {120, 41},
                                   {150, 37}, {180, 33}, {210, 29}, {270, 25}, {360, 21}};
constexpr int kBudgetAbove = 17;

constexpr const char* kMyName = "ME";
constexpr int64_t kLongPeriod = 1800;
constexpr int64_t kShortPeriod = 300;
constexpr int64_t kShortSpan = 180;
// Far past any device clock (year 36812); a start beyond it is no start.
constexpr int64_t kLatestStart = int64_t{1} << 40;

// Never saved: every bot made in this process takes the next one.
int s_botCounter = 0;

// The key under which the inventory pays the reward of the tournament started then.
std::string rewardKeyOf(int64_t startTime) {
    // Load rebuilds this key to check a saved debt, so a changed format would make debts already
    // on disk fail isSoundOwedReward and be dropped.
    return "tournament-" + std::to_string(startTime);
}

// A reward a collected record may owe: one good under its tournament's key,
// gold or bombs, at most what the first place of its kind pays.
bool isSoundOwedReward(const ProtoCommon::LeaderboardData& data) {
    const ProtoCommon::PendingReward& owed = data.owedreward();
    if (data.status() != LeaderboardStatus_Collected || owed.goods_size() != 1 ||
        owed.key() != rewardKeyOf(data.starttime()))
        return false;
    bool gold = false;
    // The caps come from the places that pay most of each kind: 1000 gold at place 0, 3 bombs at
    // place 3. A debt of 1001 gold, 4 bombs or another item is refused.
    const int mostGold = LeaderboardModule::rewardFor(0, gold);
    const int mostBombs = LeaderboardModule::rewardFor(3, gold);
    const ProtoCommon::ItemModuleProps& good = owed.goods(0);
    const int most = good.itemid() == ItemProp_Gold   ? mostGold
                     : good.itemid() == ItemProp_Bomb ? mostBombs
                                                      : 0;
    return good.count() > 0 && good.count() <= most;
}

// A row's stars cut to a whole number; a file's stars may be anything.
int wholeStars(float stars) {
    return engine::clampedCast<int>(stars);
}

TimeModule* timeModule() {
    return TimeModule::getInstance();
}

}  // namespace

void LeaderboardModule::resetForTest() {
    SingletonSlot<LeaderboardModule>::reset();
    // The counter lives outside the instance, so without this line bot ids would run on from the
    // previous test.
    s_botCounter = 0;
}

LeaderboardModule::LeaderboardModule() {
    // Seeding comes first because newRank draws the bots' names and stars.
    _random.setSeed(static_cast<uint64_t>(TimeModule::getLocalTime()) ^ engine::EffectRandom::kDefaultSeed);
    newRank(0, 0, 0);
    // newRank marks its record as running, so the state is taken back before load. These rows stay
    // in use when load finds nothing to read.
    _data.set_status(LeaderboardStatus_None);
    load();
}

void LeaderboardModule::load() {
    ProtoCommon::LeaderboardData loaded;
    const bool read = CoreFunc::protobufLoad(LeaderboardRecord::kSaveFileName, loaded);
    // A damaged file has been logged and kept aside; what it held before the
    // damage counts when it is a tournament at all.
    if (!read && loaded.players_size() == 0) return;
    bool repaired = false;
    if (loaded.status() < LeaderboardStatus_None || loaded.status() > LeaderboardStatus_Collected) {
        engine::log("tournament: %s holds state %d; read as no tournament", LeaderboardRecord::kSaveFileName,
                    loaded.status());
        loaded.set_status(LeaderboardStatus_None);
        repaired = true;
    }
    // A start outside the clock's range would overflow the end time.
    if (loaded.starttime() < 0 || loaded.starttime() > kLatestStart) {
        engine::log("tournament: %s starts at %lld; read as no tournament", LeaderboardRecord::kSaveFileName,
                    static_cast<long long>(loaded.starttime()));
        loaded.set_starttime(0);
        loaded.set_status(LeaderboardStatus_None);
        repaired = true;
    }
    // This check must follow the state and start repairs: a record reset to no tournament is no
    // longer collected, so its debt goes too.
    if (loaded.has_owedreward() && !isSoundOwedReward(loaded)) {
        engine::log("tournament: %s owes a reward no place pays (%s); dropped",
                    LeaderboardRecord::kSaveFileName, loaded.owedreward().key().c_str());
        loaded.clear_owedreward();
        repaired = true;
    }
    for (int i = 0; i < loaded.players_size(); ++i) {
        ProtoCommon::LeaderboardPlayer* row = loaded.mutable_players(i);
        // A NaN would break the strict ordering that std::stable_sort needs in sortBots.
        if (!std::isfinite(row->stars())) {
            row->set_stars(0.f);
            repaired = true;
        }
    }
    // Load does not save for the sake of a repair; the corrected values reach the file with the
    // next save of the record.
    if (repaired) engine::log("tournament: %s repaired on load", LeaderboardRecord::kSaveFileName);
    // The swap comes before the payment because payOwedReward settles and saves _data, not the
    // local copy.
    _data.Swap(&loaded);
    if (payOwedReward()) engine::log("tournament: the reward owed since an earlier run is paid");
    // The cached index still belongs to the rows the constructor built, so it is looked up again
    // in the loaded ones.
    findMyRow();
    if (_myRow < 0) {
        engine::log("tournament: %s has no row of the player; one with no stars is added",
                    LeaderboardRecord::kSaveFileName);
        ProtoCommon::LeaderboardPlayer* me = _data.add_players();
        me->set_name(kMyName);
        me->set_isself(true);
        _myRow = _data.players_size() - 1;
    }
    sortBots();
}

ProtoCommon::LeaderboardPlayer* LeaderboardModule::rowAt(int index) {
    // The pointer leads into _data and is valid only until newRank swaps in another record.
    return index >= 0 && index < _data.players_size() ? _data.mutable_players(index) : nullptr;
}

const ProtoCommon::LeaderboardPlayer* LeaderboardModule::getMyInfo() const {
    return _myRow >= 0 && _myRow < _data.players_size() ? &_data.players(_myRow) : nullptr;
}

void LeaderboardModule::findMyRow() {
    _myRow = -1;
    for (int i = 0; i < _data.players_size(); ++i)
        if (_data.players(i).isself()) {
            _myRow = i;
            return;
        }
}

int LeaderboardModule::getMyRank() const {
    const ProtoCommon::LeaderboardPlayer* me = getMyInfo();
    // This is the rank sortBots last stored; stars gained since then do not move it until the next
    // ranking.
    return me ? me->rank() : -1;
}

bool LeaderboardModule::isExpired() const {
    return timeModule()->getServerTime() >= getExpiredTime();
}

bool LeaderboardModule::saveData() {
    return LeaderboardRecord::save(_data);
}

// ---- a new tournament ---------------------------------------------------------------

void LeaderboardModule::signup(int stars, int) {
    if (!timeModule()->isServerTimeOK()) return;
    if (getStatus() == LeaderboardStatus_Running || getStatus() == LeaderboardStatus_Ended) return;
    if (MPlayerData::getInstance()->getLastLevel() < kUnlockLevel) return;
    const int64_t now = timeModule()->getServerTime();
    newRank(now, MPlayerData::getInstance()->getLastLevel(), stars);
    saveData();
    PushNotificationInfo info;
    // 255600 seconds is the run of 259200 less 3600, the hour named in the text, so duration,
    // delay and text must change together.
    info.delay = kNotificationDelay;
    info.title = "Star Tournament";
    info.body = "only one hour left, let's make the final sprint!";
    info.key = kNotificationKey;
    pushTimeInterval(info);
}

void LeaderboardModule::newRank(int64_t startTime, int level, int stars) {
    const int g = std::min(stars, 3);
    // The reward counts per place are the only field carried over from the old record.
    const std::string rewardTimes = _data.gotrewardtimes();
    ProtoCommon::LeaderboardData fresh;
    fresh.set_gotrewardtimes(rewardTimes);
    fresh.set_status(LeaderboardStatus_Running);
    fresh.set_starttime(startTime);
    fresh.set_signuplevel(level);
    fresh.set_weekdaylastshown(-1);

    int min = 1;
    int top = 1;
    getStartCountMinMax(level, min, top, nullptr);
    std::vector<int> budgets;
    // Budgets count down from top and wrap before reaching 0. With top 21, bots 0 to 20 get 21
    // down to 1 and bot 21 gets 21 again.
    for (int f = 0; f < kBotCount; ++f) budgets.push_back(top - f % top);

    for (int i = 0; i < kBotCount; ++i) {
        ProtoCommon::LeaderboardPlayer* bot = fresh.add_players();
        // Counting up before use keeps id 0 for the player's row.
        bot->set_playerid(++s_botCounter);
        const UGender gender = draw() % 2 == 0 ? UGender_Male : UGender_None;
        bot->set_name(NamesMgr::getInstance()->randomName(gender, [this] { return draw(); }));
        bot->set_malename(gender == UGender_Male);
        const int budget = budgets[static_cast<size_t>(i)];
        // 2g + 1 is at least 1 for the 0 to 3 stars of a sign-up; a negative
        // count from a caller reads as none.
        const int spread = 2 * std::max(g, 0) + 1;
        // A sign-up with 3 stars gives a spread of 7, so a bot opens with 1 to 7 stars. The cap at
        // its budget keeps the pending rest from going negative: budget 57 and 4 opening stars
        // leave 53 for playerSuccessLevel.
        const int first = std::min(draw() % spread + 1, budget);
        bot->set_stars(static_cast<float>(first));
        bot->set_pendingstars(budget - first);
        bot->set_isself(false);
        bot->set_rank(-1);
        // The index picks the bot's growth factor. It stays with the bot, while its rank changes
        // with each ranking.
        bot->set_botindex(i);
        // With 0 here the first recalculation counts growth from the tournament's start, the later
        // of the two times.
        bot->set_lastupdatetime(0);
    }
    ProtoCommon::LeaderboardPlayer* me = fresh.add_players();
    me->set_playerid(0);
    me->set_name(kMyName);
    me->set_isself(true);
    me->set_stars(static_cast<float>(std::max(g, 0)));
    _data.Swap(&fresh);
    _myRow = _data.players_size() - 1;
}

void LeaderboardModule::getStartCountMinMax(int level, int& min, int& max, IAPPlacement* placement) {
    min = 1;
    max = kBudgetAbove;
    for (const BudgetStep& step : kBudgets)
        if (level <= step.lastLevel) {
            max = step.budget;
            break;
        }
    if (placement) *placement = 0;
}

// ---- growth and ranking ---------------------------------------------------------------

void LeaderboardModule::recalculateLeaderborad() {
    // Without a trusted clock neither growth nor the end can be judged, so only the ranks are
    // refreshed and nothing is saved.
    if (!timeModule()->isServerTimeOK()) {
        sortBots();
        return;
    }
    if (getStatus() != LeaderboardStatus_Running) return;
    int64_t now = timeModule()->getServerTime();
    // Growth stops at the end: a recalculation five days after the start credits three days.
    if (isExpired()) now = getExpiredTime();
    const ProtoCommon::LeaderboardPlayer* me = getMyInfo();
    const int myStars = me ? wholeStars(me->stars()) : 0;
    for (int i = 0; i < _data.players_size(); ++i) {
        if (i == _myRow) continue;
        ProtoCommon::LeaderboardPlayer* row = _data.mutable_players(i);
        // Growth never reaches back before the start (a file's time may be anything).
        const int64_t from = std::max(row->lastupdatetime(), _data.starttime());
        // Stored before the elapsed test, so a saved time ahead of the clock is pulled back to now
        // and growth resumes from there.
        row->set_lastupdatetime(now);
        const int64_t elapsed = now - from;
        if (elapsed <= 0) continue;
        // The gap picks the unit: 150 seconds count as half of a 300-second period, 900 seconds as
        // half of an 1800-second one.
        const int64_t period = elapsed >= kShortSpan ? kLongPeriod : kShortPeriod;
        row->set_stars(row->stars() + calStarCount(myStars, *row, elapsed, period));
    }
    // Ranking follows growth and precedes the save, so an ended record holds the final places that
    // getReward pays by.
    sortBots();
    if (isExpired()) _data.set_status(LeaderboardStatus_Ended);
    saveData();
}

float LeaderboardModule::calStarCount(int botIndex, int myStars, int botStars) {
    // The index may come from a saved row, so it is checked before it reaches the factor table.
    if (botIndex < 0 || botIndex >= kBotCount) return 0.f;
    // The difference is the bot's lead, taken in 64 bits so that extreme counts cannot overflow.
    // Bot 3 with 40 stars against the player's 45 has a lead of -5, so it gains 1.25 * 0.65 =
    // 0.8125 per period.
    const int64_t d = static_cast<int64_t>(botStars) - myStars;
    float m = 0.5f;
    if (d < -100)
        m = 0.9f;
    else if (d <= -51)
        m = 1.0f;
    else if (d <= -11)
        m = 1.1f;
    else if (d <= 0)
        m = 1.25f;
    else if (d <= 10)
        m = 1.0f;
    else if (d <= 50)
        m = 0.75f;
    return m * kBotGrowthFactors[botIndex];
}

float LeaderboardModule::calStarCount(int myStars, const ProtoCommon::LeaderboardPlayer& row, int64_t elapsed,
                                      int64_t period) {
    if (elapsed <= 0 || period <= 0) return 0.f;
    const float e = static_cast<float>(elapsed) / static_cast<float>(period);
    const float wholePeriods = std::floor(e);
    const int64_t periods = static_cast<int64_t>(wholePeriods);
    float total = row.stars();
    // The lead is worked out anew for each period, so the multiplier changes as the bot catches up
    // or pulls away. 4500 seconds in periods of 1800 make two full steps here and a half step
    // below. A recalculation spans at most 259200 seconds, so at most 144 full steps.
    for (int64_t p = 0; p < periods; ++p) total += calStarCount(row.botindex(), myStars, wholeStars(total));
    const float part = e - wholePeriods;
    if (part > 0.f) total += calStarCount(row.botindex(), myStars, wholeStars(total)) * part;
    return total - row.stars();
}

void LeaderboardModule::sortBots() {
    // The player's row is dereferenced below, so there must be one.
    if (_myRow < 0) return;
    std::vector<ProtoCommon::LeaderboardPlayer*> rows;
    ProtoCommon::LeaderboardPlayer* me = rowAt(_myRow);
    for (int i = 0; i < _data.players_size(); ++i)
        if (i != _myRow) rows.push_back(_data.mutable_players(i));
    // Only pointers are sorted; the rows keep their positions in the record, so _myRow stays
    // valid. Equal bots keep their row order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ProtoCommon::LeaderboardPlayer* a, const ProtoCommon::LeaderboardPlayer* b) {
                         return a->stars() > b->stars();
                     });
    // This default holds when every bot has more whole stars than the player, who then comes last.
    size_t place = rows.size();
    if (_debugMode) {
        // The console's number may be anything: the places run from 0 to the bots' count.
        place = static_cast<size_t>(std::clamp(debugRank, 0, static_cast<int>(rows.size())));
    } else {
        const int mine = wholeStars(me->stars());
        // Places go by whole stars and the player wins ties: a bot with 12.9 stars ranks behind a
        // player with 12.
        for (size_t i = 0; i < rows.size(); ++i)
            if (!(wholeStars(rows[i]->stars()) > mine)) {
                place = i;
                break;
            }
    }
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(place), me);
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->set_rank(static_cast<int>(i));
}

void LeaderboardModule::getPlayerList(std::vector<ProtoCommon::LeaderboardPlayer*>& out) {
    // Entries the caller already had in out stay in front, unsorted.
    const size_t first = out.size();
    for (int i = 0; i < _data.players_size(); ++i) out.push_back(_data.mutable_players(i));
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const ProtoCommon::LeaderboardPlayer* a, const ProtoCommon::LeaderboardPlayer* b) {
                         return a->rank() < b->rank();
                     });
}

// ---- the player's wins ----------------------------------------------------------------

int LeaderboardModule::getRatio(const std::vector<int>& weights) {
    // A 31-bit draw scaled by 2^-31 is at least 0 and below 1, so it falls into one of the shares
    // below.
    const double x = static_cast<double>(draw()) * std::ldexp(1.0, -31);
    long long sum = 0;
    for (int w : weights) sum += w;
    // An empty or zero-sum list would lead to a division by zero, so it yields index 0.
    if (sum <= 0) return 0;
    long long before = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const long long upTo = before + weights[i];
        // Each weight owns a share of the range from 0 to 1. For {1, 2, 3}, index 0 covers draws
        // below 1/6, index 1 those up to 1/2 and index 2 the rest.
        if (static_cast<double>(before) / sum <= x && x < static_cast<double>(upTo) / sum)
            return static_cast<int>(i);
        before = upTo;
    }
    return 0;
}

void LeaderboardModule::playerSuccessLevel() {
    if (getStatus() != LeaderboardStatus_Running) return;
    const ProtoCommon::LeaderboardPlayer* me = getMyInfo();
    const float myStars = me ? me->stars() : 0.f;
    for (int i = 0; i < _data.players_size(); ++i) {
        if (i == _myRow) continue;
        ProtoCommon::LeaderboardPlayer* row = _data.mutable_players(i);
        // Gains come out of the budget set at sign-up; a bot that has used it up grows with time
        // alone.
        if (row->pendingstars() <= 0) continue;
        const float d = row->stars() - myStars;
        // A bot at least 3 stars ahead gains 1. From 2 behind to less than 1 ahead, {1, 4, 9}
        // gives 3 stars in 9 of 14 draws; elsewhere {1, 2, 3} does so in half. Adding 1 turns the
        // drawn index into stars.
        int candidate = 1;
        if (d >= 3.f)
            candidate = 1;
        else if (d >= 1.f)
            candidate = getRatio({1, 2, 3}) + 1;
        else if (d >= -2.f)
            candidate = getRatio({1, 4, 9}) + 1;
        else
            candidate = getRatio({1, 2, 3}) + 1;
        // With 2 stars pending, a draw of 3 pays 2 and leaves the budget at 0.
        const int gain = std::min(candidate, row->pendingstars());
        row->set_pendingstars(std::max(row->pendingstars() - gain, 0));
        row->set_stars(row->stars() + static_cast<float>(gain));
    }
}

void LeaderboardModule::addPlayerStarCount(int level, int stars, int force) {
    if (getStatus() != LeaderboardStatus_Running || stars <= 0) return;
    // The stars of the sign-up win are already in the player's row from newRank.
    if (force == 0 && level == _data.signuplevel()) return;
    ProtoCommon::LeaderboardPlayer* me = getMyInfo();
    if (!me) return;
    // The sum is made in 64 bits because a count clamped to the largest int would overflow when
    // stars are added.
    me->set_stars(static_cast<float>(static_cast<int64_t>(wholeStars(me->stars())) + std::min(stars, 3)));
    saveData();
}

// ---- the reward -------------------------------------------------------------------------

int LeaderboardModule::rewardFor(int rank, bool& gold) {
    // Ranks start at 0, so ten places pay; the -1 of a record without a player's row pays nothing.
    // Places 0 and 3 must remain the highest of their kind, as isSoundOwedReward takes its caps
    // from them.
    gold = rank >= 0 && rank <= 2;
    switch (rank) {
        case 0:
            return 1000;
        case 1:
            return 500;
        case 2:
            return 250;
        case 3:
        case 4:
            return 3;
        case 5:
        case 6:
            return 2;
        case 7:
        case 8:
        case 9:
            return 1;
        default:
            return 0;
    }
}

std::string LeaderboardModule::rewardKey() const {
    return rewardKeyOf(_data.starttime());
}

bool LeaderboardModule::getReward() {
    if (getStatus() != LeaderboardStatus_Ended) return false;
    const int rank = getMyRank();
    bool gold = false;
    const int count = rewardFor(rank, gold);
    // The collected state, the place counted and the reward owed: one write.
    const std::string timesBefore = _data.gotrewardtimes();
    if (count > 0) {
        std::map<int, int> times;
        ConfigUtils::split2Map(_data.gotrewardtimes(), times, ';', '-');
        // A place not yet counted starts at 0 in the map, and a count at the int limit stays
        // there.
        if (times[rank] < std::numeric_limits<int>::max()) times[rank] += 1;
        _data.set_gotrewardtimes(ConfigUtils::map2str(times, ';', '-'));
        ProtoCommon::PendingReward* owed = _data.mutable_owedreward();
        owed->set_key(rewardKey());
        owed->set_placement(0);
        // No earlier debt can be here, since load keeps one only in the collected state. That
        // leaves exactly one good, as isSoundOwedReward demands after a restart.
        ProtoCommon::ItemModuleProps* good = owed->add_goods();
        good->set_itemid(gold ? ItemProp_Gold : ItemProp_Bomb);
        good->set_count(count);
    }
    _data.set_status(LeaderboardStatus_Collected);
    if (!saveData()) {
        // Nothing has been paid yet, so putting back these three fields lets the player collect
        // again later.
        _data.set_status(LeaderboardStatus_Ended);
        _data.set_gotrewardtimes(timesBefore);
        _data.clear_owedreward();
        engine::log(
            "tournament: the collected state could not be saved; the reward of place %d (%d %s) is not paid",
            rank, count, gold ? "gold" : "bombs");
        return false;
    }
    // A place without a reward still counts as collected, with no popup.
    if (count <= 0) return true;
    // The popup depends on the payment being made now, the return value only on the saved state.
    if (payOwedReward()) LeaderboardRewardUI::popup(gold, count, nullptr);
    return true;
}

bool LeaderboardModule::payOwedReward() {
    // The inventory works on _data itself and gets the callback to write the record back; the
    // result of that save is not passed on.
    return ItemModule::getInstance()->settleOwedRewardOf(_data, [this] { saveData(); });
}

int LeaderboardModule::getGotRewardTimes(int rank) const {
    std::map<int, int> times;
    ConfigUtils::split2Map(_data.gotrewardtimes(), times, ';', '-');
    const auto it = times.find(rank);
    return it == times.end() ? 0 : it->second;
}

void LeaderboardModule::setGotRewardTimes(int rank, int times) {
    std::map<int, int> all;
    ConfigUtils::split2Map(_data.gotrewardtimes(), all, ';', '-');
    // Replaces the count of this place, where getReward adds to it, and keeps those of the others.
    all[rank] = times;
    _data.set_gotrewardtimes(ConfigUtils::map2str(all, ';', '-'));
    saveData();
}

// ---- the popup gate, flags, console -------------------------------------------------------

bool LeaderboardModule::whetherShowUI() const {
    TimeModule::Date date;
    timeModule()->getServerTime(&date);
    return date.weekday != _data.weekdaylastshown();
}

void LeaderboardModule::setUIShown() {
    TimeModule::Date date;
    timeModule()->getServerTime(&date);
    // Unlike setWeekLastShown this does not save; the day reaches the file with the next save of
    // the record.
    _data.set_weekdaylastshown(date.weekday);
}

void LeaderboardModule::setWeekLastShown(int weekday) {
    _data.set_weekdaylastshown(weekday);
    saveData();
}

void LeaderboardModule::setRenamed(bool renamed) {
    if (_data.isrenamed() == renamed) return;
    _data.set_isrenamed(renamed);
    saveData();
}

void LeaderboardModule::wipe() {
    // The rows stay as they are; state none is enough for the next signup to build new ones.
    _data.set_starttime(0);
    _data.set_status(LeaderboardStatus_None);
    saveData();
}

// ---- the level end ----------------------------------------------------------------------

namespace {

// A won level with stars signs up, recalculates and gives the bots their gains,
// except on the win that started the tournament.
void onLevelWon(LevelEnd& end) {
    if (end.stars <= 0) return;
    LeaderboardModule* tournament = LeaderboardModule::getInstance();
    // Read before signup, which may change it, so that a start can be told from a run already
    // under way.
    const int statusBefore = tournament->getStatus();
    tournament->signup(end.stars, end.level);
    // This gives new rows their first ranks. It may also end the run, and then playerSuccessLevel
    // returns at its own state test.
    tournament->recalculateLeaderborad();
    const bool justStarted =
        statusBefore != LeaderboardStatus_Running && tournament->getStatus() == LeaderboardStatus_Running;
    if (!justStarted) tournament->playerSuccessLevel();
}

// A champions play reports its stars to the player's row.
void onChampionLevelWon(LevelEnd& end) {
    // The 1 is force, so a champions win counts even on the sign-up level.
    LeaderboardModule::getInstance()->addPlayerStarCount(end.level, end.stars, 1);
}

// The constant exists for its initialiser, which adds both handlers to the table during static
// initialisation.
const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "LeaderboardModule::signup", &onLevelWon},
    {LevelEndEvent::Won, "LeaderboardModule::addPlayerStarCount", &onChampionLevelWon,
     &LevelEndTable::inChampionPlay},
});

}  // namespace
