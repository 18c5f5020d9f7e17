#pragma once
// One row of the gifted-lives page: the giver's name and a use button that
// hands the row to the page that filled it. Engine thread only.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Social/UserInfoModule.h"
#include "engine/base/WeakRef.h"

#include "components/Social/LivesGiftListUI.h"

class LivesGiftItemUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "social_life_a";

    void setInfo(const UserInfoModule::LivesGiftItem& item, LivesGiftListUI* page);
    void refreshUI();
    UserInfoModule::LivesGiftItem getLivesItem() const { return _item; }
    // "heart_fly_pos" in world coordinates.
    engine::Vec2 getHeartFlyWorldPos() const;
    void onClickUse(engine::Ref* sender, engine::Control::EventType event);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    UserInfoModule::LivesGiftItem _item;
    engine::WeakRef<LivesGiftListUI> _page;
    bool _useBound = false;
};

QCORE_SCREEN_LOADER(LivesGiftItemUILoader, LivesGiftItemUI);
