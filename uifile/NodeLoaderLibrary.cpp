#include "uifile/NodeLoaderLibrary.h"

#include <algorithm>

#include "uifile/ControlLoaders.h"
#include "uifile/GameNodeLoaders.h"
#include "uifile/LabelLoaders.h"
#include "uifile/LayerLoaders.h"
#include "uifile/MenuItemLoaders.h"
#include "uifile/NodeLoader.h"
#include "uifile/ParticleSystemQuadLoader.h"
#include "uifile/ScrollViewLoader.h"
#include "uifile/SkeletonAnimationLoader.h"
#include "uifile/SpriteLoaders.h"

namespace zuvream {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* library = create();
    if (library) library->registerDefaultNodeLoaders();
    return library;
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
    purge(true);
}

namespace {

template <class Loader>
NodeLoader* makeLoader() {
    return Loader::create();
}

const NodeLoaderMakers& defaultMakers() {
    static const NodeLoaderMakers::Entry kEntries[] = {
        {classname::kNode, &makeLoader<NodeLoader>},
        {classname::kLayer, &makeLoader<LayerLoader>},
        {classname::kLayerColor, &makeLoader<LayerColorLoader>},
        {classname::kLayerGradient, &makeLoader<LayerGradientLoader>},
        {classname::kSprite, &makeLoader<SpriteLoader>},
        {classname::kLabelBMFont, &makeLoader<LabelBMFontLoader>},
        {classname::kLabelTTF, &makeLoader<LabelTTFLoader>},
        {classname::kScale9Sprite, &makeLoader<Scale9SpriteLoader>},
        {classname::kScrollView, &makeLoader<ScrollViewLoader>},
        {classname::kZUVFile, &makeLoader<ZUVFileLoader>},
        {classname::kMenu, &makeLoader<MenuLoader>},
        {classname::kMenuItemImage, &makeLoader<MenuItemImageLoader>},
        {classname::kControlButton, &makeLoader<ControlButtonLoader>},
        {classname::kParticleSystemQuad, &makeLoader<ParticleSystemQuadLoader>},
        {classname::kSkeletonAnimation, &makeLoader<SkeletonAnimationLoader>},
        {classname::kJQFrameActionSprite, &makeLoader<JQFrameActionSpriteLoader>},
        {classname::kKWTParticleSystem, &makeLoader<KWTCCParticleSystemQuadLoader>},
        {classname::kZUVNodeButton, &makeLoader<ZUVNodeButtonLoader>},
        {classname::kProgressTimer, &makeLoader<ProgressTimerLoader>},
    };
    static const NodeLoaderMakers makers(kEntries, sizeof(kEntries) / sizeof(kEntries[0]));
    return makers;
}

}  // namespace

NodeLoaderMakers::NodeLoaderMakers(const Entry* entries, size_t count) {
    _sorted.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (!entries[i].className || !entries[i].make) continue;
        _sorted.emplace_back(entries[i].className, entries[i].make);
    }
    // Stable: of a repeated name the first entry comes first and is kept.
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _sorted.erase(std::unique(_sorted.begin(), _sorted.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  _sorted.end());
}

NodeLoaderMakers::Make NodeLoaderMakers::find(std::string_view className) const {
    auto it = std::lower_bound(_sorted.begin(), _sorted.end(), className,
                               [](const auto& entry, std::string_view name) { return entry.first < name; });
    return it != _sorted.end() && it->first == className ? it->second : nullptr;
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoaderMakers(defaultMakers());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader || _loaders.count(className) || pendingMaker(className)) return;
    loader->retain();
    _loaders.emplace(className, loader);
}

void NodeLoaderLibrary::registerNodeLoaderMakers(const NodeLoaderMakers& makers) {
    if (std::find(_makers.begin(), _makers.end(), &makers) == _makers.end()) _makers.push_back(&makers);
}

NodeLoaderMakers::Make NodeLoaderLibrary::pendingMaker(std::string_view className) const {
    for (const NodeLoaderMakers* makers : _makers)
        if (NodeLoaderMakers::Make make = makers->find(className)) return make;
    return nullptr;
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = _loaders.find(className);
    if (it != _loaders.end()) return it->second;
    NodeLoaderMakers::Make make = pendingMaker(className);
    NodeLoader* loader = make ? make() : nullptr;
    if (!loader) return nullptr;
    loader->retain();
    _loaders.emplace(className, loader);
    return loader;
}

size_t NodeLoaderLibrary::size() const {
    size_t count = _loaders.size();
    std::vector<std::string_view> seen;
    for (const NodeLoaderMakers* makers : _makers)
        for (const auto& entry : makers->entries()) {
            if (_loaders.count(entry.first) || std::find(seen.begin(), seen.end(), entry.first) != seen.end())
                continue;
            seen.push_back(entry.first);
            ++count;
        }
    return count;
}

void NodeLoaderLibrary::purge(bool releaseLoaders) {
    if (releaseLoaders)
        for (auto& entry : _loaders) entry.second->release();
    _loaders.clear();
    _makers.clear();
}

}  // namespace zuvream
