/*
 * Keeps a home-page button in step with the tournament module, which is asked afresh for status,
 * rank and expiry at each refresh. Loading binds the labels and touches, setAnimManager takes the
 * first readings, and update polls on a one-second and a one-minute countdown. The last status and
 * rank are stored so that onPassLevelLogic can tell, after a won level, whether a tournament has
 * just started or the player has climbed. Its paths lead on to the home page's passlevelGroup1,
 * directly, after the star flight or through the callback given to open. The same open also serves
 * a daily promotion registered at the end.
 */
#include "components/Social/LeaderboardShortcutUI.h"

#include <algorithm>
#include <cstdio>

#include "CoreFunc.h"
#include "GetText.h"
#include "MMainUsedScene.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/PromotionPopups.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/Shop/ShopBuyWarning.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/LeaderboardStar.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "sdk/GameBridge.h"
#include "spine/QCoreSpine.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<LeaderboardShortcutUILoader>("LeaderboardShortcutUI");

LeaderboardModule* tournament() {
    return LeaderboardModule::getInstance();
}

MHomeLayer* homePage() {
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    return scene ? scene->getMHomeLayer() : nullptr;
}

// Pads to two digits, so 7 shows as 07. Sixteen bytes hold any 32-bit int with its sign and
// terminator.
void setNumber(engine::Label* label, int value) {
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    label->setString(text);
}
}  // namespace

// The comparison is strict: with an unlock level of 25, a last level of 25 is not enough and 26
// is.
bool LeaderboardShortcutUI::isReady() {
    return MPlayerData::getInstance()->getLastLevel() > LeaderboardModule::getUnlockLevel();
}

void LeaderboardShortcutUI::open(const std::function<void()>& callback) {
    tournament()->recalculateLeaderborad();
    const int status = tournament()->getStatus();
    if (status == LeaderboardStatus_Running || status == LeaderboardStatus_Ended) {
        if (LeaderboardStar* table = LeaderboardStar::getInstance()) {
            // The table takes over the callback and runs it when it closes. If the table could not
            // be read, the callback runs at once, so a caller waiting to go on is not left
            // hanging.
            table->open(callback);
        } else if (callback) {
            callback();
        }
        return;
    }
    auto next = [callback] {
        if (callback) callback();
        // Keeps the level at least one below the maximum: with a maximum of 300, a last level of
        // 300 gives 299, while 120 stays 120.
        const int level =
            std::min(MPlayerData::getInstance()->getLastLevel(), MMapData::getInstance()->getMaxLevel() - 1);
        if (MHomeLayer* page = homePage()) page->toLevelLocation(level, false, 0.f);
        MLevelLayer::show(level, LevelLayerType_Start, true, true, nullptr, false);
    };
    // When popup returns false, next is called here, so the callback still runs and the
    // level-start popup still opens.
    if (!ShopBuyWarning::popup(ShopBuyWarnStyle_StarRank, false, next)) next();
}

void LeaderboardShortcutUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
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
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    setResetAuto(true);
    // The refresh methods test each of these references before use, so an empty one costs only its
    // own part of the display.
    _lblHours = getCcbVarByName<engine::Label>("lbl_h");
    _lblMinutes = getCcbVarByName<engine::Label>("lbl_m");
    _lblSeconds = getCcbVarByName<engine::Label>("lbl_s");
    _lblFinished = findMember("lbl_finished");
    _lblMyRank = getCcbVarByName<engine::Label>("lbl_my_rank");
    _gpTimer = findMember("gp_timer");
    _spStart = findMember("sp_start");
    setClickCallBack(
        [this](engine::Ref* sender, engine::Control::EventType event) { onClick(sender, event); });
}

void LeaderboardShortcutUI::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreBtnScale::setAnimManager(managers);
    tournament()->recalculateLeaderborad();
    // The starting point for the comparisons in onPassLevelLogic. The periodic refreshes leave
    // both fields alone; only that method replaces them later.
    _lastStatus = tournament()->getStatus();
    _lastRank = tournament()->getMyRank();
    refreshStatus();
    refreshTimer();
    refreshMyRank();
}

void LeaderboardShortcutUI::onEnter() {
    QCoreBtnScale::onEnter();
    _minuteTimer = 60.f;
    refreshStatus();
    refreshTimer();
    tournament()->recalculateLeaderborad();
    // If the tournament was running at the stored reading too, the place label is not touched
    // here. A place won in the level just played can then appear at the end of the star flight,
    // not before it.
    if (tournament()->getStatus() == LeaderboardStatus_Running && _lastStatus != LeaderboardStatus_Running)
        refreshMyRank();
    scheduleUpdate();
}

void LeaderboardShortcutUI::onExit() {
    unscheduleUpdate();
    QCoreBtnScale::onExit();
}

void LeaderboardShortcutUI::update(float dt) {
    _secondTimer -= dt;
    if (_secondTimer <= 0.f) {
        // Set, not added to, so a frame of five seconds causes one refresh and not five in a row.
        _secondTimer = 1.f;
        tournament()->recalculateLeaderborad();
        // While the tournament runs, the place is left to the minute timer below and to the star
        // flight; in the other states it is refreshed every second.
        if (tournament()->getStatus() != LeaderboardStatus_Running) refreshMyRank();
        refreshStatus();
        refreshTimer();
    }
    _minuteTimer -= dt;
    if (_minuteTimer <= 0.f) {
        _minuteTimer = 60.f;
        refreshStatus();
        refreshMyRank();
        refreshTimer();
    }
}

void LeaderboardShortcutUI::refreshStatus() {
    // Everything is hidden first, so a change of state leaves no piece of the old one visible. The
    // cast gives the braced list one element type, which it needs because Label and Node pointers
    // differ.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_lblMyRank.get()), _gpTimer.get(), _lblFinished.get(), _spStart.get()})
        if (node) node->setVisible(false);
    auto show = [](engine::Node* node) {
        if (node) node->setVisible(true);
    };
    switch (tournament()->getStatus()) {
        case LeaderboardStatus_Running:
            show(_gpTimer.get());
            show(_lblMyRank.get());
            refreshTimer();
            break;
        case LeaderboardStatus_Ended:
            show(_lblFinished.get());
            show(_lblMyRank.get());
            break;
        default:
            show(_spStart.get());
            break;
    }
}

void LeaderboardShortcutUI::refreshTimer() {
    // Worked out anew from the expiry and the server time at each call, so late or skipped ticks
    // add no drift.
    const int64_t left = tournament()->getExpiredTime() - TimeModule::getInstance()->getServerTime();
    int hours = 0, minutes = 0, seconds = 0;
    TimeModule::formatTime(left, hours, minutes, seconds);
    setNumber(_lblHours.get(), hours);
    setNumber(_lblMinutes.get(), minutes);
    setNumber(_lblSeconds.get(), seconds);
}

void LeaderboardShortcutUI::refreshMyRank() {
    // Ranks count from 0, so rank 0 is shown as 1.
    if (engine::Label* label = _lblMyRank.get())
        label->setString(std::to_string(tournament()->getMyRank() + 1));
}

void LeaderboardShortcutUI::onClick(engine::Ref*, engine::Control::EventType) {
    CoreFunc::playBtnEfx();
    tournament()->recalculateLeaderborad();
    refreshStatus();
    refreshTimer();
    refreshMyRank();
    if (IsNetwork())
        open(nullptr);
    else
        PromptBoxController::getController()->openWarnLayer(GetText::shared()->getStr("1112").c_str());
    resetButton();
}

void LeaderboardShortcutUI::continueChain() {
    if (MHomeLayer* page = homePage()) page->passlevelGroup1();
}

// Compares the state after a won level with the stored one. A tournament that has just started
// opens the table and goes on when that closes; a running one with stars plays the flight;
// otherwise the home page goes on at once.
void LeaderboardShortcutUI::onPassLevelLogic(int stars, float) {
    tournament()->recalculateLeaderborad();
    const int previousRank = _lastRank;
    const int previousStatus = _lastStatus;
    _lastRank = tournament()->getMyRank();
    _lastStatus = tournament()->getStatus();
    const bool running = _lastStatus == LeaderboardStatus_Running;
    if (running && previousStatus != LeaderboardStatus_Running) {
        refreshMyRank();
        open([] {
            if (MHomeLayer* page = homePage()) page->passlevelGroup1();
        });
        return;
    }
    QCoreSpine* spine = running && stars > 0 ? QCoreSpine::createSpine("spine_starfly", 1.f) : nullptr;
    if (!spine) {
        continueChain();
        return;
    }
    // Chooses among fly1, fly2 and fly3, and is also the number of "star" events to wait for. With
    // two stars the first event leaves _flyStars at 1 and returns; the second brings it to 0 and
    // goes on.
    const int n = std::min(stars, 3);
    spine->setPosition(engine::Vec2(170.f, 85.f));
    addChild(spine);
    _flyStars = n;
    // A lower rank is a better place: going from 12 to 9 counts as improved, staying at 12 does
    // not.
    _rankImproved = _lastRank < previousRank;
    // The events and delayed steps can fire after the button is gone, so each one goes through the
    // weak reference.
    engine::WeakRef<LeaderboardShortcutUI> self(this);
    spine->playSpineAnim("fly" + std::to_string(n), nullptr, true);
    spine->setEventCallBack(
        [self](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
            LeaderboardShortcutUI* button = self.get();
            if (!button || !name || std::string(name) != "star") return;
            --button->_flyStars;
            button->playAnim("star");
            if (button->_flyStars >= 1) return;
            button->refreshStatus();
            button->refreshTimer();
            const bool improved = button->_rankImproved;
            // A child of its own carries the sequence, so the closing RemoveSelf takes away that
            // child and not the button.
            engine::Node* runner = engine::Node::create();
            button->addChild(runner);
            // With an improved rank the new place appears after 0.2 + 0.5 = 0.7 seconds, leaving
            // time for "open"; without one it appears after 0.2.
            runner->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.2f), engine::CallFunc::create([self, improved] {
                    if (LeaderboardShortcutUI* b = self.get())
                        if (improved) b->playAnim("open");
                }),
                engine::DelayTime::create(improved ? 0.5f : 0.f), engine::CallFunc::create([self] {
                    if (LeaderboardShortcutUI* b = self.get()) {
                        b->refreshMyRank();
                        b->continueChain();
                    }
                }),
                engine::RemoveSelf::create()));
        });
}

namespace {

bool promotionWillShow() {
    return LeaderboardModule::getInstance()->whetherShowUI();
}

// The module is told right after open returns, without waiting for closed to run.
void promotionShow(const PromotionPopup::Closed& closed) {
    LeaderboardShortcutUI::open(closed);
    LeaderboardModule::getInstance()->setUIShown();
}

const bool kPromotion =
    PromotionPopups::add({IAPAdsPopup_Leaderboard, "LeaderboardShortcutUI", PromotionPacing::Daily,
                          &LeaderboardShortcutUI::isReady, &promotionShow, &promotionWillShow});

}  // namespace
