/*
 * Runs the gift box's three-ball bar from a count kept in GamePowerLuckController, which is read
 * again for each operation. Layer registers the loader, reads the UI file and calls setContent,
 * which either builds the bar or hides its holder, depending on the level. After that,
 * updateProgressBar animates a step forward or back, and openGiftBox shows a gift of the reached
 * size. The timer is held by a weak reference, so the bar methods check for it before they act.
 */
#include "components/GamePower/GamePower_GiftLayer.h"

#include <algorithm>
#include <cstdio>

#include "Sound.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/ActionProgressTimer.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
int currentCount() {
    return GamePowerLuckController::getInstance()->getOpenBoxTime();
}

std::string ballName(int i) {
    char name[16];
    std::snprintf(name, sizeof(name), "ball%d", i);
    return name;
}

// The size label of ball i plays its gift size.
void showBallSize(QCoreLayer* ball, int i) {
    if (!ball) return;
    if (auto* size = ball->getCcbVarByName<QCoreLayer>("lbNum")) size->playAnim(GamePower_GiftLayer::sizeTimeline(i));
}
}  // namespace

GamePower_GiftLayer* GamePower_GiftLayer::Layer() {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    // The loader must be registered before the read, since the reader needs it to build the root
    // as this class; otherwise the cast below gives null.
    library->registerNodeLoader(kFileName, GamePower_GiftLayerLoader::create());
    auto* layer = dynamic_cast<GamePower_GiftLayer*>(
        readScreen(library, std::string(kFileName) + ".zuvream", nullptr, kFileName));
    if (!layer) {
        engine::log("progress gift box: %s did not read as the gift box", kFileName);
        return nullptr;
    }
    layer->setContent();
    return layer;
}

float GamePower_GiftLayer::barPercent(int count) {
    switch (count) {
        case 2:
            return 43.f;
        case 3:
            return 100.f;
        default:
            return 0.f;
    }
}

const char* GamePower_GiftLayer::sizeTimeline(int count) {
    switch (count) {
        case 1:
            return "1";
        case 2:
            return "3";
        case 3:
            return "5";
        default:
            return "";
    }
}

void GamePower_GiftLayer::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
    auto* progress = getCcbVarByName<QCoreLayer>("ccbProgress");
    if (!progress) return;
    for (int i = 1; i <= 3; ++i)
        if (auto* ball = progress->getCcbVarByName<QCoreLayer>(ballName(i))) ball->setAnimManager(managers);
}

void GamePower_GiftLayer::setContent() {
    if (GameModelController::getInstance()->getGameLevel() >= kFirstBarLevel)
        addProgressBar();
    else if (auto* progress = getCcbVarByName<engine::Node>("ccbProgress"))
        progress->setVisible(false);
}

engine::ProgressTimer* GamePower_GiftLayer::getProgressTimer() const {
    return static_cast<engine::ProgressTimer*>(_progressTimer.get());
}

QCoreLayer* GamePower_GiftLayer::getBall(int i) const {
    auto* progress = getCcbVarByName<QCoreLayer>("ccbProgress");
    return progress ? progress->getCcbVarByName<QCoreLayer>(ballName(i)) : nullptr;
}

void GamePower_GiftLayer::addProgressBar() {
    auto* progress = getCcbVarByName<QCoreLayer>("ccbProgress");
    auto* sp = progress ? progress->getCcbVarByName<engine::Sprite>("sp") : nullptr;
    if (!sp || !sp->getParent()) {
        engine::log("progress gift box: no bar sprite sp in ccbProgress");
        return;
    }
    engine::Node* parent = sp->getParent();
    // The parent may hold the last reference to the sprite, so the extra retain keeps it alive
    // between leaving the parent and being taken over by the timer; the release then balances it.
    sp->retain();
    sp->removeFromParent();
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sp);
    sp->release();
    timer->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change only along x, the bar is revealed from left to
    // right at full height.
    timer->setMidpoint(engine::Vec2(0.f, 0.f));
    timer->setBarChangeRate(engine::Vec2(1.f, 0.f));
    timer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    parent->addChild(timer);
    timer->setPercentage(barPercent(currentCount()));
    _progressTimer = timer;
    const int n = currentCount();
    for (int i = 1; i <= 3; ++i) {
        QCoreLayer* ball = getBall(i);
        if (!ball) continue;
        // Balls 1 to n start lit: with a count of 2, balls 1 and 2 play "2" and ball 3 stays as
        // loaded, though all three get their size label.
        if (i - 1 < n) ball->playAnim("2");
        showBallSize(ball, i);
    }
}

void GamePower_GiftLayer::runBarTo(float percent) {
    if (engine::ProgressTimer* timer = getProgressTimer())
        timer->runAction(engine::ProgressTo::create(kBarSeconds, percent));
}

void GamePower_GiftLayer::updateProgressBar(bool add) {
    // Without a bar nothing below runs, so a step back does not lower the count either.
    if (!getProgressTimer()) return;
    const int n = currentCount();
    if (add) {
        if (n > 3) return;
        // The count still has its old value here, so the ball to light is the next one: a count of
        // 1 lights ball 2 and moves the bar to 43. A count of 3 stays on ball 3, as barPercent(4)
        // would send the bar to 0.
        const int index = std::min(n + 1, 3);
        QCoreLayer* ball = getBall(index);
        Sound::shared()->playSoundEffect("sg_gift_add.mp3");
        engine::WeakRef<QCoreLayer> held(ball);
        const float pause = ball ? ball->getAnimTime(ballName(index)) : 0.f;
        runAction(engine::Sequence::create(engine::CallFunc::create([this, index] { runBarTo(barPercent(index)); }),
                                           engine::DelayTime::create(kBarSeconds),
                                           engine::CallFunc::create([held] {
                                               if (QCoreLayer* b = held.get()) b->playAnim("1to2");
                                           }),
                                           engine::DelayTime::create(pause)));
        return;
    }
    if (n <= 0) return;
    QCoreLayer* top = getBall(std::min(n, 3));
    const float length = top ? top->getAnimTime("2to1") : 0.f;
    if (top) top->playAnim("2to1");
    // Each ball below turns back after the one above has, the bar following it.
    auto backTo = [this](int ball) {
        engine::WeakRef<QCoreLayer> held(getBall(ball));
        return engine::CallFunc::create([this, held, ball] {
            runBarTo(barPercent(ball));
            if (QCoreLayer* b = held.get()) b->playAnim("2to1");
        });
    };
    // At 2, ball 2 turns back, then the bar runs to 0 with ball 1. At 3 or more, ball 3 turns
    // back, then the bar runs to 43 with ball 2 and, after another wait, to 0. At 1 only the ball
    // plays, as the bar already stands at 0.
    if (n == 2) {
        Sound::shared()->playSoundEffect("sg_gift_sub1.mp3");
        runAction(engine::Sequence::create(engine::DelayTime::create(length), backTo(1),
                                           engine::DelayTime::create(length)));
    } else if (n >= 3) {
        Sound::shared()->playSoundEffect("sg_gift_sub2.mp3");
        runAction(engine::Sequence::create(engine::DelayTime::create(length), backTo(2),
                                           engine::DelayTime::create(length),
                                           engine::CallFunc::create([this] { runBarTo(0.f); })));
    }
    // The count drops at once, while the animations are still running; they use ball numbers fixed
    // above and do not read it again.
    GamePowerLuckController::getInstance()->subOpenBoxTime();
}

void GamePower_GiftLayer::onGiftClick() {
    GamePowerLuckController::getInstance()->setIsClickGift(true);
    _giftClicked = true;
    updateProgressBar(true);
    if (_clickCallback) _clickCallback();
}

void GamePower_GiftLayer::openGiftBox() {
    auto* holder = getCcbVarByName<engine::Node>("powerBall");
    QCoreLayer* gift = QCoreLayer::Layer("GamePowerGift");
    if (!holder || !gift) {
        engine::log("progress gift box: no powerBall or no GamePowerGift to open");
        return;
    }
    gift->playAnim("openbox");
    holder->addChild(gift);
    // A count outside 1 to 3 gives an empty timeline and leaves the label as it is; a count of 2
    // plays "3".
    const std::string size = sizeTimeline(currentCount());
    if (!size.empty())
        if (auto* label = gift->getCcbVarByName<QCoreLayer>("lbNum")) label->playAnim(size);
}
