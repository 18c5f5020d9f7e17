/*
 * Drives a guide overlay made of a tip panel and a separately loaded highlight. Creation loads the
 * panel and keeps weak references to its optional parts, and show then attaches a highlight under
 * the panel's anchor, sets the text and starts the entry animation. World positions given by the
 * caller are converted into the space of whichever parent holds the node. The OK button leads to
 * close, while the mask button only runs the caller's own callback, so that caller decides whether
 * to close.
 */
#include "components/Guide/MGuideStyleA.h"

#include <new>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "engine/2d/Label.h"

namespace {

// Also logs when the screen itself is null, so callers need to test only the returned node.
engine::Node* member(QCoreLayer* screen, const char* name) {
    engine::Node* node = screen ? screen->getCcbVarByName<engine::Node>(name) : nullptr;
    if (!node) engine::log("ccb无这个变量%s", name);
    return node;
}

void placeAtWorld(engine::Node* node, const engine::Vec2& worldPos) {
    if (!node) return;
    engine::Node* parent = node->getParent();
    // A position is relative to the parent, so the node has to be attached before it is placed;
    // without a parent the world position is used as it is.
    node->setPosition(parent ? parent->convertToNodeSpace(worldPos) : worldPos);
}

}  // namespace

MGuideStyleA* MGuideStyleA::create() {
    auto* guide = new (std::nothrow) MGuideStyleA();
    return guide ? engine::finishCreate(guide, guide->init()) : nullptr;
}

QCoreLayer* MGuideStyleA::getTipPanel() const {
    return dynamic_cast<QCoreLayer*>(_tipPanel.get());
}

QCoreLayer* MGuideStyleA::getHighlight() const {
    return dynamic_cast<QCoreLayer*>(_highlight.get());
}

bool MGuideStyleA::init() {
    if (!engine::Node::init()) return false;
    QCoreLayer* panel = QCoreLayer::Layer(kTipPanelFile);
    if (!panel) return true;  // logged by the reader; the guide shows nothing but still closes
    addChild(panel);
    _tipPanel = panel;
    // Finger and arrow start hidden and stay so until setFinger or setArrow shows them. If the
    // panel lacks one, its reference stays empty and the matching setter does nothing.
    if (engine::Node* finger = member(panel, "finger")) {
        finger->setVisible(false);
        _finger = finger;
    }
    if (engine::Node* arrow = member(panel, "arrow")) {
        arrow->setVisible(false);
        _arrow = arrow;
    }
    if (engine::Node* control = member(panel, "controlNode"))
        CoreFunc::smartScaleHeightNoContentSize(control);
    if (member(panel, "btn_ok"))
        panel->bindControlSelector(this, "btn_ok",
                                   static_cast<engine::Control::Handler>(&MGuideStyleA::onClickOK));
    return true;
}

void MGuideStyleA::show(const std::string& text, bool firstEntry, const engine::Vec2& worldPos,
                        std::function<void()> onClosed, const std::string& highlightUi) {
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    // Stored before the panel test, so that close still reaches the caller when the panel did not
    // load.
    _onClosed = std::move(onClosed);
    if (!highlightUi.empty()) _highlightUi = highlightUi;
    QCoreLayer* panel = getTipPanel();
    if (!panel) return;
    QCoreLayer* highlight = QCoreLayer::Layer(_highlightUi);
    // Both are needed: without the anchor the new highlight gets no parent and is not kept in
    // _highlight.
    if (engine::Node* anchor = member(panel, "anchor_mask"); anchor && highlight) {
        anchor->addChild(highlight);
        _highlight = highlight;
        if (auto* button = highlight->getCcbVarByName<engine::Control>("action_btn")) {
            button->addTargetWithActionForControlEvents(
                this, static_cast<engine::Control::Handler>(&MGuideStyleA::onClickMaskBtn),
                engine::Control::EventType::TOUCH_UP_INSIDE);
            // Uses the value stored by setMaskBtnSwallowTouches, which may have been called before
            // this button existed.
            button->setControlSwallowTouches(_maskSwallows);
            _maskButton = button;
        } else {
            engine::log("ccb无这个变量%s", "action_btn");
        }
    }
    for (const char* name : {"lb1", "lb2"})
        if (auto* label = dynamic_cast<engine::Label*>(member(panel, name))) label->setString(text);
    // Comes after addChild above, since the conversion goes through the highlight's parent.
    placeAtWorld(_highlight.get(), worldPos);
    panel->playAnim(firstEntry ? "in_1" : "in_2");
}

// Holds a reference across the callback and the removal, either of which may release the last one.
// Emptying _onClosed first keeps a nested close from running the callback twice.
void MGuideStyleA::close() {
    retain();
    if (std::function<void()> callback = std::move(_onClosed)) {
        _onClosed = nullptr;
        callback();
    }
    removeFromParent();
    release();
}

void MGuideStyleA::setFinger(bool visible, const engine::Vec2& worldPos) {
    engine::Node* finger = _finger.get();
    if (!finger) return;
    finger->setVisible(visible);
    // A finger that is a plain node without a timeline is simply shown.
    if (visible)
        if (auto* timeline = dynamic_cast<QCoreLayer*>(finger)) timeline->playAnim("x");
    placeAtWorld(finger, worldPos);
}

void MGuideStyleA::setArrow(bool visible, const engine::Vec2& worldPos) {
    engine::Node* arrow = _arrow.get();
    if (!arrow) return;
    arrow->setVisible(visible);
    placeAtWorld(arrow, worldPos);
}

void MGuideStyleA::setMaskBtnSwallowTouches(bool swallow) {
    _maskSwallows = swallow;
    if (engine::Control* button = _maskButton.get()) button->setControlSwallowTouches(swallow);
}

void MGuideStyleA::onClickOK(engine::Ref*, engine::Control::EventType) {
    close();
}

void MGuideStyleA::onClickMaskBtn(engine::Ref*, engine::Control::EventType) {
    if (_onMaskClick) _onMaskClick();
}
