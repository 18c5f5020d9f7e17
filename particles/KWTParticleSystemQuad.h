#pragma once
// Draws the JSON particle system: one textured quad per live particle, sized
// by its own width and height, turned by its rotation, at its depth, cut from
// one entry of a table of up to 100 frames of the system's one texture.
// Headless: the quads are kept and handed to the renderer as one quad command.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/renderer/RenderTypes.h"
#include "particles/KWTParticleSystem.h"

namespace engine {
class EventListenerCustom;
class SpriteFrame;
}  // namespace engine

class KWTParticleSystemQuad : public KWTParticleSystem {
public:
    static constexpr int kMaxFrames = 100;

    // One frame of the table: how far a quad reaches from the particle's
    // centre in halves of its width and height, and the corner texture
    // coordinates.
    struct FrameEntry {
        float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;
        engine::Tex2F bl, br, tl, tr;
    };

    static KWTParticleSystemQuad* createWithJsonString(const std::string& json);
    static KWTParticleSystemQuad* createWithJsonFile(const std::string& path);
    // Engine-style creators (150 particles; a particle dictionary file; a
    // dictionary; a capacity). The game builds its systems from JSON.
    static KWTParticleSystemQuad* create();
    static KWTParticleSystemQuad* create(const std::string& plistFile);
    static KWTParticleSystemQuad* create(const engine::ValueMap& dictionary);
    static KWTParticleSystemQuad* createWithTotalParticles(int count);
    ~KWTParticleSystemQuad() override;

    bool initWithTotalParticles(int count) override;

    // ---- frames -----------------------------------------------------------------
    // From the sprite-frame cache (a single image with the engine switch
    // AutoAddSingleImage2Cache on); nothing for an empty or unknown name.
    void addSpriteFrame(const std::string& frameName);
    void addSpriteFrame(engine::SpriteFrame* frame);
    // Takes the texture when the system has none, then appends the frame.
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize) override;
    // The whole texture as a frame.
    void setTexture(engine::Texture2D* texture) override;
    // Appends one frame (rectangle in points); past 100 frames nothing is added (logged).
    void initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const engine::Vec2& offset,
                               const engine::Size& untrimmedSize);
    // Appends the whole current texture as a frame, when there is one.
    void updateTexCoords();
    const FrameEntry& getFrame(int index) const { return _frames[size_t(index)]; }

    // ---- particles and drawing -------------------------------------------------------
    // Above the allocated count every array grows (live particles are dropped);
    // then the emission rate becomes total / life unless the engine switch
    // isCCBParticleUseEmitrate is on; the system is reset.
    void setTotalParticles(int count) override;
    void setBatchNode(engine::ParticleBatchNode* batchNode) override;
    void updateParticleQuads() override;
    void postStep() override;
    void draw() override;
    std::string getDescription() const;

    // Own quads (none while batched), indices and buffer uploads, for tests.
    const std::vector<engine::V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }
    const std::vector<uint16_t>& getIndices() const { return _indices; }
    int getUploadCount() const { return _uploads; }
    // Times the buffers were made (at set-up and after a lost graphics context).
    int getBufferSetupCount() const { return _bufferSetups; }

protected:
    KWTParticleSystemQuad() = default;
    bool allocQuads(int count);
    void setupIndices();
    void setupBuffers();

    std::vector<engine::V3F_C4B_T2F_Quad> _quads;
    std::vector<uint16_t> _indices;
    std::array<FrameEntry, kMaxFrames> _frames{};
    engine::EventListenerCustom* _rendererRecreatedListener = nullptr;
    int _uploads = 0;
    int _bufferSetups = 0;
};
