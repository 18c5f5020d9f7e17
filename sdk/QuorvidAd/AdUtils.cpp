#include "QuorvidAd/AdUtils.h"

namespace ad {

namespace {
std::unique_ptr<AdUtils>& instanceSlot() {
    static std::unique_ptr<AdUtils> instance;
    return instance;
}
}  // namespace

AdUtils* AdUtils::shared() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<AdUtils>();
    return slot.get();
}

void AdUtils::resetForTest() {
    instanceSlot().reset();
}

void AdUtils::onResume() {
    if (!_customOnResume) return;
    std::string page = _onResumePage;
    _customOnResume(page);
}

}  // namespace ad
