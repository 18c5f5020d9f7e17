/*
 * Drives the game through loading, the title, level 1 and back to the home screen with injected
 * taps, logging what it finds at each stage. The game is moved on by calling the frame callback,
 * and waits are limited to a number of frames, so a stage that never comes stops the road instead
 * of hanging it. The scene manager tells the steps which scene is up and whether the cloud has
 * gone. The path splits on whether the title has itself started level 1: then the road only waits
 * for that transition to end, otherwise it presses start and begins one.
 */
#include "SceneRoad.h"

#include "LoadingLayer.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/MainLayer.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInjector.h"

namespace {

// Counts the taps that reach the bottom of a scene, through a node it places
// there; the node, and with it the listener, leaves the scene with the counter.
class TapCounter {
public:
    // The counter keeps its own reference to the node, so the destructor can still use it if the
    // scene has been replaced in the meantime.
    explicit TapCounter(engine::Scene* scene) : _node(engine::Node::create()) {
        _node->retain();
        if (scene) scene->addChild(_node, -1);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The listener keeps a pointer to this counter, so the counter must stay where it is while
        // the node lives in the scene.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++_taps;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, _node);
    }
    ~TapCounter() {
        // Leaves the scene first, while the counter's reference still keeps the node alive; the
        // release may then delete it.
        _node->removeFromParent();
        _node->release();
    }
    // A copy would release the node a second time, and the listener would go on counting in the
    // first object.
    TapCounter(const TapCounter&) = delete;
    TapCounter& operator=(const TapCounter&) = delete;
    int taps() const { return _taps; }

private:
    engine::Node* _node;  // retained
    int _taps = 0;
};

// One fixed point for the taps that need no particular target; pressTitleStart works out its
// button's position instead.
void tap() {
    engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 568.f));
}

// Steps frames until done holds or maxFrames have run. done is asked before each frame, so a
// condition that already holds costs none, and once more at the end, so one met by the last frame
// still counts. It is called again after it has held and must not change anything.
template <class Pred>
bool until(const std::function<void()>& frame, Pred done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
}

double now() {
    return engine::Clock::getInstance().engineTime();
}

// The end of a cloud transition that started at start: a tap once it has gone.
bool finishTransition(const std::function<void()>& frame, double start, const char* what) {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    // 600 frames of 1/60 s give the cloud 10 seconds.
    if (!until(
            frame, [scenes] { return scenes->getIsStartFinished(); }, 600)) {
        engine::log("road: the cloud never left");
        return false;
    }
    // Fetched only after the wait, because the transition may have changed the running scene.
    engine::Scene* after = engine::Director::getInstance()->getRunningScene();
    TapCounter shown(after);
    tap();
    // The count is read straight after the tap with no frame between, so it shows what the tap
    // call itself delivered. It is only logged: a count of 0 does not fail the transition.
    engine::log("road: %.2f s cloud gone after %.2f s: %s, %s, a tap reached it %d time(s)", now(),
                now() - start, what, scenes->getGameState() == 1 ? "in a level" : "in no level",
                shown.taps());
    return true;
}

// One cloud transition, with a tap while the cloud covers and one after.
bool transition(const std::function<void()>& frame, int type, const char* what) {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    // Placed in the old scene before the cloud goes up, so it can tell whether a tap gets through
    // to what lies beneath.
    TapCounter below(before);
    const double start = now();
    scenes->startScene(type);
    engine::log("road: %.2f s cloud up over the %s (z %d), scene type %d", start,
                before == scenes->getUIScene() ? "home scene" : "game scene", TQSceneMng::kCloudZOrder, type);
    // Ten frames, a sixth of a second, put the tap early in the transition, while the cloud is
    // still up.
    for (int i = 0; i < 10; ++i) frame();
    tap();
    engine::log("road: a tap under the cloud reached the scene %d time(s)", below.taps());
    return finishTransition(frame, start, what);
}

// A returning player's title stays over the home screen until its start button.
bool pressTitleStart(const std::function<void()>& frame) {
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MainLayer* title = home->getMainLayer();
    // No title means there is nothing to press, which counts as success.
    if (!title) return true;
    engine::Node* start = title->getCcbVarByName<engine::Node>("btn_start");
    if (!start) {
        engine::log("road: the title has no start button");
        return false;
    }
    // A node's position is given in its parent's space, so the parent does the conversion.
    const engine::Vec2 at = start->getParent()->convertToWorldSpace(start->getPosition());
    engine::TouchInjector::getInstance()->tap(at);
    frame();
    engine::log("road: %.2f s start pressed on the title: title %s", now(),
                home->getMainLayer() ? "still shown" : "gone");
    // Asks the home scene again rather than using title, which may no longer exist after the
    // press.
    return home->getMainLayer() == nullptr;
}

}  // namespace

// Answers where the game was left: Home after the full round, InFirstLevel when keepFirstLevel is
// set and the title started the level itself, Stopped when a stage failed. For a returning player
// keepFirstLevel changes nothing.
RoadEnd runSceneRoad(const std::function<void()>& frame, bool keepFirstLevel) {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    MMainUsedScene* home = scenes->getUIScene();
    if (!home) {
        engine::log("road: no home scene");
        return RoadEnd::Stopped;
    }
    if (LoadingLayer* loading = home->getLoadingLayer()) {
        // Indexed by the variant's number, so the names must keep the order of the enum and grow
        // with it.
        static const char* const kVariants[] = {"plain", "book welcome", "short welcome"};
        engine::log("road: loading screen, %s variant", kVariants[static_cast<int>(loading->getVariant())]);
    }
    if (!until(
            frame, [home] { return home->isLoaded(); }, 600)) {
        engine::log("road: loading never completed");
        return RoadEnd::Stopped;
    }
    engine::log("road: %.2f s loading complete", now());
    if (!home->getMainLayer()) {
        // The welcome screens wait for their enter button, which covers the
        // screen once the enter show has run for a few seconds.
        until(
            frame, [] { return false; }, 60 * 7);
        // The wait above has a condition that never holds, so it always spends its 420 frames, 7
        // seconds, and its false answer is no failure.
        tap();
        engine::log("road: %.2f s enter pressed", now());
    }
    if (home->getMainLayer()) engine::log("road: %.2f s title layer shown", now());
    // A new player's title starts level 1 at once, the home screen built behind it.
    const bool firstLevel = scenes->getSceneType() == SceneType_Game && !scenes->getIsStartFinished();
    // firstLevel is taken before this wait because the cloud may go during these frames, and a new
    // player could then no longer be told from a returning one.
    if (!until(
            frame, [home] { return home->getHomePage() != nullptr; }, 600)) {
        engine::log("road: the home pager never came");
        return RoadEnd::Stopped;
    }
    HomePages* pages = home->getHomePage();
    engine::log("road: %.2f s home pager: %d pages, on page %d, home page %s", now(), pages->getPageCount(),
                pages->getTargetPageIndex(), home->getMHomeLayer() ? "placed" : "missing");
    TimeModule* time = TimeModule::getInstance();
    engine::log("road: server time %s, %lld s ahead of the device clock",
                time->isServerTimeOK() ? "confirmed" : "not confirmed",
                static_cast<long long>(time->getServerTime() - TimeModule::getLocalTime()));

    if (firstLevel) {
        engine::log("road: %.2f s the title starts level 1 for a new player (scene type %d)", now(),
                    scenes->getSceneType());
        // The cloud went up at a moment the road did not record, so the seconds logged count from
        // here.
        if (!finishTransition(frame, now(), "game scene")) return RoadEnd::Stopped;
    } else {
        if (!pressTitleStart(frame)) return RoadEnd::Stopped;
        // Levels count from 0 here, so this is level 1, and the log below adds 1 again. It is set
        // before the transition that leads to the game scene.
        GameModelController::getInstance()->setLevel(0);
        if (!transition(frame, SceneType_Game, "game scene")) return RoadEnd::Stopped;
    }
    MNorGameScene* game = scenes->getGameScene();
    engine::log("road: game scene %s for level %d", game && game->isConfigured() ? "set up" : "missing",
                GameModelController::getInstance()->getGameLevel() + 1);
    // Returns without the trip home, so the level stays open for the caller.
    if (firstLevel && keepFirstLevel) return RoadEnd::InFirstLevel;
    // Lets the level run for one second before leaving it.
    for (int i = 0; i < 60; ++i) frame();
    if (!transition(frame, SceneType_Home, "home scene")) return RoadEnd::Stopped;
    engine::log("road: back home, home page %s",
                home->getMHomeLayer() && home->getMHomeLayer()->isVisible() ? "visible" : "hidden");
    return RoadEnd::Home;
}
