/*
 * Asks a yes/no question on a screen read from a UI file and reports the answer through a
 * callback. newUI builds the box and wires both buttons to onButton, show fills in the texts and
 * puts the box into the prompt layer, and a press hands over the answer before close() starts the
 * "out" animation. The screen and buttons are held weakly, so they are fetched again through get()
 * at each use.
 */
#include "components/PromptBox/MsgBoxUI.h"

#include <new>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ScreenMember.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

MsgBoxUI* MsgBoxUI::newUI() {
    auto* box = new (std::nothrow) MsgBoxUI();
    if (!box) return nullptr;
    // The box is not yet in the autorelease pool here, so a failed init is undone with a plain
    // delete; after autorelease() that would free it twice.
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool MsgBoxUI::init() {
    if (!engine::Layer::init()) return false;
    QCoreLayer* screen = QCoreLayer::Layer(kFileName);
    if (!screen) {
        engine::log("message box: its screen %s did not read", kFileName);
        return false;
    }
    auto* close = requiredMember<engine::Node>(screen, "btnClose");
    auto* yes = requiredMember<engine::Control>(screen, "btn_yes");
    auto* no = requiredMember<engine::Control>(screen, "btn_no");
    // Every required member is checked before the screen is attached, so a failed init leaves no
    // child or button target behind.
    if (!close || !yes || !no || !requiredMember<engine::Label>(screen, "lbl_title") ||
        !requiredMember<engine::Label>(screen, "lbl_content"))
        return false;
    addChild(screen);
    _screen = engine::WeakRef<QCoreLayer>(screen);
    // The close button must exist in the file but is hidden, which leaves yes and no as the
    // buttons to press.
    close->setVisible(false);
    if (auto* scale = screen->getCcbVarByName<engine::Node>("scale_node"))
        CoreFunc::smartScaleHeightNoContentSize(scale);
    else
        engine::log("ccb无这个变量%s", "scale_node");
    yes->addTargetWithActionForControlEvents(this, static_cast<engine::Control::Handler>(&MsgBoxUI::onButton),
                                             engine::Control::EventType::TOUCH_UP_INSIDE);
    no->addTargetWithActionForControlEvents(this, static_cast<engine::Control::Handler>(&MsgBoxUI::onButton),
                                            engine::Control::EventType::TOUCH_UP_INSIDE);
    _yes = engine::WeakRef<engine::Control>(yes);
    _no = engine::WeakRef<engine::Control>(no);
    screen->playAnim("in");
    return true;
}

void MsgBoxUI::show(const std::string& title, const std::string& content, std::function<void(int)> answer) {
    if (QCoreLayer* screen = _screen.get()) {
        if (auto* label = screen->getCcbVarByName<engine::Label>("lbl_title")) label->setString(title);
        if (auto* label = screen->getCcbVarByName<engine::Label>("lbl_content")) label->setString(content);
    }
    _answer = std::move(answer);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
}

void MsgBoxUI::onButton(engine::Ref* sender, engine::Control::EventType) {
    // The callback is taken out first: a second press finds none.
    std::function<void(int)> answer = std::move(_answer);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _answer = nullptr;
    if (answer) {
        // The sender picks the number: btn_yes answers 0 and btn_no answers 1. The box closes
        // after either, even when no callback was set.
        if (sender == _yes.get())
            answer(kAnswerYes);
        else if (sender == _no.get())
            answer(kAnswerNo);
    }
    close();
}

void MsgBoxUI::close() {
    if (_closing) return;
    _closing = true;
    QCoreLayer* screen = _screen.get();
    // The removal waits for the length of "out"; without a screen the wait is 0.
    const float length = screen ? screen->getAnimTime("out") : 0.f;
    if (screen) screen->playAnim("out");
    CoreFunc::delayNodeFunction(
        [this] {
            // Let go at the frame's end, after the timer that runs this.
            retain();
            removeFromParent();
            autorelease();
        },
        this, length);
}
