/*
 * Lists teams the player can join and switches between two lists kept by GuildModule: the
 * recommended teams and those found by name. Searches are sent without a reply callback; their end
 * arrives as a web event, which onEnter listens for and which leads to onFindGuildFinished. That
 * enables the search button again and copies the list that fits the text in the edit box. A row's
 * view button opens a shared popup beside it through viewGuildShow, and the popup's own button
 * then fetches the full team.
 */
#include "components/Guild/GuildListUI.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/Guild/GuildListItemUI.h"
#include "components/Guild/GuildPanels.h"
#include "components/Guild/GuildViewUI.h"
#include "components/Guild/WebProtocol.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "extesions/BlankButton.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildListUILoader>("GuildListUI");

// Held in the popup node's tag, which viewGuildShow and viewGuildClose test before they play an
// animation.
enum ViewPopupState { ViewPopup_Closed = 0, ViewPopup_Open = 1 };
// Passed to c2s_guildFind as plain numbers, so the values must stay in step with what it accepts.
enum FindType { FindType_Recommended = 0, FindType_ByName = 1 };

// Taken off the anchor's width only: an anchor 400 wide gives an edit box 384 wide.
constexpr float kEditBoxInset = 16.f;
}  // namespace

GuildListUI* GuildListUI::newUI(const engine::Size& size) {
    auto* screen = dynamic_cast<GuildListUI*>(QCoreLayer::Layer(kFileName, size));
    if (!screen) {
        engine::log("GuildListUI: %s could not be read; no team can be joined", kFileName);
        return nullptr;
    }
    screen->initUI();
    return screen;
}

// Works byte by byte and keeps the length: "a(b);c" becomes "a*b**c". The starred characters are
// all ASCII, so the bytes of multi-byte UTF-8 letters are left alone.
std::string GuildListUI::starred(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c != '\0' && std::string(kStarredChars).find(c) != std::string::npos) c = '*';
    return out;
}

void GuildListUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    findMember("search_enable");
    findMember("search_disable");
}

zuvream::ControlHandler GuildListUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    if (target == this) {
        if (name == "onClickSearch") return static_cast<zuvream::ControlHandler>(&GuildListUI::onClickSearch);
        if (name == "onClickDel") return static_cast<zuvream::ControlHandler>(&GuildListUI::onClickDel);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildListUI::initUI() {
    // Set from the start because the request for recommended teams goes out further down; the
    // search button is freed when that request ends.
    showSearchPending(true);
    _teams = GuildModule::getInstance()->getFindedGuildList();
    BlankButton* catcher = BlankButton::create();
    engine::WeakRef<GuildListUI> self(this);
    catcher->setActionOnTouchBegan([self](engine::Node*) {
        if (GuildListUI* screen = self.get()) screen->viewGuildClose();
        return false;
    });
    // The catcher takes its place in the node tree from the layout's anchor. Without that anchor
    // it is not added, and touches elsewhere don't close the popup.
    if (engine::Node* anchor = findMember("anchor_blankbutton")) anchor->addChild(catcher);
    if (QCoreLayer* popup = getCcbVarByName<QCoreLayer>("guild_viewguild")) {
        popup->setTag(ViewPopup_Closed);
        // The button sits inside the nested popup and has no entry in this screen's resolver, so
        // it is bound here.
        popup->bindControlSelector(this, "btn_view",
                                   static_cast<engine::Control::Handler>(&GuildListUI::onClickOpenView));
        _viewPopup = popup;
    }
    _tableView = GuildPanels::createTable(findMember("tableview"), this, this);
    // Sent after the table exists, as the end of the request reloads it. The level narrows the
    // recommendation and the name stays empty.
    GuildModule::getInstance()->c2s_guildFind(FindType_Recommended,
                                              MPlayerData::getInstance()->getLastLevel(), "", nullptr);
    if (engine::Node* anchor = findMember("anchor_input"); anchor && anchor->getParent()) {
        const engine::Size size = anchor->getContentSize();
        engine::EditBox* box = engine::EditBox::create(engine::Size(size.width - kEditBoxInset, size.height),
                                                       "share_ui_0000.png");
        if (box) {
            // The box copies the anchor's anchor point and position and joins the same parent, so
            // both share one coordinate space and the box lies where the layout put the anchor.
            box->setAnchorPoint(anchor->getAnchorPoint());
            box->setPosition(anchor->getPosition());
            anchor->getParent()->addChild(box);
            box->setFontColor(engine::Color3B(255, 255, 255));
            box->setPlaceHolder("Enter Name");
            box->setMaxLength(15);
            box->setFontSize(38.f);
            box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
            box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
            box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
            box->setDelegate(this);
            _editBox = box;
        }
    }
    if (engine::Node* loading = findMember("ccb_loading")) {
        // Needed for the zero opacity to reach the children too; without it they would still be
        // drawn.
        loading->setCascadeOpacityEnabled(true);
        loading->setOpacity(0);
    }
}

// The pending state has no field of its own: it is the visibility of "search_disable". If the
// layout lacks that node, this is false and searches are not held back.
bool GuildListUI::isSearchPending() const {
    engine::Node* off = findMember("search_disable");
    return off && off->isVisible();
}

void GuildListUI::showSearchPending(bool pending) {
    if (engine::Node* off = findMember("search_disable")) off->setVisible(pending);
    if (engine::Node* on = findMember("search_enable")) on->setVisible(!pending);
}

// Sends nothing; it copies a list the module already holds. Typing can therefore switch lists at
// once, before any search has been made.
void GuildListUI::showList(bool found) {
    GuildModule* guilds = GuildModule::getInstance();
    _teams = found ? guilds->getFindedGuildList() : guilds->getRecommendGuildList();
    if (engine::TableView* table = _tableView.get()) table->reloadData();
}

void GuildListUI::onClickSearch(engine::Ref*, engine::Control::EventType) {
    // One request at a time: taps are dropped until onFindGuildFinished shows the enabled button
    // again.
    if (isSearchPending()) return;
    engine::EditBox* box = _editBox.get();
    const std::string text = box ? box->getText() : "";
    if (text.empty()) return;
    GuildModule::getInstance()->c2s_guildFind(FindType_ByName, MPlayerData::getInstance()->getLastLevel(),
                                              text, nullptr);
    showSearchPending(true);
}

void GuildListUI::onFindGuildFinished() {
    showSearchPending(false);
    engine::EditBox* box = _editBox.get();
    // The event doesn't say which kind of search ended, so the text now in the box decides: "abc"
    // shows the found teams, an empty box the recommended ones.
    showList(box && !box->getText().empty());
    if (engine::TableView* table = _tableView.get()) {
        // The fade has to start from nothing, or the new rows would show at full strength for a
        // moment.
        table->setOpacity(0);
        table->runAction(engine::FadeIn::create(GuildPanels::kFadeSeconds));
    }
}

void GuildListUI::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    showList(!text.empty());
}

// Replaces one for one, so the text can't grow past the box's length limit.
void GuildListUI::editBoxReturn(engine::EditBox* box) {
    if (box) box->setText(starred(box->getText()));
}

void GuildListUI::editBoxEditingDidBegin(engine::EditBox*) {
    viewGuildClose();
}

void GuildListUI::onClickDel(engine::Ref*, engine::Control::EventType) {
    if (engine::EditBox* box = _editBox.get()) box->setText("");
    // Called directly so that the recommended list returns whether or not setText reports a change
    // to the delegate.
    showList(false);
}

engine::Size GuildListUI::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t GuildListUI::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_teams.size());
}

engine::TableViewCell* GuildListUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    GuildListItemUI* row = nullptr;
    if (cell) {
        row = dynamic_cast<GuildListItemUI*>(cell->getChildByTag(GuildPanels::kRowTag));
    } else {
        row = dynamic_cast<GuildListItemUI*>(QCoreLayer::Layer(GuildListItemUI::kFileName));
        cell = engine::TableViewCell::create();
        if (row) cell->addChild(row, 0, GuildPanels::kRowTag);
    }
    // With 5 teams, idx 4 is filled and idx 5 is skipped, which leaves a reused row with its
    // former team.
    if (row && idx >= 0 && static_cast<size_t>(idx) < _teams.size())
        row->setInfo(_teams[static_cast<size_t>(idx)], this);
    // Lets the table's fade in onFindGuildFinished pass through the cell to its row.
    cell->setCascadeOpacityEnabled(true);
    return cell;
}

void GuildListUI::viewGuildShow(GuildListItemUI* row) {
    QCoreLayer* popup = _viewPopup.get();
    if (!popup || !row || popup->getTag() == ViewPopup_Open) return;
    // A copy, because the table may refill the row with another team while the popup is open.
    _viewed = row->getGuildInfo();
    GuildPanels::placeBesideRow(popup, row);
    popup->playAnim("show");
    popup->setTag(ViewPopup_Open);
}

// _viewed is kept, so a tap on the popup's button during the "out" animation still has a team id
// to ask for.
void GuildListUI::viewGuildClose() {
    QCoreLayer* popup = _viewPopup.get();
    if (!popup || popup->getTag() == ViewPopup_Closed) return;
    popup->playAnim("out");
    popup->setTag(ViewPopup_Closed);
}

void GuildListUI::onClickOpenView(engine::Ref*, engine::Control::EventType) {
    const int32_t busy = BustlingUI::getInstance()->show("");
    engine::WeakRef<GuildListUI> self(this);
    // A null team means the request failed and leads to a message instead of the team view. The
    // popup closes in both cases. Just that last step needs this screen, so the result is shown
    // even if the player has left the tab.
    GuildModule::getInstance()->c2s_guildGetInfoFull(
        _viewed.guild_id, [self, busy](const GuildModule::GuildItem* team,
                                       const std::vector<GuildModule::GuildMember>* members) {
            BustlingUI::getInstance()->close(busy);
            if (team) {
                if (GuildViewUI* view = GuildViewUI::newUI()) view->show(team, members, nullptr);
            } else {
                ToastUI::getInstance()->show(kViewFailedText);
            }
            if (GuildListUI* screen = self.get()) screen->viewGuildClose();
        });
}

void GuildListUI::onEnter() {
    QCoreLayer::onEnter();
    // Guards against registering twice; onExit resets the pointer, so each new entry gets one
    // listener.
    if (_endListener) return;
    engine::WeakRef<GuildListUI> self(this);
    _endListener =
        engine::EventListenerCustom::create(CustomEvents::kWebProtoEnd, [self](engine::EventCustom* e) {
            auto* arg = static_cast<ReqProtoEndEventArg*>(e->getUserData());
            // Only the end of a team search matters here; the row's join request reports through
            // its own callback.
            if (GuildListUI* screen = self.get())
                if (arg && arg->protocol == RequestProtocol_GuildFind) screen->onFindGuildFinished();
        });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_endListener, 1);
}

void GuildListUI::onExit() {
    if (_endListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_endListener);
    _endListener = nullptr;
    QCoreLayer::onExit();
}
