/*
 * Builds sprite menu items from picture names or frames and hands the resulting sprites to
 * MenuItemSprite, which holds the drawing and state logic. Both create functions end in
 * initWithNormalSprite, one of them with no pictures at all. The frame setters can fill or swap
 * pictures later.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace engine {

MenuItemImage* MenuItemImage::create() {
    auto* item = new MenuItemImage();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::init() {
    return initWithNormalSprite(nullptr, nullptr, nullptr, MenuCallback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const MenuCallback& callback) {
    Sprite* normal = normalImage.empty() ? nullptr : Sprite::create(normalImage);
    // Just the normal picture is required. A selected or disabled one that gives no sprite stays
    // null, and the item shows the normal picture in that state.
    if (!normal) {
        log("menu item image: normal picture '%s' did not load", normalImage.c_str());
        return nullptr;
    }
    Sprite* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
    Sprite* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
    auto* item = new MenuItemImage();
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace engine
