/*
 * Turns one day's counters and lists into a single comma-separated text and rebuilds a day from
 * such a text. Three separators nest: commas part the fields, vertical bars part the entries of a
 * list, stars part the values of an entry. The writer and the parser rely on the same field order,
 * so a change to one needs the same change in the other. The placement counters go through one
 * lookup that cleans the name and marks the day used, without which nothing would be written.
 */
#include "gtuser2/GTDataDay.h"

#include <new>

#include "Tool/ToolFunctions.h"
#include "engine/base/ClampedCast.h"

namespace gtuser2 {

namespace {

// Stands for an empty list, so that its field still holds text between the commas.
constexpr const char* kNone = "N";

// Two parts "12*1*95" and "13*0*0" give "12*1*95|13*0*0"; no parts give "N".
std::string joined(const std::vector<std::string>& parts) {
    if (parts.empty()) return kNone;
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += "|";
        out += parts[i];
    }
    return out;
}

// The entries of one list field: "N" or pieces between vertical bars, each
// split at stars; empty pieces are dropped.
std::vector<std::vector<std::string>> entries(const std::string& field) {
    std::vector<std::vector<std::string>> out;
    if (field == kNone) return out;
    for (const std::string& piece : split1(field, "|")) {
        if (piece.empty()) continue;
        out.push_back(split1(piece, "*"));
    }
    return out;
}

// The sum is formed in 64 bits because adding 1 to the largest int would overflow before the clamp
// could act.
int plusOne(int value) {
    return engine::clampedCast<int>(int64_t{value} + 1);
}

}  // namespace

GTDataDay* GTDataDay::create() {
    auto* day = new (std::nothrow) GTDataDay();
    if (!day) return nullptr;
    return engine::finishCreate(day, day->init());
}

GTDataDay* GTDataDay::create(const std::string& text) {
    auto* day = new (std::nothrow) GTDataDay();
    if (!day) return nullptr;
    return engine::finishCreate(day, day->init(text));
}

bool GTDataDay::init() {
    isLogin = false;
    useSeconds = useCount = levelStartCount = levelWinCount = levelFailCount = 0;
    levelReplayCount = levelQuitCount = payCount = costGems = 0;
    paySum = 0;
    levelList.clear();
    placementMap.clear();
    interruptedLevelList.clear();
    return true;
}

// Resets first, so parsing into a day already filled replaces its lists instead of adding to them.
// A text with the wrong field count still returns true and leaves the reset day.
bool GTDataDay::init(const std::string& text) {
    init();
    const std::vector<std::string> parts = split1(text, ",");
    // This check must come before the indexing below, which reads up to parts[13].
    if (parts.size() != kFieldCount) return true;
    isLogin = string2Int(parts[0]) == 1;
    useSeconds = string2Int(parts[1]);
    useCount = string2Int(parts[2]);
    levelStartCount = string2Int(parts[3]);
    levelWinCount = string2Int(parts[4]);
    levelFailCount = string2Int(parts[5]);
    levelReplayCount = string2Int(parts[6]);
    levelQuitCount = string2Int(parts[7]);
    paySum = string2Float(parts[8]);
    payCount = string2Int(parts[9]);
    costGems = string2Int(parts[10]);
    // An entry too short to hold its fields is never written here: it is skipped.
    for (const auto& fields : entries(parts[11])) {
        if (fields.size() < 2) continue;
        levelList.push_back(
            {string2Int(fields[0]), string2Int(fields[1]), fields.size() == 3 ? string2Int(fields[2]) : 0});
    }
    for (const auto& fields : entries(parts[12])) {
        if (fields.size() < 6) continue;
        // A name that occurs twice keeps one entry, and the later values replace the earlier ones.
        AdPlacement& entry = placementMap[fields[0]];
        entry = {fields[0],
                 string2Int(fields[1]),
                 string2Int(fields[2]),
                 string2Int(fields[3]),
                 string2Int(fields[4]),
                 string2Int(fields[5])};
    }
    for (const auto& fields : entries(parts[13])) {
        if (fields.size() < 2) continue;
        interruptedLevelList.push_back({string2Int(fields[0]), string2Int(fields[1]), 0});
    }
    return true;
}

std::string GTDataDay::toJsonString() const {
    if (!isLogin) return std::string();
    // The leading 1 is the used flag, fixed here because an unused day has already returned. The
    // sum keeps three decimals, so 4.99 is written as 4.990.
    return format("1,%d,%d,%d,%d,%d,%d,%d,%.3f,%d,%d,%s,%s,%s", useSeconds, useCount, levelStartCount,
                  levelWinCount, levelFailCount, levelReplayCount, levelQuitCount,
                  static_cast<double>(paySum), payCount, costGems, _levelListToString().c_str(),
                  _placementMapToString().c_str(), _interruptedLeveltoString().c_str());
}

std::string GTDataDay::_levelListToString() const {
    std::vector<std::string> parts;
    for (const LevelInfo& info : levelList)
        parts.push_back(format("%d*%d*%d", info.level, info.state, info.seconds));
    return joined(parts);
}

std::string GTDataDay::_placementMapToString() const {
    std::vector<std::string> parts;
    for (const auto& [name, p] : placementMap)
        parts.push_back(format("%s*%d*%d*%d*%d*%d", p.name.c_str(), p.shouldDisplayCount,
                               p.netShouldDisplayCount, p.hasDisplayCount, p.clickCount,
                               p.quorvidDisplayCount));
    return joined(parts);
}

// Seconds are left out here, so they come back as 0 when the text is read.
std::string GTDataDay::_interruptedLeveltoString() const {
    std::vector<std::string> parts;
    for (const LevelInfo& info : interruptedLevelList)
        parts.push_back(format("%d*%d", info.level, info.state));
    return joined(parts);
}

std::string GTDataDay::_checkPlacementName(const std::string& name) {
    return replace(replace(replace(name, "*", ""), "|", ""), ",", "");
}

// Names that differ only in separators share an entry: "ma|p" and "map" both count under "map".
GTDataDay::AdPlacement& GTDataDay::_placement(const std::string& placement) {
    const std::string name = _checkPlacementName(placement);
    loginGame();
    AdPlacement& entry = placementMap[name];
    // The text is written from the entry's own name, not the map key, so a new entry needs it set.
    entry.name = name;
    return entry;
}

void GTDataDay::shouldDisplayPlacement(const std::string& placement) {
    AdPlacement& entry = _placement(placement);
    entry.shouldDisplayCount = plusOne(entry.shouldDisplayCount);
}

void GTDataDay::netShouldDisplayPlacement(const std::string& placement) {
    AdPlacement& entry = _placement(placement);
    entry.netShouldDisplayCount = plusOne(entry.netShouldDisplayCount);
}

void GTDataDay::cancelDisplayPlacement(const std::string& placement) {
    AdPlacement& entry = _placement(placement);
    // Cancelling a name not seen before still creates its entry, with zero counts, and marks the
    // day used.
    if (entry.shouldDisplayCount > 0) entry.shouldDisplayCount -= 1;
}

void GTDataDay::hasDisplayPlacement(const std::string& placement) {
    AdPlacement& entry = _placement(placement);
    entry.hasDisplayCount = plusOne(entry.hasDisplayCount);
}

void GTDataDay::clickPlacement(const std::string& placement) {
    AdPlacement& entry = _placement(placement);
    entry.clickCount = plusOne(entry.clickCount);
}

void GTDataDay::quorvidDisplayPlacement(const std::string& placement) {
    AdPlacement& entry = _placement(placement);
    entry.quorvidDisplayCount = plusOne(entry.quorvidDisplayCount);
}

}  // namespace gtuser2
