#include "MapRoad.h"

#include <cstdio>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "AppFrames.h"
#include "LevelPlayer.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "components/Activity/FreeGoldUI.h"
#include "components/GamePower/GamePowerLifeLuckLayer.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/Gift/GiftBoxLayer.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/MLevelVideo.h"
#include "components/HomeUI/MTopbar.h"
#include "components/HomeUI/Map/MapItemLayer.h"
#include "components/PromptBox/EvaluateUI.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopPopupUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {

constexpr int kSecond = 60;

template <class Pred>
bool until(void (*frame)(), Pred done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) frame();
    return done();
}

MLevelUI* shownLevelPopup() {
    engine::Node* scene = TQSceneMng::getInstance()->getCurrentScene();
    if (!scene) return nullptr;
    MLevelUI* shown = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* popup = dynamic_cast<MLevelUI*>(child); popup && !popup->isClosing()) shown = popup;
    return shown;
}

engine::Vec2 worldPosition(engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// The close button of an offer the runner declines (a bundle, the free-coins
// panel), or none for other nodes.
engine::Node* offerCloseButton(engine::Node* node) {
    QCoreLayer* screen = nullptr;
    if (auto* offer = dynamic_cast<ShopBundleTips*>(node)) screen = offer->getOfferLayer();
    if (auto* panel = dynamic_cast<FreeGoldUI*>(node)) screen = panel->getMainScreen();
    return screen ? screen->getCcbVarByName<engine::Node>("btn_close") : nullptr;
}

// Taps the close button of every offer on screen, as a player declines them.
bool declineBundleOffers(void (*frame)()) {
    engine::Node* scene = TQSceneMng::getInstance()->getCurrentScene();
    std::vector<engine::WeakRef<engine::Node>> offers;
    for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>{})
        if (offerCloseButton(child)) offers.emplace_back(child);
    for (const auto& held : offers) {
        engine::Node* close = held.get() ? offerCloseButton(held.get()) : nullptr;
        if (!close) continue;
        engine::log("runner: an offer is declined");
        LevelPlayer::tap(worldPosition(close), frame);
        for (int i = 0; i < kSecond / 2; ++i) frame();  // its "out"
    }
    return !offers.empty();
}

// Presses the rate prompt's close button, as a player who does not want to
// rate the game now; true when a prompt was shown. The press takes no frame,
// so the run's timings are those of a chain without the prompt.
bool declineRatePrompt() {
    engine::Node* scene = TQSceneMng::getInstance()->getCurrentScene();
    EvaluateUI* shown = nullptr;
    for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>{})
        if (auto* prompt = dynamic_cast<EvaluateUI*>(child)) shown = prompt;
    QCoreLayer* screen = shown ? shown->getScreen() : nullptr;
    auto* close = screen ? screen->getCcbVarByName<engine::Control>("btnClose") : nullptr;
    if (!close) return false;
    engine::log("runner: the rate prompt is declined");
    close->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    return true;
}

// The gift's name in the runner's line.
std::string giftName(int id) {
    static const char* const kNames[] = {"cat role",    "coins",          "flash role",      "laser role",  "panda role",
                                         "gorilla role", "absorb buff",   "energy buff",     "penguin role"};
    return id >= 0 && id < static_cast<int>(sizeof kNames / sizeof kNames[0]) ? kNames[id]
                                                                               : "gift " + std::to_string(id);
}

// What a gift box gave: ", gift box 3 coins and 4 pieces of the flash role (4 of 20)".
std::string describeGiftBox(const GiftBoxLayer& box) {
    std::vector<std::string> parts;
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    for (const auto& [id, opened] : box.getContents()) {
        if (id == GiftBoxModule::kCoinGift) {
            parts.push_back(std::to_string(opened.pieces) + " coins");
            continue;
        }
        parts.push_back(std::to_string(opened.pieces) + " pieces of the " + giftName(id) + " (" +
                        std::to_string(opened.before + opened.pieces) + " of " +
                        std::to_string(gifts->getGiftTotalNum(id)) + (opened.unlocks ? ", unlocked)" : ")"));
    }
    std::string text = ", gift box";
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? " " : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return parts.empty() ? ", gift box empty" : text;
}

// A gift box the chain opened: the player watches it hand its gifts out and
// presses its confirm button; answers what it gave, once.
std::string takeGiftBox() {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>{}) {
        auto* box = dynamic_cast<GiftBoxLayer*>(child);
        if (!box || !box->isHandedOut() || box->isClosing()) continue;
        auto* confirm = box->getCcbVarByName<engine::Control>("btn_ok");
        if (!confirm) continue;
        engine::log("runner: the gift box is taken");
        const std::string got = describeGiftBox(*box);
        confirm->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        return got;
    }
    return "";
}

// Waits for the home page's after-level chain to end, declining its popups
// (offers, the rating prompt) as a player would and taking its gift box.
std::string declineAfterLevelChain(MHomeLayer* page, void (*frame)()) {
    engine::WeakRef<MHomeLayer> held(page);
    std::string gifts;
    until(
        frame,
        [held, frame, &gifts] {
            MHomeLayer* home = held.get();
            if (!home || home->isPasslevelLogicEnded()) return true;
            gifts += takeGiftBox();
            declineRatePrompt();
            declineBundleOffers(frame);
            return home->isPasslevelLogicEnded();
        },
        20 * kSecond);
    return gifts;
}

template <class Popup>
Popup* shownOnScene() {
    engine::Node* scene = TQSceneMng::getInstance()->getCurrentScene();
    Popup* shown = nullptr;
    for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>{})
        if (auto* popup = dynamic_cast<Popup*>(child)) shown = popup;
    return shown;
}

// What the top bar's lives counter shows: "lives 4, the next in 29:58".
std::string topBarLives() {
    MTopbar* bar = MTopbar::getInstance();
    LifeValueNode* counter = bar ? bar->getLifeValueNode() : nullptr;
    if (!counter) return "no lives counter on screen";
    auto label = [counter](const char* name) {
        auto* l = counter->getCcbVarByName<engine::Label>(name);
        return l ? l->getString() : std::string("?");
    };
    std::string text = "lives " + label("label_count");
    if (!MPlayerData::getInstance()->isLifeFull())
        text += ", the next in " + label("lbMinute") + ":" + label("lbSecond");
    return text;
}

// Play without lives opened the lives offer or the shop: the lucky lives are
// taken; from the shop the runner goes back to the map and waits, as a player
// would, in one-second steps of engine time (the device clock with it) until
// the counter shows a life.
void takeTheLivesOffer(void (*frame)()) {
    for (int i = 0; i < kSecond / 2; ++i) frame();
    if (GamePowerLifeLuckLayer* lucky = shownOnScene<GamePowerLifeLuckLayer>()) {
        for (int i = 0; i < 2 * kSecond; ++i) frame();  // OK comes back once "in" has played
        const int drawn = lucky->getDrawnLives();
        lucky->onOkClick();
        for (int i = 0; i < kSecond; ++i) frame();
        std::printf("no lives: Play opened the lucky-life popup, which gave %d (%s)\n", drawn, topBarLives().c_str());
        return;
    }
    ShopPopupUI* shop = ShopPopupUI::getInstance();
    if (shop && shop->isOpened()) {
        std::printf("no lives: Play opened the shop; closed, the runner waits on the map (%s)\n",
                    topBarLives().c_str());
        shop->close();
    } else {
        std::printf("no lives: Play showed the warning; the runner waits on the map (%s)\n", topBarLives().c_str());
    }
    int waited = 0;
    while (MPlayerData::getInstance()->getLife() < 1 && waited < 2 * MPlayerData::kLifePeriodSeconds) {
        stepAppTime(1.f);
        ++waited;
    }
    frame();
    std::printf("no lives: after %d s of stepped time the top bar shows %s\n", waited, topBarLives().c_str());
}

// Play may first offer a booster for a video: the runner declines it through
// the dialog's close button, as a player would, and the level follows.
void declineVideoOffer(int level, void (*frame)()) {
    frame();
    MLevelVideo* offer = shownOnScene<MLevelVideo>();
    MTipsUI* dialog = offer ? offer->getDialog() : nullptr;
    if (!dialog) return;
    for (int i = 0; i < kSecond / 2; ++i) frame();  // its "in"
    engine::WeakRef<MLevelVideo> held(offer);
    if (engine::Node* close = dialog->getCcbVarByName<engine::Node>("btn_close"))
        LevelPlayer::tap(worldPosition(close), frame);
    const bool answered = !held.get() || !held.get()->getDialog();
    std::printf("before level %d: the video offer of a booster, %s\n", level + 1,
                answered ? "declined" : "left open (its close took no tap)");
    std::fflush(stdout);
}

}  // namespace

std::string describeTopBarLives() {
    return topBarLives();
}

namespace {
// The runner's own switch: the map's all-levels flag that the console's "lo"
// also sets, set here without the console, which a release build lacks.
void openEveryLevelForRunner() {
    AppDelegate::setIsLevelAllOpen(true);
}
}  // namespace

MapEntry enterLevelThroughMap(int level, void (*frame)()) {
    const bool livesBefore = MPlayerData::getInstance()->getLife() >= 1;
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
    MapItemLayer* map = page ? page->getMapItemLayer() : nullptr;
    if (!map || engine::Director::getInstance()->getRunningScene() != home) {
        engine::log("runner: no level map on screen to enter level %d from", level + 1);
        return MapEntry::NotReached;
    }
    declineAfterLevelChain(page, frame);
    if (MPlayerData::getInstance()->getUserLevel(level)->getIsLock() && !AppDelegate::getIsLevelAllOpen()) {
        engine::log("runner: level %d is locked on the map; the runner opens every level",
                    level + 1);
        openEveryLevelForRunner();
    }
    page->toLevelLocation(level, false, 0.f);
    frame();
    QCoreLayer* button = map->getMapItemLevel(level);
    if (!button) {
        engine::log("runner: level %d has no button in view after the map scrolled to it", level + 1);
        return MapEntry::NotReached;
    }
    LevelPlayer::tap(worldPosition(button), frame);
    frame();
    MLevelUI* popup = shownLevelPopup();
    if (!popup || popup->getMode() != LevelUIMode_Start || popup->getLevel() != level) {
        engine::log("runner: the tap on level %d opened no level popup", level + 1);
        return MapEntry::NotReached;
    }
    engine::log("runner: level popup of level %d, play", level + 1);
    for (int i = 0; i < kSecond / 2; ++i) frame();  // the popup opens
    engine::WeakRef<MLevelUI> held(popup);
    declineBundleOffers(frame);  // a hard level's special offer comes over it
    if (engine::Node* play = popup->getCcbVarByName<engine::Node>("btn_play"))
        LevelPlayer::tap(worldPosition(play), frame);
    if (!livesBefore) {
        takeTheLivesOffer(frame);
        if (MPlayerData::getInstance()->getLife() < 1) return MapEntry::NotReached;
        return enterLevelThroughMap(level, frame);
    }
    if (!held.get() || !held.get()->isClosing()) {
        engine::log("runner: the level popup of level %d took no tap on Play", level + 1);
        return MapEntry::NotReached;
    }
    declineVideoOffer(level, frame);
    TQSceneMng* scenes = TQSceneMng::getInstance();
    return scenes->getIsStartFinished() && !scenes->getGameScene() ? MapEntry::Refused : MapEntry::Started;
}

std::string leaveLevelForMap(void (*frame)()) {
    TQSceneMng* scenes = TQSceneMng::getInstance();
    // Out of shots, the offer of more is declined as a player gives up (which
    // costs a life); the failed-level panel follows, perhaps after a bundle.
    // A board close to finished first asks whether to give up: the player
    // closes that page too.
    bool declined = false;
    for (int close = 0; close < 2; ++close) {
        MoreStepUI* offer = shownOnScene<MoreStepUI>();
        if (!offer || offer->isClosing() || shownLevelPopup()) break;
        engine::log(close == 0 ? "runner: the offer of more shots is declined"
                               : "runner: the offer asks whether to give up; closed again");
        offer->onCloseClick(nullptr, engine::Control::EventType{});
        declined = true;
        until(
            frame,
            [frame] {
                declineBundleOffers(frame);
                return shownLevelPopup() != nullptr;
            },
            5 * kSecond);
    }
    if (declined) {
        for (int i = 0; i < kSecond / 2; ++i) frame();  // the panel opens
    }
    if (MLevelUI* panel = shownLevelPopup()) {
        if (engine::Node* close = panel->getCcbVarByName<engine::Node>("btn_close"))
            LevelPlayer::tap(worldPosition(close), frame);
    }
    if (scenes->getIsStartFinished() && scenes->getGameScene()) scenes->startScene(SceneType_LevelMap);
    until(
        frame, [scenes] { return scenes->getIsStartFinished() && !scenes->getGameScene(); }, 20 * kSecond);
    MMainUsedScene* home = scenes->getUIScene();
    MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
    return page ? declineAfterLevelChain(page, frame) : std::string();
}
