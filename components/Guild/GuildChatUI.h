#pragma once
// The team page's chat tab: the team's name and badge, its chat entries as
// plain messages, lives requests and join requests (oldest at the bottom), and
// the button that asks the team for lives at most once every four hours, with
// the countdown to the next ask. Each rebuild of the list sets the navigation
// bar's team badge to the lives requests the player could still answer.
// Read from "guild_chat"; owned by the team page. Engine thread only.
#include <cstdint>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/ChatModule.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildModule.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
}

class GuildChatUI : public QCoreLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kFileName = "guild_chat";
    static constexpr const char* kLastAskKey = "UserData_LastRequestLiveTime";
    static constexpr int64_t kAskSpacingSeconds = 14400;
    static constexpr int kFullInbox = 10;
    static constexpr int kMaxHelpers = 4;
    static constexpr int kRowTag = 9527;
    static constexpr const char* kInboxFullText = "Your inbox is full\nYou already have more than 10 lives";
    static constexpr const char* kWaitText = "You have to wait\nuntil you can request lives";

    // Reads the screen laid out against size; none (logged) when the file does not read.
    static GuildChatUI* newUI(const engine::Size& size);
    void initUI();
    // Team name and badge from the team snapshot.
    void refreshUI();
    void createTableView();
    void setLoadingStatus(bool loading);
    // The spacer row, then the shown kinds of list; sets the navigation bar's badge.
    void setChatList(const std::vector<ChatMsg>& list);
    void onChatListUpdate();
    void onClickAskLives(engine::Ref* = nullptr, engine::Control::EventType = {});

    const std::vector<ChatMsg>& getShownList() const { return _shown; }
    int getOpenAskCount() const { return _openAsks; }
    engine::TableView* getTableView() const { return _tableView.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;
    // The countdown, once a second (the first frame already counts).
    void update(float dt) override;

private:
    void onRequestEnd(int protocol, int level);
    void showCountdown();

    GuildModule::GuildItem _guild;
    std::vector<ChatMsg> _shown;
    int _openAsks = 0;
    int64_t _lastAskTime = 0;
    float _tickLeft = 0.f;
    engine::WeakRef<engine::TableView> _tableView;
    engine::WeakRef<engine::Node> _tableHolder;
    engine::WeakRef<GuildIcon> _badge;
    engine::EventListenerCustom* _endListener = nullptr;
};

QCORE_SCREEN_LOADER(GuildChatUILoader, GuildChatUI);
