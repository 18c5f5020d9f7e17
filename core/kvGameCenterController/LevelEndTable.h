#pragma once
// The level's end as one table: each module that reacts to a level's end
// registers its receiver from its own file, and the level flow runs the
// table for the event. The order the receivers run in is listed once, in
// LevelEndOrder.cpp; a receiver registered but not listed never runs.
//
// Adding a receiver: in the module's .cpp,
//     const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "Module::onWin", &onWin}});
// and its name in the event's list in LevelEndOrder.cpp, where it belongs.
#include "common/support/ReceiverTable.h"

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
    // The failure record of a level given up: the out-of-moves offer declined,
    // or a plaster that reached a buddy.
    GaveUp,
    // The pause menu left the level for the map.
    Quit,
    // The pause menu restarts the level.
    Restart,
    // A finished level's panel closed for the map or the home scene.
    BackHome,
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

using LevelEndReceiver = ReceiverRow<LevelEndEvent, LevelEnd>;

class LevelEndTable : public StaticReceiverTable<LevelEndTable, LevelEndEvent, LevelEnd> {
public:
    static constexpr const char* kTitle = "level end";
    static constexpr LevelEndEvent kEvents[] = {
        LevelEndEvent::Won,    LevelEndEvent::OutOfSteps, LevelEndEvent::Failed,  LevelEndEvent::Report,
        LevelEndEvent::GaveUp, LevelEndEvent::Quit,       LevelEndEvent::Restart, LevelEndEvent::BackHome,
    };
    // The event's name in logs and traces: "won", "out of steps", ...
    static const char* eventName(LevelEndEvent event);
    // The event's order list (LevelEndOrder.cpp).
    static ReceiverOrder orderOf(LevelEndEvent event);
    // The one table, made on first use: registrations run in the static
    // initialisers of other files, in no set order.
    static Table& table();

    // The conditions rows share.
    static bool inChampionPlay(const LevelEnd& end);
    static bool outsideChampionPlay(const LevelEnd& end);
    // Outside a champions play, with the level model's win flag set.
    static bool wonOutsideChampionPlay(const LevelEnd& end);
};
