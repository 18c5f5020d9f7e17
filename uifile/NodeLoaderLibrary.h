#pragma once
// Class names written in UI files -> the loaders that create those nodes. A
// default library holds the 19 standard loaders; screens register more.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A fixed table of class names and the functions that make their loaders,
// kept sorted for lookup; a repeated name keeps its first entry. Tables live
// as long as the program (libraries point at them).
class NodeLoaderMakers {
public:
    using Make = NodeLoader* (*)();
    struct Entry {
        const char* className;
        Make make;
    };
    NodeLoaderMakers(const Entry* entries, size_t count);
    // None when the name is not in the table.
    Make find(std::string_view className) const;
    size_t size() const { return _sorted.size(); }
    const std::vector<std::pair<std::string_view, Make>>& entries() const { return _sorted; }

private:
    std::vector<std::pair<std::string_view, Make>> _sorted;
};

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
    // Registers every name of makers, as registerNodeLoader would in the table's
    // order; a loader is made the first time its name is asked for (most files
    // name a few of the classes a library knows).
    void registerNodeLoaderMakers(const NodeLoaderMakers& makers);
    NodeLoader* getNodeLoader(const std::string& className) const;
    // With releaseLoaders, every loader is released; then the library is emptied.
    void purge(bool releaseLoaders);
    // The names registered.
    size_t size() const;

protected:
    NodeLoaderLibrary() = default;

private:
    // A name still waiting in a table of makers (none: unknown or already made).
    NodeLoaderMakers::Make pendingMaker(std::string_view className) const;

    // Loaders registered or already made.
    mutable std::map<std::string, NodeLoader*, std::less<>> _loaders;
    // Tables of makers in registration order; a name found in _loaders is made.
    std::vector<const NodeLoaderMakers*> _makers;
};

}  // namespace zuvream
