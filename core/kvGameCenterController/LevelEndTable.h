#pragma once
// The level's end as one table: each module that reacts to a level's end
// registers its receiver from its own file, and the level flow runs the
// table for the event. The order the receivers run in is listed once, in
// LevelEndOrder.cpp; a receiver registered but not listed never runs.
//
// Adding a receiver: in the module's .cpp,
//     const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "Module::onWin", &onWin}});
// and its name in the event's list in LevelEndOrder.cpp, where it belongs.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class GameCenterController;

enum class LevelEndEvent : int {
    // The save of a won level (GameCenterController::saveProgress).
    Won,
    // The level ran out of steps with its goal unmet (gameLastTen).
    OutOfSteps,
    // The level was lost on the board (gameFailed).
    Failed,
    // The end report of every level's end: won, failed, restarted or left (gameOver).
    Report,
};

// The level's end as its receivers see it; what the flow works out for later rows.
struct LevelEnd {
    LevelEndEvent event = LevelEndEvent::Won;
    GameCenterController* flow = nullptr;
    // The 0-based index of the level played.
    int level = 0;
    // Report: the GameOverType.
    int gameOverType = 0;
    // Won: the level's saved stars before this win, and the stars of this win.
    int oldStars = 0;
    int stars = 0;
    // Set by a receiver to end the run: the rows after it do not run.
    bool stop = false;
};

struct LevelEndReceiver {
    LevelEndEvent event;
    // The row's name in the order list.
    const char* name;
    void (*receive)(LevelEnd& end);
    // Whether the row runs at this end, asked when its turn comes; none: always.
    bool (*when)(const LevelEnd& end) = nullptr;
};

class LevelEndTable {
public:
    // Registers receivers; called from their files' static initialisers, so
    // it may run before main. Answers true (for the initialiser to hold).
    static bool add(std::initializer_list<LevelEndReceiver> receivers);
    // Runs the event's rows in their listed order until one stops the run.
    static void run(LevelEnd& end);

    // The event's order list.
    static std::vector<std::string> order(LevelEndEvent event);
    // What does not match between the lists and the registrations: a listed
    // name without a receiver, a receiver not listed, a name registered twice.
    static std::vector<std::string> problems();

    // Told of every row as it runs, with the end it is given (tests); none to stop.
    using Watcher = std::function<void(const LevelEnd& end, const char* name)>;
    static void setWatcher(Watcher watcher);

    // The conditions rows share.
    static bool inChampionPlay(const LevelEnd& end);
    static bool outsideChampionPlay(const LevelEnd& end);
    // Outside a champions play, with the level model's win flag set.
    static bool wonOutsideChampionPlay(const LevelEnd& end);

private:
    static std::vector<LevelEndReceiver>& receivers();
};

// The order list of each event (LevelEndOrder.cpp).
struct LevelEndOrder {
    const char* const* names;
    size_t count;
};
LevelEndOrder levelEndOrder(LevelEndEvent event);
