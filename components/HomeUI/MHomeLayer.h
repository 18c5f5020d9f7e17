#pragma once
// Page 2 of the home pager, the screen between levels: the scrolling level map
// in the middle, the top bar above it and two columns of shortcut buttons. It
// packs the columns by the buttons' isShow answers, keeps its animated parts out
// while any popup (or a map drag) holds a key, and runs the after-level chain of
// popups each time the player comes back from a level. Read from "MHomeLayer";
// owned by its pager page.
#include <set>
#include <string>

#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomePageItemUI.h"

class ChampionShortcutUI;
class ChampionsMapEnterBtn;
class FirstChargeShortcotUI;
class LeaderboardShortcutUI;
class MaxLifeShortcutUI;
class MTopbar;
class WeekTaskShortcutUI;
#include "common/support/CustomEvents.h"
#include "components/HomeUI/Map/MapItemLayer.h"
#include "engine/ui/EditBox.h"
namespace engine {
class EventListenerCustom;
class EventListenerTouchOneByOne;
}  // namespace engine

class MHomeLayer : public HomePageItemUI, public engine::EditBoxDelegate {
public:
    static constexpr const char* kFileName = "MHomeLayer";
    static constexpr const char* kPassLevelEvent = CustomEvents::kPassLevellogic;
    static constexpr const char* kMapDragKey = "map-item-layer";
    static constexpr const char* kFreeGoldPopKey = "UserData_FreeGoldPopStatus";
    // The step at which the after-level chain ends.
    static constexpr int kChainEnd = 22;

    // The page laid out against size; none (logged) when the file does not read.
    static MHomeLayer* Layer(const engine::Size& size);
    void setContent();
    void updateMTopbar();

    // None when the file holds no top bar.
    MTopbar* getTopbar() const;
    MapItemLayer* getMapItemLayer() const { return _map.get(); }
    // The shortcuts bound by member name; none when the file binds none there
    // (or a node of another class, logged).
    FirstChargeShortcotUI* getFirstChargeShortcut() const;
    MaxLifeShortcutUI* getMaxLifeShortcutUI() const;
    LeaderboardShortcutUI* getLeaderboardShortcut() const;
    WeekTaskShortcutUI* getWeekTaskShortcutUI() const;
    ChampionsMapEnterBtn* getChampionsMapEnterBtn() const;
    ChampionShortcutUI* getChampionShortcutUI() const;
    void toLevelLocation(int level, bool animated, float duration);
    // Packs both shortcut columns from the top by the buttons' isShow answers.
    void relocate();

    // The home page of the current UI scene holds (or releases) a key; nothing without one.
    static void animateOut(const std::string& key);
    static void animateIn(const std::string& key);
    static bool isAnimatedOut(const std::string& key);
    void outCommandPush(const std::string& key);
    void outCommandDel(const std::string& key);
    bool hasOutCommand(const std::string& key) const { return _outCommands.count(key) != 0; }
    void setShown(bool shown);
    bool getShown() const { return _shown; }
    // The map's touches and every shortcut button on or off.
    void setTouchable(bool touchable);

    // One step of the after-level chain (AfterLevelChain.h).
    void passLevellogic();
    void passlevelGroup1();
    void passLevellogicEnd();
    bool isPasslevelLogicEnded() const { return _chainStep <= 0; }
    int getChainStep() const { return _chainStep; }
    // The page's own steps of the chain.
    struct ChainSteps;

    // The first entry, once the home screen has been built.
    void playMainLayerEnterAnim();
    // Every later return to the home scene: scrolls, then runs the after-level chain.
    void playEnterAnim();

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

    // The level-jump box in "editLayer", a developer aid built while the
    // all-levels switch is on: return scrolls the map to the typed level
    // (counted from 1; anything else scrolls to the first).
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    // None while the switch was off at every entry.
    engine::EditBox* getLevelJumpBox() const;

private:
    engine::Node* column(const char* name) const;
    void showLevelJumpBox();

    engine::WeakRef<MapItemLayer> _map;
    std::set<std::string> _outCommands;
    bool _shown = true;
    int _chainStep = 0;
    int _groupCountdown = 0;
    std::string _levelJumpText;
    engine::EventListenerCustom* _passListener = nullptr;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};

QCORE_SCREEN_LOADER(MHomeLayerLoader, MHomeLayer);
