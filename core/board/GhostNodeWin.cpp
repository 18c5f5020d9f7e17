// The ghost level's win: the key thrown to the baby's cage, the ghost's jump
// onto it and the closing animation.
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/GhostNode.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"

namespace {
constexpr float kThrowToKey = 0.3f;
constexpr float kKeyToJump = 0.2f;
constexpr float kKeyToCentre = 11.f / 15.f;
constexpr float kKeyAtCentre = 17.f / 15.f;
constexpr float kJumpHeight = 100.f;

float duration(QCoreSpine* spine, const char* name) {
    // A missing skeleton gives 0, so the steps timed with it take no time and the sequence still
    // runs through.
    return spine ? spine->getAnimDuration(name) : 0.f;
}
}  // namespace

engine::Vec2 GhostNode::boneWorld(QCoreSpine* spine, const std::string& bone) {
    if (!spine) return engine::Vec2();
    // Bone positions are only as fresh as the last transform update, so the pose is brought up to
    // date before one is read.
    spine->updateWorldTransform();
    const engine::spine::Bone* b = spine->findBone(bone);
    return spine->convertToWorldSpace(b ? b->getWorldPosition() : engine::Vec2());
}

float GhostNode::ghostWinWalk(float delay) {
    if (QCoreLayer* line = m_lineLayer.get()) {
        engine::WeakRef<GhostNode> self(this);
        engine::WeakRef<QCoreLayer> held(line);
        // The callback holds the line and the ghost weakly, since either may be gone when "out"
        // ends. This comes before the scene check, so the line leaves even when the function then
        // answers the bare delay.
        line->playAnim(
            "out",
            [self, held] {
                if (QCoreLayer* l = held.get()) {
                    l->stopAllActions();
                    l->removeFromParent();
                }
                if (GhostNode* ghost = self.get()) ghost->m_lineLayer = nullptr;
            },
            false, delay, true);
    }
    if (!TQSceneMng::getInstance()->getGameScene()) return delay;
    engine::Node* body = m_ghostBody.get();
    QCoreSpine* ghostSpine = m_ghostSpine.get();
    QCoreSpine* baby = m_babySpine.get();
    engine::WeakRef<GhostNode> self(this);
    if (!body || !body->getParent()) {
        // No ghost to throw it: the key still flies at its time, so the bonus comes.
        engine::log("ghost win: no ghost to throw the key; the key flies from the middle of the screen");
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const engine::Vec2 middle(win.width / 2.f, win.height / 2.f);
        // Runs on this node, as there is no placed body to carry the sequence. The answer is delay
        // + 0.5, with no jump or landing time in it.
        runAction(engine::Sequence::create({engine::DelayTime::create(delay + kThrowToKey),
                                            engine::CallFunc::create([self, middle] {
                                                if (GhostNode* ghost = self.get()) ghost->flyKeyAnim(middle);
                                            })}));
        return delay + kThrowToKey + kKeyToJump;
    }

    const engine::Vec2 ghostWorld = body->getParent()->convertToWorldSpace(body->getPosition());
    const engine::Vec2 land0 = boneWorld(baby, "land_0"), land1 = boneWorld(baby, "land_1");
    const engine::Vec2 landing = land1.distance(ghostWorld) < land0.distance(ghostWorld) ? land1 : land0;
    const engine::Vec2 key = boneWorld(ghostSpine, "yaoshi");
    // JumpTo moves the body's origin, while the yaoshi bone is what is to meet the landing point,
    // so the offset from bone to origin is added. With the parent at the world's origin, the body
    // at (100, 200), the bone at (110, 230) and the landing at (300, 800), the target is (290,
    // 770). The offset is in world units, so it fits a parent that is neither scaled nor rotated.
    const engine::Vec2 target = body->getParent()->convertToNodeSpace(landing) + (ghostWorld - key);

    const float over = duration(ghostSpine, "suc_fly_over");
    const float land = duration(ghostSpine, "suc_fly_land");
    auto play = [self](const char* name, bool loop) {
        // The spine is looked up when the step runs, so a step whose ghost or skeleton has gone
        // does nothing.
        return engine::CallFunc::create([self, name, loop] {
            GhostNode* ghost = self.get();
            if (QCoreSpine* spine = ghost ? ghost->m_ghostSpine.get() : nullptr)
                spine->playSpineAnim(name, nullptr, false, loop);
        });
    };
    body->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), play("suc_throw_key", false),
         engine::DelayTime::create(kThrowToKey), engine::CallFunc::create([self] {
             if (GhostNode* ghost = self.get())
                 ghost->flyKeyAnim(boneWorld(ghost->m_ghostSpine.get(), "yaoshi"));
         }),
         engine::DelayTime::create(kKeyToJump),
         engine::Spawn::create(play("suc_fly_over", false),
                               engine::JumpTo::create(over, target, kJumpHeight, 1)),
         play("suc_fly_land", false), engine::DelayTime::create(land), play("suc_stand", true)}));
    // Reaches to the start of suc_stand: delay 1, over 0.5 and land 0.4 give 2.4. The key's flight
    // runs on its own holder and is not counted.
    return delay + kThrowToKey + kKeyToJump + over + land;
}

void GhostNode::flyKeyAnim(const engine::Vec2& worldPosition) {
    // Without the key's skeleton its holder still keeps the times, and the
    // chain ends in the bonus phase.
    QCoreSpine* key = QCoreSpine::createSpineUI("spine_game_end_key", 1.f);
    engine::Node* holder = engine::Node::create();
    if (key) holder->addChild(key);
    addChild(holder, 2);
    holder->setPosition(convertToNodeSpace(worldPosition));
    if (key) key->playSpineAnim("key_fly");

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre = convertToNodeSpace(engine::Vec2(win.width / 2.f, win.height / 2.f));
    // Read once, before the flight starts. Without the baby the lock is the centre, so the last
    // move stays in place.
    const engine::Vec2 lock =
        m_babySpine.get() ? convertToNodeSpace(boneWorld(m_babySpine.get(), "kong")) : centre;
    // Both lengths are 0 without the key, and showMamaAndChild then follows 28/15 seconds after
    // the start.
    const float unlock = duration(key, "key_unlock");
    const float plugin = duration(key, "key_plugin");
    engine::WeakRef<GhostNode> self(this);
    engine::WeakRef<QCoreSpine> heldKey(key);
    holder->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kKeyToCentre, centre), engine::DelayTime::create(kKeyAtCentre),
         engine::CallFunc::create([self, heldKey] {
             // The key and the baby start unlocking together, and the holder's move to the lock
             // lasts as long as key_unlock.
             if (QCoreSpine* k = heldKey.get()) k->playSpineAnim("key_unlock");
             GhostNode* ghost = self.get();
             if (QCoreSpine* baby = ghost ? ghost->m_babySpine.get() : nullptr) {
                 engine::WeakRef<QCoreSpine> heldBaby(baby);
                 baby->playSpineAnim("unlock", [heldBaby] {
                     if (QCoreSpine* b = heldBaby.get())
                         b->playSpineAnim("unlock_idle", nullptr, false, true);
                 });
             }
         }),
         engine::MoveTo::create(unlock, lock), engine::CallFunc::create([self, heldKey] {
             QCoreSpine* k = heldKey.get();
             GhostNode* ghost = self.get();
             QCoreSpine* baby = ghost ? ghost->m_babySpine.get() : nullptr;
             if (!k || !baby) return;
             // Removing the key from its holder may drop the last reference to it, so this extra
             // one keeps it alive until the baby has taken it. Release must stay after the add.
             k->retain();
             k->removeFromParent();
             k->setPosition(engine::Vec2());
             baby->addChildFollowingSlot(k, "kong");
             k->release();
             k->playSpineAnim("key_plugin");
         }),
         engine::DelayTime::create(plugin), engine::CallFunc::create([self] {
             if (GhostNode* ghost = self.get())
                 ghost->showMamaAndChild([] { GameCenterController::getInstance()->popBonusBubbles(0.f); });
         })}));
}

void GhostNode::showMamaAndChild(const std::function<void()>& callback) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    QCoreSpine* show = scene ? QCoreSpine::createSpineUI("spine_game_end_show", 1.f) : nullptr;
    if (!show) {
        // Nothing to show: the level goes on to what follows at once.
        if (callback) callback();
        return;
    }
    scene->addChild(show, 2);
    show->setPosition(scene->convertToNodeSpace(
        engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2.f, 0.f)));
    // The callback goes with the animation, so what follows waits for it; flyKeyAnim passes the
    // start of the bonus phase this way.
    show->playSpineAnim("normal", callback);
}
