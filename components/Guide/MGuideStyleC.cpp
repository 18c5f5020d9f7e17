/*
 * Runs a self-closing tip whose text dims while a touch is held. show starts a timer on the node,
 * and both that timer and the close button end in close. The first close plays the leaving
 * animation and schedules the callback and the removal for its end. Delayed steps hold weak
 * references, so they do nothing once the tip is gone.
 */
#include "components/Guide/MGuideStyleC.h"

#include <new>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "ccb/ScreenMember.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

MGuideStyleC* MGuideStyleC::create() {
    auto* tip = new (std::nothrow) MGuideStyleC();
    return tip ? engine::finishCreate(tip, tip->init()) : nullptr;
}

QCoreLayer* MGuideStyleC::getTipScreen() const {
    return dynamic_cast<QCoreLayer*>(_tipScreen.get());
}

bool MGuideStyleC::init() {
    if (!engine::Node::init()) return false;
    if (QCoreLayer* screen = QCoreLayer::Layer(kTipFile)) {
        if (requiredMember(screen, "btn_close"))
            screen->bindControlSelector(this, "btn_close",
                                        static_cast<engine::Control::Handler>(&MGuideStyleC::onClickMaskBtn));
        addChild(screen);
        _tipScreen = screen;
    }
    // Claims every touch without swallowing it: the player aims through the tip.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(false);
    // Returning true claims the touch, which is what brings the ended or cancelled event that
    // restores the opacity.
    touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        fadeTip(kDimmedOpacity);
        return true;
    };
    touches->onTouchEnded = [this](engine::Touch*, engine::Event*) { fadeTip(255); };
    // A cancelled touch has to restore the tip as well, or it would stay dimmed.
    touches->onTouchCancelled = touches->onTouchEnded;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches,
                                                                                                  this);
    return true;
}

void MGuideStyleC::fadeTip(uint8_t opacity) {
    QCoreLayer* screen = getTipScreen();
    for (const char* name : {"sp_main", "lb1"}) {
        if (engine::Node* node = requiredMember(screen, name)) {
            // Drops a fade still running, so two fades do not pull at the same opacity. A touch
            // released after 0.1 s stops the 0.3 s fade towards 120 midway, and the tip fades back
            // to 255 from there.
            node->stopAllActions();
            node->runAction(engine::FadeTo::create(kFadeSeconds, opacity));
        }
    }
}

void MGuideStyleC::show(const std::string& text, std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    if (auto* label = dynamic_cast<engine::Label*>(requiredMember(getTipScreen(), "lb1")))
        label->setString(text);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    engine::WeakRef<MGuideStyleC> self(this);
    // The timer is not cancelled by an earlier close. If the button is pressed at 3.9 s, the call
    // at 4 s finds _closing set and returns.
    CoreFunc::delayNodeFunction(
        [self] {
            if (MGuideStyleC* tip = self.get()) tip->close();
        },
        this, kShownSeconds);
}

void MGuideStyleC::close() {
    if (_closing) return;
    _closing = true;
    QCoreLayer* screen = getTipScreen();
    // Stays 0 without a screen, so the callback and the removal are still scheduled, with no
    // animation to wait for.
    float outSeconds = 0.f;
    if (screen) {
        screen->playAnim("out");
        outSeconds = screen->getAnimTime("out");
    }
    engine::WeakRef<MGuideStyleC> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            MGuideStyleC* tip = self.get();
            if (!tip) return;
            // Keeps the tip alive through its callback and its removal. The callback is taken out
            // of the member first, so it cannot run a second time.
            tip->retain();
            if (std::function<void()> callback = std::move(tip->_onClosed)) {
                tip->_onClosed = nullptr;
                callback();
            }
            tip->removeFromParent();
            tip->release();
        },
        this, outSeconds);
}

void MGuideStyleC::onClickMaskBtn(engine::Ref*, engine::Control::EventType) {
    close();
}
