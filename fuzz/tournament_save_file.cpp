// The star tournament's save file from arbitrary bytes: loading must never
// crash, and the loaded tournament must rank, grow, pay and save whatever the
// file held (an unknown state, NaN or huge stars, no player's row, any count).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "TimeModule.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/LeaderboardRecord.h"
#include "core/gamedata/ItemModule.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const fuzz_scratch::Folder folder("tournament_save_file");
    static bool prepared = false;
    // Paths and clock are process-wide, so they are set once. The fixed time makes a run depend on
    // the bytes and not on the day it is run.
    if (!prepared) {
        prepared = true;
        files->setWritablePath(folder.path());
        engine::UserDefault::setFilePath(folder.path() + "UserDefault.xml");
        engine::Clock::getInstance().setUnixTimeForTest(1798452000.0);
        TimeModule::getInstance()->onServerTime(1798452000);
    }
    const std::string path = folder.path() + LeaderboardRecord::kSaveFileName;
    // The file has to be in place before the reset and getInstance, so that the tournament made
    // next starts from this input and not from the previous one's state.
    files->writeDataToFile(data, size, path);

    LeaderboardModule::resetForTest();
    LeaderboardModule* tournament = LeaderboardModule::getInstance();
    // Seeding from the size makes a replay of the same bytes draw the same numbers.
    tournament->setRandomSeed(size);
    if (!tournament->getMyInfo()) __builtin_trap();
    tournament->recalculateLeaderborad();
    tournament->playerSuccessLevel();
    tournament->addPlayerStarCount(1, 3, 1);
    std::vector<ProtoCommon::LeaderboardPlayer*> rows;
    tournament->getPlayerList(rows);
    // The list handed out must have exactly one row for each player in the record, whatever count
    // the file held.
    if (rows.size() != static_cast<size_t>(tournament->getData().players_size())) __builtin_trap();
    // Runs from -1 to 11, so negative and zero ranks are asked for as well; the answers are not
    // checked.
    for (int rank = -1; rank < 12; ++rank) tournament->getGotRewardTimes(rank);
    tournament->getReward();
    tournament->setDebugStatus(true);
    // An odd size gives 1073741824 and an even one -1073741824; both fit an int. The value is set
    // while the debug status is on and sorted with before it is turned off again.
    tournament->debugRank = size % 2 ? 1 << 30 : -(1 << 30);
    tournament->sortBots();
    tournament->setDebugStatus(false);
    tournament->whetherShowUI();

    // The next call overwrites only the main save, so these side files would otherwise still be
    // there for later inputs.
    files->removeFile(path + ".damaged");
    files->removeFile(path + ".bak");
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
