#include "components/HomeUI/MLevelLayer.h"

#include "SingletonRegistry.h"
#include "components/HomeUI/MLevelUI.h"

REGISTER_STATIC_STATE_RESET(MLevelLayer);

void MLevelLayer::show(int level, int type, bool, bool, const std::function<void()>& onClose,
                       bool championPlay) {
    s_lastShown = {level, type, championPlay};
    if (MLevelUI* popup = MLevelUI::popup()) popup->show(LevelUIMode_Start, level, onClose);
}
