/*
 * Builds and animates an eater that takes shots while its mouth is open. _flag chooses the
 * behaviour: with 0 the mouth stays open, otherwise switchStatus may change _open, which onTurnEnd
 * does in the Bog2 phase. swallowShot asks isSwallow, has the shot leave through beSwallowed and
 * starts playAnim, which hangs the eating effect on the shot itself.
 */
#include "components/Bubbles/MBogBubble2.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "extesions/ActionGravityThrow.h"
#include "extesions/AnimationController.h"

MBogBubble2* MBogBubble2::create(int index, int flag) {
    auto* b = new (std::nothrow) MBogBubble2();
    if (!b) return nullptr;
    b->_flag = flag;
    b->_open = true;
    const bool ok = b->init() && b->initBase(index, BubbleMode_SpineTop, BubType_Bog2, 0);
    if (ok) {
        if (QCoreSpine* spine = QCoreSpine::createSpineBubble2("spine_eat", 1.f)) {
            // A switching eater idles in one of three "s_" animations, a fixed one in
            // "t_idle_enable". A missing skeleton or particle layer only costs the picture; the
            // eater is still created.
            spine->play(flag ? CoreFunc::randomString("s_idle_enable_", 1, 3) : std::string("t_idle_enable"),
                        true);
            b->setItemSpine(spine);
        }
        if (engine::Node* anim = b->getAnimNode())
            if (QCoreLayer* particles = QCoreLayer::Layer("ef_eat_par")) {
                anim->addChild(particles, -1);
                particles->playAnim("1");
            }
    }
    return engine::finishCreate(b, ok);
}

// Answers start unchanged, so a switch adds no time to the turn. The opening or closing plays once
// and then blends over 0.25 s into a looping idle that matches the new state.
float MBogBubble2::switchStatus(bool open, float start, bool) {
    if (_flag == 0) return start;
    _open = open;
    if (_itemSpine) {
        _itemSpine->play(open ? "s_open" : "s_close", false);
        _itemSpine->crossFadeQueued(open ? "s_idle_enable_" + std::to_string(CoreFunc::randomRange(1, 3))
                                         : std::string("s_idle_disable"),
                                    true, 0.25f);
    }
    return start;
}

float MBogBubble2::playAnim(MBubble* victim, int) {
    ElementStatistics::getInstance()->bogStatistics();
    if (_flag == 1) ElementStatistics::getInstance()->bogSwitchStatistics();
    Sound::shared()->playSoundEffect("sg_eat_burn.mp3", false, 100);
    // Statistics and sound have already happened here, so a missing victim or effect skeleton
    // loses only the picture and answers 0.
    QCoreSpine* effect = victim ? QCoreSpine::createSpineBubble2("spine_eat_ef", 1.f) : nullptr;
    if (!effect) return 0.f;
    const std::string name = CoreFunc::randomString("dead_", 1, 2);
    effect->setPosition(victim->getPosition());
    victim->addChild(effect);
    effect->play(name, false);
    const float eat = effect->getAnimDuration(name);
    const engine::Vec2 world = CoreFunc::getWorldPosition(this);
    // The target lies up to 120 to either side of the eater and 120 below the world's zero line.
    // It is converted into the victim's space because the effect moves as the victim's child.
    const engine::Vec2 below(world.x + static_cast<float>(CoreFunc::randomRange(-120, 120)), -120.f);
    ActionGravityThrow* fall =
        ActionGravityThrow::create(effect->getPosition(), victim->convertToNodeSpace(below), 3000.f, 120.f);
    const float fallTime = fall ? fall->getDuration() : 0.f;
    if (fall)
        effect->runAction(
            engine::Sequence::create(engine::DelayTime::create(eat), fall, engine::RemoveSelf::create()));
    // The effect is eaten first and falls afterwards: 0.5 for the animation and 0.8 for the throw
    // give 1.3. Without a throw only the eating counts.
    return eat + fallTime;
}

void MBogBubble2::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_205", "open", getPosition(), false);
}

void MBogBubble2::dropEffect() {
    if (_flag == 0 && _itemSpine) _itemSpine->play("drop", false);
}

// Answers -1 when the mouth is shut and the shot is untouched. An eaten shot answers a fixed time,
// not the length that playAnim returns.
float MBogBubble2::swallowShot(MBubble& shot) {
    if (!isSwallow(shot.getBubType())) return -1.f;
    shot.beSwallowed();
    playAnim(&shot, shot.getBubColor());
    return 0.16666667f;
}

// An awake switching bog (mode 1) opens or closes every turn.
void MBogBubble2::onTurnEnd(TurnEndPass& pass) {
    // Sleeping, unusable and fixed eaters keep their state; each of the others flips to the
    // opposite one.
    if (pass.phase != TurnEndPhase::Bog2 || !isUsable() || isSleep() || getMode() == 0) return;
    pass.take(switchStatus(!getStatus(), pass.start, true));
}

// ---- registration ----------------------------------------------------------------------

namespace {
// Template 207 starts in mode 0, the others in mode 1; 206 starts closed.
MBubble* createBog2(const BubbleLoadArgs& args) {
    auto* bog = MBogBubble2::create(args.index, args.templateId == 207 ? 0 : 1);
    // create leaves the mouth open, so this call is what shuts template 206, which then opens at
    // its first switch. For 207 the flag is 0 and the call returns at once.
    if (bog) bog->switchStatus(args.templateId != 206, 0.f, true);
    return bog;
}
}  // namespace

REGISTER_BUBBLE_KIND(Bog2, {BubType_Bog2, "Bog2",
                            BubbleKindTrait_StandsBlast | BubbleKindTrait_NoRocketTarget, &createBog2})
