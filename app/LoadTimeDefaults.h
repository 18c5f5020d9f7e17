#pragma once
// Values that classes of the game hold from the moment the library is loaded:
// stored-settings keys, save-file names, UI names, cell sizes and small lookup
// tables, gathered by owner so each owner takes its value from here. Owners
// that already exist keep theirs beside their code (UnlimitedLevel's file name,
// RemoveAdTips' and MAdUtils' keys, the level-file scramble key, EngineConfig's
// texts, ad::AdWorthEvent's four event sets, the engine gyroscope listener's id).
// Spellings such as "bubdle", "duffcult" and "inlimited" are part of the keys.
#include <map>
#include <set>

#include "engine/base/Types.h"

// The out-of-moves offer: local time at which closing it last brought up the
// bundle tip instead; the next one waits at least 3600 seconds.
struct MoreStepUIDefaults {
    static constexpr const char* kLastPopDontGiveupTimeKey = "UK_LAST_POP_DontGiveupTime";
};

struct ShopBundleTipsModuleDefaults {
    static constexpr const char* kFirstBundlePoppedKey = "is_first_bubdle_popped";
    static constexpr const char* kDontMissPopTimeKey = "dontmiss_pop_time";
    static constexpr const char* kDifficultTipsPoppedKey = "duffcult_tips_popped";
};

struct ShopBundleTipsUIDefaults {
    // Bundle kinds shown with the second gift design ("ac_gift_2", frame "gift2").
    static const std::set<int>& secondGiftDesignKinds() {
        static const std::set<int> kinds{3, 4, 12};
        return kinds;
    }
};

struct RankListModuleDefaults {
    static constexpr const char* kDataFileName = "056b7a4c-5bdb-03f5-4384-5fab5bac3b98.dat";
};

struct DbgInfoMgrDefaults {
    static constexpr const char* kDataFileName = "file_for_dbg_dic_mgr.dat";
};

struct TipsCommonUIDefaults {
    static constexpr const char* kOpenTimeline = "in";
    static constexpr const char* kCloseTimeline = "out";
    static constexpr const char* kCloseButtonName = "def_btn_close";
};

struct HomePagesDefaults {
    static constexpr float kPageWidth = 640.f;
    static constexpr float kPageHeight = 930.f;
};

struct GuildScreenDefaults {
    // The list of team icons; the list of team members.
    static constexpr float kIconCellSize = 110.f;
    static constexpr float kMemberCellWidth = 575.f;
    static constexpr float kMemberCellHeight = 80.f;
    // Two more sizes kept among the team screens; no screen reads them.
    static constexpr float kChatCellWidth = 575.f;
    static constexpr float kChatCellHeight = 80.f;
    static constexpr float kSmallCellWidth = 540.f;
    static constexpr float kSmallCellHeight = 75.f;
};

struct GameCenterControllerDefaults {
    // The shooter's point until the shooter's touch node replaces it; on-screen
    // tests of bubbles take its y plus 30 as their lower bound.
    static engine::Vec2 origin() { return engine::Vec2(320.f, 264.f); }
};

struct WeekTaskModuleDefaults {
    // Weekday (1 to 5) to the placement under which the weekly 100 coins are granted.
    static const std::map<int, int>& weekdayPlacements() {
        static const std::map<int, int> placements{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
        return placements;
    }
};
