#pragma once
// A picture known to the engine: its pixel size and where it came from. The
// headless engine keeps no pixels; textures are made by the texture cache
// (from file headers) or by render textures (from a size).
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/renderer/ImageHeader.h"

namespace engine {

class Texture2D : public Ref {
public:
    enum class PixelFormat { AUTO, RGBA8888, RGB888, RGB565, RGBA4444, A8 };

    struct TexParams {
        uint32_t minFilter;
        uint32_t magFilter;
        uint32_t wrapS;
        uint32_t wrapT;
    };

    Texture2D();
    ~Texture2D() override;

    // Size from a read header; path is the key the cache keeps it under.
    bool initWithImageInfo(const ImageInfo& info, const std::string& path);
    // A blank texture (render targets).
    bool initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSizeInPixels() const { return Size(float(_pixelsWide), float(_pixelsHigh)); }
    // Pixels divided by the director's content scale factor at creation.
    const Size& getContentSize() const { return _contentSize; }
    const std::string& getPath() const { return _path; }
    ImageInfo::Format getImageFormat() const { return _format; }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    // A unique non-zero stand-in for the graphics-library texture name.
    uint32_t getName() const { return _name; }
    // Pictures with alpha are premultiplied when loaded, as on the device.
    bool hasPremultipliedAlpha() const { return _premultipliedAlpha; }

    void setTexParameters(const TexParams& params) { _texParams = params; }
    const TexParams& getTexParameters() const { return _texParams; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    void generateMipmap() { _hasMipmaps = true; }
    bool hasMipmaps() const { return _hasMipmaps; }

    std::string getDescription() const;

private:
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Size _contentSize;
    std::string _path;
    ImageInfo::Format _format = ImageInfo::Format::UNKNOWN;
    PixelFormat _pixelFormat = PixelFormat::RGBA8888;
    uint32_t _name = 0;
    bool _premultipliedAlpha = false;
    bool _hasMipmaps = false;
    TexParams _texParams;
};

}  // namespace engine
