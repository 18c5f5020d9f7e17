/*
 * Builds label nodes while a builder file is read and passes their stored values on to
 * engine::Label. The base loader reads a value off the stream and calls the handler for its
 * property type; the handlers here take the names a label knows and leave the others to
 * NodeLoader, which sets common node properties, keeps custom ones or logs the name. Both loaders
 * start from an empty label, so text, font and size arrive afterwards through the handlers. For a
 * TTF label the font name has to be handled before the font size, because the name decides where
 * the size goes.
 */
#include "uifile/LabelLoaders.h"

#include <string_view>

#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"

namespace zuvream {

using namespace std::string_view_literals;

using engine::Label;
using engine::Node;

LabelBMFontLoader* LabelBMFontLoader::create() {
    auto* loader = new LabelBMFontLoader();
    loader->autorelease();
    return loader;
}

Node* LabelBMFontLoader::createNode(Node* parent, ZUVReader* reader) {
    return Label::create();
}

void LabelBMFontLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& propertyName,
                                                  const engine::BlendFunc& blendFunc, ZUVReader* reader) {
    if (propertyName == "blendFunc"sv)
        static_cast<Label*>(node)->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& propertyName,
                                                const std::string& fntFile, ZUVReader* reader) {
    // The path arrives complete: NodeLoader::parsePropTypeFntFile has already put the root path
    // before the stored name.
    if (propertyName == "fntFile"sv)
        static_cast<Label*>(node)->setBMFontFilePath(fntFile, engine::Vec2(0.f, 0.f), 0.f);
    else
        NodeLoader::onHandlePropTypeFntFile(node, parent, propertyName, fntFile, reader);
}

void LabelBMFontLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& propertyName,
                                             const std::string& text, ZUVReader* reader) {
    // Only a value stored with the text type gets here. A property called "string" but stored with
    // the plain string type goes to NodeLoader::onHandlePropTypeString and ends up among the
    // custom properties.
    if (propertyName == "string"sv)
        static_cast<Label*>(node)->setString(text);
    else
        NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
}

LabelTTFLoader* LabelTTFLoader::create() {
    auto* loader = new LabelTTFLoader();
    loader->autorelease();
    return loader;
}

Node* LabelTTFLoader::createNode(Node* parent, ZUVReader* reader) {
    return Label::create();
}

void LabelTTFLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& propertyName,
                                               const engine::BlendFunc& blendFunc, ZUVReader* reader) {
    if (propertyName == "blendFunc"sv)
        static_cast<Label*>(node)->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void LabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& propertyName,
                                             const std::string& fontTTF, ZUVReader* reader) {
    if (propertyName != "fontName"sv) {
        NodeLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
        return;
    }
    auto* label = static_cast<Label*>(node);
    // The stored name can be a font file or a system font, and the file lookup tells them apart.
    // The answer is kept in _fontFile so that a following "fontSize" is set on the same kind of
    // font.
    if (engine::FileUtils::getInstance()->isFileExist(fontTTF)) {
        _fontFile = true;
        // The config is copied, changed and set back, so a size already in it survives the change
        // of file.
        engine::TTFConfig config = label->getTTFConfig();
        config.fontFilePath = fontTTF;
        label->setTTFConfig(config);
    } else {
        _fontFile = false;
        label->setSystemFontName(fontTTF);
    }
}

void LabelTTFLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& propertyName,
                                                float value, ZUVReader* reader) {
    if (propertyName != "fontSize"sv) {
        NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, value, reader);
        return;
    }
    auto* label = static_cast<Label*>(node);
    // The resolution scale is already in the value: a stored 12 of scale type 1 arrives as 24 when
    // the resolution scale is 2.
    if (_fontFile) {
        engine::TTFConfig config = label->getTTFConfig();
        config.fontSize = value;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontSize(value);
    }
}

void LabelTTFLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& propertyName,
                                          const std::string& text, ZUVReader* reader) {
    if (propertyName == "string"sv)
        static_cast<Label*>(node)->setString(text);
    else
        NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
}

void LabelTTFLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& propertyName,
                                                    int value, ZUVReader* reader) {
    auto* label = static_cast<Label*>(node);
    // The stored number is cast straight to the engine's enum, so the numbers in the builder
    // format and the enumerators have to agree.
    if (propertyName == "horizontalAlignment"sv)
        label->setHorizontalAlignment(static_cast<engine::TextHAlignment>(value));
    else if (propertyName == "verticalAlignment"sv)
        label->setVerticalAlignment(static_cast<engine::TextVAlignment>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

void LabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& propertyName,
                                          const engine::Size& size, ZUVReader* reader) {
    // Percentages and insets are resolved before this call: 50 percent of a container 320 wide
    // arrives as a width of 160.
    if (propertyName == "dimensions"sv)
        static_cast<Label*>(node)->setDimensions(size.width, size.height);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

}  // namespace zuvream
