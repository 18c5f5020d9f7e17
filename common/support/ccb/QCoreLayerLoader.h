#pragma once
// Creates a plain QCoreLayer: the root of a file whose class is no registered
// screen, and the registry's own "QCoreLayer" entry.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

QCORE_SCREEN_LOADER(QCoreLayerLoader, QCoreLayer);
