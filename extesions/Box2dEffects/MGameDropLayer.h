#pragma once
// The drop physics: a Box2D world under the board into which fallen bubbles
// and the win's bonus bubbles are thrown. They bounce off the screen's edges
// and each other and die at the bottom (or leave the screen, or, for bonus
// bubbles, run out of life), showing their score. Read from "BarrelLayer";
// owned by the game scene's camera wrapper layer.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

class Box2dBubble;
class MBubble;

// The user data of a falling bubble's body; bodies without one are walls.
struct DropBodyData {
    const char* name = "bubble";
    Box2dBubble* wrapper = nullptr;  // retained
    int contactMark = 0;
    int barrel = 0;
    int score = 0;
    bool isPop = false;
    float lifetime = 0.f;
};

class MGameDropLayer : public QCoreLayer, public b2ContactListener {
public:
    static constexpr float kPointsPerMetre = 32.f;
    static constexpr float kBonusLifetime = 0.9f;

    MGameDropLayer() = default;
    ~MGameDropLayer() override;

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    // Builds the world with its four edges from the game area's size.
    void initSpriteBatchNode(const std::string& pictureName);
    void initPhysics();

    // A bubble that fell off the board (already on getDropLayer()).
    void addDropBubble(MBubble* bubble);
    // A bonus bubble of the win.
    void addPopBubble(MBubble* bubble);
    engine::Node* getDropLayer() const { return _dropLayer.get(); }
    engine::Node* getB2boxLayerEffect() const { return _b2boxLayerEffect.get(); }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    b2World* getWorld() const { return _world.get(); }
    // Reads "BarrelLayer"; none when it cannot be read.
    static MGameDropLayer* Layer();
    int getLiveCount() const { return _liveCount; }
    // The floor line is fixed the first time it is needed, for the process.
    static float getFloorLine() { return s_floorLine; }
    static void resetForTest() { s_floorLine = -1.f; }

private:
    b2Body* _addBubble(MBubble* bubble, uint16_t category, uint16_t mask);
    void _kill(b2Body* body, DropBodyData* data);

    std::unique_ptr<b2World> _world;
    int _liveCount = 0;
    bool _wallsPaired = false;  // the world has been stepped once
    engine::WeakRef<engine::Node> _b2boxLayerEffect;
    engine::WeakRef<engine::Node> _dropLine;
    engine::WeakRef<engine::Node> _dropLayer;
    static float s_floorLine;
};

QCORE_SCREEN_LOADER(MGameDropLayerLoader, MGameDropLayer);
