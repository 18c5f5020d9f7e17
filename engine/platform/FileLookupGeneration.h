#pragma once
// A count that FileUtils changes whenever an answer of its name lookup may
// have changed (search paths, missing names forgotten, a fresh instance): a
// cache of what lookups found is good while the count stays the same.
#include <atomic>

namespace engine {

inline std::atomic<unsigned>& fileLookupGenerationCounter() {
    static std::atomic<unsigned> counter{0};
    return counter;
}
inline unsigned fileLookupGeneration() {
    return fileLookupGenerationCounter().load(std::memory_order_relaxed);
}
inline void fileLookupChanged() {
    fileLookupGenerationCounter().fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
