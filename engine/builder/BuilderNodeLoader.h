#pragma once
// Node loaders of the builder-format reader: a loader makes the node of one
// class name and applies the record's properties to it. The base loader
// knows the properties of plain nodes, sprites, layers and the engine's
// particle systems; a loader of another class takes the names it knows and
// passes the rest to the base. A particle system's texture comes from one
// sprite-frame property ("texture", or "displayFrame" with
// EngineConfig::isCCBParticleUseTexturePlist) or a texture property "texture";
// after such properties the position-type switches may group the system.
// The library maps class names to loaders; the
// first loader registered under a name stays.
#include <functional>
#include <map>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Ref.h"
#include "engine/builder/BuilderFileRecords.h"

namespace engine {
class ParticleSystem;
class SpriteFrame;
}

namespace engine::builder {

class BuilderReader;

class BuilderNodeLoader : public Ref {
public:
    using Maker = std::function<Node*()>;
    // A loader of the base properties whose nodes come from make.
    static BuilderNodeLoader* create(const Maker& make);

    virtual Node* createNode(Node* parent, BuilderReader* reader);
    // One property of the record (its value as read); names no loader knows are ignored.
    virtual void onHandleProperty(Node* node, Node* parent, const std::string& name,
                                  const PropertyValueRecord& value, BuilderReader* reader);

    // A frame of the sprite sheets, else a picture of that name, else the
    // engine switches' placeholder picture as a frame; none when nothing loads.
    static SpriteFrame* resolveSpriteFrame(const std::string& sheet, const std::string& frameName);
    // The system's texture from a sprite-frame property's frame, or from a
    // texture property's file; unchanged when nothing resolves.
    static void setParticleTextureFromFrame(ParticleSystem& system, const PropertyValueRecord& value);
    static void setParticleTextureFromFile(ParticleSystem& system, const PropertyValueRecord& value);

protected:
    BuilderNodeLoader() = default;
    Maker _make;
};

class BuilderNodeLoaderLibrary : public Ref {
public:
    // Loaders of "Node", "Layer", "Sprite" and "ParticleSystemQuad".
    static BuilderNodeLoaderLibrary* newDefaultLibrary();
    static BuilderNodeLoaderLibrary* create();
    ~BuilderNodeLoaderLibrary() override;

    // Retains the loader; a name already registered keeps its loader.
    void registerNodeLoader(const std::string& className, BuilderNodeLoader* loader);
    BuilderNodeLoader* getNodeLoader(const std::string& className) const;

private:
    BuilderNodeLoaderLibrary() = default;
    std::map<std::string, BuilderNodeLoader*> _loaders;
};

}  // namespace engine::builder
