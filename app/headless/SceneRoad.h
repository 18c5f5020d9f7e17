#pragma once
// The runner's road through the scenes after a launch: the loading screen to
// the home scene (title layer, then the pager), the enter press of the welcome
// screens, the cloud transition into a level and back, with taps injected while
// the cloud is up and after it has gone. Everything is logged.
#include <functional>

// frame steps one engine frame. Answers false when a stage never came.
bool runSceneRoad(const std::function<void()>& frame);
