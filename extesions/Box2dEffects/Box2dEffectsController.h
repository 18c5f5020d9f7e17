#pragma once
// The owner of the drop physics layer and of the listener told of each dying
// dropped bubble. Created on first use, lives for the process (a fresh one
// per test); each game scene makes a new drop layer and the newest is kept.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"

class Box2dBubble;
class MBubble;


// Told when a dropped bubble dies: where, its score, the bodies still alive.
class Box2dEffectsListener {
public:
    virtual ~Box2dEffectsListener() = default;
    virtual void box2dBubbleDieCallback(const engine::Vec2& position, int score, int remaining,
                                        Box2dBubble* bubble) = 0;
};

class Box2dEffectsController : public engine::Ref {
public:
    static Box2dEffectsController* getInstance();
    static void resetForTest();

    // Reads "BarrelLayer", builds its world and starts its per-frame step; the
    // picture name is not used. None when the UI file cannot be read.
    MGameDropLayer* createGameDropLayer(const std::string& pictureName);
    // None before the first drop layer or once it is gone.
    MGameDropLayer* getGameDropLayer() const { return _dropLayer.get(); }
    // Gives a fallen board bubble a body; nothing without a drop layer.
    void addDropBubble(MBubble* bubble);
    // The listener is not owned: a listener that is an engine object (the game
    // layer) is answered only while it lives.
    void setBox2dEffectsListener(Box2dEffectsListener* listener);
    Box2dEffectsListener* getBox2dEffectsListener() const;
    void setBox2dClick(bool clicked) { _click = clicked; }
    bool isBox2dBubbleClick() const { return _click; }

private:
    Box2dEffectsController() = default;

    engine::WeakRef<MGameDropLayer> _dropLayer;
    Box2dEffectsListener* _listener = nullptr;
    engine::WeakRef<engine::Ref> _listenerObject;
    bool _listenerIsObject = false;
    bool _click = false;
};
