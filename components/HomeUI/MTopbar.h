#pragma once
// The top bar of the home page: the coins with their "+", the lives counter,
// the head icon, the settings button and, for a newer app version, an update
// button. While it is on screen it ticks the lives counter once a second, which
// refills the lives. Read from "MTopBar" inside the home page's file; the one on
// the home page of the UI scene answers getInstance.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "engine/base/WeakRef.h"

class LifeValueNode;
class GoldCoinBarUI;
class GoldButton;
namespace engine {
class EventListenerCustom;
}

class MTopbar : public QCoreLayer {
public:
    static constexpr const char* kTickKey = "topbar_time";

    // The top bar of the UI scene's home page; without one, the top bar last made.
    static MTopbar* getInstance();
    static void resetForTest();
    bool init() override;

    LifeValueNode* getLifeValueNode() const;
    GoldCoinBarUI* getGoldCoinBar() const;
    // The coin counter "gold_btn"; none without one.
    GoldButton* getGoldButton() const;
    int getGolds() const { return _golds; }
    void setContent();
    // golds = n; the coin counters show the coins held.
    void setGolds(int n);
    // Coins landing: the counters count up, "gold_btn" plays "add" with its sparkle.
    void addGold(int n);
    engine::Vec2 getGoldWorldPos() const;
    // "come", then the lives tick every second.
    void playEnterAnim();
    void updateTime(float dt);
    // On every change of the lives ("TOPBAR_INFO_UPDATE"): the lives counter shows them.
    void updateInfo(engine::Ref*);
    void refreshUserIcon() {}
    void playOutAnim() {}
    void setLifeValueNode(LifeValueNode* node);
    void setGoldCoinBar(GoldCoinBarUI* bar);

    void onLifeAddClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onSettingClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickHeadButton(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickGoldAdd(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    engine::WeakRef<engine::Node> _lifeValueNode;
    engine::WeakRef<engine::Node> _goldCoinBar;
    int _golds = 0;
    engine::EventListenerCustom* _iconListener = nullptr;
    engine::EventListenerCustom* _goldListener = nullptr;
    engine::EventListenerCustom* _infoListener = nullptr;
};

QCORE_SCREEN_LOADER(MTopbarLoader, MTopbar);
