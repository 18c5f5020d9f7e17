/*
 * Keeps one ConfigData per file name, built at the first request for it.
 */
#include "ConfigMgr.h"

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<ConfigMgr>& instanceSlot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}
}  // namespace

ConfigMgr* ConfigMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<ConfigMgr>();
        REGISTER_SINGLETON_RESET(ConfigMgr);
    }
    return slot.get();
}

void ConfigMgr::resetForTest() {
    instanceSlot().reset();
}

void ConfigMgr::loadConfig(const std::string& name) {
    // The count check comes first because constructing a ConfigData reads its file, even if
    // emplace then inserted nothing.
    if (_tables.count(name) == 0) _tables.emplace(name, std::make_unique<ConfigData>(name));
}

ConfigData* ConfigMgr::getConfig(const std::string& name) {
    loadConfig(name);
    return _tables.at(name).get();
}

void ConfigMgr::reloadConfig(const std::string& name) {
    // The same object is refilled, so pointers handed out by getConfig remain valid.
    getConfig(name)->reload();
}
