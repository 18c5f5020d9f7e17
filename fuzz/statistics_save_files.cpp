// The statistics' save files from arbitrary bytes: the first byte picks the
// counter dictionary or the step record, the rest is its content. Loading must
// never crash, and the loaded record must take its updates and save.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "components/Statistics/DbgInfoMgr.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "sdk/gtuser2/GTUser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = fuzz_scratch::folder("statistics_save_files");
    files->setWritablePath(folder);
    const bool dictionary = (data[0] & 1) == 0;
    const std::string name = dictionary ? GTUserCustomIntDicMgr::kDataFileName : DbgInfoMgr::kDataFileName;
    files->writeDataToFile(data + 1, size - 1, folder + name);

    if (dictionary) {
        GTUserCustomIntDicMgr::resetForTest();
        GTUserCustomIntDicMgr* dic = GTUserCustomIntDicMgr::getInstance();
        // A hostile count may sit at the int range's edge; the sums stay inside it.
        dic->alterPayFailedTimes(13, 1);
        dic->alterPayStartTimes(-1);
        dic->alterMissBombTimes(1);
        dic->alterLevel01UseSteps(5);
        dic->alterUserSeekThreeStar(2);
        dic->saveData();
        if (dic->getPayFailedTimes(13) < 0 || dic->getData().paystarttimes() < 0) __builtin_trap();
    } else {
        DbgInfoMgr::resetForTest();
        DbgInfoMgr* steps = DbgInfoMgr::getIntance();
        steps->setStepFailStatistics(1, 1);
        steps->setStepWinStatistics(2, 10);
        steps->debugInfoText();
        if (steps->getFailures(1) < 0) __builtin_trap();
    }
    gtuser2::GTUser::resetForTest();
    files->removeFile(folder + name + ".damaged");
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
