#pragma once
// A screen built from a UI file that holds its own control: the control's
// selector "onClickCCBButton" fires the click callback once, optionally after
// a delay, until resetButton.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class QCoreBtn : public QCoreLayer {
public:
    using ClickCallback = std::function<void(engine::Ref*, engine::Control::EventType)>;

    // The file's root as a QCoreBtn, read with the default loaders and the
    // QCoreBtn loader only; none (logged) when that fails.
    static QCoreBtn* Layer(const std::string& name);

    QCoreBtn() = default;
    ~QCoreBtn() override;

    // Restarts the particle system bound under name.
    virtual void resetParticle(const std::string& name);
    virtual void resetButton() { clickable = true; }
    virtual void ingroPlayEffect() { playEffect = false; }
    // Calls the click callback with the pending click after delay seconds.
    virtual void clScheduOnce(float delay);
    virtual void onClickCCBButton(engine::Ref* sender, engine::Control::EventType event);
    virtual void clickBtnSechel(float) {}

    // "onClickCCBButton" on this screen resolves to onClickCCBButton.
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    bool isClickable() const { return clickable; }

    ClickCallback clickCallBack;
    // Seconds between the click and the callback; 0 or less: at once.
    float clickDelay = 0.f;

protected:
    bool clickable = false;
    bool playEffect = true;
    // The control of a delayed click; the callback gets none if it went meanwhile.
    engine::WeakRef<engine::Ref> clickSender;
    engine::Control::EventType clickEvent = engine::Control::EventType::TOUCH_UP_INSIDE;
};

QCORE_SCREEN_LOADER(QCoreBtnLoader, QCoreBtn);
