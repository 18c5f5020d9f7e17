#include "sdk/adsource/AdSourceUtils.h"

#include <memory>

#include "SingletonRegistry.h"

namespace adsource {

namespace {
std::unique_ptr<AdSourceUtils>& instanceSlot() {
    static std::unique_ptr<AdSourceUtils> instance;
    return instance;
}
}  // namespace

AdSourceUtils* AdSourceUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdSourceUtils>();
        REGISTER_SINGLETON_RESET(AdSourceUtils);
    }
    return slot.get();
}

void AdSourceUtils::resetForTest() {
    instanceSlot().reset();
}

void AdSourceUtils::setCurrentChannel(const std::string& channel, const std::string& subChannel) {
    _channel = channel;
    _subChannel = subChannel;
}

}  // namespace adsource
