/*
 * Builds one route piece from its UI file and fills it with level buttons borrowed from MMapData.
 * Loading turns the children of "levelNode" into placeholders and makes one number label for each;
 * refreshUi then borrows the buttons, and recycleLevelNode hands them back. Placeholders, labels
 * and buttons share one index i, which stands for level _startLevel + i. The start level must
 * therefore be set before refreshUi runs.
 */
#include "components/HomeUI/Map/MapItemCell.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "ccb/QCoreLayer.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

MapItemCell* MapItemCell::create(int kind) {
    auto* cell = new (std::nothrow) MapItemCell();
    if (!cell) return nullptr;
    if (!cell->initWithIdx(kind)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

MapItemCell::~MapItemCell() {
    for (engine::Node* placeholder : _placeholders) placeholder->release();
}

bool MapItemCell::initWithIdx(int kind) {
    if (!engine::Node::init()) return false;
    char name[32];
    // Kinds count from 0 and the files from 1, so kind 0 loads "Map_route_1".
    std::snprintf(name, sizeof(name), kFileFormat, kind + 1);
    _layer = QCoreLayer::Layer(name);
    if (!_layer) return false;
    addChild(_layer);
    _layer->setResetAuto(true);
    setContentSize(_layer->getContentSize());
    _levelNode = _layer->getCcbVarByName<engine::Node>("levelNode");
    _labelNode = _layer->getCcbVarByName<engine::Node>("labelNode");
    if (!_levelNode || !_labelNode) return false;
    const std::vector<engine::Node*> children = _levelNode->getChildren();
    // Walks the children backwards so that index 0 is the lowest level: children A, B, C become
    // placeholders C, B, A. Each is retained here and released in the destructor.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->retain();
        _placeholders.push_back(*it);
    }
    for (size_t i = 0; i < _placeholders.size(); ++i) {
        engine::Label* label = engine::Label::createWithBMFont(kNumberFont, "1");
        // The fallback keeps one label per placeholder even when the font does not load; later
        // code indexes _labels without a check.
        if (!label) label = engine::Label::create();
        _labelNode->addChild(label);
        label->setVisible(true);
        _labels.push_back(label);
    }
    return true;
}

void MapItemCell::setupLevelNode() {
    if (_isSetup) return;
    // Empty slots are made first, so a level whose button could not be borrowed leaves a null and
    // the other indexes still match their levels.
    _buttons.assign(_placeholders.size(), nullptr);
    MMapData* data = MMapData::getInstance();
    // Counting down adds the buttons in the UI file's own child order, since the placeholders are
    // stored reversed.
    for (int i = getLevelNum() - 1; i >= 0; --i) {
        auto* button = dynamic_cast<QCoreLayer*>(data->getLevelNodeFromeCache());
        if (!button) {
            engine::log("level map: no level button for level %d", _startLevel + i + 1);
            continue;
        }
        _levelNode->addChild(button);
        button->setPosition(_placeholders[i]->getPosition());
        _buttons[i] = button;
        if (engine::Node* mark = button->getCcbVarByName<engine::Node>("label")) {
            mark->setVisible(false);
            // The button's own mark is hidden and only lends its place. The number label has a
            // different parent, so the position goes through world space into _labelNode.
            const engine::Vec2 world = mark->getParent()->convertToWorldSpace(mark->getPosition());
            _labels[i]->setPosition(_labelNode->convertToNodeSpace(world));
            _labels[i]->setScaleX(mark->getNodeToWorldTransform().a);
        }
    }
    _isSetup = true;
}

void MapItemCell::refreshUi() {
    setupLevelNode();
    char text[16];
    for (int i = 0; i < getLevelNum(); ++i) {
        // Level indexes start at 0 but players see them from 1: start level 20 and i = 3 give
        // index 23, shown as "24".
        std::snprintf(text, sizeof(text), "%d", _startLevel + i + 1);
        _labels[i]->setString(text);
        if (QCoreLayer* button = _buttons[i]) {
            refreshLevelAnim(button, _startLevel + i);
            button->setVisible(true);
        }
    }
    _layer->playAnim("1");
}

void MapItemCell::refreshStarFrame(QCoreLayer* button, int level) {
    auto* star = button->getCcbVarByName<QCoreLayer>("star");
    if (!star) return;
    const int last = MPlayerData::getInstance()->getLastLevel();
    if (level > last) {
        star->playAnim("-1");
        return;
    }
    const int stars = std::clamp(MPlayerData::getInstance()->getUserLevel(level)->getStars(), 0, 3);
    star->playAnim(std::to_string(stars));
}

void MapItemCell::refreshLevelAnim(QCoreLayer* button, int level) {
    refreshStarFrame(button, level);
    const int last = MPlayerData::getInstance()->getLastLevel();
    // With last level 10, level 9 plays "keep", 10 "normal" and 11 "close", each with the
    // difficulty suffix.
    std::string name = level < last ? "keep" : level == last ? "normal" : "close";
    name += MMapData::getInstance()->getLevelOfDiffculty(level) == 0 ? "_easy" : "_hard";
    button->playAnim(name);
}

void MapItemCell::recycleLevelNode() {
    if (!_isSetup) return;
    MMapData* data = MMapData::getInstance();
    for (QCoreLayer* button : _buttons)
        if (button) data->recycleLevelNode(button);
    _buttons.clear();
    // Clearing the flag makes the next refreshUi borrow buttons again.
    _isSetup = false;
}

int MapItemCell::handleTableViewCellTouch(const engine::Vec2& worldPoint) const {
    if (!_isSetup) return -1;
    const engine::Vec2 point = _levelNode->convertToNodeSpace(worldPoint);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        const QCoreLayer* button = _buttons[i];
        if (!button) continue;
        const engine::Size size = button->getBoundingBox().size;
        // The hit area is centred on the button's position: at (100, 200) with size 80 x 60 it
        // spans x 60 to 140 and y 170 to 230. Where two overlap, the lower level wins.
        const engine::Rect rect(button->getPosition().x - size.width / 2,
                                button->getPosition().y - size.height / 2, size.width, size.height);
        if (rect.containsPoint(point)) return _startLevel + static_cast<int>(i);
    }
    return -1;
}

engine::Vec2 MapItemCell::getLevelNodePos(int i) const {
    if (i < 0 || i >= getLevelNum()) return engine::Vec2::ZERO;
    // Reads the placeholder, not the button, so a piece that holds no buttons can answer too.
    return _placeholders[i]->getPosition();
}

QCoreLayer* MapItemCell::getMapItemLevel(int i) const {
    if (!_isSetup || i < 0 || i >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[i];
}

engine::Label* MapItemCell::getNumberLabel(int i) const {
    return i >= 0 && i < static_cast<int>(_labels.size()) ? _labels[i] : nullptr;
}
