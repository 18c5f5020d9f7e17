// The gifted lives' save file from arbitrary bytes: loading never crashes, and
// the loaded store can be counted, listed, used and saved again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "components/Social/UserInfoModule.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = fuzz_scratch::folder("gift_save_file");
    // The writable path and settings file are set once and stay the same for all later inputs.
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        files->setWritablePath(folder);
        engine::UserDefault::setFilePath(folder + "UserDefault.xml");
    }
    // The file has to be written before the reset and getInstance() below, so that the new
    // instance loads this input's bytes.
    files->writeDataToFile(data, size, folder + UserInfoModule::kSaveFileName);
    UserInfoModule::resetForTest();
    UserInfoModule* info = UserInfoModule::getInstance();
    const int count = info->getGiftLivesCount();
    if (static_cast<int>(info->getLivesGiftList().size()) != count) __builtin_trap();
    info->addGiftLive("fuzz-new", "s", "n", 1);
    info->deleteGiftLife(info->getLifeGift(0).giftId);
    info->deleteGiftLife(1);
    // One add and two deletions can raise the count by one at most: from 0 stored gifts to 1. An
    // upper bound suffices, whether or not the deletions find a gift.
    if (info->getGiftLivesCount() > count + 1) __builtin_trap();
    // Side files left by this input would otherwise be met by the next; the save file itself is
    // simply overwritten.
    files->removeFile(folder + std::string(UserInfoModule::kSaveFileName) + ".damaged");
    files->removeFile(folder + std::string(UserInfoModule::kSaveFileName) + ".bak");
    return 0;
}
