#pragma once
// The exit confirmation "Exit game?": OK ends the app, close plays "out" and
// then runs the callback its opener gave. One shared instance, made and kept
// by the home settings screen (sharedInstance); the prompt-box controller
// never records it.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/2d/Label.h"
#include "engine/events/EventKeyboard.h"
#include "engine/ui/ControlButton.h"
#include "uifile/ZUVNodeButton.h"

class ExitWarnBlock : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ExitWarnBlock";
    static constexpr const char* kExitEvent = "OnMainLayerExitCLickOK";
    static constexpr int kZOrder = 10002;

    // The shared confirmation: read from its UI file and retained on first
    // need, kept for the run; none (logged) when the file does not read.
    static ExitWarnBlock* sharedInstance();
    // The shared confirmation if it has been made.
    static ExitWarnBlock* getShared() { return _instance; }
    static void resetForTest();

    void setContent();
    // Plays "in" on the home scene; onClosed replaces an earlier callback.
    void show(const std::function<void()>& onClosed);
    // Plays "out"; at its end the popup leaves and then runs the callback once.
    void hide();
    // Adds the first role to the role node; nothing calls it.
    void addRole();

    void onOkClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    engine::Label* getTextLabel() const { return _textLabel.get(); }

private:
    static ExitWarnBlock* _instance;

    engine::WeakRef<engine::Label> _textLabel;
    engine::WeakRef<zuvream::ZUVNodeButton> _okButton;
    engine::WeakRef<engine::ControlButton> _closeButton;
    engine::WeakRef<engine::Node> _roleNode;
    std::function<void()> _onClosed;
};

QCORE_SCREEN_LOADER(ExitWarnBlockLoader, ExitWarnBlock);
