/*
 * Lets the engine's builder-file reader create two of the game's node classes. Registration gives
 * the library one loader object per class name; that loader's createNode makes the node, and its
 * onHandleProperty then receives the node's properties one by one. Each loader applies the few
 * properties it knows itself and passes the rest to BuilderNodeLoader, so common node properties
 * still take effect.
 */
#include "common/support/ccb/BuilderGameLoaders.h"

#include <new>

#include "engine/builder/BuilderNodeLoader.h"
#include "particles/KWTCCParticleSystemQuad.h"
#include "uifile/JQFrameActionSprite.h"
#include "engine/base/ClampedCast.h"

namespace {

using engine::builder::BuilderNodeLoader;
using engine::builder::BuilderReader;
using engine::builder::PropertyValueRecord;

class FrameActionSpriteBuilderLoader : public BuilderNodeLoader {
public:
    static FrameActionSpriteBuilderLoader* create() {
        // The nothrow form gives null when memory runs out, which the next line passes on. There
        // is no init step that could fail, hence the fixed true.
        auto* loader = new (std::nothrow) FrameActionSpriteBuilderLoader();
        return loader ? engine::finishCreate(loader, true) : nullptr;
    }
    engine::Node* createNode(engine::Node*, BuilderReader*) override { return JQFrameActionSprite::create(); }
    void onHandleProperty(engine::Node* node, engine::Node* parent, const std::string& name,
                          const PropertyValueRecord& value, BuilderReader* reader) override {
        // The cast is unchecked and holds because createNode of this same loader makes the node;
        // changing the class made there means changing it here too.
        auto* sprite = static_cast<JQFrameActionSprite*>(node);
        if (name == "frameIndex")
            sprite->setFrameIndex(engine::clampedCast<int>(value.numbers[0]));
        else if (name == "frameNamePrefix")
            sprite->setFrameNamePrefix(value.texts[0]);
        else
            BuilderNodeLoader::onHandleProperty(node, parent, name, value, reader);
    }
};

// The game's particle system is an engine particle system: the base loader
// applies its properties, but its texture comes from "displayFrame" and
// "texture" as in the game's own reader, whatever the engine's particle
// switches say.
class GameParticleBuilderLoader : public BuilderNodeLoader {
public:
    static GameParticleBuilderLoader* create() {
        auto* loader = new (std::nothrow) GameParticleBuilderLoader();
        return loader ? engine::finishCreate(loader, true) : nullptr;
    }
    engine::Node* createNode(engine::Node*, BuilderReader*) override {
        return KWTCCParticleSystemQuad::create();
    }
    void onHandleProperty(engine::Node* node, engine::Node* parent, const std::string& name,
                          const PropertyValueRecord& value, BuilderReader* reader) override {
        auto* system = static_cast<KWTCCParticleSystemQuad*>(node);
        // Name and type must both match: a "texture" value of some other type goes to the base
        // loader like an unknown name.
        if (name == "displayFrame" && value.type == engine::builder::kPropTypeSpriteFrame)
            setParticleTextureFromFrame(*system, value);
        else if (name == "texture" && value.type == engine::builder::kPropTypeTexture)
            setParticleTextureFromFile(*system, value);
        else
            BuilderNodeLoader::onHandleProperty(node, parent, name, value, reader);
    }
};

}  // namespace

void registerGameBuilderLoaders(engine::builder::BuilderNodeLoaderLibrary* library) {
    // Tested before the loaders are created, so a null library leaves none behind.
    if (!library) return;
    library->registerNodeLoader("JQFrameActionSprite", FrameActionSpriteBuilderLoader::create());
    // The key is the class name as written in the files and differs from the C++ class
    // KWTCCParticleSystemQuad, so renaming that class must not change the string.
    library->registerNodeLoader("KWTParticleSystem", GameParticleBuilderLoader::create());
}
