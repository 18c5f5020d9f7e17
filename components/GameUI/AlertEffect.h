#pragma once
// The danger frame of the game scene, read from "ef_alertEffect" (sequence "open").
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class AlertEffect : public QCoreLayer {
public:
    // None when the UI file cannot be read.
    static AlertEffect* loadFromCCBI(const std::string& name);
};

QCORE_SCREEN_LOADER(AlertEffectLoader, AlertEffect);
