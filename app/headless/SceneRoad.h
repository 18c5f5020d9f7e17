#pragma once
// The runner's road through the scenes after a launch: the loading screen to
// the home scene (title layer, then the pager), the enter press of the welcome
// screens, a new player's level 1 started by the title or the start button of
// a returning player's title, the cloud transition into a level and back, with
// taps injected while the cloud is up and after it has gone. Everything is logged.
#include <functional>

enum class RoadEnd {
    Stopped,  // a stage never came (logged)
    Home,     // on the home screen
    // In the level 1 the title started for a new player, its opening under way.
    InFirstLevel,
};

// frame steps one engine frame. With keepFirstLevel a new player's level 1 is
// left open for the caller to play; otherwise the road goes back home from it.
RoadEnd runSceneRoad(const std::function<void()>& frame, bool keepFirstLevel);
