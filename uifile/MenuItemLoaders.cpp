/*
 * Gives menu items their callback, enabled state and pictures from a builder file. NodeLoader
 * reads the values and calls the handlers; the abstract loader covers what all items share, and
 * the image loader adds the frames and creates the node.
 */
#include "uifile/MenuItemLoaders.h"

#include <string_view>

#include "engine/ui/MenuItemImage.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;

void MenuItemLoader::onHandlePropTypeBlock(Node* node, Node* parent, const std::string& propertyName,
                                           BlockData* block, ZUVReader* reader) {
    if (propertyName != "block"sv) {
        NodeLoader::onHandlePropTypeBlock(node, parent, propertyName, block, reader);
        return;
    }
    // Null means that no native callback was found, for instance under script control; the item
    // then keeps the callback it has.
    if (!block) return;
    // Target and handler are copied out because parseProperties frees the block right after this
    // call, while the lambda lives on in the item.
    engine::Ref* target = block->target;
    const MenuHandler handler = block->selMenuHandler;
    static_cast<engine::MenuItem*>(node)->setCallback(
        [target, handler](engine::Ref* sender) { (target->*handler)(sender); });
}

void MenuItemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName,
                                           bool value, ZUVReader* reader) {
    if (propertyName == "isEnabled"sv)
        static_cast<engine::MenuItem*>(node)->setEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

MenuItemImageLoader* MenuItemImageLoader::create() {
    auto* loader = new MenuItemImageLoader();
    loader->autorelease();
    return loader;
}

Node* MenuItemImageLoader::createNode(Node* parent, ZUVReader* reader) {
    return engine::MenuItemImage::create();
}

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                      const std::string& propertyName,
                                                      engine::SpriteFrame* frame, ZUVReader* reader) {
    auto* item = static_cast<engine::MenuItemImage*>(node);
    if (propertyName == "normalSpriteFrame"sv) {
        // An empty frame name is delivered as null. Skipping it leaves the current picture of that
        // state in place; the two branches below do the same.
        if (frame) item->setNormalSpriteFrame(frame);
    } else if (propertyName == "selectedSpriteFrame"sv) {
        if (frame) item->setSelectedSpriteFrame(frame);
    } else if (propertyName == "disabledSpriteFrame"sv) {
        if (frame) item->setDisabledSpriteFrame(frame);
    } else {
        MenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

}  // namespace zuvream
