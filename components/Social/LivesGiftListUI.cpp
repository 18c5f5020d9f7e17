/*
 * Shows the stored gifts as a table and lets the player use them one by one. The table, the badge
 * and the empty note all work from _gifts, a copy of the store's list, so code that replaces the
 * copy must also bring those three up to date. newUI loads the page and initUI finds its nodes;
 * entering the scene adds two event listeners and refreshes, and leaving removes them. A finished
 * use request or a gift-used event refreshes at once, while a tap on a row deletes its gift,
 * starts the heart and reloads the table after a delay.
 */
#include "components/Social/LivesGiftListUI.h"

#include "extesions/AnimationController.h"
#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/Guild/GuildPanels.h"
#include "components/Guild/WebProtocol.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/NavgationBar.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Social/LivesGiftItemUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<LivesGiftListUILoader>("LivesGiftListUI");

MMainUsedScene* uiScene() { return TQSceneMng::getInstance()->getUIScene(); }
}  // namespace

LivesGiftListUI* LivesGiftListUI::newUI(const engine::Size& size) {
    // The cast gives null both when the file does not read and when its root is of another class,
    // so one test covers the two.
    auto* page = dynamic_cast<LivesGiftListUI*>(QCoreLayer::Layer(kFileName, size));
    if (!page) {
        engine::log("LivesGiftListUI: %s could not be read; no gifted-lives page", kFileName);
        return nullptr;
    }
    page->initUI();
    return page;
}

void LivesGiftListUI::initUI() {
    _tableHolder = findMember("tableview");
    _noGifts = findMember("node_nogifts");
    // Copied before the note, the badge and the table are set up, since they count its entries.
    _gifts = UserInfoModule::getInstance()->getLivesGiftList();
    showEmptyNote();
    setBadge();
    createTableView();
}

void LivesGiftListUI::createTableView() {
    engine::Node* holder = _tableHolder.get();
    // A second call adds no second table. Without the holder the page has none at all, which is
    // why the other methods test _tableView before using it.
    if (!holder || _tableView) return;
    _tableView = GuildPanels::createTable(holder, this, this);
}

zuvream::ControlHandler LivesGiftListUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this && name == "onClickAskLive")
        return static_cast<zuvream::ControlHandler>(&LivesGiftListUI::onClickAskLive);
    return HomePageItemUI::onResolveZUVCCControlSelector(target, name);
}

void LivesGiftListUI::setBadge() {
    MMainUsedScene* scene = uiScene();
    if (NavgationBar* bar = scene ? scene->getNavBar() : nullptr) bar->setGiftLifeCnt(static_cast<int>(_gifts.size()));
}

void LivesGiftListUI::showEmptyNote() {
    if (engine::Node* note = _noGifts.get()) note->setVisible(_gifts.empty());
}

void LivesGiftListUI::refresh() {
    _gifts = UserInfoModule::getInstance()->getLivesGiftList();
    setBadge();
    if (engine::TableView* table = _tableView.get()) table->reloadData();
    showEmptyNote();
}

void LivesGiftListUI::onEnter() {
    HomePageItemUI::onEnter();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The callbacks hold the page weakly, so an event that outlives the page finds null and does
    // nothing.
    engine::WeakRef<LivesGiftListUI> self(this);
    // The null tests keep a repeated onEnter from adding a second pair of listeners, which would
    // run the refresh twice for one event.
    if (!_endListener) {
        _endListener = engine::EventListenerCustom::create(CustomEvents::kWebProtoEnd, [self](engine::EventCustom* e) {
            auto* arg = static_cast<ReqProtoEndEventArg*>(e->getUserData());
            if (LivesGiftListUI* page = self.get())
                if (arg) page->onRequestEnd(arg->protocol, arg->level);
        });
        events->addEventListenerWithFixedPriority(_endListener, 1);
    }
    if (!_usedListener) {
        _usedListener = engine::EventListenerCustom::create(CustomEvents::kGiftLifeUsed, [self](engine::EventCustom*) {
            if (LivesGiftListUI* page = self.get()) page->refresh();
        });
        events->addEventListenerWithFixedPriority(_usedListener, 1);
    }
    // Off the scene the page does not listen, so gifts that came or went meanwhile are picked up
    // here.
    refresh();
}

void LivesGiftListUI::onExit() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Listeners with a fixed priority are not tied to a node and have to be removed by hand.
    // Clearing the pointers lets the next onEnter create new ones.
    if (_endListener) events->removeEventListener(_endListener);
    if (_usedListener) events->removeEventListener(_usedListener);
    _endListener = nullptr;
    _usedListener = nullptr;
    HomePageItemUI::onExit();
}

void LivesGiftListUI::onRequestEnd(int protocol, int level) {
    // Ends with another level change nothing. A chat history's end only starts
    // c2s_livesGiftUseAll; the list itself is copied again when the end of one of the two use
    // requests, or kGiftLifeUsed, arrives.
    if (level != 0) return;
    if (protocol == RequestProtocol_LivesGiftUseAll || protocol == RequestProtocol_LivesGiftUse) {
        refresh();
    } else if (protocol == RequestProtocol_ChatHistory) {
        UserInfoModule::getInstance()->c2s_livesGiftUseAll(nullptr);
    }
}

void LivesGiftListUI::onClickAskLive(engine::Ref*, engine::Control::EventType) {
    MMainUsedScene* scene = uiScene();
    if (HomePages* pages = scene ? scene->getHomePage() : nullptr) pages->turn2page(HomePage_Guild, false);
}

void LivesGiftListUI::onGiftItemUIClick(LivesGiftItemUI* row) {
    if (!row) return;
    MPlayerData* player = MPlayerData::getInstance();
    // With infinite lives still running or the lives full, a gift would be wasted: it stays in the
    // store and the player only sees the toast.
    if (!player->isInfinitLifeExpired() || player->isLifeFull()) {
        ToastUI::getInstance()->show(kLivesFullText);
        return;
    }
    // The gift and the start point are taken by value before the store changes; from here on the
    // row itself is not needed.
    const UserInfoModule::LivesGiftItem gift = row->getLivesItem();
    engine::Vec2 start = row->getHeartFlyWorldPos();
    // The gift's removal is on disk before its heart flies: one that cannot be
    // saved gives no life, so it is never used twice.
    if (!UserInfoModule::getInstance()->deleteGiftLife(gift.giftId)) {
        engine::log("gifted lives: the use of gift %s could not be saved; no life given",
                    gift.giftId.c_str());
        return;
    }
    AnimationController::getInstance()->addLifeAnim(1, start);
    // The copy and the badge change at once, the table later: with three gifts the badge drops to
    // 2 while the used row stays on screen until the delayed reload.
    _gifts = UserInfoModule::getInstance()->getLivesGiftList();
    setBadge();
    engine::WeakRef<LivesGiftListUI> self(this);
    // The page may be gone when the 0.55 seconds are over, so the callback looks it up through the
    // weak reference and tests the table as well.
    CoreFunc::delayNodeFunction(
        [self] {
            if (LivesGiftListUI* page = self.get()) {
                if (engine::TableView* table = page->_tableView.get()) table->reloadData();
                page->showEmptyNote();
            }
        },
        this, kReloadDelay);
}

engine::Size LivesGiftListUI::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t LivesGiftListUI::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_gifts.size());
}

engine::TableViewCell* LivesGiftListUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A recycled cell already carries a row, found by its tag; only a new cell reads the row's
    // file. If that fails, the cell is returned blank rather than null.
    engine::TableViewCell* cell = table->dequeueCell();
    LivesGiftItemUI* row = nullptr;
    if (cell) {
        row = dynamic_cast<LivesGiftItemUI*>(cell->getChildByTag(kRowTag));
    } else {
        cell = engine::TableViewCell::create();
        row = dynamic_cast<LivesGiftItemUI*>(QCoreLayer::Layer(LivesGiftItemUI::kFileName));
        if (row) {
            row->setTag(kRowTag);
            cell->addChild(row);
        }
    }
    // A recycled row still shows an earlier gift, so it is filled on each use. The range test
    // keeps an index past the end of a shortened _gifts from being read.
    if (row && idx >= 0 && static_cast<size_t>(idx) < _gifts.size()) row->setInfo(_gifts[static_cast<size_t>(idx)], this);
    cell->setCascadeOpacityEnabled(true);
    return cell;
}
