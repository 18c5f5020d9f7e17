/*
 * Declares a small family of loaders in which the colour, gradient and menu loaders all derive
 * directly from the plain layer loader. Each replaces createNode and inherits the layer switches,
 * while the names it does not handle travel up to NodeLoader.
 */
#pragma once
// Loaders of the layer kinds: plain, colour and gradient layers and menus.
#include "uifile/NodeLoader.h"

namespace zuvream {

// Its check handler casts the node to engine::Layer, so a subclass has to create a node that is
// one.
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               bool value, ZUVReader* reader) override;
};

// Adds only the blend function; the fill colour and opacity go through NodeLoader's "color" and
// "opacity".
class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) override;
};

// Start and end values have property names of their own, so they can stand beside the node's
// "color" and "opacity" in one record list.
class LayerGradientLoader : public LayerLoader {
public:
    static LayerGradientLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                const engine::Color3B& color, ZUVReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              uint8_t value, ZUVReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                               const engine::Vec2& point, ZUVReader* reader) override;
};

// A menu whose content size starts at (0, 0).
class MenuLoader : public LayerLoader {
public:
    static MenuLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
};

}  // namespace zuvream
