#pragma once
// The one way other screens open the three popups that must never stack: the
// one-line warning, the native ad card shown on the return to the app and the
// extra-bubbles offer. Each is recorded while open; a second open of its kind
// is ignored. The popups belong to the scene they were added to: the record is
// a weak reference, cleared when the popup's close ends or when it leaves the
// scene in any other way. Created on first use.
#include <memory>

#include "components/PromptBox/Add5BubbleLayer.h"
#include "components/PromptBox/ExitWarnBlock.h"
#include "components/PromptBox/LoadingAdsLayer.h"
#include "components/PromptBox/WarnLayer.h"
#include "engine/base/WeakRef.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class PromptBoxController {
public:
    static constexpr int kZOrder = 10002;
    static constexpr const char* kWarnFile = "WifiPrompt";

    static PromptBoxController* getController();
    static void resetForTest();

    // The warning popup "WifiPrompt" with text, on the level scene, else the
    // home scene; nothing while one is open (its text stays) or without a scene.
    void openWarnLayer(const char* text);
    void closeWarnLayer();
    void closeWarnLayerFinish();
    bool isWarnLayer() const;
    WarnLayer* getWarnLayer() const { return _warnLayer.get(); }

    // The native ad card, on the level scene, else the home scene.
    void openLoadingAdsLayer();
    void closeLoadingAdsLayer();
    void closeLoadingAdsLayerFinish();
    bool isLoadingAdsLayer() const;
    LoadingAdsLayer* getLoadingAdsLayer() const { return _loadingAdsLayer.get(); }

    // The extra-bubbles offer, on the level scene only. The flag is not used.
    void openAdd5BubbleLayer(bool flag);
    void closeAdd5BubbleLayer();
    void closeAdd5BubbleLayerFinish();
    bool isAdd5BubbleLayer() const;
    Add5BubbleLayer* getAdd5BubbleLayer() const { return _add5BubbleLayer.get(); }

    // The exit confirmation is opened by the home settings screen: these open
    // and close nothing, and no confirmation is ever recorded here.
    void openExitWarnBlock() {}
    void closeExitWarnBlock() {}
    void closeExitWarnBlockFinish();
    bool isExitWarnBlock() const;

    // A recorded popup that leaves its scene is forgotten: each popup's onExit
    // calls this. Nothing when no controller has been made.
    static void popupLeft(engine::Node* popup);

    // Play counters, gated on the level index (from 15 on); nothing calls them.
    int getPlayTimes() const { return _playTimes; }
    void setPlayTimes(int n);
    void addPlayTimes();
    void subPlayTimes();
    void setIsFirstShow(bool first) { _isFirstShow = first; }
    bool getIsAdsLayerShow() const { return _isAdsLayerShow; }
    void setIsIsAdsLayerShow(bool show) { _isAdsLayerShow = show; }
    bool isAdsLayerShow() const;
    int getFbGameOverCount() const { return _fbGameOverCount; }

private:
    // The level scene, else the home scene; none without either.
    static engine::Scene* promptScene();

    engine::WeakRef<LoadingAdsLayer> _loadingAdsLayer;
    bool _isAdsLayerShow = true;
    engine::WeakRef<ExitWarnBlock> _exitWarnBlock;
    engine::WeakRef<WarnLayer> _warnLayer;
    engine::WeakRef<Add5BubbleLayer> _add5BubbleLayer;
    int _playTimes = 0;
    bool _isFirstShow = false;
    int _fbGameOverCount = 0;
};
