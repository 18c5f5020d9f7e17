/*
 * Keeps up to three image nodes as children of a menu item and shows the one that fits its state.
 * A change of an image or of the selected or enabled state ends in updateImagesVisibility, which
 * asks getShownImage for the choice and hides the rest. State overrides must call the base first,
 * since the choice reads _enabled and _selected.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// slot is one of the three image fields, changed in place; a null image empties it. The early
// return matters: past it, the same node would be added again and then removed from the item.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    if (image) {
        addChild(image);
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
    }
    if (slot) removeChild(slot, true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image);
    if (_normalImage) setContentSize(_normalImage->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image);
    updateImagesVisibility();
}

Node* MenuItemSprite::getShownImage() const {
    // Disabled wins over selected: a disabled item without a disabled image shows the normal one
    // even while _selected is true.
    if (!_enabled && _disabledImage) return _disabledImage;
    if (_enabled && _selected && _selectedImage) return _selectedImage;
    return _normalImage;
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = getShownImage();
    for (Node* image : {_normalImage, _selectedImage, _disabledImage})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

}  // namespace engine
