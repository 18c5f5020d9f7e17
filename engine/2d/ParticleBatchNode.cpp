/*
 * Lets several particle systems share one texture atlas and go to the renderer as a single quad
 * command. Each accepted child owns a run of quads; updateAllAtlasIndexes lays the runs end to end
 * after the add and remove calls here, and a system reaches a quad by its start index plus a
 * per-particle slot. The atlas is retained by the node and must exist, through initWithTexture,
 * before children are added or anything is drawn.
 */
#include "engine/2d/ParticleBatchNode.h"

#include "engine/2d/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

ParticleBatchNode::ParticleBatchNode() = default;

ParticleBatchNode::~ParticleBatchNode() {
    safeRelease(_textureAtlas);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* node = new ParticleBatchNode();
    if (!node->initWithTexture(texture, capacity)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile, int capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture) {
        logMissingAsset(imageFile, "particle batch: picture %s does not load", imageFile.c_str());
        return nullptr;
    }
    return createWithTexture(texture, capacity);
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!Node::init()) return false;
    // A negative count turned into size_t would become a huge capacity, so it is taken as 0;
    // updateAllAtlasIndexes grows the atlas when children need it.
    if (capacity < 0) capacity = 0;
    TextureAtlas* atlas = TextureAtlas::createWithTexture(texture, size_t(capacity));
    if (!atlas) return false;
    atlas->retain();
    safeRelease(_textureAtlas);
    _textureAtlas = atlas;
    return true;
}

bool ParticleBatchNode::acceptChild(Node* child) const {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system) {
        log("particle batch: only particle systems can be added");
        return false;
    }
    // A system that has no texture yet passes; only a different one is refused.
    if (system->getTexture() && system->getTexture() != getTexture()) {
        log("particle batch: a particle system with another texture was refused");
        return false;
    }
    return true;
}

void ParticleBatchNode::addChild(Node* child) {
    if (!acceptChild(child)) return;
    Node::addChild(child);
    updateAllAtlasIndexes();
}

void ParticleBatchNode::addChild(Node* child, int localZOrder) {
    if (!acceptChild(child)) return;
    Node::addChild(child, localZOrder);
    updateAllAtlasIndexes();
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (!acceptChild(child)) return;
    Node::addChild(child, localZOrder, tag);
    updateAllAtlasIndexes();
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!acceptChild(child)) return;
    Node::addChild(child, localZOrder, name);
    updateAllAtlasIndexes();
}

void ParticleBatchNode::removeChild(Node* child, bool cleanup) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    // Detached before the base call, which may drop the last reference to the child. The parent
    // test leaves alone a system that belongs to another node.
    if (system && system->getParent() == this) system->setBatchNode(nullptr);
    Node::removeChild(child, cleanup);
    updateAllAtlasIndexes();
}

void ParticleBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    for (Node* child : getChildren())
        if (auto* system = dynamic_cast<ParticleSystem*>(child)) system->setBatchNode(nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
    updateAllAtlasIndexes();
}

void ParticleBatchNode::updateAllAtlasIndexes() {
    // Children with 100, 50 and 200 particles get indexes 0, 100 and 150, and 350 quads are in
    // use. Room is reserved for full particle counts, not live ones, so births and deaths inside a
    // system move no other run. The capacity grows here but does not shrink.
    size_t index = 0;
    for (Node* child : getChildren()) {
        auto* system = dynamic_cast<ParticleSystem*>(child);
        if (!system) continue;
        system->setAtlasIndex(int(index));
        system->setBatchNode(this);
        index += size_t(system->getTotalParticles());
    }
    if (index > _textureAtlas->getCapacity()) _textureAtlas->resizeCapacity(index);
    _textureAtlas->setTotalQuads(index);
}

void ParticleBatchNode::disableParticle(unsigned int particleIndex) {
    _textureAtlas->fillWithEmptyQuadsFromIndex(particleIndex, 1);
}

Texture2D* ParticleBatchNode::getTexture() const {
    return _textureAtlas->getTexture();
}

void ParticleBatchNode::setTexture(Texture2D* texture) {
    _textureAtlas->setTexture(texture);
}

void ParticleBatchNode::draw() {
    // All reserved quads are sent, live or not, which is why dead particles must be emptied
    // through disableParticle.
    if (_textureAtlas->getTotalQuads() == 0) return;
    QuadCommand command;
    command.textureName = getTexture() ? getTexture()->getName() : 0;
    command.programState = _glProgramState;
    command.blendFunc = _blendFunc;
    command.quads = _textureAtlas->getQuads();
    command.quadCount = _textureAtlas->getTotalQuads();
    command.transform = getVisitedWorldTransform();
    Renderer::getInstance()->addCommand(command);
}

}  // namespace engine
