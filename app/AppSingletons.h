#pragma once
// Puts every game singleton (each registered its reset with SingletonRegistry
// when it was created; static state registers at load) and the engine's
// settings and HTTP client back to load-time state, as a fresh process would
// have them. Used by tests and by the headless runner between two launches.
void resetAppSingletons();
