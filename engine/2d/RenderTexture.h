#pragma once
// An off-screen drawing target with a sprite showing its texture. Headless:
// begin/clear/end and the nodes visited in between are recorded; saving
// writes a blank picture of the target's size.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

class Sprite;

class RenderTexture : public Node {
public:
    enum class ImageFormat { JPEG = 0, PNG = 1 };

    // Size in points; none (logged) for a size out of range.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 uint32_t depthStencilFormat = 0);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                uint32_t depthStencilFormat);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return _drawing; }
    // Records a node drawn into the target (between begin and end).
    void drawNode(Node* node);
    int getBeginCount() const { return _beginCount; }
    int getEndCount() const { return _endCount; }
    int getNodesDrawn() const { return _nodesDrawn; }
    const Color4F& getClearColor() const { return _clearColor; }

    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);
    void setKeepMatrix(bool keep) { _keepMatrix = keep; }
    void setAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
    bool isAutoDraw() const { return _autoDraw; }

    // A relative name goes below the writable folder. Writes a blank PNG of
    // the target's pixel size (atomically); JPEG is not written headless and
    // answers false. The callback, when given, runs before the return.
    bool saveToFile(const std::string& filename, ImageFormat format = ImageFormat::PNG, bool isRGBA = true,
                    const std::function<void(RenderTexture*, const std::string&)>& callback = nullptr);
    // The bytes saveToFile writes for a PNG.
    std::string encodeBlankPng(bool withAlpha) const;

    void visit(const AffineTransform& parentTransform, bool parentVisible) override;
    // Its picture is no child: the texture is drawn wherever it stands.
    bool getDrawnBounds(Rect&) const override { return false; }

protected:
    RenderTexture();

    Sprite* _sprite = nullptr;
    Texture2D* _texture = nullptr;
    bool _drawing = false;
    int _beginCount = 0;
    int _endCount = 0;
    int _nodesDrawn = 0;
    Color4F _clearColor{0, 0, 0, 0};
    bool _keepMatrix = false;
    bool _autoDraw = false;
};

}  // namespace engine
