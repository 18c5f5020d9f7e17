/*
 * Offers a rewarded video for extra shots when a level is nearly lost. Each shot reaches logic,
 * which puts a button on the running scene when isCanShow agrees and takes it away at 0 shots. A
 * tap on the button opens a tips dialog, whose two options close it or start the video. The button
 * and the dialog are held weakly because they live in the scene, so each use checks that they
 * still exist.
 */
#include "components/GameUI/MAddStepVideo.h"

#include "CoreFunc.h"
#include "QuorvidAd/MAdUtils.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "extesions/MTipsUI.h"

namespace {
constexpr int kAddStepItem = 17;
constexpr int kPlacement = 5;

// Plays "out" on a screen, which then removes itself.
void playOut(QCoreLayer* screen) {
    if (screen) screen->playAnim("out", nullptr, true);
}
}  // namespace

MTipsUI* MAddStepVideo::getTips() const {
    return dynamic_cast<MTipsUI*>(_tips.get());
}

// Passes only above level 38, with 3 shots or fewer left, a video at hand and at least two
// failures of the level. A true answer uses up the single offer, so a call made just to look would
// cost the player the button. A missing video leaves the offer open, and a later shot can still
// pass: none at 3 shots, one at 2, and the button appears at 2.
bool MAddStepVideo::isCanShow(int steps) {
    const int level = GameModelController::getInstance()->getGameLevel();
    if (level <= 38 || steps >= 4 || _shown) return false;
    if (!MAdUtils::hasVideo(AdVideo_LevelInAddBalls)) return false;
    if (MPlayerData::getInstance()->getLevelFailedTimes(level) <= 1) return false;
    _shown = true;
    return true;
}

void MAddStepVideo::logic(int steps) {
    _lastSteps = steps;
    if (isCanShow(steps)) {
        if (_addButton.get() && steps != 0) return;
        if (!_addButton.get()) {
            // Without a running scene or a readable UI file no button appears, yet the offer is
            // already spent by isCanShow.
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            if (QCoreLayer* button = running ? QCoreLayer::Layer("add_ball_btn") : nullptr) {
                running->addChild(button, 10002);
                engine::WeakRef<MAddStepVideo> self(this);
                // The button hangs on the scene and not on this node, so it can outlive it; the
                // weak reference turns a late tap into nothing.
                button->buttonClickCallBack = [self](engine::Ref* tapped) {
                    if (MAddStepVideo* video = self.get()) video->onAddClick(tapped);
                };
                _addButton = button;
            }
        }
    }
    if (steps == 0 && _addButton.get()) {
        playOut(_addButton.get());
        // Cleared at once, though the button is still playing "out", so the next call does not
        // play it a second time.
        _addButton = nullptr;
    }
}

void MAddStepVideo::onAddClick(engine::Ref*) {
    MTipsUI* tips = MTipsUI::popUp("add_ball");
    if (!tips) return;
    _tips = tips;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The dialog takes the touches that it claims and keeps them from the game below; moves and
    // ends are passed on so that it can follow a touch to its end.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [tips](engine::Touch* touch, engine::Event* event) {
        return tips->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [tips](engine::Touch* touch, engine::Event* event) {
        tips->onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [tips](engine::Touch* touch, engine::Event* event) {
        tips->onTouchEnded(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  tips);
    engine::WeakRef<MAddStepVideo> self(this);
    tips->setOption1CallBack([self](engine::Ref* sender, engine::Control::EventType event) {
        if (MAddStepVideo* video = self.get()) video->onCloseClick(sender, event);
    });
    tips->setOption2CallBack([self](engine::Ref* sender, engine::Control::EventType event) {
        if (MAddStepVideo* video = self.get()) video->onWatchVideoClick(sender, event);
    });
}

void MAddStepVideo::close() {
    if (QCoreLayer* tips = _tips.get()) playOut(tips);
    _tips = nullptr;
}

// The weak reference covers a level that ends within the 0.5 s.
void MAddStepVideo::closeDelay() {
    engine::WeakRef<MAddStepVideo> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            if (MAddStepVideo* video = self.get()) video->close();
        },
        this, 0.5f);
}

void MAddStepVideo::onCloseClick(engine::Ref*, engine::Control::EventType) {
    close();
}

void MAddStepVideo::onWatchVideoClick(engine::Ref*, engine::Control::EventType) {
    // The video is tested again because it may have gone since the button was shown. Without one,
    // a load is requested and the dialog closes, but the button stays for another tap.
    if (!MAdUtils::hasVideo(AdVideo_LevelInAddBalls)) {
        MAdUtils::preloadVideo(AdVideo_LevelInAddBalls);
        closeDelay();
        return;
    }
    engine::WeakRef<MAddStepVideo> self(this);
    MAdUtils::showVideo(
        AdVideo_LevelInAddBalls,
        [self] {
            MAddStepVideo* video = self.get();
            if (!video) return;
            video->closeDelay();
            playOut(video->_addButton.get());
            // The button goes with the reward, so one offer gives the 3 shots once.
            video->_addButton = nullptr;
            MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
            if (MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr)
                role->addBubbleEffect(3);
            ScreenRecordController::getInstance()->countExtraBubblesVideo();
            GameModelController* model = GameModelController::getInstance();
            // The level is sent as the model's number plus one, so level 41 goes out as 42, and as
            // 0 when there is no game model.
            CoreFunc::getRewardAnalysis(2, model->getGameModel() ? model->getGameLevel() + 1 : 0, {});
            ItemModule* items = ItemModule::getInstance();
            // One item is booked in and the same one out again, so the count ends where it began;
            // the shots themselves come from addBubbleEffect.
            items->exchangeItems(kPlacement, kAddStepItem, 1, nullptr, false, 0.f);
            items->exchangeItems(kPlacement, kAddStepItem, -1, nullptr, false, 0.f);
        },
        [self] {
            // This path gives no reward and leaves the button in place, so the player can tap it
            // again.
            if (MAddStepVideo* video = self.get()) video->closeDelay();
        });
}
