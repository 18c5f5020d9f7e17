/*
 * Builds the home map page from its layout file and runs it while it is on stage. Layer() reads
 * the file, onNodeLoaded() fills the map holder and orders the columns, and onEnter() adds the
 * listeners that onExit() takes away. Two pieces of state steer the page: a set of keys, which
 * keeps the animated parts out until the last key is released, and a step counter, which
 * passLevellogic() raises as it walks the after-level chain. The map is held weakly, so its users
 * check it first.
 */
#include "MHomeLayer.h"

#include <algorithm>

#include "AppDelegate.h"
#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/FirstChargeShortcotUI.h"
#include "components/Activity/MaxLifeShortcutUI.h"
#include "components/Activity/WeekTaskShortcutUI.h"
#include "components/HomeUI/AfterLevelChain.h"
#include "components/HomeUI/ChampionShortcutUI.h"
#include "components/HomeUI/ChampionsMapEnterBtn.h"
#include "components/HomeUI/HomeBtnProtocol.h"
#include "components/HomeUI/MTopbar.h"
#include "components/HomeUI/Map/MapItemLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/HomeUI/WinComboBtn.h"
#include "components/Social/LeaderboardShortcutUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
// The stored keys that start the level-box offers' countdowns.
constexpr const char* kLevel50Key = "UserData_Level50_CD_StartTime";
constexpr const char* kLevel100Key = "UserData_Level100_CD_StartTime";
constexpr float kDesignHeight = 1136.f;
constexpr float kInDelay = 1.f / 6.f;
constexpr int kLevelJumpMaxLength = 8;
constexpr float kLevelJumpDelay = 0.1f;
constexpr float kLevelJumpScroll = 1.f;

// The node whose box sizes a shortcut button: its child "control".
engine::Node* controlOf(engine::Node* button) {
    // Looks among the direct children first, then one level deeper. A null result is normal:
    // onNodeLoaded() then skips the scaling, and relocate() measures the button itself.
    if (engine::Node* control = button->getChildByName("control")) return control;
    for (engine::Node* child : button->getChildren())
        for (engine::Node* inner : child->getChildren())
            if (inner->getName() == "control") return inner;
    return nullptr;
}

}  // namespace

MHomeLayer* MHomeLayer::Layer(const engine::Size& size) {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    // These loaders have to be in the library before readScreen() runs, because the file is read
    // through it.
    library->registerNodeLoader("WinComboBtn", WinComboBtnLoader::create());
    library->registerNodeLoader("ChampionShortcutUI", ChampionShortcutUILoader::create());
    library->registerNodeLoader(WeekTaskShortcutUI::kLoaderName, WeekTaskShortcutUILoader::create());
    QCoreLayer* screen = readScreen(library, std::string(kFileName) + ".zuvream", &size, kFileName);
    auto* page = dynamic_cast<MHomeLayer*>(screen);
    // Logs only a file that was read but has another root class; a failed read leaves screen null
    // and passes by silently here.
    if (screen && !page) engine::log("home page: %s is not a home page", kFileName);
    if (page) page->setContent();
    return page;
}

void MHomeLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    HomePageItemUI::onNodeLoaded(node, loader);
    if (engine::Node* holder = getCcbVarByName<engine::Node>("mapLayer")) {
        if (MapItemLayer* map = MapItemLayer::Layer(holder->getContentSize())) {
            holder->addChild(map);
            // The holder keeps the map alive as its parent; the page only watches it.
            _map = map;
        }
    }
    CoreFunc::smartScaleHeightNoContentSize(getCcbVarByName<engine::Node>("bottom"));
    for (const char* name : {"left", "right"}) {
        engine::Node* col = column(name);
        if (!col) continue;
        int index = 0;
        for (engine::Node* child : col->getChildren()) {
            // Numbers the buttons 0, 1, 2 in file order, so drawing order follows the order in
            // which relocate() packs them.
            child->setLocalZOrder(index++);
            if (engine::Node* control = controlOf(child)) CoreFunc::smartScaleHeightNoContentSize(control);
        }
    }
}

engine::Node* MHomeLayer::column(const char* name) const {
    return getCcbVarByName<engine::Node>(name);
}

void MHomeLayer::setContent() {
    updateMTopbar();
}

void MHomeLayer::updateMTopbar() {
    MTopbar* bar = getTopbar();
    if (!bar) return;
    // Fills the bar at once, as the timer below first fires a second later.
    bar->updateInfo(bar);
    bar->updateTime(0.f);
    engine::WeakRef<MTopbar> held(bar);
    // Runs from both setContent() and onEnter(), hence the fixed timer key. The callback holds the
    // bar weakly and does nothing once it is gone.
    bar->schedule([held](float dt) {
        if (MTopbar* b = held.get()) b->updateTime(dt);
    }, 1.f, MTopbar::kTickKey);
}

MTopbar* MHomeLayer::getTopbar() const {
    engine::Node* holder = findMember("topbar");
    if (!holder) return nullptr;
    // The member may be the bar itself or a holder with the bar as a direct child.
    if (auto* bar = dynamic_cast<MTopbar*>(holder)) return bar;
    for (engine::Node* child : holder->getChildren())
        if (auto* bar = dynamic_cast<MTopbar*>(child)) return bar;
    return nullptr;
}

FirstChargeShortcotUI* MHomeLayer::getFirstChargeShortcut() const {
    return getCcbVarByName<FirstChargeShortcotUI>("first_char_shortcut");
}

MaxLifeShortcutUI* MHomeLayer::getMaxLifeShortcutUI() const {
    return getCcbVarByName<MaxLifeShortcutUI>("max_life_shortcut");
}

LeaderboardShortcutUI* MHomeLayer::getLeaderboardShortcut() const {
    return getCcbVarByName<LeaderboardShortcutUI>("leaderboart");
}

WeekTaskShortcutUI* MHomeLayer::getWeekTaskShortcutUI() const {
    return getCcbVarByName<WeekTaskShortcutUI>("week_task");
}

ChampionsMapEnterBtn* MHomeLayer::getChampionsMapEnterBtn() const {
    return getCcbVarByName<ChampionsMapEnterBtn>("champion_btn");
}

ChampionShortcutUI* MHomeLayer::getChampionShortcutUI() const {
    return getCcbVarByName<ChampionShortcutUI>("champ_shortcut");
}

void MHomeLayer::toLevelLocation(int level, bool animated, float duration) {
    if (MapItemLayer* map = _map.get()) map->toLevelLocation(level, animated, duration);
}

void MHomeLayer::relocate() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Screens at least 1.5 times as high as wide keep full spacing: shown buttons sit 60, 190 and
    // 320 below the column's origin. A 768 by 1024 screen has a ratio of 1.33, so k is 1024 /
    // 1136, about 0.90, and the first two sit about 54 and 172 below.
    const float k = visible.height / visible.width >= 1.5f ? 1.f : visible.height / kDesignHeight;
    const float spacing = 120.f * k + 10.f;
    const float top = 60.f * k;
    for (const char* name : {"left", "right"}) {
        engine::Node* col = column(name);
        if (!col) continue;
        // Mirrors the offset, so each column grows towards the middle of the screen: a control 100
        // wide gives x = 60 on the left and -60 on the right.
        const float side = name[0] == 'l' ? 1.f : -1.f;
        int i = 0;
        for (engine::Node* child : col->getChildren()) {
            auto* shortcut = dynamic_cast<HomeBtnProtocol*>(child);
            // A child that does not implement HomeBtnProtocol is hidden too. The row index i rises
            // only for shown buttons, so hidden ones leave no gap.
            const bool shown = shortcut && shortcut->isShow();
            child->setVisible(shown);
            if (!shown) continue;
            engine::Node* control = controlOf(child);
            const float width =
                control ? control->getBoundingBox().size.width : child->getBoundingBox().size.width;
            child->setPosition(side * (width * 0.5f + 10.f), -(top + spacing * static_cast<float>(i)));
            ++i;
        }
    }
}

// ---- keys -------------------------------------------------------------------------

namespace {
MHomeLayer* currentHomePage() {
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    return scene ? scene->getMHomeLayer() : nullptr;
}
}  // namespace

void MHomeLayer::animateOut(const std::string& key) {
    if (MHomeLayer* page = currentHomePage()) page->outCommandPush(key);
}

void MHomeLayer::animateIn(const std::string& key) {
    if (MHomeLayer* page = currentHomePage()) page->outCommandDel(key);
}

bool MHomeLayer::isAnimatedOut(const std::string& key) {
    MHomeLayer* page = currentHomePage();
    return page && page->hasOutCommand(key);
}

void MHomeLayer::outCommandPush(const std::string& key) {
    // A key counts once however often it is pushed, so one release is enough. Pushing a and b
    // plays "out" once; releasing a changes nothing, and releasing b plays "in".
    if (!_outCommands.insert(key).second) return;
    if (_shown) setShown(false);
}

void MHomeLayer::outCommandDel(const std::string& key) {
    // Releasing a key that is not held does nothing, so callers may release without checking.
    if (!_outCommands.erase(key)) return;
    if (_outCommands.empty() && !_shown) setShown(true);
}

void MHomeLayer::setShown(bool shown) {
    if (shown == _shown) return;
    // The flag changes when the animation starts, not when it ends, so a key pushed during "in"
    // still starts "out".
    _shown = shown;
    if (shown)
        playAnim("in", nullptr, false, kInDelay, true);
    else
        playAnim("out");
}

void MHomeLayer::setTouchable(bool touchable) {
    if (MapItemLayer* map = _map.get()) map->setTouchEnable(touchable);
    for (const char* name : {"left", "right"}) {
        engine::Node* col = column(name);
        if (!col) continue;
        // Only QCoreBtnScale children are switched; other kinds in the columns keep their state.
        for (engine::Node* child : col->getChildren())
            if (auto* button = dynamic_cast<QCoreBtnScale*>(child)) button->setEnabled(touchable);
    }
}

// ---- the after-level chain ----------------------------------------------------------

// The steps and their places are the table's (AfterLevelChain.h). A popup
// continues the chain when it closes.
void MHomeLayer::passLevellogic() {
    // The counter moves on before the step runs, because a step may call back into this method
    // before it returns, as groupOfFour() does. After step 21 the counter is 22, so the next call
    // ends the chain.
    const int step = _chainStep++;
    if (step >= kChainEnd) {
        passLevellogicEnd();
        return;
    }
    // A popup may close after the page is gone, so the continuation holds the page weakly.
    engine::WeakRef<MHomeLayer> self(this);
    auto next = [self] {
        if (MHomeLayer* page = self.get()) page->passLevellogic();
    };
    // False means the step has nothing to wait for and the next one runs at once. True means the
    // step sees to the continuation itself; also advancing here would skip a step. The recursion
    // is bounded, as each call raises the counter.
    if (!AfterLevelChain::runStep(step, *this, next)) passLevellogic();
}

struct MHomeLayer::ChainSteps {
    static bool lockTouch(MHomeLayer& page, const std::function<void()>&) {
        // Touches stay off from this step until passLevellogicEnd() turns them on again, so a
        // chain that stops halfway leaves the page locked.
        page.setTouchable(false);
        return false;
    }
    // The fourth of the group's calls continues the chain.
    static bool groupOfFour(MHomeLayer& page, const std::function<void()>&) {
        // Has to be set before the loop: the calls count it down to 3, 2, 1 and 0, and the last
        // one runs passLevellogic() from inside this step. That is why the step answers true.
        page._groupCountdown = 4;
        for (int i = 0; i < 4; ++i) page.passlevelGroup1();
        return true;
    }
};

namespace {
const bool kAfterLevelSteps =
    AfterLevelChain::add({"MHomeLayer::setTouchable", &MHomeLayer::ChainSteps::lockTouch}) &&
    AfterLevelChain::add({"MHomeLayer::passlevelGroup1", &MHomeLayer::ChainSteps::groupOfFour});
}  // namespace

void MHomeLayer::passlevelGroup1() {
    // With no group open the counter is already 0 or less, so a single call advances the chain.
    if (--_groupCountdown <= 0) passLevellogic();
}

void MHomeLayer::passLevellogicEnd() {
    // Back at 0, the chain counts as ended and the next passLevellogic() starts from the first
    // step.
    _chainStep = 0;
    setTouchable(true);
}

// ---- entries ------------------------------------------------------------------------

void MHomeLayer::playMainLayerEnterAnim() {
    relocate();
    const int last = MPlayerData::getInstance()->getLastLevel();
    toLevelLocation(last, false, 0.f);
    if (MapItemLayer* map = _map.get()) {
        map->updateCurEffectPos(last);
        map->updateCloudAnimPos(last);
    }
    // The view comes to rest on the level last entered; the jump to the last level above serves
    // only while the effect and the clouds are placed. Neither jump is animated.
    toLevelLocation(MPlayerData::getInstance()->getLastEnterLevel(), false, 0.f);
}

void MHomeLayer::playEnterAnim() {
    MPlayerData* player = MPlayerData::getInstance();
    MapItemLayer* map = _map.get();
    // Without a map, or when the player is not going on to the next level, the page opens at the
    // level last entered.
    const int target = map && map->isPlayNext() ? player->getLastLevel() : player->getLastEnterLevel();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int last = player->getLastLevel();
    // Written once, when the last level first reaches 50 and the key still reads 0; later visits
    // keep the start time, so the countdown does not begin anew. The second key works alike from
    // 100, and a player already past both gets both at once.
    if (last > 49 && store->getIntegerForKey(kLevel50Key, 0) == 0)
        store->setIntegerForKey(kLevel50Key, static_cast<int>(TimeModule::getLocalTime()));
    if (last > 99 && store->getIntegerForKey(kLevel100Key, 0) == 0)
        store->setIntegerForKey(kLevel100Key, static_cast<int>(TimeModule::getLocalTime()));
    relocate();
    toLevelLocation(target, false, 0.f);
    MapLevelController* controller = MapLevelController::getInstance();
    if (controller->getIsLevelStart()) controller->setIsLevelStart(false);
    // Goes on from the stored step, so it starts at the first one only if the previous chain
    // reached its end. The call returns as soon as a step waits, which means the map update below
    // may run while a popup is open.
    passLevellogic();
    // The map and the last level are read again because chain steps have run in between. The
    // closing jump to the last level replaces the position set from target above.
    if ((map = _map.get())) {
        const int now = player->getLastLevel();
        map->refreshMap();
        map->updateLayerContent();
        map->updateCurEffectPos(now);
        map->updateCloudAnimPos(now);
        toLevelLocation(now, false, 0.f);
    }
}

// ---- scene --------------------------------------------------------------------------

void MHomeLayer::onEnter() {
    HomePageItemUI::onEnter();
    // Keys left from an earlier visit would keep the page out, so each entry starts with none. The
    // flag is set directly, as "normal" takes the place of the "in" animation; a late release of a
    // dropped key is ignored.
    _outCommands.clear();
    playAnim("normal");
    _shown = true;
    updateMTopbar();
    showLevelJumpBox();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The callback holds a bare pointer to the page and a fixed-priority listener is not tied to a
    // node, so onExit() must remove it.
    _passListener = engine::EventListenerCustom::create(kPassLevelEvent,
                                                        [this](engine::EventCustom*) { passLevellogic(); });
    events->addEventListenerWithFixedPriority(_passListener, 1);
    if (engine::Node* touchLayer = getCcbVarByName<engine::Node>("touch_layer")) {
        _touchListener = engine::EventListenerTouchOneByOne::create();
        // Touches are watched, not taken: they still reach the map and the buttons.
        _touchListener->setSwallowTouches(false);
        // Without true here, the move, end and cancel callbacks would not come.
        _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        // Fires on every move, but the key set ignores repeats. End and cancel both release the
        // key; after a plain tap there is none to release.
        _touchListener->onTouchMoved = [](engine::Touch*, engine::Event*) { animateOut(kMapDragKey); };
        _touchListener->onTouchEnded = [](engine::Touch*, engine::Event*) { animateIn(kMapDragKey); };
        _touchListener->onTouchCancelled = [](engine::Touch*, engine::Event*) { animateIn(kMapDragKey); };
        events->addEventListenerWithSceneGraphPriority(_touchListener, touchLayer);
    }
    if (auto* freeGold = getCcbVarByName<QCoreLayer>("free_gold")) freeGold->playAnim("x");
}

void MHomeLayer::onExit() {
    HomePageItemUI::onExit();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Removes by event name, not by the stored pointer, which is only cleared afterwards.
    events->removeCustomEventListeners(kPassLevelEvent);
    _passListener = nullptr;
    unscheduleUpdate();
    if (_touchListener) {
        events->removeEventListener(_touchListener);
        _touchListener = nullptr;
    }
}

// ---- the level-jump box -------------------------------------------------------------

void MHomeLayer::showLevelJumpBox() {
    engine::Node* holder = getCcbVarByName<engine::Node>("editLayer");
    if (!holder) return;
    // Checked at every entry: with the switch off, an existing box is hidden along with its
    // holder, not removed.
    if (!AppDelegate::getIsLevelAllOpen()) {
        holder->setVisible(false);
        return;
    }
    holder->setVisible(true);
    // The page can enter many times; a box made earlier is kept.
    if (!holder->getChildren().empty()) return;
    const engine::Size size = holder->getContentSize();
    engine::EditBox* box = engine::EditBox::create(size, "share_ui_0000.png");
    if (!box) return;
    box->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setPlaceHolder("关卡:");
    box->setMaxLength(kLevelJumpMaxLength);
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    // The box is this page's descendant, so the page outlives it as delegate.
    box->setDelegate(this);
    holder->addChild(box);
}

engine::EditBox* MHomeLayer::getLevelJumpBox() const {
    engine::Node* holder = getCcbVarByName<engine::Node>("editLayer");
    if (!holder) return nullptr;
    for (engine::Node* child : holder->getChildren())
        if (auto* box = dynamic_cast<engine::EditBox*>(child)) return box;
    return nullptr;
}

void MHomeLayer::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    _levelJumpText = text;
}

void MHomeLayer::editBoxReturn(engine::EditBox*) {
    engine::WeakRef<MHomeLayer> self(this);
    // The text is read when the delay ends, not when return is pressed, and the page may be gone
    // by then, hence the weak reference.
    CoreFunc::delayFunction(
        [self] {
            MHomeLayer* page = self.get();
            if (!page) return;
            // Typing 12 scrolls to index 11; 1, 0 and negative numbers all give index 0.
            const int level = CoreFunc::string2Int(page->_levelJumpText);
            // Levels count from 1 in the box; no subtraction below the smallest int.
            page->toLevelLocation(level > 1 ? level - 1 : 0, true, kLevelJumpScroll);
        },
        this, kLevelJumpDelay);
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MHomeLayerLoader>("MHomeLayer");
}  // namespace
