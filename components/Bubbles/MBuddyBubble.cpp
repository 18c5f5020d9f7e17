/*
 * Gives a buddy its skeletal picture and turns its removal into a collection: popping and dropping
 * both run through explode, which sends a feather to the top bar. The bar's target score is set
 * when the feather lands, not when the bubble pops. A buddy carrying a bat takes another path: a
 * free cell is reserved with a hidden placeholder, and the buddy flies there once the delay is
 * over. The delayed steps hold weak references or look the scene up again, because the buddy or
 * the scene may be gone when they run.
 */
#include "components/Bubbles/MBuddyBubble.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/MotionStreakEasy.h"
#include "spine/QCoreSpine.h"

MBuddyBubble* MBuddyBubble::create() {
    // A failed allocation gives null here instead of an exception, so init is called only on an
    // object that exists.
    auto* b = new (std::nothrow) MBuddyBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBuddyBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    // createBuddy names BubbleMode_Sprite with BubType_Normal; that pair becomes BubbleMode_Spine
    // with BubType_Buddy here. Types other than these two reach the base unchanged, with their own
    // mode, so a derived buddy can reuse this method under its own kind.
    const bool plain = type == BubType_Normal || type == BubType_Buddy;
    const bool ok = MBubble::initBase(index, plain ? BubbleMode_Spine : mode, plain ? BubType_Buddy : type,
                                      colour, spriteName);
    if (!ok) return false;
    // A skeleton that does not load is no failure: the buddy is still initialised, only without a
    // spine, which is why the other methods test getItemSpine before using it.
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_ball_task", 1.f)) {
        setItemSpine(spine);
        spine->play(CoreFunc::randomString("normal_", 1, 3), true, 0);
    }
    // Has to follow setItemSpine, since it returns at once while there is no spine and the
    // skeleton would keep the skin it was loaded with.
    refreshColorBlindness();
    return ok;
}

void MBuddyBubble::refreshColorBlindness() {
    QCoreSpine* spine = getItemSpine();
    if (!spine) return;
    // The skin name joins the colour's index and the setting: index 3 gives "ball_3", or
    // "ball_3_b" in colour-blindness mode.
    const int index = BubbleCore::getInstance()->getColorIndex(getBubColor());
    const bool colourBlind = MPlayerData::getInstance()->isColorBlindnessMode();
    spine->setSkin("ball_" + std::to_string(index) + (colourBlind ? "_b" : ""));
}

// Both colours passed in are ignored. The skin is built from getBubColor, so the new colour must
// already be stored when this is called.
void MBuddyBubble::onBubColorSetted(int, int) {
    if (getItemSpine()) refreshColorBlindness();
}

// Answers the later of the base pop's end and addFeather's answer. As addFeather answers its delay
// unchanged, the feather's flight is not part of the time a caller gets back.
float MBuddyBubble::explode(float delay) {
    const float end = MBubble::explode(delay);
    const float feather = addFeather(getScreenPosition(), delay);
    return end > feather ? end : feather;
}

void MBuddyBubble::explodeEffect() {
    AnimationController::getInstance()->playScreenAnimation(
        "ef_ball_10", "0", MBubbleMng::getInstance()->worldPointToBubblePoint(getScreenPosition()), false);
}

float MBuddyBubble::drop(float delay) {
    // No fall is played. Going through explode means that a buddy cut loose sends its feather just
    // as a matched one does.
    return explode(delay);
}

float MBuddyBubble::amx_disappear(float delay) {
    const float t = delay + 0.1f;
    // The wait runs on the picture in most branches, not on the buddy, so the callback must not
    // assume that the buddy is still there.
    engine::WeakRef<MBuddyBubble> self(this);
    auto finish = engine::CallFunc::create([self]() {
        if (MBuddyBubble* b = self.get()) {
            b->explodeDelayFinished();
            // Comes last because leaving the parent can release the buddy.
            b->removeFromParent();
        }
    });
    const bool picture = _mode == BubbleMode_Item || _mode == BubbleMode_Spine;
    if (picture) {
        if (!_itemNode) {
            // No picture to wait on: the node still leaves the board.
            runAction(engine::Sequence::create(engine::DelayTime::create(t), finish));
            return t;
        }
        // In the item and skeletal modes the sprite is hidden at once and the item node alone
        // stays until the time is up.
        if (_bubbleSprite) _bubbleSprite->setVisible(false);
        _itemNode->runAction(engine::Sequence::create(engine::DelayTime::create(t), finish));
    } else if (_bubbleSprite) {
        _bubbleSprite->runAction(engine::Sequence::create(engine::DelayTime::create(t), finish));
    }
    return t;
}

void MBuddyBubble::changeToFrozen() {
    if (QCoreSpine* spine = getItemSpine()) spine->play("frozen", false, 0);
}

void MBuddyBubble::wakeupfromFrozen(float delay) {
    engine::WeakRef<MBuddyBubble> self(this);
    CoreFunc::delayFunction(
        [self]() {
            // The spine is fetched when the delay ends, not when it starts, so one that was
            // replaced or removed meanwhile is handled. A buddy that is gone is treated like one
            // without a spine.
            MBuddyBubble* b = self.get();
            if (QCoreSpine* spine = b ? b->getItemSpine() : nullptr)
                spine->play(CoreFunc::randomString("normal_", 1, 3), false, 0);
        },
        this, delay);
}

// Walks the neighbours of the bubbles on screen, gathers the empty cells among them, then picks
// one at random. The cells in same come from bubbles of the wanted colour and are preferred; all
// is the fallback.
engine::Vec2 MBuddyBubble::getDropGrid(int colour) {
    MBubbleMng* board = MBubbleMng::getInstance();
    std::vector<engine::Vec2> all, same;
    // Keeps a cell from being listed twice when several bubbles touch it, which would raise its
    // chance in the draw.
    const auto known = [&](const engine::Vec2& c) {
        for (const engine::Vec2& k : all)
            if (k == c) return true;
        return false;
    };
    for (const auto& entry : board->getBubbleMap()) {
        MBubble* b = entry.second;
        if (!b) continue;
        // A bubble counts as a neighbour only if it is neither popping nor waiting to. The second
        // half admits monitors, such as the placeholders of drop_attachBat, which are not valid
        // and would fail the first half.
        const bool source =
            (b->isValid() && !b->isExplode() && b->isWaitExplode() == 0 && b->isViewScreenIn()) ||
            (b->isMonitor() && !b->isExplode() && b->isWaitExplode() == 0 && b->isIphone6ScreenIn());
        if (!source) continue;
        for (int i = 0; i < MMapDirection::Count; ++i) {
            const engine::Vec2 c = MMap::gridWithDirection(b->gridLocation(), MMapDirection::at(i));
            const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
            // Columns run from 0 to 10 and rows start at 1; even rows have no column 10, so (10,
            // 4) is refused and (10, 5) is kept. c.x is tested as a float because the cast cuts
            // towards zero and would turn -0.5 into column 0.
            if (c.x < 0.f || x > 10 || y < 1 || (x == 10 && y % 2 == 0)) continue;
            if (board->getBubbleWithGrid(c, true) || known(c)) continue;
            all.push_back(c);
            if (b->getBubColor() == colour) same.push_back(c);
        }
    }
    if (!same.empty()) return same[static_cast<size_t>(rand()) % same.size()];
    if (!all.empty()) return all[static_cast<size_t>(rand()) % all.size()];
    // The zero vector stands for no cell. It cannot be mistaken for a real answer, since rows
    // below 1 are refused above.
    return engine::Vec2();
}

void MBuddyBubble::drop_attachBat(float delay) {
    if (!isAttach(AttachType_Bat)) {
        explode(delay);
        return;
    }
    // A buddy that is already popping or waiting to pop is left alone. The flag set next therefore
    // also stops a second call from starting another carry.
    if (!TQSceneMng::getInstance()->getGameScene() || isExplode() || isWaitExplode() != 0) return;
    // Set before the cell is drawn: getDropGrid skips popping bubbles, so this buddy does not
    // offer the cells around its own old place.
    setExplode(true);
    const engine::Vec2 target = ScreenRecordController::getInstance()->drawCell(
        RecordDraw_BuddyCell, [this] { return getDropGrid(getBubColor()); });
    MBubbleMng* board = MBubbleMng::getInstance();
    if (target != engine::Vec2()) {
        // It left the count with its old cell; it counts again on the new one.
        if (hasKindTrait(BubbleKindTrait_CountsAsBuddy)) board->addNumOfBuddyBubbles();
        const int index = MMap::grid2Index(target);
        // The placeholder occupies the landing cell during the flight. It is hidden and not valid,
        // but as a monitor it still lets getDropGrid consider the cells around it.
        if (MBubble* placeholder = MBubble::create(index, getBubColor())) {
            board->putBubbleInGrid(placeholder, target, true);
            placeholder->setIsMonitor(true);
            placeholder->setVisible(false);
            placeholder->setIsValid(false);
        }
        addMonitorCallBack(index);
        setLeaving(true);
        // Earlier actions are stopped before the new one is queued; the other way round, the start
        // of the flight would be cancelled too.
        stopAllActions();
        getTimerNode()->stopAllActions();
        engine::WeakRef<MBuddyBubble> self(this);
        // The timer has already waited for the delay, so attachBatAnim is given 0.
        getTimerNode()->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                           engine::CallFunc::create([self, target]() {
                                                               if (MBuddyBubble* b = self.get())
                                                                   b->attachBatAnim(target, 0.f);
                                                           })));
        return;
    }
    // From here on there is no free cell. A monitor index of -1 means there is none; otherwise the
    // listeners filed under that index as text are removed.
    if (getMonitorIndex() != -1)
        getEventDispatcher()->removeCustomEventListeners(std::to_string(getMonitorIndex()));
    // The order matters: the buddy leaves the sum before the end of the game is checked, and the
    // win is read only after that check. The explode flag set above is cleared so that the explode
    // at the end starts from an unpopped buddy.
    board->subSumOfBubbles(this);
    setExplode(false);
    GameCenterController::getInstance()->checkGameOver(delay);
    if (GameModelController::getInstance()->isGameWin()) cheerOnBattleLayer();
    explode(delay);
}

void MBuddyBubble::cheerOnBattleLayer() {
    if (QCoreSpine* spine = getItemSpine()) {
        spine->resetVar();
        // The listener is stored in the skeleton itself, so it holds the skeleton weakly instead
        // of keeping its own owner alive.
        engine::WeakRef<QCoreSpine> held(spine);
        const auto again = [held](engine::spine::TrackEntry&) {
            if (QCoreSpine* s = held.get()) s->playRandom("normal_");
        };
        // The listener on the track answers for "normal_1" only. The one on the skeleton also
        // hears the animations that playRandom starts later, which keeps the idle going.
        if (engine::spine::TrackEntry* entry = spine->setAnimation(0, "normal_1", false))
            entry->setCompleteListener(again);
        spine->setCompleteListener(again);
    }
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    engine::Layer* battle = layer ? layer->getBattleLayer() : nullptr;
    if (!battle) return;
    // Saved before the change of layer and put back after both calls, so the buddy has the same
    // coordinates whatever they do to its position.
    const engine::Vec2 position = getPosition();
    toOtherLayer(battle, 0);
    toBubbleLayerState();
    setPosition(position);
}

float MBuddyBubble::addFeather(const engine::Vec2& position, float delay) {
    // Counted before the scene is looked up, so getFeathers includes a feather that had no scene
    // to fly in.
    ++_feathers;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return delay;
    // Built now: the colour, the setting and the speed are those of the moment of the pop.
    const int index = BubbleCore::getInstance()->getColorIndex(getBubColor());
    const std::string skin =
        "ball_" + std::to_string(index) + (MPlayerData::getInstance()->isColorBlindnessMode() ? "_b" : "");
    MGameTopBar* bar = scene->getMGameTopBar();
    // True when this feather completes the set: with 5 buddies and 4 collected, 4 + 1 equals 5.
    // The last feather flies faster; without a bar no feather counts as last.
    const bool last = bar && MBubbleMng::getInstance()->getNumOfMaxBuddyBubbles() == bar->getCollectNum() + 1;
    const float speed = last ? 110.f : 80.f;

    engine::Node* feather = engine::Node::create();
    feather->setVisible(false);
    // The node must have its parent before the start point is worked out below, because that goes
    // through getParent.
    scene->addChild(feather, 100001);
    feather->setPosition(position);
    QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_ball_task1", 1.f);
    // The skeleton and the streak are only looks. If either is missing the node still flies, and
    // its arrival still sets the score.
    if (spine) {
        feather->addChild(spine);
        spine->playSpineAnim("normal");
    }
    if (MotionStreakEasy* streak =
            MotionStreakEasy::create(0.35f, 10.f, static_cast<float>(CoreFunc::randomRange(40, 70)),
                                     engine::Color3B(255, 224, 71), "trail.png")) {
        streak->setBlendFunc(engine::BlendFunc{1, 1});
        feather->addChild(streak, -1);
    }
    const engine::Vec2 start = feather->getParent()->convertToWorldSpace(position);
    const engine::Vec2 target = bar ? bar->getTargetWorldPos() : start;
    engine::Vec2 u = target - start;
    const float length = std::sqrt(u.x * u.x + u.y * u.y);
    // Without a bar the target is the start and the length is 0. The division is then skipped and
    // u stays zero, so the path shrinks to a point.
    if (length > 0.f) u = u * (1.f / length);
    LevelRandom* random = LevelRandom::getInstance();
    const float r = static_cast<float>(150 + random->below(LevelRandomUse_FeatherFlight, 101));
    // Bends the path to one side or the other at right angles to the flight: for u = (0, 1) the
    // side is (-1, 0) or (1, 0).
    const engine::Vec2 side = random->below(LevelRandomUse_FeatherFlight, 2) == 1 ? engine::Vec2(-u.y, u.x)
                                                                                  : engine::Vec2(u.y, -u.x);
    engine::BezierConfig path;
    path.endPosition = scene->convertToNodeSpace(target);
    // The first control point is the start itself, so the feather sets off towards the second one,
    // 150 to 250 units out to the side.
    path.controlPoint_1 = scene->convertToNodeSpace(start);
    path.controlPoint_2 = scene->convertToNodeSpace(start + side * r);
    // A path of 800 units takes 800 / 80 * 0.15 = 1.5 seconds, or about 1.09 seconds at the last
    // feather's speed of 110.
    const float duration = CoreFunc::estimateBezierLength(position, path) / speed * 0.15f;

    engine::WeakRef<QCoreSpine> heldSpine(spine);
    feather->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay + 2.f / 15.f), engine::Show::create(),
                                  engine::CallFunc::create([heldSpine, skin] {
                                      if (QCoreSpine* s = heldSpine.get()) s->setSkin(skin);
                                  }),
                                  engine::BezierTo::create(duration, path), engine::CallFunc::create([] {
                                      MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
                                      if (MGameTopBar* topBar = game ? game->getMGameTopBar() : nullptr)
                                          topBar->setTargetScore(true);
                                      Sound::shared()->playSoundEffect("feather.mp3");
                                  }),
                                  engine::CallFunc::create([heldSpine] {
                                      // Only the skeleton is hidden on arrival. The node stays for
                                      // another 1.5 seconds so that the streak can fade out before
                                      // it is removed.
                                      if (QCoreSpine* s = heldSpine.get()) s->setVisible(false);
                                  }),
                                  engine::DelayTime::create(1.5f), engine::RemoveSelf::create(true)}));
    return delay;
}

float MBuddyBubble::featherToTopBar(const engine::Vec2& position, float delay) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return delay;
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder, 100001);
    holder->setPosition(position);
    // Stays 0 when the effect does not load, so the flight then starts at once.
    float in = 0.f;
    if (QCoreLayer* effect = QCoreLayer::Layer("ef_3k_feather")) {
        holder->addChild(effect, 100001);
        effect->playAnim("in");
        in = effect->getAnimTime("in");
    }
    MGameTopBar* bar = scene->getMGameTopBar();
    const engine::Vec2 target = bar ? scene->convertToNodeSpace(bar->getTargetWorldPos()) : position;
    // The path's length times the arrival, which may win the level: the level's own draws.
    const auto unit = [] { return LevelRandom::getInstance()->unit(LevelRandomUse_FeatherFlight); };
    // Four separate declarations fix the order of the draws. As arguments of one call they could
    // be evaluated in any order, and the same sequence could give another curve.
    const float r1 = unit(), r2 = unit(), r3 = unit(), r4 = unit();
    engine::Layer* wrapper = scene->getGameWrapperLayer();
    const float width = wrapper ? wrapper->getContentSize().width : scene->getContentSize().width;
    engine::BezierConfig path;
    // The holder first dips 200 to 400 units and sways up to 200 to either side. From (300, 800)
    // with r1 = 0.75 and r2 = 0.5 the point is (400, 500).
    path.controlPoint_1 =
        engine::Vec2(position.x + (2.f * r1 - 1.f) * 200.f, position.y - r2 * 200.f - 200.f);
    path.controlPoint_2 = engine::Vec2(r3 * width, position.y + (target.y - position.y) * r4);
    path.endPosition = target;
    MBubbleMng* board = MBubbleMng::getInstance();
    const bool last = bar && board->getNumOfMaxBuddyBubbles() == bar->getCollectNum() + 1;
    const float duration = CoreFunc::estimateBezierLength(position, path) / (last ? 110.f : 80.f) * 0.15f;
    auto arrive = engine::CallFunc::create([] {
        MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
        MGameTopBar* topBar = game ? game->getMGameTopBar() : nullptr;
        if (topBar) topBar->setTargetScore(true);
        Sound::shared()->playSoundEffect("feather.mp3");
        MBubbleMng* mng = MBubbleMng::getInstance();
        // Read after setTargetScore, so the count takes in this buddy, hence no + 1 as at launch.
        // Feathers that do not complete the set stop here.
        if (!topBar || mng->getNumOfMaxBuddyBubbles() != topBar->getCollectNum()) return;
        GameCenterController* flow = GameCenterController::getInstance();
        flow->efx_roleWin(0.f);
        // Each time feeds the next step: the drop starts after 0.2, the move to the right place
        // follows the fall, and the bonus bubbles wait for the rest.
        const float fall = mng->dropAllBubbles(0.2f);
        const float rest = mng->moveToRightPlace(fall);
        // Scheduled on the controller because the holder removes itself right after this callback.
        CoreFunc::delaySchedule([](float) { GameCenterController::getInstance()->popBonusBubbles(0.f); },
                                flow, rest);
        Sound::shared()->stopBackgroundMusic();
        Sound::shared()->playSoundEffect("youwin.mp3");
    });
    holder->runAction(
        engine::Sequence::create({engine::DelayTime::create(in),
                                  engine::EaseIn::create(engine::BezierTo::create(duration, path), 1.5f),
                                  arrive, engine::RemoveSelf::create(true)}));
    return delay;
}

void MBuddyBubble::alert() {
    if (!hasAlertLook()) return;
    if (CreateBubbleItem* item = getItem()) item->playAnim("alert");
}

void MBuddyBubble::safety() {
    if (!hasAlertLook()) return;
    CreateBubbleItem* item = getItem();
    // Goes back to "normal" only from "alert", so an item playing something else is not
    // interrupted.
    if (item && item->getRunningSequenceName() == "alert") item->playAnimInRange("normal");
}

float MBuddyBubble::onChainPop(ChainPop& pop) {
    // Nothing pops here: the buddy is queued for after the drops. Its flags are changed at once,
    // so code such as getDropGrid already passes it over.
    pop.afterDrops.push_back({this, pop.running, false});
    setExplode(true);
    setIsValid(false);
    return -1.f;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createBuddy(const BubbleLoadArgs& args) {
    return args.setUp(MBuddyBubble::create(), BubbleMode_Sprite, BubType_Normal, args.colourOrPool());
}
}  // namespace

// BubbleKindTrait_CountsAsBuddy is the trait drop_attachBat tests before it puts a carried buddy
// back into the count.
REGISTER_BUBBLE_KIND(Buddy, {BubType_Buddy, "Buddy",
                             BubbleKindTrait_PlasterLosesLevel | BubbleKindTrait_NoRocketTarget |
                                 BubbleKindTrait_TakesPaint | BubbleKindTrait_CountsAsBuddy,
                             &createBuddy})
