#pragma once
// A tips popup read from a UI file named by its opener: modal while shown, it
// plays "in", closes on its member "def_btn_close" only, plays "out" and then
// runs its closed callback once and leaves the prompt layer.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

namespace engine {
class EventListener;
}

class TipsCommonUI : public engine::Layer {
public:
    static constexpr const char* kAnimIn = "in";
    static constexpr const char* kAnimOut = "out";
    static constexpr const char* kCloseButton = "def_btn_close";

    static TipsCommonUI* create(const std::string& uiName, std::function<void()> onClosed);
    bool init() override { return engine::Layer::init(); }

    // Loads the screen and shows it in the prompt layer; false (nothing shown)
    // when the file does not read or has no close button.
    bool open();
    // Plays "out"; after it the closed callback runs and the popup leaves. Only
    // the first call acts.
    void close();

    void onEnter() override;
    void onExit() override;

    QCoreLayer* getScreen() const { return _screen.get(); }
    const std::string& getUIName() const { return _uiName; }

private:
    void onButton(engine::Ref* sender, engine::Control::EventType event);

    engine::EventListener* _touchListener = nullptr;
    std::function<void()> _onClosed;
    std::string _uiName;
    engine::WeakRef<QCoreLayer> _screen;
    bool _closing = false;
};
