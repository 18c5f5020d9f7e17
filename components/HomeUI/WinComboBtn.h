#pragma once
// The win-streak home shortcut (home page member "combo"): never shown by the
// home page. Shows the streak's step and, while its seconds are above 0, a
// countdown to its stored end; a tap opens the explanation popup.
#include <cstdint>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class WinComboBtn : public QCoreBtnScale, public HomeBtnProtocol {
public:
    static constexpr const char* kKeySeconds = "UserData_WinComboCountDownData";
    static constexpr const char* kKeyEnd = "UserData_WinComboCountDown";
    static constexpr const char* kScheduleKey = "ScheduleKey_WinComboBtn";

    WinComboBtn();
    bool isShow() override { return false; }

    void setCountDownSecond(int seconds);
    int getCountDownSecond() const { return _seconds; }
    void resetCountDownSecond();
    void refreshTime();
    int64_t getCountDownEnd() const { return _end; }
    void updateWinCombo();
    void countDown();
    // The developer console's switch.
    void test(int on);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    void startTimer();

    int _seconds = 0;
    int64_t _end = 0;
};

QCORE_SCREEN_LOADER(WinComboBtnLoader, WinComboBtn);
