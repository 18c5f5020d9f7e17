#pragma once
// A modal notice read from the UI file its caller names, with a title, a text,
// a close button and a continue button. Continue runs the continue callback,
// then the box closes; the close runs the close callback, then plays "out" and
// leaves. Each button disables itself when pressed and the close runs once.
// On the running scene, which owns it.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MAlertBox : public QCoreLayer {
public:
    static constexpr int kZOrder = 10002;

    // The box of file on the running scene with its title and content set;
    // none (logged) when the file does not read as a box or no scene runs.
    static MAlertBox* Show(const char* file, const std::string& title, const std::string& content);

    void setContent(const std::string& title, const std::string& content);
    void setContinueCallback(std::function<void()> action) { _onContinue = std::move(action); }
    void setCloseCallback(std::function<void()> onClose) { _onClose = std::move(onClose); }
    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickContinue(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;
    void close();
    bool isClosing() const { return _closing; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    std::function<void()> _onClose;
    std::function<void()> _onContinue;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(MAlertBoxLoader, MAlertBox);
