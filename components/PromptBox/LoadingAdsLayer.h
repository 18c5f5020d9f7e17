#pragma once
// The native ad card "BackGameAd_0" shown on the return to the app: the ad's
// cover, icon, title, body and call-to-action from the Java side's JSON for
// "GameBackground", with the ad-choices badge. It reports to the Java side by
// code: 0 shown, 1 gone, 2 clicked (a tap on the icon, the cover or the touch
// area). Modal; its close plays "out", then PromptBoxController removes it.
// Pictures are read only from inside the app's cache folder.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/PromptBox/AdChoices.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

class LoadingAdsLayer : public QCoreLayer {
public:
    static constexpr const char* kFileName = "BackGameAd_0";
    static constexpr const char* kAdPosition = "GameBackground";
    enum ReportCode : int { Report_Shown = 0, Report_Gone = 1, Report_Clicked = 2 };

    // Reads "BackGameAd_0.zuvream" and fills it; none (logged) when it does not read.
    static LoadingAdsLayer* Layer();
    ~LoadingAdsLayer() override;

    // The native ad content, as far as it reads.
    void setContent();
    // The scale that fits picture inside container, keeping its proportions.
    static float scaleForNode(const engine::Node* container, const engine::Node* picture);
    // Whether path names a file inside the app's cache folder.
    static bool isInCacheFolder(const std::string& path);
    void playCloseAnim();

    AdChoices* getAdChoices() const { return _adChoices.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    virtual zuvream::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& name);
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    void onExit() override;

private:
    void report(int code) const;
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onDownLoadClick(engine::Ref* sender, engine::Control::EventType event);
    // Puts the picture at path into container, fitted and centred, and hides the placeholder.
    void placePicture(const std::string& path, engine::Node* container, engine::Node* placeholder);

    engine::WeakRef<engine::ControlButton> _closeButton;
    engine::WeakRef<engine::ControlButton> _downloadButton;
    engine::WeakRef<engine::Label> _titleLabel;
    engine::WeakRef<engine::Label> _descLabel;
    engine::WeakRef<engine::Label> _actionLabel;
    engine::WeakRef<engine::Label> _loadLabel;
    engine::WeakRef<engine::Node> _iconNode;
    engine::WeakRef<engine::Node> _topNode;
    engine::WeakRef<engine::Node> _touchNode;
    engine::WeakRef<engine::Node> _controlNode1;
    engine::WeakRef<engine::Node> _controlNode2;
    engine::WeakRef<engine::Layer> _wrapper;
    engine::WeakRef<engine::Sprite> _iconPlaceholder;
    engine::WeakRef<engine::Sprite> _coverPlaceholder;
    engine::WeakRef<AdChoices> _adChoices;
};

QCORE_SCREEN_LOADER(LoadingAdsLayerLoader, LoadingAdsLayer);
