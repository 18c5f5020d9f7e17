#pragma once
// The ad-choices badge of the native ad card: a first tap unfolds it ("1to2"),
// a second reports the ad-choices tap to the Java side (code 4), a third folds
// it ("2to1"); it folds by itself 5 s after the last unfold or report. Taps
// during a fold or unfold, and every tap before initWithAdPos, are ignored.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class AdChoices : public QCoreLayer {
public:
    enum State : int { State_Folded = 0, State_Unfolded = 1, State_Reported = 2 };
    static constexpr int kReportCode = 4;
    static constexpr float kFoldAfter = 5.0f;

    // Reads "AdChoices.zuvream" on its own; the card loads the badge inside its file.
    static engine::Node* Layer();
    bool init() override;

    void initWithAdPos(const std::string& position);
    void onAdChoicesClick(engine::Ref* sender, engine::Control::EventType event);
    // The end of a fold or unfold: 0 → 1, 1 → 2, 2 → 0.
    void refeshAnimState();
    // The fold timer ran out.
    void updateTime1();

    int getState() const { return _state; }
    bool isEnabled() const { return _enabled; }
    bool isAnimating() const { return _animating; }
    const std::string& getAdPosition() const { return _adPosition; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node*, zuvream::NodeLoader*) override {}

private:
    void restartFoldTimer();

    int _state = State_Folded;
    bool _enabled = false;
    std::string _adPosition;
    bool _animating = false;
    engine::WeakRef<engine::Node> _timerNode;
};

QCORE_SCREEN_LOADER(AdChoicesLoader, AdChoices);
