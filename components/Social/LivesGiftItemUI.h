#pragma once
// The gifted-lives row: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class LivesGiftItemUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(LivesGiftItemUILoader, LivesGiftItemUI);
