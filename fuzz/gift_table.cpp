// The gift table from arbitrary text, and every answer the gift-box carousel
// asks of it, with the carousel's own ordering.
#include <cstddef>
#include <cstdint>
#include <string>

#include "components/Gift/GiftBoxModule.h"
#include "components/HomeUI/RotaryTableLayer.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    GiftBoxModule::resetForTest();
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    gifts->loadConfigData(std::string(reinterpret_cast<const char*>(data), size));
    const int rows = gifts->getConfigData();
    if (rows > GiftBoxModule::kMaxId + 1) __builtin_trap();
    for (int id = 0; id < rows; id += 2) {
        gifts->setUnlock(id);
        gifts->addCollectNum(id + 1, 1);
    }
    size_t total = 0;
    for (int id = 0; id < rows; ++id)
        total += gifts->isRole(id) + gifts->getGiftGrade(id) + gifts->getGiftTotalNum(id) + gifts->getCollectNum(id);
    total += RotaryTableLayer::sort().size();
    GiftBoxModule::resetForTest();
    return total == 0xFFFFFFFF;
}
