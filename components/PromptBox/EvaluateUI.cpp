/*
 * Builds the rate prompt around a screen read from its UI file and moves it between three pages by
 * playing named animations. create() and init() load the screen, fill six labels and bind six
 * buttons; show() then puts the layer up with page 1. The like and not-like buttons switch the
 * page by changing the pair of open and close animation names, so hide() plays the close that
 * matches the page on view. Close and no-thanks end the prompt through hide(), while the store and
 * e-mail buttons leave it open.
 */
#include "components/PromptBox/EvaluateUI.h"

#include <new>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "GetText.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/Activity/EvaluateModule.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

EvaluateUI* EvaluateUI::create() {
    auto* prompt = new (std::nothrow) EvaluateUI();
    if (!prompt) return nullptr;
    if (!prompt->init()) {
        // Deleted directly because autorelease() has not been called yet; after that call the pool
        // would own this reference.
        delete prompt;
        return nullptr;
    }
    prompt->autorelease();
    return prompt;
}

bool EvaluateUI::init() {
    if (!engine::Layer::init()) return false;
    QCoreLayer* screen = QCoreLayer::Layer(kFileName);
    if (!screen) {
        engine::log("rate prompt: its screen %s did not read", kFileName);
        return false;
    }
    addChild(screen);
    _screen = screen;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lambda holds a plain pointer to the screen, so the listener is tied to that same screen
    // below.
    listener->onTouchBegan = [screen](engine::Touch* touch, engine::Event* event) {
        return screen->onTouchBegan(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  screen);
    struct Text {
        const char* label;
        int id;
    };
    for (const Text& t :
         {Text{"lb_title_start", 121}, Text{"lb_content_start", 122}, Text{"lb_title_rate", 123},
          Text{"lb_content_rate", 124}, Text{"lb_title_feedback", 125}, Text{"lb_content_feedback", 126}}) {
        auto* label = screen->getCcbVarByName<engine::Label>(t.label);
        if (!label) {
            engine::log("ccb无这个变量%s", t.label);
            // One missing label fails the whole init(), and create() then deletes the prompt and
            // answers null.
            return false;
        }
        label->setOverflow(engine::Label::Overflow::SHRINK);
        label->setString(GetText::shared()->getStrByID(t.id));
    }
    using H = engine::Control::Handler;
    screen->bindControlSelector(this, "btnClose", static_cast<H>(&EvaluateUI::onCloseClick));
    screen->bindControlSelector(this, "btnLike", static_cast<H>(&EvaluateUI::onLikeClick));
    screen->bindControlSelector(this, "btnNotLike", static_cast<H>(&EvaluateUI::onNotLikeClick));
    screen->bindControlSelector(this, "btnStore", static_cast<H>(&EvaluateUI::onStoreClick));
    screen->bindControlSelector(this, "btnEmail", static_cast<H>(&EvaluateUI::onEmailClick));
    screen->bindControlSelector(this, "btnNoThanks", static_cast<H>(&EvaluateUI::onNoThanksClick));
    return true;
}

void EvaluateUI::show(const std::function<void()>& continuation) {
    Sound::shared()->playSoundEffect("window_open.mp3");
    _continuation = continuation;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    _openAnimName = "open1";
    _closeAnimName = "out1";
    if (QCoreLayer* screen = _screen.get()) screen->playAnim(_openAnimName);
}

void EvaluateUI::hide() {
    if (QCoreLayer* screen = _screen.get()) screen->playAnim(_closeAnimName);
    // Leaving the parent may drop the last reference, and the continuation runs code from outside,
    // so the prompt holds itself until the final release(). Nothing may touch a member after that.
    retain();
    // Taken out of the member before it runs, so a hide() called from inside the continuation
    // finds none and cannot run it twice.
    std::function<void()> continuation = std::move(_continuation);
    _continuation = nullptr;
    if (continuation) continuation();
    removeFromParent();
    release();
}

void EvaluateUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    // The module hears of the close before hide() runs the continuation, so the continuation
    // already sees its effect.
    EvaluateModule::getInstance()->onCloseClick();
    hide();
}

void EvaluateUI::onLikeClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    _openAnimName = "open2";
    // From here hide() plays "out2" instead of the "out1" set by show().
    _closeAnimName = "out2";
    if (QCoreLayer* screen = _screen.get()) screen->playAnim(_openAnimName);
    EvaluateModule::getInstance()->setIsShow(true);
}

void EvaluateUI::onNotLikeClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    _openAnimName = "open3";
    _closeAnimName = "out3";
    if (QCoreLayer* screen = _screen.get()) screen->playAnim(_openAnimName);
    EvaluateModule::getInstance()->onNoLikeClick();
}

void EvaluateUI::onStoreClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    ShowEvaluateGame();
}

void EvaluateUI::onEmailClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    sendEmail();
}

void EvaluateUI::onNoThanksClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    hide();
}
