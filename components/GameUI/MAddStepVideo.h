#pragma once
// The add-shots video button of the last shots of a later level that the
// player has failed more than once: a rewarded video adds 3 shots before the
// shots run out. Offered at most once per instance; the shooter layer owns
// one per level scene and calls logic() with every shot.
#include "ccb/QCoreLayer.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class MTipsUI;

class MAddStepVideo : public engine::Node {
public:
    static MAddStepVideo* create() {
        auto* button = new MAddStepVideo();
        return engine::finishCreate(button, button->init());
    }
    // With every shot: the level model's step count after the shot.
    void logic(int steps);
    // The offer test; true at most once.
    bool isCanShow(int steps);
    virtual void onAddClick(engine::Ref* tapped);
    virtual void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onWatchVideoClick(engine::Ref* sender, engine::Control::EventType event);
    // Closes the tips dialog now / after 0.5 s.
    void close();
    void closeDelay();

    QCoreLayer* getAddButton() const { return _addButton.get(); }
    MTipsUI* getTips() const;
    bool isShown() const { return _shown; }
    int getLastSteps() const { return _lastSteps; }

private:
    engine::WeakRef<QCoreLayer> _addButton;
    engine::WeakRef<QCoreLayer> _tips;
    bool _shown = false;
    int _lastSteps = -1;
};
