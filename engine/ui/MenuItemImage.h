#pragma once
// A sprite menu item made from picture files or sprite frames.
#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

class MenuItemImage : public MenuItemSprite {
public:
    // An item with no images yet (UI files set them as frames).
    static MenuItemImage* create();
    // Empty names mean no such image; none when the normal picture does not load.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage = std::string(),
                                 const MenuCallback& callback = MenuCallback());
    bool init() override;

    // None leaves the image unchanged.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
