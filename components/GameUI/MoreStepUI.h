#pragma once
// The out-of-moves offer, read from "ui_lost_tips": more shots for coins (a
// price that rises with every further time the level runs dry), free once on
// the early levels or for a rewarded video once on the later ones; or giving
// up, perhaps after an are-you-sure page or a bundle offer. One instance
// serves the process; it stands over the game scene between show() and the end
// of its out timeline.
#include <functional>
#include <string>
#include <vector>

#include "LoadTimeDefaults.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MoreStepUI : public QCoreLayer {
public:
    // The continue codes: recorded for replays, the item the continue books in
    // the inventory and the item of its analytics events.
    enum ContinueCode : int {
        ContinueCode_Video = 11,
        ContinueCode_Coins100 = 12,
        ContinueCode_Coins200 = 13,
        ContinueCode_Coins300 = 14,
        ContinueCode_Free = 15,
    };
    static constexpr const char* kFileName = "ui_lost_tips";
    static constexpr const char* kLastDontGiveUpKey = MoreStepUIDefaults::kLastPopDontGiveupTimeKey;
    static constexpr const char* kInfinityAddStepKey = "infinity_add_step_debug";
    // The inventory placement of the offer's exchanges.
    static constexpr int kPlacement = 5;

    // The process's offer, read and set up on first use; a bare screen (no
    // buttons) when the UI file cannot be read.
    static MoreStepUI* getInstance();
    static void resetForTest();

    // One-time set-up after loading: the content scaled, touches swallowed.
    void setContent();
    // Per level entry.
    void reset();
    // Shows the offer over the game scene at once; the argument is not used.
    void show(float unused = 0.f);
    // Plays the out timeline and removes the offer at its end; once.
    void close();
    // The give-up path: records the failure and opens the failed panel.
    void openFailedUI();
    // The coin continue: price in coins, shots granted, boosters fired after.
    void rebornUseGolds(int price, int shots, const std::vector<int>& boosters);
    // The shot grant of the coin continue: play resumes, then done.
    void addBubbleEffect(int shots, const std::function<void()>& done);
    // The are-you-sure test of a close tap.
    bool isCloseTwice();

    // Button handlers.
    virtual void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onWatchVideoClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void updateTime(float) {}
    void onClickFree(engine::Ref* sender, engine::Control::EventType event);
    void onClickUser100Golds(engine::Ref* sender, engine::Control::EventType event);
    void onClickUser200Golds(engine::Ref* sender, engine::Control::EventType event);
    void onClickUser300Golds(engine::Ref* sender, engine::Control::EventType event);
    void onClickGoldAdd(engine::Ref* sender, engine::Control::EventType event);

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;

    // The offer's page timelines (the are-you-sure page's once it has turned).
    const std::string& getInTimeline() const { return _inTimeline; }
    const std::string& getOutTimeline() const { return _outTimeline; }
    bool isClosing() const { return _closing; }
    bool isVideoPlayed() const { return _videoPlayed; }
    // Times show() ran since the process began (or the last resetForTest).
    int getShownCount() const { return _shownCount; }

private:
    // "gem"/"ball" and "easy"/"hard" of the current level into "%s_%s_%s".
    static std::string pageTimeline(const char* inOrOut, bool sure);
    // The replay presses the button its record's continue code names.
    void pressRecordedButton();
    // Coins spent on a coin continue: the analytics events and both exchanges.
    void bookCoinContinue(int code, int price);
    void grantCoinContinue(int shots, const std::vector<int>& boosters);
    void giveUp();
    void setButtonVisible(const char* name, bool visible);

    std::string _inTimeline;
    std::string _outTimeline;
    bool _videoPlayed = false;
    int _closeAsks = 0;
    bool _closing = false;
    bool _bundleOffered = false;
    int _shownCount = 0;
};

QCORE_SCREEN_LOADER(MoreStepUILoader, MoreStepUI);
