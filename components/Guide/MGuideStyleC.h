#pragma once
// The short tip over a level ("guide_tips"): a text that closes itself after
// 4 seconds or on its close button, playing "out" once before its callback.
// A touch anywhere dims it while held and still reaches the game underneath.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class QCoreLayer;

class MGuideStyleC : public engine::Node {
public:
    static constexpr const char* kTipFile = "guide_tips";
    static constexpr float kShownSeconds = 4.f;
    // The opacity the tip fades to while a touch is held, and the fade's length.
    static constexpr uint8_t kDimmedOpacity = 120;
    static constexpr float kFadeSeconds = 0.3f;

    static MGuideStyleC* create();
    bool init() override;

    // Enters the prompt layer with text; closes itself after kShownSeconds.
    void show(const std::string& text, std::function<void()> onClosed);
    // Only the first call acts: "out", then the callback (once), then it leaves.
    void close();
    void onClickMaskBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    QCoreLayer* getTipScreen() const;
    bool isClosing() const { return _closing; }

private:
    // Fades "sp_main" and "lb1" of the tip to opacity.
    void fadeTip(uint8_t opacity);

    bool _closing = false;
    engine::WeakRef<engine::Node> _tipScreen;
    std::function<void()> _onClosed;
};
