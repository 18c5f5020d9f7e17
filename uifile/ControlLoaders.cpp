#include "uifile/ControlLoaders.h"

#include <string_view>

#include "engine/ui/ControlButton.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Control;
using engine::ControlButton;
using engine::Node;

namespace {

// "name|1" .. "name|3" -> the control state, or false when the name is another.
bool stateSuffixed(const std::string& propertyName, const char* base, Control::State* state) {
    const size_t length = std::char_traits<char>::length(base);
    if (propertyName.size() != length + 2 || propertyName.compare(0, length, base) != 0 ||
        propertyName[length] != '|')
        return false;
    switch (propertyName[length + 1]) {
        case '1':
            *state = Control::State::NORMAL;
            return true;
        case '2':
            *state = Control::State::HIGHLIGHTED;
            return true;
        case '3':
            *state = Control::State::DISABLED;
            return true;
        default:
            return false;
    }
}

}  // namespace

void ControlLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName,
                                          bool value, ZUVReader* reader) {
    auto* control = static_cast<Control*>(node);
    if (propertyName == "enabled"sv)
        control->setEnabled(value);
    else if (propertyName == "selected"sv)
        control->setSelected(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

void ControlLoader::onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& propertyName,
                                                 BlockControlData* block, ZUVReader* reader) {
    if (propertyName == "ccControl"sv) {
        static_cast<Control*>(node)->addTargetWithActionForControlEvents(
            block->target, block->selControlHandler, static_cast<Control::EventType>(block->controlEvents));
    } else {
        NodeLoader::onHandlePropTypeBlockControl(node, parent, propertyName, block, reader);
    }
}

ControlButtonLoader* ControlButtonLoader::create() {
    auto* loader = new ControlButtonLoader();
    loader->autorelease();
    return loader;
}

Node* ControlButtonLoader::createNode(Node* parent, ZUVReader* reader) {
    return ControlButton::create();
}

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& propertyName,
                                                bool value, ZUVReader* reader) {
    if (propertyName == "zoomOnTouchDown"sv)
        static_cast<ControlButton*>(node)->setZoomOnTouchDown(value);
    else
        ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& propertyName,
                                                 const std::string& text, ZUVReader* reader) {
    Control::State state;
    if (stateSuffixed(propertyName, "title", &state))
        static_cast<ControlButton*>(node)->setTitleForState(text, state);
    else
        ControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& propertyName,
                                                  const std::string& fontTTF, ZUVReader* reader) {
    Control::State state;
    if (stateSuffixed(propertyName, "titleTTF", &state))
        static_cast<ControlButton*>(node)->setTitleTTFForState(fontTTF, state);
    else
        ControlLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
}

void ControlButtonLoader::onHandlePropTypeFloatScale(Node* node, Node* parent,
                                                     const std::string& propertyName, float value,
                                                     ZUVReader* reader) {
    Control::State state;
    if (stateSuffixed(propertyName, "titleTTFSize", &state))
        static_cast<ControlButton*>(node)->setTitleTTFSizeForState(value, state);
    else
        ControlLoader::onHandlePropTypeFloatScale(node, parent, propertyName, value, reader);
}

void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& propertyName,
                                                 const engine::Color3B& color, ZUVReader* reader) {
    Control::State state;
    if (stateSuffixed(propertyName, "titleColor", &state))
        static_cast<ControlButton*>(node)->setTitleColorForState(color, state);
    else
        ControlLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                      const std::string& propertyName,
                                                      engine::SpriteFrame* frame, ZUVReader* reader) {
    Control::State state;
    if (stateSuffixed(propertyName, "backgroundSpriteFrame", &state)) {
        if (frame) static_cast<ControlButton*>(node)->setBackgroundSpriteFrameForState(frame, state);
    } else {
        ControlLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& propertyName,
                                               const engine::Size& size, ZUVReader* reader) {
    if (propertyName == "preferedSize"sv)
        static_cast<ControlButton*>(node)->setPreferredSize(size);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ControlButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& propertyName,
                                                float value, ZUVReader* reader) {
    if (propertyName == "scaleRatio"sv)
        static_cast<ControlButton*>(node)->setScaleRatio(value);
    else
        ControlLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ControlButtonLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& propertyName,
                                                const engine::Vec2& point, ZUVReader* reader) {
    if (propertyName == "labelAnchorPoint"sv)
        static_cast<ControlButton*>(node)->setLabelAnchorPoint(point);
    else
        ControlLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

}  // namespace zuvream
