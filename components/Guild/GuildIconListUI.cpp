/*
 * Lets the player mark one badge in a scrolling table and reports the marked number on closing.
 * onNodeLoaded finds the nodes and fills the number list, show puts the popup up and builds the
 * table, and the table then asks this class for its rows. A tap on a badge goes through
 * onGuildIconClick, which stores the number in _chosen and moves the single marker there. close
 * hands _chosen to the opener and removes the popup after its animation.
 */
#include "components/Guild/GuildIconListUI.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildPanels.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildIconListUILoader>("GuildIconListUI");
}  // namespace

GuildIconListUI* GuildIconListUI::newUI() {
    auto* popup = dynamic_cast<GuildIconListUI*>(readScreenWith(kFileName, {}));
    if (!popup) engine::log("GuildIconListUI: %s could not be read; no badge can be chosen", kFileName);
    return popup;
}

void GuildIconListUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    _tableHolder = findMember("tableview");
    _marker = getCcbVarByName<QCoreLayer>("select_tag");
    // Nothing is marked at first, so the marker stays hidden until the first tap.
    if (QCoreLayer* marker = _marker.get()) marker->setVisible(false);
    ModalScreen::fitPanel(this, "controlNode");
    _numbers.clear();
    // Fills the list with 0 to 26, so each number equals its position.
    for (int i = 0; i < kBadgeCount; ++i) _numbers.push_back(i);
}

zuvream::ControlHandler GuildIconListUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this) {
        if (name == "onClickConfirm")
            return static_cast<zuvream::ControlHandler>(&GuildIconListUI::onClickConfirm);
        if (name == "onClickClose")
            return static_cast<zuvream::ControlHandler>(&GuildIconListUI::onClickClose);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildIconListUI::show(const std::function<void(int)>& callback) {
    _closeCallback = callback;
    playAnim("open");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    createTableView();
}

void GuildIconListUI::createTableView() {
    engine::Node* holder = _tableHolder.get();
    // The _tableView test keeps a second show from adding another table over the first.
    if (!holder || _tableView) return;
    engine::TableView* table =
        GuildPanels::addTable(holder, this, this, engine::TableView::VerticalFillOrder::TOP_DOWN);
    holder->setCascadeOpacityEnabled(true);
    _tableView = table;
    // The marker scrolls with the rows.
    if (QCoreLayer* marker = _marker.get()) {
        // Leaving its parent drops the parent's reference, which could free the marker; the extra
        // one keeps it alive until the container has taken it.
        marker->retain();
        marker->removeFromParent();
        if (engine::Node* container = table->getContainer()) container->addChild(marker, 1);
        marker->release();
    }
    table->reloadData();
}

engine::Size GuildIconListUI::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowSize, kRowSize);
}

ssize_t GuildIconListUI::numberOfCellsInTableView(engine::TableView*) {
    // Integer division: 27 / 4 gives 6 rows.
    return static_cast<ssize_t>(_numbers.size() / kColumns);
}

// Rows are recycled while scrolling. The four badges are built once per new cell, and their
// numbers are set on each call, since a reused cell still shows those of its former row.
engine::TableViewCell* GuildIconListUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        cell->setCascadeOpacityEnabled(true);
        // The badges keep this callback for as long as their cell lives, so it refers to the popup
        // weakly.
        engine::WeakRef<GuildIconListUI> self(this);
        for (int column = 0; column < kColumns; ++column) {
            auto* badge = dynamic_cast<GuildIcon*>(QCoreLayer::Layer(GuildIcon::kFileName));
            if (!badge) continue;
            // Centres each badge in its 110-wide column after the left margin of 6: column 0 lies
            // at x = 61, column 3 at x = 391, and y is 55.
            badge->setPosition(kRowLeft + kRowSize * (static_cast<float>(column) + 0.5f), kRowSize * 0.5f);
            // The tag is how the loop below finds the badge of a column again in a reused cell.
            badge->setTag(column);
            badge->setClickEnabled(true);
            badge->setClickCallback([self](GuildIcon* tapped) {
                if (GuildIconListUI* popup = self.get()) popup->onGuildIconClick(tapped);
            });
            cell->addChild(badge);
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        // Row 2, column 3 gives 2 * 4 + 3 = 11. A column whose badge could not be loaded has no
        // tagged child and is passed over.
        const size_t at = static_cast<size_t>(idx) * kColumns + static_cast<size_t>(column);
        if (auto* badge = dynamic_cast<GuildIcon*>(cell->getChildByTag(column)))
            if (idx >= 0 && at < _numbers.size()) badge->setInfo(_numbers[at]);
    }
    return cell;
}

void GuildIconListUI::onGuildIconClick(GuildIcon* badge) {
    if (!badge) return;
    // Stored before the marker is checked, so the choice counts even if the marker cannot be
    // shown.
    _chosen = badge->getInfo();
    QCoreLayer* marker = _marker.get();
    if (!marker || !marker->getParent() || !badge->getParent()) return;
    // The badge's position is relative to its cell and the marker's to the table's container, so
    // the point is converted through world space.
    const engine::Vec2 world = badge->getParent()->convertToWorldSpace(badge->getPosition());
    const engine::Vec2 at = marker->getParent()->convertToNodeSpace(world);
    marker->setVisible(true);
    // y grows upwards, so subtracting moves the marker down: a badge at (61, 55) in the container
    // puts it at (91, 25).
    marker->setPosition(at.x + kMarkerOffset, at.y - kMarkerOffset);
    marker->playAnim("head_ok");
}

void GuildIconListUI::close() {
    if (_closing) return;
    // Set before the callback runs, so a close called from inside it returns at once.
    _closing = true;
    std::function<void(int)> callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback(_chosen);
    playAnim("close");
    CoreFunc::delayNodeFunction([this] { removeFromParent(); }, this, getAnimTime("close"));
}
