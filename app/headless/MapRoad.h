#pragma once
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
MapEntry enterLevelThroughMap(int level, void (*frame)());
// Closes the level's end panel (or, without one, switches to the map) and waits
// until the home page's after-level chain has ended.
void leaveLevelForMap(void (*frame)());
