/*
 * Runs a short countdown that costs the player shots each time it runs out. The turn-end pass
 * reaches onTurnEnd(), which hands an awake bubble to countTimeLogic(); that shows the current
 * stage, lowers _counter, and at the last step refills it and calls animationStart(). The shots
 * come off the game model, while the flight to the step label is only the picture of it. create()
 * runs init() alone, so kind and look are set only by initBase().
 */
#include "components/Bubbles/MTimePoisonBubble2.h"

#include <new>
#include <string>

#include "Sound.h"
#include "TQSceneMng.h"
#include "components/Bubbles/KindItemLook.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_212", "33"};
}  // namespace

MTimePoisonBubble2* MTimePoisonBubble2::create() {
    auto* b = new (std::nothrow) MTimePoisonBubble2();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// The mode, type and name passed in are ignored. The look goes on only once the base set-up has
// succeeded.
bool MTimePoisonBubble2::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    _counter = 3;
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_TimePoison2, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

void MTimePoisonBubble2::playEnterAnim() {
    static const char* const kStages[4] = {nullptr, "11", "22", "33"};
    CreateBubbleItem* item = getItem();
    if (item && _counter >= 1 && _counter <= 3) item->playAnim(kStages[_counter]);
}

void MTimePoisonBubble2::setNum(int n) {
    if (n < 1 || n > 3) return;
    _counter = n;
    if (CreateBubbleItem* item = getItem()) item->playAnim(std::to_string(4 - n));
}

// Shows the counter before lowering it: from 3, the counted turns play "1", "2" and "3" while
// _counter goes to 2, 1 and back to 3, with the attack on the third.
void MTimePoisonBubble2::countTimeLogic() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    // Without a scene, 1136 stands in for the height, which puts the limit at 908.8.
    const float height = scene ? scene->getAfterSmartScaleContentSize().height : 1136.f;
    if (getScreenPosition().y > 0.8f * height) return;
    setNum(_counter);
    if (_counter - 1 > 0) {
        --_counter;
        return;
    }
    _counter = 3;
    animationStart(nullptr);
}

// The shots are taken before the scene is looked up, so they are lost even when there is no role
// to fly to.
void MTimePoisonBubble2::animationStart(engine::Node*) {
    GameModelController* model = GameModelController::getInstance();
    model->setStepNum(model->getStepNum() - 3, false);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    if (role)
        AnimationController::getInstance()->playAnimationTimePosion(getScreenPosition(),
                                                                    role->getLbStepNumPosition());
}

// Counts on the time-poison phase's second walk, top-down, once the first poisons have counted.
void MTimePoisonBubble2::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::TimePoison && pass.round == 1 && !isSleep()) countTimeLogic();
}

void MTimePoisonBubble2::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_212", "open", getPosition(), false);
    Sound::shared()->playSoundEffectForDelay(0.6666667f, "_fantan.mp3", 0);
}

void MTimePoisonBubble2::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_212", "open", getScreenPosition(),
                                                            false);
    Sound::shared()->playSoundEffectForDelay(0.6666667f, "_fantan.mp3", 0);
}

void MTimePoisonBubble2::setSleepState(bool asleep) {
    MBubble::setSleepState(asleep);
    // The weak reference gives null when no overlay is alive, and then only the base's state
    // changes.
    if (engine::Node* overlay = _overlay.get()) overlay->setVisible(!asleep);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createTimePoison2(const BubbleLoadArgs& args) {
    return args.setUp(MTimePoisonBubble2::create(), BubbleMode_Item, BubType_TimePoison2, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(TimePoison2,
                     {BubType_TimePoison2, "TimePoison2", BubbleKindTrait_None, &createTimePoison2})
