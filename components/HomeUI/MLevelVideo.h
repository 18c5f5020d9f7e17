#pragma once
// The rewarded-video offer of one random booster before a level: a two-option
// dialog ("Video_prop") over the running scene. Exactly one of its two
// callbacks runs when it closes; the first button press wins.
#include <functional>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "extesions/MTipsUI.h"

class MLevelVideo : public engine::Node {
public:
    static constexpr const char* kFileName = "Video_prop";
    static constexpr float kCloseDelay = 1.f;

    // The offer on the running scene; none without one or when its dialog does not read.
    static MLevelVideo* popUp(std::function<void()> onNoReward, std::function<void()> onReward);

    void onWatchVideoClick();
    void onCloseClick();
    // Closes after kCloseDelay.
    void closeDelay();
    // Plays the dialog out and runs one callback; nothing once closed.
    void close();
    bool isRewarded() const { return _rewarded; }
    MTipsUI* getDialog() const { return _dialog.get(); }

private:
    MLevelVideo() = default;
    void grantReward();

    engine::WeakRef<MTipsUI> _dialog;
    std::function<void()> _onNoReward;
    std::function<void()> _onReward;
    bool _rewarded = false;
    bool _answered = false;
};
