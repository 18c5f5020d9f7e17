#pragma once
// The pause menu: a screen read from its UI file. Until its screen is built,
// Layer() makes the plain screen and show() puts it on the running scene.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/ClosablePopup.h"

class MSettingView : public PopupOnScene<QCoreLayer> {
public:
    static MSettingView* Layer() {
        auto* view = new MSettingView();
        return engine::finishCreate(view, view->init());
    }
    // Opens the view on the running scene; onClose runs when it closes.
    void show(const std::function<void()>& onClose) { openOnRunningScene(onClose); }
};

QCORE_SCREEN_LOADER(MSettingViewLoader, MSettingView);
