#pragma once
// Loaders of menu items: the abstract item loader (callback, enabled) and the
// image item.
#include "uifile/NodeLoader.h"

namespace zuvream {

// Abstract: only its subclasses are registered.
class MenuItemLoader : public NodeLoader {
protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override = 0;
    void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               BlockData* block, ZUVReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
};

class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                     const std::string& propertyName, engine::SpriteFrame* frame,
                                     ZUVReader* reader) override;
};

}  // namespace zuvream
