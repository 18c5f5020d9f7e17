#pragma once
// The particle system drawn as one textured quad per live particle, all in
// one quad command. The quad covers a frame's trimmed part of the particle's
// square, so trimmed and rotated sprite frames draw at their untrimmed place.
// Outside a batch, an update notes what its quads are made of and they are
// written when drawn or read (a system under a hidden parent updates every
// frame and is never drawn); they are the same quads either way.
#include <string>
#include <vector>

#include "engine/2d/ParticleSystem.h"

namespace engine {

class SpriteFrame;

class ParticleSystemQuad : public ParticleSystem {
public:
    // 150 particles.
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* create(const ValueMap& dictionary);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    ~ParticleSystemQuad() override;

    bool initWithTotalParticles(int numberOfParticles) override;
    // Above the allocated count the arrays grow (live particles are dropped);
    // then the emission rate becomes total / life unless the switch
    // isCCBParticleUseEmitrate is on; the system is reset in both cases.
    void setTotalParticles(int count) override;
    void setTexture(Texture2D* texture) override;
    void setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                            const Size& untrimmedSize) override;
    void setDisplayFrame(SpriteFrame* frame);
    void initTexCoordsWithRect(const Rect& rectInPoints, bool rotated, const Vec2& offset,
                               const Size& untrimmedSize);
    // The whole texture as the particle picture.
    void updateTexCoords();
    void setBatchNode(ParticleBatchNode* batchNode) override;

    void updateParticleQuads() override;
    void postStep() override;
    void draw() override;
    std::string getDescription() const;

    // count zeroed quads and their indices; false (both emptied) when memory runs out.
    static bool allocQuadBuffers(size_t count, std::vector<V3F_C4B_T2F_Quad>& quads,
                                 std::vector<uint16_t>& indices);
    // Six indices a quad: 4i, 4i+1, 4i+2, 4i+3, 4i+2, 4i+1.
    static void fillQuadIndices(std::vector<uint16_t>& indices, size_t quadCount);

    // Own quads (none while batched), for tests.
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const {
        settleQuads();
        return _quads;
    }
    const std::vector<uint16_t>& getIndices() const { return _indices; }
    int getUploadCount() const { return _uploads; }

protected:
    ParticleSystemQuad();
    bool allocMemory(int count);
    void initIndices();
    // Everything but the particle arrays that an update's quads are made of.
    struct QuadInputs {
        PositionType positionType = PositionType::FREE;
        Vec2 current;  // the system's place (free: in the world; relative: in its parent)
        AffineTransform worldToNode;
        Vec2 offset;  // inside a batch: the system's position
        Tex2F texBL, texBR, texTL, texTR;
        float extentLeft = 0.f, extentRight = 0.f, extentBottom = 0.f, extentTop = 0.f;
        bool opacityModifyRGB = false;
        uint8_t displayedOpacity = 255;
        Color3B displayedColor;
    };
    QuadInputs quadInputs();
    // Quads [from, to) of the particles as they stand, into quads (capacity slots).
    void writeQuads(V3F_C4B_T2F_Quad* quads, size_t capacity, int from, int to, const QuadInputs& in) const;
    static void writeQuad(V3F_C4B_T2F_Quad& quad, const ParticleData& d, size_t particle, const Vec2& centre,
                          const QuadInputs& in);
    // Writes the quads of the last update that are not written yet.
    void settleQuads() const;

    mutable std::vector<V3F_C4B_T2F_Quad> _quads;
    // Quads [0, _unwrittenQuads) are the last update's, not written yet; the
    // particles they are made of stay as they are until the next update.
    mutable int _unwrittenQuads = 0;
    QuadInputs _unwrittenInputs;
    std::vector<uint16_t> _indices;
    // Corner texture coordinates of the current picture: bl, br, tl, tr.
    Tex2F _texBL, _texBR, _texTL, _texTR;
    // How far the quad reaches from the centre, in halves of the particle size.
    float _extentLeft = 0.f, _extentRight = 0.f, _extentBottom = 0.f, _extentTop = 0.f;
    int _uploads = 0;
};

}  // namespace engine
