#pragma once
// Class names written in UI files -> the loaders that create those nodes. A
// default library holds the 19 standard loaders; screens register more.
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace zuvream {

class NodeLoader;

// The class-name keys of the default registrations.
namespace classname {
constexpr const char* kNode = "Node";
constexpr const char* kLayer = "Layer";
constexpr const char* kLayerColor = "LayerColor";
constexpr const char* kLayerGradient = "LayerGradient";
constexpr const char* kSprite = "Sprite";
constexpr const char* kLabelBMFont = "LabelBMFont";
constexpr const char* kLabelTTF = "LabelTTF";
constexpr const char* kScale9Sprite = "Scale9Sprite";
constexpr const char* kScrollView = "ScrollView";
constexpr const char* kZUVFile = "ZUVFile";
constexpr const char* kMenu = "Menu";
constexpr const char* kMenuItemImage = "MenuItemImage";
constexpr const char* kControlButton = "ControlButton";
constexpr const char* kParticleSystemQuad = "ParticleSystemQuad";
constexpr const char* kSkeletonAnimation = "SkeletonAnimation";
constexpr const char* kJQFrameActionSprite = "JQFrameActionSprite";
constexpr const char* kKWTParticleSystem = "KWTParticleSystem";
constexpr const char* kZUVNodeButton = "ZUVNodeButton";
constexpr const char* kProgressTimer = "ProgressTimer";
}  // namespace classname

class NodeLoaderLibrary : public engine::Ref {
public:
    // Autoreleased, with the default loaders; none when it cannot be made.
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    // Autoreleased and empty.
    static NodeLoaderLibrary* create();
    ~NodeLoaderLibrary() override;

    void registerDefaultNodeLoaders();
    // The loader registered first under a name stays; a later one is not kept.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    NodeLoader* getNodeLoader(const std::string& className) const;
    // With releaseLoaders, every loader is released; then the map is emptied.
    void purge(bool releaseLoaders);
    size_t size() const { return _loaders.size(); }

protected:
    NodeLoaderLibrary() = default;

private:
    std::map<std::string, NodeLoader*> _loaders;
};

}  // namespace zuvream
