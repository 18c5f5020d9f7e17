#pragma once
// The level-start power button: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class SkillLevelBtn : public QCoreLayer {};

QCORE_SCREEN_LOADER(SkillLevelBtnLoader, SkillLevelBtn);
