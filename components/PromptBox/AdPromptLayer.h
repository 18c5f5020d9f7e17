#pragma once
// The ad prompt "Hlep_Us": an information text and two answers, help us (the
// ads stay) and close the ad (the Java side switches the day's ads off). Modal
// while shown; it moves the banner while in the scene; either answer plays
// "close", at whose end AdPromptController removes it.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

class AdPromptLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "Hlep_Us";
    static constexpr const char* kAnimClose = "close";
    static constexpr const char* kBannerPosition = "105";

    // Reads "Hlep_Us.zuvream"; none (logged) when it does not read.
    static AdPromptLayer* Layer();

    void onHelpClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloseAdClick(engine::Ref* sender, engine::Control::EventType event);

    zuvream::MenuHandler onResolveZUVCCMenuItemSelector(engine::Ref* target,
                                                        const std::string& name) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    void onEnter() override;

private:
    // Disables the pressed button, plays "close" and clears the Java side's count.
    void answer(engine::Ref* sender);

    engine::WeakRef<engine::Label> _helpLabel;
    engine::WeakRef<engine::Label> _closeAdLabel;
    engine::WeakRef<engine::Label> _infoLabel;
    engine::WeakRef<engine::ControlButton> _helpButton;
    engine::WeakRef<engine::ControlButton> _closeAdButton;
};

QCORE_SCREEN_LOADER(AdPromptLayerLoader, AdPromptLayer);
