/*
 * Shows a tips screen named by the caller in the prompt layer, blocks touches below it and reports
 * when it has closed. create() only stores the name and callback; open() reads the screen and
 * attaches it, and must succeed before anything is shown. The close button leads through onButton
 * to close(), which waits for the "out" animation before running the callback and removing the
 * popup.
 */
#include "components/PromptBox/TipsCommonUI.h"

#include <new>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

TipsCommonUI* TipsCommonUI::create(const std::string& uiName, std::function<void()> onClosed) {
    auto* tips = new (std::nothrow) TipsCommonUI();
    if (!tips) return nullptr;
    // The fields are filled before init(), so they are already in place while it runs.
    tips->_uiName = uiName;
    tips->_onClosed = std::move(onClosed);
    if (!tips->init()) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

bool TipsCommonUI::open() {
    QCoreLayer* screen = QCoreLayer::Layer(_uiName);
    if (!screen) {
        engine::log("tips popup: its screen %s did not read", _uiName.c_str());
        return false;
    }
    auto* closeButton = screen->getCcbVarByName<engine::Control>(kCloseButton);
    // Both failure returns come before the popup changes or enters the prompt layer, so the caller
    // gets false with nothing on screen.
    if (!closeButton) {
        engine::log("ccb无这个变量%s", kCloseButton);
        return false;
    }
    addChild(screen);
    _screen = engine::WeakRef<QCoreLayer>(screen);
    if (auto* panel = screen->getCcbVarByName<engine::Node>("controlNode"))
        CoreFunc::smartScaleHeightNoContentSize(panel);
    else
        engine::log("ccb无这个变量%s", "controlNode");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    screen->playAnim(kAnimIn);
    closeButton->addTargetWithActionForControlEvents(
        this, static_cast<engine::Control::Handler>(&TipsCommonUI::onButton),
        engine::Control::EventType::TOUCH_UP_INSIDE);
    return true;
}

void TipsCommonUI::onEnter() {
    engine::Layer::onEnter();
    // Added on each enter and removed in onExit, so a popup that leaves and enters again has one
    // listener, not two.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

void TipsCommonUI::onExit() {
    if (_touchListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener = nullptr;
    }
    engine::Layer::onExit();
}

void TipsCommonUI::onButton(engine::Ref* sender, engine::Control::EventType) {
    QCoreLayer* screen = _screen.get();
    // The sender is identified by its name in the UI file, so a control with another name does not
    // close the popup.
    if (!screen || screen->getCcbVariableNameByNode(dynamic_cast<engine::Node*>(sender)) != kCloseButton) return;
    close();
}

void TipsCommonUI::close() {
    if (_closing) return;
    _closing = true;
    QCoreLayer* screen = _screen.get();
    // Without a screen the wait is 0, and the callback and removal still follow.
    const float length = screen ? screen->getAnimTime(kAnimOut) : 0.f;
    if (screen) screen->playAnim(kAnimOut);
    CoreFunc::delayNodeFunction(
        [this] {
            // Keeps the popup alive through the callback and the removal; autorelease() then gives
            // the hold back later, not inside the function still running.
            retain();
            std::function<void()> onClosed = std::move(_onClosed);
            _onClosed = nullptr;
            // Runs while the popup is still in the prompt layer; the removal comes after it.
            if (onClosed) onClosed();
            removeFromParent();
            autorelease();
        },
        this, length);
}
