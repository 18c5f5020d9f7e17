#pragma once
// The level's start as one table: each module that reacts to a level's entry
// registers its receiver from its own file, and the level flow runs the table
// at three points of the entry. The order is listed once, in LevelStartTable.cpp.
//
// Adding a receiver: in the module's .cpp,
//     const bool kLevelStart = LevelStartTable::add({{LevelStartEvent::Reset, "Module::reset", &onReset}});
// and its name in the event's list in LevelStartTable.cpp, where it belongs.
#include "common/support/ReceiverTable.h"

enum class LevelStartEvent : int {
    // The level services' reset at every entry (GameCenterController::reset).
    Reset,
    // The entry logged, before the board is built (beforeEnterGame).
    Entered,
    // The board built and its resources cached (beforeEnterGame's end).
    Built,
};

struct LevelStart {
    LevelStartEvent event = LevelStartEvent::Reset;
    // The 0-based index of the level entered.
    int level = 0;
    // Set by a receiver to end the run: the rows after it do not run.
    bool stop = false;
};

using LevelStartReceiver = ReceiverRow<LevelStartEvent, LevelStart>;

class LevelStartTable : public StaticReceiverTable<LevelStartTable, LevelStartEvent, LevelStart> {
public:
    static constexpr const char* kTitle = "level start";
    static constexpr LevelStartEvent kEvents[] = {LevelStartEvent::Reset, LevelStartEvent::Entered,
                                                  LevelStartEvent::Built};
    // "reset", "entered", "built".
    static const char* eventName(LevelStartEvent event);
    // The event's rows, in the order they run.
    static ReceiverOrder orderOf(LevelStartEvent event);
    // The one table, made on first use: registrations run in the static
    // initialisers of other files, in no set order.
    static Table& table();
};
