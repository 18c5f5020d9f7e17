#pragma once
// The hit of a flash, bomb or rock strike on one bubble: covers (cane, ice)
// come off, a switched bubble pops only when its switch is on, a covered cell
// passes the hit to its big bubble once per strike, kinds with their own
// answer (a life lost, a hit counted) take it, iron and closed bogs stand and
// the level model hears of them, anything else pops. One per strike.
#include <vector>

class MBubble;

class SkillsHits {
public:
    struct Rules {
        // Iron and closed bogs stand before any cover is looked at (bomb, rock);
        // the flash strips their covers first.
        bool resistFirst;
        // The ice comes off at once (rock) rather than with the hit's delay.
        bool iceAtOnce;
    };
    explicit SkillsHits(Rules rules) : _rules(rules) {}

    // Hits the bubble with delay (seconds); none does nothing.
    void hit(MBubble* bubble, float delay);
    // Big bubbles already hit through one of their cells.
    bool wasHit(const MBubble* bubble) const;

private:
    bool resist(MBubble* bubble) const;
    void hitKind(MBubble* bubble, float delay);

    Rules _rules;
    std::vector<const MBubble*> _heads;  // compared only, never read through
};
