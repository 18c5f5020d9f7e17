/*
 * Creates the layers and menus of a builder file and applies the properties that belong to them. A
 * handler tests the names it knows and passes the rest to its base class, so common properties
 * such as colour, opacity and anchor point end in NodeLoader. The casts in the handlers rest on
 * createNode: a loader has to create a node of the class its handlers, inherited ones included,
 * cast to.
 */
#include "uifile/LayerLoaders.h"

#include <string_view>

#include "engine/2d/Layer.h"
#include "engine/ui/Menu.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;

// Keeps the concrete loader type, so each create can return its own class without a cast. The
// loader is handed out autoreleased: a caller that wants to keep it has to retain it.
template <class T>
static T* autoreleased(T* loader) {
    loader->autorelease();
    return loader;
}

LayerLoader* LayerLoader::create() {
    return autoreleased(new LayerLoader());
}
LayerColorLoader* LayerColorLoader::create() {
    return autoreleased(new LayerColorLoader());
}
LayerGradientLoader* LayerGradientLoader::create() {
    return autoreleased(new LayerGradientLoader());
}
MenuLoader* MenuLoader::create() {
    return autoreleased(new MenuLoader());
}

Node* LayerLoader::createNode(Node* parent, ZUVReader* reader) {
    return engine::Layer::create();
}

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName, bool value,
                                        ZUVReader* reader) {
    auto* layer = static_cast<engine::Layer*>(node);
    // The mouse and keyboard names end here without effect. Passed on, they would be stored among
    // NodeLoader's custom properties, as happens to a check name it does not know.
    if (propertyName == "isTouchEnabled"sv)
        layer->setTouchEnabled(value);
    else if (propertyName == "isAccelerometerEnabled"sv)
        layer->setAccelerometerEnabled(value);
    else if (propertyName == "isMouseEnabled"sv || propertyName == "isKeyboardEnabled"sv)
        return;  // not used on the phone
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

Node* LayerColorLoader::createNode(Node* parent, ZUVReader* reader) {
    return engine::LayerColor::create();
}

void LayerColorLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& propertyName,
                                                 const engine::BlendFunc& blendFunc, ZUVReader* reader) {
    if (propertyName == "blendFunc"sv)
        static_cast<engine::LayerColor*>(node)->setBlendFunc(blendFunc);
    else
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

Node* LayerGradientLoader::createNode(Node* parent, ZUVReader* reader) {
    return engine::LayerGradient::create();
}

void LayerGradientLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& propertyName,
                                                 const engine::Color3B& color, ZUVReader* reader) {
    auto* layer = static_cast<engine::LayerGradient*>(node);
    // Plain "color" is neither of these names; it falls through to NodeLoader, which sets it on
    // the node.
    if (propertyName == "startColor"sv)
        layer->setStartColor(color);
    else if (propertyName == "endColor"sv)
        layer->setEndColor(color);
    else
        LayerLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
}

void LayerGradientLoader::onHandlePropTypeByte(Node* node, Node* parent, const std::string& propertyName,
                                               uint8_t value, ZUVReader* reader) {
    auto* layer = static_cast<engine::LayerGradient*>(node);
    if (propertyName == "startOpacity"sv)
        layer->setStartOpacity(value);
    else if (propertyName == "endOpacity"sv)
        layer->setEndOpacity(value);
    else
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, value, reader);
}

void LayerGradientLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& propertyName,
                                                    const engine::BlendFunc& blendFunc, ZUVReader* reader) {
    // The gradient loader derives from LayerLoader, not from LayerColorLoader, so it needs this
    // branch of its own; without it "blendFunc" would be logged as unexpected.
    if (propertyName == "blendFunc"sv)
        static_cast<engine::LayerGradient*>(node)->setBlendFunc(blendFunc);
    else
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void LayerGradientLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& propertyName,
                                                const engine::Vec2& point, ZUVReader* reader) {
    // The vector is used as stored, with no resolution scale or container size applied.
    // "anchorPoint" has the same property type and goes on to NodeLoader.
    if (propertyName == "vector"sv)
        static_cast<engine::LayerGradient*>(node)->setVector(point);
    else
        LayerLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

Node* MenuLoader::createNode(Node* parent, ZUVReader* reader) {
    engine::Menu* menu = engine::Menu::create();
    // Set at creation, before the properties are parsed, so a stored "contentSize" still replaces
    // it. A null from create is returned unchanged.
    if (menu) menu->setContentSize(engine::Size(0.f, 0.f));
    return menu;
}

}  // namespace zuvream
