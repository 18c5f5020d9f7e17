/*
 * Keeps the level powers as bits in memory and the chosen prop id in UserDefault, and turns extra
 * shots into both model changes and an animation. The constructor loads the stored prop id and
 * gift-guide bits once; after that, getters answer from the members, and setPropID() writes member
 * and store together. addBubble() raises the model's counts first, then sends balls along the
 * angles from fanAngles(), and leaves updateStepNum() and the caller's callback to the last ball's
 * arrival. The prop counts are empty until reset() has run.
 */
#include "components/GamePower/GamePowerController.h"

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/UserDefault.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"

namespace {

constexpr char kKeyPropId[] = "UserData_PropID";
constexpr char kKeyGiftGuide[] = "UserData_GiftGuide";
// Ids 0 to 30 keep 1 << powerId inside the positive range of a signed int, so the sign bit is not
// touched.
constexpr int kPowerBits = 31;

}  // namespace

GamePowerController::GamePowerController()
    : _propId(engine::UserDefault::getInstance()->getIntegerForKey(kKeyPropId, -1)),
      _giftGuideBits(engine::UserDefault::getInstance()->getIntegerForKey(kKeyGiftGuide, 0)) {}

void GamePowerController::reset() {
    _usePropCounts.clear();
    // Prop 1 gets no entry, so a reader of getUsePropCounts() must not assume that ids run without
    // a gap.
    for (int prop : {0, 2, 3, 4, 5}) _usePropCounts[prop] = 0;
}

void GamePowerController::setUsePower(int powerId, bool on) {
    // The range test must come before the shift, as a negative or too large shift count is
    // undefined. Id 3, for example, sets or clears the bit of value 8 and leaves the others alone.
    if (powerId < 0 || powerId >= kPowerBits) return;
    if (on)
        _usePowerBits |= 1 << powerId;
    else
        _usePowerBits &= ~(1 << powerId);
}

bool GamePowerController::isUsePower(int powerId) const {
    return powerId >= 0 && powerId < kPowerBits && (_usePowerBits & (1 << powerId)) != 0;
}

void GamePowerController::setPropID(int id) {
    _propId = id;
    engine::UserDefault::getInstance()->setIntegerForKey(kKeyPropId, id);
}

// Works outwards in steps of 15 degrees until n angles exist: 3 gives 0, 15, -15 and 4 gives -15,
// 15, -30, 30. Zero or a negative n gives an empty list; the n > 0 test matters because -1 also
// counts as odd here.
std::vector<float> GamePowerController::fanAngles(int n) {
    std::vector<float> angles;
    const bool odd = n % 2 != 0;
    if (odd && n > 0) angles.push_back(0.f);
    for (int step = 1; static_cast<int>(angles.size()) < n; ++step) {
        const float a = 15.f * static_cast<float>(step);
        if (odd) {
            angles.push_back(a);
            if (static_cast<int>(angles.size()) < n) angles.push_back(-a);
        } else {
            angles.push_back(-a);
            if (static_cast<int>(angles.size()) < n) angles.push_back(a);
        }
    }
    return angles;
}

void GamePowerController::addBubble(int n, const std::function<void()>& done) {
    Sound::shared()->playSoundEffect("sg_addBubble.mp3");
    GameModelController* model = GameModelController::getInstance();
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
    engine::Node* effects = AnimationController::getInstance()->getAnimationNode();
    model->setAdditionalShootBubNumForLucky(model->getAdditionalShootBubNumForLucky() + n);
    model->setStepNum(model->getStepNum() + n, false);
    // Zero or fewer balls have no last arrival, so that case must finish here too, or done would
    // not run.
    if (!scene || !queue || !effects || n <= 0) {
        model->updateStepNum(n);
        if (done) done();
        return;
    }
    // The gift in the middle of the board and the shooter, in the effect layer's space.
    // The mask and the gift leave at the end of their last timelines.
    const engine::Size area = scene->getAfterSmartScaleContentSize();
    const engine::Vec2 gift = effects->convertToNodeSpace(
        CoreFunc::convertToSmartScaleWolrdSpace(engine::Vec2(area.width / 2.f, area.height * 0.55f)));
    const engine::Vec2 shooterCentre = effects->convertToNodeSpace(queue->getShooterUICenterWorlsPos());

    if (QCoreLayer* mask = QCoreLayer::Layer("GamePower_GiftMask")) {
        effects->addChild(mask);
        mask->setScale(10.f);
        mask->playAnim("1", nullptr, true);
    }
    if (QCoreLayer* marker = QCoreLayer::Layer("GamePowerGift")) {
        effects->addChild(marker);
        marker->setPosition(gift);
        if (auto* count = marker->getCcbVarByName<engine::Label>("lbNum"))
            count->setString("+" + std::to_string(n));
        // The layer can be torn down while "gift_in" plays, so the callback holds the marker
        // weakly and checks it before starting "gift_out".
        engine::WeakRef<QCoreLayer> held(marker);
        marker->playAnim("gift_in", [held] {
            if (QCoreLayer* m = held.get()) m->playAnim("gift_out", nullptr, true);
        });
    }
    engine::WeakRef<MEFXShootingRole> role(scene->getMEFXShootingRole());
    engine::WeakRef<MShooterUI> heldQueue(queue);
    // Runs with a ball's index, and only index n - 1 acts: with n = 3, balls 0 and 1 return and
    // ball 2 finishes the job. The model update and done do not depend on the role, so they still
    // happen if it has gone during the flight. done is captured by value because the caller's
    // reference may not last that long.
    auto arrived = [role, n, done](int i) {
        if (i != n - 1) return;
        MEFXShootingRole* r = role.get();
        if (r) r->playStepChangeAnim(false, n);
        Sound::shared()->playSoundEffect("sg_1260_explode.mp3");
        GameModelController::getInstance()->updateStepNum(n);
        if (r) r->playCure(n, 1.1f);
        if (done) done();
    };
    auto refill = [heldQueue] {
        if (MShooterUI* q = heldQueue.get()) q->fillShootBubble();
    };
    AnimationController::getInstance()->flyFannedBalls(effects, gift, shooterCentre, fanAngles(n), arrived,
                                                       refill);
}
