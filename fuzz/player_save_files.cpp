// The profile's and the inventory's save files from arbitrary bytes: the first
// byte picks the file, the rest is its content. Loading must never crash, and
// the loaded state must be usable and savable.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = fuzz_scratch::folder("player_save_files");
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        files->setWritablePath(folder);
        engine::UserDefault::setFilePath(folder + "UserDefault.xml");
    }
    const bool profile = (data[0] & 1) == 0;
    const std::string name = profile ? MPlayerData::kSaveFileName : ItemModule::kSaveFileName;
    files->writeDataToFile(data + 1, size - 1, folder + name);

    if (profile) {
        MPlayerData::resetForTest();
        MPlayerData* player = MPlayerData::getInstance();
        for (int level = -1; level < 4; ++level) {
            player->getLevelWinTimes(level);
            player->getPropUseDetail(level);
        }
        player->setPropUseDetail(1, 2, 1);
    } else {
        ItemModule::resetForTest();
        ItemModule* items = ItemModule::getInstance();
        if (items->getGoldCoins() < 0 || items->getItemCount(ItemProp_Bomb) < 0) {
            // A hostile file may hold negative counts; spending must still end at 0 or more.
            items->exchangeItems(0, ItemProp_Gold, -1);
            if (items->getGoldCoins() < 0) __builtin_trap();
        }
        items->exchangeItems(0, ItemProp_Bomb, 1);
    }
    files->removeFile(folder + name + ".damaged");
    files->removeFile(folder + name + ".bak");
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
