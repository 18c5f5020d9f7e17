#pragma once
// The home page's level button (member "champion_btn"): always shown, reads
// "Level %d" of the player's next level and opens its level popup in start
// mode. Its crown and star fly effects are not called by the game.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class ChampionsMapEnterBtn : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // Both flies take this long.
    static constexpr float kFlyEffectSeconds = 1.8f;
    static constexpr const char* kTrailFile = "startuowei.json";

    bool isShow() override { return true; }
    void refreshUI();
    void setIsUserByChampionGuide() { _guideMark = true; }
    bool isUsedByChampionGuide() const { return _guideMark; }
    void playActvieAnimation() { playAnim("active"); }
    float playGotCrownEffect(float delay);
    float playGotStarEffect(float delay, int count);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;

private:
    // Flies the node of the route screen to the target after its wait, trailed
    // by kTrailFile on the same move (stopped on arrival); the flier plays
    // timeline (when given) as it sets off.
    void flyTo(QCoreLayer* flier, const engine::Vec2& targetWorld, float wait, float duration,
               const char* timeline, const std::function<void()>& arrived);

    bool _guideMark = false;
};

QCORE_SCREEN_LOADER(ChampionsMapEnterBtnLoader, ChampionsMapEnterBtn);
