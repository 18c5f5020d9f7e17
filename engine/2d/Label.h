#pragma once
// A text node: bitmap font, TTF font file or system font. Headless: the text
// is not rasterised; the label keeps its settings and computes its size.
//
// Content size, when no dimensions are set: each line is as wide as the sum of
// its characters' advances and as high as the line height. Advances: a bitmap
// font's "xadvance" of the character (half the line height when the font lacks
// it); TTF and system fonts 0.5 × font size for a character below U+0080 and
// 1.0 × font size for any other. Line height: the bitmap font's "lineHeight"
// (scaled by fontSize / the font's own size when a size was given); else
// 1.2 × font size. Lines break at "\n", and at the width limit (dimensions
// width, or maximum line width) between characters. A set width or height
// replaces the computed one.
#include <map>
#include <memory>
#include <string>

#include "engine/2d/Node.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;
    TTFConfig() = default;
    TTFConfig(const std::string& path, float size = 12.f, bool distanceField = false, int outline = 0)
        : fontFilePath(path), fontSize(size), distanceFieldEnabled(distanceField), outlineSize(outline) {}
};

// What a bitmap-font text file says: line height, font size, page picture
// and the advances of its characters.
struct BMFontInfo {
    float lineHeight = 0.f;
    float fontSize = 0.f;
    std::string pageFile;
    std::map<uint32_t, float> advances;
};

// Parses the text form of a bitmap-font file ("info", "common", "page", "char"
// lines). False when no "common" line with a positive line height is found.
bool parseBMFontText(const std::string& text, BMFontInfo& info, std::string& error);

class Label : public Node {
public:
    enum class LabelType { TTF, BMFONT, STRING_TEXTURE };
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    static Label* create();
    // None (logged) when the font file does not read.
    static Label* createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    // A font file that is missing is logged; the label keeps the name and sizes
    // itself like a system font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    bool init() override;

    // ---- font ------------------------------------------------------------------
    bool setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset = Vec2::ZERO,
                           float fontSize = 0.f);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    float getBMFontSize() const { return _bmFontSize; }
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _systemFont; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _systemFontSize; }
    LabelType getLabelType() const { return _labelType; }
    // The size the text is measured with for the current font kind.
    float getRenderingFontSize() const;

    // ---- text ------------------------------------------------------------------
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Characters (UTF-8 code points).
    int getStringLength() const;
    int getStringNumLines() const { return _numLines; }

    // ---- layout ----------------------------------------------------------------
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(_labelWidth, _labelHeight); }
    void setWidth(float width) { setDimensions(width, _labelHeight); }
    void setHeight(float height) { setDimensions(_labelWidth, height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _additionalKerning; }
    void setOverflow(Overflow overflow) { _overflow = overflow; }
    Overflow getOverflow() const { return _overflow; }
    void setLineBreakWithoutSpace(bool breakWithoutSpace) { _lineBreakWithoutSpace = breakWithoutSpace; }

    // ---- colour and effects -----------------------------------------------------
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // outlineSize <= 0 keeps the TTF configuration's size.
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void enableShadow(const Color4B& shadowColor = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableGlow(const Color4B& glowColor);
    void disableEffect();
    bool isOutlineEnabled() const { return _outlineEnabled; }
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    int getShadowBlurRadius() const { return _shadowBlur; }
    bool isGlowEnabled() const { return _glowEnabled; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Content size follows the text unless set; setting it fixes it until the
    // next change of text or font.
    void setContentSize(const Size& size) override;
    // Drops the parsed bitmap fonts (tests).
    static void purgeBMFontCache();

protected:
    Label();
    void updateContent();
    float advanceOf(uint32_t codePoint) const;

    LabelType _labelType = LabelType::STRING_TEXTURE;
    std::string _text;
    std::string _bmFontPath;
    float _bmFontSize = 0.f;
    Vec2 _imageOffset;
    std::shared_ptr<const BMFontInfo> _bmFont;  // shared with the font cache
    TTFConfig _ttfConfig;
    bool _ttfFileFound = false;
    std::string _systemFont = "Helvetica";
    float _systemFontSize = 12.f;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _labelWidth = 0.f;
    float _labelHeight = 0.f;
    float _maxLineWidth = 0.f;
    float _lineHeight = 0.f;  // 0: from the font
    float _additionalKerning = 0.f;
    Overflow _overflow = Overflow::NONE;
    bool _lineBreakWithoutSpace = false;
    int _numLines = 0;
    Color4B _textColor{255, 255, 255, 255};
    bool _outlineEnabled = false;
    int _outlineSize = 0;
    Color4B _outlineColor{0, 0, 0, 255};
    bool _shadowEnabled = false;
    Size _shadowOffset;
    Color4B _shadowColor{0, 0, 0, 255};
    int _shadowBlur = 0;
    bool _glowEnabled = false;
    Color4B _glowColor{0, 0, 0, 255};
    BlendFunc _blendFunc = blend::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
