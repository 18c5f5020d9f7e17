/*
 * Lays the role cards out around a pivot node and turns that pivot, by finger or by animation.
 * Every turn goes through rotateLogic, which rotates each card the opposite way to keep it
 * upright. A touch first stops any glide, then drags the wheel directly; its release either turns
 * to a tapped card or glides, snaps to a whole step and lets checkState pick the timelines. Step
 * index and rotation are tied together: a card with index s is selected at s * 36 degrees. Pivot
 * and cards are held weakly, so each use checks them first.
 */
#include "components/HomeUI/RotaryTableLayer.h"

#include <cmath>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/GamePower/GamePowerController.h"
#include "components/Gift/GiftBoxModule.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace {
// Names the scheduled glide, so that a new touch or the glide's own end can cancel it.
constexpr const char* kDecelerateKey = "RotaryTableLayer_decelerate";

// Tested in the node's own space, so its rotation and scale are accounted for; points on the
// border count as inside.
bool inside(engine::Node* node, const engine::Vec2& world) {
    const engine::Vec2 local = node->convertToNodeSpace(world);
    const engine::Size size = node->getContentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
}
}  // namespace

// Roles that are locked and have no pieces are left out and get no card. The two groups are sorted
// separately and then joined, so a collecting role never precedes an unlocked one.
std::vector<int> RotaryTableLayer::sort() {
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    std::vector<int> unlocked, collecting;
    const int rows = gifts->getGiftCount();
    for (int id = 0; id < rows; ++id) {
        if (!gifts->isRole(id)) continue;
        if (gifts->isUnlock(id))
            unlocked.push_back(id);
        else if (gifts->getCollectNum(id) > 0)
            collecting.push_back(id);
    }
    GiftBoxModule::sortRoles(unlocked, collecting);
    unlocked.insert(unlocked.end(), collecting.begin(), collecting.end());
    return unlocked;
}

// Rotates the point (-137, 0) about the pivot by step * 36 degrees. Step 0 stays at the left, step
// 1 lands near (-111, -81) and step 5 at (137, 0). The ten accepted steps fill the circle once.
engine::Vec2 RotaryTableLayer::getPos(int step) {
    const engine::Vec2 base(-kRadius, 0.f);
    if (step < -4 || step > 5) return base;
    const float rad = static_cast<float>(step) * kStepAngle * static_cast<float>(M_PI) / 180.f;
    return engine::Vec2(base.x * std::cos(rad) - base.y * std::sin(rad), base.x * std::sin(rad) + base.y * std::cos(rad));
}

// The whole length of the move counts, but its sign comes from y alone: (3, 4) gives 1 degree and
// (3, -4) gives -1.
float RotaryTableLayer::getAngle(const engine::Vec2& move) {
    const float angle = move.length() / kDragRatio;
    return move.y < 0.f ? -angle : angle;
}

// rem keeps the sign of r, so both directions round alike: 50 goes to 36, 60 to 72 and -60 to -72.
// An exact half step goes toward zero, so 18 gives 0. Clamping comes last and pulls an overshoot
// back to the end of the wheel.
float RotaryTableLayer::snapTarget(float r, float lowest, float highest) {
    const float rem = r - kStepAngle * std::trunc(r / kStepAngle);
    float target = r - rem;
    if (std::fabs(rem) > kStepAngle / 2.f) target = rem > 0.f ? r + (kStepAngle - rem) : r + (-kStepAngle - rem);
    return std::clamp(target, lowest, highest);
}

void RotaryTableLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    engine::Node* pivot = getCcbVarByName<engine::Node>("pivot");
    if (!pivot) {
        engine::log("%s function:%s line:%d", "RotaryTableLayer has no pivot", __func__, __LINE__);
        return;
    }
    // Has to be stored before initList, which builds nothing without it.
    _pivot = pivot;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    initList();
}

// Role 7 gives "7" when unlocked and "7_0" while locked; checkState adds "7_1" for the selected
// one.
std::string RotaryTableLayer::normalTimeline(int role) const {
    return GiftBoxModule::getInstance()->isUnlock(role) ? std::to_string(role) : std::to_string(role) + "_0";
}

// Relies on initList adding the card as the cell's first child. An unknown role, a vanished cell
// or a cell without a card gives null.
QCoreLayer* RotaryTableLayer::getCardScreen(int role) const {
    const auto it = _cards.find(role);
    RotaryCell* cell = it == _cards.end() ? nullptr : it->second.get();
    if (!cell || cell->getChildren().empty()) return nullptr;
    return dynamic_cast<QCoreLayer*>(cell->getChildren().front());
}

void RotaryTableLayer::initList() {
    engine::Node* pivot = _pivot.get();
    const std::vector<int> roles = sort();
    if (!pivot || roles.empty()) return;
    const int n = static_cast<int>(roles.size());
    // Indices run downward from t - 1: five roles give t = 3 and the indices 2, 1, 0, -1, -2, with
    // rotation limits of -72 and 72 degrees.
    const int t = n - n / 2;
    for (int i = 0; i < n && i < kMaxCards; ++i) {
        RotaryCell* cell = RotaryCell::create();
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pivot->addChild(cell);
        if (QCoreLayer* card = QCoreLayer::Layer(kCardFile)) {
            card->playAnim(normalTimeline(roles[i]));
            cell->addChild(card);
            // The hit test in onTouchEnded measures the cell, not the card; without this size a
            // tap on the card would not register.
            cell->setContentSize(card->getContentSize());
            card->setPosition(engine::Vec2(0.f, 0.f));
        }
        cell->setIdx(t - 1 - i);
        cell->setPosition(getPos(cell->getIdx()));
        _cards[roles[i]] = cell;
    }
    const int h = (n - 1) / 2;
    _lowestStep = -h;
    _highestStep = n - h - 1;
    _highestRotation = static_cast<float>(h) * kStepAngle;
    _lowestRotation = -static_cast<float>(n - h - 1) * kStepAngle;
    int start = 0;
    // The wheel opens on the card of the prop in use, or at step 0 if that role has no card.
    const auto it = _cards.find(GamePowerController::getInstance()->getPropID());
    if (it != _cards.end() && it->second.get()) start = it->second.get()->getIdx();
    rotateLogic(static_cast<float>(start) * kStepAngle, 0.f, false);
    // Needed here because an unanimated turn does not call checkState itself.
    checkState();
}

float RotaryTableLayer::getRotation() const {
    engine::Node* pivot = _pivot.get();
    return pivot ? pivot->getRotation() : 0.f;
}

// The cast truncates toward zero: 50 degrees gives 1 and so does 71. The value is meaningful as a
// selection once the wheel rests on a whole step.
int RotaryTableLayer::getSelectedStep() const { return static_cast<int>(getRotation() / kStepAngle); }

void RotaryTableLayer::checkState() {
    const int selected = getSelectedStep();
    for (const auto& [role, held] : _cards) {
        RotaryCell* cell = held.get();
        QCoreLayer* card = getCardScreen(role);
        if (!cell || !card) continue;
        // Cards away from the selected step return to their normal timeline. A locked card at the
        // selected step is given no new one and continues with what it had.
        if (cell->getIdx() != selected)
            card->playAnim(normalTimeline(role));
        else if (GiftBoxModule::getInstance()->isUnlock(role))
            card->playAnim(std::to_string(role) + "_1");
    }
}

// Angles are absolute rotations in degrees, speed is degrees per second. The unanimated path
// changes neither _currentStep nor the timelines.
void RotaryTableLayer::rotateLogic(float angle, float speed, bool animated) {
    engine::Node* pivot = _pivot.get();
    if (!pivot) return;
    if (!animated) {
        pivot->setRotation(angle);
        for (const auto& [role, held] : _cards)
            if (RotaryCell* cell = held.get()) cell->setRotation(-angle);
        return;
    }
    // Records where the wheel is heading, before it arrives; getSelectedStep reads the actual
    // rotation and lags behind until then.
    _currentStep = angle / kStepAngle;
    // Longer turns take longer: 65 degrees at speed 65 lasts one second. A speed of zero avoids
    // the division and gives duration 0.
    const float duration = speed > 0.f ? std::fabs(angle - pivot->getRotation()) / speed : 0.f;
    // The action runs on the pivot, so its callback holds the layer weakly and checks it before
    // use.
    engine::WeakRef<RotaryTableLayer> self(this);
    // Ends an earlier turn together with its pending checkState, so two turns do not compete for
    // the rotation.
    pivot->stopAllActions();
    pivot->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::RotateTo::create(duration, angle)),
                                              engine::CallFunc::create([self] {
                                                  if (RotaryTableLayer* wheel = self.get()) wheel->checkState();
                                              })));
    for (const auto& [role, held] : _cards) {
        RotaryCell* cell = held.get();
        if (!cell) continue;
        cell->stopAllActions();
        // Same duration and easing as the pivot, so the overshoot of EaseBackOut cancels out and
        // the card stays upright throughout.
        cell->runAction(engine::EaseBackOut::create(engine::RotateTo::create(duration, -angle)));
    }
}

void RotaryTableLayer::scrollToPage(int step) {
    // A step the wheel was last sent to needs no new turn. The initial -10000 matches no card, so
    // the first request goes through.
    if (static_cast<float>(step) == _currentStep) return;
    _currentStep = static_cast<float>(std::min(step, _highestStep));
    rotateLogic(_currentStep * kStepAngle, kJumpSpeed, true);
}

// Turns either way, to whichever step snapTarget picks for the present rotation.
void RotaryTableLayer::moveToRightPage() {
    rotateLogic(snapTarget(getRotation(), _lowestRotation, _highestRotation), kSnapSpeed, true);
}

// Lets a drag run one step past either end: limits of -72 and 72 allow -108 to 108. The snap after
// the glide brings it back.
float RotaryTableLayer::clampDrag(float rotation) const {
    return std::clamp(rotation, _lowestRotation - kStepAngle, _highestRotation + kStepAngle);
}

bool RotaryTableLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!inside(this, touch->getLocation())) return false;
    // A glide still running would go on turning the wheel under the finger.
    unschedule(kDecelerateKey);
    _beganPoint = _lastPoint = convertToNodeSpace(touch->getLocation());
    _beganRotation = getRotation();
    _velocity = engine::Vec2();
    return true;
}

void RotaryTableLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const engine::Vec2 move = point - _lastPoint;
    _lastPoint = point;
    // The last move alone serves as the velocity, per touch event and not per second; the glide
    // starts from it.
    _velocity = move;
    rotateLogic(clampDrag(getRotation() + getAngle(move)), 0.f, false);
}

void RotaryTableLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 began = convertToWorldSpace(_beganPoint);
    for (const auto& [role, held] : _cards) {
        RotaryCell* cell = held.get();
        // It is a tap when start and end both lie in the same cell, measured where that cell
        // stands now. The return keeps the glide from starting.
        if (cell && inside(cell, touch->getLocation()) && inside(cell, began)) {
            scrollToPage(cell->getIdx());
            return;
        }
    }
    schedule([this](float dt) { decelerate(dt); }, kDecelerateKey);
}

// Each call keeps a fifth of the velocity. A last move of (10, 10) shrinks to 2, 0.4 and 0.08 per
// axis, and the third call ends the glide; one axis at or below 0.2 is enough.
void RotaryTableLayer::decelerate(float) {
    _velocity = _velocity * kDeceleration;
    rotateLogic(clampDrag(getRotation() + getAngle(_velocity)), 0.f, false);
    if (std::fabs(_velocity.x) <= 0.2f || std::fabs(_velocity.y) <= 0.2f) {
        // Unscheduled before the snap, since another call would set the rotation directly in the
        // middle of the animation.
        unschedule(kDecelerateKey);
        moveToRightPage();
    }
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RotaryTableLayerLoader>("RotaryTableLayer");
}  // namespace
