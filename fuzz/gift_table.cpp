// The gift table and its draw weights from arbitrary text (the input cut in two
// at its first NUL byte: gift table, then weights), and every answer the box
// draw and the gift-box carousel give from them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "FuzzScratch.h"
#include "components/Gift/GiftBoxModule.h"
#include "components/HomeUI/RotaryTableLayer.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    // The stored settings the module writes go to a scratch folder.
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        const std::string folder = fuzz_scratch::folder("gift_table");
        engine::FileUtils::getInstance()->setWritablePath(folder);
        engine::UserDefault::setFilePath(folder + "UserDefault.xml");
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\0');
    GiftBoxModule::resetForTest();
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    gifts->loadConfigData(input.substr(0, cut));
    if (cut != std::string::npos) gifts->loadRateData(input.substr(cut + 1));
    const int rows = gifts->getGiftCount();
    if (rows > GiftBoxModule::kMaxGifts) __builtin_trap();
    for (int id = 0; id < rows; id += 2) {
        gifts->setIsUnlock(id, id % 4 == 0);
        gifts->addCollectNum(id + 1, 1);
    }
    size_t total = 0;
    for (int id = 0; id < rows; ++id)
        total += gifts->isRole(id) + gifts->getGiftGrade(id) + gifts->getGiftTotalNum(id) + gifts->getCollectNum(id);
    total += RotaryTableLayer::sort().size();
    srand(static_cast<unsigned>(size));
    for (int grade = 0; grade < 4; ++grade) {
        gifts->setGiftColNum(3);
        std::map<int, int> box;
        gifts->getPieceTypeLogic(static_cast<GiftBoxGrade>(grade), 1000, box);
        int pieces = 0;
        for (const auto& [id, n] : box) {
            if (id < 0 || id >= rows || n < 0) __builtin_trap();
            pieces += n;
        }
        if (pieces > GiftBoxModule::getNum(static_cast<GiftBoxGrade>(grade))) __builtin_trap();
        if (static_cast<int>(box.size()) > GiftBoxModule::getMostGifts(static_cast<GiftBoxGrade>(grade)))
            __builtin_trap();
    }
    GiftBoxModule::resetForTest();
    return total == 0xFFFFFFFF;
}
