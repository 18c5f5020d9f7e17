/*
 * Offers extra bubbles after a failed level, paid for with a video or with coins. Both paid paths
 * go through PromptBoxController::closeAdd5BubbleLayerFinish, which removes the offer, and then
 * grant the shots. Declining plays a closing animation instead, and at its end the level fails.
 * _closing separates that refusal from a closing that must not fail the level, and _openAnimName
 * picks the closing animation that matches the opening one.
 */
#include "components/PromptBox/Add5BubbleLayer.h"

#include <cstdio>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "QuorvidAd/MAdUtils.h"
#include "TQSceneMng.h"
#include "VXPlantformController.h"
#include "ccb/QCoreBtnScale.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/GameUI/NotEnoughGoldCoinsUI.h"
#include "components/HomeUI/MTopbar.h"
#include "components/PromptBox/MemberAssert.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "core/gamedata/ItemModule.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {
constexpr const char* kSource = "components/PromptBox/kvAdd5BubbleLayer";
// One placement for both the availability checks and the showing, so the answer of hasVideo
// applies to the video that is played.
constexpr AdVideo kPlacement = AdVideo_LevelFailRevival;
constexpr IAPPlacement kGeneralPlacement = 0;
}  // namespace

// The bool argument is ignored. The loaders passed here cover the custom classes inside the file,
// and setContent runs only after the whole screen is read because it needs the bound buttons.
Add5BubbleLayer* Add5BubbleLayer::Layer(bool) {
    auto* offer = dynamic_cast<Add5BubbleLayer*>(readScreenWith(
        std::string(kFileName) + ".zuvream", {{"Add5BubbleLayer", Add5BubbleLayerLoader::create()},
                                              {"QCoreBtnScale", QCoreBtnScaleLoader::create()},
                                              {"GoldCoinBarUI", GoldCoinBarUILoader::create()}}));
    if (!offer) {
        engine::log("extra-bubbles offer: its screen %s did not read", kFileName);
        return nullptr;
    }
    offer->setContent();
    return offer;
}

void Add5BubbleLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Together with onTouchBegan returning true, this stops touches from reaching what lies below
    // the offer.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    // Scene graph priority ties the listener to this node, which is what allows the lambdas to
    // capture a plain this.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    if (engine::Node* panel = _controlNode.get()) CoreFunc::smartScaleHeightNoContentSize(panel);
}

bool Add5BubbleLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void Add5BubbleLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void Add5BubbleLayer::setContent() {
    // The buttons store these callbacks, so they get a weak reference instead of one that would
    // keep the offer alive through its own children.
    engine::WeakRef<Add5BubbleLayer> self(this);
    if (QCoreBtnScale* video = _videoButton.get())
        video->setClickCallBack([self](engine::Ref* sender, engine::Control::EventType event) {
            if (Add5BubbleLayer* offer = self.get()) offer->onClickWatvhVideo(sender, event);
        });
    if (QCoreBtnScale* coins = _coinButton.get())
        coins->setClickCallBack([self](engine::Ref* sender, engine::Control::EventType event) {
            if (Add5BubbleLayer* offer = self.get()) offer->onClickCostByGoldCoins(sender, event);
        });
    if (MAdUtils::hasVideo(kPlacement)) _videoReady = true;
    // The condition groups as network and video together; if either is missing the offer opens
    // with "in_1".
    _openAnimName = IsNetwork() && _videoReady ? "in" : "in_1";
    playAnim(_openAnimName);
    // Worked out once, at opening. The coin tap charges this same number, so the player pays what
    // the button shows even if the failed count changes meanwhile.
    _price = calCostGoldCoinsByFailedTimes(GameModelController::getInstance()->getFailedTimes());
    engine::Label* count =
        _coinButton.get() ? _coinButton->getCcbVarByName<engine::Label>("lbl_cnt") : nullptr;
    if (!count) {
        engine::log("ccb无这个变量%s", "lbl_cnt");
        return;
    }
    // Large enough for any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", _price);
    count->setString(text);
}

// "in" closes with "out" and "in_1" with "out_1"; completedAnimationSequenceNamed accepts both.
std::string Add5BubbleLayer::closeAnimName() const {
    return _openAnimName == "in" ? "out" : "out_1";
}

void Add5BubbleLayer::onClickWatvhVideo(engine::Ref*, engine::Control::EventType) {
    // Runs before the check for a video, so the failed count is cleared even when none can be
    // played.
    GameModelController::getInstance()->setFailedTimes(0);
    if (!MAdUtils::hasVideo(kPlacement)) {
        // Left without a video: the level does not fail when "out" ends.
        playAnim(closeAnimName());
        return;
    }
    engine::WeakRef<Add5BubbleLayer> self(this);
    // The first callback works only through the controllers and so does not depend on the offer
    // still existing. The second does need it: while another video is available the button is made
    // usable again, otherwise the offer closes as a refusal and the level fails.
    MAdUtils::showVideo(
        kPlacement,
        [] {
            PromptBoxController::getController()->closeAdd5BubbleLayerFinish();
            VXPlantformController::getInstance()->onVideoFinishCallBack("", kVideoShots);
        },
        [self] {
            Add5BubbleLayer* offer = self.get();
            // An offer that is gone or has already left its parent has nothing to reset or close.
            if (!offer || !offer->getParent()) return;
            if (MAdUtils::hasVideo(kPlacement)) {
                if (QCoreBtnScale* video = offer->_videoButton.get()) video->resetButton();
            } else {
                offer->playCloseAnim(true);
            }
        });
}

void Add5BubbleLayer::onClickCostByGoldCoins(engine::Ref*, engine::Control::EventType) {
    const int price = _price;
    ItemModule* items = ItemModule::getInstance();
    // A balance equal to the price is enough; only a smaller one brings up the notice.
    if (items->getGoldCoins() < price) {
        // The offer stays open, so the button has to accept another tap once the player has more
        // coins.
        if (QCoreBtnScale* coins = _coinButton.get()) coins->resetButton();
        MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
        NotEnoughGoldCoinsUI* notice = scene ? NotEnoughGoldCoinsUI::loadFromCCBI() : nullptr;
        if (notice) scene->addChild(notice, kNotEnoughCoinsZOrder);
        return;
    }
    retain();  // the finish removes the offer
    PromptBoxController::getController()->closeAdd5BubbleLayerFinish();
    VXPlantformController::getInstance()->playAddBubbleEffect("", kCoinShots);
    // The amount is negative because this call takes the coins away.
    items->exchangeItems(kGeneralPlacement, ItemProp_Gold, -price, nullptr, false, 0.f, -1);
    // The top bar and its coin bar may both be absent; the payment stands without the refresh.
    if (MTopbar* bar = MTopbar::getInstance())
        if (GoldCoinBarUI* coins = bar->getGoldCoinBar()) coins->refreshUI();
    release();
}

// The flag does two jobs: it ignores a second request while the animation plays, and it tells
// completedAnimationSequenceNamed to fail the level. The argument is not used.
void Add5BubbleLayer::playCloseAnim(bool) {
    if (_closing) return;
    _closing = true;
    playAnim(closeAnimName());
}

void Add5BubbleLayer::onCloseClick(engine::Ref*, engine::Control::EventType) {
    playCloseAnim(true);
}

void Add5BubbleLayer::completedAnimationSequenceNamed(const std::string& name) {
    // Finishing removes the offer, and this reference keeps it valid until the method is done.
    retain();
    QCoreLayer::completedAnimationSequenceNamed(name);
    if (name == "out" || name == "out_1") {
        // Copied before the offer is removed. After a tap on close it is true, so "out" ends in
        // gameFailed; when the video tap found no video it is false, and the offer just goes away.
        const bool failLevel = _closing;
        PromptBoxController::getController()->closeAdd5BubbleLayerFinish();
        if (failLevel) GameCenterController::getInstance()->gameFailed();
    }
    release();
}

void Add5BubbleLayer::onExit() {
    // Tells the controller before the base class runs its exit, whichever way the offer leaves the
    // scene.
    PromptBoxController::popupLeft(this);
    QCoreLayer::onExit();
}

zuvream::ControlHandler Add5BubbleLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&Add5BubbleLayer::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

bool Add5BubbleLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                                engine::Node* node) {
    if (target == this) {
        if (name == "lbDesc") MemberAssert::bind(_descLabel, node, kSource, __LINE__);
        if (name == "lbNum") MemberAssert::bind(_numLabel, node, kSource, __LINE__);
        if (name == "ccbBtn") MemberAssert::bind(_videoButton, node, kSource, __LINE__);
        if (name == "ccbGoldCoinsBtn") MemberAssert::bind(_coinButton, node, kSource, __LINE__);
        // This and the anchor below are assigned directly, without the MemberAssert binding used
        // for the labels and buttons.
        if (name == "controlNode") _controlNode = node;
        if (name == "anchor_gold_coin_bar") _coinBarAnchor = node;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}
