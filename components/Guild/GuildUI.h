#pragma once
// The home pager's team page: four tabs (create, join, chat, my team) above
// the page area where the chosen tab's screen shows. A player without a team
// sees the create and join tabs, a member the chat and my-team tabs; the page
// follows the player's team record, and re-requests team data when a tab is
// chosen or the pager turns here, at most every 15 or 30 seconds a kind.
// Read from "guild_ui"; owned by the pager's team slot. Engine thread only.
#include <map>

#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/WebProtocol.h"
#include "components/HomeUI/HomePageItemUI.h"
#include "engine/base/WeakRef.h"

namespace engine {
class EventListenerCustom;
}

class GuildUI : public HomePageItemUI {
public:
    enum GuildPage {
        GuildPage_Create = 0,
        GuildPage_Join = 1,
        GuildPage_Chat = 2,
        GuildPage_Team = 3,
    };
    static constexpr const char* kFileName = "guild_ui";
    // A tab re-requests its data after more than this many seconds.
    static constexpr int64_t kTabRefreshSeconds = 14;
    // Turning to the page re-requests after this many seconds or more.
    static constexpr int64_t kPageRefreshSeconds = 30;
    static constexpr int kUnselectedTag = 100;
    static constexpr int kSelectedTag = 101;

    // Reads the page laid out against size; none (logged) when the file does not read.
    static GuildUI* newUI(const engine::Size& size);

    void selectTab(GuildPage page);
    // true: the create and join tabs; false: the chat and my-team tabs.
    void selectMode(bool noTeam);
    void refreshMode();
    // The content shows exactly when loading is false.
    void setLoadingStatus(bool loading);
    void onProtoFinished(const ReqProtoEndEventArg* arg);
    void onBeforeSwitchToThisPage() override;

    GuildPage getCurrentTab() const { return _current; }
    bool isNoTeamMode() const { return _noTeamMode; }
    // The tab's screen, none before the tab was first chosen.
    engine::Node* getPageScreen(GuildPage page) const;

    void onClickCreate(engine::Ref* = nullptr, engine::Control::EventType = {}) {
        selectTab(GuildPage_Create);
    }
    void onClickJoin(engine::Ref* = nullptr, engine::Control::EventType = {}) { selectTab(GuildPage_Join); }
    void onClickChat(engine::Ref* = nullptr, engine::Control::EventType = {}) { selectTab(GuildPage_Chat); }
    void onClickTean(engine::Ref* = nullptr, engine::Control::EventType = {}) { selectTab(GuildPage_Team); }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;

private:
    // Seconds of the device clock since the kind was last requested (0 when never).
    static int64_t sinceLast(RequestProtocol protocol);
    static void requestChatHistory();
    engine::Node* createPage(GuildPage page, const engine::Size& size) const;

    std::map<GuildPage, engine::WeakRef<engine::Node>> _tabs;
    std::map<GuildPage, engine::WeakRef<engine::Node>> _pages;
    engine::WeakRef<engine::Node> _container;
    GuildPage _current = GuildPage_Join;
    bool _noTeamMode = true;
    engine::EventListenerCustom* _endListener = nullptr;
};

QCORE_SCREEN_LOADER(GuildUILoader, GuildUI);
