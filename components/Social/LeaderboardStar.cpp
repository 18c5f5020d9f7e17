/*
 * Shows the tournament ranking in one popup that is kept between openings. open attaches it to the
 * prompt layer and calls setContent, which brings the module up to date, copies its players into
 * _rows and reloads the table; the table then asks for sizes and cells, which are filled from
 * those copies. The pinned copy of the player's row is placed again on every scroll and every
 * frame. The close button plays the out timeline, at whose end close stops the countdown, passes
 * the callback on and detaches the popup.
 */
#include "components/Social/LeaderboardStar.h"

#include <cstdio>

#include "Sound.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "ccb/ModalScreen.h"
#include "common/support/CustomEvents.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/PushNotificationTips.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/RankListUI.h"
#include "engine/2d/Label.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {

constexpr const char* kHomeKey = "LeaderboardStar";
const engine::Size kFirstRowSize(470.f, 69.f);
const engine::Size kRowSize(470.f, 63.f);

// Returns a reference to the pointer itself, so getInstance and resetForTest change the same one.
LeaderboardStar*& slot() {
    static LeaderboardStar* instance = nullptr;
    return instance;
}

// Copies the fields, so cells can be refilled during scrolling without going back to the module's
// messages. The message's stars are a float and the row's an int; a plain cast of an out-of-range
// float would be undefined, hence clampedCast.
LeaderboardStarRow rowOf(const ProtoCommon::LeaderboardPlayer& player) {
    LeaderboardStarRow row;
    row.name = player.name();
    row.isMe = player.isself();
    row.botIndex = player.botindex();
    row.stars = engine::clampedCast<int>(player.stars());
    row.starBudget = player.pendingstars();
    row.rank = player.rank();
    return row;
}

// The row file's screen: the member itself or the root read into it.
LeaderboardStarItem* itemIn(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* item = dynamic_cast<LeaderboardStarItem*>(node)) return item;
    for (engine::Node* child : node->getChildren())
        if (auto* item = dynamic_cast<LeaderboardStarItem*>(child)) return item;
    return nullptr;
}

}  // namespace

LeaderboardStar* LeaderboardStar::getInstance() {
    LeaderboardStar*& instance = slot();
    if (instance) return instance;
    REGISTER_SINGLETON_RESET(LeaderboardStar);
    instance = dynamic_cast<LeaderboardStar*>(
        readScreenWith(kFileName, {{"LeaderboardStar", LeaderboardStarLoader::create()}}));
    // The slot stays null after a failed read, so the next call tries again. Callers have to
    // handle null.
    if (!instance) {
        engine::log("LeaderboardStar: %s could not be read; no tournament table", kFileName);
        return nullptr;
    }
    // Without this reference, removeFromParent in close could drop the last one and leave the slot
    // pointing at a destroyed popup.
    instance->retain();
    return instance;
}

void LeaderboardStar::resetForTest() {
    LeaderboardStar*& instance = slot();
    if (!instance) return;
    // Detached while the slot still holds its reference, and released only then.
    instance->removeFromParent();
    instance->release();
    instance = nullptr;
}

void LeaderboardStar::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _mePop = itemIn(findMember("me_pop"));
    _tableHolder = findMember("tableview");
    _anchorTop = findMember("anchor_shown_top");
    _anchorBottom = findMember("anchor_shown_bottom");
    ModalScreen::fitPanel(this, "controlNode");
    // The scale of color_layer becomes the factor for the row height in refreshSlefInfoPlanePos;
    // without that node it stays 1.
    if (engine::Node* colour = findMember("color_layer")) _rowScale = colour->getScale();
    // Every touch is the popup's; a drag anywhere scrolls the list.
    engine::WeakRef<LeaderboardStar> self(this);
    // The table does not exist yet, as setContent makes it at the first open. It is therefore
    // looked up when a touch comes, not passed in now.
    ModalScreen::swallowTouchesIntoTable(this, [self]() -> engine::TableView* {
        LeaderboardStar* popup = self.get();
        return popup ? popup->_tableView.get() : nullptr;
    });
}

zuvream::ControlHandler LeaderboardStar::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&LeaderboardStar::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void LeaderboardStar::open(std::function<void()> callback) {
    _closeCallback = std::move(callback);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    setContent();
    playAnim("show");
    // Read after setContent, which recalculates the tournament, so the countdown is started only
    // for one that is still running.
    if (LeaderboardModule::getInstance()->getStatus() == LeaderboardStatus_Running) {
        // The first scheduled tick comes a second later; this one keeps the label from showing an
        // old time until then.
        timerTick();
        engine::WeakRef<LeaderboardStar> self(this);
        schedule(
            [self](float) {
                if (LeaderboardStar* popup = self.get()) popup->timerTick();
            },
            1.f, kTickKey);
    }
    // Paired with the animateIn in close, which uses the same key.
    MHomeLayer::animateOut(kHomeKey);
}

void LeaderboardStar::setContent() {
    LeaderboardModule* tournament = LeaderboardModule::getInstance();
    tournament->recalculateLeaderborad();
    // Done before the players, the rank and the status are read below, so that they show the state
    // after the payout.
    if (tournament->getStatus() == LeaderboardStatus_Ended) tournament->getReward();

    _rows.clear();
    std::vector<ProtoCommon::LeaderboardPlayer*> players;
    tournament->getPlayerList(players);
    for (const ProtoCommon::LeaderboardPlayer* player : players) _rows.push_back(rowOf(*player));

    engine::Node* holder = _tableHolder.get();
    // Made once and reused by later openings. Without a holder there is no table, and the rest of
    // the popup is still filled.
    if (!_tableView.get() && holder) {
        engine::TableView* table = RankListUI::createRankTable(*holder, this);
        table->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        holder->addChild(table);
        _tableView = table;
    }
    // Must follow the refill of _rows, since the reload takes the row count and contents from it.
    if (engine::TableView* table = _tableView.get()) table->reloadData();

    _selfRank = tournament->getMyRank();
    if (LeaderboardStarItem* me = _mePop.get())
        if (const ProtoCommon::LeaderboardPlayer* mine = tournament->getMyInfo()) me->setInfo(rowOf(*mine));
    // Asked again because getReward may have changed it: the end sprite belongs to the Collected
    // state, not to Ended.
    const int status = tournament->getStatus();
    if (engine::Node* node = findMember("timer_lbl_cd"))
        node->setVisible(status == LeaderboardStatus_Running);
    if (engine::Node* node = findMember("timer_sprite_end"))
        node->setVisible(status == LeaderboardStatus_Collected);
}

void LeaderboardStar::timerTick() {
    const int64_t left =
        LeaderboardModule::getInstance()->getExpiredTime() - TimeModule::getInstance()->getServerTime();
    int hours = 0, minutes = 0, seconds = 0;
    TimeModule::formatTime(left, hours, minutes, seconds);
    if (auto* label = getCcbVarByName<engine::Label>("timer_lbl_cd")) {
        char text[64];
        // Five hours, three minutes and nine seconds come out as "05 : 03 : 09".
        std::snprintf(text, sizeof text, "%02d : %02d : %02d", hours, minutes, seconds);
        label->setString(text);
    }
}

engine::Size LeaderboardStar::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return idx == 0 ? kFirstRowSize : kRowSize;
}

ssize_t LeaderboardStar::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.size());
}

engine::TableViewCell* LeaderboardStar::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    LeaderboardStarItem* row = nullptr;
    if (cell) {
        // A reused cell already carries its row, found by the tag set when it was made; only the
        // contents are replaced below.
        row = dynamic_cast<LeaderboardStarItem*>(cell->getChildByTag(kRowTag));
    } else {
        cell = engine::TableViewCell::create();
        row = dynamic_cast<LeaderboardStarItem*>(QCoreLayer::Layer(LeaderboardStarItem::kFileName));
        if (row) {
            row->playAnim("def");
            row->setTag(kRowTag);
            row->setPosition(engine::Vec2(2.f, 0.f));
            cell->addChild(row);
        }
    }
    // If the row's file could not be read, the cell is returned empty, so the table still gets a
    // cell for the index.
    if (row && idx >= 0 && static_cast<size_t>(idx) < _rows.size())
        row->setInfo(_rows[static_cast<size_t>(idx)]);
    cell->setCascadeOpacityEnabled(true);
    return cell;
}

void LeaderboardStar::scrollViewDidScroll(engine::ScrollView*) {
    refreshSlefInfoPlanePos();
}

// Finds where the player's row lies in the scrolled list, limits that height to the span between
// the anchors and moves the pinned row there. The comparison is made in world coordinates because
// the list, the anchors and the pinned row may have different parents.
void LeaderboardStar::refreshSlefInfoPlanePos() {
    if (_selfRank < 0) return;
    LeaderboardStarItem* me = _mePop.get();
    engine::TableView* table = _tableView.get();
    engine::Node* top = _anchorTop.get();
    engine::Node* bottom = _anchorBottom.get();
    if (!me || !table || !top || !bottom || !me->getParent()) return;
    engine::Node* container = table->getContainer();
    if (!container || !container->getParent()) return;
    const float rowHeight = me->getContentSize().height * _rowScale;
    // Heights grow upwards from the container's origin, so of 50 rows rank 49 lies at the bottom
    // with offset 0, and rank 9 lies 49 - 9 = 40 row heights above it.
    const engine::Vec2 inList(container->getPositionX(),
                              container->getPositionY() + rowHeight * static_cast<float>(49 - _selfRank));
    const engine::Vec2 world = container->getParent()->convertToWorldSpace(inList);
    const float topY = top->getParent()->convertToWorldSpace(top->getPosition()).y;
    const float bottomY = bottom->getParent()->convertToWorldSpace(bottom->getPosition()).y;
    engine::Vec2 placed = world;
    // With anchors at 200 and 900, a row at 1200 is held at 900, one at 50 at 200, and one at 600
    // stays.
    if (placed.y <= bottomY) placed.y = bottomY;
    if (placed.y >= topY) placed.y = topY;
    const engine::Vec2 local = me->getParent()->convertToNodeSpace(placed);
    me->setPosition(engine::Vec2(me->getPositionX(), local.y));
}

// Covers moves that send no scroll event, such as the anchors moving along with the popup.
void LeaderboardStar::update(float) {
    refreshSlefInfoPlanePos();
}

void LeaderboardStar::onCloseClick(engine::Ref*, engine::Control::EventType) {
    Sound::shared()->playSoundEffect("sg_shop_1.mp3");
    engine::WeakRef<LeaderboardStar> self(this);
    playAnim("out", [self] {
        if (LeaderboardStar* popup = self.get()) popup->close();
    });
}

void LeaderboardStar::close() {
    unschedule(kTickKey);
    std::function<void()> callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The flag is stored before the tips open, so this path is taken once per saved settings. The
    // tips then receive the callback in place of the direct call below, with an empty function
    // standing in for a missing one.
    if (!settings->getBoolForKey(kNotificationTipsKey, false) &&
        PushNotificationTips::isCanShowNotificationsTips()) {
        settings->setBoolForKey(kNotificationTipsKey, true);
        PushNotificationTips::createNotificationTips(
            callback ? callback : [] {}, PushNotificationTips_Leaderboard);
    } else if (callback) {
        callback();
    }
    removeFromParent();
    MHomeLayer::animateIn(kHomeKey);
}

void LeaderboardStar::onEnter() {
    QCoreLayer::onEnter();
    scheduleUpdate();
    engine::WeakRef<LeaderboardStar> self(this);
    _renameListener =
        engine::EventListenerCustom::create(CustomEvents::kUserNameRenamed, [self](engine::EventCustom*) {
            LeaderboardStar* popup = self.get();
            if (popup && popup->getParent())
                if (LeaderboardStarItem* me = popup->_mePop.get()) me->refreshUI();
        });
    // A fixed-priority listener is not bound to a node, so it would outlast the popup's time on
    // screen if onExit did not remove it. Each onEnter makes a new one.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_renameListener,
                                                                                             1);
}

void LeaderboardStar::onExit() {
    unscheduleUpdate();
    if (_renameListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_renameListener);
        _renameListener = nullptr;
    }
    QCoreLayer::onExit();
}
