/*
 * Runs the frame step and owns the scene stack, the view and the shared services. Stack operations
 * change _sceneStack at once but only flag the switch; setNextScene later brings _runningScene in
 * line with the top of the stack. Scenes are reference counted: the stack holds one reference and
 * _runningScene another, so a running scene taken off the stack survives until it has exited.
 * Ending works the same way, with end() raising a flag that the next stepFrame acts on.
 */
#include "engine/base/Director.h"

#include <algorithm>

#include "engine/2d/Camera.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameStats.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectHeap.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/Renderer.h"

namespace engine {

namespace {
// Built on first use, so a hook can be added during static initialisation of another source file,
// whatever the order.
std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Empty engine-object memory kept for the next scene, and the most handed back a frame.
constexpr size_t kSpareObjectBytesKept = size_t(4) << 20;
// That is 4 MiB kept and 512 KiB a frame: 1 MiB above the reserve needs at least two frames to go
// back.
constexpr size_t kSpareObjectBytesPerFrame = size_t(512) << 10;
}  // namespace

void Director::create() {
    s_instance = new Director();
}

Director* Director::getInstanceIfCreated() {
    return s_instance;
}

void Director::addResetHook(std::function<void()> hook) {
    if (hook) resetHooks().push_back(std::move(hook));
}

void Director::resetForTest() {
    if (s_instance) {
        // s_instance stays set while the destructor runs, so an object dying in it that calls
        // getInstance() gets this director instead of creating a second one.
        delete s_instance;
        s_instance = nullptr;
    }
    FrameStats::reset();
    // The loop walks the live vector, so a hook must not add another hook.
    for (const auto& hook : resetHooks()) hook();
    AutoreleasePool::getInstance()->clear();
}

// s_instance is assigned only after this constructor returns, so nothing built here may call
// getInstance(): it would start creating another director.
Director::Director() {
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    ActionManager* actions = _actionManager;
    // Actions advance as a scheduler entry, which is why pausing the director stops them along
    // with the timers. The lambda holds a bare pointer, so the destructor unschedules it before
    // releasing the manager.
    _scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false,
                               [actions](float dt) { actions->update(dt); });
    _eventDispatcher = new EventDispatcher();
}

Director::~Director() {
    // Scenes go first, while the view and all the services still exist for their exit and cleanup
    // callbacks.
    purgeScenes();
    AutoreleasePool::getInstance()->clear();
    // Objects dying below may still ask for the services; each is unhooked
    // before it goes so they see none rather than a dead one.
    if (_view) {
        GLView* view = _view;
        _view = nullptr;
        view->release();
    }
    if (_actionManager) {
        ActionManager* actions = _actionManager;
        _actionManager = nullptr;
        if (_scheduler) _scheduler->unscheduleUpdate(actions);
        actions->removeAllActions();
        actions->release();
    }
    AutoreleasePool::getInstance()->clear();
    if (_eventDispatcher) {
        EventDispatcher* dispatcher = _eventDispatcher;
        _eventDispatcher = nullptr;
        dispatcher->release();
    }
    if (_scheduler) {
        Scheduler* scheduler = _scheduler;
        scheduler->unscheduleAll();
        _scheduler = nullptr;
        scheduler->release();
    }
    AutoreleasePool::getInstance()->clear();
}

// ---- scenes -------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: scene is none");
        return;
    }
    if (!_sceneStack.empty()) {
        log("Director::runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

// Swaps only the top entry. With A and B stacked and B running, replacing by C gives A, C; B exits
// and is cleaned up at the switch. Passing the scene already on top does nothing, and one deeper
// in the stack is refused, since a scene may be stacked only once.
void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: scene is none");
        return;
    }
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    if (_sceneStack.back() == scene) return;
    if (std::find(_sceneStack.begin(), _sceneStack.end(), scene) != _sceneStack.end()) {
        log("Director::replaceScene: the scene is already on the stack");
        return;
    }
    scene->retain();
    Scene* leaving = _sceneStack.back();
    _sceneStack.back() = scene;
    // A scene that never ran (or is not running) goes now; the running one at the switch.
    if (leaving != _runningScene) leaving->cleanup();
    leaving->release();
    _sceneSwitchPending = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: scene is none");
        return;
    }
    if (std::find(_sceneStack.begin(), _sceneStack.end(), scene) != _sceneStack.end()) {
        log("Director::pushScene: the scene is already on the stack");
        return;
    }
    scene->retain();
    _sceneStack.push_back(scene);
    // A new scene revives a director whose earlier run had ended.
    _ended = false;
    _sceneSwitchPending = true;
}

void Director::popScene() {
    if (_sceneStack.empty()) {
        log("Director::popScene: no scene to pop");
        return;
    }
    Scene* leaving = _sceneStack.back();
    _sceneStack.pop_back();
    if (leaving != _runningScene) leaving->cleanup();
    // Drops the stack's reference only; if this scene is running, _runningScene still holds its
    // own.
    leaving->release();
    if (_sceneStack.empty()) {
        // With nothing left to switch to, the scene keeps running until the next stepFrame purges
        // it.
        end();
    } else {
        _sceneSwitchPending = true;
    }
}

// Scenes between the root and the running one never get exit callbacks here, just cleanup, because
// they are not on screen.
void Director::popToRootScene() {
    while (_sceneStack.size() > 1) {
        Scene* leaving = _sceneStack.back();
        _sceneStack.pop_back();
        if (leaving != _runningScene) leaving->cleanup();
        leaving->release();
    }
    _sceneSwitchPending = true;
}

void Director::setNextScene() {
    _sceneSwitchPending = false;
    Scene* next = _sceneStack.empty() ? nullptr : _sceneStack.back();
    // Several changes within one frame can cancel out, such as a push followed by a pop; the
    // running scene then sees no exit or enter.
    if (next == _runningScene) return;
    Scene* old = _runningScene;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        // A scene covered by a push is still on the stack, so it exits without cleanup and can be
        // entered again when uncovered.
        if (std::find(_sceneStack.begin(), _sceneStack.end(), old) == _sceneStack.end()) old->cleanup();
    }
    _runningScene = next;
    // The running scene's own reference, taken before onEnter so that a scene popping itself there
    // is not destroyed in mid-call.
    if (next) next->retain();
    if (old) old->release();
    if (next) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::purgeScenes() {
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    std::vector<Scene*> stack;
    // Emptied before the callbacks below, so code they run sees no stacked scenes and cannot
    // disturb the loop.
    stack.swap(_sceneStack);
    for (Scene* scene : stack) {
        // The running scene had its cleanup above and must not get a second one.
        if (scene != _runningScene) scene->cleanup();
        scene->release();
    }
    if (_runningScene) {
        Scene* running = _runningScene;
        // Cleared before the release, so a destructor that asks for the running scene gets none
        // rather than a dying one.
        _runningScene = nullptr;
        running->release();
    }
    _sceneSwitchPending = false;
}

// ---- frame loop ------------------------------------------------------------------

void Director::mainLoop() {
    if (_animating) stepFrame(_animationInterval);
}

// The order matters: a pending end is handled first, then timers and actions, then the scene
// switch, then the visit. A scene pushed by a timer is therefore entered and drawn in the same
// frame.
void Director::stepFrame(float dt) {
    _deltaTime = dt;
    if (_endPending) {
        _endPending = false;
        purgeScenes();
        _ended = true;
    }
    if (_paused) {
        // Queued engine-thread calls still run, so work handed over from other threads is not held
        // up by a pause.
        _scheduler->runPendingEngineThreadCalls();
    } else {
        _scheduler->update(dt);
    }
    if (_sceneSwitchPending) setNextScene();

    // What lies outside the visible rectangle is not drawn.
    Node::beginVisitCount(Rect(getVisibleOrigin(), getVisibleSize()));
    if (_runningScene) {
        const Camera* camera = _runningScene->findDefaultCamera();
        Renderer::getInstance()->setProjection(camera ? camera->getProjection() : CameraProjection());
        _runningScene->visit(AffineTransform::IDENTITY, true);
    }
    Node::endVisitCount();

    // Drained after the visit, so objects autoreleased by this frame's callbacks last until the
    // frame is drawn.
    AutoreleasePool::getInstance()->clear();
    // The stored settings' changes go to their writer, at most once a second.
    UserDefault::frameEnded();
    // Empty object slabs past a reserve go back to the system a little a frame.
    ObjectHeap::forEngineObjects().releaseSpare(kSpareObjectBytesKept, kSpareObjectBytesPerFrame);
    // Moved on last: callbacks in this frame read the engine time from before the step.
    Clock::getInstance().advanceEngineTime(dt);
    ++_totalFrames;
    FrameStats::countFrame(dt);
}

size_t Director::getVisitedNodeCount() const {
    return Node::visitedNodeCountLastFrame();
}

void Director::pause() {
    _paused = true;
}

void Director::resume() {
    _paused = false;
}

void Director::end() {
    _endPending = true;
}

// ---- screen -------------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    // Retained before the old view is released. Passing null drops the view, and the size queries
    // fall back to the default design size.
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
}

Size Director::getWinSizeInPixels() const {
    return getWinSize() * _contentScaleFactor;
}

Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setContentScaleFactor(float scale) {
    if (scale <= 0.f) {
        log("Director::setContentScaleFactor: ignoring %g", scale);
        return;
    }
    _contentScaleFactor = scale;
}

}  // namespace engine
