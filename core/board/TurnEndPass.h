#pragma once
// The turn-end pass: after each shot the board runs its fixed table of phases
// (MBubbleMng::turnEndTable) in one loop. A phase is a step of the board's own,
// or a walk over the board in which every bubble's onTurnEnd hook and its
// attachments' hooks are called; what the hooks share lives in TurnEndPass.
#include <algorithm>
#include <vector>

class MBubble;

// The phases, in the order the pass runs them.
enum class TurnEndPhase : int {
    PlasterNum,
    BuddyState,
    RotMouse,
    ShootCombo,
    TimePoison,
    Taichi,
    Hang7,
    Bog,
    Bog2,
    Spit,
    Switch,
    CreateBubble,
    BubbleCreator,
    Crab,
    OneStepSwitch,
    RandColor,
    NoBuddyWarning,
    Cirrus,
};

// One phase while it runs: its start, its answer so far, and what its hooks
// keep for the step that finishes a walk.
struct TurnEndPass {
    using Finish = void (*)(TurnEndPass& pass);

    TurnEndPhase phase = TurnEndPhase::PlasterNum;
    // The end time the phase starts from.
    float start = 0.f;
    // The phase's answer: the latest end of what it started.
    float result = 0.f;
    // Which of the phase's walks runs (a phase may walk the board twice).
    int round = 0;
    // Set by a hook to end the walk.
    bool stop = false;
    // Bubbles hooks keep for a finishing step; the walk holds them until it ends.
    std::vector<MBubble*> kept, targets;
    // Numbers a hook works out once for the whole walk.
    std::vector<int> values;
    bool valuesReady = false;

    void take(float end) { result = std::max(result, end); }
    // Runs step once after the current walk, however many hooks ask.
    void finishWith(Finish step) {
        if (std::find(finishers.begin(), finishers.end(), step) == finishers.end()) finishers.push_back(step);
    }
    std::vector<Finish> finishers;
};

class MBubbleMng;

// The count of attachment holders handed to a bubble (MBubble::replaceAttach):
// with the attachment maps' write count, while it stands still no bubble has
// come to take part in a phase it did not.
class AttachHandOvers {
public:
    static unsigned long count() { return s_count; }
    static void note() { ++s_count; }

private:
    static inline unsigned long s_count = 0;
};

// The end times a phase may start from: the shot's (after its drops), the
// mouse phase's and the spitter phase's.
enum class TurnEndFrom : int { Shot, Mouse, Spit, None };

enum class TurnEndWalk : int { None, TopDown, BottomUp };

// Where a walk ends: nowhere, or at the first usable bubble off the screen or out of view.
enum class TurnEndStop : int { None, OffScreen, OffView };

struct TurnEndWalkRule {
    TurnEndWalk order = TurnEndWalk::None;
    // Skips bubbles that are not usable.
    bool usableOnly = false;
    TurnEndStop stop = TurnEndStop::None;
};

// One row of the pass's table.
struct TurnEndRow {
    TurnEndPhase phase;
    // The phase's name in the pass log.
    const char* name;
    TurnEndFrom from;
    // Logged with its start time; false: its name alone.
    bool timed;
    // Up to two walks over the board, calling the hooks.
    TurnEndWalkRule walks[2];
    // The answer starts at 0 instead of the start time.
    bool fromZero = false;
    // The answer is never earlier than the start.
    bool atLeastStart = false;
    // A step of the board's own, run instead of the walks.
    float (*step)(MBubbleMng& board, float start) = nullptr;
    // Whether the phase runs at all this turn; none: always.
    bool (*when)() = nullptr;
    // The end time the answer becomes for later phases.
    TurnEndFrom sets = TurnEndFrom::None;
    // Whether the answer counts toward the pass's end.
    bool counts = true;
    // Whether the pass log shows it.
    bool logged = true;
};
