#pragma once
// Puts every singleton of the application core, the player and level data (and
// the stubs of the services the launch creates) back to its load-time state, as
// a fresh process would have it; the engine's HTTP client is dropped with them.
// Used by tests and by the headless runner between two launches.
void resetAppSingletons();
