/*
 * Creates the controller on the first getInstance call, registers its reset at the same time, and
 * returns that one object until resetForTest destroys it and leaves earlier pointers dangling.
 */
#include "components/HomeUI/Map/MapLevelController.h"

#include "SingletonRegistry.h"

namespace {
std::unique_ptr<MapLevelController>& instanceSlot() {
    static std::unique_ptr<MapLevelController> instance;
    return instance;
}
}  // namespace

MapLevelController* MapLevelController::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<MapLevelController>();
        REGISTER_SINGLETON_RESET(MapLevelController);
    }
    return slot.get();
}

void MapLevelController::resetForTest() {
    instanceSlot().reset();
}
