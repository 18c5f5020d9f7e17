/*
 * Builds the reward screen and runs its timed show. Layer() reads the UI file, during which
 * _scaleNode is bound, and then setContent() starts everything: the two skeletons, the bubbles
 * flying in from the launcher and the switch to the idle loop that brings up the skip button. The
 * shots left and _firstTry together choose the animation names. Skeleton events, bubble landings
 * and the idle switch arrive later through callbacks, which reach their objects through WeakRef
 * because the screen or the shooter may be gone by then.
 */
#include "components/GameFinish/GameOverRewardNew.h"

#include <cstdio>

#include "CoreFunc.h"
#include "GetText.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayerLoader.h"
#include "components/GameFinish/MGameOverWinBtn.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/ChampionsModule.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubble.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Skeleton.h"
#include "spine/QCoreSpine.h"
#include "uifile/NodeLoaderLibrary.h"

GameOverRewardNew* GameOverRewardNew::Layer() {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("MGameOverWinBtn", MGameOverWinBtnLoader::create());
    library->registerNodeLoader("Gameover_rewardnew", GameOverRewardNewLoader::create());
    // The cast gives null when the read fails or the root is of another class, and then
    // setContent() must not run. It needs the variables bound during the read, so it cannot come
    // earlier either.
    auto* screen = dynamic_cast<GameOverRewardNew*>(
        readScreen(library, "Gameover_rewardnew", nullptr, "Gameover_rewardnew"));
    if (!screen) return nullptr;
    screen->setContent();
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) scene->gardientFade(false);
    return screen;
}

bool GameOverRewardNew::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                                  engine::Node* node) {
    // The node is kept here and still passed on to the base class, so the base handling of the
    // name is unchanged.
    if (target == this && name == "mScaleNode") _scaleNode = node;
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

zuvream::ControlHandler GameOverRewardNew::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                         const std::string& name) {
    if (target == this && name == "onTapToSkip")
        return static_cast<zuvream::ControlHandler>(&GameOverRewardNew::onTapToSkip);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

int GameOverRewardNew::getBand(int shotsLeft) {
    if (shotsLeft <= 0) return 0;
    if (shotsLeft <= 2) return 1;
    if (shotsLeft <= 5) return 2;
    return 3;
}

void GameOverRewardNew::setContent() {
    GameModelController* model = GameModelController::getInstance();
    MPlayerData* player = MPlayerData::getInstance();
    const int level = model->getGameLevel();
    const ChampionPlayData* champion = ChampionsModule::getInstance()->getChampionPlayData();
    // Either route is enough: a champion play counted at most once, or a level entered at most
    // once while the player's last level is the one right after it. Level 12 entered once with a
    // last level of 13 is a first try; entered twice, it needs the champion route.
    _firstTry = (model->isChampionPlay() && champion && champion->playCount <= 1) ||
                (player->getLevelEnterTimes(level) <= 1 && player->getLastLevel() == level + 1);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Together with onTouchBegan answering true, this keeps touches from reaching listeners behind
    // the screen.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);

    for (const char* name : {"lb1", "lb2"}) {
        auto* label = getCcbVarByName<engine::Label>(name);
        if (!label) continue;
        // Level 25 still shows the two labels and 26 hides them. The text shrinks to fit its box,
        // since translations differ in length.
        if (level > 25) {
            label->setVisible(false);
        } else {
            label->setString(GetText::shared()->getStr("1209"));
            label->setOverflow(engine::Label::Overflow::SHRINK);
        }
    }

    // Scaling comes before the anchor is measured, because it changes the transform that both
    // conversions below depend on. The anchor goes through world space since it need not be a
    // direct child of the scale node.
    engine::Node* scaleNode = _scaleNode.get();
    if (scaleNode) CoreFunc::smartScaleHeightNoContentSize(scaleNode);
    engine::Node* spineAnchor = getCcbVarByName<engine::Node>("node_spine");
    const engine::Vec2 p = spineAnchor ? CoreFunc::getWorldPosition(spineAnchor) : engine::Vec2();
    const engine::Vec2 local = scaleNode ? scaleNode->convertToNodeSpace(p) : p;
    // Added before the enter skeleton, so at equal z order it is drawn behind it. "in" plays once
    // and the queued "x" then loops.
    if (QCoreSpine* idle = QCoreSpine::createSpineUI("spine_game_end_reward_1", 1.f)) {
        if (scaleNode) scaleNode->addChild(idle);
        idle->play("in", false, 0);
        idle->playQueued("x", true, 0);
        idle->setPosition(local);
    }
    QCoreSpine* enter = QCoreSpine::createSpineUI("spine_game_end_reward", 1.f);
    if (enter) {
        if (scaleNode) scaleNode->addChild(enter);
        enter->setPosition(local);
        _enterSpine = enter;
    }

    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    QCoreLayer* launcher = role ? role->getLauncher() : nullptr;
    // Without a game scene, role or launcher the bubbles start from world point (0, 0).
    const engine::Vec2 from = launcher ? CoreFunc::getWorldPosition(launcher) : engine::Vec2();

    const int shots = model->getStepNum();
    // The prefix tells a first try from a repeat: 4 shots left on a first try give band 2, hence
    // "c_2_enter" and "c_2_idle".
    const char* prefix = _firstTry ? "c" : "s";
    char name[32];
    std::snprintf(name, sizeof(name), "%s_%d_enter", prefix, getBand(shots));
    _enter = name;
    std::snprintf(name, sizeof(name), "%s_%d_idle", prefix, getBand(shots));
    _idle = name;

    if (enter) {
        enter->play(_enter, false, 0);
        engine::WeakRef<GameOverRewardNew> self(this);
        enter->setEventCallBack(
            [self](engine::spine::TrackEntry*, const char* name, const engine::spine::Event* data) {
                GameOverRewardNew* screen = self.get();
                if (!screen || !data || !name) return;
                const std::string event = name;
                // The event's integer picks the bone, so "ef_star" with 2 bursts at "xingxing_2"
                // and "ef_num" with 2 at "shuzi_2".
                const std::string k = std::to_string(data->intValue);
                if (event == "ef_star")
                    screen->burstAtBone("xingxing_" + k, "Gameover_reward_1");
                else if (event == "ef_num")
                    screen->burstAtBone("shuzi_" + k, "Gameover_reward_2");
            });
    }
    playAnim("in");

    // Without the skeleton the bubbles aim at its anchor.
    engine::Vec2 to = p;
    if (enter) {
        // Bone coordinates are relative to the skeleton node, so they are converted to the world
        // point popBubbleEffect() expects.
        if (const engine::spine::Bone* bone = enter->findBone("bubble_des"))
            to = enter->convertToWorldSpace(engine::Vec2(bone->getWorldX(), bone->getWorldY()));
    }
    if (shots > 0) {
        engine::WeakRef<MEFXShootingRole> roleRef(role);
        // The launcher label is updated once for each bubble that lands, not once for the whole
        // flight.
        popBubbleEffect(0.33f, shots, 0.43f, from, to, [roleRef](int) {
            if (MEFXShootingRole* shooter = roleRef.get()) shooter->setLauncherLabel(-1, false);
        });
    }

    const float enterLength = enter ? enter->getAnimDuration(_enter) : 0.f;
    engine::WeakRef<GameOverRewardNew> self(this);
    // Waits out the enter animation before the idle one replaces it and the skip button appears.
    // With no enter skeleton the length is 0, and the button still gets shown.
    CoreFunc::delayNodeFunction(
        [self] {
            GameOverRewardNew* screen = self.get();
            if (!screen) return;
            if (QCoreSpine* spine = screen->_enterSpine.get()) {
                spine->resetVar();
                spine->play(screen->_idle, false, 0);
                spine->playQueued(screen->_idle, true, 0);
            }
            screen->playAnim("show_skip");
        },
        this, enterLength);
}

// The bone's point goes from the skeleton through world space into this layer's space, because the
// burst is added to this layer and not to the scaled node. A missing skeleton, bone or burst
// screen just means no burst.
void GameOverRewardNew::burstAtBone(const std::string& bone, const char* screenName) {
    QCoreSpine* spine = _enterSpine.get();
    const engine::spine::Bone* found = spine ? spine->findBone(bone) : nullptr;
    if (!found) return;
    QCoreLayer* burst = QCoreLayer::Layer(screenName);
    if (!burst) return;
    const engine::Vec2 world =
        spine->convertToWorldSpace(engine::Vec2(found->getWorldX(), found->getWorldY()));
    burst->setPosition(convertToNodeSpace(world));
    addChild(burst);
    burst->playAnim("1", nullptr, true);
}

float GameOverRewardNew::popBubbleEffect(float firstDelay, int count, float spread, const engine::Vec2& from,
                                         const engine::Vec2& to, const std::function<void(int)>& callback) {
    engine::Node* scaleNode = _scaleNode.get();
    if (count < 1 || !scaleNode) return 0.f;
    // The bubbles and pop effects become children of the scale node, so both world points are
    // converted to its space.
    const engine::Vec2 start = scaleNode->convertToNodeSpace(from);
    const engine::Vec2 end = scaleNode->convertToNodeSpace(to);
    float last = 0.f;
    for (int i = 0; i < count; ++i) {
        // With count 5 and spread 0.43 the step is 0.086 + 0.03 = 0.116 s. After a first delay of
        // 0.33 the last bubble leaves at 0.794 s and lands 0.36 s later, at 1.154 s.
        const float d = static_cast<float>(i) * (spread / static_cast<float>(count) + 0.03f);
        const int colour = BubbleCore::getInstance()->randomColor();
        MBubble* bubble = MBubble::create(-2, colour);
        // A bubble that cannot be created is skipped and gets no callback, while the others keep
        // their time slots.
        if (!bubble) continue;
        bubble->toOtherLayer(scaleNode, 1);
        bubble->setPosition(start.x, start.y);
        engine::WeakRef<MBubble> held(bubble);
        engine::WeakRef<engine::Node> scaleRef(scaleNode);
        // The callback is captured by value because the caller's function object may be a
        // temporary that is gone before the landing. The effect hangs on the scale node, so it
        // outlives the bubble, which is removed last.
        auto* pop = engine::CallFunc::create([held, scaleRef, end, colour, i, callback] {
            Sound::shared()->playSoundEffect(CoreFunc::randomString("sfx_bubble_pop_0", 1, 4) + ".mp3");
            if (engine::Node* layer = scaleRef.get()) {
                if (QCoreLayer* effect = QCoreLayer::Layer("ef_popBubble")) {
                    effect->setPosition(end);
                    layer->addChild(effect);
                    effect->playAnim(std::to_string(BubbleCore::getInstance()->getColorIndex(colour)),
                                     nullptr, true);
                }
            }
            if (callback) callback(i);
            if (MBubble* done = held.get()) done->removeFromParent();
        });
        // Hiding first keeps the waiting bubbles from showing in a pile at the launcher; each
        // appears as its own jump begins.
        auto* sequence = engine::Sequence::create(
            {engine::Hide::create(), engine::DelayTime::create(firstDelay), engine::DelayTime::create(d),
             engine::Show::create(),
             engine::CallFunc::create([] { Sound::shared()->playSoundEffect("sg_bubblepop.mp3"); }),
             engine::JumpTo::create(0.36f, end, 200.f, 1), pop});
        // Later bubbles wait longer, so the last value written is the longest. It includes the
        // waits as well as the jump.
        last = sequence->getDuration();
        bubble->runAction(sequence);
    }
    return last;
}

void GameOverRewardNew::onTapToSkip(engine::Ref* sender, engine::Control::EventType) {
    // Disabling the button keeps a second tap from starting the home scene again.
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    TQSceneMng::getInstance()->startScene(SceneType_Home);
}
