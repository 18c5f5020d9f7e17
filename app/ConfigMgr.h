#pragma once
// The process-wide cache of configuration tables by file name. Tables live for
// the whole run; reloadConfig refreshes one in place after a download replaced it.
#include <map>
#include <memory>
#include <string>

#include "ConfigData.h"

class ConfigMgr {
public:
    static ConfigMgr* getInstance();
    // Drops every cached table (tests).
    static void resetForTest();

    void loadConfig(const std::string& name);
    // Never null: a missing file gives an empty table.
    ConfigData* getConfig(const std::string& name);
    void reloadConfig(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<ConfigData>> _tables;
};
