#pragma once
// The level popup's reader: its UI file "MLevelLayer_1".
#include "components/HomeUI/MLevelLayer.h"

class MLevelUI {
public:
    static constexpr const char* kFileName = "MLevelLayer_1";
    // The level popup, not added anywhere; none (logged) when the file does not read.
    static QCoreLayer* popup();
};
