/*
 * Runs the rank-list popup from reading its screen to its removal. popup reads the file,
 * onNodeLoaded finds the nodes and builds the table and the three champions, and open puts the
 * popup on the prompt layer, shows the list the module already has and asks for a newer one. When
 * the update event comes, _rows and _self are copied again and the table reloads. The table leaves
 * the player's own row blank, and a separate plane is moved over that place, held between two
 * anchors. Closing plays the out animations first, then runs the callback and removes the popup.
 */
#include "components/Social/RankListUI.h"

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "common/support/CustomEvents.h"
#include "components/Social/RankRisesUI.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RankListUILoader>("RankListUI");

constexpr float kFadeSeconds = 0.3f;

// A position is in the parent's space, so the parent converts it; a node without a parent gives
// its position as it is.
engine::Vec2 worldOf(engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
}  // namespace

RankListUI* RankListUI::popup(const std::function<void()>& callback) {
    auto* popup = dynamic_cast<RankListUI*>(readScreenWith(kFileName, {}));
    if (!popup) {
        engine::log("RankListUI: %s could not be read; no rank list", kFileName);
        return nullptr;
    }
    popup->open(callback);
    return popup;
}

void RankListUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _mePop = getCcbVarByName<RankListItem>("me_pop");
    _anchorTop = findMember("anchor_shown_top");
    _anchorBottom = findMember("anchor_shown_bottom");
    _loading = findMember("loading");
    for (const char* name : {"controlNode", "cloth_left", "cloth_right", "cloth_top"})
        ModalScreen::fitPanel(this, name);

    _champions.clear();
    QCoreSpine* left = QCoreSpine::createSpine("spine_champions", 1.f);
    QCoreSpine* right = QCoreSpine::createSpine("spine_champions", 1.f);
    QCoreSpine* top = QCoreSpine::createWithBinaryFile("spine_champions_1.skel", "spine_champions.atlas", 1.f);
    // Flipped left to right, so the same spine serves both sides.
    if (right) right->setScale(-1.f, 1.f);
    const char* cloths[] = {"cloth_left", "cloth_right", "cloth_top"};
    QCoreSpine* champions[] = {left, right, top};
    for (int i = 0; i < 3; ++i) {
        engine::Node* cloth = findMember(cloths[i]);
        if (champions[i] && cloth) cloth->addChild(champions[i]);
        // A champion that failed to load is stored as well, which keeps 0 as left, 1 as right and
        // 2 as top; open and onCloseClick rely on these indices.
        _champions.emplace_back(champions[i]);
    }

    if (engine::Node* holder = findMember("tableview")) {
        engine::TableView* table = createRankTable(*holder, this);
        holder->addChild(table);
        _tableView = table;
    }
}

zuvream::ControlHandler RankListUI::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&RankListUI::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void RankListUI::copyFromModule() {
    RankListModule* module = RankListModule::getInstance();
    // Copies, so a later fetch does not change the row count under the table before the popup has
    // handled the update event.
    _rows = module->getRankList();
    _self = module->getSelfRankInfo();
    if (RankListItem* me = _mePop.get()) me->setInfo(_self);
}

void RankListUI::open(const std::function<void()>& callback) {
    _closeCallback = callback;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    scheduleUpdate();
    // In place before requestRankList below, which can finish and send its event inside the call.
    // The parent test in the callback skips a popup already taken off its layer.
    if (!_updateListener) {
        engine::WeakRef<RankListUI> self(this);
        _updateListener = engine::EventListenerCustom::create(CustomEvents::kRankListUpdated,
                                                              [self](engine::EventCustom*) {
                                                                  RankListUI* popup = self.get();
                                                                  if (popup && popup->getParent())
                                                                      popup->onRankListUpdated();
                                                              });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_updateListener,
                                                                                                 1);
    }
    copyFromModule();

    // Every touch is the popup's; a drag anywhere scrolls the list.
    engine::WeakRef<RankListUI> self(this);
    ModalScreen::swallowTouchesIntoTable(this, [self]() -> engine::TableView* {
        RankListUI* popup = self.get();
        return popup ? popup->_tableView.get() : nullptr;
    });

    engine::TableView* table = _tableView.get();
    // The table starts invisible in both cases. With rows it fades in below; without, it stays
    // hidden until onRankListUpdated.
    if (table) table->setOpacity(0);
    engine::Node* loading = _loading.get();
    // Without a list _self has nothing to show either, so only the loading indicator is seen.
    if (_rows.empty()) {
        if (loading) {
            loading->setVisible(true);
            loading->setOpacity(255);
        }
        if (RankListItem* me = _mePop.get()) me->setVisible(false);
    } else {
        if (table) {
            table->runAction(engine::FadeIn::create(kFadeSeconds));
            table->reloadData();
        }
        if (loading) loading->setOpacity(0);
        if (RankListItem* me = _mePop.get()) me->setVisible(true);
    }

    playAnim("in");
    // Each champion is tested by itself, so one that did not load leaves the others playing.
    if (QCoreSpine* left = _champions.size() > 0 ? _champions[0].get() : nullptr) left->play("in", false, 0);
    if (QCoreSpine* right = _champions.size() > 1 ? _champions[1].get() : nullptr) right->play("in", false, 0);
    if (QCoreSpine* top = _champions.size() > 2 ? _champions[2].get() : nullptr) top->play("leader_in", false, 0);
    if (auto* indicator = dynamic_cast<QCoreLayer*>(loading)) indicator->playAnim("x");

    RankListModule* module = RankListModule::getInstance();
    // This may already have run onRankListUpdated by the time it returns, so the test below asks
    // for the state anew instead of using what was known before.
    module->requestRankList();
    // Within the fetch spacing (or for a player without a list) no fetch
    // starts and no update comes: the indicator must not wait for one.
    if (!module->isFetching() && _rows.empty() && getParent()) fadeOutLoading();
    GTUserCustomIntDicMgr::getInstance()->alterRankListEnterTimes(1);
}

void RankListUI::fadeOutLoading() {
    if (engine::Node* loading = _loading.get()) {
        // Ends a fade still running from an earlier call, since open and the update event can both
        // ask for one.
        loading->stopAllActions();
        loading->runAction(engine::FadeOut::create(kFadeSeconds));
    }
}

void RankListUI::onRankListUpdated() {
    copyFromModule();
    // The event follows failed fetches too, so the list may still be empty, and then the plane
    // stays hidden.
    if (RankListItem* me = _mePop.get()) me->setVisible(!_rows.empty());
    if (engine::TableView* table = _tableView.get()) {
        table->runAction(engine::FadeIn::create(kFadeSeconds));
    }
    fadeOutLoading();
    if (engine::TableView* table = _tableView.get()) table->reloadData();

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int lastRank = settings->getIntegerForKey(kLastRankKey, kDefaultLastRank);
    const int ownRank = _self.rank;
    // A smaller rank is a better place: with 12 stored, a new rank of 7 opens the rise screen from
    // 12 to 7, while 12 again, or no place at all (-1), opens nothing.
    if (ownRank >= 0 && ownRank < lastRank)
        if (RankRisesUI* rise = RankRisesUI::popup()) rise->open(lastRank, ownRank, nullptr);
    settings->setIntegerForKey(kLastRankKey, ownRank);
}

engine::Size RankListUI::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kCellWidth, kCellHeight);
}

ssize_t RankListUI::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.size());
}

engine::TableViewCell* RankListUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    RankListItem* row = nullptr;
    if (cell) {
        row = dynamic_cast<RankListItem*>(cell->getChildByTag(kRowTag));
    } else {
        cell = engine::TableViewCell::create();
        row = dynamic_cast<RankListItem*>(QCoreLayer::Layer(kRowFileName));
        if (row) {
            row->playAnim("def");
            row->setTag(kRowTag);
            cell->addChild(row);
        }
    }
    // A recycled row keeps its former visibility and texts, so both are set for each entry.
    // Fillers leave an empty line, and so does the own row, whose place the plane covers.
    if (row && idx >= 0 && static_cast<size_t>(idx) < _rows.size()) {
        const RankListModule::Member& member = _rows[static_cast<size_t>(idx)];
        row->setVisible(!member.isOwnRow && !member.isFiller);
        row->setInfo(member);
    }
    // Lets a change of the cell's opacity reach the row inside it, which the fade of the table
    // depends on.
    cell->setCascadeOpacityEnabled(true);
    return cell;
}

void RankListUI::scrollViewDidScroll(engine::ScrollView*) {
    // Moves the plane within the scroll itself, so it does not trail the rows by a frame.
    refreshSelfPlanePos();
}

void RankListUI::update(float) {
    // Covers moves that come without a scroll event, such as a changed row count or a moving
    // panel.
    refreshSelfPlanePos();
}

void RankListUI::refreshSelfPlanePos() {
    RankListItem* me = _mePop.get();
    engine::TableView* table = _tableView.get();
    engine::Node* top = _anchorTop.get();
    engine::Node* bottom = _anchorBottom.get();
    // The plane stays where it is until the nodes it is measured against are all there.
    if (!me || !me->getParent() || !table || !top || !bottom) return;
    engine::Node* container = table->getContainer();
    if (!container) return;
    const int n = static_cast<int>(_rows.size());
    // An own row without a place is the last one in the list, hence n - 1.
    const int r = _self.rank == -1 ? n - 1 : _self.rank;
    // The container's origin is at the bottom and row 0 at the top, so rows are counted from the
    // end: with 11 rows, rank 2 lies 8 cell heights up and the last row, 10, at 0.
    const engine::Vec2 row =
        container->convertToWorldSpace(engine::Vec2(0.f, static_cast<float>(n - 1 - r) * kCellHeight));
    const engine::Vec2 topAt(row.x, worldOf(top).y);
    const engine::Vec2 bottomAt(row.x, worldOf(bottom).y);
    // Keeps the plane between the anchors in world height. With the bottom at 100 and the top at
    // 600, a row at 300 is followed exactly, one at 700 holds the plane at 600 and one at 50 holds
    // it at 100.
    engine::Vec2 placed = bottomAt;
    if (row.y > bottomAt.y) placed = row.y < topAt.y ? row : topAt;
    // The clamping was done in world coordinates, while setPosition expects the parent's.
    me->setPosition(me->getParent()->convertToNodeSpace(placed));
}

void RankListUI::onCloseClick(engine::Ref* sender, engine::Control::EventType) {
    // Disabled at once, so a second tap during the out animation cannot start another close.
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    Sound::shared()->playSoundEffect("sg_shop_1.mp3");
    if (QCoreSpine* left = _champions.size() > 0 ? _champions[0].get() : nullptr) left->play("out", false, 0);
    if (QCoreSpine* right = _champions.size() > 1 ? _champions[1].get() : nullptr) right->play("out", false, 0);
    if (QCoreSpine* top = _champions.size() > 2 ? _champions[2].get() : nullptr) top->play("leader_out", false, 0);
    engine::WeakRef<RankListUI> self(this);
    // The popup has to stay until the animation is over, so close runs from its callback; the weak
    // reference covers a popup that was removed earlier.
    playAnim("out", [self] {
        if (RankListUI* popup = self.get()) popup->close();
    });
}

void RankListUI::close() {
    // Moved out and cleared before it runs, so a callback that leads back into close is not called
    // a second time. The removal comes last because it may destroy the popup, after which no
    // member may be touched.
    std::function<void()> callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
    removeFromParent();
}

void RankListUI::onExit() {
    // Undoes open's scheduleUpdate and its listener, which would otherwise stay registered with
    // the dispatcher after the popup has left.
    unscheduleUpdate();
    if (_updateListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_updateListener);
        _updateListener = nullptr;
    }
    QCoreLayer::onExit();
}
