#include "ccb/ScreenLoaderRegistry.h"

#include <cstring>

#include "engine/base/Log.h"

namespace {

// Made on first use: the registrations run in other files' static
// initialisers, in no set order.
std::vector<zuvream::NodeLoaderMakers::Entry>& entries() {
    static std::vector<zuvream::NodeLoaderMakers::Entry> all;
    return all;
}

zuvream::NodeLoaderMakers& table() {
    static zuvream::NodeLoaderMakers made(nullptr, 0);
    return made;
}

// The number of entries the table was last built from.
size_t& built() {
    static size_t count = 0;
    return count;
}

}  // namespace

bool ScreenLoaderRegistry::add(const char* className, zuvream::NodeLoaderMakers::Make make) {
    for (const zuvream::NodeLoaderMakers::Entry& entry : entries()) {
        if (std::strcmp(entry.className, className) == 0) {
            engine::log("screen loaders: %s registered twice; the first loader stays", className);
            return true;
        }
    }
    entries().push_back({className, make});
    return true;
}

const zuvream::NodeLoaderMakers& ScreenLoaderRegistry::makers() {
    if (built() != entries().size()) {
        table() = zuvream::NodeLoaderMakers(entries().data(), entries().size());
        built() = entries().size();
    }
    return table();
}

std::vector<std::string> ScreenLoaderRegistry::names() {
    std::vector<std::string> all;
    for (const auto& entry : makers().entries()) all.emplace_back(entry.first);
    return all;
}
