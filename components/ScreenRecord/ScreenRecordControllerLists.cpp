// The replay viewer's lists: other players' records by level and by player,
// read from property lists found through the search paths.
#include <cstdio>

#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"

namespace {

// These codes pick how a list walk starts. The level list accepts all three, while the user list
// accepts next and previous and refuses the current code like an unknown one.
constexpr int kDirectionCurrent = 1;
constexpr int kDirectionNext = 2;
constexpr int kDirectionPrevious = 3;

// The pattern must hold exactly one %d. snprintf cuts the result at 63 characters, so a longer
// file name or key pattern needs a bigger buffer.
std::string format(const char* pattern, int a) {
    char text[64];
    std::snprintf(text, sizeof(text), pattern, a);
    return text;
}

// An index off either end gives an empty string instead of reading outside the vector. The level
// walk takes that empty string as the end of the list, so an entry that is itself empty ends it
// too.
std::string entryAt(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : std::string();
}

// Levels are stored under the keys "floor1", "floor2" and so on. A missing key and an empty text
// look the same to the caller.
std::string textIn(const std::map<std::string, std::string>& user, int level) {
    const auto it = user.find(format("floor%d", level));
    return it == user.end() ? std::string() : it->second;
}

}  // namespace

// Replaces the whole list, even for a level already loaded, and starts again at entry 0. The level
// is remembered because getCurUserInfoForLevelPlist compares its argument with it.
void ScreenRecordController::loadLevelPlist(int level) {
    _levelListLevel = level;
    _levelListIndex = 0;
    _levelList.clear();
    const engine::ValueVector entries =
        engine::FileUtils::getInstance()->getValueVectorFromFile(format("gameVideo_level_%d.plist", level));
    for (const engine::Value& entry : entries) _levelList.push_back(entry.asString());
    char message[96];
    std::snprintf(message, sizeof(message), "第%d关游戏录屏完成,共%zd玩家", level,
                  static_cast<ssize_t>(_levelList.size()));
    sendMessage(message);
}

std::string ScreenRecordController::getCurUserDataForLevelPlist() const {
    return entryAt(_levelList, _levelListIndex);
}

// The index moves before the read and is not clamped. With three entries and the index at 2, this
// call moves it to 3 and returns an empty string; one step back then returns the last entry again.
std::string ScreenRecordController::getNextUserDataForLevelPlist() {
    ++_levelListIndex;
    return getCurUserDataForLevelPlist();
}

std::string ScreenRecordController::getLastUserDataForLevelPlist() {
    --_levelListIndex;
    return getCurUserDataForLevelPlist();
}

std::string ScreenRecordController::getCurUserInfoForLevelPlist(int level) const {
    // An empty list and a list loaded for another level give the same "not loaded" text, so a
    // position is not shown against the wrong level.
    if (_levelList.empty() || level != _levelListLevel) return "还未加载当前关卡数据";
    char text[64];
    // The index counts from 0 but is shown from 1: index 0 in a list of five reads (1,5).
    std::snprintf(text, sizeof(text), "当前玩家:(%d,%d)", _levelListIndex + 1,
                  static_cast<int>(_levelList.size()));
    return text;
}

// Returns true with the matching record in _record and its cursors at the start. A false result
// does not mean _record is unchanged: an entry that parsed but failed the level, type or filter
// test has already replaced it.
bool ScreenRecordController::parseScreenRecordDataForLevelList(int direction, int levelType, int level) {
    if (direction != kDirectionCurrent && direction != kDirectionNext && direction != kDirectionPrevious)
        return false;
    // Each pass moves the index one entry; the list bounds the walk.
    for (size_t pass = 0; pass <= _levelList.size() + 1; ++pass) {
        const std::string entry = direction == kDirectionNext       ? getNextUserDataForLevelPlist()
                                  : direction == kDirectionPrevious ? getLastUserDataForLevelPlist()
                                                                    : getCurUserDataForLevelPlist();
        // This is the normal end of a walk. From index 0 in a list of three, the next direction
        // reads entries 1 and 2, then gets an empty string at 3.
        if (entry.empty()) return false;
        // A damaged entry is passed over: the recorder keeps what it held.
        if (!parseScreenRecordData(entry)) {
            if (direction == kDirectionCurrent) return false;
            continue;
        }
        // A record of another level ends the walk at once instead of being passed over like a
        // damaged one.
        if (_record.level != level) return false;
        // Just the last two digits of the stored type are compared, so a type of 103 matches a
        // levelType of 3. A filter of 0 accepts every end type; another value must equal the
        // record's own.
        if (_record.levelType % 100 == levelType && (_playFilter == 0 || _playFilter == _record.endType))
            return true;
        if (direction == kDirectionCurrent) return false;
    }
    return false;
}

bool ScreenRecordController::loadUserPlistToUserData() {
    // The file is read while the list is empty, so later calls reuse the parsed users and just
    // select one of them.
    if (_userList.empty()) {
        const engine::ValueVector users =
            engine::FileUtils::getInstance()->getValueVectorFromFile("gameVideo_user.plist");
        for (const engine::Value& user : users) {
            std::map<std::string, std::string> levels;
            for (const auto& [key, text] : user.asValueMap()) levels[key] = text.asString();
            _userList.push_back(std::move(levels));
        }
    }
    // A failed call keeps the previous _currentUser, while _userIndex stays where the caller put
    // it.
    if (_userIndex < 0 || static_cast<size_t>(_userIndex) >= _userList.size()) return false;
    _currentUser = _userList[static_cast<size_t>(_userIndex)];
    char message[96];
    std::snprintf(message, sizeof(message), "加载用户列表游戏录屏完成,玩家(%d/%lu)", _userIndex,
                  static_cast<unsigned long>(_userList.size()));
    sendMessage(message);
    return true;
}

// The index moves even when loading then fails, so the opposite step is what brings it back into
// range.
bool ScreenRecordController::loadUserPlistToNextUserData() {
    ++_userIndex;
    return loadUserPlistToUserData();
}

bool ScreenRecordController::loadUserPlistToLastUserData() {
    --_userIndex;
    return loadUserPlistToUserData();
}

std::string ScreenRecordController::getCurUserLevelData(int level) const {
    return textIn(_currentUser, level);
}

// Returns the lowest level from 1 to the number of the user's entries that has a non-empty text,
// or 0 when there is none. Levels count from 1, so 0 cannot be mistaken for a real one.
int ScreenRecordController::firstUserLevel() const {
    const int n = static_cast<int>(_currentUser.size());
    for (int k = 1; k <= n; ++k)
        if (!textIn(_currentUser, k).empty()) return k;
    return 0;
}

std::string ScreenRecordController::getAllUserInfoForUserPlist() const {
    const int n = static_cast<int>(_currentUser.size());
    int last = 0;
    // Searching downwards makes the first hit the highest level. With three entries and an empty
    // floor3, a filled floor2 gives 2.
    for (int k = n; k >= 2 && last == 0; --k)
        if (!textIn(_currentUser, k).empty()) last = k;
    char text[128];
    std::snprintf(text, sizeof(text), "当前玩家(%d,%zd)\n录屏关卡(%d,%d)", _userIndex + 1,
                  static_cast<ssize_t>(_userList.size()), firstUserLevel(), last);
    return text;
}

// Tries one record per user, the one of the user's first recorded level, and goes on to the next
// user when it is damaged or of another type. _playFilter plays no part here, unlike in the level
// list.
bool ScreenRecordController::parseScreenRecordDataForUserList(int direction, int levelType) {
    if (direction != kDirectionNext && direction != kDirectionPrevious) return false;
    // Each pass moves one user; past the list's end loading fails.
    for (size_t pass = 0; pass <= _userList.size() + 1; ++pass) {
        const bool loaded =
            direction == kDirectionNext ? loadUserPlistToNextUserData() : loadUserPlistToLastUserData();
        if (!loaded) return false;
        const int first = firstUserLevel();
        // A user with no recorded level is passed over; the index has already moved, so the next
        // pass takes the following user.
        if (first == 0) continue;
        if (parseScreenRecordData(textIn(_currentUser, first)) && _record.levelType % 100 == levelType)
            return true;
    }
    return false;
}

std::string ScreenRecordController::userClassification() const {
    const int shots = MPlayerData::getInstance()->getShootBubbleNum();
    const engine::ValueMap table = engine::FileUtils::getInstance()->getValueMapFromFile("UserList.plist");
    const engine::Value& entry =
        engine::valueForKey(table, std::to_string(GameModelController::getInstance()->getGameLevel()));
    const engine::ValueMap& limits = entry.asValueMap();
    // The keys, "middel" included, must be spelled as they are in the property list.
    const int high = engine::valueForKey(limits, "high").asInt();
    const int middel = engine::valueForKey(limits, "middel").asInt();
    const int lower = engine::valueForKey(limits, "lower").asInt();
    char text[256];
    // Fewer bubbles rank higher, and the order of the tests matters. With limits 20, 30 and 40, 18
    // shots meet the first test and 25 the second; 45 exceed the lower limit and take the third
    // text, while 35 fall through to the last.
    const char* kind = high >= shots     ? "高级用户"
                       : middel >= shots ? "中级用户"
                       : lower < shots   ? "低级用户"
                                         : "中等偏下用户";
    std::snprintf(text, sizeof(text), "\n使用球数：%d\n用户平均每步耗时:%ld\n%s", shots, 0L, kind);
    return text;
}
