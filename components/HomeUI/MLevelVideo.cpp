/*
 * Offers a rewarded video and pays one random booster for watching it. The MLevelVideo node holds
 * the callbacks and the answer state, while a separate MTipsUI dialog shows the buttons; they are
 * tied by weak references. Watching leads through the ad callbacks to grantReward and a delayed
 * close, and declining closes at once. close then picks the callback by whether a reward was
 * granted.
 */
#include "components/HomeUI/MLevelVideo.h"

#include <cstdlib>
#include <new>

#include "CoreFunc.h"
#include "QuorvidAd/MAdUtils.h"
#include "Tool/QuorvidTool.h"
#include "components/HomeUI/MLevelVideoModule.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "extesions/MTipsUI.h"

namespace {
// The boosters the video may pay, in draw order.
// The inventory place of a booster granted before the level.
constexpr IAPPlacement kPlacementLevelStart = 4;
// The draw in grantReward uses a literal 4, giving indices 0 to 3, so it has to change together
// with the length of this list.
constexpr SkillType kRewardBoosters[] = {SkillType_Bomb, SkillType_Rock, SkillType_Rainbow, SkillType_Flash};

void adLog(const char* line) {
    if (QuorvidTool::IsLogMode()) engine::log("ad: %s", line);
}
}  // namespace

MLevelVideo* MLevelVideo::popUp(std::function<void()> onNoReward, std::function<void()> onReward) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    auto* offer = new (std::nothrow) MLevelVideo();
    if (!offer || !offer->init()) {
        delete offer;
        return nullptr;
    }
    offer->autorelease();
    // The dialog is opened before the offer joins the scene, so a failed dialog leaves nothing
    // behind there: the autoreleased offer simply goes away.
    MTipsUI* dialog = MTipsUI::popUp(kFileName);
    if (!dialog) return nullptr;
    scene->addChild(offer);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    dialog->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
    // The dialog's buttons can outlast the offer, so they hold it weakly and do nothing once it is
    // gone.
    engine::WeakRef<MLevelVideo> self(offer);
    dialog->setOption1CallBack([self](engine::Ref*, engine::Control::EventType) {
        if (MLevelVideo* o = self.get()) o->onWatchVideoClick();
    });
    dialog->setOption2CallBack([self](engine::Ref*, engine::Control::EventType) {
        if (MLevelVideo* o = self.get()) o->onCloseClick();
    });
    offer->_dialog = dialog;
    offer->_onNoReward = std::move(onNoReward);
    offer->_onReward = std::move(onReward);
    MLevelVideoModule* module = MLevelVideoModule::getInstance();
    // Showing the offer uses up one show, never going below 0, and a click on watch gives it back.
    // From 3, opening leaves 2; watching returns it to 3, while declining keeps it at 2. isCanShow
    // needs a value above 0, so repeated declines end the offers.
    module->setShowTimes(module->getShowTimes() <= 1 ? 0 : module->getShowTimes() - 1);
    return offer;
}

void MLevelVideo::onWatchVideoClick() {
    if (_answered) return;
    _answered = true;
    adLog("onWatchVideoClick");
    MLevelVideoModule* module = MLevelVideoModule::getInstance();
    module->setShowTimes(module->getShowTimes() < 0 ? 0 : module->getShowTimes() + 1);
    if (!MAdUtils::hasVideo(AdVideo_LevelStartReward)) {
        adLog("没奖励广告，关闭界面");
        // Asks for a video to be loaded for a later offer; this one closes after the delay without
        // a reward.
        MAdUtils::preloadVideo(AdVideo_LevelStartReward);
        closeDelay();
        return;
    }
    adLog("有奖励广告，展示广告");
    engine::WeakRef<MLevelVideo> self(this);
    MAdUtils::showVideo(
        AdVideo_LevelStartReward,
        [self] {
            if (MLevelVideo* o = self.get()) o->grantReward();
        },
        [self] {
            // This callback also runs after a reward, so closeDelay can be called twice for one
            // video. The second close finds _dialog empty and returns.
            MLevelVideo* o = self.get();
            if (!o) return;
            if (!o->_rewarded) {
                adLog("奖励广告中途退出");
                adLog(MAdUtils::hasVideo(AdVideo_LevelStartReward) ? "有广告重制按钮" : "没广告关闭界面");
            }
            o->closeDelay();
        });
}

void MLevelVideo::grantReward() {
    if (_rewarded) return;
    adLog("奖励广告展示成功");
    // Set before the close is scheduled, because close reads it to choose the reward callback, and
    // a repeated reward call stops at the check above.
    _rewarded = true;
    const SkillType booster = kRewardBoosters[std::rand() % 4];
    SkillsModule* skills = SkillsModule::getInstance();
    skills->setSkillTypeFromLevelStart(booster);
    if (skills->getSkillsInfo(booster)) {
        GameModelController* model = GameModelController::getInstance();
        // The level number is 0 when no game model exists, as can be the case before a level has
        // started.
        const int levelNumber = model->getGameModel() ? model->getGameLevel() + 1 : 0;
        const int item = skills->skillsType2itemProp(booster);
        CoreFunc::getRewardAnalysis(0, levelNumber, {{item, 1}});
        ItemModule::getInstance()->exchangeItems(kPlacementLevelStart, static_cast<ItemProp>(item), 1,
                                                 nullptr, false, 0.f, -1);
    }
    closeDelay();
}

void MLevelVideo::onCloseClick() {
    if (_answered) return;
    _answered = true;
    close();
}

void MLevelVideo::closeDelay() {
    CoreFunc::delayNodeFunction([this] { close(); }, this, kCloseDelay);
}

void MLevelVideo::close() {
    MTipsUI* dialog = _dialog.get();
    if (!dialog) return;
    // Clearing the reference marks the offer as closed, so a later or nested call returns at the
    // check above.
    _dialog = nullptr;
    const float length = dialog->getAnimTime("out");
    dialog->playAnim("out", nullptr, true);
    std::function<void()> callback = _rewarded ? std::move(_onReward) : std::move(_onNoReward);
    _onReward = nullptr;
    _onNoReward = nullptr;
    // The callback may enter a level and so take this node out of its scene; the extra reference
    // keeps it valid until the function ends. The callback does not wait for the dialog, which is
    // still playing out.
    retain();
    CoreFunc::delayNodeFunction([this] { removeFromParent(); }, this, length);
    if (callback) callback();
    release();
}
