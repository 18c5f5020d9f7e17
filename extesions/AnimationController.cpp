/*
 * Plays short effects over the game and removes them when they end. The createAnimation methods
 * make holder nodes and remember them; most play methods load an item, put it in one of these
 * holders and do nothing when the holder is absent, while the top-bar effects go straight into the
 * running scene. Flights usually move a plain container with the loaded item inside, so that
 * movement and the item's own animation stay separate. Several flights also change the game when
 * they land, giving or taking moves, lives or gold, so their callbacks are part of the game rules.
 */
#include "extesions/AnimationController.h"

#include <cmath>
#include <string>
#include <vector>

#include "CoreFunc.h"
#include "RandUnit.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "core/board/MBubble.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakRef.h"
#include "engine/renderer/TextureCache.h"
#include "extesions/CreateBubbleItem.h"

namespace {
// Returns a reference to the static pointer, so getInstance can fill the slot through it and
// resetForTest reaches the same one.
AnimationController*& instanceSlot() {
    static AnimationController* instance = nullptr;
    return instance;
}
// Orders children within a holder; kAboveSceneZ orders direct children of a scene, so the two
// values are not compared with each other.
constexpr int kOnTopZ = 10000;
constexpr int kAboveSceneZ = 10002;
}  // namespace

AnimationController* AnimationController::getInstance() {
    AnimationController*& slot = instanceSlot();
    if (!slot) {
        slot = new AnimationController();
        REGISTER_SINGLETON_RESET(AnimationController);
    }
    return slot;
}

void AnimationController::resetForTest() {
    engine::safeRelease(instanceSlot());
}

// The caller receives the node and has to put it into the scene. Calling again makes the new node
// the target of later screen effects.
engine::Node* AnimationController::createAnimationNode() {
    engine::Node* node = engine::Node::create();
    _animationNode = node;
    return node;
}

// Holder for effects placed in the bubbles' space, kept apart from the screen holder so that each
// play method can choose its coordinates.
engine::Node* AnimationController::createAnimationBubbleNode() {
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _animationBubbleNode = node;
    return node;
}

engine::Node* AnimationController::createAnimationBatchNode(const std::string&) {
    engine::Node* node = engine::Node::create();
    _batchNode = node;
    return node;
}

CreateBubbleItem* AnimationController::cacheAnimation(const std::string& file) {
    return CreateBubbleItem::loadFromCCBI(file);
}

// The item is already playing but has no parent yet: the caller must add it at once to a node.
// When the sequence ends, the callback detaches it through animationFinished. Null means that the
// file gave no item.
CreateBubbleItem* AnimationController::playAndRemove(const std::string& file, const std::string& sequence,
                                                     const engine::Vec2& position) {
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(file);
    if (!item) return nullptr;
    item->setPosition(position);
    item->playAnimN(sequence, [this](engine::Node* node) { animationFinished(node); });
    return item;
}

// The parent is tested before loading, so no item is made that would have nowhere to go.
void AnimationController::playAnimationForNode(engine::Node* parent, const std::string& file,
                                               const std::string& sequence, const engine::Vec2& position) {
    if (!parent) return;
    if (CreateBubbleItem* item = playAndRemove(file, sequence, position)) parent->addChild(item);
}

void AnimationController::playBubbleAnimation(const std::string& file, const std::string& sequence,
                                              const engine::Vec2& position, bool onTop) {
    engine::Node* holder = _animationBubbleNode.get();
    if (!holder) return;
    CreateBubbleItem* item = playAndRemove(file, sequence, position);
    if (!item) return;
    if (onTop)
        holder->addChild(item, kOnTopZ);
    else
        holder->addChild(item);
}

// Needs both a game scene and the screen holder. The item takes the size of the game wrapper layer
// when there is one, so content laid out relative to its parent size follows the game area.
void AnimationController::playScreenAnimation(const std::string& file, const std::string& sequence,
                                              const engine::Vec2& position, bool onTop) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* holder = _animationNode.get();
    if (!scene || !holder) return;
    CreateBubbleItem* item = playAndRemove(file, sequence, position);
    if (!item) return;
    if (engine::Node* wrapper = scene->getGameWrapperLayer()) item->setContentSize(wrapper->getContentSize());
    if (onTop)
        holder->addChild(item, kOnTopZ);
    else
        holder->addChild(item);
}

// Adds to the scene itself rather than to a holder, so the effect can lie above the layers that
// contain the holders.
void AnimationController::playTopScreenAnimation(const std::string& file, const std::string& sequence,
                                                 const engine::Vec2& position) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return;
    if (CreateBubbleItem* item = playAndRemove(file, sequence, position)) scene->addChild(item, kAboveSceneZ);
}

void AnimationController::animationStart(engine::Node* node) {
    if (node) node->setVisible(true);
}

// Removal drops the parent's hold on the node, which may destroy it; callers must read what they
// still need, such as its position, beforehand.
void AnimationController::animationFinished(engine::Node* node) {
    if (node) node->removeFromParent();
}

// ---- score numbers -----------------------------------------------------------------------

namespace {
engine::Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}
// A missing layer or label is passed over, so an effect still plays when its file has no such
// text.
void setLabel(QCoreLayer* layer, const std::string& member, const std::string& text) {
    if (!layer) return;
    if (auto* label = layer->getCcbVarByName<engine::Label>(member)) label->setString(text);
}
// End and control points are absolute positions in the space of the moved node's parent, not
// offsets from its start.
engine::BezierTo* bezier(float duration, const engine::Vec2& end, const engine::Vec2& c1,
                         const engine::Vec2& c2) {
    engine::BezierConfig config;
    config.endPosition = end;
    config.controlPoint_1 = c1;
    config.controlPoint_2 = c2;
    config.type = 2;
    return engine::BezierTo::create(duration, config);
}
// Free particles stay where they were emitted, so a moving emitter leaves a trail behind it
// instead of dragging its particles along.
void freePositionType(QCoreLayer* layer, const std::string& member) {
    if (!layer) return;
    if (auto* particles = layer->getCcbVarByName<engine::ParticleSystem>(member))
        particles->setPositionType(engine::ParticleSystem::PositionType::FREE);
}
}  // namespace

namespace {
// The style number is itself the name of the sequence: style 3 plays "3".
void showScoreNumber(engine::Node* holder, const engine::Vec2& position, int score, int style) {
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ExplodeScoreEffect");
    if (!item) return;
    item->playAnim(std::to_string(style), nullptr, true);
    item->setPosition(position);
    setLabel(item, "font1", std::to_string(score));
    holder->addChild(item);
}
}  // namespace

// A delay of zero or less shows the number immediately. Otherwise the step is scheduled on the
// holder, which is also the node the number is added to when the time comes.
void AnimationController::scoreEffect(engine::Node* holder, const engine::Vec2& position, int score,
                                      int style, float delay) {
    if (!holder) return;
    if (delay <= 0.f) {
        showScoreNumber(holder, position, score, style);
        return;
    }
    // Nothing shows before its delay, so the number is read from its file when it ends.
    StepArgs args;
    // The step arguments are general slots, so the callback below must read them back in the same
    // roles: first is the score, second the style.
    args.point = position;
    args.first = score;
    args.second = style;
    StepSchedule::after(
        holder, delay,
        [](engine::Node* h, const StepArgs& a) { showScoreNumber(h, a.point, a.first, a.second); },
        std::move(args));
}

// Here the position is in the screen holder's space; the next method differs only in using the
// bubble holder and its space.
void AnimationController::playAnimationExplodeScreenScoreEffect(const engine::Vec2& position, int score,
                                                                int style, float delay) {
    scoreEffect(_animationNode.get(), position, score, style, delay);
}

void AnimationController::playAnimationExplodeScoreEffect(const engine::Vec2& position, int score, int style,
                                                          float delay) {
    scoreEffect(_animationBubbleNode.get(), position, score, style, delay);
}

// ---- flights ----------------------------------------------------------------------------------

void AnimationController::playAnimationStep(const engine::Vec2& from, const engine::Vec2& to, float duration,
                                            const std::string& sequence) {
    engine::Node* holder = _animationNode.get();
    if (!holder) return;
    engine::Node* container = engine::Node::create();
    container->setPosition(from);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ef_ball_3k_Toxic")) {
        container->addChild(item);
        if (!sequence.empty()) item->playAnim(sequence);
    }
    // The back ease pulls away slightly before rushing to the target. The callback may keep a
    // plain pointer to the container because the action runs on that container. The flight takes
    // place even when no item could be loaded.
    container->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(duration, to)),
        engine::CallFunc::create([this, container]() { animationFinished(container); })));
    holder->addChild(container);
}

void AnimationController::playAnimationTimePosion(const engine::Vec2& from, const engine::Vec2& to) {
    engine::Node* holder = _animationNode.get();
    if (!holder) return;
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ef_ball_3k_212");
    if (!item) return;
    item->playAnim("normal");
    holder->addChild(item);
    item->setPosition(from);
    // The time grows with the height of the target, not with the distance: a target at half the
    // window height takes 2.5 seconds, one at the top edge 5.
    const float seconds = to.y / windowSize().height * 5.f;
    item->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, to),
        engine::CallFunc::create([this, item]() { playAnimationTimePosionFinish(item); })));
    // The sound is timed from the launch, independently of the flight time above.
    CoreFunc::delayFunction([]() { Sound::shared()->playSoundEffect("_ba_bomb.mp3"); }, item, 0.6666667f);
}

// Runs on landing. The cast rejects null as well as nodes of another type, and in both cases no
// moves are taken; otherwise the burst is played and the player loses three moves.
void AnimationController::playAnimationTimePosionFinish(engine::Node* node) {
    auto* item = dynamic_cast<CreateBubbleItem*>(node);
    if (!item) return;
    item->playAnim("open1", nullptr, true);
    GameModelController::getInstance()->updateStepNum(-3);
}

float AnimationController::playScreenAnimationStarBubble(const engine::Vec2& target, float duration) {
    engine::Node* holder = _animationNode.get();
    const float flight = duration / 2.f + duration / 2.f * randUnit();
    if (!holder) return flight;
    engine::Node* container = engine::Node::create();
    holder->addChild(container);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ef_ball_3k_106")) {
        freePositionType(item, "qc");
        item->playAnim("normal");
        container->addChild(item);
    }
    const engine::Size win = windowSize();
    // Starts on the screen diagonal prolonged past the top right corner: a window of 640 by 960
    // gives (740, 1110). The container shrinks from triple to normal size on the way, as if coming
    // from in front of the screen.
    container->setPosition(win.width + 100.f, win.height / win.width * (win.width + 100.f));
    container->setScale(3.f);
    container->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(flight, target), engine::ScaleTo::create(flight, 1.f)),
        engine::CallFunc::create([this, container]() { playScreenAnimationStarBubbleFinish(container); })));
    return flight;
}

void AnimationController::playScreenAnimationStarBubbleFinish(engine::Node* node) {
    if (!node) return;
    // Read before the removal, since the node may not survive it. The position can be reused for
    // the burst because the container was a child of the same holder.
    const engine::Vec2 position = node->getPosition();
    node->removeFromParent();
    engine::Node* holder = _animationNode.get();
    if (holder) {
        if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ef_ball_3k_106")) {
            item->playAnim("explode", nullptr, true);
            item->setPosition(position);
            holder->addChild(item);
        }
    }
    // The shake belongs to the impact and does not depend on the burst having been loaded.
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) scene->shakeScreen();
}

// Works in two stages: hearts pop up one after another near position, then all fly to the life
// counter, each adding one life on arrival. The caller's position is changed too, since it is
// passed by reference and ends at the last heart's place.
void AnimationController::addLifeAnim(int count, engine::Vec2& position) {
    // At most 20 hearts are made, and as each carries one life, this also bounds the lives given
    // here. A count below 1 does nothing.
    const int n = count > 20 ? 20 : count;
    if (n < 1) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    MTopbar* bar = MTopbar::getInstance();
    LifeValueNode* lives = bar ? bar->getLifeValueNode() : nullptr;
    // Without a top bar or counter the hearts fly to the origin; the lives are still added on
    // arrival.
    const engine::Vec2 target = lives ? CoreFunc::getWorldPosition(lives->getCurNut()) : engine::Vec2();
    // Holds a reference to every container, so the pointers remain valid until the second stage
    // even if the scene has dropped them meanwhile.
    engine::RefVector<engine::Node> hearts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        engine::Node* container = engine::Node::create();
        container->setScale(0.f);
        running->addChild(container, kAboveSceneZ);
        QCoreLayer* heart = QCoreLayer::Layer("AddHeart");
        if (heart) {
            heart->setVisible(false);
            container->addChild(heart);
        }
        const float r1 = randUnit(), r2 = randUnit(), r3 = randUnit();
        // Each heart starts from the place of the one before, so the group drifts as a random
        // walk: sideways in either direction, scaled by two random values, and upward in small
        // steps.
        position.y += 5.f * r3;
        position.x += (2.f * r2 - 1.f) * r1 * 30.f;
        container->setPosition(position);
        // The heart layer may be gone when the delay ends, so the callback holds it weakly and
        // tests it.
        engine::WeakRef<QCoreLayer> shown(heart);
        container->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * 0.1f), engine::CallFunc::create([shown]() {
                if (QCoreLayer* h = shown.get()) {
                    h->setVisible(true);
                    h->playAnim("fly");
                }
            }),
            engine::Spawn::create(engine::ScaleTo::create(0.2f, 0.4f), engine::FadeOut::create(0.2f))));
        hearts.pushBack(container);
    }
    const engine::Vec2 last = position;
    // Long enough for the whole first stage: with 5 hearts the wait is 1.0 + 0.4 = 1.4 seconds,
    // while the last heart starts at 0.4 and is done at 0.6.
    const float wait = 0.2f * static_cast<float>(n) + 0.1f * static_cast<float>(n - 1);
    engine::WeakRef<LifeValueNode> counter(lives);
    CoreFunc::delaySchedule(
        [hearts, last, target, counter, n](float) {
            // The distance is measured once from the last heart, so all hearts fly for the same
            // time and arrive in the order they left. At 600 points per second 900 points take 1.5
            // seconds, and heart 3 leaves 0.2 seconds after heart 0.
            const engine::Vec2 d = target - last;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            for (size_t i = 0; i < hearts.size(); ++i) {
                engine::Node* container = hearts[i];
                // A container that has left the scene can no longer show a flight and is skipped.
                if (!container->getParent()) continue;
                container->runAction(engine::Sequence::create(
                    engine::DelayTime::create(2.f * static_cast<float>(i) / 30.f),
                    engine::MoveTo::create(distance / 600.f, target),
                    engine::CallFunc::create([counter, n]() {
                        MPlayerData* player = MPlayerData::getInstance();
                        player->addLife(1);
                        // A life given is on disk before the heart shows it.
                        engine::UserDefault::getInstance()->flush();
                        // Only the display depends on the counter still existing; the life has
                        // already been added and saved at this point.
                        if (LifeValueNode* value = counter.get()) {
                            value->setPopNumber(n);
                            value->refresh();
                            value->setShown(false, !player->isInfinitLifeExpired(), player->isLifeFull());
                        }
                    }),
                    engine::RemoveSelf::create()));
            }
        },
        this, wait);
}

// Returns the seconds until the coin lands, or 0 when no scene is running. The coin first plays
// its own animation in place, then flies to the coin bar, while a separate "+1" appears at the
// starting point.
float AnimationController::addOneGold(const engine::Vec2& position) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return 0.f;
    engine::Node* container = engine::Node::create();
    QCoreLayer* coin = QCoreLayer::Layer("ui_jinbidonghua");
    if (coin) container->addChild(coin);
    running->addChild(container, kAboveSceneZ);
    container->setPosition(running->convertToNodeSpace(position));
    if (coin) coin->playAnim("fly");
    const engine::Size win = windowSize();
    MTopbar* bar = MTopbar::getInstance();
    GoldCoinBarUI* coins = bar ? bar->getGoldCoinBar() : nullptr;
    engine::Vec2 target;
    // During play, or without a coin bar, the coin leaves over the top edge of the window at its
    // middle instead of flying to the bar.
    if (GameCenterController::getInstance()->getGameStatus() == GameStatus_Playing || !coins)
        target = engine::Vec2(win.width * 0.5f, win.height + 100.f);
    else
        target = CoreFunc::getWorldPosition(coins->getCoinNode());
    // Without a coin layer there is no animation to wait for, so the empty container starts its
    // flight at once.
    const float fly = coin ? coin->getAnimTime("fly") : 0.f;
    engine::WeakRef<GoldCoinBarUI> barRef(coins);
    container->runAction(engine::Sequence::create(
        engine::DelayTime::create(fly), engine::EaseBackIn::create(engine::MoveTo::create(0.65f, target)),
        engine::CallFunc::create([barRef, target]() {
            // The bar can disappear while the coin is in the air; in that case the landing has no
            // effect and the container is simply removed.
            GoldCoinBarUI* bar = barRef.get();
            if (!bar) return;
            bar->playAnim("add");
            bar->addGold(1);
            if (QCoreLayer* sparks = QCoreLayer::Layer("ui_goldcoin_lizi")) {
                // The target was computed in world space, but the sparks become a child of the bar
                // and need its space.
                sparks->setPosition(bar->convertToNodeSpace(target));
                bar->addChild(sparks);
                sparks->playAnim("add", nullptr, true);
            }
            bar->refreshUI();
        }),
        engine::RemoveSelf::create()));
    if (QCoreLayer* number = QCoreLayer::Layer("ui_jinbi_num")) {
        number->setPosition(position);
        setLabel(number, "lb", "+1");
        running->addChild(number, kAboveSceneZ);
        number->playAnim("1", nullptr, true);
    }
    // Must match the delay and the move time in the sequence above, or callers that wait for the
    // landing will be out of step.
    return fly + 0.65f;
}

void AnimationController::playAnimationGold(const engine::Vec2& position) {
    engine::Node* holder = _animationNode.get();
    if (!holder) return;
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("NormalEffect132");
    if (!item) return;
    item->playAnim("132");
    holder->addChild(item);
    item->setPosition(position);
    const float w = windowSize().width;
    const float r1 = randUnit(), r2 = randUnit(), r3 = randUnit(), r4 = randUnit();
    // Leaves by the nearer side, 100 points outside the window and 200 lower than the start. With
    // all random values at 0.5 the control points are (x + 100, y - 300) and (w / 2, y - 100), so
    // the path dips before it goes out.
    const engine::Vec2 end(position.x < w / 2.f ? -100.f : w + 100.f, position.y - 200.f);
    const engine::Vec2 c1(position.x + 200.f * r1, position.y - 200.f * r2 - 200.f);
    const engine::Vec2 c2(w * r3, position.y - 200.f * r4);
    item->runAction(engine::Sequence::create(bezier(1.f, end, c1, c2), engine::RemoveSelf::create()));
}

// Sends one ball per extra move from the given point to the move counter. Everything needed is
// checked first, so with no scene, holder or role, or a count of zero or less, neither balls nor
// moves are given.
void AnimationController::playAddBubbleEffect(const engine::Vec2& from, int count) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* holder = _animationNode.get();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    if (!scene || !holder || !role || count <= 0) return;
    // Fan angles in degrees; other counts fly straight.
    std::vector<float> angles;
    if (count == 5)
        angles = {30.f, 15.f, 0.f, -15.f, -30.f};
    else if (count == 3)
        angles = {15.f, 0.f, -15.f};
    else
        angles.assign(static_cast<size_t>(count), 0.f);
    // The move counter in world space, through the label's parent, then in the holder's space.
    engine::Label* label = role->getLbStepNum();
    engine::Node* labelParent = label ? label->getParent() : nullptr;
    const engine::Vec2 counter = role->getLbStepNumPosition();
    const engine::Vec2 target =
        holder->convertToNodeSpace(labelParent ? labelParent->convertToWorldSpace(counter) : counter);
    engine::WeakRef<MEFXShootingRole> heldRole(role);
    // Runs for each ball but acts only for the last index, so the moves are added once as a whole:
    // with count 3, indices 0 and 1 return and index 2 adds 3. The role is held weakly because it
    // may go away during the flight.
    auto arrived = [heldRole, count](int i) {
        MEFXShootingRole* r = heldRole.get();
        if (i != count - 1 || !r) return;
        // The "+" label needs the touch node; the sound, the moves and the role's animation follow
        // with or without it.
        if (engine::Node* touch = r->getNodeTouch()) {
            if (QCoreLayer* plus = QCoreLayer::Layer("ShootLabelEffect_1")) {
                touch->addChild(plus);
                if (auto* sum = plus->getCcbVarByName<engine::Label>("lbSum"))
                    sum->setString("+" + std::to_string(count));
                plus->playAnim("cure", nullptr, true);
            }
        }
        Sound::shared()->playSoundEffect("sg_1260_explode.mp3");
        GameModelController::getInstance()->updateStepNum(count);
        r->playCure(count, 1.1f);
    };
    flyFannedBalls(holder, from, target, angles, arrived, nullptr);
}

// Each ball flies in two legs: 30 percent of the distance along its own fan direction, then
// straight to the common target. All balls wait stillSec first. Both callbacks are optional;
// arrived runs once per ball, trailEnded once per trail that could be made.
void AnimationController::flyFannedBalls(engine::Node* holder, const engine::Vec2& from,
                                         const engine::Vec2& to, const std::vector<float>& angles,
                                         const std::function<void(int)>& arrived,
                                         const std::function<void()>& trailEnded, float stillSec) {
    if (!holder) return;
    const engine::Vec2 towards = to - from;
    const float d = std::sqrt(towards.x * towards.x + towards.y * towards.y);
    // With start and target in the same place there is no direction, so straight up stands in and
    // the division by zero is avoided.
    const engine::Vec2 u = d > 0.f ? towards * (1.f / d) : engine::Vec2(0.f, 1.f);
    // A single ball keeps 500 points per second, a fan speeds up to 800. For a distance of 1000
    // the first leg takes 0.6 seconds and the second 1.4 for one ball or 0.875 for several.
    const float secondLeg = angles.size() == 1 ? 0.7f * d / 500.f : 0.7f * d / 800.f;
    for (size_t i = 0; i < angles.size(); ++i) {
        // Angles are turned into radians for the rotation, which runs counter-clockwise, so with
        // the target straight above, positive angles lean left.
        const engine::Vec2 ui = u.rotateByAngle(engine::Vec2(), angles[i] * 3.14159265f / 180.f);
        const engine::Vec2 mid = from + ui * (0.3f * d);
        // Makes new actions on each call, because ball and trail each need their own instance: one
        // action object cannot drive two nodes.
        auto leg1 = [&] {
            return engine::EaseSineOut::create(engine::MoveTo::create(0.3f * d / 500.f, mid));
        };
        auto leg2 = [&] { return engine::EaseSineIn::create(engine::MoveTo::create(secondLeg, to)); };
        engine::Node* container = engine::Node::create();
        container->setPosition(from);
        holder->addChild(container);
        if (QCoreLayer* ball = QCoreLayer::Layer("ef_ball_1260_1")) {
            container->addChild(ball);
            ball->playAnim("1", nullptr, false, stillSec, false);
        }
        const int index = static_cast<int>(i);
        // Captures copies, since the callback fires long after this method has returned.
        auto arrive = engine::CallFunc::create([arrived, index] {
            if (arrived) arrived(index);
        });
        container->runAction(engine::Sequence::create(
            {engine::DelayTime::create(stillSec), leg1(), leg2(), arrive, engine::RemoveSelf::create(true)}));
        // The trail is a sibling of the ball and repeats the same legs, so its particles can fade
        // out after the ball's container has been removed.
        if (engine::ParticleSystem* trail = engine::ParticleSystem::create("addbubble.plist")) {
            trail->setAutoRemoveOnFinish(true);
            trail->setPositionType(engine::ParticleSystem::PositionType::FREE);
            trail->setPosition(from);
            holder->addChild(trail);
            engine::WeakRef<engine::ParticleSystem> heldTrail(trail);
            trail->runAction(engine::Sequence::create(
                {engine::Hide::create(), engine::DelayTime::create(stillSec), engine::Show::create(), leg1(),
                 leg2(), engine::CallFunc::create([heldTrail, trailEnded] {
                     // Only emission is stopped here; the automatic removal takes the trail away
                     // once its last particles are gone. The weak reference covers a trailEnded
                     // callback that brings the trail down first.
                     if (trailEnded) trailEnded();
                     if (engine::ParticleSystem* t = heldTrail.get()) t->stopSystem();
                 })}));
        }
    }
}

void AnimationController::playAnimatiionArtistBubble(const engine::Vec2& from, const engine::Vec2& to) {
    engine::Node* holder = _animationNode.get();
    if (!holder) return;
    engine::Node* container = engine::Node::create();
    container->setPosition(from);
    holder->addChild(container);
    // Stays 0 when the item cannot be loaded, so the empty container leaves without a pause;
    // otherwise the flight waits for the item's sequence to end.
    float t = 0.f;
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_138Item")) {
        container->addChild(item);
        item->playAnim("138_1");
        t = item->getAnimTime("138_1");
        if (auto* quad = item->getCcbVarByName<engine::ParticleSystem>("quad")) {
            quad->resetSystem();
            quad->setAutoRemoveOnFinish(true);
            quad->setPositionType(engine::ParticleSystem::PositionType::FREE);
        }
    }
    // Pushes the curve off the straight line by moving the midpoint diagonally, up and right for a
    // higher target, else down and left. From (100, 100) to (300, 500) the control point is (250,
    // 350). The strong ease makes the bubble creep at first and then shoot off.
    const float shift = from.y < to.y ? 50.f : -50.f;
    const engine::Vec2 c((from.x + to.x) / 2.f + shift, (from.y + to.y) / 2.f + shift);
    container->runAction(engine::Sequence::create(engine::DelayTime::create(t),
                                                  engine::EaseIn::create(bezier(1.5f, to, c, c), 6.f),
                                                  engine::RemoveSelf::create()));
}

// Returns the whole running time, delay plus duration, for the caller's own timing, also when
// there is no holder to show the laser in.
float AnimationController::playAnimationLaser(const engine::Vec2& from, const engine::Vec2& to, float delay,
                                              float duration) {
    engine::Node* holder = _animationBubbleNode.get();
    engine::Node* container = engine::Node::create();
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ef_ball_3k_119")) {
        item->playAnim("119", nullptr, false, delay, false);
        freePositionType(item, "qc");
        container->addChild(item);
    }
    container->setPosition(from);
    const float r1 = randUnit(), r2 = randUnit();
    const engine::Vec2 c(from.x + 200.f * r1, from.y - 200.f * r2);
    // The callbacks take no time, so a delay of 0.5 and a duration of 1.2 total 1.7 seconds.
    auto* sequence = engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([this, container]() { animationStart(container); }),
        bezier(duration, to, c, c),
        engine::CallFunc::create([this, container]() { animationFinished(container); }));
    const float total = sequence->getDuration();
    container->runAction(sequence);
    if (holder) holder->addChild(container);
    return total;
}

// Plays a burst whose particle pictures depend on the colour. Either particle system may be absent
// from the file; the one that exists is still dressed and started.
void AnimationController::colourBurst(engine::Node* holder, const std::string& file,
                                      const std::string& sequence, const engine::Vec2& position, int colour) {
    if (!holder) return;
    CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(file);
    if (!item) return;
    item->setPosition(position);
    // Only the last digit of the colour chooses the pictures: 13 gives "particle_ball_1003_1.png"
    // and "particle_ball_3_02.png".
    const int k = colour % 10;
    auto* textures = engine::TextureCache::getInstance();
    if (auto* ball = item->getCcbVarByName<engine::ParticleSystem>("ball")) {
        ball->setTexture(textures->addImage("particle_ball_100" + std::to_string(k) + "_1.png"));
        // Restarts the system after the texture change, so the burst begins afresh with the right
        // picture.
        ball->resetSystem();
    }
    if (auto* quad = item->getCcbVarByName<engine::ParticleSystem>("quad")) {
        quad->setTexture(textures->addImage("particle_ball_" + std::to_string(k) + "_02.png"));
        quad->resetSystem();
    }
    item->playAnim(sequence);
    const float t = item->getAnimTime(sequence);
    // The timer runs on a wrapper, leaving the item's own actions alone; removing the wrapper
    // takes the item with it after the sequence's length.
    engine::Node* wrapper = engine::Node::create();
    wrapper->addChild(item);
    holder->addChild(wrapper);
    wrapper->runAction(engine::Sequence::create(engine::DelayTime::create(t), engine::RemoveSelf::create()));
}

void AnimationController::playAnimationScreenColorBubble(const std::string& file, const std::string& sequence,
                                                         const engine::Vec2& position, int colour) {
    colourBurst(_animationNode.get(), file, sequence, position, colour);
}

void AnimationController::playAnimationColorBubble(const std::string& file, const std::string& sequence,
                                                   const engine::Vec2& position, int colour) {
    colourBurst(_animationBubbleNode.get(), file, sequence, position, colour);
}

// Carries the bubble itself, not a copy, out of the window: it is moved from its layer into a
// container that flies off and is finally removed together with it.
void AnimationController::playAnimationBogBezier(MBubble* bubble, bool open1) {
    engine::Node* holder = _animationNode.get();
    if (!bubble || !holder) return;
    // Must be taken before the bubble changes parent, since it converts the bubble's present place
    // on the board into the holder's space.
    const engine::Vec2 start = holder->convertToNodeSpace(CoreFunc::getWorldPosition(bubble));
    const float w = windowSize().width;
    const float r = 300.f * randUnit();
    const bool leftHalf = start.x <= w / 2.f;
    // Exits on the side of the half it starts in. A random value of 0.5 makes r 150, so the end is
    // (-250, y + 150) on the left or (w + 250, y + 150) on the right.
    const engine::Vec2 end =
        leftHalf ? engine::Vec2(-r - 100.f, start.y + r) : engine::Vec2(w + r + 100.f, start.y + r);
    engine::Vec2 c1, c2;
    if (leftHalf) {
        c1 = CoreFunc::getControlPoint(engine::Vec2(498, 297), engine::Vec2(172, 470), engine::Vec2(505, 482),
                                       start, end);
        c2 = CoreFunc::getControlPoint(engine::Vec2(498, 297), engine::Vec2(172, 470), engine::Vec2(409, 416),
                                       start, end);
    } else {
        // A right exit uses one point for both controls, while a left exit has two different ones.
        c1 = c2 = CoreFunc::getControlPoint(engine::Vec2(190, 263), engine::Vec2(613, 454),
                                            engine::Vec2(238, 477), start, end);
    }
    engine::Node* container = engine::Node::create();
    container->setPosition(start);
    holder->addChild(container);
    bubble->toOtherLayer(container, 0);
    // Old actions would go on moving the bubble inside the container; with them stopped and
    // rotation and position cleared, the bubble sits at the container's origin and the container
    // alone sets its path.
    bubble->stopAllActions();
    bubble->setRotation(0.f);
    bubble->setPosition(engine::Vec2());
    float t = 0.f;
    if (CreateBubbleItem* item = bubble->getItem()) {
        const std::string name = open1 ? "open1" : "open";
        item->playAnim(name);
        t = item->getAnimTime(name);
    }
    // First the opening sequence plays in place, with no wait if the bubble has no item. Growth
    // ends after 1 second but the flight lasts 2, and the removal waits for the longer of them.
    container->runAction(engine::Sequence::create(
        engine::DelayTime::create(t),
        engine::Spawn::create(engine::ScaleTo::create(1.f, 1.5f), bezier(2.f, end, c1, c2)),
        engine::CallFunc::create([this, container]() { animationFinished(container); })));
}
