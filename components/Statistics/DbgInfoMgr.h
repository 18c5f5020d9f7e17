#pragma once
// Per-level win and failure counts for the developer read-outs (levels from 1).
#include <map>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class DbgInfoMgr {
public:
    static DbgInfoMgr* getIntance() {
        if (!SingletonSlot<DbgInfoMgr>::exists()) REGISTER_SINGLETON_RESET(DbgInfoMgr);
        return SingletonSlot<DbgInfoMgr>::get();
    }
    static void resetForTest() { SingletonSlot<DbgInfoMgr>::reset(); }

    void setStepWinStatistics(int level, int shots) { _winShots[level] = shots; }
    void setStepFailStatistics(int level, int n) { _failures[level] += n; }

    int getWinShots(int level) const {
        const auto it = _winShots.find(level);
        return it == _winShots.end() ? -1 : it->second;
    }
    int getFailures(int level) const {
        const auto it = _failures.find(level);
        return it == _failures.end() ? 0 : it->second;
    }

private:
    std::map<int, int> _winShots;
    std::map<int, int> _failures;
};
