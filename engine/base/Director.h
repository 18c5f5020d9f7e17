#pragma once
// The director: the scene stack, the frame step, the design resolution and the
// engine's shared services (scheduler, action manager, event dispatcher).
#include <functional>
#include <string>
#include <vector>

#include "engine/base/GLView.h"
#include "engine/base/Types.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class GLView;

class Director {
public:
    static Director* getInstance() {
        if (!s_instance) create();
        return s_instance;
    }
    // The director if one exists, else none; for destructors that must not create one.
    static Director* getInstanceIfCreated();
    // Tears down every scene and service, runs the reset hooks (caches of other
    // subsystems), and leaves the next getInstance() to start afresh. The engine
    // clock is left alone (Clock::resetForTest resets it).
    static void resetForTest();
    // Hooks run by resetForTest, in the order added; they stay registered.
    static void addResetHook(std::function<void()> hook);

    // ---- scenes -------------------------------------------------------------
    // The first scene; like pushScene on an empty stack.
    void runWithScene(Scene* scene);
    // Replacements, pushes and pops take effect at the start of the next frame:
    // the leaving scene gets onExitTransitionDidStart and onExit (then cleanup
    // when it left the stack), the arriving one onEnter and onEnterTransitionDidFinish.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the run.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return _runningScene; }
    size_t getSceneCount() const { return _sceneStack.size(); }

    // ---- frame loop ------------------------------------------------------------
    // One frame at the animation interval (1/60 s unless set); nothing while
    // the animation is stopped (the app is in the background).
    void mainLoop();
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }
    // One frame of exactly dt seconds: queued engine-thread calls, timers and
    // actions, scene switch, visit, autorelease pool drain, engine clock.
    // While paused, timers and actions stand still; the rest still runs.
    void stepFrame(float dt);
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }
    float getDeltaTime() const { return _deltaTime; }
    unsigned getTotalFrames() const { return _totalFrames; }
    // Nodes visited by the last frame's walk of the running scene.
    size_t getVisitedNodeCount() const;
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Ends the run: scenes are cleaned up at the next frame step.
    void end();
    bool isEnded() const { return _ended; }

    // ---- screen -------------------------------------------------------------
    // The director keeps (retains) the view.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // The eye's distance from the screen plane for a 60-degree view of the window.
    float getZEye() const { return getWinSize().height / 1.1547005f; }
    // Design size as the view's policy adjusts it; with no view, 640×1136.
    // Inline: every bubble on the board asks for it every frame.
    Size getWinSize() const { return _view ? _view->getDesignResolutionSize() : kDefaultDesignSize; }
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // ---- services -----------------------------------------------------------
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

private:
    Director();
    ~Director();
    // Makes the instance getInstance() answers (kept out of line).
    static void create();
    static inline Director* s_instance = nullptr;
    void setNextScene();
    void purgeScenes();

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    static constexpr Size kDefaultDesignSize{640.f, 1136.f};
    GLView* _view = nullptr;
    std::vector<Scene*> _sceneStack;
    Scene* _runningScene = nullptr;
    bool _sceneSwitchPending = false;
    bool _endPending = false;
    float _animationInterval = 1.f / 60.f;
    float _deltaTime = 0.f;
    unsigned _totalFrames = 0;
    float _contentScaleFactor = 1.f;
    bool _paused = false;
    bool _ended = false;
    bool _animating = true;
};

}  // namespace engine
