#pragma once
// The full guide over a level: a tip panel ("guide_props") with a text and an
// OK button, a highlight over one target (a booster button, a board cell), an
// optional finger and arrow, and a mask button inside the highlight that may
// act in the target's place. It stands in the scene's prompt layer from show
// to close; the overlay registers no touch listener of its own, so what
// touches it blocks is decided by its UI files' nodes.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class QCoreLayer;

class MGuideStyleA : public engine::Node {
public:
    static constexpr const char* kTipPanelFile = "guide_props";
    static constexpr const char* kDefaultHighlightFile = "guide_gaoliang";

    static MGuideStyleA* create();
    bool init() override;

    // Enters the prompt layer with text on both labels and a new highlight at
    // worldPos, read from highlightUi when given (kept for later shows), else
    // from the last name given. firstEntry plays "in_1", else "in_2".
    void show(const std::string& text, bool firstEntry, const engine::Vec2& worldPos,
              std::function<void()> onClosed, const std::string& highlightUi = "");
    // Runs the closed callback (once), then leaves the parent.
    void close();
    // Shows or hides the finger (restarting its "x" timeline when shown) and
    // moves it to worldPos either way; the arrow alike, without a timeline.
    void setFinger(bool visible, const engine::Vec2& worldPos);
    void setArrow(bool visible, const engine::Vec2& worldPos);
    void setClickMaskBtnCb(std::function<void()> callback) { _onMaskClick = std::move(callback); }
    // Stored for the mask button show finds, and applied at once to one already there.
    void setMaskBtnSwallowTouches(bool swallow);

    void onClickOK(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // Runs the mask-button callback when one is set; never closes by itself.
    void onClickMaskBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    QCoreLayer* getTipPanel() const;
    QCoreLayer* getHighlight() const;
    engine::Control* getMaskButton() const { return _maskButton.get(); }
    engine::Node* getFinger() const { return _finger.get(); }
    engine::Node* getArrow() const { return _arrow.get(); }
    const std::string& getHighlightUiName() const { return _highlightUi; }

private:
    engine::WeakRef<engine::Node> _tipPanel;
    engine::WeakRef<engine::Node> _finger;
    engine::WeakRef<engine::Node> _arrow;
    std::string _highlightUi = kDefaultHighlightFile;
    engine::WeakRef<engine::Node> _highlight;
    engine::WeakRef<engine::Control> _maskButton;
    bool _maskSwallows = false;
    std::function<void()> _onClosed;
    std::function<void()> _onMaskClick;
};
