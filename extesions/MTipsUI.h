#pragma once
// The generic tips dialog: a screen read from any UI file whose root is of
// class "MTipsUI", with up to three option buttons bound to the selectors
// "option1Click" to "option3Click". The caller sets what each option does and
// closes the dialog from there; the dialog never closes itself.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MTipsUI : public QCoreLayer {
public:
    using OptionCallback = std::function<void(engine::Ref*, engine::Control::EventType)>;
    // Local z order of the dialog in the running scene.
    static constexpr int kPopUpZOrder = 10002;

    // Reads fileName (the UI-file extension is added) and adds the dialog to the
    // running scene above its other children; none (logged) when the file gives
    // no tips dialog or no scene runs.
    static MTipsUI* popUp(const std::string& fileName);

    void setOption1CallBack(const OptionCallback& callback) { _option1 = callback; }
    void setOption2CallBack(const OptionCallback& callback) { _option2 = callback; }
    void setOption3CallBack(const OptionCallback& callback) { _option3 = callback; }

    // The screen's own selectors first, then the three options on this dialog.
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

    // Each calls its option's callback, when one is set.
    virtual void option1Click(engine::Ref* sender, engine::Control::EventType event);
    virtual void option2Click(engine::Ref* sender, engine::Control::EventType event);
    virtual void option3Click(engine::Ref* sender, engine::Control::EventType event);

protected:
    // Hook for dialogs that fill their texts after loading.
    virtual void setContent() {}

private:
    OptionCallback _option1, _option2, _option3;
};

QCORE_SCREEN_LOADER(MTipsUILoader, MTipsUI);
