#pragma once
// The popup that tells what an ended star tournament paid: gold (1000, 500 or
// 250) or a number of bombs. The items are in the inventory already when it
// opens; for gold its close starts the coin fly-in from the window's centre.
// Read from "ac_star_finish", a new one per reward, on the prompt layer until
// its "out" timeline ends. Engine thread only.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class LeaderboardRewardUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ac_star_finish";

    // Opens the popup; none (logged) when the UI file does not read.
    static LeaderboardRewardUI* popup(bool isGold, int count, const std::function<void()>& callback);
    void open(bool isGold, int count, const std::function<void()>& callback);
    // Shows the gold or the booster panel, the matching gold icon and the count.
    void refreshUI();
    // Runs the callback once, plays "out" and leaves at its end.
    void close();

    bool isGold() const { return _isGold; }
    int getCount() const { return _count; }
    bool isClosing() const { return _closing; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickContinue(engine::Ref*, engine::Control::EventType) { close(); }

private:
    bool _isGold = true;
    int _count = 0;
    bool _closing = false;
    std::function<void()> _closeCallback;
};

QCORE_SCREEN_LOADER(LeaderboardRewardUILoader, LeaderboardRewardUI);
