#pragma once
// The home pager's page of the lives other players gave: one row per stored
// gift with its giver's name and a use button. A use flies a heart to the
// top bar's lives counter, which adds the life, and drops the gift from the
// store. Keeps the navigation bar's gift badge at the number of stored gifts
// and, after each fetched chat history of the player's team, downloads the
// gifts waiting on the server. Engine thread only.
#include "components/HomeUI/HomePageItemUI.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Social/UserInfoModule.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
}
class LivesGiftItemUI;

class LivesGiftListUI : public HomePageItemUI,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    static constexpr const char* kFileName = "social_life";
    static constexpr const char* kLivesFullText = "Your lives are full!";
    static constexpr int kRowTag = 9527;
    static constexpr float kRowWidth = 560.f;
    static constexpr float kRowHeight = 80.f;
    static constexpr float kReloadDelay = 0.55f;

    // Reads the page laid out against size; none (logged) when the file does not read.
    static LivesGiftListUI* newUI(const engine::Size& size);
    void initUI();
    void createTableView();
    // Copies the store's gifts, sets the badge, reloads the table.
    void refresh();
    void onGiftItemUIClick(LivesGiftItemUI* row);
    void onClickAskLive(engine::Ref* sender, engine::Control::EventType event);

    const std::vector<UserInfoModule::LivesGiftItem>& getGifts() const { return _gifts; }
    engine::TableView* getTableView() const { return _tableView.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;

private:
    void setBadge();
    void showEmptyNote();
    void onRequestEnd(int protocol, int level);

    engine::WeakRef<engine::TableView> _tableView;
    engine::WeakRef<engine::Node> _tableHolder;
    engine::WeakRef<engine::Node> _noGifts;
    engine::EventListenerCustom* _endListener = nullptr;
    engine::EventListenerCustom* _usedListener = nullptr;
    std::vector<UserInfoModule::LivesGiftItem> _gifts;
};

QCORE_SCREEN_LOADER(LivesGiftListUILoader, LivesGiftListUI);
