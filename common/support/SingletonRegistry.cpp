/*
 * Keeps reset functions by class name and runs them backwards on demand. Adding also bumps a
 * creation count. The teardown compares that count around each pass and goes again while resets
 * still create singletons.
 */
#include "SingletonRegistry.h"

#include <cstdint>

#include "engine/base/Log.h"

namespace {

struct Entry {
    std::string name;
    SingletonRegistry::Reset reset = nullptr;
};

struct Registry {
    std::vector<Entry> entries;
    // Bumped by every add: a creation during resetAll shows as a change.
    uint64_t creations = 0;
};

// Made on first call, since add may run from other files' static initialisers before this file's
// own statics exist.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void SingletonRegistry::add(const char* className, Reset reset) {
    Registry& r = registry();
    // Counted before the early returns: a singleton created again is already listed, so only this
    // count shows that it came back.
    ++r.creations;
    if (!className || !reset) return;
    for (const Entry& entry : r.entries)
        if (entry.name == className) return;
    r.entries.push_back(Entry{className, reset});
}

void SingletonRegistry::resetAll() {
    Registry& r = registry();
    constexpr int kMaxRounds = 4;
    for (int round = 0; round < kMaxRounds; ++round) {
        const uint64_t before = r.creations;
        // A copy: a reset may create (and register) another singleton.
        const std::vector<Entry> entries = r.entries;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->reset();
        if (r.creations == before) return;
    }
    engine::log("singletons: still being created while reset after %d rounds", kMaxRounds);
}

std::vector<std::string> SingletonRegistry::registeredNames() {
    std::vector<std::string> names;
    for (const Entry& entry : registry().entries) names.push_back(entry.name);
    return names;
}

bool SingletonRegistry::isRegistered(const std::string& className) {
    for (const Entry& entry : registry().entries)
        if (entry.name == className) return true;
    return false;
}
