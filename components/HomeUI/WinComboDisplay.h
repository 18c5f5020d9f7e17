#pragma once
// The explanation popup of the win streak ("ac_liansheng_1"): three steps, a
// bar and an arrow showing the streak, advanced from what it showed last to
// the saved count each time it opens. One instance, created on first need and
// kept for the process.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class WinComboDisplay : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ac_liansheng_1";

    // Created (and set up) on first need; none (logged) when the file does not read.
    static WinComboDisplay* getInstance();
    static void resetForTest();

    WinComboDisplay();
    void setContent();
    static bool isUnlock();
    bool isChanged() const;
    void reset() { _shown = 0; }
    int getShownCount() const { return _shown; }
    // continuation runs once the popup has closed.
    void show(const std::function<void()>& continuation);
    void updateProgress();
    void refreshAnim();
    void hide();

    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickContinue(engine::Ref* sender, engine::Control::EventType event);

private:
    int _shown = 0;
    std::function<void()> _continuation;
};

QCORE_SCREEN_LOADER(WinComboDisplayLoader, WinComboDisplay);
