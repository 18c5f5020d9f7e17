/*
 * Runs the chat tab as a table over _shown, a filtered copy of the team's chat entries with a
 * blank spacer in row 0. newUI loads the layout and calls initUI, which fills _shown before the
 * table is created, because creating it reads the rows at once. Later changes arrive through the
 * request end event, where onRequestEnd takes a fresh team snapshot and then redraws the header or
 * the list. The time of the last ask is held twice: UserDefault feeds the countdown and
 * _lastAskTime feeds the button check. The event listener and the per-frame update live only
 * between onEnter and onExit.
 */
#include "components/Guild/GuildChatUI.h"

#include <algorithm>

#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/Guild/GuildChatUI_AskJoin.h"
#include "components/Guild/GuildChatUI_AskLives.h"
#include "components/Guild/GuildChatUI_AskLivesSender.h"
#include "components/Guild/GuildChatUI_Normal.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildPanels.h"
#include "components/Guild/WebProtocol.h"
#include "components/Guild/WebUtils.h"
#include "components/HomeUI/CountdownLabels.h"
#include "components/HomeUI/NavgationBar.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Social/UserInfoModule.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
// Registers the loader during static initialisation; the constant exists for that side effect and
// is not read here.
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildChatUILoader>("GuildChatUI");

constexpr float kRowWidth = 580.f;
constexpr float kSpacerHeight = 110.f;
constexpr float kRequestHeight = 104.f;
constexpr float kMessageHeight = 50.f;

bool isShownKind(ChatMsgType kind) {
    return kind == ChatMsgType_Message || kind == ChatMsgType_AskLives || kind == ChatMsgType_AskJoin;
}

int64_t serverNow() {
    return TimeModule::getInstance()->getServerTime();
}
}  // namespace

// The dynamic_cast gives null both for a failed read and for a root node of another class, so
// initUI only runs on a real GuildChatUI. Callers must expect null.
GuildChatUI* GuildChatUI::newUI(const engine::Size& size) {
    auto* screen = dynamic_cast<GuildChatUI*>(QCoreLayer::Layer(kFileName, size));
    if (!screen) {
        engine::log("GuildChatUI: %s could not be read; no team chat", kFileName);
        return nullptr;
    }
    screen->initUI();
    return screen;
}

// Keeps only a weak reference to the badge; refreshUI checks it, so a layout without one still
// works.
void GuildChatUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _badge = getCcbVarByName<GuildIcon>("head_icon");
}

zuvream::ControlHandler GuildChatUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    if (target == this && name == "onClickAskLives")
        return static_cast<zuvream::ControlHandler>(&GuildChatUI::onClickAskLives);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildChatUI::initUI() {
    _guild = GuildModule::getInstance()->getMyGuild();
    _tableHolder = findMember("tableview");
    if (engine::Node* loading = findMember("ccb_loading")) {
        loading->setCascadeOpacityEnabled(true);
        loading->setOpacity(0);
        loading->setVisible(true);
    }
    // Stays on until onChatListUpdate turns it off; the rows set next are those ChatModule already
    // holds.
    setLoadingStatus(true);
    setChatList(ChatModule::getInstance()->getChatList(_guild.guild_id));
    createTableView();
    _lastAskTime = engine::UserDefault::getInstance()->getLongForKey(kLastAskKey, 0);
    refreshUI();
}

void GuildChatUI::refreshUI() {
    CountdownLabels::setLabel(this, "lbl_guild_name", _guild.guild_name);
    if (GuildIcon* badge = _badge.get()) badge->setInfo(_guild.guild_icon);
}

// Builds the table once. A second call returns early, and so does a layout without the holder; in
// that case list updates still rebuild _shown and the badge count.
void GuildChatUI::createTableView() {
    engine::Node* holder = _tableHolder.get();
    if (!holder || _tableView) return;
    engine::TableView* table =
        GuildPanels::addTable(holder, this, this, engine::TableView::VerticalFillOrder::BOTTOM_UP);
    holder->setCascadeOpacityEnabled(true);
    _tableView = table;
    table->reloadData();
}

void GuildChatUI::setLoadingStatus(bool loading) {
    if (engine::Node* indicator = findMember("ccb_loading")) indicator->setVisible(loading);
}

void GuildChatUI::setChatList(const std::vector<ChatMsg>& list) {
    _shown.clear();
    // The spacer keeps the default kind Other, which the filter below drops from the list, so row
    // 0 is the only row of that kind. An empty history still gives one row and a badge of 0.
    ChatMsg spacer;
    spacer.sender_gender = 1;
    _shown.push_back(spacer);
    const std::string& me = WebUtils::getInstance()->getDeviceId();
    ChatModule* chat = ChatModule::getInstance();
    _openAsks = 0;
    for (const ChatMsg& msg : list) {
        if (!isShownKind(msg.catalog)) continue;
        _shown.push_back(msg);
        if (msg.catalog != ChatMsgType_AskLives) continue;
        // The entry carries only the id of its request; the current state comes from ChatModule on
        // each rebuild. The player's own asks and those already helped from this device id are
        // left out of the count.
        const AskLives ask = chat->getAskLives(msg.p1);
        const bool helped = std::find(ask.help_list.begin(), ask.help_list.end(), me) != ask.help_list.end();
        if (ask.help_list.size() <= static_cast<size_t>(kMaxHelpers) && ask.enable && ask.sender != me &&
            !helped)
            ++_openAsks;
    }
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    if (NavgationBar* bar = scene ? scene->getNavBar() : nullptr) bar->setGuildTag(false, _openAsks);
}

void GuildChatUI::onChatListUpdate() {
    setLoadingStatus(false);
    setChatList(ChatModule::getInstance()->getChatList(_guild.guild_id));
    engine::TableView* table = _tableView.get();
    if (!table) return;
    table->reloadData();
    // Only content taller than the view is moved; a shorter list keeps the offset it has after the
    // reload.
    if (table->getContainer() && table->getContainer()->getContentSize().height > table->getViewSize().height)
        table->setContentOffset(table->maxContainerOffset(), false);
}

engine::Size GuildChatUI::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    // Row 0 must be tested before the kinds, or the spacer would get the 50 of a message. A
    // spacer, one message and one lives request make 110 + 50 + 104 = 264 in height.
    if (idx == 0) return engine::Size(kRowWidth, kSpacerHeight);
    if (idx > 0 && static_cast<size_t>(idx) < _shown.size()) {
        const ChatMsgType kind = _shown[static_cast<size_t>(idx)].catalog;
        if (kind == ChatMsgType_AskLives || kind == ChatMsgType_AskJoin)
            return engine::Size(kRowWidth, kRequestHeight);
    }
    return engine::Size(kRowWidth, kMessageHeight);
}

ssize_t GuildChatUI::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_shown.size());
}

engine::TableViewCell* GuildChatUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A reused cell still holds the row of its earlier index; without this the old and the new row
    // would be drawn on top of each other.
    if (engine::Node* old = cell->getChildByTag(kRowTag)) old->removeFromParent();
    if (idx < 0 || static_cast<size_t>(idx) >= _shown.size()) return cell;
    const ChatMsg& msg = _shown[static_cast<size_t>(idx)];
    GuildChatUI_Item* item = nullptr;
    if (msg.catalog == ChatMsgType_AskLives) {
        if (msg.sender == WebUtils::getInstance()->getDeviceId())
            item = GuildChatUI_AskLivesSender::create();
        else
            item = GuildChatUI_AskLives::create();
    } else if (msg.catalog == ChatMsgType_AskJoin) {
        item = GuildChatUI_AskJoin::create();
    } else {
        // The spacer also lands here, because its kind is Other; it is hidden below but keeps its
        // height.
        item = GuildChatUI_Normal::create();
    }
    if (!item) return cell;
    cell->addChild(item, 0, kRowTag);
    item->setInfo(msg);
    cell->setCascadeOpacityEnabled(true);
    if (idx == 0) item->setVisible(false);
    return cell;
}

void GuildChatUI::onClickAskLives(engine::Ref*, engine::Control::EventType) {
    if (UserInfoModule::getInstance()->getGiftLivesCount() >= kFullInbox) {
        ToastUI::getInstance()->show(kInboxFullText);
        return;
    }
    // With a last ask at 1000, a tap at 15399 is 14399 seconds later and refused, while one at
    // 15400 passes. showCountdown reaches 0 at the same second, so the button appears just when a
    // tap is accepted.
    if (serverNow() - _lastAskTime <= kAskSpacingSeconds - 1) {
        ToastUI::getInstance()->show(kWaitText);
        return;
    }
    const int32_t busy = BustlingUI::getInstance()->show("");
    engine::WeakRef<GuildChatUI> self(this);
    // The reply may come after the screen is gone, so the callback holds it weakly. The stored
    // time is written and the busy indicator closed in either case; a failed ask leaves the time
    // alone, so the player can try again at once.
    GuildModule::getInstance()->c2s_guildAskLives([self, busy](bool ok) {
        if (ok) {
            const int64_t now = serverNow();
            engine::UserDefault::getInstance()->setLongForKey(kLastAskKey, now);
            if (GuildChatUI* screen = self.get()) screen->_lastAskTime = now;
        }
        BustlingUI::getInstance()->close(busy);
    });
}

void GuildChatUI::update(float dt) {
    _tickLeft -= dt;
    // _tickLeft starts at 0, so the first frame passes this test and the countdown does not wait a
    // second to appear.
    if (_tickLeft > 0.f) return;
    _tickLeft = 1.f;
    showCountdown();
}

void GuildChatUI::showCountdown() {
    const int64_t stored = engine::UserDefault::getInstance()->getLongForKey(kLastAskKey, 0);
    // Read from UserDefault each time, so a new ask shows on the next tick. The cap below matters
    // when the stored time is ahead of the server clock: stored 20000 at time 10000 leaves 24400,
    // shown as 14400, or 4:00:00.
    const int64_t remaining = stored + kAskSpacingSeconds - serverNow();
    if (engine::Node* ask = findMember("ask_normal")) ask->setVisible(remaining <= 0);
    if (engine::Node* cd = findMember("ask_cd")) cd->setVisible(remaining > 0);
    if (remaining > 0)
        CountdownLabels::showHoursMinutesSeconds(
            this, {"cd_hours", "cd_min", "cd_seconds"},
            static_cast<int>(std::min<int64_t>(remaining, kAskSpacingSeconds)));
}

void GuildChatUI::onEnter() {
    QCoreLayer::onEnter();
    // The listener is registered with a fixed priority and so is not tied to this node's life;
    // onExit has to remove it. Clearing the pointer there lets a later onEnter register again.
    if (!_endListener) {
        engine::WeakRef<GuildChatUI> self(this);
        _endListener =
            engine::EventListenerCustom::create(CustomEvents::kWebProtoEnd, [self](engine::EventCustom* e) {
                auto* arg = static_cast<ReqProtoEndEventArg*>(e->getUserData());
                if (GuildChatUI* screen = self.get())
                    if (arg) screen->onRequestEnd(arg->protocol, arg->level);
            });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_endListener,
                                                                                                 1);
    }
    scheduleUpdate();
}

void GuildChatUI::onExit() {
    if (_endListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_endListener);
    _endListener = nullptr;
    unscheduleUpdate();
    QCoreLayer::onExit();
}

void GuildChatUI::onRequestEnd(int protocol, int level) {
    // Taken before the level check, so even a failed request leaves _guild current. After leaving
    // a team, the list below is then fetched for the new snapshot's id and not for the old team.
    _guild = GuildModule::getInstance()->getMyGuild();
    if (level != WebReqErrLevel_Ok) return;
    switch (protocol) {
        case RequestProtocol_GuildCreate:
            refreshUI();
            break;
        case RequestProtocol_ChatHistory:
        case RequestProtocol_GuildAskLivesHelp:
        case RequestProtocol_GuildExit:
            onChatListUpdate();
            break;
        case RequestProtocol_GuildAskLives:
            // The new ask is not in the local history yet. This request's own end event comes back
            // here as ChatHistory and redraws the list.
            ChatModule::getInstance()->c2s_findChatHistroy(_guild.guild_id);
            break;
        default:
            break;
    }
}
