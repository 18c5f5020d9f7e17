#pragma once
// One calendar day of the usage record: uses, foreground seconds, level
// counters, the levels started and those open when a use began, ad placement
// counters, purchases and coins spent. Written as one comma text (empty while
// the day is not used) and read back from it. Held by the usage record's day
// slot; autoreleased, kept by retaining it. Engine thread.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace gtuser2 {

class GTDataDay : public engine::Ref {
public:
    struct LevelInfo {
        int level = 0;
        int state = 0;    // how the level ended: 0 open, 1 won, 2 failed, 3 replayed, 4 quit
        int seconds = 0;  // level seconds at its end; 0 while open
        bool operator==(const LevelInfo& o) const {
            return level == o.level && state == o.state && seconds == o.seconds;
        }
    };
    struct AdPlacement {
        std::string name;
        int shouldDisplayCount = 0;
        int netShouldDisplayCount = 0;
        int hasDisplayCount = 0;
        int clickCount = 0;
        int quorvidDisplayCount = 0;
    };

    // A day not used yet.
    static GTDataDay* create();
    // A day read from its text; a text without 14 fields gives a day not used.
    static GTDataDay* create(const std::string& text);
    bool init();
    bool init(const std::string& text);

    void loginGame() { isLogin = true; }
    // The day's text; empty while the day is not used.
    std::string toJsonString() const;

    // Placement counters: each cleans the name, marks the day used and
    // changes one counter of the name's entry (created when absent).
    void shouldDisplayPlacement(const std::string& placement);
    void netShouldDisplayPlacement(const std::string& placement);
    // One should-display count taken back, never below 0.
    void cancelDisplayPlacement(const std::string& placement);
    void hasDisplayPlacement(const std::string& placement);
    void clickPlacement(const std::string& placement);
    void quorvidDisplayPlacement(const std::string& placement);
    // The name without "*", "|" and ",", which would break the day's text.
    static std::string _checkPlacementName(const std::string& name);

    std::string _levelListToString() const;
    std::string _placementMapToString() const;
    std::string _interruptedLeveltoString() const;

    bool isLogin = false;
    int useSeconds = 0;
    int useCount = 0;
    int levelStartCount = 0;
    int levelWinCount = 0;
    int levelFailCount = 0;
    int levelReplayCount = 0;
    int levelQuitCount = 0;
    float paySum = 0;
    int payCount = 0;
    int costGems = 0;
    std::vector<LevelInfo> levelList;
    std::map<std::string, AdPlacement> placementMap;  // by name, byte order
    std::vector<LevelInfo> interruptedLevelList;      // level and state only

    static constexpr size_t kFieldCount = 14;

private:
    GTDataDay() = default;
    AdPlacement& _placement(const std::string& placement);
};

}  // namespace gtuser2
