#pragma once
// The free-coins panel: up to five rewarded videos a day for 25 coins each,
// and after the fifth a box with one random booster. Holds the main screen
// "ac_freecoins_2" and the prompt "AdsPrompt" (no video, or a press within 60
// seconds of the last one). A new panel for each opening.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

#include "ccb/QCoreLayer.h"

class FreeGoldUI : public engine::Node {
public:
    static constexpr const char* kKeyDay = "UserData_FreeGoldRewardDay";
    static constexpr const char* kKeyTimes = "UserData_FreeGoldRewardTimes";
    static constexpr int kVideosADay = 5;
    static constexpr int kCoinsAVideo = 25;
    static constexpr int kPlacement = 6;
    // Seconds a press of the watch button waits for the previous accepted one.
    static constexpr int64_t kPressGuard = 60;

    static FreeGoldUI* create();
    // Today on the device's local date, as "%d-%d-%d" without leading zeros.
    static std::string today();
    // The day's count as stored (0 when the stored day is not today); changes nothing.
    static int storedTimesToday();

    void popup(std::function<void()> done);
    void checkData();
    void refreshUI();
    void promptShow();
    void promptClose();
    void close();
    int getVideosToday() const { return _videosToday; }
    int getPrize() const { return _prize; }
    QCoreLayer* getMainScreen() const { return _main.get(); }
    QCoreLayer* getPromptScreen() const { return _prompt.get(); }

    void onWatch(engine::Ref* sender, engine::Control::EventType event);
    void onOpenBox(engine::Ref* sender, engine::Control::EventType event);
    void onCloseButton(engine::Ref* sender, engine::Control::EventType event) { close(); }
    void onPromptClose(engine::Ref* sender, engine::Control::EventType event) { promptClose(); }
    static void resetForTest() { s_lastPress = 0; }

private:
    bool setUp();
    void onRewarded();
    void openBox();

    engine::WeakRef<QCoreLayer> _main;
    engine::WeakRef<QCoreLayer> _prompt;
    std::function<void()> _done;
    int _videosToday = 0;
    int _prize = 0;
    // The device time of the last accepted press of the watch button.
    static int64_t s_lastPress;
};
