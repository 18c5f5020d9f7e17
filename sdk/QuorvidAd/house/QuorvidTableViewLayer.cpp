/*
 * Turns the placement's icon list into a row of prebuilt cells and serves them to a horizontal
 * table view. Layer reads the builder file, which binds the slide node, and then runs setContent,
 * which takes the placement and the current ad from the interstitial controller; both must be set
 * there before the strip is built. The table then calls back for count, size and cells, and a
 * touch goes to the controller as an ad index.
 */
#include "QuorvidAd/house/QuorvidTableViewLayer.h"

#include <cmath>
#include <new>

#include "QuorvidAd/house/HouseAdFileReader.h"
#include "QuorvidAd/house/QuorvidTableViewCell.h"
#include "QuorvidAd/house/ZuvAdLayerController.h"
#include "Tool/QuorvidTool.h"
#include "engine/2d/SpriteFrameCache.h"

QuorvidTableViewLayer* QuorvidTableViewLayer::createNode() {
    auto* layer = new (std::nothrow) QuorvidTableViewLayer();
    if (!layer) return nullptr;
    return engine::finishCreate(layer, layer->init());
}

QuorvidTableViewLayer* QuorvidTableViewLayer::Layer() {
    HouseAdFileReader reader(kClassName, [] { return createNode(); });
    if (!reader.hasFile(kFile)) return nullptr;
    auto* layer = reader.read<QuorvidTableViewLayer>(kFile);
    if (!layer) return nullptr;
    HouseAdFileReader::reportMissingNodes({{"nodeSlide", layer->_nodeSlide}});
    layer->setContent();
    return layer;
}

QuorvidTableViewLayer::~QuorvidTableViewLayer() {
    if (_tableView) {
        // The table calls back into this layer, so both links are cut before the layer and its
        // cells go.
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
    releaseCells();
}

void QuorvidTableViewLayer::releaseCells() {
    for (QuorvidTableViewCell* cell : _cells) cell->release();
    _cells.clear();
}

void QuorvidTableViewLayer::setContent() {
    releaseCells();
    ZuvAdLayerController* controller = ZuvAdLayerController::getInstance();
    QuorvidAd* placement = controller->getQuorvidAd();
    _iconPaths.clear();
    if (placement) {
        placement->updateIconCcbiPathArray();
        _iconPaths = placement->getIconCcbiPathArray();
    }
    // The ad on screen still counts here: with two packs one is removed below and one cell
    // remains, while a single pack hides the strip.
    if (_iconPaths.size() < 2) {
        setVisible(false);
        return;
    }
    setVisible(true);
    for (auto it = _iconPaths.begin(); it != _iconPaths.end(); ++it) {
        if (it->adIndex == controller->getCurAdIndex()) {
            _iconPaths.erase(it);
            break;
        }
    }
    for (const IconCcbiPathData& icon : _iconPaths) {
        QuorvidTableViewCell* cell = QuorvidTableViewCell::Layer();
        if (!cell) continue;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(icon.plistPath);
        cell->setContent(icon.ccbiPath);
        // This reference keeps the cell alive whenever the table does not hold it; releaseCells
        // gives it back.
        cell->retain();
        _cells.push_back(cell);
    }
    if (_cells.empty() || !_nodeSlide) {
        setVisible(false);
        return;
    }
    _cellSize = _cells.front()->getContentSize();
    _cellCount = static_cast<ssize_t>(_cells.size());
    _tableView = engine::TableView::create(this, _nodeSlide->getContentSize());
    _tableView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    _tableView->setDelegate(this);
    _nodeSlide->addChild(_tableView);
    _tableView->reloadData();
    // Three cells 100.5 wide give 301.5, floored to 301, so the content starts at -301 and slides
    // to 0.
    const float start = -std::floor(static_cast<float>(_cellCount) * _cellSize.width);
    _tableView->setContentOffset(engine::Vec2(start, 0.f));
    _tableView->setContentOffsetInDuration(engine::Vec2(0.f, 0.f), kSlideSec);
}

engine::TableViewCell* QuorvidTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The dequeued cell is ignored, since each index has its own prebuilt cell and none is
    // refilled.
    if (table) table->dequeueCell();
    QuorvidTool::AdLog("idx:%zd", idx);
    if (idx < 0 || static_cast<size_t>(idx) >= _cells.size()) return nullptr;
    return _cells[static_cast<size_t>(idx)];
}

void QuorvidTableViewLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    const ssize_t idx = cell->getIdx();
    QuorvidTool::AdLog("tableCellTouched:%zd", idx);
    // The icon's own ad index is sent, not the cell's position: with icons for ads 0 and 2 left,
    // touching cell 1 opens ad 2.
    if (idx >= 0 && static_cast<size_t>(idx) < _iconPaths.size())
        ZuvAdLayerController::getInstance()->changeInterstitialAdIndexLayer(
            _iconPaths[static_cast<size_t>(idx)].adIndex);
}

bool QuorvidTableViewLayer::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                          engine::Node* node) {
    if (target != this || name != "nodeSlide") return false;
    _nodeSlide = node;
    return true;
}

void QuorvidTableViewLayer::onEnter() {
    engine::Layer::onEnter();
    playAutoPlay();
}
