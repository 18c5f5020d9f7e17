/*
 * Offers more shots when a level runs out of moves and carries out the player's choice. The
 * level-end handler at the bottom fetches the one retained instance and calls show(), which picks
 * the buttons from level and fail count and plays the in timeline. The coin, free and video
 * handlers grant shots and note their code with the screen recorder, so that a replay can press
 * the same button. A close tap ends in giveUp() unless a second page or a bundle holds the player.
 * close() then plays whichever out timeline was stored last and takes the node off the scene,
 * while the instance lives on.
 */
#include "components/GameUI/MoreStepUI.h"

#include <cstdio>
#include <cstdlib>

#include "CoreFunc.h"
#include "QuorvidAd/MAdUtils.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/MLevelVideoModule.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/Statistics/DbgInfoMgr.h"
#include "components/Statistics/MentalflowStatistics.h"
#include "components/Statistics/SkillsStatistics.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "gtuser2/QuorvidLevelStatistics.h"

namespace {
// Returned by reference, so that getInstance() and resetForTest() work on the same pointer.
MoreStepUI*& sharedSlot() {
    static MoreStepUI* shared = nullptr;
    return shared;
}

// The level number of analytics and records: index + 1, 0 without a level model.
int levelNumber() {
    // Index 0 gives 1, which leaves 0 free to mean that no level is loaded.
    GameModelController* model = GameModelController::getInstance();
    return model->getGameModel() ? model->getGameLevel() + 1 : 0;
}

// show() hides all of these before it picks. A button left out here would keep the visibility of
// the previous showing.
const char* const kOfferButtons[] = {"btn_free", "btn_100", "btn_200", "btn_300", "btn_ads"};
}  // namespace

MoreStepUI* MoreStepUI::getInstance() {
    MoreStepUI*& slot = sharedSlot();
    if (slot) return slot;
    // A file that cannot be read and a root node of another class both leave the slot null and
    // lead to the bare screen.
    slot = dynamic_cast<MoreStepUI*>(readScreenWith(kFileName, {{"MoreStepUI", MoreStepUILoader::create()}}));
    if (!slot) {
        engine::log("MoreStepUI: %s could not be read; the offer has no buttons", kFileName);
        slot = new MoreStepUI();
        slot->init();
        slot->autorelease();
    }
    // The slot's own reference. close() takes the offer off its parent, and without this retain
    // that could free the object the slot still points to. setContent() follows here, once per
    // instance, so the touch listener is added only once.
    slot->retain();
    slot->setContent();
    REGISTER_SINGLETON_RESET(MoreStepUI);
    return slot;
}

void MoreStepUI::resetForTest() {
    MoreStepUI*& slot = sharedSlot();
    // The slot's reference keeps the object alive through the removal, so the release has to come
    // second.
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

void MoreStepUI::setContent() {
    CoreFunc::smartScaleHeightNoContentSize(getCcbVarByName<engine::Node>("m_pLyWrapper"));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    // The listener is tied to this node and goes when the node goes, which is why its lambdas can
    // hold a plain this.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

// The count of close taps is cleared here and not in show(), so the are-you-sure page comes at
// most once between two resets, however often the level runs dry.
void MoreStepUI::reset() {
    _videoPlayed = false;
    _bundleOffered = false;
    _closeAsks = 0;
}

// The same instance enters a scene again and again. The closing flag left by the last close() must
// drop here, or the next close() would return at once and the offer would stay up.
void MoreStepUI::onEnter() {
    QCoreLayer::onEnter();
    _closing = false;
    _bundleOffered = false;
}

// A normal level of difficulty 1 gives "gem_in_hard" for "in", and "gem_in_hard_sure" on the
// are-you-sure page. Any other mode gives "ball", any other difficulty "easy".
std::string MoreStepUI::pageTimeline(const char* inOrOut, bool sure) {
    const int level = GameModelController::getInstance()->getGameLevel();
    MMapData* map = MMapData::getInstance();
    const char* mode = map->getLevelMode(level) == LevelGameMode_Normal ? "gem" : "ball";
    const char* difficulty = map->getLevelOfDiffculty(level) == 1 ? "hard" : "easy";
    char name[64];
    std::snprintf(name, sizeof(name), sure ? "%s_%s_%s_sure" : "%s_%s_%s", mode, inOrOut, difficulty);
    return name;
}

void MoreStepUI::setButtonVisible(const char* name, bool visible) {
    // The bare screen has no buttons, so a missing node is passed over.
    if (engine::Node* button = getCcbVarByName<engine::Node>(name)) button->setVisible(visible);
}

void MoreStepUI::show(float) {
    ++_shownCount;
    _bundleOffered = false;
    int level = GameModelController::getInstance()->getGameLevel();
    int failed = GameModelController::getInstance()->getFailedTimes();
    // The debug setting pretends the first level with no failure, which shows btn_100 every time.
    // It affects the buttons only: the timelines below read the real level again.
    if (engine::UserDefault::getInstance()->getBoolForKey(kInfinityAddStepKey, false)) level = failed = 0;

    if (auto* gold = getCcbVarByName<GoldButton>("gold_btn")) gold->refreshForce();
    for (const char* name : kOfferButtons) setButtonVisible(name, false);
    // Up to index 19, one failure gives the free button, none or two give 100 coins, three give
    // 200 and more give 300. From index 20 on, none or one give 100, two give 200 and more give
    // 300.
    if (level <= 19) {
        if (failed == 1)
            setButtonVisible("btn_free", true);
        else if (failed <= 2)
            setButtonVisible("btn_100", true);
        else if (failed == 3)
            setButtonVisible("btn_200", true);
        else
            setButtonVisible("btn_300", true);
    } else if (failed == 1) {
        // The video button depends on a video being ready, so the coin button goes with it and the
        // page still has a way to play on.
        setButtonVisible("btn_ads", MAdUtils::hasVideo(AdVideo_LevelFailRevival));
        setButtonVisible("btn_100", true);
    } else if (failed <= 0) {
        setButtonVisible("btn_100", true);
    } else if (failed == 2) {
        setButtonVisible("btn_200", true);
    } else {
        setButtonVisible("btn_300", true);
    }

    // Both names are stored together, so that close() later plays the out timeline of the page on
    // screen. onCloseClick() replaces both when it turns the page.
    _inTimeline = pageTimeline("in", false);
    _outTimeline = pageTimeline("out", false);
    const bool hard =
        MMapData::getInstance()->getLevelOfDiffculty(GameModelController::getInstance()->getGameLevel()) == 1;
    if (auto* gold = getCcbVarByName<QCoreLayer>("gold_btn")) gold->playAnim(hard ? "2" : "1");

    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) {
        // The instance may still hang on an earlier scene, and a node can have only one parent, so
        // it is taken off before it is added. When it already stands on this scene it is not
        // entered a second time.
        if (getParent() != scene) {
            removeFromParent();
            scene->addChild(this, 10002);
        }
    }
    // The replay's press is handed to the in timeline as its callback and not made here, because a
    // press can call close() and start the out timeline.
    playAnim(_inTimeline, [this] { pressRecordedButton(); });
}

// The handlers ignore both arguments, so a null sender will do. A replayed press runs the same
// path as a tap, with its bookings and its check for a ready video.
void MoreStepUI::pressRecordedButton() {
    switch (ScreenRecordController::getInstance()->recordedChoice(RecordDraw_MoreStep)) {
        case ContinueCode_Video:
            onWatchVideoClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            break;
        case ContinueCode_Coins100:
            onClickUser100Golds(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            break;
        case ContinueCode_Coins200:
            onClickUser200Golds(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            break;
        case ContinueCode_Coins300:
            onClickUser300Golds(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            break;
        case ContinueCode_Free:
            onClickFree(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
            break;
        default:
            break;  // the offer waits
    }
}

void MoreStepUI::close() {
    // One closing plays one timeline and schedules one removal, even when several paths ask for
    // it. The flag stays set after the removal, until onEnter() clears it.
    if (_closing) return;
    playAnim(_outTimeline);
    engine::WeakRef<MoreStepUI> self(this);
    CoreFunc::delayFunction(
        [self] {
            if (MoreStepUI* offer = self.get()) offer->removeFromParent();
        },
        this, getAnimTime(_outTimeline));
    _closing = true;
}

void MoreStepUI::onClickFree(engine::Ref*, engine::Control::EventType) {
    close();
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    // The free shots go through the shooting role and not through this class's addBubbleEffect().
    if (MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr) role->addBubbleEffect(5);
    ScreenRecordController::getInstance()->note(RecordDraw_MoreStep, ContinueCode_Free);
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->consume(ContinueCode_Free, 1, levelNumber(), {});
    ItemModule* items = ItemModule::getInstance();
    // Booked in and straight out again, so the item count ends where it began.
    items->exchangeItems(kPlacement, ContinueCode_Free, 1, nullptr, false, 0.f);
    items->exchangeItems(kPlacement, ContinueCode_Free, -1, nullptr, false, 0.f);
}

void MoreStepUI::onClickUser100Golds(engine::Ref*, engine::Control::EventType) {
    rebornUseGolds(100, 5, {});
}

void MoreStepUI::onClickUser200Golds(engine::Ref*, engine::Control::EventType) {
    rebornUseGolds(200, 5, {SkillType_Bomb});
}

void MoreStepUI::onClickUser300Golds(engine::Ref*, engine::Control::EventType) {
    rebornUseGolds(300, 5, {SkillType_Bomb});
}

// The shop opens without a callback: coins bought this way start no continue, and the player still
// has to tap a price.
void MoreStepUI::onClickGoldAdd(engine::Ref*, engine::Control::EventType) {
    if (ShopPopupUI* shop = ShopPopupUI::getInstance()) shop->open(nullptr);
}

// For 200 coins this books 200 gold out against one item of code 13, then takes that item out
// again.
void MoreStepUI::bookCoinContinue(int code, int price) {
    const int level = levelNumber();
    zuvAnalytics::ZuvGoogleAnalytics* analytics = zuvAnalytics::ZuvGoogleAnalytics::getInstance();
    analytics->consume(ItemProp_Gold, price, level, {{code, 1}});
    analytics->consume(code, 1, level, {});
    ItemModule* items = ItemModule::getInstance();
    const std::map<ItemProp, int> bought = {{code, 1}};
    items->exchangeItems(kPlacement, ItemProp_Gold, -price, &bought, false, 0.f);
    items->exchangeItems(kPlacement, code, -1, nullptr, false, 0.f);
}

void MoreStepUI::grantCoinContinue(int shots, const std::vector<int>& boosters) {
    // Only the first booster of the list is fired; -1 stands for an empty list.
    const int booster = boosters.empty() ? -1 : boosters.front();
    addBubbleEffect(shots, [booster] {
        if (booster < 0) return;
        // Looked up when the callback runs and not when the coins are paid, since the scene or its
        // layers may be gone by then.
        MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
        MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
        if (SkillsBarUI* bar = layer ? layer->getSkillsBar() : nullptr)
            bar->useSkills(static_cast<SkillType>(booster), SkillsTag_Continue);
    });
}

void MoreStepUI::rebornUseGolds(int price, int shots, const std::vector<int>& boosters) {
    // 200 is tested first, because it would also pass the test below 300 and be booked under the
    // 100-coin code. So 100 gives 12, 200 gives 13 and 300 gives 14.
    const int code = price == 200  ? ContinueCode_Coins200
                     : price < 300 ? ContinueCode_Coins100
                                   : ContinueCode_Coins300;
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    // With too few coins nothing is charged and the offer stays up behind the shop.
    if (ItemModule::getInstance()->getGoldCoins() < price) {
        engine::WeakRef<MoreStepUI> self(this);
        ShopPopupUI* shop = ShopPopupUI::getInstance();
        if (!shop) return;
        shop->open([self, code, price, shots, boosters] {
            // The offer may have been left while the shop was open.
            MoreStepUI* offer = self.get();
            if (!offer || offer->_closing || !offer->getParent()) return;
            // The shop can be left without buying enough: 250 coins topped up to 280 still do not
            // pay for a 300 continue, and the offer goes on waiting.
            if (ItemModule::getInstance()->getGoldCoins() < price) return;
            offer->close();
            ScreenRecordController::getInstance()->note(RecordDraw_MoreStep, code);
            // The same two exchanges as a continue paid at once, so no continue
            // item stays in the inventory.
            offer->bookCoinContinue(code, price);
            offer->grantCoinContinue(shots, boosters);
        });
        return;
    }
    recorder->note(RecordDraw_MoreStep, code);
    close();
    bookCoinContinue(code, price);
    grantCoinContinue(shots, boosters);
}

void MoreStepUI::addBubbleEffect(int shots, const std::function<void()>& done) {
    // The status is set before the shots are asked for, and done waits for addBubble's callback.
    // done may be empty, as it is for the video continue.
    GameCenterController::getInstance()->setGameStatus(GameStatus_Playing);
    GamePowerController::getInstance()->addBubble(shots, [done] {
        if (done) done();
    });
}

void MoreStepUI::onWatchVideoClick(engine::Ref*, engine::Control::EventType) {
    if (!MAdUtils::hasVideo(AdVideo_LevelFailRevival)) {
        // Closing here would leave the level with no shots and no end: the offer
        // stays, without its video button, while a video is asked for.
        setButtonVisible("btn_ads", false);
        MAdUtils::preloadVideo(AdVideo_LevelFailRevival);
        return;
    }
    // The video can outlast the offer, so both callbacks hold it weakly and do nothing once it is
    // gone.
    engine::WeakRef<MoreStepUI> self(this);
    MAdUtils::showVideo(
        AdVideo_LevelFailRevival,
        [self] {
            MoreStepUI* offer = self.get();
            if (!offer) return;
            // Set before anything else, so that the second callback, should it follow the reward,
            // does not give up a level that is being played on.
            offer->_videoPlayed = true;
            offer->addBubbleEffect(3, nullptr);
            ScreenRecordController::getInstance()->note(RecordDraw_MoreStep, ContinueCode_Video);
            offer->close();
            const int level = levelNumber();
            CoreFunc::getRewardAnalysis(1, level, {{ContinueCode_Video, 1}});
            zuvAnalytics::ZuvGoogleAnalytics::getInstance()->consume(ContinueCode_Video, 1, level, {});
            ItemModule::getInstance()->exchangeItems(kPlacement, ContinueCode_Video, 1, nullptr, false, 0.f);
        },
        [self] {
            MoreStepUI* offer = self.get();
            if (offer && !offer->_videoPlayed) offer->giveUp();
        });
}

bool MoreStepUI::isCloseTwice() {
    if (_closeAsks != 0) return false;
    // Used up by the first close tap even when the statistics answer no, so later taps go straight
    // on.
    _closeAsks = 1;
    return MentalflowStatistics::getInstance()->isMentalflow(1);
}

// The level is ended first and the offer plays out afterwards, so the failure does not wait for
// the timeline.
void MoreStepUI::giveUp() {
    openFailedUI();
    close();
}

// A close tap can be held up twice, by the are-you-sure page and by the bundle. Each returns
// early, and the level ends only when neither applies.
void MoreStepUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int64_t last = settings->getIntegerForKey(kLastDontGiveUpKey, 0);
    const int64_t now = TimeModule::getLocalTime();
    if (isCloseTwice()) {
        _inTimeline = pageTimeline("in", true);
        _outTimeline = pageTimeline("out", true);
        if (auto* label = getCcbVarByName<engine::Label>("lb_target"))
            label->setString(std::to_string(MBubbleMng::getInstance()->getSumOfTargets()));
        playAnim(_inTimeline);
        return;
    }
    const int level = GameModelController::getInstance()->getGameLevel();
    // Index 19 is the first to get the bundle, once per showing. The absolute difference also
    // covers a clock set back: with 10000 stored and 5000 now, the gap is 5000 and the bundle may
    // come, where a signed difference would block it. With nothing stored, the 0 lets it through.
    if (level > 18 && !_bundleOffered && std::llabs(now - last) >= 3600) {
        _bundleOffered = true;
        // Stored before the popup opens, so the wait counts from the attempt.
        settings->setIntegerForKey(kLastDontGiveUpKey, static_cast<int>(now));
        settings->flush();
        ShopBundleTips* bundle = ShopBundleTips::create(BundleType_DontGiveUp);
        engine::WeakRef<ShopBundleTips> bundleRef(bundle);
        engine::WeakRef<MoreStepUI> self(this);
        // Once the popup is up, its callback decides: a purchase leaves the offer standing,
        // anything else gives up. If the bundle cannot be made or shown, the code falls through to
        // giveUp() below, so the tap is not lost.
        if (bundle && bundle->popup([self, bundleRef] {
                ShopBundleTips* closed = bundleRef.get();
                if (closed && closed->isClickPurchase()) return;
                if (MoreStepUI* offer = self.get()) offer->giveUp();
            }))
            return;
    }
    giveUp();
}

void MoreStepUI::openFailedUI() {
    GameCenterController::getInstance()->endLevel(LevelEndEvent::GaveUp);
}

zuvream::ControlHandler MoreStepUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                  const std::string& name) {
    // The base class gets the first say; null at the end means that no handler goes by this name.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "onCloseClick") return static_cast<zuvream::ControlHandler>(&MoreStepUI::onCloseClick);
    // The one name here that differs from its method.
    if (name == "onWatchClick") return static_cast<zuvream::ControlHandler>(&MoreStepUI::onWatchVideoClick);
    if (name == "onClickFree") return static_cast<zuvream::ControlHandler>(&MoreStepUI::onClickFree);
    if (name == "onClickUser100Golds")
        return static_cast<zuvream::ControlHandler>(&MoreStepUI::onClickUser100Golds);
    if (name == "onClickUser200Golds")
        return static_cast<zuvream::ControlHandler>(&MoreStepUI::onClickUser200Golds);
    if (name == "onClickUser300Golds")
        return static_cast<zuvream::ControlHandler>(&MoreStepUI::onClickUser300Golds);
    if (name == "onClickGoldAdd") return static_cast<zuvream::ControlHandler>(&MoreStepUI::onClickGoldAdd);
    return nullptr;
}

namespace {

void onOutOfSteps(LevelEnd&) {
    MoreStepUI::getInstance()->show();
}

// Runs during static initialization, so the entry stands before a level can end. The constant only
// exists to make the call.
const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::OutOfSteps, "MoreStepUI::show", &onOutOfSteps}});

}  // namespace

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MoreStepUILoader>("MoreStepUI");
}  // namespace
