#pragma once
// The director: the scene stack, the frame step, the design resolution and the
// engine's shared services (scheduler, action manager, event dispatcher).
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class GLView;

class Director {
public:
    static Director* getInstance();
    // Tears down every scene, cache and service and starts afresh.
    static void resetForTest();

    // ---- scenes -------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Replacements and pushes take effect at the start of the next frame.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return _runningScene; }
    size_t getSceneCount() const { return _sceneStack.size(); }

    // ---- frame loop ------------------------------------------------------------
    // One frame at the animation interval (1/60 s unless set).
    void mainLoop();
    // One frame of exactly dt seconds: timers and actions, touches, scene switch,
    // visit, autorelease pool drain.
    void stepFrame(float dt);
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }
    float getDeltaTime() const { return _deltaTime; }
    unsigned getTotalFrames() const { return _totalFrames; }
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Ends the run: scenes are cleaned up at the next frame step.
    void end();
    bool isEnded() const { return _ended; }

    // ---- screen -------------------------------------------------------------
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // Design size; with no view, the default 640×1136.
    Size getWinSize() const;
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
    void setNextScene();

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    GLView* _view = nullptr;
    std::vector<Scene*> _sceneStack;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _sendCleanupToScene = false;
    float _animationInterval = 1.f / 60.f;
    float _deltaTime = 0.f;
    unsigned _totalFrames = 0;
    float _contentScaleFactor = 1.f;
    bool _paused = false;
    bool _ended = false;
};

}  // namespace engine
