#pragma once
// A message box read from its own UI file with a title and a message: its
// continue button runs the continue action and closes it, any other button
// closes it; the close callback runs once when it closes. Modal on the running
// scene, which owns it.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MAlertBox : public QCoreLayer {
public:
    static constexpr int kZOrder = 10002;

    // The box of file on the running scene with "title" and "message" filled;
    // none (logged) when the file does not read or no scene runs.
    static MAlertBox* Show(const char* file, const std::string& title, const std::string& message);

    void setContinueCallback(std::function<void()> action) { _onContinue = std::move(action); }
    void setCloseCallback(std::function<void()> onClose) { _onClose = std::move(onClose); }
    void onContinueClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;
    void close();
    bool isClosing() const { return _closing; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    std::function<void()> _onContinue;
    std::function<void()> _onClose;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(MAlertBoxLoader, MAlertBox);
