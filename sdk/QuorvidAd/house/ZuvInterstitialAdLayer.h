#pragma once
// The house interstitial on screen, read from the pack's
// "ZuvInterstitialAd.ccbi": above everything in the running scene, taking
// every touch and the back and menu keys, its background scaled to cover the
// window and its wrapper to fit it, the strip of the placement's other ads in
// "nodeTableView", and its close, download and web-page buttons. At most one
// is up; the running scene owns it.
#include <functional>
#include <string>

#include "QuorvidAd/house/HouseAdTimeline.h"
#include "engine/2d/Layer.h"
#include "engine/builder/BuilderReaderDelegates.h"

namespace engine {
class ControlButton;
class EventListenerKeyboard;
namespace builder {
class BuilderAnimationManagerMap;
}
}  // namespace engine

class ZuvInterstitialAdLayer : public engine::Layer,
                               public engine::builder::BuilderMemberVariableAssigner,
                               public engine::builder::BuilderSelectorResolver,
                               public engine::builder::BuilderNodeLoaderListener,
                               public engine::builder::BuilderAnimationManagerDelegate {
public:
    static constexpr const char* kFile = "ZuvInterstitialAd.ccbi";
    static constexpr const char* kClassName = "ZuvInterstitialAd";
    static constexpr int kZOrder = 999999;

    // None when the UI file is missing or unreadable, or when no control of
    // it carries "onCloseClick": a screen that cannot be closed is not shown.
    static ZuvInterstitialAdLayer* Layer();
    // Replaces the interstitial on screen by a new one; false (the slot
    // empty) without a running scene or when the new one cannot be built.
    static bool Show();
    static ZuvInterstitialAdLayer* getInstance();
    // Forgets the interstitial on screen (the scene that owns it goes with the test).
    static void resetForTest();
    static ZuvInterstitialAdLayer* createNode();
    ~ZuvInterstitialAdLayer() override;

    void setAnimationManager(engine::builder::BuilderAnimationManager* manager);
    void setAnimationManagers(engine::builder::BuilderAnimationManagerMap* managers);
    engine::builder::BuilderAnimationManager* getAnimationManager() const { return _timeline.get(); }
    void setContent();
    void removeSelf();

    // Runs the "close" timeline, whose end removes the layer; a file without
    // that timeline is removed at once.
    void onCloseClick(engine::Ref* sender = nullptr);
    void onDownloadClick(engine::Ref* sender = nullptr);
    void onUrlClick(engine::Ref* sender = nullptr);

    void onEnter() override;
    void onExit() override;
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;
    // "onCloseClick", "onDownloadClick" and "onUrlClick" on this layer.
    engine::builder::BuilderButtonCallback onResolveBuilderControlSelector(engine::Ref* target,
                                                                           const std::string& name) override;
    // The file carries no timeline callbacks.
    std::function<void(engine::Node*)> onResolveBuilderCallFuncSelector(engine::Ref*,
                                                                        const std::string&) override {
        return nullptr;
    }
    void onBuilderNodeLoaded(engine::Node* node, engine::builder::BuilderNodeLoader* loader) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    engine::ControlButton* getBtnClose() const { return _btnClose; }
    engine::ControlButton* getBtnDownload() const { return _btnDownload; }
    engine::Node* getNodeTableView() const { return _nodeTableView; }

private:
    ZuvInterstitialAdLayer() = default;

    HouseAdTimeline _timeline;
    // Named nodes of the file: descendants of this layer, owned by it.
    engine::ControlButton* _btnClose = nullptr;
    engine::ControlButton* _btnDownload = nullptr;
    engine::Layer* _layerWrapper = nullptr;
    engine::Node* _nodeTableView = nullptr;
    engine::Node* _ndBg = nullptr;
    engine::EventListenerKeyboard* _keyboard = nullptr;
    // Whether a control of the file runs onCloseClick.
    bool _closeWired = false;
};
