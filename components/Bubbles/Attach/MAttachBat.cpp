/*
 * Plays the bat's animations on a bubble and, when the bubble pops, moves the whole node to the
 * animation layer and flies it off the screen. Take-off, landing and spitting all work on _spine
 * and do nothing while it is null. explode clears it, so once the bat has departed those calls can
 * no longer disturb its flight.
 */
#include "components/Bubbles/Attach/MAttachBat.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "core/board/MBubble.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "extesions/AnimationController.h"

MAttachBat* MAttachBat::create() {
    auto* attach = new (std::nothrow) MAttachBat();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachBat::init(int value) {
    _spine = makeSpine("spine_bat", false);
    if (_spine) _spine->play(CoreFunc::randomString("normal_", {1, 2, 3}, {20, 60, 20}), false);
    addToLayer(_spine, value, false);
    return true;
}

void MAttachBat::fly() {
    if (!_spine) return;
    const char* running = _spine->getRunningAnimName(0);
    if (!running || std::string(running) == "fly") return;
    // Counted only after the checks, so repeated calls during one flight count once.
    ++_flights;
    _spine->setToSetupPose();
    _spine->setMix("fly", "flydown", 0.15f);
    _spine->play("fly", true);
    Sound::shared()->playSoundEffect("sg_bat_fly.mp3");
}

void MAttachBat::flyDown() {
    if (!_spine) return;
    _spine->setToSetupPose();
    _spine->clearTracks();
    QCoreSpine* spine = _spine;
    _spine->playSpineAnim("flydown", [spine] { spine->playRandom("normal_"); });
}

void MAttachBat::onSpit(MBubble&, bool right) {
    if (!_spine) return;
    QCoreSpine* spine = _spine;
    _spine->playSpineAnim(right ? "spit_R" : "spit_L", [spine] { spine->playRandom("spit_normal_"); });
}

namespace {
float uniform() {
    return static_cast<float>(rand()) / (static_cast<float>(RAND_MAX) + 1.f);
}
}  // namespace

float MAttachBat::explode(float delay) {
    QCoreSpine* spine = _spine;
    _spine = nullptr;
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    MBubble* bubble = getMaster();
    // With no layer to fly in or no skeleton to show, the bat is removed at once.
    if (!holder || !spine) {
        removeFromParent();
        return delay;
    }
    const int ratios[3] = {30, 30, 30};
    const int k = CoreFunc::getRandomIndexForRatioArray(ratios, 3);
    const float scale = kDepartScales[k < 0 ? 0 : k];
    // Read before the move to the holder, while the bat is still in its old parent, and in the
    // holder's coordinates because setPosition below works in them.
    const engine::Vec2 start =
        bubble ? holder->convertToNodeSpace(bubble->getScreenPosition()) : holder->convertToNodeSpace(CoreFunc::getWorldPosition(this));
    CoreFunc::toOtherLayer(this, holder, k);
    setPosition(start);
    Sound::shared()->playSoundEffect("sg_bat_dead.mp3");
    Sound::shared()->playSoundEffect("sg_bat_fly.mp3");
    spine->playSpineAnim("fly_ready", [spine] {
        spine->setToSetupPose();
        spine->playQueued("fly_start", true);
    });
    const float ready = spine->getAnimDuration("fly_ready");
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // A draw below 0.5 picks the left side, any other the right, both 200 units outside the
    // visible width.
    const float x = 2.f * uniform() - 1.f < 0.f ? -200.f : width + 200.f;
    const engine::Vec2 end(x, start.y - 300.f * uniform());
    engine::BezierConfig path;
    // BezierBy takes offsets from the start. Both control points lie on the line to the end, so
    // the path is straight and only the speed along it varies.
    path.endPosition = end - start;
    path.controlPoint_1 = path.endPosition * 0.4f;
    path.controlPoint_2 = path.endPosition * 0.6f;
    // The time grows with the distance: 1000 units give 1000 / 60 * 0.12 = 2 seconds.
    const float flight = CoreFunc::estimateBezierLength(engine::Vec2::ZERO, path) / 60.f * 0.12f;
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(ready),
                                       engine::Spawn::create(engine::ScaleTo::create(0.3f, scale),
                                                             engine::BezierBy::create(flight, path)),
                                       engine::RemoveSelf::create()));
    return delay;
}

REGISTER_ATTACH(Bat, {AttachType_Bat, "Bat", &createAttachOf<MAttachBat>, AttachTrait_CarriesOff})
REGISTER_ATTACH_LOAD_CODE(Bat, {LoadType_Bat, AttachType_Bat})
