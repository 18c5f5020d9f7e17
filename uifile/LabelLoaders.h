/*
 * Declares two loaders that differ in how the font arrives: one takes a bitmap-font file, the
 * other a name that may stand for a font file or a system font. Both are made with create(), after
 * which NodeLoader drives the protected overrides, one call for a property value that applies.
 * Only the TTF loader carries state from one handler to the next, so only there does the order of
 * properties matter.
 */
#pragma once
// Loaders of bitmap-font and TTF labels.
#include "uifile/NodeLoader.h"

namespace zuvream {

// Adds no state to NodeLoader, so font, text and blend function may arrive in whatever order the
// file stores them.
class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) override;
    void onHandlePropTypeFntFile(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 const std::string& fntFile, ZUVReader* reader) override;
    void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const std::string& text, ZUVReader* reader) override;
};

// Keeps one font-file flag for every label it configures: a label without a
// "fontName" takes the flag of the label configured before it.
class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* create();
    // Answers for the last "fontName" handled; false as long as there has been none.
    bool isFontFile() const { return _fontFile; }

protected:
    engine::Node* createNode(engine::Node* parent, ZUVReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                   const engine::BlendFunc& blendFunc, ZUVReader* reader) override;
    void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                 const std::string& fontTTF, ZUVReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                                    float value, ZUVReader* reader) override;
    void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const std::string& text, ZUVReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                        const std::string& propertyName, int value,
                                        ZUVReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& propertyName,
                              const engine::Size& size, ZUVReader* reader) override;

private:
    // Written by onHandlePropTypeFontTTF and read by onHandlePropTypeFloatScale: true sends the
    // size into the label's TTFConfig, false sends it to setSystemFontSize.
    bool _fontFile = false;
};

}  // namespace zuvream
