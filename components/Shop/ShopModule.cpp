#include "ShopModule.h"

ShopModule* ShopModule::getInstance() {
    static ShopModule module;
    return &module;
}
