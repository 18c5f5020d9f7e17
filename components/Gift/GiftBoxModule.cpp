/*
 * Keeps which gifts are unlocked, the pieces of each and the number of boxes opened, and works out
 * and pays what a new box holds. The constructor restores the stored state before it loads the two
 * tables, because the pools of locked gifts are built from the unlock bits. openBox counts the box
 * first, lets getPieceTypeLogic draw gifts from those pools and split the pieces, then stores the
 * counts and unlocks what is complete. Setters write through to UserDefault, but only openBox and
 * settleOwedCoins flush it. Coins go from an owed amount in the settings to a pending reward in
 * the inventory and are paid from there.
 */
#include "components/Gift/GiftBoxModule.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "app/CoreFunc.h"
#include "components/GamePower/GamePowerController.h"
#include "components/Gift/GiftBuffModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kGiftColumns[] = {"grade", "num", "level", "rate"};
constexpr const char* kRateColumns[] = {"1", "2", "3", "4"};
// Draws of gifts already chosen are drawn again; a table whose weights make a
// new gift nearly unreachable stops after this many draws.
constexpr int kMostDraws = 10000;

// A missing file reads as empty text, which the constructor takes as no table, so the module still
// starts without its configuration.
std::string readTable(const char* name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->isFileExist(name) ? files->getStringFromFile(name) : std::string();
}

// Sums are formed as long long and narrowed here, so a count at INT_MAX stays there when pieces
// are added instead of overflowing into a negative number.
int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// part × (rate / sum) truncated, in single-precision floats; 0 when the rates sum to nothing.
int shareOf(int part, int rate, int sum) {
    if (sum <= 0) return 0;
    // For example, part 28, rate 10 and sum 30 give 28 × 0.333 = 9.33, so 9 pieces.
    const float share = static_cast<float>(part) * (static_cast<float>(rate) / static_cast<float>(sum));
    // Float rounding can't hand out more than part. part must not be negative, because std::clamp
    // needs its lower bound at or below its upper one.
    return static_cast<int>(std::clamp(std::trunc(share), 0.f, static_cast<float>(part)));
}

}  // namespace

// The table loads after the unlock bits and counts are in place: loadConfigData pads the counts
// and writes them back, so loading it earlier would store zeros over the player's pieces.
GiftBoxModule::GiftBoxModule() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    _unlocked = static_cast<uint32_t>(store->getIntegerForKey(kUnlockKey, 0));
    // Gifts 2, 3 and 4 are unlocked at every start.
    for (int id : {2, 3, 4}) setIsUnlock(id, true);
    const std::string counts = store->getStringForKey(kCollectKey, "");
    if (!counts.empty()) {
        size_t start = 0;
        // Splits the text storeCounts writes: "3,0,12" becomes three entries whose position is the
        // gift id. The last entry has no comma after it and ends the loop.
        while (true) {
            const size_t comma = counts.find(',', start);
            _collected.push_back(counts.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    const std::string table = readTable(kConfigFile);
    if (!table.empty()) loadConfigData(table);
    const std::string rates = readTable(kRateFile);
    if (!rates.empty()) loadRateData(rates);
    _colNum = store->getIntegerForKey(kColNumKey, 0);
    if (store->getIntegerForKey(kCoinsOwedKey, 0) > 0) settleOwedCoins();
}

// The new table is checked and read into locals first, so a refused one leaves the rows, counts
// and pools as they were. Counts and pools are refreshed last because both depend on the new rows.
bool GiftBoxModule::loadConfigData(const std::string& text) {
    auto table = std::make_unique<ConfigData>(kConfigFile);
    table->loadText(text);
    for (const char* column : kGiftColumns) {
        if (!table->existField(column)) {
            engine::log("gift table %s: no column \"%s\"; the table is not taken", kConfigFile, column);
            return false;
        }
    }
    std::map<int, GiftRow> rows;
    int count = 0;
    for (const int32_t id : table->getIds()) {
        if (id < 0 || id >= kMaxGifts) {
            engine::log("gift table %s: id %d is out of 0 to %d; the row is left out", kConfigFile, id, kMaxGifts - 1);
            continue;
        }
        GiftRow r{table->getInt(id, "grade"), table->getInt(id, "num"), table->getInt(id, "level"),
                  table->getInt(id, "rate")};
        // A negative rate would shrink the sum that the shares are divided by, and so inflate the
        // other gifts' shares.
        if (r.rate < 0) {
            engine::log("gift table %s: gift %d has rate %d; taken as 0", kConfigFile, id, r.rate);
            r.rate = 0;
        }
        rows[id] = r;
        // The count is the highest id plus one, not the number of rows: ids 0, 2 and 5 give 6. Ids
        // in the gaps have no row, so code that walks the ids must cope with row() answering null.
        count = std::max(count, id + 1);
    }
    _table = std::move(table);
    _rows = std::move(rows);
    _giftCount = count;
    padCounts();
    buildPools();
    return true;
}

// The pools need no rebuilding here, because the weights are looked up at each draw.
bool GiftBoxModule::loadRateData(const std::string& text) {
    auto rates = std::make_unique<ConfigData>(kRateFile);
    rates->loadText(text);
    for (const char* column : kRateColumns) {
        if (!rates->existField(column)) {
            engine::log("gift weights %s: no column \"%s\"; the table is not taken", kRateFile, column);
            return false;
        }
    }
    _rates = std::move(rates);
    return true;
}

// Only ever grows the list, so counts beyond the end of a shorter table stay stored and are there
// again if a longer table is loaded.
void GiftBoxModule::padCounts() {
    const size_t rows = static_cast<size_t>(_giftCount);
    if (_collected.size() < rows) _collected.resize(rows, "0");
    storeCounts();
}

void GiftBoxModule::storeCounts() {
    std::string text;
    for (size_t i = 0; i < _collected.size(); ++i) {
        if (i) text += ",";
        text += _collected[i];
    }
    engine::UserDefault::getInstance()->setStringForKey(kCollectKey, text);
}

// Rows come out of the map in id order, so each fresh pool is ascending. A gift whose grade is not
// 1 to 4 lands in no pool and can't be drawn.
void GiftBoxModule::buildPools() {
    for (auto& pool : _pools) pool.clear();
    for (const auto& [id, r] : _rows)
        if (!isUnlock(id) && r.grade >= 1 && r.grade <= 4) _pools[r.grade - 1].push_back(id);
}

// The pointer goes into _rows and is good only until loadConfigData replaces the rows.
const GiftBoxModule::GiftRow* GiftBoxModule::row(int id) const {
    const auto it = _rows.find(id);
    return it == _rows.end() ? nullptr : &it->second;
}

// Answers a reference to the live pool, which setIsUnlock and buildPools change. Don't unlock
// gifts while iterating over it.
const std::vector<int>& GiftBoxModule::getPool(int giftGrade) const {
    static const std::vector<int> kNone;
    return giftGrade >= 1 && giftGrade <= 4 ? _pools[giftGrade - 1] : kNone;
}

bool GiftBoxModule::isUnlock(int id) const { return id >= 0 && id < kMaxGifts && ((_unlocked >> id) & 1u); }

// The bit and the pools change together, so an unlocked gift is not drawn again. The range check
// also keeps the shift below 32 bits.
void GiftBoxModule::setIsUnlock(int id, bool unlocked) {
    if (id < 0 || id >= kMaxGifts) {
        engine::log("gift box: gift %d is out of 0 to %d; its unlock is not kept", id, kMaxGifts - 1);
        return;
    }
    if (unlocked) {
        _unlocked |= 1u << id;
        for (auto& pool : _pools) {
            const auto it = std::find(pool.begin(), pool.end(), id);
            if (it == pool.end()) continue;
            pool.erase(it);
            break;
        }
    } else {
        _unlocked &= ~(1u << id);
        const GiftRow* r = row(id);
        if (r && r->grade >= 1 && r->grade <= 4) {
            std::vector<int>& pool = _pools[r->grade - 1];
            if (std::find(pool.begin(), pool.end(), id) == pool.end()) pool.push_back(id);
        }
    }
    // Gift 31 uses the sign bit, so the stored number can be negative. The constructor's cast back
    // to uint32_t restores the same bits.
    engine::UserDefault::getInstance()->setIntegerForKey(kUnlockKey, static_cast<int>(_unlocked));
}

// The buff gifts start again from 0 pieces, so the count with the new pieces must be stored before
// this call, as openBox does. Stored afterwards, it would undo the reset.
void GiftBoxModule::unlockLogic(int id) {
    if (id == kEnergyGift) {
        setCollectNum(id, 0);
        GiftBuffModule::getInstance()->setIsEnergyBuff(true);
    } else if (id == kAbsorbGift) {
        setCollectNum(id, 0);
        GiftBuffModule::getInstance()->setIsAbsorbBuff(true);
    } else {
        GamePowerController::getInstance()->setPropID(id);
    }
    setIsUnlock(id, true);
}

int GiftBoxModule::getCollectNum(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= _collected.size()) return 0;
    return CoreFunc::string2Int(_collected[static_cast<size_t>(id)]);
}

void GiftBoxModule::setCollectNum(int id, int count) {
    if (id < 0 || id >= _giftCount || static_cast<size_t>(id) >= _collected.size()) {
        engine::log("gift box: gift %d is not in the gift table; its count is not kept", id);
        return;
    }
    _collected[static_cast<size_t>(id)] = std::to_string(count);
    storeCounts();
}

void GiftBoxModule::addCollectNum(int id, int n) {
    setCollectNum(id, clampToInt(static_cast<long long>(getCollectNum(id)) + n));
}

int GiftBoxModule::getGiftTotalNum(int id) const {
    const GiftRow* r = row(id);
    return r ? r->num : 0;
}

int GiftBoxModule::getGiftGrade(int id) const {
    const GiftRow* r = row(id);
    return r ? r->grade : 0;
}

int GiftBoxModule::getGiftRate(int id) const {
    const GiftRow* r = row(id);
    return r ? r->rate : 0;
}

int GiftBoxModule::getGiftLevel(int id) const {
    const GiftRow* r = row(id);
    return r ? r->level : 0;
}

// A num of -1 marks a gift that has no number of pieces to complete. An id without a row also
// answers false.
bool GiftBoxModule::isCanLock(int id) const {
    const GiftRow* r = row(id);
    return r && r->num != -1;
}

bool GiftBoxModule::isRole(int id) const { return isCanLock(id) && id != kAbsorbGift && id != kEnergyGift; }

// Appends in ascending id order and does not clear out first; getCollectedRole does the same.
void GiftBoxModule::getUnlockRole(std::vector<int>& out) const {
    for (int id = 0; id < _giftCount; ++id)
        if (isCanLock(id) && isUnlock(id)) out.push_back(id);
}

void GiftBoxModule::getCollectedRole(std::vector<int>& out) const {
    for (int id = 0; id < _giftCount; ++id)
        if (isCanLock(id) && (isUnlock(id) || getCollectNum(id) > 0)) out.push_back(id);
}

std::string GiftBoxModule::getPropRoleName(int id) {
    switch (id) {
        case 0: return "spine_propRole_cat";
        case 2: return "spine_propRole_flash";
        case 3: return "spine_laserRole";
        case 4: return "spine_propRole_panda";
        case 5: return "spine_propRole_gorilla";
        case 8: return "spine_propRole_penguin";
        default: return "";
    }
}

// The array is indexed by box grade, as is the one in getMostGifts, so a new grade needs an entry
// in both and a wider range check.
int GiftBoxModule::getNum(GiftBoxGrade grade) {
    static const int kPieces[] = {7, 15, 32, 32};
    return grade >= 0 && grade <= 3 ? kPieces[grade] : 0;
}

int GiftBoxModule::getMostGifts(GiftBoxGrade grade) {
    static const int kMost[] = {2, 3, 5, 5};
    return grade >= 0 && grade <= 3 ? kMost[grade] : 0;
}

void GiftBoxModule::addGiftColNum(int n) { setGiftColNum(clampToInt(static_cast<long long>(_colNum) + n)); }

void GiftBoxModule::setGiftColNum(int n) {
    _colNum = n;
    engine::UserDefault::getInstance()->setIntegerForKey(kColNumKey, _colNum);
}

void GiftBoxModule::getPieceTypeLogic(GiftBoxGrade grade, std::map<int, int>& out) const {
    getPieceTypeLogic(grade, MPlayerData::getInstance()->getLastLevel(), out);
}

// The fixed boxes replace out, while a drawn box adds to it, so pass in an empty map. Without
// weights, or with no gift that can be drawn, out is left as it was.
void GiftBoxModule::getPieceTypeLogic(GiftBoxGrade grade, int lastLevel, std::map<int, int>& out) const {
    // The player's first and second boxes.
    if (_colNum == 1) {
        out = {{1, 3}, {2, 4}};
        return;
    }
    if (_colNum == 2) {
        out = {{1, 6}, {2, 6}, {5, 3}};
        return;
    }
    const int total = getNum(grade);
    const int most = getMostGifts(grade);
    if (total <= 0 || !_rates) return;
    // The weight columns count from 1 and the grades from 0, so grade 2 reads column "3".
    const std::string column = std::to_string(static_cast<int>(grade) + 1);
    // The two lists run in parallel: an index drawn from weights picks the gift at the same place
    // in ids, so both must be pushed together.
    std::vector<int> ids, weights;
    for (const auto& pool : _pools) {
        for (const int id : pool) {
            const GiftRow* r = row(id);
            if (!r || r->level > lastLevel) continue;
            if (!_rates->existId(id)) {
                engine::log("gift weights %s: no row for gift %d; it is left out", kRateFile, id);
                continue;
            }
            const int weight = _rates->getInt(id, column);
            if (weight < 1) continue;
            ids.push_back(id);
            weights.push_back(std::min(weight, kMaxWeight));
        }
    }
    // Never asks for more gifts than can be drawn; otherwise the loop would draw duplicates until
    // its limit.
    const size_t k = std::min(static_cast<size_t>(most), ids.size());
    std::set<int> chosen;
    // A gift drawn twice leaves the set's size unchanged, so the loop simply draws again. The set
    // also fixes the order of the split below: ascending id, not order of drawing.
    for (int draws = 0; chosen.size() < k; ++draws) {
        if (draws == kMostDraws) {
            engine::log("gift box: %zu of %zu gifts chosen after %d draws; the box holds those", chosen.size(), k,
                        kMostDraws);
            break;
        }
        const int index = CoreFunc::getRandomIndexForRatioArray1(weights);
        if (index < 0) break;
        chosen.insert(ids[static_cast<size_t>(index)]);
    }
    if (chosen.empty()) return;

    // First pass: a gift whose share is more than it still needs takes only that.
    int rateSum = 0;
    for (const int id : chosen) rateSum += row(id)->rate;
    const int n = static_cast<int>(chosen.size());
    int position = 0, handed = 0, cappedRate = 0, cappedPieces = 0;
    std::vector<int> left;
    for (const int id : chosen) {
        const GiftRow* r = row(id);
        // A gift without a total has no need to be capped by, so it goes straight to the second
        // pass. It does not advance position, yet its rate counts in rateSum.
        if (r->num == -1) {
            left.push_back(id);
            continue;
        }
        const int need = clampToInt(std::max(0LL, static_cast<long long>(r->num) - getCollectNum(id)));
        ++position;
        const int share = position == n ? total - handed : shareOf(total, r->rate, rateSum);
        if (share > need) {
            out[id] = need;
            cappedRate += r->rate;
            cappedPieces += need;
            handed += need;
        } else {
            handed += share;
            left.push_back(id);
        }
    }
    // Second pass: the rest split what the capped gifts left, the last taking the remainder.
    const int restRate = rateSum - cappedRate;
    const int restPieces = total - cappedPieces;
    int given = 0;
    for (size_t j = 0; j < left.size(); ++j) {
        const int id = left[j];
        const int pieces =
            j + 1 == left.size() ? std::max(0, restPieces - given) : shareOf(restPieces, row(id)->rate, restRate);
        out[id] = pieces;
        given += pieces;
    }
}

namespace {

// A stable exchange sort of neighbours: before(a, b) moves b ahead of a.
template <class Before>
void exchangeSort(std::vector<int>& ids, Before before) {
    // Written as pass + 1 < size because size - 1 would wrap around on an empty list. Equal
    // neighbours are not swapped as long as before is strict, which keeps the sort stable.
    for (size_t pass = 0; pass + 1 < ids.size(); ++pass)
        for (size_t i = 0; i + 1 < ids.size() - pass; ++i)
            if (before(ids[i + 1], ids[i])) std::swap(ids[i], ids[i + 1]);
}

}  // namespace

void GiftBoxModule::sortRoles(std::vector<int>& unlocked, std::vector<int>& collecting) {
    GiftBoxModule* gifts = getInstance();
    exchangeSort(unlocked, [gifts](int a, int b) { return gifts->getGiftGrade(a) < gifts->getGiftGrade(b); });
    // A gift with 5 of 10 pieces (0.5) comes ahead of one with 12 of 30 (0.4). Totals of 0 or -1
    // count as 0, which avoids a division by zero.
    const auto fraction = [gifts](int id) {
        const int total = gifts->getGiftTotalNum(id);
        return total > 0 ? static_cast<float>(gifts->getCollectNum(id)) / static_cast<float>(total) : 0.f;
    };
    exchangeSort(collecting, [&fraction](int a, int b) { return fraction(a) > fraction(b); });
}

// With num 10, a count of 8 gives 90 and is not complete, while 9 gives 100 and is.
bool GiftBoxModule::completesAt(int id, int count) const {
    const GiftRow* r = row(id);
    if (id == kCoinGift || !r || r->num == -1) return false;
    return (static_cast<float>(count) + 1.f) / static_cast<float>(r->num) * 100.f >= 100.f;
}

// The order matters: count the box, draw it, then store pieces and unlocks, and flush before any
// coins move. The draw finishes before the loop starts, so unlocks made in the loop can't change
// the pools being read.
std::map<int, GiftBoxModule::Opened> GiftBoxModule::openBox(GiftBoxGrade grade) {
    settleOwedCoins();
    addGiftColNum(1);
    std::map<int, int> contents;
    getPieceTypeLogic(grade, contents);
    std::map<int, Opened> box;
    int coins = 0;
    for (const auto& [id, pieces] : contents) {
        Opened& opened = box[id];
        // Read before the new pieces are stored, so the caller can show the progress from the old
        // count to the new one.
        opened.before = getCollectNum(id);
        opened.pieces = pieces;
        if (id == kCoinGift) coins = clampToInt(static_cast<long long>(coins) + pieces);
        const int after = clampToInt(static_cast<long long>(opened.before) + pieces);
        setCollectNum(id, after);
        opened.unlocks = completesAt(id, after);
        if (opened.unlocks) unlockLogic(id);
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Written even when the box has no coins, so that 0 goes to disk in the same write as the rest
    // of the box.
    store->setIntegerForKey(kCoinsOwedKey, coins);
    // The box's one write: its count, pieces, unlocks and the coins it owes.
    // Coins a failed write owes wait until a later write holds them.
    if (!store->flush()) {
        engine::log("gift box: the box could not be written; its %d coins wait until it is kept", coins);
        return box;
    }
    if (coins > 0) payOwedCoins(coins);
    return box;
}

// Runs from the constructor when coins are owed and at the start of openBox. A reward the
// inventory already holds is dealt with before the owed amount is read, so the read sees the
// settings as that step left them.
void GiftBoxModule::settleOwedCoins() {
    // The inventory pays a kept box reward when it loads; one it holds now is paid here.
    ItemModule* inventory = ItemModule::getInstance();
    if (const ProtoCommon::PendingReward* pending = inventory->getPendingReward(kPendingKey)) {
        ItemModule::spendPendingCount(*pending);
        inventory->payPendingReward(kPendingKey);
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int owed = store->getIntegerForKey(kCoinsOwedKey, 0);
    if (owed <= 0) return;
    // Only a debt on disk is paid: the box that owes it may not be kept yet.
    if (!store->flush()) {
        engine::log("gift box: %d coins owed stay unpaid until the box's write holds", owed);
        return;
    }
    payOwedCoins(owed);
}

// Hold, spend, pay, in this order: the inventory must have the reward before the debt is touched,
// or a stop in between could lose the coins. The record names the owed key and the amount, so
// settleOwedCoins can finish the same steps from it later.
void GiftBoxModule::payOwedCoins(int coins) {
    ProtoCommon::PendingReward pending;
    pending.set_key(kPendingKey);
    pending.set_placement(0);
    auto* good = pending.add_goods();
    good->set_itemid(ItemProp_Gold);
    good->set_count(coins);
    pending.set_spendkey(kCoinsOwedKey);
    pending.set_spendfrom(coins);
    pending.set_spendamount(coins);
    ItemModule* inventory = ItemModule::getInstance();
    // A failed save keeps the debt in stored settings for the next try.
    if (!inventory->holdPendingReward(pending)) {
        engine::log("gift box: the box's %d coins could not be kept with the inventory; paid later", coins);
        return;
    }
    ItemModule::spendPendingCount(pending);
    inventory->payPendingReward(kPendingKey);
}

namespace {

// getInstance creates the module on first use, so a won level can be what loads the tables and
// settles owed coins, although statisticsLevel itself is empty.
void onLevelWon(LevelEnd&) { GiftBoxModule::getInstance()->statisticsLevel(); }

// The constant exists for its initialiser, which registers the handler during static
// initialisation, so nothing has to call this file to set it up.
const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "GiftBoxModule::statisticsLevel", &onLevelWon,
                                            &LevelEndTable::wonOutsideChampionPlay}});

}  // namespace
