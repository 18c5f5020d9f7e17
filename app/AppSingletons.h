#pragma once
// Puts every singleton of the application core (and the stubs of the services
// the launch creates) back to its load-time state, as a fresh process would
// have it. Used by tests and by the headless runner between two launches.
void resetAppSingletons();
