#include "components/HomeUI/MLevelLayer.h"

#include "SingletonRegistry.h"

REGISTER_STATIC_STATE_RESET(MLevelLayer);
