/*
 * Takes the home scene from its loading screen to the main layer and the home pages. beforeLoading
 * shows the loading layer and starts the preloader, whose completion warms the caches and then
 * either leaves the loading screen at once or, in the welcome groups, lets the enter button do it.
 * Leaving brings in the main layer; config or showStoryFinish builds the pager with its home and
 * team pages when needed. Layers may be absent at many of these points, so they are tested before
 * use.
 */
#include "MMainUsedScene.h"

#include <new>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "LoadingLayer.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "common/support/spine/SpineCache.h"
#include "components/Guild/GuildUI.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/MainLayer.h"
#include "core/gamedata/MMapData.h"
#include "engine/2d/Camera.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "gtuser2/QuorvidLevelStatistics.h"

namespace {
// One flag shared by all instances of the scene, cleared only by resetForTest.
bool& enterPressed() {
    static bool pressed = false;
    return pressed;
}
// Must name the same groups as LoadingLayer::chooseVariant. A welcome group missing here would
// lose its screen before the button came; an extra one would wait for a button the plain screen
// does not have.
bool isWelcomeGroup() {
    const int group = CoreFunc::parallelGroupGet();
    return group == 3 || group == 4;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(MMainUsedScene);

MMainUsedScene* MMainUsedScene::create() {
    auto* scene = new (std::nothrow) MMainUsedScene();
    return scene ? engine::finishCreate(scene, scene->init()) : nullptr;
}

void MMainUsedScene::resetForTest() {
    enterPressed() = false;
}

bool MMainUsedScene::init() {
    return MNorUIScene::init();
}

void MMainUsedScene::beforeLoading() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("loading.plist");
    engine::safeRelease(_loadingLayer);
    _loadingLayer = LoadingLayer::create();
    // The scene's own reference, besides the one held as parent; leaveLoadingScreen gives it up.
    _loadingLayer->retain();
    addChild(_loadingLayer, kLoadingZOrder);
    _loadingLayer->playEnter();
    startLoading(nullptr);
    // An empty resource list completes inside startLoading, and the loading layer may then already
    // have been let go, hence the test.
    if (_loadingLayer) _loadingLayer->setClickAction([this] { onEnterPressed(); });
}

void MMainUsedScene::startLoading(const std::function<void()>& done) {
    _done = done;
    // Shared files come before those of the home scene. A name found in both lists is kept twice
    // and counts twice in the progress.
    std::vector<json11::Json> files = collectResourceList("resListShare");
    for (json11::Json& name : collectResourceList("resListHome")) files.push_back(std::move(name));
    startPreloader(std::move(files));
}

void MMainUsedScene::updateTimerProcess(const char* name, float percent) {
    engine::log("home scene: loading %g%%", percent);
    if (_loadingLayer) _loadingLayer->updateTimerProcess(name, percent);
}

void MMainUsedScene::onComplete() {
    // Set before anything else here, as onEnterPressed ignores presses until it is true.
    _loaded = true;
    gameCache();
    MMapData::getInstance()->cacheLevelNodes(60);
    SpineCache::getInstance()->getAtlasByName("spine_bubble.atlas", true);
    initConfig();
    const int userGroup = CoreFunc::getUserGroup();
    if (CoreFunc::isFirstLaunchGame()) {
        QuorvidLevelStatistics::getInstance()->statistics_levelFinish(userGroup, -1, 0, 0, 0, 0, 0, "");
        // Level -2 is started here and finished in onEnterPressed, so the pair spans the time from
        // the end of loading to the press. Other groups have no such wait and report neither.
        if (isWelcomeGroup()) QuorvidLevelStatistics::getInstance()->statistics_levelStart(userGroup, -2);
    }
    if (_loadingLayer) _loadingLayer->onResourceLoadCompleted();
    // The welcome screens wait for their enter button.
    if (!isWelcomeGroup()) leaveLoadingScreen();
    // Comes last, because this method is itself called by the preloader.
    releasePreloader();
}

void MMainUsedScene::leaveLoadingScreen() {
    // The layer stays a child until its own sequence removes it after the fade, so the scene can
    // drop its reference now. From here on, progress reports find no loading layer.
    if (LoadingLayer* loading = _loadingLayer) {
        loading->fadeOut(kFadeSeconds);
        loading->runAction(engine::Sequence::create(engine::DelayTime::create(kFadeSeconds),
                                                    engine::RemoveSelf::create(true)));
        engine::safeRelease(_loadingLayer);
    }
    MainLayer* main = MainLayer::loadFromCCBI();
    _mainLayer = main;
    if (main) addChild(main, kMainLayerZOrder);
}

void MMainUsedScene::onEnter() {
    MNorUIScene::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The far plane lies half the window height plus 1000 beyond the eye distance, so a window
    // 1920 high adds 1960. Content deeper than that is clipped.
    if (engine::Camera* camera = getDefaultCamera())
        camera->initPerspective(60.f, win.width / win.height, 10.f,
                                engine::Director::getInstance()->getZEye() + win.height / 2.f + 1000.f);
}

void MMainUsedScene::onEnterPressed() {
    // Ignores a press made before loading is complete and any press after the first, so the main
    // layer is not added twice by repeated touches.
    if (enterPressed() || !_loaded) return;
    enterPressed() = true;
    leaveLoadingScreen();
    if (CoreFunc::isFirstLaunchGame())
        QuorvidLevelStatistics::getInstance()->statistics_levelFinish(CoreFunc::getUserGroup(), -2, 0, 0, 0,
                                                                      0, 0, "");
}

void MMainUsedScene::gameCache() {
    MLevelUI::popup();  // read once so the UI-file cache holds it
    Sound* sound = Sound::shared();
    for (const char* name : {"sg_star_111.mp3", "sg_star_222.mp4", "sg_star_333.mp4"}) sound->preload(name);
}

bool MMainUsedScene::initConfig() {
    if (MainLayer* main = _mainLayer.get()) main->playEnterAnim();
    return true;
}

// Builds the home layer on the first call and replays its entrance on later ones. Showing it at
// the end also undoes closeHomeLayer.
bool MMainUsedScene::config() {
    if (MainLayer* main = _mainLayer.get()) main->playEnterAnim();
    if (MHomeLayer* home = _homeLayer.get())
        home->playEnterAnim();
    else
        initHomeLayer();
    if (MHomeLayer* home = _homeLayer.get()) home->setVisible(true);
    return true;
}

void MMainUsedScene::initHomeLayer() {
    // Only screens of the iPhone X kind pass a top inset to the pager; others pass 0.
    const float top = isIphoneX() ? getTopSafeArea() : 0.f;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    HomePages* pages = HomePages::create(5, top, 0.f);
    pages->setContentSize(window);
    // With the anchor in the middle, placing the pager at the window's centre makes it cover the
    // window exactly.
    pages->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(pages, 0);
    pages->setPosition(window.width * 0.5f, window.height * 0.5f);
    pages->turn2page(HomePage_Home, true);
    _homePages = pages;
    // Both page layers are made to the size the pager reports for their page, so the pager has to
    // exist first. A layer that could not be made leaves its page empty.
    MHomeLayer* home = MHomeLayer::Layer(pages->getPageSize(HomePage_Home));
    _homeLayer = home;
    if (home) pages->add2page(HomePage_Home, home, false);
    // The navigation bar's team button turns the pager to the team page.
    if (GuildUI* guild = GuildUI::newUI(pages->getPageSize(HomePage_Guild))) pages->add2page(HomePage_Guild, guild, false);
    // One bar for the scene, under the pager built last.
    if (!_navBar.get()) {
        if (NavgationBar* bar = NavgationBar::create()) {
            addChild(bar, kNavBarZOrder);
            // Centres the bar by its left edge: a window 750 wide and a bar of 640 give x = 55.
            bar->setPosition((window.width - bar->getContentSize().width) * 0.5f, 0.f);
            _navBar = bar;
        }
    }
}

NavgationBar* MMainUsedScene::getNavBar() const { return _navBar.get(); }

// The top bar belongs to the home layer, so there is none until that layer is built.
MTopbar* MMainUsedScene::getTopBar() const {
    MHomeLayer* home = _homeLayer.get();
    return home ? home->getTopbar() : nullptr;
}

// Hides the layer but keeps it, so that openHomeLayerConfig can show it again without rebuilding.
void MMainUsedScene::closeHomeLayer() {
    if (MHomeLayer* home = _homeLayer.get()) home->setVisible(false);
}

void MMainUsedScene::openHomeLayerConfig() {
    MHomeLayer* home = _homeLayer.get();
    if (!home) return;
    home->setVisible(true);
    home->playMainLayerEnterAnim();
}

void MMainUsedScene::removeMainLayer() {
    if (MainLayer* main = _mainLayer.get()) main->removeFromParentAndCleanup(true);
    // Clears the reference as well, so initConfig and config then skip the main layer's animation.
    _mainLayer = nullptr;
}

bool MMainUsedScene::showStory() {
    showStoryFinish();
    return true;
}

void MMainUsedScene::showStoryFinish() {
    Sound::shared()->playBackgroundMusic("sh_map_1.mp3");
    // Builds the pager only if there is none, so a repeated call does not stack a second one; it
    // just restarts the music and the entrance animation.
    if (!_homePages.get()) initHomeLayer();
    if (MHomeLayer* home = _homeLayer.get()) home->playMainLayerEnterAnim();
}
