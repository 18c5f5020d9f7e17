#include "uifile/ScrollViewLoader.h"

#include <string_view>

#include "engine/ui/ScrollView.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Node;
using engine::ScrollView;

ScrollViewLoader* ScrollViewLoader::create() {
    auto* loader = new ScrollViewLoader();
    loader->autorelease();
    return loader;
}

Node* ScrollViewLoader::createNode(Node* parent, ZUVReader* reader) {
    return ScrollView::create();
}

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& propertyName,
                                            const engine::Size& size, ZUVReader* reader) {
    if (propertyName == "contentSize"sv)
        static_cast<ScrollView*>(node)->setViewSize(size);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ScrollViewLoader::onHandlePropTypeZUVFile(Node* node, Node* parent, const std::string& propertyName,
                                               Node* fileNode, ZUVReader* reader) {
    if (propertyName != "container"sv) {
        NodeLoader::onHandlePropTypeZUVFile(node, parent, propertyName, fileNode, reader);
        return;
    }
    auto* view = static_cast<ScrollView*>(node);
    if (fileNode) view->setContainer(fileNode);
    view->updateInset();
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName,
                                             bool value, ZUVReader* reader) {
    auto* view = static_cast<ScrollView*>(node);
    if (propertyName == "clipsToBounds"sv)
        view->setClippingToBounds(value);
    else if (propertyName == "bounces"sv)
        view->setBounceable(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

void ScrollViewLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& propertyName,
                                             float value, ZUVReader* reader) {
    if (propertyName == "scale"sv)
        node->setScale(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent,
                                                      const std::string& propertyName, int value,
                                                      ZUVReader* reader) {
    if (propertyName == "direction"sv)
        static_cast<ScrollView*>(node)->setDirection(static_cast<ScrollView::Direction>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

}  // namespace zuvream
