#pragma once
// The step statistics: for each level up to 500, the shots of its first win
// and the out-of-moves failures before it, kept in "file_for_dbg_dic_mgr.dat";
// every first win sends the whole record to the usage-statistics client as
// its debug-info text. A singleton made on first use, which loads the file.
#include <string>

#include "ProtoDbgInfo.pb.h"
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class DbgInfoMgr {
public:
    static DbgInfoMgr* getIntance() {
        if (!SingletonSlot<DbgInfoMgr>::exists()) REGISTER_SINGLETON_RESET(DbgInfoMgr);
        return SingletonSlot<DbgInfoMgr>::get();
    }
    static void resetForTest() { SingletonSlot<DbgInfoMgr>::reset(); }

    DbgInfoMgr();

    // Levels as shown, 1 to kMaxLevel; others are ignored. Only the first win counts.
    void setStepWinStatistics(int level, int shots);
    void setStepFailStatistics(int level, int count);
    void saveData() const;

    // "|" and one "level*win_steps*fail_times|" per level, in ascending level.
    std::string debugInfoText() const;
    // 0 when the level has no record.
    int getWinShots(int level) const;
    int getFailures(int level) const;
    const ProtoDbgInfo::DbgInfoData& getData() const { return _data; }

    static const char* const kDataFileName;
    static constexpr int kMaxLevel = 500;

private:
    ProtoDbgInfo::DbgInfoData _data;
};
