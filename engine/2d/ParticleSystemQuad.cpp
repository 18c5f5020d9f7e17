/*
 * Builds one textured quad per live particle from the particle arrays and hands them to the
 * renderer. Outside a batch node, an update only records a snapshot of its inputs and a count;
 * settleQuads() turns that into vertices when the quads are drawn or read, or before the arrays
 * change hands. Inside a batch node the quads go straight into the batch's atlas and this object
 * keeps no quads or indices. Texture setters do not touch finished quads: they change the corner
 * coordinates and extents that the next update's snapshot picks up.
 */
#include "engine/2d/ParticleSystemQuad.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"

namespace engine {

namespace {
// Autoreleased on success, freed on failure.
ParticleSystemQuad* finish(ParticleSystemQuad* system, bool ok) {
    if (!ok) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}
}  // namespace

ParticleSystemQuad::ParticleSystemQuad() = default;

ParticleSystemQuad::~ParticleSystemQuad() = default;

ParticleSystemQuad* ParticleSystemQuad::create() {
    auto* system = new ParticleSystemQuad();
    return finish(system, system->init());
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    return finish(system, system->initWithFile(plistFile));
}

ParticleSystemQuad* ParticleSystemQuad::create(const ValueMap& dictionary) {
    auto* system = new ParticleSystemQuad();
    return finish(system, system->initWithDictionary(dictionary));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystemQuad();
    return finish(system, system->initWithTotalParticles(numberOfParticles));
}

bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    if (!allocMemory(numberOfParticles)) {
        log("particle system: no memory for %d quads", numberOfParticles);
        return false;
    }
    // Must follow allocMemory(): the fill loop is bounded by the sizes of both vectors, so with
    // empty ones it would write nothing.
    initIndices();
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

bool ParticleSystemQuad::allocQuadBuffers(size_t count, std::vector<V3F_C4B_T2F_Quad>& quads,
                                          std::vector<uint16_t>& indices) {
    try {
        quads.assign(count, V3F_C4B_T2F_Quad());
        indices.assign(count * 6, 0);
    } catch (const std::bad_alloc&) {
        // The quads may already have grown when the index allocation throws, so both are emptied
        // and their sizes never disagree.
        quads.clear();
        indices.clear();
        return false;
    }
    return true;
}

void ParticleSystemQuad::fillQuadIndices(std::vector<uint16_t>& indices, size_t quadCount) {
    // The second bound stops at the last quad whose six indices fit: with 12 indices, i = 1 ends
    // at 11 and passes, i = 2 would end at 17 and stops the loop.
    for (size_t i = 0; i < quadCount && i * 6 + 5 < indices.size(); ++i) {
        const uint16_t base = uint16_t(i * 4);
        uint16_t* idx = &indices[i * 6];
        // Quad 2 starts at vertex 8 and gets 8, 9, 10, 11, 10, 9: two triangles that share the
        // edge between vertices 9 and 10.
        idx[0] = base;
        idx[1] = uint16_t(base + 1);
        idx[2] = uint16_t(base + 2);
        idx[3] = uint16_t(base + 3);
        idx[4] = uint16_t(base + 2);
        idx[5] = uint16_t(base + 1);
    }
}

bool ParticleSystemQuad::allocMemory(int count) {
    // Quads still pending belong to the old storage, so the count is dropped here; a caller that
    // wants their contents calls settleQuads() beforehand.
    _unwrittenQuads = 0;  // new quads, zeroed
    // A batched system draws from the atlas, so having no storage of its own counts as success.
    if (_batchNode) {
        _quads.clear();
        _indices.clear();
        return true;
    }
    return allocQuadBuffers(size_t(count), _quads, _indices);
}

void ParticleSystemQuad::initIndices() {
    fillQuadIndices(_indices, _quads.size());
}

void ParticleSystemQuad::setTotalParticles(int count) {
    // Pending quads are made from the particle arrays as they are now, so they are written before
    // the resize can change those arrays or the vectors.
    settleQuads();
    if (!changeTotalParticles(count, _quads, _indices)) return;
    initIndices();
    // Goes back to the whole texture, so a smaller frame chosen earlier has to be set again after
    // this call.
    updateTexCoords();
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    if (!texture) {
        // Returns without recomputing, so the corner coordinates and extents stay as they were
        // last set.
        ParticleSystem::setTexture(nullptr);
        return;
    }
    setTextureWithRect(texture, Rect(Vec2::ZERO, texture->getContentSize()), false, Vec2::ZERO,
                       texture->getContentSize());
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& untrimmedSize) {
    if (!texture) return;
    // Textures are compared by GL name, so a second object for the same GL texture does not
    // replace the one held. The base call comes first because the coordinates below are divided by
    // the size of _texture.
    if (!_texture || _texture->getName() != texture->getName()) ParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

void ParticleSystemQuad::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                       frame->getOriginalSize());
}

// Computes the four corner coordinates and the four extents. Nothing is written to quads here;
// they take effect with the next quadInputs().
void ParticleSystemQuad::initTexCoordsWithRect(const Rect& rectInPoints, bool rotated, const Vec2& offset,
                                               const Size& untrimmedSize) {
    // The rect comes in points but the texture is measured in pixels. At scale 2, x = 16 points is
    // pixel 32, which in a texture 128 pixels wide gives left = 0.25.
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Rect rect(rectInPoints.origin.x * scale, rectInPoints.origin.y * scale,
                    rectInPoints.size.width * scale, rectInPoints.size.height * scale);
    // Without a texture the rect is its own measure, so an unrotated rect at the origin spans 0 to
    // 1.
    float wide = rect.size.width, high = rect.size.height;
    if (_texture) {
        wide = float(_texture->getPixelsWide());
        high = float(_texture->getPixelsHigh());
    }
    // Avoids a division by zero; the earlier coordinates and extents stay in force.
    if (wide <= 0.f || high <= 0.f) return;
    const float left = rect.origin.x / wide;
    const float top = rect.origin.y / high;
    // A rotated frame lies on its side in the texture, so its width and height swap: a 30 x 10
    // frame covers 10 across and 30 down.
    const float right = left + (rotated ? rect.size.height : rect.size.width) / wide;
    const float bottom = top + (rotated ? rect.size.width : rect.size.height) / high;
    if (rotated) {
        // The bottom edge of the quad runs down the left side of the stored region, which turns
        // the picture upright again.
        _texBL = {left, top};
        _texBR = {left, bottom};
        _texTL = {right, top};
        _texTR = {right, bottom};
    } else {
        _texBL = {left, bottom};
        _texBR = {right, bottom};
        _texTL = {left, top};
        _texTR = {right, top};
    }
    const double w = rectInPoints.size.width, h = rectInPoints.size.height;
    // An untrimmed size of zero falls back to the rect's own size, which with no offset makes
    // every extent 1.
    const double uw = untrimmedSize.width > 0.f ? untrimmedSize.width : w;
    const double uh = untrimmedSize.height > 0.f ? untrimmedSize.height : h;
    if (uw <= 0.0 || uh <= 0.0) return;
    // Extents are in halves of the particle size. A 20 wide frame trimmed from 40 with offset 5
    // gives left (10 - 5) * 2 / 40 = 0.25 and right (10 + 5) * 2 / 40 = 0.75, so a particle of
    // size 40 spans x from -5 to 15 around its centre.
    _extentLeft = float((w / 2 - offset.x) * 2 / uw);
    _extentRight = float((w / 2 + offset.x) * 2 / uw);
    _extentBottom = float((h / 2 - offset.y) * 2 / uh);
    _extentTop = float((h / 2 + offset.y) * 2 / uh);
}

void ParticleSystemQuad::updateTexCoords() {
    if (!_texture) return;
    const Size size = _texture->getContentSize();
    initTexCoordsWithRect(Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

void ParticleSystemQuad::setBatchNode(ParticleBatchNode* batchNode) {
    if (_batchNode == batchNode) return;
    // Has to run before the base call changes _batchNode, because writeQuads() chooses its slots
    // by that field and the pending quads belong in _quads.
    settleQuads();
    ParticleBatchNode* old = _batchNode;
    ParticleSystem::setBatchNode(batchNode);
    if (!batchNode) {
        // allocMemory() would only empty the vectors while _batchNode is set, so it runs after the
        // base call. The larger count is used because the total may be below what the particle
        // arrays hold: total 50 with 200 allocated gives 200 quads.
        allocMemory(_totalParticles > _allocatedParticles ? _totalParticles : _allocatedParticles);
        initIndices();
        if (old) setTexture(old->getTexture());
    } else if (!old) {
        TextureAtlas* atlas = batchNode->getTextureAtlas();
        // On joining a batch the finished quads are copied into the atlas from _atlasIndex on, and
        // the own storage is then given up. Moving from one batch to another copies nothing, as
        // there are no own quads.
        for (size_t i = 0; i < _quads.size(); ++i) atlas->updateQuad(_quads[i], size_t(_atlasIndex) + i);
        _quads.clear();
        _indices.clear();
    }
}

void ParticleSystemQuad::writeQuad(V3F_C4B_T2F_Quad& quad, const ParticleData& d, size_t i,
                                   const Vec2& centre, const QuadInputs& in) {
    const float half = d.size[i] / 2;
    const float x1 = -half * in.extentLeft, x2 = half * in.extentRight;
    const float y1 = -half * in.extentBottom, y2 = half * in.extentTop;
    // Negated so that positive degrees turn clockwise with y pointing up: at 90 degrees the point
    // (1, 0) goes to (0, -1).
    const float theta = -degreesToRadians(d.rotation[i]);
    const float c = std::cos(theta), s = std::sin(theta);
    // Turns a corner around the particle's centre first and moves it there afterwards; the other
    // order would swing it around the origin.
    auto corner = [&](float x, float y) {
        return Vertex3F{x * c - y * s + centre.x, x * s + y * c + centre.y, 0.f};
    };
    quad.bl.vertices = corner(x1, y1);
    quad.br.vertices = corner(x2, y1);
    quad.tl.vertices = corner(x1, y2);
    quad.tr.vertices = corner(x2, y2);

    float r = d.colorR[i], g = d.colorG[i], b = d.colorB[i];
    const float a = d.colorA[i];
    // Scales the colour by the particle's alpha, for textures whose colours are already multiplied
    // by alpha.
    if (in.opacityModifyRGB) {
        r *= a;
        g *= a;
        b *= a;
    }
    // Clamped before the cast, since converting a float outside the range of uint8_t is undefined.
    auto byte = [](float v) { return uint8_t(v < 0.f ? 0.f : v > 255.f ? 255.f : v); };
    const float o = in.displayedOpacity;
    const Color3B& tint = in.displayedColor;
    // Cut to a whole number after the tint and again after the opacity. With r = 0.5, full tint
    // and opacity 128, 127.5 becomes 127 and then 63.75 becomes 63; a single cut at the end would
    // give 64.
    const Color4B color(byte(float(int(r * 255.f * tint.r / 255.f)) * o / 255.f),
                        byte(float(int(g * 255.f * tint.g / 255.f)) * o / 255.f),
                        byte(float(int(b * 255.f * tint.b / 255.f)) * o / 255.f),
                        byte(o * (a * 255.f) / 255.f));
    quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = color;
    quad.bl.texCoords = in.texBL;
    quad.br.texCoords = in.texBR;
    quad.tl.texCoords = in.texTL;
    quad.tr.texCoords = in.texTR;
}

// Copies by value everything besides the particle arrays, so moving, tinting or retexturing the
// system between an update and its delayed write does not alter that update's quads.
ParticleSystemQuad::QuadInputs ParticleSystemQuad::quadInputs() {
    QuadInputs in;
    in.positionType = _positionType;
    if (_positionType == PositionType::FREE)
        in.current = convertToWorldSpace(Vec2::ZERO);
    else if (_positionType == PositionType::RELATIVE)
        in.current = _position;
    // Batched quads are not drawn with this node's transform, so its position is added to the
    // vertices; otherwise the transform in draw() brings it in.
    if (_batchNode) in.offset = _position;
    in.worldToNode = getWorldToNodeTransform();
    in.texBL = _texBL;
    in.texBR = _texBR;
    in.texTL = _texTL;
    in.texTR = _texTR;
    in.extentLeft = _extentLeft;
    in.extentRight = _extentRight;
    in.extentBottom = _extentBottom;
    in.extentTop = _extentTop;
    in.opacityModifyRGB = _opacityModifyRGB;
    in.displayedOpacity = _displayedOpacity;
    in.displayedColor = _displayedColor;
    return in;
}

void ParticleSystemQuad::writeQuads(V3F_C4B_T2F_Quad* quads, size_t capacity, int from, int to,
                                    const QuadInputs& in) const {
    const auto& d = _particleData;
    for (int p = from; p < to; ++p) {
        const size_t i = size_t(p);
        // In a batch the particle's own atlasIndex counts from the system's first slot; outside
        // one, particle and quad share the same index.
        const size_t slot = _batchNode ? size_t(_atlasIndex) + d.atlasIndex[i] : i;
        if (slot >= capacity) continue;
        Vec2 centre(d.posx[i], d.posy[i]);
        if (in.positionType == PositionType::FREE) {
            // Both points are taken into node space, and the distance the system has moved since
            // the particle was emitted is subtracted, so the particle does not follow the system.
            const Vec2 p1 = in.worldToNode.apply(in.current);
            const Vec2 p2 = in.worldToNode.apply(Vec2(d.startPosX[i], d.startPosY[i]));
            centre = centre - (p1 - p2) + in.offset;
        } else if (in.positionType == PositionType::RELATIVE) {
            // The same correction in the parent's space: emitted at x = 100 with the system now at
            // 130, a particle at 5 is placed at 5 - 30 = -25, which is still 105 in the parent.
            centre = centre - (in.current - Vec2(d.startPosX[i], d.startPosY[i])) + in.offset;
        } else {
            centre = centre + in.offset;
        }
        writeQuad(quads[slot], d, i, centre, in);
    }
}

// Const so that getQuads() can call it, which is why the quads and the count are mutable. A
// repeated call finds the count at zero and does nothing.
void ParticleSystemQuad::settleQuads() const {
    if (_unwrittenQuads <= 0) return;
    const int count = _unwrittenQuads;
    _unwrittenQuads = 0;
    // Uses the snapshot from the update, not the system's present state.
    writeQuads(_quads.data(), _quads.size(), 0, count, _unwrittenInputs);
}

void ParticleSystemQuad::updateParticleQuads() {
    if (_batchNode) {
        if (_particleCount <= 0) return;
        TextureAtlas* atlas = _batchNode->getTextureAtlas();
        // Written at once: draw() returns early for a batched system, so no later step here would
        // settle these quads.
        writeQuads(atlas->getQuads(), atlas->getCapacity(), 0, _particleCount, quadInputs());
        return;
    }
    if (_particleCount <= 0) {
        // Nothing new to write; the last update's quads are what stays.
        settleQuads();
        return;
    }
    // Past the live count the last update's quads stay as they were: written
    // now, while their particles are as they were (an update moves only the
    // live ones and fills dead slots below the live count).
    if (_unwrittenQuads > _particleCount)
        writeQuads(_quads.data(), _quads.size(), _particleCount, _unwrittenQuads, _unwrittenInputs);
    // The old snapshot can go now. With 10 quads pending and 7 particles live, quads 7 to 9 have
    // just been written from it, and 0 to 6 are superseded by this update.
    _unwrittenInputs = quadInputs();
    _unwrittenQuads = _particleCount;
}

void ParticleSystemQuad::postStep() {
    // Only counts calls, for getUploadCount(); no quad is written or sent here.
    ++_uploads;
}

void ParticleSystemQuad::draw() {
    if (_particleCount <= 0 || _batchNode) return;
    // Comes before the command takes its pointer, so that the quads behind it are up to date.
    settleQuads();
    QuadCommand command;
    command.globalZOrder = _globalZOrder;
    command.textureName = _texture ? _texture->getName() : 0;
    command.programState = _glProgramState;
    command.blendFunc = _blendFunc;
    command.quads = _quads.data();
    // Just the live particles, although _quads holds a slot for each allocated one.
    command.quadCount = size_t(_particleCount);
    command.transform = getVisitedWorldTransform();
    Renderer::getInstance()->addCommand(command);
}

std::string ParticleSystemQuad::getDescription() const {
    char text[128];
    std::snprintf(text, sizeof text, "<ParticleSystemQuad | Tag = %d, Total Particles = %d>", _tag,
                  _totalParticles);
    return text;
}

}  // namespace engine
