#include "MLevelUI.h"

QCoreLayer* MLevelUI::popup() {
    return QCoreLayer::Layer(kFileName);
}

MLevelUIPanel* MLevelUI::show(int mode, int level, std::function<void()> onClose) {
    MLevelUIPanel* panel = MLevelUIPanel::create(mode, level);
    if (panel) panel->openOnRunningScene(std::move(onClose));
    return panel;
}
