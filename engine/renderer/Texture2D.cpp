/*
 * Fills in a texture's size, format and filter settings without holding pixel data. A new object
 * has only a name and default filters; one of the two init methods must succeed before its size
 * means anything. Both reject sizes that are not positive before changing any field.
 */
#include "engine/renderer/Texture2D.h"

#include <atomic>
#include <cstdio>

#include "engine/base/Director.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

namespace {
// Atomic, so textures built on different threads would still get different names.
std::atomic<uint32_t> s_nextName{1};
}  // namespace

Texture2D::Texture2D()
    : _name(s_nextName.fetch_add(1)),
      _texParams{gl::LINEAR, gl::LINEAR, gl::CLAMP_TO_EDGE, gl::CLAMP_TO_EDGE} {}

Texture2D::~Texture2D() = default;

bool Texture2D::initWithImageInfo(const ImageInfo& info, const std::string& path) {
    if (info.width <= 0 || info.height <= 0) return false;
    _pixelsWide = info.width;
    _pixelsHigh = info.height;
    _format = info.format;
    _path = path;
    _pixelFormat = info.hasAlpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    _premultipliedAlpha = info.hasAlpha;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // With a scale factor of 2, a 512-pixel side gives 256 points.
    _contentSize = Size(_pixelsWide / scale, _pixelsHigh / scale);
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format) {
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > kMaxImageSide || pixelsHigh > kMaxImageSide)
        return false;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixelFormat = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    _premultipliedAlpha = false;
    const float scale = Director::getInstance()->getContentScaleFactor();
    _contentSize = Size(_pixelsWide / scale, _pixelsHigh / scale);
    return true;
}

void Texture2D::setAntiAliasTexParameters() {
    _texParams.minFilter = gl::LINEAR;
    _texParams.magFilter = gl::LINEAR;
}

void Texture2D::setAliasTexParameters() {
    _texParams.minFilter = gl::NEAREST;
    _texParams.magFilter = gl::NEAREST;
}

std::string Texture2D::getDescription() const {
    char text[512];
    // snprintf cuts a long path so that the text, with its ending zero, fits 512 bytes.
    std::snprintf(text, sizeof text, "<Texture2D | Name = %u | Dimensions = %d x %d | %s>", _name,
                  _pixelsWide, _pixelsHigh, _path.c_str());
    return text;
}

}  // namespace engine
