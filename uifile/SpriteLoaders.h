/*
 * Declares two loaders that differ from NodeLoader in the node they create and in the few
 * properties they handle themselves. Properties without an override here keep the behaviour of
 * NodeLoader.
 */
#pragma once
// Loaders of sprites and nine-slice sprites.
#include "uifile/NodeLoader.h"

namespace zuvream {

// Handles "displayFrame", "flip" and "blendFunc"; the handlers rely on the node being an
// engine::Sprite.
class SpriteLoader : public NodeLoader {
public:
    // Returns an autoreleased loader; retain it to keep it.
    static SpriteLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    // Ignores a null frame, so the image already set stays.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                     const std::string& propertyName, engine::SpriteFrame* frame,
                                     ZUVReader* reader) override;
    void onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const FlipPair& flip, ZUVReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) override;
};

// Creates the sprite with anchor point (0, 0); its size comes from "preferedSize".
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    // Listens to "spriteFrame", not to the "displayFrame" of SpriteLoader.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                     const std::string& propertyName, engine::SpriteFrame* frame,
                                     ZUVReader* reader) override;
    // Swallows "blendFunc" without applying it.
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) override;
    // Drops "contentSize", so that it cannot compete with the preferred size.
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const engine::Size& size, ZUVReader* reader) override;
    // Takes the four insets, one per call.
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               float value, ZUVReader* reader) override;
};

}  // namespace zuvream
