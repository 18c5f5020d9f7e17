/*
 * Builds the loading screen and, in the welcome variants, the animated entrance that follows it.
 * init picks the variant once, and later steps look up their files by it in one table. When the
 * resources are loaded, the plain screen just fills its bar, while a welcome builds its skeletons
 * and runs a timed sequence: wait, fade the screen, then start sounds, animations and the button.
 * A press stops the sounds and hands control to the click action. Screen, skeletons and button
 * layer are held by weak references, so each step checks that they still exist.
 */
#include "LoadingLayer.h"

#include <algorithm>
#include <new>

#include "CoreFunc.h"
#include "QuorvidFile.h"
#include "Sound.h"
#include "ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// One row per variant. The plain row leaves the skeleton and sound names null, which holds because
// onResourceLoadCompleted returns before using them there. Both delays are seconds counted from
// startEnterShow.
struct VariantFiles {
    const char* frames;
    const char* screen;
    const char* background;
    const char* character;
    const char* book;  // none in the short welcome
    const char* enterSound;
    float loopDelay;
    float buttonDelay;
};

// The rows are function statics, so the returned reference stays valid after the call.
const VariantFiles& filesOf(LoadingLayer::Variant variant) {
    static const VariantFiles plain{"loading.plist", "LOADING_1", nullptr, nullptr,
                                    nullptr,         nullptr,     0.f,     0.f};
    static const VariantFiles book{"welcome.plist",
                                   "ui_welcome_loading",
                                   "spine_loading_bg.skel",
                                   "spine_loading_actor.skel",
                                   "spine_loading_book.skel",
                                   "bgm_loading_book.mp3",
                                   6.1f,
                                   3.3333333f};
    static const VariantFiles shortWelcome{"welcome_2.plist",
                                           "ui_welcome_loading_2",
                                           "spine_loading_bg_2.skel",
                                           "spine_loading_actor_2.skel",
                                           nullptr,
                                           "bgm_loading_enter.mp3",
                                           6.0f,
                                           2.6666667f};
    switch (variant) {
        case LoadingLayer::Variant::BookWelcome:
            return book;
        case LoadingLayer::Variant::ShortWelcome:
            return shortWelcome;
        default:
            return plain;
    }
}

constexpr const char* kRoleAtlas = "spine_role.atlas";
constexpr const char* kBookAtlas = "spine_book.atlas";
constexpr const char* kLoopSound = "bgm_loading_loop.mp3";
// The delayed start of the loop sound, stopped with the sounds.
constexpr int kLoopSoundTag = 7001;

// Cuts the fraction off: an engine time of 12.3456 gives 12345.
int64_t engineMillis() {
    return static_cast<int64_t>(engine::Clock::getInstance().engineTime() * 1000.0);
}

// Fades node out with its children.
void fadeWithChildren(engine::Node* node, float seconds) {
    // Without cascading, the fade would change the node's own opacity and leave its children fully
    // visible.
    node->setCascadeOpacityEnabled(true);
    node->runAction(engine::FadeOut::create(seconds));
}

}  // namespace

LoadingLayer* LoadingLayer::create() {
    auto* layer = new (std::nothrow) LoadingLayer();
    return layer ? engine::finishCreate(layer, layer->init()) : nullptr;
}

// Group 3 sees the book on the first launch and the short welcome afterwards; group 4 gets the
// short one on both. MMainUsedScene waits for the enter button in these same groups, so the two
// must agree.
LoadingLayer::Variant LoadingLayer::chooseVariant(int parallelGroup, bool firstLaunch) {
    if (parallelGroup == 3) return firstLaunch ? Variant::BookWelcome : Variant::ShortWelcome;
    if (parallelGroup == 4) return Variant::ShortWelcome;
    return Variant::Plain;
}

bool LoadingLayer::init() {
    if (!engine::Layer::init()) return false;
    _firstLaunch = QuorvidFile::getInstance()->isFirstLaunchGame();
    _variant = chooseVariant(CoreFunc::parallelGroupGet(), _firstLaunch);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _container = engine::Node::create();
    addChild(_container);
    // Height alone sets the scale: a window 2048 high gives 2, whatever its width. The container's
    // origin sits at the window's centre, so its children are placed around that point.
    _container->setScale(window.height / 1024.f);
    _container->setNormalizedPosition(engine::Vec2(0.5f, 0.5f));

    const VariantFiles& files = filesOf(_variant);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(files.frames);
    QCoreLayer* screen = QCoreLayer::Layer(files.screen);
    _screen = screen;
    if (!screen) return true;  // logged by the reader; the loading still runs
    // The plain screen hangs on the layer itself and so does not take the container's scale.
    if (!isWelcome()) {
        addChild(screen);
        return true;
    }
    // At 10 the screen covers the skeletons, added later at 0, until fadeScreen takes it away.
    _container->addChild(screen, 10);
    // The minimum showing time of the welcome screen is measured from here.
    _startTime = engineMillis();
    return true;
}

void LoadingLayer::playEnter() {
    if (QCoreLayer* screen = _screen.get())
        screen->playAnim(isWelcome() ? "load" : "open", nullptr, false, 0.f);
}

void LoadingLayer::updateTimerProcess(const char*, float percent) {
    // On a first launch the bar of a welcome stays untouched until onResourceLoadCompleted fills
    // it in one step.
    if (isWelcome() && _firstLaunch) return;
    QCoreLayer* screen = _screen.get();
    if (!screen) return;
    if (auto* progress = screen->getCcbVarByName<engine::ProgressTimer>("progress"))
        progress->setPercentage(percent);
}

void LoadingLayer::onResourceLoadCompleted() {
    if (QCoreLayer* screen = _screen.get()) {
        if (auto* progress = screen->getCcbVarByName<engine::ProgressTimer>("progress"))
            progress->setPercentage(100.f);
        else
            engine::log("loading screen: no progress bar to fill");
    }
    if (!isWelcome()) return;

    const VariantFiles& files = filesOf(_variant);
    QCoreSpine* background = QCoreSpine::createSpine(files.background, kRoleAtlas);
    QCoreSpine* character = QCoreSpine::createSpine(files.character, kRoleAtlas);
    // The short welcome has no book, so this stays null and the loops below pass over it.
    QCoreSpine* book = files.book ? QCoreSpine::createSpine(files.book, kBookAtlas) : nullptr;
    _background = background;
    _character = character;
    _book = book;
    // All three share z-order 0, so the order of adding decides the drawing: background, then
    // character, then book on top.
    for (QCoreSpine* skeleton : {background, character, book})
        if (skeleton) _container->addChild(skeleton, 0);
    for (QCoreSpine* skeleton : {book, character, background})
        if (skeleton) skeleton->play("sample", false, 0);

    QCoreLayer* enter = QCoreLayer::Layer("ui_welcome_loading_enter");
    _enterLayer = enter;
    if (enter) {
        // The button rides on the character.
        if (!character || !character->addChildFollowingSlot(enter, "enter_btn"))
            _container->addChild(enter, 1);
        // The handler is a member of this layer, so the layer is passed as the target it is called
        // on.
        if (auto* button = enter->getCcbVarByName<engine::Control>("btn"))
            button->addTargetWithActionForControlEvents(
                this, static_cast<engine::Control::Handler>(&LoadingLayer::onClickEnterBtn),
                engine::Control::EventType::TOUCH_UP_INSIDE);
    }

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Only very tall windows rescale the character. 1080 by 2400 has a ratio of 2.22 and gives
    // 1.35, on top of the container's scale; 1080 by 1920 has 1.78 and changes nothing.
    if (character && window.height / window.width > 2.f) character->setScale(window.width / 800.f);

    // Loading that took 1200 ms leaves a wait of 1.8 s; one of 5000 ms leaves none, as the test
    // keeps the delay from going negative. The 0.2 s step after fadeScreen matches the length of
    // its fade, so the show starts once the screen has faded.
    const int64_t waited = engineMillis() - _startTime;
    const float wait = waited > 3000 ? 0.f : 3.f - static_cast<float>(waited) / 1000.f;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::CallFunc::create([this] { fadeScreen(); }),
        engine::DelayTime::create(0.2f), engine::CallFunc::create([this] { startEnterShow(); })));
}

void LoadingLayer::fadeScreen() {
    QCoreLayer* screen = _screen.get();
    _screen = nullptr;  // later progress reports do nothing
    if (!screen) return;
    // Ends actions still running on the screen before the fade and removal are started on it.
    screen->stopAllActions();
    screen->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.2f), engine::RemoveSelf::create(true)));
}

// All times count from this call. With the book, the enter sound starts at once, the button grows
// after about 3.3 s and the loop sound joins at 6.1 s.
void LoadingLayer::startEnterShow() {
    const VariantFiles& files = filesOf(_variant);
    Sound* sound = Sound::shared();
    _enterSound = sound->playSoundEffect(files.enterSound);
    engine::Action* loop =
        engine::Sequence::create(engine::DelayTime::create(files.loopDelay), engine::CallFunc::create([this] {
                                     _loopSound = Sound::shared()->playSoundEffect(kLoopSound, true);
                                 }));
    // The button can be pressed before the loop sound has started, at 4 s for instance. The tag
    // lets stopBackMusic cancel the pending start, which would otherwise begin the loop after the
    // press.
    loop->setTag(kLoopSoundTag);
    runAction(loop);
    if (QCoreSpine* book = _book.get()) book->play("enter", false, 0);
    // These two go on to a repeating "idle" after "enter"; the book plays "enter" once and gets
    // nothing queued.
    for (QCoreSpine* skeleton : {_character.get(), _background.get()}) {
        if (!skeleton) continue;
        skeleton->play("enter", false, 0);
        skeleton->playQueued("idle", true, 0);
    }
    if (QCoreLayer* enter = _enterLayer.get()) {
        // The callback runs seconds later, when the layer may already be gone; the weak reference
        // tells it so without keeping the layer alive.
        engine::WeakRef<QCoreLayer> layer(enter);
        CoreFunc::delayNodeFunction(
            [layer] {
                QCoreLayer* current = layer.get();
                if (!current) return;
                // A touch almost anywhere on the screen presses it. A control
                // button lays itself out to its preferred size again when
                // pressed, so that grows too.
                const engine::Size everywhere(2000.f, 3000.f);
                if (auto* button = current->getCcbVarByName<engine::Node>("btn")) {
                    if (auto* control = dynamic_cast<engine::ControlButton*>(button))
                        control->setPreferredSize(everywhere);
                    button->setContentSize(everywhere);
                }
            },
            enter, files.buttonDelay);
    }
}

// Without a click action a press does nothing and the sounds play on.
void LoadingLayer::onClickEnterBtn(engine::Ref*, engine::Control::EventType) {
    if (!_clickAction) return;
    stopBackMusic();
    // Calls a copy, so the function being run stays whole even if the action replaces the stored
    // one or lets go of this layer.
    const std::function<void()> action = _clickAction;
    action();
}

// Only fades; removing the layer is left to the caller. A welcome fades the whole container,
// skeletons included.
void LoadingLayer::fadeOut(float seconds) {
    if (isWelcome()) {
        stopBackMusic();
        fadeWithChildren(_container, seconds);
        return;
    }
    if (QCoreLayer* screen = _screen.get()) fadeWithChildren(screen, seconds);
}

// Can be called repeatedly: a press calls it, and fadeOut calls it again. The ids go back to -1,
// meaning no sound, so the second call stops nothing.
void LoadingLayer::stopBackMusic() {
    stopAllActionsByTag(kLoopSoundTag);
    Sound* sound = Sound::shared();
    if (_enterSound != -1) sound->stopSoundEffect(_enterSound);
    if (_loopSound != -1) sound->stopSoundEffect(_loopSound);
    _enterSound = -1;
    _loopSound = -1;
}
