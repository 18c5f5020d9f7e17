#pragma once
// Draws several particle systems of one texture from one atlas: each child
// system writes its quads at its atlas index.
#include <string>

#include "engine/2d/Node.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class ParticleSystem;
class Texture2D;
class TextureAtlas;

class ParticleBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 500;

    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    // None (logged) when the picture does not load.
    static ParticleBatchNode* create(const std::string& imageFile, int capacity = kDefaultCapacity);
    ~ParticleBatchNode() override;
    bool initWithTexture(Texture2D* texture, int capacity);

    // Only particle systems with the batch's texture are taken; others are logged and refused.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Empties the quad at an atlas position.
    void disableParticle(unsigned int particleIndex);
    TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
    Texture2D* getTexture() const;
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void draw() override;
    // Its particles fly wherever their systems sent them.
    bool getDrawnBounds(Rect&) const override { return false; }

protected:
    ParticleBatchNode();
    bool acceptChild(Node* child) const;
    // Gives every child its atlas index, in child order, and sizes the atlas.
    void updateAllAtlasIndexes();

    TextureAtlas* _textureAtlas = nullptr;
    BlendFunc _blendFunc = blend::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
