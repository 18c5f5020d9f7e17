#pragma once
// The lives counter of the home screen's top bar: the number of lives, the
// refill countdown to the next life, the unlimited-lives countdown and which
// layout applies (five or six hearts; normal, full or unlimited). Its
// once-a-second tick, driven by the top bar, also refills the lives by the
// stored life time. Read from "LifeValueNode" inside the top bar's file.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/CustomEvents.h"

class LifeValueNode : public QCoreLayer {
public:
    static constexpr const char* kTimeUpdateNotice = CustomEvents::kLifeShopTimeUpdate;

    // The lives label and the layout from the profile.
    void refresh();
    // The once-a-second countdown and refill.
    void updateTime();
    // The pop label shows "+n".
    void setPopNumber(int n);
    // Where the life-gain effect and the maximum-lives offer aim: "anchor_heart_center".
    engine::Node* getCurNut();
    engine::Node* getHeartCenter() { return getCurNut(); }
    // Plays "5to6" and refreshes when it ends.
    void switch2Max6LifeModel();
    // Each stores one layout flag and applies all three.
    void setIsLife6Max(bool six);
    void setIsLifeInfinity(bool unlimited);
    void setIsLifeFull(bool full);
    // The effect player's form: the three flags at once.
    void setShown(bool six, bool unlimited, bool full);
    bool isUnlimitedShown() const { return _unlimited; }
    bool isFullShown() const { return _full; }
    bool isMax6LifeLayout() const { return _six; }
    // The counter's own "+".
    void onLifeAddClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    const std::string& getLivesText() const { return _livesText; }
    const std::string& getPopText() const { return _popText; }
    // Forgets whether unlimited lives ran at the last tick (tests: a new process).
    static void resetForTest();

    void onEnter() override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    zuvream::CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                            const std::string& name) override;

private:
    void applyLayout();
    // The bound node, or none without logging (a counter made in code has none).
    engine::Node* member(const char* name) const;
    void setLabel(const char* name, const std::string& text);
    void onSwitchTo6(engine::Node*) { refresh(); }

    bool _six = false;
    bool _unlimited = false;
    bool _full = false;
    std::string _popText;
    std::string _livesText;
    static inline bool s_unlimitedAtLastTick = false;
};

QCORE_SCREEN_LOADER(LifeValueNodeLoader, LifeValueNode);
