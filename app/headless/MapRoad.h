#pragma once
#include <string>
// The runner's way into and out of a level, as a player goes: the home page's
// map scrolled to the level, a tap on its button, Play on the level popup; and
// after the level, the fail or win panel's close back to the map, where the
// home page's after-level chain runs before touch comes back.

enum class MapEntry {
    Started,
    // Play was pressed but the level entry refused the level (it cannot be loaded).
    Refused,
    // No button or no popup to press (logged).
    NotReached,
};
// Without lives Play opens the lives offer or the shop: the runner takes the
// lucky lives, or waits on the map until a life is refilled, and plays then.
MapEntry enterLevelThroughMap(int level, void (*frame)());
// The top bar's lives counter as shown: "lives 4, the next in 29:58".
std::string describeTopBarLives();
// Closes the level's end panel (or, without one, switches to the map) and waits
// until the home page's after-level chain has ended. Answers what a gift box
// of the chain gave (", gift box ..."), else "".
std::string leaveLevelForMap(void (*frame)());
