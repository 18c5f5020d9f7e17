#pragma once
// The level-start power button: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class SkillLevelBtn : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "SkillLevelBtn";
};

QCORE_SCREEN_LOADER(SkillLevelBtnLoader, SkillLevelBtn);
