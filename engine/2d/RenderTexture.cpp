/*
 * Stands in for an off-screen target: it owns a texture and a sprite that shows it, and records
 * begin, clear, end and node visits in flags and counters. Nodes count as drawn only between
 * begin() and end(). Saving does not read those records; it builds an all-zero PNG in memory from
 * the texture's pixel size and writes it through FileUtils.
 */
#include "engine/2d/RenderTexture.h"

#include <zlib.h>

#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// PNG stores integers with the highest byte first: 258 is written as 0, 0, 1, 2.
void putU32(std::string& out, uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

// The length counts the data alone, while the checksum covers the four type letters and the data,
// which is why those two are joined in body first.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putU32(out, uint32_t(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    putU32(out, uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    safeRelease(_sprite);
    safeRelease(_texture);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     uint32_t depthStencilFormat) {
    auto* target = new RenderTexture();
    if (!target->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        target->release();
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format, uint32_t) {
    if (!Node::init()) return false;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Fractions are cut off: 101 points at scale 1.5 make 151 pixels.
    const int pixelsWide = int(float(width) * scale), pixelsHigh = int(float(height) * scale);
    auto* texture = new Texture2D();
    if (!texture->initWithSize(pixelsWide, pixelsHigh, format)) {
        log("render texture: size %d x %d is out of range", width, height);
        texture->release();
        return false;
    }
    // The previous texture is let go only once the new one exists, so a size that is refused
    // leaves the old target in place.
    safeRelease(_texture);
    _texture = texture;
    Sprite* sprite = Sprite::createWithTexture(_texture);
    // The texture already belongs to _texture here, so the destructor frees it.
    if (!sprite) return false;
    // GL puts the first row of a render target at the bottom, so the sprite is flipped to show it
    // upright.
    sprite->setFlippedY(true);
    setSprite(sprite);
    setContentSize(_texture->getContentSize());
    return true;
}

void RenderTexture::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    if (sprite) sprite->retain();
    safeRelease(_sprite);
    _sprite = sprite;
}

void RenderTexture::begin() {
    // An unmatched begin or end is logged but still counted, so the two counters can drift apart.
    if (_drawing) log("render texture: begin while already drawing");
    _drawing = true;
    ++_beginCount;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    _clearColor = Color4F(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::end() {
    if (!_drawing) log("render texture: end without begin");
    _drawing = false;
    ++_endCount;
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    if (!_drawing) {
        log("render texture: node drawn outside begin and end");
        return;
    }
    // Visited with the identity transform and as visible, so the node is placed relative to the
    // target and a parent's position or hidden state has no effect.
    node->visit(AffineTransform::IDENTITY, true);
    ++_nodesDrawn;
}

void RenderTexture::visit(const AffineTransform& parentTransform, bool parentVisible) {
    if (!_visible) return;
    // The sprite is not a child, so Node::visit() would not reach it; it is visited here with this
    // node's transform, ahead of the children.
    if (_sprite) _sprite->visit(getNodeToParentTransform().concat(parentTransform), parentVisible);
    Node::visit(parentTransform, parentVisible);
}

std::string RenderTexture::encodeBlankPng(bool withAlpha) const {
    const uint32_t width = uint32_t(_texture ? _texture->getPixelsWide() : 0);
    const uint32_t height = uint32_t(_texture ? _texture->getPixelsHigh() : 0);
    const size_t bytesPerPixel = withAlpha ? 4 : 3;
    // Each row is one filter byte, 0 for none, followed by its pixels: 2 x 2 with alpha takes 2 *
    // (1 + 8) = 18 bytes. All zeros mean transparent black, or plain black without alpha.
    const std::string raw(size_t(height) * (1 + size_t(width) * bytesPerPixel), '\0');
    // Goes in as the buffer's worst-case size and comes back from compress2() as the bytes used,
    // so the IDAT chunk takes this length and not the vector's.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return std::string();
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putU32(header, width);
    putU32(header, height);
    header.push_back(char(8));                  // bit depth
    header.push_back(char(withAlpha ? 6 : 2));  // colour type: RGBA or RGB
    header.append(3, '\0');                     // compression, filter, interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    putChunk(png, "IEND", std::string());
    return png;
}

bool RenderTexture::saveToFile(const std::string& filename, ImageFormat format, bool isRGBA,
                               const std::function<void(RenderTexture*, const std::string&)>& callback) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->isAbsolutePath(filename) ? filename : files->getWritablePath() + filename;
    if (format == ImageFormat::JPEG) {
        log("render texture: %s not saved, JPEG output is not available headless", path.c_str());
        return false;
    }
    const std::string png = encodeBlankPng(isRGBA);
    // An empty string means that compression failed, and it is reported like a failed write.
    if (png.empty() ||
        !files->writeDataToFile(reinterpret_cast<const uint8_t*>(png.data()), png.size(), path)) {
        log("render texture: could not write %s", path.c_str());
        return false;
    }
    // Reached only after the file is written; the failing paths return without calling it.
    if (callback) callback(this, path);
    return true;
}

}  // namespace engine
