/*
 * Runs the level popup from opening to entering a level, with the mode deciding timelines, labels,
 * ads and the level that follows. show stores mode, level and difficulty first, since the refresh
 * and timeline choice read them. A Play click builds a queue of optional popups that ends in
 * enterGame, then closes the popup. Levels are 0-based here and gain 1 when displayed or passed as
 * level numbers. The _closing flag makes later clicks and closes do nothing.
 */
#include "components/HomeUI/MLevelUI.h"

#include <algorithm>
#include <cstdio>

#include "CoreFunc.h"
#include "GetText.h"
#include "QuorvidAd/MAdUtils.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "components/Activity/EvaluateModule.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/LivesOffer.h"
#include "components/HomeUI/MLevelVideo.h"
#include "components/HomeUI/MLevelVideoModule.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "extesions/UIPopCommand.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
// The level mode whose goal is rescuing the buddies.
constexpr int kLevelModeBuddies = 1;

// A label that the loaded layout does not have is skipped, so layouts may differ in the labels
// they carry.
void setLabel(MLevelUI* popup, const char* name, const std::string& text) {
    if (auto* label = popup->getCcbVarByName<engine::Label>(name)) label->setString(text);
}
}  // namespace

MLevelUI* MLevelUI::popup() {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("MLevelUI", MLevelUILoader::create());
    QCoreLayer* screen = readScreen(library, std::string(kFileName) + ".zuvream", nullptr, kFileName);
    auto* popup = dynamic_cast<MLevelUI*>(screen);
    // Only a screen of the wrong class is logged here; a screen that was not read at all returns
    // null without this line.
    if (screen && !popup) engine::log("level popup: %s is not a level popup", kFileName);
    return popup;
}

void MLevelUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Claims and swallows touches that reach the popup, so they do not pass on to what lies
    // beneath it.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

zuvream::ControlHandler MLevelUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                const std::string& name) {
    // The base class resolves names first. The handlers below belong to this popup, so they are
    // given out only when it is the target itself; any other name yields null.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "onClickPlay") return static_cast<zuvream::ControlHandler>(&MLevelUI::onClickPlay);
    if (name == "onCloseClick") return static_cast<zuvream::ControlHandler>(&MLevelUI::onCloseClick);
    if (name == "onClickRetry") return static_cast<zuvream::ControlHandler>(&MLevelUI::onClickRetry);
    return nullptr;
}

// Difficulty 1 selects the "hard_" variants. The win mode falls under default, as does any unknown
// mode. closingTimeline branches the same way, so a mode added to one needs its counterpart in the
// other.
const char* MLevelUI::openingTimeline() const {
    const bool hard = _difficulty == 1;
    switch (_mode) {
        case LevelUIMode_Start:
            return hard ? "hard_open" : "open";
        case LevelUIMode_Fail:
            return hard ? "hard_retryopen" : "retryopen";
        default:
            return hard ? "hard_overopen" : "overopen";
    }
}

const char* MLevelUI::closingTimeline() const {
    const bool hard = _difficulty == 1;
    switch (_mode) {
        case LevelUIMode_Start:
            return hard ? "hard_close" : "close";
        case LevelUIMode_Fail:
            return hard ? "hard_retryclose" : "retryclose";
        default:
            return hard ? "hard_overclose" : "overclose";
    }
}

void MLevelUI::show(int mode, int level, std::function<void()> callback) {
    // Drops a booster left from an earlier offer before this popup can lead to a new one;
    // MLevelVideo::grantReward sets the type again when a video pays out.
    SkillsModule::getInstance()->setSkillTypeFromLevelStart(SkillType_None);
    CoreFunc::smartScaleHeightNoContentSize(getCcbVarByName<engine::Node>("controlNode"));
    _callback = std::move(callback);
    _mode = mode;
    _level = level;
    _difficulty = MMapData::getInstance()->getLevelOfDiffculty(level);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
    if (_mode == LevelUIMode_Win) {
        if (QCoreLayer* win = QCoreLayer::Layer(kWinFileName)) {
            addChild(win);
            win->playAnim("1");
        }
    }
    playAnim(openingTimeline());
    if (_mode == LevelUIMode_Win)
        setLabel(this, "lbScore",
                 CoreFunc::intConvertChar(GameModelController::getInstance()->getGameScore()));
}

// Needs _mode and _level already set. The one text buffer is reused for the level name and the
// star timeline, which works because setLabel has copied the name into a string before the buffer
// is overwritten.
void MLevelUI::refreshUI() {
    char name[32];
    std::snprintf(name, sizeof(name), "Level %d", _level + 1);
    setLabel(this, "lbLevel", name);
    setLabel(this, "lbLevel1", name);
    const bool buddies = MMapData::getInstance()->getLevelMode(_level) == kLevelModeBuddies;
    const std::string goal = GetText::shared()->getStr(buddies ? "1201" : "1204");
    setLabel(this, "lbl_dsc", goal);
    setLabel(this, "lbl_dsc2", goal);
    if (auto* gems = getCcbVarByName<engine::Node>("sp_gems")) gems->setVisible(buddies);
    if (auto* ball = getCcbVarByName<engine::Node>("sp_ball")) ball->setVisible(!buddies);
    auto* stars = getCcbVarByName<QCoreLayer>("qc_star");
    if (!stars) return;
    std::snprintf(name, sizeof(name), "normal_%d",
                  std::clamp(MPlayerData::getInstance()->getUserLevel(_level)->getStars(), 0, 3));
    // A win replaces the stored stars with those of the game just played: 2 stars there play
    // "change_2" rather than "normal_" with the saved number. Both are clamped to 0 to 3, the
    // range of the timeline names.
    if (_mode == LevelUIMode_Win)
        std::snprintf(name, sizeof(name), "change_%d",
                      std::clamp(GameModelController::getInstance()->getGameStars(), 0, 3));
    stars->playAnim(name);
}

// Runs the callback at once, before the closing timeline starts, and removes the popup only after
// that timeline's length. The callback is moved out of the member first, so it cannot run a second
// time.
void MLevelUI::close() {
    if (_closing) return;
    _closing = true;
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    const char* timeline = closingTimeline();
    const float length = getAnimTime(timeline);
    playAnim(timeline);
    CoreFunc::delayNodeFunction([this] { removeFromParent(); }, this, length);
}

void MLevelUI::popupWon(int level) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    // The scene, its top bar and the block may each be missing; the won panel opens regardless.
    if (scene) {
        scene->guidePropInClose();
        MGameTopBar* topBar = scene->getMGameTopBar();
        engine::Node* block = topBar ? topBar->getCcbVarByName<engine::Node>("block") : nullptr;
        if (block) block->runAction(engine::FadeOut::create(0.2f));
    }
    // The level is captured by value because the panel may open after this function has returned,
    // when the bundle offer calls back.
    auto openPanel = [level] {
        if (MLevelUI* popup = MLevelUI::popup()) popup->show(LevelUIMode_Win, level, nullptr);
    };
    const char* offerKey = nullptr;
    BundleType offer = BundleType_Level50;
    // Levels are 0-based, so 49 is level 50 and 99 is level 100.
    if (level == 49) {
        offerKey = "UserData_Level50_CD_StartTime";
    } else if (level == 99) {
        offerKey = "UserData_Level100_CD_StartTime";
        offer = BundleType_Level100;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A stored start time of 0 means the offer has not begun. The time is written and flushed
    // before the offer is created, so a later win of the same level goes straight to the panel. If
    // creation fails, control falls through to the panel as well.
    if (offerKey && store->getIntegerForKey(offerKey, 0) == 0) {
        store->setIntegerForKey(offerKey, static_cast<int>(TimeModule::getLocalTime()));
        store->flush();
        if (ShopBundleTips* tips = ShopBundleTips::create(offer)) {
            tips->popup(openPanel);
            return;
        }
    }
    openPanel();
}

void MLevelUI::showAd() {
    if (_mode == LevelUIMode_Fail || _mode == LevelUIMode_Win)
        MAdUtils::showInterstitial(AdInterstitial_LevelFinish, nullptr);
}

// Lives are checked before anything is queued, since enterGame does not check them. The steps are
// then pushed according to the mode, with entering the level pushed last, and the first pop sets
// the chain going.
void MLevelUI::onClickPlay(engine::Ref*, engine::Control::EventType) {
    if (_closing) return;
    if (MPlayerData::getInstance()->getLife() < 1) {
        playWithoutLives();
        return;
    }
    UIPopCommand* queue = UIPopCommand::createWithTarget(this);
    // Each step hands over by popping the queue from its popup's close; a step
    // is queued only when it will open its popup.
    auto pop = [queue] { queue->pop(); };
    // Whether to offer the video is decided here, at the click, and not when the step's turn
    // comes. Both outcomes of the offer get the same pop, so the chain goes on with or without a
    // reward.
    auto pushVideoOffer = [queue, pop](int levelNumber) {
        if (MLevelVideoModule::getInstance()->isCanShow(levelNumber))
            queue->push([pop] {
                if (!MLevelVideo::popUp(pop, pop)) engine::log("level popup: the video offer did not open");
            });
    };
    auto adThenEnter = [this] {
        showAd();
        enterGame();
    };
    switch (_mode) {
        case LevelUIMode_Start:
            // In the start mode the offer is for the level shown, and showAd runs with entry,
            // where this mode makes it do nothing. The fail and win modes call showAd right at the
            // click, ahead of the queued steps.
            pushVideoOffer(_level + 1);
            queue->push(adThenEnter);
            break;
        case LevelUIMode_Fail:
            showAd();
            pushVideoOffer(_level + 1);
            queue->push([this] { enterGame(); });
            break;
        case LevelUIMode_Win:
            showAd();
            if (EvaluateModule::getInstance()->isCanShow())
                queue->push([pop] { EvaluateModule::getInstance()->showEvaluateTips(pop); });
            // Winning leads to the next level, so its number is checked: after winning index 18
            // (level 19) the offer is tested for level 20, the first number isCanShow accepts.
            pushVideoOffer(_level + 2);
            queue->push([this] { enterGame(); });
            break;
        default:
            queue->push(adThenEnter);
            break;
    }
    // The first pop may enter the level at once, which can take this popup out of its scene; the
    // extra reference keeps it valid until close has returned.
    retain();
    queue->pop();
    close();
    release();
}

void MLevelUI::playWithoutLives() {
    // No level without a life: the lives offer or the shop instead, over the map.
    if (!LivesOffer::canOffer()) {
        LivesOffer::open();  // the warning; the popup stays
        return;
    }
    if (_mode == LevelUIMode_Start) {
        // close runs the popup's callback immediately, so that has finished before the lives offer
        // opens.
        close();
        LivesOffer::open();
        return;
    }
    // After a level the way is back to the map, whose level popup offers the lives.
    onCloseClick();
}

void MLevelUI::enterGame() {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (recorder->isPlay()) {
        // Follows the same rule as the switch below, so the record belongs to the level entered:
        // after winning index 4, both the record and the restart use index 5, and the log calls it
        // level 6.
        const int recordLevel = _mode == LevelUIMode_Win ? _level + 1 : _level;
        const std::string record =
            recorder->getScreenRecordData(MapLevelController::getInstance()->getGameLevelType(), recordLevel);
        if (record.empty()) {
            engine::log("level popup: no play record of level %d to replay", recordLevel + 1);
            return;
        }
        // A damaged record is refused (the recorder logs why) and the level is not entered.
        if (!recorder->parseScreenRecordData(record)) return;
    }
    GameCenterController* flow = GameCenterController::getInstance();
    switch (_mode) {
        case LevelUIMode_Start:
            flow->levelStartup(_level);
            break;
        case LevelUIMode_Win:
            flow->levelRestart(_level + 1);
            break;
        case LevelUIMode_Fail:
            flow->levelRestart(_level);
            break;
        default:
            break;
    }
}

void MLevelUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    if (_closing) return;
    if (_mode == LevelUIMode_Start) {
        close();
    } else if (_mode == LevelUIMode_Fail || _mode == LevelUIMode_Win) {
        // Leaving for the map plays no closing timeline. The flag is set directly instead of
        // through close, which blocks further clicks while the scene changes, and the callback
        // still runs just once.
        _closing = true;
        std::function<void()> callback = std::move(_callback);
        _callback = nullptr;
        if (callback) callback();
        TQSceneMng::getInstance()->startScene(SceneType_LevelMap);
        GameCenterController::getInstance()->endLevel(LevelEndEvent::BackHome);
    }
    showAd();
}

namespace {

// The level given up opens the failed panel.
void onLevelGivenUp(LevelEnd& end) {
    if (MLevelUI* popup = MLevelUI::popup()) popup->show(LevelUIMode_Fail, end.level, nullptr);
}

// Registered during static initialization. MLevelVideoModule adds its own row for the same event
// to count the failure; that count is read only on a Play click, so this panel opens without
// depending on it.
const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::GaveUp, "MLevelUI::show", &onLevelGivenUp}});

}  // namespace
