#include "MLevelUI.h"

QCoreLayer* MLevelUI::popup() {
    return QCoreLayer::Layer(kFileName);
}
