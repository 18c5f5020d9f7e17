/*
 * Builds level records in two steps and hands them out autoreleased.
 */
#include "MPlayerLevel.h"

MPlayerLevel* MPlayerLevel::create() {
    auto* level = new MPlayerLevel();
    level->init();
    level->autorelease();
    return level;
}

bool MPlayerLevel::init() {
    return true;
}
