/*
 * Keeps one player's usage record in memory and converts it to and from the JSON text held in the
 * settings. init first takes device and app facts from their sources and zeroes the counters, then
 * either reads the stored text over them or starts fresh. Days are held as retained pointers, one
 * per slot, and an empty slot is null. Writing has two steps, so that the ad statistics can be
 * filled in at one moment and the text made from the record later.
 */
#include "gtuser2/GTDataUser.h"

#include <cfloat>
#include <cmath>
#include <new>

#include "DeviceIdUtils.h"
#include "QuorvidAd/worth/AdWorthStatistic.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "QuorvidUserData.h"
#include "Tool/QuorvidTool.h"
#include "Tool/ToolFunctions.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "json11/json11.h"

namespace gtuser2 {

namespace {

// Ad worth is kept in whole thousandths, since the custom integers hold int only: 0.0123 becomes
// 12.
int worth1000(float worth) {
    return engine::clampedCast<int>(worth * 1000.f);
}

// Converting a double outside float's range is undefined in C++, so such values stop at FLT_MAX; a
// text number like 1e999, which can parse to infinity, ends there too. NaN becomes 0, as it would
// pass both comparisons and then spoil each sum made with it.
float storedFloat(const json11::Json& value) {
    const double d = value.number_value();
    if (std::isnan(d)) return 0.f;
    if (d >= double{FLT_MAX}) return FLT_MAX;
    if (d <= -double{FLT_MAX}) return -FLT_MAX;
    return static_cast<float>(d);
}

}  // namespace

GTDataUser* GTDataUser::create() {
    auto* record = new (std::nothrow) GTDataUser();
    if (!record) return nullptr;
    return engine::finishCreate(record, record->init());
}

GTDataUser* GTDataUser::createUnstored() {
    auto* record = new (std::nothrow) GTDataUser();
    if (!record) return nullptr;
    return engine::finishCreate(record, record->init(false));
}

GTDataUser::~GTDataUser() {
    _clearDays();
}

// Retains the new day before releasing the old, so setting the day a slot already holds cannot
// free it. Null empties the slot.
void GTDataUser::_setDay(int index, GTDataDay* day) {
    if (day) day->retain();
    engine::safeRelease(_days[static_cast<size_t>(index)]);
    _days[static_cast<size_t>(index)] = day;
}

void GTDataUser::_clearDays() {
    for (GTDataDay*& day : _days) engine::safeRelease(day);
}

bool GTDataUser::init(bool load) {
    QuorvidUserData* user = QuorvidUserData::getInstance();
    // Language, package, versions, device facts and maxLevel are not restored from the stored
    // text, so each start shows the current ones.
    languageCode = user->getCurrentLanguageCode();
    packageName = QuorvidPlatform::getPackageName();
    firstAppVersion = user->getFirstAppVersion();
    appVersion = QuorvidPlatform::getAppVersion();
    deviceName = QuorvidPlatform::getDeviceName();
    deviceResolution = QuorvidPlatform::getDeviceResolution();
    osVersion = QuorvidPlatform::getAndroidVersion();
    maxLevel = user->getMaxLevel();
    totalMin = totalUseCount = totalAdShow = firstPayLv = totalPayCount = gemCount = totalCostGem = 0;
    totalPay = 0;
    customInt1 = customInt2 = customInt3 = customInt4 = customInt5 = 0;
    props.clear();
    customInts.clear();
    dbg.clear();
    if (load)
        loadAllLocalData();
    else
        _freshRecord();
    return true;
}

// Resets days, flags, ids and the first launch time only; the counters are expected to be zero
// already, as init leaves them.
void GTDataUser::_freshRecord() {
    _clearDays();
    submitFlags.fill(0);
    firstLoginTime = getTime();
    deviceId = DeviceIdUtils::getDeviceId();
    randomUUID = QuorvidFile::getInstance()->getRandomUUID();
}

void GTDataUser::loadAllLocalData() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const std::string text = settings->getStringForKey(kStoreKey, "");
    if (text.empty()) {
        _freshRecord();
        return;
    }
    QuorvidTool::AdLog("readed data = %s", text.c_str());
    if (!readJsonText(text)) {
        // Kept aside before the next save writes the fresh record over it.
        engine::logError(
            "usage record \"%s\": not a JSON object (%zu bytes), kept under \"%s\"; a fresh record starts",
            kStoreKey, text.size(), kDamagedCopyKey);
        settings->setStringForKey(kDamagedCopyKey, text);
        _freshRecord();
        return;
    }
    // The stored text holds both ids too, but readJsonText leaves them out; the current ones are
    // used.
    deviceId = DeviceIdUtils::getDeviceId();
    randomUUID = QuorvidFile::getInstance()->getRandomUUID();
    QuorvidTool::AdLog("read saved device id : %s", deviceId.c_str());
}

bool GTDataUser::readJsonText(const std::string& text) {
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_object()) return false;
    _clearDays();
    for (int i = 0; i < kDaySlots; ++i) {
        const std::string& dayText = json[std::to_string(i)].string_value();
        if (!dayText.empty()) _setDay(i, GTDataDay::create(dayText));
    }
    const std::vector<std::string> flags = split1(json["submit"].string_value(), ",");
    submitFlags.fill(0);
    // Flags count only when all 730 are there; otherwise every flag stays 0 and the finished days
    // are reported again.
    if (flags.size() == static_cast<size_t>(kDaySlots))
        for (int i = 0; i < kDaySlots; ++i)
            submitFlags[static_cast<size_t>(i)] = string2Int(flags[static_cast<size_t>(i)]);
    firstLoginTime = json["firstLoginTime"].int_value();
    totalMin = json["totalMin"].int_value();
    totalUseCount = json["totalUseCount"].int_value();
    totalAdShow = json["totalAdShow"].int_value();
    customInt1 = json["customInt1"].int_value();
    customInt2 = json["customInt2"].int_value();
    customInt3 = json["customInt3"].int_value();
    customInt4 = json["customInt4"].int_value();
    customInt5 = json["customInt5"].int_value();
    dbg = json["dbg"].string_value();
    firstPayLv = json["firstPayLv"].int_value();
    totalPay = storedFloat(json["totalPay"]);
    totalPayCount = json["totalPayCount"].int_value();
    totalCostGem = json["totalCostGem"].int_value();
    gemCount = json["gemCount"].int_value();
    // readMapText keeps entries already in the map, so the clear must come first or old counts
    // would survive.
    props.clear();
    readMapText(json["props"].string_value(), props);
    customInts.clear();
    readMapText(json["customInts"].string_value(), customInts);
    return true;
}

std::string GTDataUser::toJsonString() {
    _fillCustomIntDicWithAdWorthDatas();
    return toJsonStringAsFilled();
}

std::string GTDataUser::toJsonStringAsFilled() const {
    json11::Json::object out;
    // Empty slots get no key at all, which readJsonText takes as an empty slot.
    for (int i = 0; i < kDaySlots; ++i)
        if (const GTDataDay* day = _days[static_cast<size_t>(i)])
            out[std::to_string(i)] = day->toJsonString();
    std::string submit;
    for (int i = 0; i < kDaySlots; ++i) {
        if (i > 0) submit += ",";
        submit += std::to_string(submitFlags[static_cast<size_t>(i)]);
    }
    out["submit"] = submit;
    out["firstLoginTime"] = firstLoginTime;
    out["deviceId"] = deviceId;
    out["randomUUID"] = randomUUID;
    out["totalMin"] = totalMin;
    out["totalUseCount"] = totalUseCount;
    out["totalAdShow"] = totalAdShow;
    out["firstPayLv"] = firstPayLv;
    out["totalPay"] = static_cast<double>(totalPay);
    out["totalPayCount"] = totalPayCount;
    out["totalCostGem"] = totalCostGem;
    out["gemCount"] = gemCount;
    out["customInt1"] = customInt1;
    out["customInt2"] = customInt2;
    out["customInt3"] = customInt3;
    out["customInt4"] = customInt4;
    out["customInt5"] = customInt5;
    out["dbg"] = dbg;
    out["props"] = getPropsString();
    out["customInts"] = mapText(customInts);
    return json11::Json(out).dump();
}

// {3: 2, 18: 250} becomes "3:2|18:250"; std::map gives key order, so equal maps give equal text.
std::string GTDataUser::mapText(const std::map<int, int>& map) {
    std::string out;
    for (const auto& [key, value] : map) {
        if (!out.empty()) out += "|";
        out += std::to_string(key) + ":" + std::to_string(value);
    }
    return out;
}

// "5:2|7|5:9" gives {5: 2}: the part 7 has no value, and emplace leaves the first entry of 5 in
// place.
void GTDataUser::readMapText(const std::string& text, std::map<int, int>& map) {
    if (text.empty()) return;
    for (const std::string& part : split1(text, "|")) {
        if (part.empty()) continue;
        const std::vector<std::string> fields = split1(part, ":");
        if (fields.size() < 2) continue;
        map.emplace(string2Int(fields[0]), string2Int(fields[1]));
    }
}

std::string GTDataUser::getPropsString() const {
    return mapText(props);
}

std::string GTDataUser::getCustomIntsString() {
    _fillCustomIntDicWithAdWorthDatas();
    return mapText(customInts);
}

// Keys 18 to 41 belong to these statistics: a value set there by other means is overwritten at
// each fill. From 24 on, an even key holds a show count and the next odd one the worth of the same
// ads in thousandths.
void GTDataUser::_fillCustomIntDicWithAdWorthDatas() {
    const ad::AdWorthStatistic* s = ad::AdWorthStatistic::getInstance();
    constexpr ad::AdShowType kBanner = ad::AdShowType_Banner;
    constexpr ad::AdShowType kInter = ad::AdShowType_Interstitial;
    constexpr ad::AdShowType kVideo = ad::AdShowType_Video;
    const std::pair<int, int> entries[] = {
        {18, s->adShow("quorvid")},
        {19, worth1000(s->adWorth("quorvid"))},
        {20, s->adShow_Max(kInter, "admob")},
        {21, s->adShow_Max(kVideo, "admob")},
        {22, s->adShow_Max(kInter, "facebook")},
        {23, s->adShow_Max(kVideo, "facebook")},
        {24, s->adShow(kInter, "facebook")},
        {25, worth1000(s->adWorth(kInter, "facebook"))},
        {26, s->adShow(kVideo, "facebook")},
        {27, worth1000(s->adWorth(kVideo, "facebook"))},
        {28, s->adShow(kBanner, "admob")},
        {29, worth1000(s->adWorth(kBanner, "admob"))},
        {30, s->adShow(kInter, "admob")},
        {31, worth1000(s->adWorth(kInter, "admob"))},
        {32, s->adShow(kVideo, "admob")},
        {33, worth1000(s->adWorth(kVideo, "admob"))},
        {34, s->adShow(kBanner)},
        {35, worth1000(s->adWorth(kBanner))},
        {36, s->adShow(kInter)},
        {37, worth1000(s->adWorth(kInter))},
        {38, s->adShow(kVideo)},
        {39, worth1000(s->adWorth(kVideo))},
        {40, s->adShow_All()},
        {41, worth1000(s->adWorth_All())},
    };
    for (const auto& [key, value] : entries) customInts[key] = value;
    // Written last, so a statistic code equal to one of the keys above wins.
    for (const auto& [code, value] : s->statisticMap()) customInts[code] = value;
}

GTDataDay* GTDataUser::getDay(int index) const {
    if (index < 0 || index >= kDaySlots) return nullptr;
    return _days[static_cast<size_t>(index)];
}

// Use getDay to look without leaving a new empty day behind, since a created day is held and
// stored from then on.
GTDataDay* GTDataUser::dayAt(int index) {
    if (index < 0 || index >= kDaySlots) return nullptr;
    if (!_days[static_cast<size_t>(index)]) _setDay(index, GTDataDay::create());
    return _days[static_cast<size_t>(index)];
}

int GTDataUser::usedDays() const {
    int used = 0;
    // A held day alone is not a used one: dayAt creates days too, so isLogin decides.
    for (const GTDataDay* day : _days)
        if (day && day->isLogin) ++used;
    return used;
}

}  // namespace gtuser2
