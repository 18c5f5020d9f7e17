/*
 * Measures text and sets the node's content size from it, without producing glyphs. Choosing a
 * font sets the label type, which decides where advances and line height come from. Setters that
 * affect measuring end in updateContent, which decodes the UTF-8 text, adds up advances, breaks
 * lines and stores the size; alignment, colour and effect setters just store values. Parsed bitmap
 * fonts sit in a cache shared by all labels and keyed by full path. The cache has no lock, so
 * labels that load fonts must stay on one thread.
 */
#include "engine/2d/Label.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Bitmap-font files are parsed once per full path.
std::map<std::string, std::shared_ptr<const BMFontInfo>>& bmFontCache() {
    static std::map<std::string, std::shared_ptr<const BMFontInfo>> cache;
    static bool hooked = false;
    // The hook is registered on first use and just once, so repeated calls do not pile up hooks.
    // The flag is separate from the cache because purging empties the map but leaves the hook in
    // place.
    if (!hooked) {
        hooked = true;
        Director::addResetHook([]() { Label::purgeBMFontCache(); });
    }
    return cache;
}

constexpr size_t kMaxFontChars = 65536;
constexpr float kMaxFontMetric = 1.0e5f;

// The value of key=... in a line (quotes removed), or empty.
std::string valueOf(const std::string& line, const char* key) {
    // A match counts if it starts the line or follows a blank, so a key is not found inside a
    // longer one. Looking for id in "char grid=4 id=65" passes over grid= and returns 65.
    const std::string needle = std::string(key) + "=";
    size_t pos = 0;
    while ((pos = line.find(needle, pos)) != std::string::npos) {
        if (pos == 0 || line[pos - 1] == ' ' || line[pos - 1] == '\t') break;
        pos += needle.size();
    }
    if (pos == std::string::npos) return std::string();
    pos += needle.size();
    if (pos < line.size() && line[pos] == '"') {
        const size_t end = line.find('"', pos + 1);
        // Quoted values may hold blanks, as file names do. Without a closing quote the rest of the
        // line is taken.
        return line.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
    }
    const size_t end = line.find_first_of(" \t\r", pos);
    return line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

// Leaves out untouched on failure, so the caller's earlier value stands. A missing key and an
// empty value are treated alike.
bool numberOf(const std::string& line, const char* key, float& out) {
    const std::string text = valueOf(line, key);
    if (text.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof also accepts "inf" and "nan", which would spoil every later sum, hence the finite
    // check. Text after the number is ignored: "12px" reads as 12.
    if (end == text.c_str() || !std::isfinite(value) || std::fabs(value) > kMaxFontMetric) return false;
    out = value;
    return true;
}

bool startsWithWord(const std::string& line, const char* word) {
    const size_t n = std::char_traits<char>::length(word);
    // The character after the word is checked so that "chars count=95" is not taken for a "char"
    // line.
    return line.compare(0, n, word) == 0 && (line.size() == n || line[n] == ' ' || line[n] == '\t');
}

// Next code point of UTF-8 text; a broken sequence counts as one character.
uint32_t nextCodePoint(const std::string& text, size_t& pos) {
    // The unsigned cast matters: where char is signed, bytes from 0x80 up would turn negative and
    // break the comparisons and shifts. The position must lie inside the text on entry.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // Covers stray continuation bytes and sequences cut off by the end of the text. Moving on by
    // one byte keeps callers' loops going, and the bytes after it are decoded afresh: a cut-off E2
    // 82 gives two replacement characters.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 is 0xE9.
    uint32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        const uint8_t next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

}  // namespace

bool parseBMFontText(const std::string& text, BMFontInfo& info, std::string& error) {
    // Starts from empty so that a reused struct keeps nothing from an earlier font. After a
    // failure it may be partly filled, so callers should look at the result first.
    info = BMFontInfo();
    bool haveCommon = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without a newline is still parsed; pos then passes the end and stops the
        // loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        float value = 0.f;
        if (startsWithWord(line, "info")) {
            // Font files may give a negative size to mark how it was measured; the magnitude is
            // what scaling needs.
            if (numberOf(line, "size", value)) info.fontSize = std::fabs(value);
        } else if (startsWithWord(line, "common")) {
            if (numberOf(line, "lineHeight", value) && value > 0.f) {
                info.lineHeight = value;
                haveCommon = true;
            }
        } else if (startsWithWord(line, "page")) {
            // The first page that names a file wins; later pages are ignored.
            if (info.pageFile.empty()) info.pageFile = valueOf(line, "file");
        } else if (startsWithWord(line, "char")) {
            float id = 0.f, advance = 0.f;
            // An incomplete character line is skipped and does not fail the font. That character
            // then gets the fallback advance in advanceOf.
            if (!numberOf(line, "id", id) || !numberOf(line, "xadvance", advance)) continue;
            if (id < 0.f || id > 0x10FFFF) continue;
            // Stops a huge file from growing the map without limit.
            if (info.advances.size() >= kMaxFontChars) {
                error = "too many characters";
                return false;
            }
            // A repeated id overwrites the earlier advance.
            info.advances[static_cast<uint32_t>(id)] = advance;
        }
    }
    if (!haveCommon) {
        // Binary font files begin with the letters BMF, so they get a clearer message than a
        // missing line.
        error = text.compare(0, 3, "BMF") == 0 ? "binary bitmap fonts are not supported"
                                               : "no \"common\" line with a line height";
        return false;
    }
    return true;
}

Label::Label() = default;

Label* Label::create() {
    auto* label = new Label();
    label->init();
    label->autorelease();
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    updateContent();
    return true;
}

Label* Label::createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                               TextHAlignment hAlignment, int maxLineWidth, const Vec2& imageOffset) {
    auto* label = new Label();
    label->init();
    if (!label->setBMFontFilePath(bmfontFilePath, imageOffset)) {
        label->release();
        return nullptr;
    }
    label->_hAlignment = hAlignment;
    // Set before setString, whose layout pass reads it. Zero or less means no limit.
    label->_maxLineWidth = float(maxLineWidth);
    label->setString(text);
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    label->init();
    label->setTTFConfig(TTFConfig(fontFilePath, fontSize));
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_labelWidth = dimensions.width;
    label->_labelHeight = dimensions.height;
    label->setString(text);
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    auto* label = new Label();
    label->init();
    label->setTTFConfig(config);
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = float(maxLineWidth);
    label->setString(text);
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    auto* label = new Label();
    label->init();
    label->_labelType = LabelType::STRING_TEXTURE;
    label->_systemFont = font;
    label->_systemFontSize = fontSize;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_labelWidth = dimensions.width;
    label->_labelHeight = dimensions.height;
    label->setString(text);
    label->autorelease();
    return label;
}

// The label is changed after the font has loaded, so a failed call leaves the previous font, type
// and size in place.
bool Label::setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset, float fontSize) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(bmfontFilePath);
    if (full.empty()) {
        logMissingAsset(bmfontFilePath, "label: bitmap font %s not found", bmfontFilePath.c_str());
        return false;
    }
    auto& cache = bmFontCache();
    // Keyed by the resolved path, so different names for the same file share one parsed font.
    auto found = cache.find(full);
    if (found == cache.end()) {
        auto info = std::make_shared<BMFontInfo>();
        std::string error;
        const std::string text = files->getStringFromFile(full);
        if (!parseBMFontText(text, *info, error)) {
            log("label: bitmap font %s rejected: %s (%zu bytes)", full.c_str(), error.c_str(), text.size());
            // Failures are not cached, so the next call reads the file again.
            return false;
        }
        found = cache.emplace(full, std::move(info)).first;
    }
    // Shared ownership keeps this font alive for the label even after the cache is purged.
    _bmFont = found->second;
    _bmFontPath = bmfontFilePath;
    _imageOffset = imageOffset;
    // Zero stands for the font's own size, which means a scale of 1.
    _bmFontSize = fontSize > 0.f ? fontSize : 0.f;
    _labelType = LabelType::BMFONT;
    updateContent();
    return true;
}

void Label::purgeBMFontCache() {
    bmFontCache().clear();
}

bool Label::setTTFConfig(const TTFConfig& config) {
    _ttfConfig = config;
    // A missing file still leaves a usable label: it becomes a system-font label with the same
    // name and size, and the false result tells the caller so.
    _ttfFileFound =
        !config.fontFilePath.empty() && FileUtils::getInstance()->isFileExist(config.fontFilePath);
    if (_ttfFileFound) {
        _labelType = LabelType::TTF;
        // A configuration without an outline does not switch off one enabled earlier;
        // disableEffect does that.
        if (config.outlineSize > 0) {
            _outlineEnabled = true;
            _outlineSize = config.outlineSize;
        }
    } else {
        log("label: font file %s not found, using a system font of that name", config.fontFilePath.c_str());
        _labelType = LabelType::STRING_TEXTURE;
        _systemFont = config.fontFilePath;
        _systemFontSize = config.fontSize;
    }
    updateContent();
    return _ttfFileFound;
}

void Label::setSystemFontName(const std::string& font) {
    _systemFont = font;
    // Setting a system font name or size also switches the label away from its TTF or bitmap font.
    _labelType = LabelType::STRING_TEXTURE;
    updateContent();
}

void Label::setSystemFontSize(float size) {
    _systemFontSize = size;
    _labelType = LabelType::STRING_TEXTURE;
    updateContent();
}

float Label::getRenderingFontSize() const {
    switch (_labelType) {
        case LabelType::TTF:
            return _ttfConfig.fontSize;
        case LabelType::BMFONT:
            return _bmFontSize > 0.f ? _bmFontSize : (_bmFont ? _bmFont->fontSize : 0.f);
        default:
            return _systemFontSize;
    }
}

void Label::setString(const std::string& text) {
    // Unchanged text skips the layout, so a size fixed through setContentSize survives.
    if (text == _text) return;
    _text = text;
    updateContent();
}

int Label::getStringLength() const {
    int count = 0;
    // Line breaks count as characters: "a\nb" has length 3.
    for (size_t pos = 0; pos < _text.size(); ++count) nextCodePoint(_text, pos);
    return count;
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    // Alignment does not affect the measured size, so no layout pass is needed here or in the two
    // setters below.
    _hAlignment = alignment;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    _vAlignment = alignment;
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
}

void Label::setDimensions(float width, float height) {
    // Zero means unset, and negative values are stored as such.
    _labelWidth = width > 0.f ? width : 0.f;
    _labelHeight = height > 0.f ? height : 0.f;
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width > 0.f ? width : 0.f;
    updateContent();
}

void Label::setLineHeight(float height) {
    _lineHeight = height > 0.f ? height : 0.f;
    updateContent();
}

float Label::getLineHeight() const {
    // An explicit height wins and is not scaled. Otherwise a bitmap font with size 32 and line
    // height 40, used at size 16, gives 20, and a 12-point system font gives 14.4.
    if (_lineHeight > 0.f) return _lineHeight;
    if (_labelType == LabelType::BMFONT && _bmFont) {
        const float scale =
            (_bmFontSize > 0.f && _bmFont->fontSize > 0.f) ? _bmFontSize / _bmFont->fontSize : 1.f;
        return _bmFont->lineHeight * scale;
    }
    return getRenderingFontSize() * 1.2f;
}

void Label::setAdditionalKerning(float space) {
    _additionalKerning = space;
    updateContent();
}

void Label::setTextColor(const Color4B& color) {
    _textColor = color;
}

// A positive size wins, then the one from the TTF configuration. With neither, the current size
// stays, which may be 0.
void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
    _outlineEnabled = true;
    _outlineColor = outlineColor;
    if (outlineSize > 0)
        _outlineSize = outlineSize;
    else if (_ttfConfig.outlineSize > 0)
        _outlineSize = _ttfConfig.outlineSize;
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = offset;
    _shadowBlur = blurRadius;
}

void Label::enableGlow(const Color4B& glowColor) {
    _glowEnabled = true;
    _glowColor = glowColor;
}

void Label::disableEffect() {
    _outlineEnabled = false;
    // The outline size is cleared as well, but colours and shadow settings are kept for a later
    // enable call.
    _outlineSize = 0;
    _shadowEnabled = false;
    _glowEnabled = false;
}

void Label::setContentSize(const Size& size) {
    Node::setContentSize(size);
}

// The extra kerning is added to every character, including the last of a line. At font size 20
// without kerning, "A" advances 10 and a character from U+0080 up advances 20.
float Label::advanceOf(uint32_t codePoint) const {
    if (_labelType == LabelType::BMFONT && _bmFont) {
        const float scale =
            (_bmFontSize > 0.f && _bmFont->fontSize > 0.f) ? _bmFontSize / _bmFont->fontSize : 1.f;
        auto found = _bmFont->advances.find(codePoint);
        if (found != _bmFont->advances.end()) return found->second * scale + _additionalKerning;
        // Uses getLineHeight, so an explicit line height also changes the width of characters the
        // font lacks.
        return getLineHeight() * 0.5f + _additionalKerning;
    }
    const float size = getRenderingFontSize();
    return (codePoint < 0x80 ? size * 0.5f : size) + _additionalKerning;
}

void Label::updateContent() {
    // The set width takes precedence over the maximum line width; with neither, infinity means no
    // wrapping.
    const float limit = _labelWidth > 0.f     ? _labelWidth
                        : _maxLineWidth > 0.f ? _maxLineWidth
                                              : std::numeric_limits<float>::infinity();
    float widest = 0.f;
    float line = 0.f;
    bool lineHasChars = false;
    // Empty text has no lines and so no height, while "a\n" has two, the second one empty.
    int lines = _text.empty() ? 0 : 1;
    for (size_t pos = 0; pos < _text.size();) {
        const uint32_t cp = nextCodePoint(_text, pos);
        if (cp == '\n') {
            widest = std::fmax(widest, line);
            line = 0.f;
            lineHasChars = false;
            ++lines;
            continue;
        }
        const float advance = advanceOf(cp);
        // A line takes at least one character even if that alone exceeds the limit; otherwise an
        // empty line would be counted before it. With a 12-point system font and limit 20, "abcd"
        // reaches 18 after three characters, a fourth would make 24, so it wraps: 2 lines, width
        // 18, height 28.8.
        if (lineHasChars && line + advance > limit) {
            widest = std::fmax(widest, line);
            line = 0.f;
            ++lines;
        }
        line += advance;
        lineHasChars = true;
    }
    // The last line has no break after it, so it is compared here.
    widest = std::fmax(widest, line);
    _numLines = lines;
    Size size(widest, lines * getLineHeight());
    // Set dimensions replace the measured ones even when the text is larger; the line count still
    // reflects the text.
    if (_labelWidth > 0.f) size.width = _labelWidth;
    if (_labelHeight > 0.f) size.height = _labelHeight;
    // Calls the base version by name, so an override in a subclass is not run by layout.
    Node::setContentSize(size);
}

}  // namespace engine
