/*
 * Runs a Box2D world in which dropped and popped bubbles are thrown about between fixed edges
 * until they die. Each bubble gets a wrapper node and a body, tied together by the body's user
 * data. On each update the world steps, the wrappers are moved to their bodies, and finished ones
 * are marked; a later update passes marked ones to _kill, which tells the listener and starts the
 * bubble's vanishing effect. initSpriteBatchNode has to run before bubbles are added, because it
 * makes the world.
 */
#include "extesions/Box2dEffects/MGameDropLayer.h"

#include <cmath>
#include <cstdlib>

#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/SkillsBombCollection.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubble.h"
#include "engine/base/Log.h"
#include "extesions/Box2dEffects/Box2dBubble.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"

// Negative means not yet measured. The value is static, so a line measured by one drop layer also
// serves the next until the state is reset.
float MGameDropLayer::s_floorLine = -1.f;
REGISTER_STATIC_STATE_RESET(MGameDropLayer);

namespace {

constexpr float kPi = 3.14159265358979f;

// The throws and the die line: the level's own draws, so a replay throws alike.
float throwUnit() {
    return LevelRandom::getInstance()->unit(LevelRandomUse_DropPhysics);
}

MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

engine::Size gameAreaSize() {
    MNorGameScene* scene = gameScene();
    return scene ? scene->getAfterSmartScaleContentSize() : engine::Size();
}

// Null for the ground body, which is created without user data; that is how the loops and contacts
// tell walls from bubbles.
DropBodyData* dataOf(b2Body* body) {
    return reinterpret_cast<DropBodyData*>(body->GetUserData().pointer);
}

bool onlyStaticBodies(const b2World& world) {
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody) return false;
    return true;
}

}  // namespace

MGameDropLayer* MGameDropLayer::Layer() {
    return dynamic_cast<MGameDropLayer*>(
        readScreenWith("BarrelLayer", {{"BarrelLayer", MGameDropLayerLoader::create()}}));
}

// The world frees its bodies but not their user data, so the data and the wrapper reference each
// one holds are given back here first.
MGameDropLayer::~MGameDropLayer() {
    if (!_world) return;
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
        if (DropBodyData* data = dataOf(body)) {
            engine::safeRelease(data->wrapper);
            delete data;
        }
    }
}

bool MGameDropLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                               engine::Node* node) {
    if (target == this) {
        if (name == "b2boxLayerEffect")
            _b2boxLayerEffect = node;
        else if (name == "dropLine")
            _dropLine = node;
        else if (name == "dropLayer")
            _dropLayer = node;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void MGameDropLayer::initSpriteBatchNode(const std::string&) {
    if (!_b2boxLayerEffect.get())
        engine::log("assertion failed: extesions/Box2dEffects/kvMGameDropLayer: no b2boxLayerEffect");
    if (!_dropLayer.get())
        engine::log("assertion failed: extesions/Box2dEffects/kvMGameDropLayer: no dropLayer");
    initPhysics();
}

void MGameDropLayer::initPhysics() {
    _world = std::make_unique<b2World>(b2Vec2(0.f, -90.f));
    // A new world has new walls, so update must step it once before it may skip idle frames.
    _wallsPaired = false;
    _world->SetAllowSleeping(true);
    _world->SetContinuousPhysics(true);
    _world->SetContactListener(this);

    const engine::Size area = gameAreaSize();
    const float w = area.width / kPointsPerMetre;
    const float h = area.height / kPointsPerMetre;
    b2BodyDef groundDef;
    groundDef.position.Set(0.f, 0.f);
    b2Body* ground = _world->CreateBody(&groundDef);
    const b2Vec2 edges[4][2] = {
        {{0.f, 0.f}, {w, 0.f}}, {{0.f, h}, {w, h}}, {{0.f, 2.f * h}, {0.f, 0.f}}, {{w, 2.f * h}, {w, 0.f}}};
    for (const auto& edge : edges) {
        b2EdgeShape shape;
        shape.SetTwoSided(edge[0], edge[1]);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.2f;
        fixture.restitution = 0.8f;
        fixture.density = 1.f;
        // Box2D lets two fixtures collide only when each one's mask holds the other's category.
        // Mask 3 is 1 + 2, so walls meet both dropped (1) and popped (2) bubbles.
        fixture.filter.categoryBits = 4;
        fixture.filter.maskBits = 3;
        ground->CreateFixture(&fixture);
    }
}

b2Body* MGameDropLayer::_addBubble(MBubble* bubble, uint16_t category, uint16_t mask) {
    if (!bubble || !_world) return nullptr;
    Box2dBubble* wrapper = Box2dBubble::create(bubble);
    if (!wrapper) return nullptr;
    bubble->setRotation(0.f);
    if (engine::Node* holder = _b2boxLayerEffect.get())
        holder->addChild(wrapper);
    else
        addChild(wrapper);
    wrapper->setPosition(bubble->getPosition());

    auto* data = new DropBodyData();
    data->wrapper = wrapper;
    // This reference belongs to the body's data and is given back in _kill or the destructor, so
    // the wrapper stays valid even if its parent lets it go.
    wrapper->retain();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(bubble->getPositionX() / kPointsPerMetre, bubble->getPositionY() / kPointsPerMetre);
    def.awake = true;
    def.allowSleep = true;
    def.bullet = false;
    def.gravityScale = 1.f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(data);
    b2Body* body = _world->CreateBody(&def);

    b2CircleShape circle;
    circle.m_radius = 0.75f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0.5f;
    fixture.restitution = 0.4f;
    fixture.density = 1.5f;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body->CreateFixture(&fixture);
    ++_liveCount;
    return body;
}

void MGameDropLayer::addDropBubble(MBubble* bubble) {
    // Mask 5 is 1 + 4: dropped bubbles hit each other and the walls but pass through popped ones.
    b2Body* body = _addBubble(bubble, 1, 5);
    if (!body) return;
    dataOf(body)->score = BubbleCore::getInstance()->getExplodeScore(ExplodeScoreType_Drop);
    // Two separate statements fix the order of the draws; as arguments of one call their order
    // would be unspecified and a replay could swap them.
    const float u = throwUnit();
    const float v = throwUnit();
    float fx = (2.f * u - 1.f) * 1000.f;
    // Pushes the sideways force away from zero so no bubble goes straight up: u = 0.75 gives 500,
    // then 1000; u = 0.25 gives -500, then -1000.
    fx += fx >= 0.f ? 500.f : -500.f;
    body->ApplyForceToCenter(b2Vec2(fx, 2000.f + 1000.f * v), true);
}

void MGameDropLayer::addPopBubble(MBubble* bubble) {
    // Mask 4 is the walls alone, so popped bubbles never knock each other or the dropped ones.
    b2Body* body = _addBubble(bubble, 2, 4);
    if (!body) return;
    DropBodyData* data = dataOf(body);
    data->score = BubbleCore::getInstance()->getExplodeScore(ExplodeScoreType_Bonus);
    data->lifetime = kBonusLifetime;
    data->isPop = true;
    const float u = throwUnit();
    const float v = throwUnit();
    body->ApplyForceToCenter(b2Vec2((2.f * u - 1.f) * 2300.f, 8000.f + 1000.f * v), true);
}

void MGameDropLayer::_kill(b2Body* body, DropBodyData* data) {
    Box2dBubble* wrapper = data->wrapper;
    // Lowered before the listener is told, so the last bubble to die reports 0 remaining.
    --_liveCount;
    if (Box2dEffectsListener* listener = Box2dEffectsController::getInstance()->getBox2dEffectsListener()) {
        listener->box2dBubbleDieCallback(wrapper->getPosition(), 20 * data->barrel, _liveCount, wrapper);
    }
    // Copied out because data is deleted before the bubble's effects need them.
    const bool bonus = data->isPop;
    const int score = data->score;
    delete data;
    _world->DestroyBody(body);
    MBubble* bubble = wrapper->getBubble();
    // Releasing the wrapper may destroy it and drop its hold on the bubble; this reference keeps
    // the bubble alive until the release at the end.
    if (bubble) bubble->retain();
    wrapper->removeFromParent();
    wrapper->release();
    if (!bubble) return;
    if (bonus) {
        bubble->amx_disappear_callback(0.f);
        Sound::shared()->playSoundEffect("sfx_bubble_pop_01.mp3");
    } else if (bubble->getParent() && SkillsBombCollection::isCollectBubble(bubble)) {
        // The bomb booster gathers it into its button.
        bubble->runAction(SkillsBombCollection::collectBubble(bubble));
    } else {
        bubble->dropEffect();
        bubble->amx_disappear_drop(0.f);
    }
    bubble->explodeScore(score, 0.f);
    bubble->release();
}

void MGameDropLayer::update(float dt) {
    if (!_world) return;
    // Walls alone never move or touch: once their first step has paired them
    // (with nothing), a step would change nothing until a bubble comes.
    if (_wallsPaired && onlyStaticBodies(*_world)) return;
    // Bodies are destroyed only in the loop after this call, since Box2D forbids it during a step.
    _world->Step(dt, 8, 3);
    _wallsPaired = true;
    const engine::Size area = gameAreaSize();
    for (b2Body* body = _world->GetBodyList(); body;) {
        // Fetched first, because _kill destroys the body and its link to the next one.
        b2Body* next = body->GetNext();
        DropBodyData* data = dataOf(body);
        if (!data) {
            body = next;
            continue;
        }
        Box2dBubble* wrapper = data->wrapper;
        // Wrappers marked further down are still moved once more in that pass, then killed here on
        // a later update.
        if (wrapper->isDie()) {
            _kill(body, data);
            body = next;
            continue;
        }
        MNorGameScene* scene = gameScene();
        if (!scene || !scene->getWrapperLayer()) break;
        // This is where the previous update left the wrapper, so a bubble that leaves the area is
        // noticed one update later.
        const engine::Vec2 at = wrapper->getPosition();
        if (at.x < 0.f || at.y < 0.f || at.x > area.width || at.y > area.height) wrapper->setDie(true);
        const b2Vec2 position = body->GetPosition();
        const engine::Vec2 points(position.x * kPointsPerMetre, position.y * kPointsPerMetre);
        if (data->isPop) {
            // A popped bubble ends by time or by leaving the area; the floor line below applies to
            // dropped ones only.
            data->lifetime -= dt;
            if (data->lifetime <= 0.f) wrapper->setDie(true);
        } else {
            if (s_floorLine < 0.f) {
                MShooterLayer* shooter = scene->getShootLayer();
                MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
                // Measured once, by the first dropped bubble to get here: a shooter at y 200 puts
                // the line at 320, and without a shooter queue it is 120.
                s_floorLine = (queue ? queue->getShootBubbleWorldPos().y : 0.f) + 120.f;
            }
            // Each dropped bubble takes a new draw on every update, so they do not all die at one
            // height: with the line at 320, a draw of 0.5 kills below 290.
            if (points.y < s_floorLine - 60.f * throwUnit()) wrapper->setDie(true);
        }
        wrapper->setPosition(points);
        MBubble* bubble = wrapper->getBubble();
        if (bubble && !bubble->hasKindTrait(BubbleKindTrait_FallsUpright)) {
            // Box2D angles are radians counterclockwise and node rotation is degrees clockwise,
            // hence the sign: a quarter turn of the body gives -90.
            wrapper->setRotation(-body->GetAngle() * 180.f / kPi);
        }
        body = next;
    }
}

void MGameDropLayer::onEnter() {
    QCoreLayer::onEnter();
    scheduleUpdate();
}

void MGameDropLayer::onExit() {
    unscheduleUpdate();
    QCoreLayer::onExit();
}

// Box2D calls this in the middle of a step, so it only sets marks. Wall contacts drop out for lack
// of data, which leaves pairs of dropped bubbles.
void MGameDropLayer::PreSolve(b2Contact* contact, const b2Manifold*) {
    DropBodyData* first = dataOf(contact->GetFixtureA()->GetBody());
    DropBodyData* second = dataOf(contact->GetFixtureB()->GetBody());
    if (!first || !second) return;
    first->wrapper->setTouched(true);
    if (second->contactMark == 0) second->contactMark = 1;
}
