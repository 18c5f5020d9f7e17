/*
 * Shows the player's own team and keeps it current with copies taken from GuildModule. newUI reads
 * the layout and runs initUI once, which copies team and members, builds the table and prepares
 * the remove popup. From onEnter to onExit a listener hears the end of web requests and has the
 * matching data copied again. The table asks this class for its rows, and a tapped row comes back
 * through showKick, which records the member that onClickKick later removes. Callbacks that need
 * the screen hold it weakly and check it before use.
 */
#include "components/Guild/GuildInfoUI.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/Guild/GuildEditUI.h"
#include "components/Guild/GuildMemberItemUI.h"
#include "components/Guild/GuildPanels.h"
#include "components/Guild/WebProtocol.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/MsgBoxUI.h"
#include "components/PromptBox/ToastUI.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "extesions/BlankButton.h"

namespace {
// Evaluated for its side effect: the loader is registered during static initialization, before any
// layout that names the class is read.
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildInfoUILoader>("GuildInfoUI");

// Stored as the popup node's tag. Visibility can't tell the two states apart, because closeKick
// leaves the node visible while its "out" animation plays.
enum KickPopupState { KickPopup_Closed = 0, KickPopup_Open = 1 };
}  // namespace

// The cast gives null both when the layer is missing and when the file's root is another class, so
// one check covers both.
GuildInfoUI* GuildInfoUI::newUI(const engine::Size& size) {
    auto* screen = dynamic_cast<GuildInfoUI*>(QCoreLayer::Layer(kFileName, size));
    if (!screen) {
        engine::log("GuildInfoUI: %s could not be read; no my-team screen", kFileName);
        return nullptr;
    }
    screen->initUI();
    return screen;
}

// Only names asked for on this screen itself are matched here. The popup's button has no entry and
// is bound by hand in initUI.
zuvream::ControlHandler GuildInfoUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    if (target == this) {
        if (name == "onClickLeave") return static_cast<zuvream::ControlHandler>(&GuildInfoUI::onClickLeave);
        if (name == "onClickEdit") return static_cast<zuvream::ControlHandler>(&GuildInfoUI::onClickEdit);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildInfoUI::initUI() {
    GuildModule* guilds = GuildModule::getInstance();
    _team = guilds->getMyGuild();
    _members = guilds->getGuildMemberList();
    _tableView = GuildPanels::createTable(findMember("tableview"), this, this);
    if (QCoreLayer* kick = getCcbVarByName<QCoreLayer>("ccb_kick")) {
        kick->setVisible(false);
        kick->setTag(KickPopup_Closed);
        _kick = kick;
    }
    // An empty list counts as still loading: 0 members fades the indicator in, 1 or more fades it
    // out.
    setLoadingStatus(guilds->getGuildMemberCount() < 1);
    BlankButton* catcher = BlankButton::create();
    engine::WeakRef<GuildInfoUI> self(this);
    catcher->setActionOnTouchBegan([self](engine::Node*) {
        if (GuildInfoUI* screen = self.get()) screen->closeKick();
        return false;
    });
    addChild(catcher);
    // Moves the popup behind the catcher in the child list, so that it is drawn over it. The
    // retain is needed because _kick is weak: removeFromParent may drop the last reference, and
    // the popup would be gone before addChild takes it again.
    if (QCoreLayer* kick = _kick.get()) {
        kick->retain();
        kick->removeFromParent();
        addChild(kick);
        kick->release();
        kick->bindControlSelector(this, "btn_kick",
                                  static_cast<engine::Control::Handler>(&GuildInfoUI::onClickKick));
    }
    refreshUI();
}

// Copies only the team again. _members stays as it was, so a caller with a newer list must store
// it first, as onFindGuildFinished does.
void GuildInfoUI::refreshUI() {
    _team = GuildModule::getInstance()->getMyGuild();
    GuildPanels::showTeam(this, _team, _members);
    // Asked on each refresh, so a change of administrator shows in the buttons once the next
    // handled request ends.
    const bool admin = GuildModule::getInstance()->isImAdmin();
    if (engine::Node* clear = findMember("btn_celar_chat")) clear->setVisible(admin);
    if (engine::Node* edit = findMember("btn_edit")) edit->setVisible(admin);
}

// The running fade is stopped first, otherwise a quick change from loading to finished would leave
// two fades setting the same opacity. The node stays visible throughout; only its opacity hides
// it.
void GuildInfoUI::setLoadingStatus(bool loading) {
    engine::Node* indicator = findMember("ccb_loading");
    if (!indicator) return;
    indicator->setVisible(true);
    indicator->stopAllActions();
    if (loading)
        indicator->runAction(engine::FadeIn::create(GuildPanels::kFadeSeconds));
    else
        indicator->runAction(engine::FadeOut::create(GuildPanels::kFadeSeconds));
}

void GuildInfoUI::onFindGuildFinished() {
    setLoadingStatus(false);
    // Replaced before the reload, because the table's row count and row contents are both read
    // from _members.
    _members = GuildModule::getInstance()->getGuildMemberList();
    if (engine::TableView* table = _tableView.get()) table->reloadData();
    refreshUI();
}

engine::Size GuildInfoUI::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t GuildInfoUI::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_members.size());
}

// A recycled cell already carries its row under kRowTag and is only refilled; a new cell gets a
// new row. If the row's layout fails to load, the cell is still returned, just empty.
engine::TableViewCell* GuildInfoUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    GuildMemberItemUI* row = nullptr;
    if (cell) {
        row = dynamic_cast<GuildMemberItemUI*>(cell->getChildByTag(GuildPanels::kRowTag));
    } else {
        row = dynamic_cast<GuildMemberItemUI*>(
            QCoreLayer::Layer(GuildMemberItemUI::kFileName,
                              LoaderMap{{"GuildMemberItemUI", GuildMemberItemUILoader::create()}}));
        cell = engine::TableViewCell::create();
        if (row) cell->addChild(row, 0, GuildPanels::kRowTag);
    }
    // With 3 members, idx 2 is filled, while idx 3 leaves the row as it was.
    if (row && idx >= 0 && static_cast<size_t>(idx) < _members.size())
        row->setInfo(_team, _members[static_cast<size_t>(idx)], this, static_cast<int>(idx));
    cell->setCascadeOpacityEnabled(true);
    return cell;
}

// A call while the popup is open is ignored, so _kickTarget stays with the member the popup was
// opened for.
void GuildInfoUI::showKick(GuildMemberItemUI* row) {
    QCoreLayer* kick = _kick.get();
    if (!kick || !row || kick->getTag() == KickPopup_Open) return;
    _kickTarget = row->getMemberInfo().device_id;
    GuildPanels::placeBesideRow(kick, row);
    kick->setVisible(true);
    kick->playAnim("show");
    kick->setTag(KickPopup_Open);
}

// Leaves _kickTarget set, since the question box may still be waiting for its answer after the
// popup has closed.
void GuildInfoUI::closeKick() {
    QCoreLayer* kick = _kick.get();
    if (!kick || kick->getTag() == KickPopup_Closed) return;
    kick->playAnim("out");
    kick->setTag(KickPopup_Closed);
}

void GuildInfoUI::onClickKick(engine::Ref*, engine::Control::EventType) {
    if (_kickTarget.empty()) return;
    MsgBoxUI* box = MsgBoxUI::newUI();
    if (!box) return;
    engine::WeakRef<GuildInfoUI> self(this);
    // The answer comes after this method may have returned, so the screen and the target are
    // checked again. The reply callback needs only the busy id and works even if the screen is
    // gone by then.
    box->show(kAskTitle, kKickText, [self](int answer) {
        GuildInfoUI* screen = self.get();
        if (answer != MsgBoxUI::kAnswerYes || !screen || screen->_kickTarget.empty()) return;
        const int32_t busy = BustlingUI::getInstance()->show("");
        GuildModule::getInstance()->c2s_guildMemberKick(screen->_kickTarget, [busy](bool ok) {
            BustlingUI::getInstance()->close(busy);
            ToastUI::getInstance()->show(ok ? kSuccessText : kFailedText);
        });
        // Emptied once the request is sent, so another tap on the button or another yes finds no
        // target and sends nothing.
        screen->_kickTarget.clear();
        screen->closeKick();
    });
}

void GuildInfoUI::onClickLeave(engine::Ref*, engine::Control::EventType) {
    MsgBoxUI* box = MsgBoxUI::newUI();
    if (!box) return;
    // Captures nothing of the screen, so the answer and the reply can both arrive after it has
    // been removed.
    box->show(kAskTitle, kLeaveText, [](int answer) {
        if (answer != MsgBoxUI::kAnswerYes) return;
        const int32_t busy = BustlingUI::getInstance()->show("");
        GuildModule::getInstance()->c2s_guildExit([busy](bool ok) {
            BustlingUI::getInstance()->close(busy);
            ToastUI::getInstance()->show(ok ? kSuccessText : kFailedText);
        });
    });
}

void GuildInfoUI::onClickEdit(engine::Ref*, engine::Control::EventType) {
    if (GuildEditUI* form = GuildEditUI::newUI()) form->show(nullptr);
}

void GuildInfoUI::onEnter() {
    QCoreLayer::onEnter();
    // A listener that is still registered is kept; a second one would handle each event twice.
    if (_endListener) return;
    engine::WeakRef<GuildInfoUI> self(this);
    _endListener =
        engine::EventListenerCustom::create(CustomEvents::kWebProtoEnd, [self](engine::EventCustom* e) {
            // The cast is unchecked: whoever dispatches kWebProtoEnd must attach a
            // ReqProtoEndEventArg or null.
            auto* arg = static_cast<ReqProtoEndEventArg*>(e->getUserData());
            GuildInfoUI* screen = self.get();
            if (!screen || !arg) return;
            // New team info redraws just the panel and buttons. A member list or a removal changes
            // the rows too, so it takes the longer path with a reload. Other protocols are
            // ignored.
            if (arg->protocol == RequestProtocol_GuildGetInfo)
                screen->refreshUI();
            else if (arg->protocol == RequestProtocol_GuildGetMembers ||
                     arg->protocol == RequestProtocol_GuildMemberKick)
                screen->onFindGuildFinished();
        });
    // A fixed-priority listener isn't tied to a node's lifetime, so onExit has to remove it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_endListener, 1);
}

void GuildInfoUI::onExit() {
    if (_endListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_endListener);
    // Cleared so that the next onEnter registers a new listener and the plain pointer is not used
    // after removal.
    _endListener = nullptr;
    QCoreLayer::onExit();
}
