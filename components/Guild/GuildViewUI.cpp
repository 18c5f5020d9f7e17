/*
 * Shows one team and its members as a modal screen and lets the player ask to join it. newUI reads
 * and fits the layout, show copies the data in and puts the screen up, and close plays it out and
 * removes it. The member table pulls its rows from the screen's own copy of the members, so that
 * copy has to be set before the table is built or reloaded. While on stage the screen also listens
 * for the end of web requests and redraws the team panel when team info has arrived.
 */
#include "components/Guild/GuildViewUI.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/Guild/GuildPanels.h"
#include "components/Guild/GuildViewItemUI.h"
#include "components/Guild/WebProtocol.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildViewUILoader>("GuildViewUI");
}  // namespace

GuildViewUI* GuildViewUI::newUI() {
    auto* screen = dynamic_cast<GuildViewUI*>(QCoreLayer::Layer(kFileName));
    if (!screen) {
        engine::log("GuildViewUI: %s could not be read; no team can be viewed", kFileName);
        return nullptr;
    }
    screen->initUI();
    return screen;
}

void GuildViewUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

void GuildViewUI::initUI() {
    ModalScreen::fitPanel(this, "controlNode");
}

zuvream::ControlHandler GuildViewUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    if (target == this) {
        if (name == "onClickJoin") return static_cast<zuvream::ControlHandler>(&GuildViewUI::onClickJoin);
        if (name == "onClickClose") return static_cast<zuvream::ControlHandler>(&GuildViewUI::onClickClose);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildViewUI::show(const GuildModule::GuildItem* team,
                       const std::vector<GuildModule::GuildMember>* members,
                       const std::function<void()>& closeCallback) {
    _team = team ? *team : GuildModule::GuildItem{};
    _members = members ? *members : std::vector<GuildModule::GuildMember>{};
    _closeCallback = closeCallback;
    playAnim("in");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    // The first show builds the table with this screen as data source and delegate. A later show
    // finds it still there and reloads it, since its rows were made from the previous members.
    if (!_tableView)
        _tableView = GuildPanels::createTable(findMember("tableview"), this, this);
    else if (engine::TableView* table = _tableView.get())
        table->reloadData();
    refreshUI();
}

void GuildViewUI::refreshUI() {
    GuildPanels::showTeam(this, _team, _members);
}

engine::Size GuildViewUI::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t GuildViewUI::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_members.size());
}

// A recycled cell already holds its row under kRowTag; a new cell gets one read from the layout
// file. Both paths then fill the row from _members at idx. If the row's file cannot be read, an
// empty cell is returned, so the table still gets a cell.
engine::TableViewCell* GuildViewUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    GuildViewItemUI* row = nullptr;
    if (cell) {
        row = dynamic_cast<GuildViewItemUI*>(cell->getChildByTag(GuildPanels::kRowTag));
    } else {
        row = dynamic_cast<GuildViewItemUI*>(QCoreLayer::Layer(
            GuildViewItemUI::kFileName, LoaderMap{{"GuildViewItemUI", GuildViewItemUILoader::create()}}));
        cell = engine::TableViewCell::create();
        if (row) cell->addChild(row, 0, GuildPanels::kRowTag);
    }
    if (row && idx >= 0 && static_cast<size_t>(idx) < _members.size())
        row->setInfo(_members[static_cast<size_t>(idx)], static_cast<int>(idx), _team);
    cell->setCascadeOpacityEnabled(true);
    return cell;
}

void GuildViewUI::onClickJoin(engine::Ref*, engine::Control::EventType) {
    // A full team is refused here with a toast, before anything is sent. The count comes from the
    // team record's own member list, not from _members.
    if (_team.guild_member_list.size() >= GuildPanels::kJoinLimit) {
        ToastUI::getInstance()->show(GuildPanels::kTeamFullText);
        return;
    }
    const int32_t busy = BustlingUI::getInstance()->show("sending ...");
    // The reply comes later, when this screen may already be gone, so the callback holds a weak
    // reference. The busy box and the toast do not depend on the screen: the box is closed by the
    // number its show returned, and the screen is closed only if it still exists. It closes on
    // failure as well as success.
    engine::WeakRef<GuildViewUI> self(this);
    GuildModule::getInstance()->c2s_guildAskJoin(_team.guild_id, [self, busy](bool ok) {
        BustlingUI::getInstance()->close(busy);
        ToastUI::getInstance()->show(ok ? kSentText : kSendFailedText);
        if (GuildViewUI* screen = self.get()) screen->close();
    });
}

void GuildViewUI::close() {
    // The callback is taken out of the member before it runs, so a close made from inside it, or a
    // second close, finds none and cannot run it again. The explicit null is needed because a
    // moved-from std::function may still hold something.
    std::function<void()> callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
    playAnim("out");
    // Removal waits for the length of the "out" timeline; removing at once would cut the animation
    // off.
    CoreFunc::delayNodeFunction([this] { removeFromParent(); }, this, getAnimTime("out"));
}

void GuildViewUI::onEnter() {
    QCoreLayer::onEnter();
    // One listener at a time: entering again while one is registered adds no second, which would
    // redraw twice per event.
    if (_endListener) return;
    engine::WeakRef<GuildViewUI> self(this);
    _endListener =
        engine::EventListenerCustom::create(CustomEvents::kWebProtoEnd, [self](engine::EventCustom* e) {
            auto* arg = static_cast<ReqProtoEndEventArg*>(e->getUserData());
            if (GuildViewUI* screen = self.get())
                if (arg && arg->protocol == RequestProtocol_GuildGetInfo) screen->refreshUI();
        });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_endListener, 1);
}

void GuildViewUI::onExit() {
    // The listener was added with a fixed priority and is not tied to this node, so it is taken
    // off by hand. Clearing the pointer lets the next onEnter register a new one.
    if (_endListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_endListener);
    _endListener = nullptr;
    QCoreLayer::onExit();
}
