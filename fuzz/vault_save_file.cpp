// The coin vault's save file from arbitrary bytes: loading never crashes, the
// count stays within the vault's capacity, and the loaded vault can be
// changed, opened and saved again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "components/Gift/VaultModule.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = fuzz_scratch::folder("vault_save_file");
    static bool prepared = false;
    // The writable path and settings file are process-wide and the folder never changes, so one
    // set-up serves every later call.
    if (!prepared) {
        prepared = true;
        files->setWritablePath(folder);
        engine::UserDefault::setFilePath(folder + "UserDefault.xml");
    }
    // Written before the reset, so that the vault made by getInstance starts from these bytes.
    files->writeDataToFile(data, size, folder + VaultModule::kSaveFileName);
    VaultModule::resetForTest();
    VaultModule* vault = VaultModule::getInstance();
    // Builds on whatever count was loaded. A vault loaded full is asked to hold its capacity plus
    // 7, and the check below then demands a count from 0 to the capacity.
    vault->setCollectionGoldCoins(vault->getCollectionGoldCoins() + 7);
    if (vault->getCollectionGoldCoins() < 0 || vault->getCollectionGoldCoins() > vault->getCapacity())
        __builtin_trap();
    // Taken before opening for the comparison below: the coins must drop to exactly 0, while the
    // counter may rise or stay but not fall, as it would if it wrapped past the int maximum.
    const int opened = vault->getOpenVaultTimes();
    vault->onVaultOpen();
    if (vault->getCollectionGoldCoins() != 0 || vault->getOpenVaultTimes() < opened) __builtin_trap();
    VaultModule::resetForTest();
    engine::AutoreleasePool::getInstance()->clear();
    // Only the main save is overwritten by the next input, so the side files are removed by hand.
    files->removeFile(folder + std::string(VaultModule::kSaveFileName) + ".damaged");
    files->removeFile(folder + std::string(VaultModule::kSaveFileName) + ".bak");
    return 0;
}
