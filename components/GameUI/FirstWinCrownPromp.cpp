/*
 * Shows two screens about the first-attempt crown, a banner and a popup, and takes them down
 * again. Static functions read them from their UI files, and both claim touches once their nodes
 * are loaded. The banner is only built here, so its owner adds it to a scene and calls open, while
 * the popup puts itself on the prompt layer. Both close alike: after the length of an out sequence
 * the stored callback runs and the screen leaves its parent.
 */
#include "components/GameUI/FirstWinCrownPromp.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/HomeUI/MHomeLayer.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {
// A one-by-one listener that swallows every touch it claims, at the screen's
// scene-graph priority.
void swallowTouches(QCoreLayer* screen) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [screen](engine::Touch* touch, engine::Event* event) {
        return screen->onTouchBegan(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  screen);
}

// The node is looked up by its name in the UI file; a screen without a "controlNode" is left
// unscaled.
void scaleControlNode(QCoreLayer* screen) {
    if (engine::Node* node = screen->getCcbVarByName<engine::Node>("controlNode"))
        CoreFunc::smartScaleHeightNoContentSize(node);
}
}  // namespace

FirstWinCrownPromp* FirstWinCrownPromp::Layer() {
    return dynamic_cast<FirstWinCrownPromp*>(
        readScreenWith(kFileName, {{"FirstWinCrownPromp", FirstWinCrownPrompLoader::create()}}));
}

void FirstWinCrownPromp::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    scaleControlNode(this);
    swallowTouches(this);
}

void FirstWinCrownPromp::open(const std::string& sequence, const std::function<void()>& callback) {
    closeCallback = callback;
    // Chosen at opening because close is not told how the banner came in: "in_tips" pairs with
    // "out_tips", and any other name, such as "in", with "out".
    closeSequence = sequence == "in_tips" ? "out_tips" : "out";
    playAnim(sequence);
}

void FirstWinCrownPromp::close() {
    playAnim(closeSequence);
    // Stays true until the delayed function has run, so onTouchBegan cannot start a second close
    // during the out sequence.
    closing = true;
    // The delayed function holds a weak reference, so a banner destroyed before the time is up is
    // skipped, and its callback does not run.
    engine::WeakRef<FirstWinCrownPromp> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            FirstWinCrownPromp* prompt = self.get();
            if (!prompt) return;
            // The callback is moved out and the member cleared before the call, so code that it
            // runs finds no callback left to run again.
            std::function<void()> callback = std::move(prompt->closeCallback);
            prompt->closeCallback = nullptr;
            if (callback) callback();
            prompt->closing = false;
            prompt->removeFromParent();
        },
        this, getAnimTime(closeSequence));
}

bool FirstWinCrownPromp::onTouchBegan(engine::Touch*, engine::Event*) {
    if (!closing) close();
    // Touches are claimed during the close as well, so they do not reach what lies below the
    // banner.
    return true;
}

FirstWinCrownUI* FirstWinCrownUI::popup(const std::function<void()>& callback) {
    auto* popup = dynamic_cast<FirstWinCrownUI*>(
        readScreenWith(kFileName, {{"FirstWinCrownUI", FirstWinCrownUILoader::create()}}));
    if (popup) popup->open(callback);
    return popup;
}

void FirstWinCrownUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    swallowTouches(this);
}

void FirstWinCrownUI::open(const std::function<void()>& callback) {
    scaleControlNode(this);
    closeCallback = callback;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    // The home screen is animated out under this popup's name; close animates it back in under the
    // same name.
    MHomeLayer::animateOut("FirstWinCrownUI");
    refreshUI();
}

void FirstWinCrownUI::close() {
    MHomeLayer::animateIn("FirstWinCrownUI");
    engine::WeakRef<FirstWinCrownUI> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            FirstWinCrownUI* popup = self.get();
            if (!popup) return;
            std::function<void()> callback = std::move(popup->closeCallback);
            popup->closeCallback = nullptr;
            if (callback) callback();
            popup->removeFromParent();
        },
        this, getAnimTime("out"));
}

void FirstWinCrownUI::onOKClick(engine::Ref*, engine::Control::EventType) {
    close();
}

zuvream::ControlHandler FirstWinCrownUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    // The base class is asked first, and the popup's own "onOKClick" counts only when the base has
    // no handler for the name.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target == this && name == "onOKClick")
        return static_cast<zuvream::ControlHandler>(&FirstWinCrownUI::onOKClick);
    return nullptr;
}
