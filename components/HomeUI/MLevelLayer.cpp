/*
 * Picks one of three cached popups by the level's difficulty, refills it for a level and hands the
 * player on to the game. show leads through open to setContent, which chooses the timelines, the
 * win block and the recommended powers; with stayOpen false, open goes on into openGame at once.
 * Start and Retry meet in startWith, which enters the level or, without lives, closes the popup
 * for the lives offer. Because the instances are reused, open must undo what the last opening left
 * behind, such as _closing and disabled buttons. Callbacks for delays, ads and other popups hold a
 * weak reference and check it before touching the popup.
 */
#include "components/HomeUI/MLevelLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "QuorvidAd/MAdUtils.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GamePower/GamePower_GiftLayer.h"
#include "components/GamePower/SkillLevelBtn.h"
#include "components/GameUI/FirstWinCrownPromp.h"
#include "components/Guide/GuidePropOut.h"
#include "components/HomeUI/ChampionsModule.h"
#include "components/HomeUI/LivesOffer.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MLevelLayerVideo.h"
#include "components/HomeUI/MLevelWinCombo.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/SettingModule.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "extesions/BlankButton.h"
#include "uifile/NodeLoaderLibrary.h"

REGISTER_STATIC_STATE_RESET(MLevelLayer);

namespace {
// The power tags of prop1, prop2 and prop3.
constexpr int kPropTags[] = {SkillLevelBtn::kTagPower2, SkillLevelBtn::kTagPower3, SkillLevelBtn::kTagPower1};
// Shares its index with kPropTags, and the numbers are out of step: prop1 carries kTagPower2,
// prop2 kTagPower3 and prop3 kTagPower1. The two arrays must be reordered together, and the same
// pairing is written out again in recommend and addGuide.
constexpr const char* kPropNames[] = {"prop1", "prop2", "prop3"};
// More colours than this on the level recommend power 7 alone.
constexpr int kManyColours = 3;

// Returns the slot itself by reference, so getInstance can fill it and resetForTest can release
// it. The index is not checked here: callers must pass 0 to 2, which getInstance ensures by asking
// fileOf first.
MLevelLayer*& variantSlot(int variant) {
    static MLevelLayer* instances[MLevelLayer::kVariants] = {};
    return instances[variant];
}

// The format must take exactly one int. Text beyond 47 characters is cut off by snprintf, not
// written past the buffer.
std::string numbered(const char* format, int n) {
    char text[48];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// A null sender, as the default arguments of the click handlers give, or one that is not a control
// fails the cast and is ignored.
void setEnabled(engine::Ref* sender, bool enabled) {
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(enabled);
}
}  // namespace

// ---- instances -------------------------------------------------------------------------------

const char* MLevelLayer::fileOf(int variant) {
    static const char* const kFiles[kVariants] = {"MLevelLayer.zuvream", "MLevelLayer2.zuvream",
                                                  "MLevelLayer3.zuvream"};
    // The null for a variant outside the table doubles as the range check of getInstance.
    return variant >= 0 && variant < kVariants ? kFiles[variant] : nullptr;
}

// Takes the zero-based level index, hence level + 1 in the log. A difficulty of 4 maps to variant
// 0, and since 0 differs from 4 the fallback is logged; difficulties 0 to 2 map to themselves and
// log nothing.
int MLevelLayer::variantOf(int level) {
    const int difficulty = MMapData::getInstance()->getLevelOfDiffculty(level);
    const int variant = variantOfDifficulty(difficulty);
    if (variant != difficulty)
        engine::log("level-start popup: level %d has difficulty %d; the normal popup opens", level + 1, difficulty);
    return variant;
}

int MLevelLayer::variantOfDifficulty(int difficulty) {
    // Downloaded levels may carry other difficulties: they open in the normal variant.
    return difficulty >= 0 && difficulty < kVariants ? difficulty : 0;
}

MLevelLayer* MLevelLayer::getInstance(int variant) {
    const char* file = fileOf(variant);
    if (!file) return nullptr;
    // The slot is filled at the very end, after the read and the cast have succeeded. A failed
    // read therefore leaves it null, and the next request tries again.
    MLevelLayer*& slot = variantSlot(variant);
    if (slot) return slot;
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    // Both loaders go into the library before readScreen, because that call reads the file through
    // this same library.
    library->registerNodeLoader(GamePower_GiftLayer::kFileName, GamePower_GiftLayerLoader::create());
    library->registerNodeLoader("MLevelWinCombo", MLevelWinComboLoader::create());
    auto* popup = dynamic_cast<MLevelLayer*>(readScreen(library, file, nullptr, file));
    if (!popup) {
        engine::log("level-start popup: %s did not read as the popup", file);
        return nullptr;
    }
    // The popup leaves its parent each time it closes or starts a level. This reference keeps it
    // alive in between; resetForTest gives it up.
    popup->retain();
    // Powers are bound to the buttons once per instance, not per opening; i + 1 turns the array
    // index into the 1-based number getPropButton expects.
    for (int i = 0; i < 3; ++i)
        if (SkillLevelBtn* button = popup->getPropButton(i + 1)) button->initWithProp(static_cast<SkillType>(kPropTags[i]));
    slot = popup;
    return popup;
}

MLevelLayer* MLevelLayer::getInstance() {
    return getInstance(variantOf(GameModelController::getInstance()->getGameLevel()));
}

void MLevelLayer::resetForTest() {
    s_applied.clear();
    for (int variant = 0; variant < kVariants; ++variant) {
        MLevelLayer*& slot = variantSlot(variant);
        // Leaving the parent drops the scene's hold first, then the release gives back the
        // reference taken in getInstance.
        if (slot) slot->removeFromParent();
        engine::safeRelease(slot);
    }
}

void MLevelLayer::show(int level, LevelLayerType type, bool reselect, bool stayOpen,
                       const std::function<void()>& onClose, bool championPlay) {
    // When no instance can be read nothing opens, and onClose is not called either.
    if (MLevelLayer* popup = getInstance(variantOf(level)))
        popup->open(level, type, reselect, stayOpen, onClose, championPlay);
}

// Does nothing while video ads are switched off in the settings, so callers need not check that
// themselves.
void MLevelLayer::preloadVideo() {
    if (SettingModule::getInstance()->getVideoAdEnable()) MAdUtils::preloadVideo(AdVideo_LevelStartReward);
}

// The comparisons are strict: mode 1 opens from index 7, mode 2 from 17 and mode 3 from 13. Levels
// of other modes are reported as not open.
bool MLevelLayer::checkIsopen(int level) {
    switch (MMapData::getInstance()->getLevelMode(level)) {
        case 1:
            return level > 6;
        case 2:
            return level > 16;
        case 3:
            return level > 12;
        default:
            return false;
    }
}

SkillLevelBtn* MLevelLayer::getPropButton(int index) const {
    // Checked before the name table is read with index - 1. Callers test the result for null, so a
    // UI file without one of the buttons still works.
    if (index < 1 || index > 3) return nullptr;
    return getCcbVarByName<SkillLevelBtn>(kPropNames[index - 1]);
}

QCoreLayer* MLevelLayer::winBlock() const {
    return getCcbVarByName<QCoreLayer>("win_block");
}

// ---- loading ------------------------------------------------------------------------------------

zuvream::ControlHandler MLevelLayer::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    // The base class gets the first say, and names on another target are left unresolved. The
    // plain and the Ads selector names share one handler, so a start behaves alike whichever of
    // the two buttons the file shows.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    using H = zuvream::ControlHandler;
    if (name == "onCloseClick") return static_cast<H>(&MLevelLayer::onCloseClick);
    if (name == "onStartClick" || name == "onStartAdsClick") return static_cast<H>(&MLevelLayer::onStartClick);
    if (name == "onRetryClick" || name == "onRetryAdsClick") return static_cast<H>(&MLevelLayer::onRetryClick);
    if (name == "onLastStartClick") return static_cast<H>(&MLevelLayer::onLastStartClick);
    if (name == "onNextStartClick") return static_cast<H>(&MLevelLayer::onNextStartClick);
    if (name == "onCrownInfoClick") return static_cast<H>(&MLevelLayer::onCrownInfoClick);
    return nullptr;
}

void MLevelLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (auto* wrapper = getCcbVarByName<engine::Node>("m_pLyWrapper")) CoreFunc::smartScaleHeightNoContentSize(wrapper);
    // The back key does nothing while the popup is up; every touch stays here.
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::EventKeyboard::KeyCode, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing applies to claimed touches only; with false
    // here, taps would pass on to what lies under the popup.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    // Sits behind the popup's other content at order -1 and closes an open power tip on a touch.
    // It returns false so that it does not claim the touch for itself.
    BlankButton* blank = BlankButton::create();
    blank->setActionOnTouchBegan([this](engine::Node*) {
        skillTipsClose();
        return false;
    });
    addChild(blank, -1);
    _blank = blank;
    for (int i = 1; i <= 3; ++i)
        if (SkillLevelBtn* button = getPropButton(i))
            button->setClickCallback([this](SkillLevelBtn* b) { onSkillsBtnClick(b); });
    // The tip is made once, hidden, and shown by onSkillsBtnClick. Order 100 keeps it above the
    // popup's content but below the power guide, which is added at 200. If its file does not load,
    // _tips stays empty and its users skip it.
    if (QCoreLayer* tips = QCoreLayer::Layer("ui_skills_bar_tips")) {
        tips->setVisible(false);
        addChild(tips, 100);
        _tips = tips;
    }
}

void MLevelLayer::onEnter() {
    QCoreLayer::onEnter();
    SetBannerOffsetForPosition("102");
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        CustomEvents::kLifeShopTimeUpdate);
    skillTipsClose();
}

void MLevelLayer::onExit() {
    // Hidden directly, without the out timeline: skillTipsClose then finds the tip invisible and
    // returns, and the next opening does not start with an old tip showing.
    if (QCoreLayer* tips = _tips.get()) tips->setVisible(false);
    skillTipsClose();
    QCoreLayer::onExit();
}

// ---- opening ------------------------------------------------------------------------------------

void MLevelLayer::open(int level, LevelLayerType type, bool reselect, bool stayOpen,
                       const std::function<void()>& onClose, bool championPlay) {
    Sound::shared()->playSoundEffect("window_open.mp3", false, 100);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    // A new opening is not closing, whatever the last one did.
    _closing = false;
    _championPlay = championPlay;
    // addGuide may have disabled two power buttons and the close button during the last opening.
    // As the instance is reused, they have to be enabled again here.
    for (int i = 1; i <= 3; ++i)
        if (SkillLevelBtn* button = getPropButton(i)) button->setEnable(true);
    _videoGiftTaken = false;
    if (auto* closeButton = getCcbVarByName<engine::Control>("btnClose")) closeButton->setEnabled(true);
    auto* video = getCcbVarByName<QCoreBtnScale>("video_btn");
    if (video) {
        video->playAnim("normal");
        // Picks the gift's look from the videos counted so far, capped at the third: 0 gives
        // normal_1btn, 1 gives normal_2btn, and 2 or more give normal_3btn.
        const int watched = GamePowerLuckController::getInstance()->getOpenBoxTime();
        if (auto* gift = video->getCcbVarByName<QCoreLayer>("gift"))
            gift->playAnim(numbered("normal_%dbtn", std::min(watched + 1, 3)));
        else
            engine::log("ccb无这个变量%s", "gift");
    }
    _stayOpen = stayOpen;
    _type = type;
    _onClose = onClose;
    // The states must be taken before setContent, which resets the power controller and refills
    // the buttons. A missing button counts as not selected.
    int remembered[3] = {};
    for (int i = 1; i <= 3; ++i) {
        SkillLevelBtn* button = getPropButton(i);
        remembered[i - 1] = button ? button->getBtnState() : SkillLevelBtnState_Buy;
    }
    if (video) video->resetButton();
    if (MLevelLayerVideo* gifts = MLevelLayerVideo::getInstance()) gifts->resetVar();
    // A retry forgets the earlier selection, so even with reselect set no power is tapped again
    // below.
    if (_type == LevelLayerType_Retry) std::fill(std::begin(remembered), std::end(remembered), SkillLevelBtnState_Buy);
    setContent(level);
    MPlayerData::getInstance()->setLastEnterLevel(level);
    // openGame returns early without lives or when the level cannot be loaded. In that case the
    // popup stays up, already filled, but without the earlier powers selected again.
    if (!_stayOpen) {
        openGame(level);
        return;
    }
    if (!reselect) return;
    // Selected powers are restored by tapping their buttons, so they take the same path as a tap
    // by the player.
    for (int i = 1; i <= 3; ++i)
        if (remembered[i - 1] == SkillLevelBtnState_Selected)
            if (SkillLevelBtn* button = getPropButton(i)) button->onBtnClick(nullptr, engine::Control::EventType{});
}

void MLevelLayer::setContent(int level) {
    MPlayerData* player = MPlayerData::getInstance();
    player->setCurSkill(0);
    _level = level;
    if (SettingModule::getInstance()->getVideoAdEnable()) {
        // Decides the _ads timelines below and whether startWith resets the count of watched
        // videos. With no video ready, one is requested for a later opening.
        _videoAvailable = MAdUtils::hasVideo(AdVideo_LevelStartReward);
        if (!_videoAvailable) preloadVideo();
    } else {
        _videoAvailable = false;
        preloadVideo();
    }
    // True, also the default for a key that was not stored yet, means that the combo guide has
    // still to be shown. The delayed step below stores false before showing it.
    const bool guideStored = store()->getBoolForKey(kWinComboGuideKey, true);
    _winBlockShown = level == player->getLastLevel() && MLevelWinCombo::isUnlock();
    if (_winBlockShown) {
        const std::vector<SkillType> powers = {static_cast<SkillType>(SkillLevelBtn::kTagPower2),
                                               static_cast<SkillType>(SkillLevelBtn::kTagPower3),
                                               static_cast<SkillType>(SkillLevelBtn::kTagPower1)};
        // Keeps the player from tapping in the time before the power guide appears. The lock is
        // released in done below, so a change to the delayed step must keep done running whenever
        // the block is shown.
        if (SkillsModule::getInstance()->whichSkillsInGuide(level + 1, powers) != SkillType_None)
            CoreFunc::lockScreenByTag(kGuideLockTag);
    }
    // Must be worked out before openGame, which raises playCount. A championship play earns the
    // crown on its first try; otherwise the level has to be the player's last level and not yet
    // entered.
    const ChampionPlayData* champion = ChampionsModule::getInstance()->getChampionPlayData();
    if (champion && _championPlay && champion->playCount <= 0)
        _crown = true;
    else
        _crown = level == player->getLastLevel() && player->getLevelEnterTimes(level) <= 0;

    auto* block = dynamic_cast<MLevelWinCombo*>(winBlock());
    if (!block) engine::log("ccb无这个变量%s", "win_block");
    const bool blockShown = _winBlockShown;
    engine::WeakRef<MLevelLayer> self(this);
    CoreFunc::delayNodeFunction(
        [self, blockShown, guideStored] {
            MLevelLayer* popup = self.get();
            // blockShown was copied when the delay was set up, so a later refill does not alter
            // it. Nothing was locked without the block, so returning here skips no unlock; the
            // power guide is skipped too.
            if (!popup || !blockShown) return;
            if (guideStored) {
                store()->setBoolForKey(kWinComboGuideKey, false);
                popup->showLevelComboGuide();
            }
            // Runs after the progress update, or directly when there is no combo block. The unlock
            // comes before the check of the popup, so the screen is freed even if the popup is
            // gone.
            auto done = [self] {
                CoreFunc::unLockScreenByTag(kGuideLockTag);
                if (MLevelLayer* p = self.get()) p->addGuide();
            };
            if (auto* combo = dynamic_cast<MLevelWinCombo*>(popup->winBlock()))
                combo->updateProgress(done);
            else
                done();
        },
        this, 0.2f);

    // The names are built from mode, video and crown. A start with a video ready and the crown
    // gives open_ads_crown and close_ads_crown; a retry with a video gives retryopen_ads and never
    // takes the crown suffix. Each combination needs its timelines in the UI file.
    if (_type == LevelLayerType_Retry) {
        if (block) block->initProgress(true);
        _openTimeline = _videoAvailable ? "retryopen_ads" : "retryopen";
        _closeTimeline = _videoAvailable ? "retryclose_ads" : "retryclose";
    } else {
        if (block) block->initProgress(false);
        _openTimeline = _videoAvailable ? "open_ads" : "open";
        _closeTimeline = _videoAvailable ? "close_ads" : "close";
        if (_crown) {
            _openTimeline += "_crown";
            _closeTimeline += "_crown";
        }
    }
    playAnim(_openTimeline);
    if (block) block->setVisible(_winBlockShown);
    if (auto* caption = getCcbVarByName<engine::Label>("lbLevel"))
        caption->setString(_championPlay ? std::string("League") : numbered("Level %d", level + 1));
    // The controller is cleared before the buttons refill, and recommend comes last so that its
    // marks are set on refilled buttons.
    GamePowerController::getInstance()->resetPower();
    for (int i = 1; i <= 3; ++i)
        if (SkillLevelBtn* button = getPropButton(i)) button->setContent();
    recommend();
    if (auto* video = getCcbVarByName<QCoreBtnScale>("video_btn"))
        video->setClickCallBack([self](engine::Ref*, engine::Control::EventType) {
            if (MLevelLayer* popup = self.get()) popup->onWatchVideoClick();
        });
    // Each way out has to match this with animateIn under the same key; playCloseAnim and openGame
    // both do.
    MHomeLayer::animateOut(kHomeKey);
}

void MLevelLayer::recommend() {
    // Index 28 is shown as Level 29, so the first level with a recommendation reads Level 30.
    if (_level <= kLastLevelWithoutRecommendation) return;
    SkillLevelBtn* prop1 = getPropButton(1);
    SkillLevelBtn* prop2 = getPropButton(2);
    SkillLevelBtn* prop3 = getPropButton(3);
    // Marks from the last opening are cleared first, because the buttons are reused.
    for (SkillLevelBtn* button : {prop1, prop2, prop3})
        if (button) button->recommend(false);
    GameModelController* model = GameModelController::getInstance();
    // A player who just ran out of steps on this level, or who retries, gets all three powers
    // recommended, whatever the bubbles are.
    if ((_level == model->getGameLevel() && model->getGameResult() == GameResult_OutOfSteps) ||
        _type == LevelLayerType_Retry) {
        for (SkillLevelBtn* button : {prop1, prop2, prop3})
            if (button) button->recommend(true);
        return;
    }
    // The set counts distinct colours, so repeated bubbles add nothing; bubbles without template
    // data are passed over.
    std::set<BubColor> colours;
    for (const MapBubbleEntry& bubble : MMapData::getInstance()->getBubbleEntries(_level)) {
        if (const BubbleTemplateData* data = BubbleCore::getInstance()->getTemplateData(bubble.id))
            BubbleCore::getColors(data->color, colours);
    }
    SkillsModule* skills = SkillsModule::getInstance();
    // It takes at least four distinct colours, and the power must be unlocked; otherwise the
    // choice falls to the two other powers.
    if (skills->isSkillsUnlock(static_cast<SkillType>(SkillLevelBtn::kTagPower3)) &&
        static_cast<int>(colours.size()) > kManyColours) {
        if (prop2) prop2->recommend(true);
        return;
    }
    // One unlocked power is drawn at random. With both unlocked, a rand of 7 gives 7 % 2 = 1,
    // which is prop3. The check for an empty list also prevents a modulo by zero.
    std::vector<SkillLevelBtn*> candidates;
    if (prop1 && skills->isSkillsUnlock(static_cast<SkillType>(SkillLevelBtn::kTagPower2))) candidates.push_back(prop1);
    if (prop3 && skills->isSkillsUnlock(static_cast<SkillType>(SkillLevelBtn::kTagPower1))) candidates.push_back(prop3);
    if (!candidates.empty()) candidates[rand() % candidates.size()]->recommend(true);
}

void MLevelLayer::addGuide() {
    _guideBits = store()->getIntegerForKey(kLevelGuideKey, 0);
    SkillsModule* skills = SkillsModule::getInstance();
    struct Rule {
        int tag;
        int guided;
        int bit;
    };
    // Each row gives a power tag, its 1-based button and its bit in the stored mask. The first row
    // whose unlock level equals _level + 1 decides: unlock levels count from 1, so index 9 matches
    // unlock level 10.
    const Rule rules[] = {{SkillLevelBtn::kTagPower2, 1, 0}, {SkillLevelBtn::kTagPower3, 2, 1},
                          {SkillLevelBtn::kTagPower1, 3, 2}};
    const Rule* deciding = nullptr;
    for (const Rule& rule : rules)
        if (_level + 1 == skills->getUnlockLevel(static_cast<SkillType>(rule.tag))) {
            deciding = &rule;
            break;
        }
    // A set bit means this power was guided before. For the second row, a mask of 0 becomes 1 << 1
    // = 2, and on the next visit 2 & 2 is not zero, so no guide opens. Stored bits must keep their
    // meaning, so rows may not change theirs.
    if (!deciding || (_guideBits & (1 << deciding->bit))) return;
    _guideBits |= 1 << deciding->bit;
    for (int i = 1; i <= 3; ++i)
        if (i != deciding->guided)
            if (SkillLevelBtn* other = getPropButton(i)) other->setEnable(false);
    store()->setIntegerForKey(kLevelGuideKey, _guideBits);
    SkillLevelBtn* button = getPropButton(deciding->guided);
    auto* guide = dynamic_cast<GuidePropOut*>(QCoreLayer::Layer("guide_propout"));
    if (!button || !guide) {
        engine::log("level-start popup: the power guide has no button or no guide_propout");
        return;
    }
    guide->setContent();
    addChild(guide, 200);
    guide->initWithTouchNode(button, button->getParent(), static_cast<SkillType>(deciding->tag));
    button->setBtnEnable(false);
    // The popup cannot be left by its close button while the guide is up; the next open enables
    // the button again.
    if (auto* closeButton = getCcbVarByName<engine::Control>("btnClose")) closeButton->setEnabled(false);
}

void MLevelLayer::showLevelComboGuide() {
    engine::WeakRef<MLevelLayer> self(this);
    // This wait is added to the one in setContent, so the combo guide comes about 0.4 seconds
    // after the popup is filled.
    CoreFunc::delayNodeFunction(
        [self] {
            if (MLevelLayer* popup = self.get())
                if (auto* combo = dynamic_cast<MLevelWinCombo*>(popup->winBlock())) combo->addGuide();
        },
        this, 0.2f);
}

// ---- the buttons --------------------------------------------------------------------------------

void MLevelLayer::onStartClick(engine::Ref* sender, engine::Control::EventType) {
    startWith(sender);
}

void MLevelLayer::onRetryClick(engine::Ref* sender, engine::Control::EventType) {
    MAdUtils::showInterstitial(AdInterstitial_LevelFinish, nullptr);
    // The start does not wait for the interstitial: it follows as soon as the call above returns.
    startWith(sender);
}

void MLevelLayer::startWith(engine::Ref* sender) {
    // openGame removes the popup without setting _closing, so the parent check is needed as well.
    // It also stops a late video continuation from starting a popup that has already left.
    if (_closing || !getParent()) return;
    CoreFunc::playBtnEfx();
    if (MPlayerData::getInstance()->getLife() != 0) {
        // Passing over an available video breaks the run: after two watched videos the count falls
        // to 0 and the gift starts again at normal_1btn. A gift taken in this opening keeps the
        // count.
        if (_videoAvailable && !_videoGiftTaken) GamePowerLuckController::getInstance()->setOpenBoxTime(0);
        openGame(_level);
        return;
    }
    if (!LivesOffer::canOffer()) {
        LivesOffer::open();  // the warning; the popup stays as it was
        return;
    }
    // Without lives the popup closes for good (its key released, its callback
    // run) and the lives offer or the shop opens in its place.
    setEnabled(sender, false);
    engine::WeakRef<engine::Ref> button(dynamic_cast<engine::Node*>(sender));
    // The caller's callback is wrapped, not replaced. playCloseAnim runs the wrapper, which
    // enables the tapped button again, since the instance will be reused, and then calls the
    // earlier callback if there was one.
    std::function<void()> previous = std::move(_onClose);
    _onClose = [previous, button] {
        if (auto* control = dynamic_cast<engine::Control*>(button.get())) control->setEnabled(true);
        if (previous) previous();
    };
    playCloseAnim(true);
    LivesOffer::open();
}

void MLevelLayer::openGame(int level) {
    MPlayerData* player = MPlayerData::getInstance();
    // Lives and the level are checked before any state is touched, so a refusal here leaves player
    // and model as they were.
    if (player->getLife() < 1) return;
    if (!MMapData::getInstance()->checkHaveGameLevel(level)) {
        engine::log("level-start popup: level %d cannot be loaded; not entered", level + 1);
        return;
    }
    player->setExitAtLevelExp(true);
    GameModelController* model = GameModelController::getInstance();
    // The fresh model comes first, so that the level, the championship flag and the steps below
    // are set on the game about to start.
    model->newGameModel();
    model->setLevel(level);
    model->setIsChampionPlay(_championPlay);
    player->setLastEnterLevel(level);
    if (ChampionPlayData* champion = ChampionsModule::getInstance()->getChampionPlayData()) {
        ++champion->playCount;
        // Subtracts from the model prepared above: 30 steps become 28.
        model->setStepNum(model->getStepNum() - 2, false);
        GTUserCustomIntDicMgr::getInstance()->alterChampionPlayEnterTimes(1);
    }
    for (int i = 1; i <= 3; ++i)
        if (SkillLevelBtn* button = getPropButton(i)) button->use();
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    // In replay mode the level is entered only with a record that exists and parses; otherwise the
    // popup stays on screen.
    if (recorder->isPlay()) {
        // Records are kept by the player's level group, as the level popup reads them.
        const std::string record =
            recorder->getScreenRecordData(MapLevelController::getInstance()->getGameLevelType(), level);
        if (record.empty()) {
            engine::log("level-start popup: no play record of level %d to replay", level + 1);
            return;
        }
        if (!recorder->parseScreenRecordData(record)) return;
    }
    // Retry restarts the level in a new game scene; the finished one is left behind.
    GameCenterController::getInstance()->enterPreparedLevel(level, _type == LevelLayerType_Retry);
    static const char* const kMusic[] = {"_BGM_island_1.mp3", "_BGM_island_2.mp3", "_BGM_island_3.mp3"};
    const int mode = MMapData::getInstance()->getLevelMode(level);
    // Mode 1 plays the first track, at index 0. Modes outside 1 to 3 leave the current music
    // running.
    if (mode >= 1 && mode <= 3) Sound::shared()->playBackgroundMusic(kMusic[mode - 1]);
    MHomeLayer::animateIn(kHomeKey);
    // Leaves without the close timeline and without running _onClose. The reference taken in
    // getInstance keeps the object valid for the next opening.
    removeFromParent();
}

void MLevelLayer::onCloseClick(engine::Ref*, engine::Control::EventType) {
    if (_closing) return;
    // From Start mode there is only the popup to close. From Retry mode a finished level lies
    // behind it, so the way leads back to the home scene and the level is ended.
    if (_type == LevelLayerType_Start) {
        close(true);
        return;
    }
    playCloseAnim(true);
    TQSceneMng::getInstance()->startScene(SceneType_Home);
    GameCenterController::getInstance()->endLevel(LevelEndEvent::BackHome);
}

void MLevelLayer::close(bool animate) {
    GamePowerLuckController::getInstance()->setIsClickGift(false);
    playCloseAnim(animate);
}

void MLevelLayer::playCloseAnim(bool) {
    if (_closing) return;
    Sound::shared()->playSoundEffect("window_close.mp3");
    // Set before the callback runs, so a callback that closes the popup again returns at the check
    // above.
    _closing = true;
    // The callback is moved to a local and the member cleared before the call, so it runs at most
    // once. A moved-from std::function has no specified content, hence the explicit null.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    playAnim(_closeTimeline, nullptr, true);
    MHomeLayer::animateIn(kHomeKey);
}

// Unlike playCloseAnim, this leaves _closing, _onClose and the home screen alone and keeps the
// popup attached, so restore needs no refill.
void MLevelLayer::hide() {
    playAnim(_closeTimeline);
}

void MLevelLayer::restore() {
    Sound::shared()->playSoundEffect("window_open.mp3");
    playAnim(_openTimeline);
}

void MLevelLayer::setBtnStartBtnVisble() {
    auto* start = getCcbVarByName<engine::Node>("btnStart");
    if (!start) return;
    start->setVisible(true);
    // Starts from nothing, waits 0.6 seconds and grows to full size in 0.3, slightly overshooting
    // on the way, so the button is at rest after 0.9 seconds.
    start->setScale(0.f);
    start->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                              engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.f))));
}

void MLevelLayer::apply(SkillType power) {
    const int tag = static_cast<int>(power);
    // Recorded before matching, so values that belong to no button show up in getAppliedTypes too.
    // A match at index 2, kTagPower1, refreshes and taps prop3.
    s_applied.push_back(tag);
    for (int i = 0; i < 3; ++i) {
        if (kPropTags[i] != tag) continue;
        if (SkillLevelBtn* button = getPropButton(i + 1)) {
            button->updateUI();
            button->onBtnClick(nullptr, engine::Control::EventType{});
        }
    }
}

void MLevelLayer::onWatchVideoClick() {
    auto* video = getCcbVarByName<QCoreBtnScale>("video_btn");
    engine::WeakRef<MLevelLayer> self(this);
    engine::WeakRef<QCoreBtnScale> heldVideo(video);
    auto resetVideo = [heldVideo] {
        if (QCoreBtnScale* v = heldVideo.get()) v->resetButton();
        preloadVideo();
    };
    if (!MAdUtils::hasVideo(AdVideo_LevelStartReward)) {
        hide();
        resetVideo();
        return;
    }
    MAdUtils::showVideo(
        AdVideo_LevelStartReward,
        [self] {
            MLevelLayer* popup = self.get();
            if (!popup) return;
            // Start mode goes on as Retry (the interstitial offer, then Start), Retry mode as Start.
            const bool start = popup->_type == LevelLayerType_Start;
            auto continuation = [self, start] {
                if (MLevelLayer* p = self.get()) start ? p->onRetryClick(nullptr, {}) : p->onStartClick(nullptr, {});
            };
            // Has to be set before the continuation can reach startWith; otherwise startWith would
            // reset the count that is raised on the next line.
            popup->_videoGiftTaken = true;
            GamePowerLuckController::getInstance()->addOpenBoxTime();
            if (MLevelLayerVideo* gifts = MLevelLayerVideo::getInstance()) gifts->show(continuation);
            // The popup is hidden but stays attached, because startWith, reached later through the
            // continuation, refuses to start without a parent.
            popup->hide();
        },
        resetVideo);
}

void MLevelLayer::onCrownInfoClick(engine::Ref*, engine::Control::EventType) {
    engine::WeakRef<MLevelLayer> self(this);
    FirstWinCrownUI::popup([self] {
        if (MLevelLayer* popup = self.get()) popup->restore();
    });
    // Hidden while the crown popup covers it; the callback above brings it back with its open
    // timeline and unchanged content.
    hide();
}

void MLevelLayer::onLastStartClick(engine::Ref* sender, engine::Control::EventType) {
    playRecordedLevel(3, sender);
}

void MLevelLayer::onNextStartClick(engine::Ref* sender, engine::Control::EventType) {
    setEnabled(sender, false);
    playRecordedLevel(2, sender);
}

void MLevelLayer::playRecordedLevel(int request, engine::Ref*) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (!recorder->parseScreenRecordDataForLevelList(request, MapLevelController::getInstance()->getGameLevelType(),
                                                     _level + 1))
        return;
    // Alternates between two tracks by the level index: 4 % 2 + 1 plays track 1, and index 5 plays
    // track 2.
    Sound::shared()->playBackgroundMusic(numbered("_BGM_island_%d.mp3", _level % 2 + 1));
    const MPlayerLevel* record = MPlayerData::getInstance()->getUserLevel(_level);
    // A level without a record counts as 0 stars, and the clamp keeps the name within star0_close
    // to star3_close.
    playAnim(numbered("star%d_close", std::clamp(record ? record->getStars() : 0, 0, 3)));
    TQSceneMng::getInstance()->startScene(SceneType_Game);
}

// ---- power taps and tips -------------------------------------------------------------------------

void MLevelLayer::onSkillsBtnClick(SkillLevelBtn* button) {
    // Only a locked power explains itself with a tip, which names the level that unlocks it.
    if (!button || button->getBtnState() != SkillLevelBtnState_Locked) return;
    QCoreLayer* tips = _tips.get();
    auto* anchor = button->getCcbVarByName<engine::Node>("tips_anchor");
    if (!tips || !anchor || !anchor->getParent()) {
        engine::log("level-start popup: no tips_anchor on the power button; no tip");
        return;
    }
    // The anchor's position is in its parent's space while the tip hangs under the popup, so it is
    // converted through world space.
    const engine::Vec2 world = anchor->getParent()->convertToWorldSpace(anchor->getPosition());
    tips->setPosition(tips->getParent() ? tips->getParent()->convertToNodeSpace(world) : world);
    tips->setVisible(true);
    if (auto* label = tips->getCcbVarByName<engine::Label>("lbl_num"))
        label->setString(std::to_string(SkillsModule::getInstance()->getUnlockLevel(
            static_cast<SkillType>(button->getPowerTag()))));
    else
        engine::log("ccb无这个变量%s", "lbl_num");
    tips->playAnim("in");
}

void MLevelLayer::skillTipsClose() {
    QCoreLayer* tips = _tips.get();
    if (!tips || !tips->isVisible()) return;
    engine::WeakRef<QCoreLayer> held(tips);
    // The tip stays visible until the out timeline ends. The callback holds it weakly, as the tip
    // may be gone by then.
    tips->playAnim("out", [held] {
        if (QCoreLayer* t = held.get()) t->setVisible(false);
    });
}

namespace {

// Adapts the popup's static method, which takes no argument, to the signature that the level-end
// table calls.
void preloadVideo(LevelEnd&) {
    MLevelLayer::preloadVideo();
}

// Registered during static initialization; the bool exists to run add. Requesting the video when a
// level is won or runs out of steps gives it time to load before the next popup checks for one.
const bool kLevelEnd = LevelEndTable::add({
    {LevelEndEvent::Won, "MLevelLayer::preloadVideo", &preloadVideo},
    {LevelEndEvent::OutOfSteps, "MLevelLayer::preloadVideo", &preloadVideo},
});

}  // namespace

namespace {
// Makes the popup's loader known under this name during static initialization, before a screen is
// read.
const bool kScreenLoader = ScreenLoaderRegistry::add<MLevelLayerLoader>("MLevelLayer");
}  // namespace
