#pragma once
// The settings screen read from "SettingLayerUI"; least form until the
// settings screen is built: it stands on the prompt layer while open.
#include <functional>

#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MSettingViewUI : public QCoreLayer {
public:
    void setContent() {}
    void open(std::function<void()> onClose) {
        _onClose = std::move(onClose);
        TQSceneMng::getInstance()->addUI2PromptLayer(this);
    }

private:
    std::function<void()> _onClose;
};

QCORE_SCREEN_LOADER(MSettingViewUILoader, MSettingViewUI);
