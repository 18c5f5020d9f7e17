#pragma once
// The home scene: the loading screen while the shared and home resource lists
// preload, then the title layer, then the five-page home pager with the home
// page (level map) on the middle page. Created once by the scene manager and
// kept for the process.
#include "MNorUIScene.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MainLayer.h"
#include "components/HomeUI/NavgationBar.h"
#include "engine/base/WeakRef.h"

class MTopbar;

class MMainUsedScene : public MNorUIScene {
public:
    static constexpr int kLoadingZOrder = 20000;
    static constexpr int kMainLayerZOrder = 10002;
    static constexpr int kNavBarZOrder = 1;
    static constexpr float kFadeSeconds = 0.3f;

    static MMainUsedScene* create();
    // The enter press of the welcome screens acts once per process.
    static void resetForTest();
    bool init() override;
    // After the engine's entry, the scene is seen through a 60-degree perspective.
    void onEnter() override;

    // Shows the loading screen and starts the preload.
    void beforeLoading();
    bool config() override;
    bool initConfig() override;
    void startLoading(const std::function<void()>& done) override;
    void onComplete() override;
    void updateTimerProcess(const char* name, float percent) override;
    engine::Node* getHighestNode() override { return nullptr; }
    virtual void setLevel(int level) { _level = level; }
    int getLevel() const { return _level; }

    MHomeLayer* getMHomeLayer() const { return _homeLayer.get(); }
    MainLayer* getMainLayer() const { return _mainLayer.get(); }
    HomePages* getHomePage() const { return _homePages.get(); }
    NavgationBar* getNavBar() const;
    MTopbar* getTopBar() const;
    LoadingLayer* getLoadingLayer() const { return _loadingLayer; }
    bool isLoaded() const { return _loaded; }

    void closeHomeLayer();
    void openHomeLayerConfig();
    void removeMainLayer();
    // The title's start for a player past level 1: the map music, the home
    // pager with the home page on its middle page (built once, kept by a later
    // story), the page's first entry.
    bool showStory();
    void showStoryFinish();
    void gameCache();
    void openLoadingLayer() {}
    void returnLoadingLayer(const char*) {}
    void setIsGuildOpened(bool) {}
    // Builds the pager with the home page, and the navigation bar once per scene.
    void initHomeLayer();

private:
    MMainUsedScene() = default;
    // The loading screen fades out, then goes; the title layer comes.
    void leaveLoadingScreen();
    void onEnterPressed();

    engine::WeakRef<MHomeLayer> _homeLayer;
    engine::WeakRef<MainLayer> _mainLayer;
    engine::WeakRef<HomePages> _homePages;
    engine::WeakRef<NavgationBar> _navBar;
    bool _loaded = false;
    int _level = -1;
};
