#pragma once
// The screen shown while the home scene preloads its resource lists. Parallel
// group 3 and 4 players see a welcome variant: after loading, and no sooner than
// 3 seconds after the screen was made, skeletal animations play with their
// sounds and an enter button appears on the character; the game goes on when it
// is pressed. Everyone else sees the plain screen with a progress bar. Owned by
// the home scene, which fades it out and removes it.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class LoadingLayer : public engine::Layer {
public:
    enum class Variant { Plain, BookWelcome, ShortWelcome };

    static LoadingLayer* create();
    bool init() override;

    // The screen's timeline "load" (welcome) or "open" (plain).
    void playEnter();
    // The progress bar "progress" shows percent; nothing in a welcome variant on
    // the first launch, nothing once the screen is gone.
    void updateTimerProcess(const char* name, float percent);
    void onResourceLoadCompleted();
    void setClickAction(std::function<void()> action) { _clickAction = std::move(action); }
    void onClickEnterBtn(engine::Ref* sender, engine::Control::EventType event);
    void fadeOut(float seconds);
    // Stops both welcome sounds.
    void stopBackMusic();

    Variant getVariant() const { return _variant; }
    // None once faded out.
    QCoreLayer* getScreen() const { return _screen.get(); }
    QCoreLayer* getEnterLayer() const { return _enterLayer.get(); }
    QCoreSpine* getCharacter() const { return _character.get(); }
    QCoreSpine* getBook() const { return _book.get(); }
    QCoreSpine* getBackground() const { return _background.get(); }
    engine::Node* getContainer() const { return _container; }
    int getEnterSound() const { return _enterSound; }
    int getLoopSound() const { return _loopSound; }

    static Variant chooseVariant(int parallelGroup, bool firstLaunch);

private:
    LoadingLayer() = default;
    bool isWelcome() const { return _variant != Variant::Plain; }
    void fadeScreen();
    void startEnterShow();

    Variant _variant = Variant::Plain;
    engine::WeakRef<QCoreLayer> _screen;
    engine::WeakRef<QCoreSpine> _book;
    engine::WeakRef<QCoreSpine> _character;
    engine::WeakRef<QCoreSpine> _background;
    engine::WeakRef<QCoreLayer> _enterLayer;
    engine::Node* _container = nullptr;  // a child
    std::function<void()> _clickAction;
    int64_t _startTime = 0;  // engine clock, milliseconds
    bool _firstLaunch = true;
    int _enterSound = -1;
    int _loopSound = -1;
};
