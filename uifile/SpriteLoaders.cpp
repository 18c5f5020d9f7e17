/*
 * Creates plain and nine-slice sprites and applies their parsed properties. Each handler compares
 * the property name with the ones it knows and passes other names to the same handler of
 * NodeLoader. A known name casts the node without a check, so the node must be one that the same
 * loader's createNode made. Both create methods return an autoreleased loader, so a caller that
 * keeps one has to retain it.
 */
#include "uifile/SpriteLoaders.h"

#include <string_view>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;

SpriteLoader* SpriteLoader::create() {
    auto* loader = new SpriteLoader();
    loader->autorelease();
    return loader;
}

Node* SpriteLoader::createNode(Node* parent, ZUVReader* reader) {
    return engine::Sprite::create();
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& propertyName,
                                               engine::SpriteFrame* frame, ZUVReader* reader) {
    if (propertyName == "displayFrame"sv) {
        // A null frame leaves the sprite with the image it has. The name still counts as handled,
        // so the base is not asked either.
        if (frame) static_cast<engine::Sprite*>(node)->setSpriteFrame(frame);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const std::string& propertyName,
                                        const FlipPair& flip, ZUVReader* reader) {
    if (propertyName == "flip"sv) {
        auto* sprite = static_cast<engine::Sprite*>(node);
        // The two flags are independent: {true, false} mirrors the sprite along x only. Both are
        // written each time, so an earlier flip does not linger.
        sprite->setFlippedX(flip[0]);
        sprite->setFlippedY(flip[1]);
    } else {
        NodeLoader::onHandlePropTypeFlip(node, parent, propertyName, flip, reader);
    }
}

void SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& propertyName,
                                             const engine::BlendFunc& blendFunc, ZUVReader* reader) {
    if (propertyName == "blendFunc"sv)
        static_cast<engine::Sprite*>(node)->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

Scale9SpriteLoader* Scale9SpriteLoader::create() {
    auto* loader = new Scale9SpriteLoader();
    loader->autorelease();
    return loader;
}

Node* Scale9SpriteLoader::createNode(Node* parent, ZUVReader* reader) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create();
    // The anchor is set before any property is applied. If creation failed, the null pointer is
    // returned as it is.
    if (sprite) sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return sprite;
}

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                     const std::string& propertyName,
                                                     engine::SpriteFrame* frame, ZUVReader* reader) {
    if (propertyName == "spriteFrame"sv) {
        // As in SpriteLoader, a null frame changes nothing.
        if (frame) static_cast<engine::Scale9Sprite*>(node)->setSpriteFrame(frame);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

void Scale9SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& propertyName,
                                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) {
    if (propertyName == "blendFunc"sv) return;  // dropped
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& propertyName,
                                              const engine::Size& size, ZUVReader* reader) {
    // Returning here keeps the value from the base handler, which would otherwise receive it as an
    // unknown name.
    if (propertyName == "contentSize"sv) return;  // the size comes from "preferedSize"
    if (propertyName == "preferedSize"sv)
        static_cast<engine::Scale9Sprite*>(node)->setPreferredSize(size);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void Scale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& propertyName,
                                               float value, ZUVReader* reader) {
    // One call carries one inset, so the four edges arrive as four separate properties. Names that
    // are not insets go on to the base with the original node pointer.
    auto* sprite = static_cast<engine::Scale9Sprite*>(node);
    if (propertyName == "insetLeft"sv)
        sprite->setInsetLeft(value);
    else if (propertyName == "insetTop"sv)
        sprite->setInsetTop(value);
    else if (propertyName == "insetRight"sv)
        sprite->setInsetRight(value);
    else if (propertyName == "insetBottom"sv)
        sprite->setInsetBottom(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

}  // namespace zuvream
