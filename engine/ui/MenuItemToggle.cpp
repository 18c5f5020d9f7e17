/*
 * Holds a list of sub-items of which one at a time is a child of the toggle. activate moves to the
 * next sub-item before the callback, so the callback sees the new index. Press state goes to the
 * current sub-item, so unselected must come before activate to reach the item that got selected.
 */
#include "engine/ui/MenuItemToggle.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    if (!toggle->initWithCallback(callback)) {
        delete toggle;
        return nullptr;
    }
    for (MenuItem* item : items) toggle->addSubItem(item);
    toggle->setSelectedIndex(0);
    toggle->autorelease();
    return toggle;
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : _subItems) item->release();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    // The toggle's own reference keeps sub-items alive while they are not children; the destructor
    // gives it back.
    item->retain();
    _subItems.push_back(item);
    if (_subItems.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _selectedIndex < _subItems.size() ? _subItems[_selectedIndex] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= _subItems.size()) return;
    _selectedIndex = index;
    MenuItem* item = _subItems[index];
    if (_shown == item) return;
    if (_shown) removeChild(_shown, false);
    _shown = item;
    addChild(item);
    const Size& size = item->getContentSize();
    setContentSize(size);
    item->setPosition(Vec2(size.width / 2, size.height / 2));
}

void MenuItemToggle::activate() {
    if (!_enabled) return;
    // Wraps round: with three sub-items, index 2 goes to (2 + 1) % 3 = 0. The empty test avoids a
    // modulo by zero.
    if (!_subItems.empty()) setSelectedIndex((_selectedIndex + 1) % _subItems.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _subItems) item->setEnabled(enabled);
}

}  // namespace engine
