#pragma once
// The invisible control laid over a QCoreBtnScale: it draws nothing, zooms its
// scale target while pressed and fires its click callback once until reset.
#include <functional>

#include "engine/base/WeakRef.h"
#include "engine/ui/ControlButton.h"

class QCoreButton : public engine::ControlButton {
public:
    using ClickCallback = std::function<void(engine::Ref*, engine::Control::EventType)>;

    static QCoreButton* create();
    QCoreButton() = default;
    ~QCoreButton() override;

    // The next click fires again.
    virtual void resetButton() { clickable = true; }
    // Touch-up-inside: the callback once, then nothing until resetButton.
    void onButtonClick(engine::Ref* sender, engine::Control::EventType event);

    // Zooms the scale target (0.05 s) to the scale ratio while highlighted,
    // enabled and not selected, else back to 1.0.
    void setHighlighted(bool highlighted) override;
    // Nothing to lay out: the button shows no title or background.
    void needsLayout() override {}
    void onEnter() override;
    void onExit() override;

    void setScaleTarget(engine::Node* target) { scaleTarget = target; }
    // None once the target is gone.
    engine::Node* getScaleTarget() const { return scaleTarget.get(); }
    bool isClickable() const { return clickable; }

    ClickCallback clickCallBack;

protected:
    bool clickable = true;
    // Not retained: the QCoreBtnScale this button sits on.
    engine::WeakRef<engine::Node> scaleTarget;
};
