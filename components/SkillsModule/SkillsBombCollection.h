#pragma once
// Fallen bubbles that fly into the bar's bomb button and charge it, one
// bubble at a time, in the level sets that collect them. The two callers (the
// end of a fallen bubble's drop effect, the physics drop when a body leaves
// it) ask isCollectBubble and then run collectBubble's action on the bubble in
// place of its own drop effect and disappearance.
namespace engine {
class FiniteTimeAction;
}
class MBubble;

class SkillsBombCollection {
public:
    static bool isCollectBubble(MBubble* bubble);
    // Starts the bubble's drop effect; answers the action that carries it into
    // the bomb button (the caller runs it on the bubble).
    static engine::FiniteTimeAction* collectBubble(MBubble* bubble);
    // The first piece of that action: the bubble swells and fades.
    static engine::FiniteTimeAction* dropBubble(MBubble* bubble);

    // Seconds of the swell, the pause and the flight.
    static constexpr float kSwellTime = 0.26666668f;
    static constexpr float kPauseTime = 0.15f;
    static constexpr float kFlightTime = 0.25f;
};
