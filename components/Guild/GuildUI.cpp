/*
 * Runs the team page: four tabs, two for a player without a team and two for a member, with each
 * tab's screen built when first selected. Requests go out through GuildModule and ChatModule, and
 * the page learns of their end from the kWebProtoEnd event, which onProtoFinished turns into
 * changes of mode and tab. The model must therefore be up to date by the time that event arrives.
 * selectMode decides which tab buttons show and selectTab which screen shows, so a change of mode
 * is followed by a choice of tab. The listener lives from onEnter to onExit.
 */
#include "components/Guild/GuildUI.h"

#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/Guild/ChatModule.h"
#include "components/Guild/GuildChatUI.h"
#include "components/Guild/GuildCreateUI.h"
#include "components/Guild/GuildInfoUI.h"
#include "components/Guild/GuildListUI.h"
#include "components/Guild/GuildModule.h"
#include "components/Guild/WebUtils.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
// Set for its side effect: the loader is registered under the name "GuildUI" during static
// initialisation.
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildUILoader>("GuildUI");

constexpr float kContainerX = 320.f;
constexpr int kContainerZ = 2;
constexpr int kSelectedTabZ = 3;
constexpr int kOtherTabZ = 1;

// Ties each tab to the name of its button in the layout; onNodeLoaded walks this table to fill
// _tabs.
const struct {
    GuildUI::GuildPage page;
    const char* button;
} kTabButtons[] = {
    {GuildUI::GuildPage_Create, "tab_btn_creat"},
    {GuildUI::GuildPage_Join, "tab_btn_join"},
    {GuildUI::GuildPage_Chat, "tab_btn_chat"},
    {GuildUI::GuildPage_Team, "tab_btn_team"},
};
}  // namespace

GuildUI* GuildUI::newUI(const engine::Size& size) {
    // The cast gives null both when no layer was made and when the layer is of another class, so
    // callers must be ready for null.
    auto* page = dynamic_cast<GuildUI*>(QCoreLayer::Layer(kFileName, size));
    if (!page) engine::log("GuildUI: %s could not be read; no team page", kFileName);
    return page;
}

// The names are matched letter for letter with those in the layout. Anything not matched here, or
// aimed at another target, goes to the base class.
zuvream::ControlHandler GuildUI::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this) {
        if (name == "onClickCreate") return static_cast<zuvream::ControlHandler>(&GuildUI::onClickCreate);
        if (name == "onClickJoin") return static_cast<zuvream::ControlHandler>(&GuildUI::onClickJoin);
        if (name == "onClickChat") return static_cast<zuvream::ControlHandler>(&GuildUI::onClickChat);
        if (name == "onClickTean") return static_cast<zuvream::ControlHandler>(&GuildUI::onClickTean);
    }
    return HomePageItemUI::onResolveZUVCCControlSelector(target, name);
}

void GuildUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    HomePageItemUI::onNodeLoaded(node, loader);
    findMember("root");
    findMember("loading_mask");
    _container = findMember("node_pages");
    for (const auto& tab : kTabButtons) _tabs[tab.page] = findMember(tab.button);
    // The container's height becomes its own y: at y 900 the screens are made 900 high. This has
    // to precede selectTab, which hands the container's size to the screen it creates.
    if (engine::Node* container = _container.get()) {
        const engine::Vec2 at = container->getPosition();
        container->setContentSize(engine::Size(container->getContentSize().width, at.y));
        container->setPosition(kContainerX, at.y);
    }
    // Starts as if there were no team; the first team info reply makes refreshMode switch over if
    // there is one. Until then the root stays hidden, unless the module already knows a team.
    selectMode(true);
    selectTab(GuildPage_Join);
    setLoadingStatus(!GuildModule::getInstance()->isImInGuild());
}

int64_t GuildUI::sinceLast(RequestProtocol protocol) {
    return TimeModule::getLocalTime() - WebUtils::getInstance()->getProtoLastReqTime(protocol);
}

void GuildUI::requestChatHistory() {
    ChatModule::getInstance()->c2s_findChatHistroy(GuildModule::getInstance()->getMyGuild().guild_id);
}

// Null for a page outside the four, or when a screen's own newUI gives none.
engine::Node* GuildUI::createPage(GuildPage page, const engine::Size& size) const {
    switch (page) {
        case GuildPage_Create:
            return GuildCreateUI::newUI(size);
        case GuildPage_Join:
            return GuildListUI::newUI(size);
        case GuildPage_Chat:
            return GuildChatUI::newUI(size);
        case GuildPage_Team:
            return GuildInfoUI::newUI(size);
    }
    return nullptr;
}

void GuildUI::selectTab(GuildPage page) {
    // Opening the chat or team tab refreshes its data if the last request is more than
    // kTabRefreshSeconds old, so flipping between tabs does not send a request each time.
    if (page == GuildPage_Chat && sinceLast(RequestProtocol_ChatHistory) > kTabRefreshSeconds)
        requestChatHistory();
    if (page == GuildPage_Team && sinceLast(RequestProtocol_GuildGetInfo) > kTabRefreshSeconds)
        GuildModule::getInstance()->c2s_guildGetInfo(nullptr);
    _current = page;
    engine::Node* container = _container.get();
    if (container) container->setLocalZOrder(kContainerZ);
    for (auto& [key, ref] : _tabs) {
        engine::Node* button = ref.get();
        if (!button) continue;
        const bool selected = key == page;
        button->setLocalZOrder(selected ? kSelectedTabZ : kOtherTabZ);
        engine::Node* on = button->getChildByTag(kSelectedTag);
        if (on) on->setVisible(selected);
        // The unselected picture shows when the selected one is hidden or absent, so a button
        // without a selected child keeps its plain look even when chosen.
        if (engine::Node* off = button->getChildByTag(kUnselectedTag))
            off->setVisible(!(on && on->isVisible()));
    }
    // A screen is built once and then only shown or hidden. If creation fails nothing is stored,
    // and the next selection of the tab tries again.
    if (container && !_pages[page].get()) {
        if (engine::Node* screen = createPage(page, container->getContentSize())) {
            container->addChild(screen);
            if (page == GuildPage_Chat) screen->setPosition(engine::Vec2::ZERO);
            _pages[page] = screen;
        }
    }
    for (auto& [key, ref] : _pages)
        if (engine::Node* screen = ref.get()) screen->setVisible(key == page);
}

// Uses find so that asking for a tab not yet opened gives null without adding an entry to the map.
engine::Node* GuildUI::getPageScreen(GuildPage page) const {
    const auto it = _pages.find(page);
    return it == _pages.end() ? nullptr : it->second.get();
}

// Shows a button when its kind matches the mode. With noTeam false, Create gives true == false and
// is hidden, while Chat gives false == false and is shown. The current screen is left alone.
void GuildUI::selectMode(bool noTeam) {
    _noTeamMode = noTeam;
    for (auto& [key, ref] : _tabs)
        if (engine::Node* button = ref.get())
            button->setVisible((key == GuildPage_Create || key == GuildPage_Join) == noTeam);
}

void GuildUI::refreshMode() {
    GuildModule* guilds = GuildModule::getInstance();
    if (!guilds->isMyGuildInited()) return;
    if (engine::Node* mask = findMember("loading_mask")) mask->setVisible(false);
    if (!guilds->getMyGuild().guild_id.empty()) {
        guilds->c2s_guildGetMemberList(nullptr);
        // The tab changes only when the mode does, so a routine team info reply does not pull the
        // player off the tab in use. The member list is fetched again either way.
        if (_noTeamMode) {
            selectMode(false);
            selectTab(GuildPage_Chat);
        }
    } else if (!_noTeamMode) {
        selectMode(true);
        selectTab(GuildPage_Join);
    }
}

void GuildUI::setLoadingStatus(bool loading) {
    if (engine::Node* root = findMember("root")) root->setVisible(!loading);
}

void GuildUI::onProtoFinished(const ReqProtoEndEventArg* arg) {
    if (!arg) return;
    const bool ok = arg->level == WebReqErrLevel_Ok;
    GuildModule* guilds = GuildModule::getInstance();
    switch (arg->protocol) {
        case RequestProtocol_GuildGetInfo:
            if (ok) {
                refreshMode();
                setLoadingStatus(false);
            } else {
                setLoadingStatus(true);
            }
            break;
        case RequestProtocol_GuildCreate:
        case RequestProtocol_GuildExit:
            if (!ok) break;
            // Both cases read the outcome from the module rather than from the event: a team after
            // creation leads to the chat, no team after leaving leads to the join tab.
            selectMode(!guilds->isImInGuild());
            selectTab(guilds->isImInGuild() ? GuildPage_Chat : GuildPage_Join);
            if (arg->protocol == RequestProtocol_GuildCreate) guilds->c2s_guildGetMemberList(nullptr);
            break;
        case RequestProtocol_GuildAskJoinReply:
            if (!ok) break;
            // An answered join request may have changed both the members and the chat, so both are
            // fetched again.
            guilds->c2s_guildGetMemberList(nullptr);
            requestChatHistory();
            break;
        default:
            break;
    }
}

// Refreshes my team and the current tab's data when they are at least kPageRefreshSeconds old. For
// the join tab this is a type 0 search with the player's last level and no name, which fills the
// recommended teams.
void GuildUI::onBeforeSwitchToThisPage() {
    GuildModule* guilds = GuildModule::getInstance();
    if (sinceLast(RequestProtocol_GuildGetInfo) >= kPageRefreshSeconds) guilds->c2s_guildGetInfo(nullptr);
    if (_current == GuildPage_Join && sinceLast(RequestProtocol_GuildFind) >= kPageRefreshSeconds)
        guilds->c2s_guildFind(0, MPlayerData::getInstance()->getLastLevel(), "", nullptr);
    else if (_current == GuildPage_Chat && sinceLast(RequestProtocol_ChatHistory) >= kPageRefreshSeconds)
        requestChatHistory();
}

void GuildUI::onEnter() {
    HomePageItemUI::onEnter();
    // The check prevents a second listener, which would handle each event twice. The listener
    // holds a weak reference, so an event that arrives after the page is gone finds null and does
    // nothing.
    if (!_endListener) {
        engine::WeakRef<GuildUI> self(this);
        _endListener =
            engine::EventListenerCustom::create(CustomEvents::kWebProtoEnd, [self](engine::EventCustom* e) {
                if (GuildUI* page = self.get())
                    page->onProtoFinished(static_cast<ReqProtoEndEventArg*>(e->getUserData()));
            });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_endListener,
                                                                                                 1);
    }
    // Sent after the listener is in place, so that the end of this request cannot be missed.
    GuildModule::getInstance()->c2s_guildGetInfo(nullptr);
}

void GuildUI::onExit() {
    if (_endListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_endListener);
    // Cleared so that the next onEnter registers a new listener; with the old pointer kept, the
    // page would come back deaf to replies.
    _endListener = nullptr;
    HomePageItemUI::onExit();
    unscheduleUpdate();
}
