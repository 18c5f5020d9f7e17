#include "VXPlantformController.h"

#include <memory>

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<VXPlantformController>& instanceSlot() {
    static std::unique_ptr<VXPlantformController> instance;
    return instance;
}
}  // namespace

VXPlantformController* VXPlantformController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<VXPlantformController>();
        REGISTER_SINGLETON_RESET(VXPlantformController);
    }
    return slot.get();
}

void VXPlantformController::resetForTest() {
    instanceSlot().reset();
}
