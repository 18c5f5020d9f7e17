#pragma once
// The level popup's reader: its UI file "MLevelLayer_1"; mode 2 of the popup
// is the won panel. Until the popup's screen is built, show() puts a plain
// panel that knows its mode and level on the running scene.
#include "common/support/ClosablePopup.h"
#include "components/HomeUI/MLevelLayer.h"

enum LevelUIMode : int {
    LevelUIMode_Start = 1,
    LevelUIMode_Win = 2,
};

class MLevelUIPanel : public ClosablePopup {
public:
    static MLevelUIPanel* create(int mode, int level) {
        auto* panel = new MLevelUIPanel();
        panel->_mode = mode;
        panel->_level = level;
        return engine::finishCreate(panel, panel->init());
    }
    int getMode() const { return _mode; }
    int getLevel() const { return _level; }

private:
    int _mode = 0;
    int _level = -1;
};

class MLevelUI {
public:
    static constexpr const char* kFileName = "MLevelLayer_1";
    // The level popup, not added anywhere; none (logged) when the file does not read.
    static QCoreLayer* popup();
    // Opens the popup in a mode for a level; onClose runs when it closes.
    static MLevelUIPanel* show(int mode, int level, std::function<void()> onClose);
};
