#include "RouletteModule.h"

RouletteModule* RouletteModule::getInstance() {
    static RouletteModule module;
    return &module;
}
