/*
 * Launches a rocket when a coloured bubble pops and lets it strike another bubble. explode raises
 * the flow's rocket count, explodeEffect builds the rocket and runs its flight as one action
 * sequence, and strike pops the target. Whichever way a launch goes, it finishes in rocketEnded,
 * which lowers the count and may have the level's end checked; a new way out of explodeEffect has
 * to reach it too. The rockets share one list of chosen bubbles, so that two in flight pick
 * different targets in the ordinary draw.
 */
#include "components/Bubbles/MRocketBuddy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/MotionStreakEasy.h"
#include "extesions/MoveAlongCircularArc.h"

namespace {
constexpr float kPi = 3.14159265358979f;

engine::Sprite* pictureOf(MBubble* b) {
    CreateBubbleItem* item = b->getItem();
    return item ? item->getCcbVarByName<engine::Sprite>("sp") : nullptr;
}

// Heading of v in degrees, clockwise from straight up.
float headingOf(const engine::Vec2& v) {
    // The arguments of atan2 are swapped on purpose, which puts zero at the top: (0, 1) gives 0,
    // (1, 0) gives 90 and (-1, 0) gives -90.
    return std::atan2(v.x, v.y) * 180.f / kPi;
}
// The inverse of headingOf: heading 90 with radius 60 lies 60 to the right of the centre.
engine::Vec2 onCircle(const engine::Vec2& centre, float radius, float heading) {
    const float a = heading * kPi / 180.f;
    return centre + engine::Vec2(std::sin(a), std::cos(a)) * radius;
}
}  // namespace

MRocketBuddy* MRocketBuddy::create() {
    auto* b = new (std::nothrow) MRocketBuddy();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRocketBuddy::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // A failed base set-up leaves before the statistics and the level model's count are raised.
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_RocketBuddy, colour, nullptr)) return false;
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_sprite_empty")) {
        if (engine::Sprite* sp = item->getCcbVarByName<engine::Sprite>("sp"))
            sp->setSpriteFrame("bi_ball_" + std::to_string(BubbleCore::getInstance()->getColorIndex(colour)) + ".png");
        setItem(item);
    }
    ElementStatistics::getInstance()->alterGetLightningMarkNum(1);
    // Has to follow setItem, because the picture is looked up in the item. It replaces the frame
    // chosen above with the one for the current colour mode.
    refreshColorBlindness();
    GameModelController* model = GameModelController::getInstance();
    model->setRocketBuddyCount(model->getRocketBuddyCount() + 1);
    return true;
}

void MRocketBuddy::refreshColorBlindness() {
    engine::Sprite* sp = pictureOf(this);
    // With no item or no "sp" sprite there is nothing to redraw, so a colour change that arrives
    // before the item is set does nothing here.
    if (!sp) return;
    const bool blind = MPlayerData::getInstance()->isColorBlindnessMode();
    sp->setSpriteFrame(std::string(blind ? "bi_ball_batterfly_bn_" : "bi_ball_batterfly_") +
                       std::to_string(BubbleCore::getInstance()->getColorIndex(getBubColor())) + ".png");
}

// Both arguments are ignored and the picture is made from getBubColor, so the new colour must
// already be stored when this is called.
void MRocketBuddy::onBubColorSetted(int, int) {
    refreshColorBlindness();
}

float MRocketBuddy::explode(float delay) {
    // Counted only for the pop that happens: a second call launches no second rocket.
    if (isWaitExplode() == 0 && !isExplode()) {
        GameCenterController::getInstance()->addRocketNum();
        ElementStatistics::getInstance()->alterUseLightningMarkNum(1);
    }
    return MBubble::explode(delay);
}

// ---- targets ------------------------------------------------------------------------------------

std::vector<engine::WeakRef<MBubble>>& MRocketBuddy::targeted() {
    // One list for all rocket bubbles, kept for the life of the program. The references are weak,
    // so a mark doesn't keep a bubble alive.
    static std::vector<engine::WeakRef<MBubble>> list;
    return list;
}

bool MRocketBuddy::isTargeted(const MBubble* bubble) {
    // Pass a real bubble: an expired reference reads as null and would match a null argument.
    for (const auto& ref : targeted())
        if (ref.get() == bubble) return true;
    return false;
}

void MRocketBuddy::markTargeted(MBubble* bubble) {
    auto& list = targeted();
    // Expired marks are cleared on each new one, which keeps the list from growing from level to
    // level.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& ref) { return !ref.get(); }), list.end());
    if (bubble && !isTargeted(bubble)) list.emplace_back(bubble);
}

MBubble* MRocketBuddy::findTargetBubble() {
    MBubbleMng* board = MBubbleMng::getInstance();
    // What is drawn is a cell index, not a pointer, so it can be recorded and looked up again on
    // replay. An index below 1 means no target.
    const int index = ScreenRecordController::getInstance()->draw(RecordDraw_RocketCell, [this, board] {
        // The seventh level's two rockets in row 28 aim at fixed cells.
        const engine::Vec2 here = gridLocation();
        if (GameModelController::getInstance()->getGameLevel() == 7 && here.y == 28.f &&
            (here.x == 4.f || here.x == 5.f)) {
            const engine::Vec2 aim = here.x == 4.f ? engine::Vec2(3.f, 22.f) : engine::Vec2(7.f, 22.f);
            // If the fixed cell is empty, the ordinary draw below takes over.
            if (board->getBubbleWithGrid(aim, true)) return MMap::grid2Index(aim);
        }
        std::vector<MBubble*> kept;
        const auto& map = board->getBubbleMap();
        // Walks the map from its end and stops at the first candidate out of view, which counts on
        // the bubbles in view lying together at the end of the map. Popped or already chosen
        // bubbles are skipped before the view test, so they can't end the walk early.
        for (auto it = map.rbegin(); it != map.rend(); ++it) {
            MBubble* b = it->second;
            if (!b || !b->isValid() || b->isExplode() || isTargeted(b)) continue;
            if (!b->isViewScreenIn()) break;
            if (!BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_NoRocketTarget)) kept.push_back(b);
        }
        if (kept.empty()) return 0;
        return kept[static_cast<size_t>(rand()) % kept.size()]->getIndex();
    });
    if (index < 1) return nullptr;
    return board->getBubbleWithGrid(MMap::index2Grid(index), true);
}

// ---- the launch and the flight ----------------------------------------------------------------------

void MRocketBuddy::explodeEffect() {
    engine::Node* layer = AnimationController::getInstance()->getAnimationBubbleNode();
    if (!TQSceneMng::getInstance()->getGameScene() || !getItem() || !layer) {
        // No rocket leaves: the count it raised goes down again.
        rocketEnded();
        return;
    }
    // The bubble and the animation layer can have different parents, so positions pass through
    // world space before they are used in the layer.
    const auto inLayer = [layer](MBubble* b) {
        engine::Node* parent = b->getParent();
        const engine::Vec2 world = parent ? parent->convertToWorldSpace(b->getPosition()) : b->getPosition();
        return layer->convertToNodeSpace(world);
    };
    // The holder is what moves, taking rocket and trail along; only the rocket skeleton is turned.
    engine::Node* holder = engine::Node::create();
    holder->setPosition(inLayer(this));
    layer->addChild(holder, 10001);
    QCoreSpine* rocket = QCoreSpine::createSpineBubble("spine_ballcolor_rocket", 1.f);
    if (rocket) holder->addChild(rocket);
    if (MotionStreakEasy* trail = MotionStreakEasy::create(0.6f, 20.f, 50.f, engine::Color3B::WHITE, "trail.png")) {
        trail->setBlendFunc(engine::BlendFunc{1, 1});
        holder->addChild(trail);
    }
    // Without a skeleton the wait is 0 and the bare holder still flies, so the strike and the
    // count still run their course.
    const float ready = rocket ? rocket->getAnimDuration("ready") : 0.f;
    if (rocket) rocket->play("ready", false);
    engine::WeakRef<QCoreSpine> heldRocket(rocket);
    MBubble* target = findTargetBubble();
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(ready));
    if (target) {
        // Marked at launch rather than on arrival, so that a rocket fired during this flight draws
        // another bubble.
        markTargeted(target);
        steps.push_back(engine::CallFunc::create([heldRocket] {
            if (QCoreSpine* r = heldRocket.get()) r->crossFade("go", true, 0.2f);
        }));
        // The path is fixed on the target's position at launch, while the strike goes to the
        // bubble itself through a weak reference and receives null if it has gone by then.
        steps.push_back(createFlyActionSequeue(holder->getPosition(), inLayer(target), rocket));
        engine::WeakRef<MBubble> heldTarget(target);
        steps.push_back(engine::CallFunc::create([heldTarget] { strike(heldTarget.get()); }));
    } else {
        steps.push_back(engine::CallFunc::create([heldRocket] {
            if (QCoreSpine* r = heldRocket.get()) r->play("go", true);
        }));
        const float width = engine::Director::getInstance()->getWinSize().width;
        const bool left = LevelRandom::getInstance()->below(LevelRandomUse_RocketFlight, 2) == 1;
        // With no target the rocket leaves the screen, ending 100 beyond the left or right edge
        // and 120 above its start. On a width of 720 that is x = -100 or x = 820.
        const engine::Vec2 away(left ? -100.f : width + 100.f, holder->getPositionY() + 120.f);
        steps.push_back(createFlyActionSequeue(holder->getPosition(), away, rocket));
        steps.push_back(engine::CallFunc::create([] { rocketEnded(); }));
    }
    steps.push_back(engine::RemoveSelf::create());
    holder->runAction(engine::Sequence::create(steps));
}

engine::FiniteTimeAction* MRocketBuddy::createFlyActionSequeue(const engine::Vec2& S, const engine::Vec2& T,
                                                               engine::Node* rotationTarget) {
    // The turn's radius sets the flight's length, so the strike's time: the level's own draw.
    LevelRandom* random = LevelRandom::getInstance();
    // The radius runs from 60 to 119.
    const float R = 60.f + static_cast<float>(random->below(LevelRandomUse_RocketFlight, 60));
    // Drawn even when the target isn't straight above or below, so a flight takes two values from
    // the level's random sequence in either case.
    const int tie = random->below(LevelRandomUse_RocketFlight, 2);
    bool right = T.x > S.x || (T.x == S.x && (tie & 1) == 0);
    // The centre lies level with the start, so the rocket sets off straight up whichever way it
    // turns.
    engine::Vec2 centre = S + engine::Vec2(right ? R : -R, 0.f);
    // No tangent reaches a point inside the circle, so the turn goes to the other side. From (0,
    // 0) to (50, 0) with radius 60, the right centre is only 10 away; the left one is 110 away and
    // works.
    if (T.distance(centre) < R) {
        right = !right;
        centre = S + engine::Vec2(right ? R : -R, 0.f);
    }
    const float d = T.distance(centre);
    std::vector<engine::FiniteTimeAction*> steps;
    engine::Vec2 arcEnd = S;
    if (d > R) {
        // A right centre turns clockwise from -90, a left one counter-clockwise from 90.
        const float start = right ? -90.f : 90.f;
        const float toTarget = headingOf(T - centre);
        // The two tangent points lie this angle either side of the line from centre to target. For
        // a start at (0, 0), a target at (180, 0) and radius 60, the distance is 120 and the angle
        // 60, giving candidates 150 and 30.
        const float spread = std::acos(R / d) * 180.f / kPi;
        float end = toTarget + spread;
        for (float candidate : {toTarget + spread, toTarget - spread}) {
            const engine::Vec2 p = onCircle(centre, R, candidate);
            const float travel = candidate + (right ? 90.f : -90.f);
            const engine::Vec2 dir = onCircle(engine::Vec2(), 1.f, travel);
            // Only one tangent point is left in the direction of the target. In the example, at
            // 150 the rocket would be heading away, while at 30 it faces the target, so it turns
            // from -90 to 30.
            if ((T - p).dot(dir) > 0.f) {
                end = candidate;
                break;
            }
        }
        // Shifts the end by full turns until it lies on the turning side of the start; otherwise
        // the arc would run backwards. For a right turn, -120 becomes 240.
        if (right)
            while (end <= start) end += 360.f;
        else
            while (end >= start) end -= 360.f;
        CircularArcConfig arc(start, end, R, centre);
        auto* move = MoveAlongCircularArc::create(std::min(arc.getLength() / 720.f, 0.8f), true, arc);
        move->setRotationTarget(rotationTarget);
        steps.push_back(move);
        arcEnd = onCircle(centre, R, end);
    }
    const float L = T.distance(arcEnd);
    // The last 150 are flown at 900 a second and the stretch before at 600, capped at 0.7 seconds.
    // A run of 450 takes 0.5 and then a sixth of a second.
    if (L > 150.f) {
        const engine::Vec2 near = arcEnd + (T - arcEnd) * ((L - 150.f) / L);
        steps.push_back(engine::MoveTo::create(std::min((L - 150.f) / 600.f, 0.7f), near));
        steps.push_back(engine::MoveTo::create(1.f / 6.f, T));
    } else {
        steps.push_back(engine::MoveTo::create(L / 900.f, T));
    }
    return engine::Sequence::create(steps);
}

// ---- the strike -------------------------------------------------------------------------------------

void MRocketBuddy::strike(MBubble* target) {
    // A target that is gone, no longer valid or iron is left alone, but the rocket is still ended
    // below.
    if (target && target->isValid() && target->getStrikeResistance() != StrikeResistance_Iron) {
        AnimationController::getInstance()->playScreenAnimation("ef_ball_wind", "1", target->getScreenPosition(),
                                                                false);
        // Keeps the target alive while its own pop and the board's clean-up may release it.
        engine::RefVector<MBubble> held{target};
        AttachBlast blast;
        blast.shield = BlastCover::Breaks;
        target->blastAttachments(blast);
        // The group goes first; the target is then popped directly, so it goes even without a
        // match, unless its kind settles its own.
        target->validate(0.f, true);
        target->setIsWaitExplode(0);
        if (!target->settlesOwnMatch()) target->explode(0.f);
        GameModelController* model = GameModelController::getInstance();
        model->setRocketBuddyCount(model->getRocketBuddyCount() - 1);
        MBubbleMng* board = MBubbleMng::getInstance();
        // The board is settled before rocketEnded reads the number of targets left, so targets
        // dropped by this strike are taken into account.
        board->dropBubbles_step(0.f);
        board->moveToRightPlace(0.f);
        board->renewShootBubbles();
    }
    rocketEnded();
}

void MRocketBuddy::rocketEnded() {
    GameCenterController* flow = GameCenterController::getInstance();
    // The test keeps the count from going below zero when an effect runs without a counted pop.
    if (flow->getRocketNum() > 0) flow->subRocketNum();
    if (MBubbleMng::getInstance()->getSumOfTargets() == 0) flow->checkGameOver(0.f);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRocketBuddy(const BubbleLoadArgs& args) {
    return args.setUp(MRocketBuddy::create(), BubbleMode_Item, BubType_RocketBuddy, args.colourOrPool());
}
}  // namespace

// The trait that findTargetBubble looks for isn't among these, so one rocket bubble can be the
// target of another.
REGISTER_BUBBLE_KIND(RocketBuddy,
                     {BubType_RocketBuddy, "RocketBuddy",
                      BubbleKindTrait_TakesPaint | BubbleKindTrait_NoBuddyTarget, &createRocketBuddy})
