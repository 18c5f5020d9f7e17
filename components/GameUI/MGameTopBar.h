#pragma once
// The strip across the top of the level screen, read from "MGameTopBar": the
// running score with its star bar and three star slots, the counter of what is
// left to collect beside its figure, the pause and crown buttons. It sums the
// score from the bubbles' score events itself, flies a star into its slot at
// each threshold, slides in after the opening camera move and dims while the
// player aims (short layout only). Built once per level by the game scene.
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/CustomEvents.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/WeakRef.h"

namespace engine {
class EventListenerCustom;
}  // namespace engine

class MGameTopBar : public QCoreLayer {
public:
    static constexpr const char* kAddScoreEvent = CustomEvents::kAddScore;
    static constexpr const char* kSumOfBubbleEvent = CustomEvents::kSumOfBubble;

    // Reads "MGameTopBar" and lays it out; the level model must hold the level.
    // None when the UI file cannot be read.
    static MGameTopBar* Layer();

    virtual void setContent();
    // Once, after the board is built.
    virtual void beforeEnterGame();
    // Slides the bar into view at the end of the opening sequence.
    virtual void afterMoveDown();
    virtual engine::Vec2 getTargetWorldPos();
    // Refreshes the counter; true counts one more collected item.
    virtual void setTargetScore(bool collected);

    // How often the level flow called the two entry hooks in this level.
    int getBeforeEnterCount() const { return _beforeEnterCount; }
    int getAfterMoveDownCount() const { return _afterMoveDownCount; }
    int getCollectNum() const { return _collectNum; }
    int getTotal() const { return _total; }
    // 0: buddy counter, 1: target counter, -1: neither (ghost levels).
    int getCounterKind() const { return _counterKind; }
    bool isShortLayout() const { return _shortLayout; }
    // "easy", "hard", "easy_long" or "hard_long", as set up.
    const std::string& getLayoutTimeline() const { return _layoutTimeline; }
    bool isStarAwarded(int star) const {
        return star >= 0 && star < static_cast<int>(_stars.size()) && _stars[star];
    }
    void refreshScoreUI();
    // star 0 to 2.
    void refreshStarUI(int star);
    void playAnimAddStar(int star);
    // The shooter layer's aim began / ended.
    void fadeOut();
    void fadeIn();
    QCoreLayer* getTargetFriend() const { return _targetFriend.get(); }
    float getOffset() const;
    void renewGameTop() {}
    void smartScale() {}

    void onPauseClicked(engine::Ref* sender, engine::Control::EventType event);
    void onClickCrown(engine::Ref*, engine::Control::EventType) {}

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    // The first three star thresholds of the level; a missing one is never reached.
    std::vector<int> thresholds() const;
    // The tall-screen test of the layout and the slide.
    static bool isTallScreen();

    engine::WeakRef<engine::Node> _targetAnchor;
    engine::WeakRef<engine::Label> _targetCountLabel;
    engine::WeakRef<QCoreLayer> _targetFriend;
    engine::WeakRef<engine::ProgressTimer> _starBar;
    engine::EventListenerCustom* _scoreListener = nullptr;
    engine::EventListenerCustom* _sumListener = nullptr;
    int _collectNum = 0;
    int _total = 0;
    int _counterKind = -1;
    std::vector<bool> _stars;
    bool _shortLayout = true;
    std::string _layoutTimeline;
    int _beforeEnterCount = 0;
    int _afterMoveDownCount = 0;
};

QCORE_SCREEN_LOADER(MGameTopBarLoader, MGameTopBar);
