#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    _enabled = true;
    const Size winSize = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(winSize);
    setPosition(Vec2(winSize.width / 2, winSize.height / 2));
    int z = 0;
    for (MenuItem* item : items) {
        if (item) addChild(item, z++);
    }
    _selectedItem = nullptr;
    _state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::onExit() {
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem) {
            _selectedItem->unselected();
            _selectedItem = nullptr;
        }
        _state = State::WAITING;
    }
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == _selectedItem) _selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

MenuItem* Menu::itemForTouch(const Touch* touch) {
    const Vec2 location = touch->getLocation();
    sortAllChildren();
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(location);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (_state != State::WAITING || !isVisible() || !_enabled) return false;
    for (Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    _selectedItem = itemForTouch(touch);
    if (!_selectedItem) return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    MenuItem* current = itemForTouch(touch);
    if (current == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = current;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    _state = State::WAITING;
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    if (!item) return;
    // Released elsewhere than on the selected item: no activation.
    const bool releasedOnItem = itemForTouch(touch) == item;
    retain();
    item->retain();
    item->unselected();
    if (releasedOnItem) item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    _state = State::WAITING;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
}

void Menu::alignItemsVertically(float padding) {
    const std::vector<Node*>& children = getChildren();
    float height = -padding;
    for (Node* child : children) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : children) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0.f, y - h / 2.f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    const std::vector<Node*>& children = getChildren();
    float width = -padding;
    for (Node* child : children) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.f;
    for (Node* child : children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2.f, 0.f));
        x += w + padding;
    }
}

}  // namespace engine
