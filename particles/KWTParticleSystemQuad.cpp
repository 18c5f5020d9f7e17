/*
 * Turns the simulated particles into textured, rotated, tinted quads. Initialisation makes the
 * quad array, then the indices sized from it; sprite frames or whole textures are appended to a
 * frame table as texture coordinates plus edge factors. updateParticleQuads joins that table with
 * the particle arrays and the expansion, writing either to _quads or, inside a batch node,
 * straight into the batch's atlas. draw then queues _quads, and does nothing in a batch. Which of
 * the two stores is in use depends on _batchNode alone, so setBatchNode has to move the storage
 * whenever it changes.
 */
#include "particles/KWTParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "common/support/CustomEvents.h"
#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"

namespace {

// Clamps before converting, because a float outside the range of uint8_t has no defined
// conversion. The fraction is dropped (127.5 gives 127), and NaN fails the first test and gives 0.
inline uint8_t toByte(float value) {
    return uint8_t(value > 0.f ? (value < 255.f ? value : 255.f) : 0.f);
}

}  // namespace

KWTParticleSystemQuad::~KWTParticleSystemQuad() = default;

KWTParticleSystemQuad* KWTParticleSystemQuad::createWithJsonString(const std::string& json) {
    auto* system = new (std::nothrow) KWTParticleSystemQuad();
    return system ? engine::finishCreate(system, system->initWithJsonString(json)) : nullptr;
}

KWTParticleSystemQuad* KWTParticleSystemQuad::createWithJsonFile(const std::string& path) {
    auto* system = new (std::nothrow) KWTParticleSystemQuad();
    return system ? engine::finishCreate(system, system->initWithJsonFile(path)) : nullptr;
}

KWTParticleSystemQuad* KWTParticleSystemQuad::create() {
    auto* system = new (std::nothrow) KWTParticleSystemQuad();
    return system ? engine::finishCreate(system, system->init()) : nullptr;
}

KWTParticleSystemQuad* KWTParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) KWTParticleSystemQuad();
    return system ? engine::finishCreate(system, system->initWithFile(plistFile)) : nullptr;
}

KWTParticleSystemQuad* KWTParticleSystemQuad::create(const engine::ValueMap& dictionary) {
    auto* system = new (std::nothrow) KWTParticleSystemQuad();
    return system ? engine::finishCreate(system, system->initWithDictionary(dictionary)) : nullptr;
}

KWTParticleSystemQuad* KWTParticleSystemQuad::createWithTotalParticles(int count) {
    auto* system = new (std::nothrow) KWTParticleSystemQuad();
    return system ? engine::finishCreate(system, system->initWithTotalParticles(count)) : nullptr;
}

// The base goes first, as it makes the particle arrays the quads are filled from. The indices
// follow allocQuads because their number comes from _quads.size().
bool KWTParticleSystemQuad::initWithTotalParticles(int count) {
    if (!KWTParticleSystem::initWithTotalParticles(count)) return false;
    if (!allocQuads(count)) {
        engine::log("particle system: no memory for %d quads", count);
        return false;
    }
    setupIndices();
    setupBuffers();
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    // A repeated initialisation keeps the first listener; a second one would run setupBuffers
    // twice for each event.
    if (!_rendererRecreatedListener) {
        _rendererRecreatedListener = engine::EventListenerCustom::create(
            CustomEvents::kRendererRecreated, [this](engine::EventCustom*) { setupBuffers(); });
        if (engine::EventDispatcher* dispatcher = getEventDispatcher())
            dispatcher->addEventListenerWithSceneGraphPriority(_rendererRecreatedListener, this);
    }
    return true;
}

// In a batch the vertices live in the atlas, so the own arrays are emptied and this counts as
// success. Outside one, the result tells whether the arrays could be made.
bool KWTParticleSystemQuad::allocQuads(int count) {
    if (_batchNode) {
        _quads.clear();
        _indices.clear();
        return true;
    }
    return engine::ParticleSystemQuad::allocQuadBuffers(size_t(count), _quads, _indices);
}

void KWTParticleSystemQuad::setupIndices() {
    engine::ParticleSystemQuad::fillQuadIndices(_indices, _quads.size());
}

// Only counts set-ups made outside a batch; the quads themselves are untouched.
void KWTParticleSystemQuad::setupBuffers() {
    if (!_batchNode) ++_bufferSetups;
}

// A name that cannot be found adds no entry, so the frames added after it get an index one lower
// than their place in the caller's list.
void KWTParticleSystemQuad::addSpriteFrame(const std::string& frameName) {
    if (frameName.empty()) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findFrameOrSingleImage(frameName);
    if (!frame) {
        engine::logMissingAsset(frameName, "particle system: no sprite frame %s", frameName.c_str());
        return;
    }
    addSpriteFrame(frame);
}

void KWTParticleSystemQuad::addSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return;
    setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                       frame->getOriginalSize());
}

void KWTParticleSystemQuad::setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect,
                                               bool rotated, const engine::Vec2& offset,
                                               const engine::Size& untrimmedSize) {
    // Only the first texture is taken; later calls just add a rectangle, measured against that
    // texture. The base setter is named explicitly because this class's setTexture calls back into
    // this method and would recurse.
    if (!_texture && texture) engine::ParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

void KWTParticleSystemQuad::setTexture(engine::Texture2D* texture) {
    if (!texture) return;
    const engine::Size size = texture->getContentSize();
    setTextureWithRect(texture, engine::Rect(engine::Vec2::ZERO, size), false, engine::Vec2::ZERO, size);
}

void KWTParticleSystemQuad::initTexCoordsWithRect(const engine::Rect& rectInPoints, bool rotated,
                                                  const engine::Vec2& offset,
                                                  const engine::Size& untrimmedSize) {
    // Tested before anything is written, since _frameCount is the index of the entry filled below.
    if (_frameCount >= kMaxFrames) {
        engine::log("particle system: frame table full (%d frames); frame left out", kMaxFrames);
        return;
    }
    // Rectangles arrive in points while the texture is measured in pixels. At a scale of 2, an
    // origin of 32 points is pixel 64, which in a texture 256 pixels wide gives 0.25. Without a
    // texture the rectangle's own size is the divisor.
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Rect rect(rectInPoints.origin.x * scale, rectInPoints.origin.y * scale,
                            rectInPoints.size.width * scale, rectInPoints.size.height * scale);
    float wide = rect.size.width, high = rect.size.height;
    if (_texture) {
        wide = float(_texture->getPixelsWide());
        high = float(_texture->getPixelsHigh());
    }
    // Written as a negated test so that NaN is refused along with zero and negative sizes, before
    // the divisions.
    if (!(wide > 0.f && high > 0.f)) {
        engine::log("particle system: frame of an empty picture left out");
        return;
    }
    FrameEntry& entry = _frames[size_t(_frameCount)];
    const float left = rect.origin.x / wide;
    const float top = rect.origin.y / high;
    // A rotated frame lies on its side in the texture, so its width runs down and its height runs
    // across. A 40 by 20 frame at the origin of a 100 by 100 texture ends at right 0.2 and bottom
    // 0.4, and the corners below are assigned a quarter turn round to stand it up again.
    const float bottom = top + (rotated ? rect.size.width : rect.size.height) / high;
    const float right = left + (rotated ? rect.size.height : rect.size.width) / wide;
    if (rotated) {
        entry.bl = {left, top};
        entry.br = {left, bottom};
        entry.tl = {right, top};
        entry.tr = {right, bottom};
    } else {
        entry.bl = {left, bottom};
        entry.br = {right, bottom};
        entry.tl = {left, top};
        entry.tr = {right, top};
    }
    // Edge distances from the particle's centre, as fractions of half the untrimmed size, so
    // trimmed frames keep their place when scaled. With w 40, offset.x 5 and untrimmed width 100,
    // left is 0.3 and right 0.5; a particle 200 wide then spans -30 to 50. An untrimmed frame
    // gives 1 on each side. Points are used throughout, as the ratio needs one unit.
    const double w = rectInPoints.size.width, h = rectInPoints.size.height;
    const double untrimmedW = untrimmedSize.width > 0.f ? untrimmedSize.width : w;
    const double untrimmedH = untrimmedSize.height > 0.f ? untrimmedSize.height : h;
    entry.left = untrimmedW > 0.0 ? float((w / 2 - offset.x) * 2 / untrimmedW) : 0.f;
    entry.right = untrimmedW > 0.0 ? float((w / 2 + offset.x) * 2 / untrimmedW) : 0.f;
    entry.bottom = untrimmedH > 0.0 ? float((h / 2 - offset.y) * 2 / untrimmedH) : 0.f;
    entry.top = untrimmedH > 0.0 ? float((h / 2 + offset.y) * 2 / untrimmedH) : 0.f;
    ++_frameCount;
}

// Appends an entry covering the whole texture; entries already in the table stay as they are.
void KWTParticleSystemQuad::updateTexCoords() {
    if (!_texture) return;
    const engine::Size size = _texture->getContentSize();
    initTexCoordsWithRect(engine::Rect(engine::Vec2::ZERO, size), false, engine::Vec2::ZERO, size);
}

void KWTParticleSystemQuad::setTotalParticles(int count) {
    // The callback builds the larger expansion in a local and moves it in only once its init
    // succeeded, so a failure leaves the present per-particle values in place.
    const bool grew = changeTotalParticles(count, _quads, _indices, [this](int n) {
        KWTParticleDataExpansion grownExpansion;
        if (!grownExpansion.init(n)) return false;
        _expansion = std::move(grownExpansion);
        return true;
    });
    if (!grew) return;
    setupIndices();
    setupBuffers();
    // The frame table survives the growth; adding the whole texture again
    // would put a stray frame into an animation.
}

void KWTParticleSystemQuad::setBatchNode(engine::ParticleBatchNode* batchNode) {
    if (_batchNode == batchNode) return;
    engine::ParticleBatchNode* old = _batchNode;
    // The base call comes before allocQuads, which looks at _batchNode to decide between making
    // arrays and clearing them.
    engine::ParticleSystem::setBatchNode(batchNode);
    if (!batchNode) {
        allocQuads(_allocatedParticles);
        setupIndices();
        setupBuffers();
        // Goes to the base setter, since this class's own would also add a frame to the table.
        if (old && old->getTexture() && old->getTexture() != _texture)
            engine::ParticleSystem::setTexture(old->getTexture());
    } else if (!old) {
        engine::TextureAtlas* atlas = batchNode->getTextureAtlas();
        // The quads already filled are copied to this system's range in the atlas, starting at
        // _atlasIndex, before the own arrays are dropped.
        for (size_t i = 0; i < _quads.size(); ++i) atlas->updateQuad(_quads[i], size_t(_atlasIndex) + i);
        _quads.clear();
        _indices.clear();
    }
}

void KWTParticleSystemQuad::updateParticleQuads() {
    if (_particleCount <= 0) return;
    engine::Vec2 current;
    if (_positionType == PositionType::FREE)
        current = convertToWorldSpace(engine::Vec2::ZERO);
    else if (_positionType == PositionType::RELATIVE)
        current = _position;

    engine::V3F_C4B_T2F_Quad* quads = nullptr;
    size_t capacity = 0;
    engine::Vec2 offset;
    if (_batchNode) {
        engine::TextureAtlas* atlas = _batchNode->getTextureAtlas();
        quads = atlas->getQuads();
        capacity = atlas->getCapacity();
        // draw, which passes on the node's transform, returns early in a batch, so the system's
        // position has to be added to the vertices here.
        offset = _position;
    } else {
        quads = _quads.data();
        capacity = _quads.size();
    }
    const auto& d = _particleData;
    const auto& e = _expansion;
    engine::Vec2 shift;  // what moves from the particle position to the quad centre
    engine::AffineTransform worldToNode;
    if (_positionType == PositionType::FREE) worldToNode = getWorldToNodeTransform();
    const engine::Vec2 currentInNode = worldToNode.apply(current);

    const float opacity = _displayedOpacity;
    const float red = _displayedColor.r / 255.f * opacity / 255.f;
    const float green = _displayedColor.g / 255.f * opacity / 255.f;
    const float blue = _displayedColor.b / 255.f * opacity / 255.f;
    const bool premultiply = _opacityModifyRGB;
    const int frames = _frameCount;

    for (int p = 0; p < _particleCount; ++p) {
        const size_t i = size_t(p);
        // In a batch, a particle's place in the atlas comes from its atlasIndex and need not match
        // its place in the arrays. A slot beyond the capacity is skipped, not written.
        const size_t slot = _batchNode ? size_t(_atlasIndex) + d.atlasIndex[i] : i;
        if (slot >= capacity) continue;
        float x = d.posx[i], y = d.posy[i];
        if (_positionType == PositionType::FREE) {
            // Birth point and emitter are compared in node space, and the distance the emitter has
            // moved since is taken off. If it moved 10 to the right, the quad is drawn 10 further
            // left in the node and so stays put in the world.
            const engine::Vec2 start = worldToNode.apply(engine::Vec2(d.startPosX[i], d.startPosY[i]));
            shift = (currentInNode - start) - offset;
            x -= shift.x;
            y -= shift.y;
        } else if (_positionType == PositionType::RELATIVE) {
            // The same idea within the parent's space: with startPosX 100, the emitter now at 130
            // and x at 5, the result is -25 in the node, which is 105 in the parent. In a batch
            // the offset of 130 gives that 105 directly.
            x = x - (current.x - d.startPosX[i]) + offset.x;
            y = y - (current.y - d.startPosY[i]) + offset.y;
        } else {
            x += offset.x;
            y += offset.y;
        }
        const float z = e.depth[i];
        const int index = e.frameIndex[i];
        // An index outside the filled part of the table falls back to entry 0.
        const FrameEntry& frame = _frames[size_t(index >= 0 && index < frames ? index : 0)];
        const float w = e.width[i] * 0.5f, h = e.height[i] * 0.5f;
        const float x1 = -frame.left * w, x2 = frame.right * w;
        const float y1 = -frame.bottom * h, y2 = frame.top * h;
        // Negated because the formulas below turn counterclockwise for a positive angle, while
        // particle rotation is clockwise. At 90 degrees c is 0 and s is -1, so the right edge
        // points down.
        const float a = -engine::degreesToRadians(d.rotation[i]);
        const float c = std::cos(a), s = std::sin(a);
        engine::V3F_C4B_T2F_Quad& quad = quads[slot];
        quad.bl.vertices = {x + x1 * c - y1 * s, y + x1 * s + y1 * c, z};
        quad.br.vertices = {x + x2 * c - y1 * s, y + x2 * s + y1 * c, z};
        quad.tl.vertices = {x + x1 * c - y2 * s, y + x1 * s + y2 * c, z};
        quad.tr.vertices = {x + x2 * c - y2 * s, y + x2 * s + y2 * c, z};

        const float alpha = d.colorA[i];
        // With premultiplied colours the particle's alpha is also worked into red, green and blue:
        // colorR 1 and alpha 0.5 at full tint and opacity give a red of 127, against 255 without
        // it.
        const float tint = premultiply ? alpha * 255.f : 255.f;
        const engine::Color4B color(toByte(d.colorR[i] * tint * red), toByte(d.colorG[i] * tint * green),
                                    toByte(d.colorB[i] * tint * blue), toByte(opacity * alpha));
        quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = color;
        quad.bl.texCoords = frame.bl;
        quad.br.texCoords = frame.br;
        quad.tl.texCoords = frame.tl;
        quad.tr.texCoords = frame.tr;
    }
}

// Only counts the step; draw reads _quads directly.
void KWTParticleSystemQuad::postStep() {
    ++_uploads;
}

void KWTParticleSystemQuad::draw() {
    if (_particleCount <= 0 || _batchNode) return;
    engine::QuadCommand command;
    command.globalZOrder = _globalZOrder;
    command.textureName = _texture ? _texture->getName() : 0;
    command.programState = _glProgramState;
    command.blendFunc = _blendFunc;
    command.quads = _quads.data();
    // Live particles fill the front of _quads, so the count is enough to select them; the minimum
    // keeps it within the array.
    command.quadCount = size_t(std::min<int>(_particleCount, int(_quads.size())));
    command.transform = getVisitedWorldTransform();
    engine::Renderer::getInstance()->addCommand(command);
}

std::string KWTParticleSystemQuad::getDescription() const {
    char text[128];
    std::snprintf(text, sizeof text, "<KWTParticleSystemQuad | Tag = %d, Total Particles = %d>", _tag,
                  _totalParticles);
    return text;
}
