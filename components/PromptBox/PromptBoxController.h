#pragma once
// Opens the prompt boxes and dialogs of the game. Created on first use.
#include <memory>

class PromptBoxController {
public:
    static PromptBoxController* getController();
    static void resetForTest();

    // The warning popup with text. Until the popup screen exists the warning goes
    // to the log.
    void openWarnLayer(const char* text);
    // The exit warning: none opens on this platform.
    bool isExitWarnBlock() const { return false; }
    void openExitWarnBlock() {}
};
