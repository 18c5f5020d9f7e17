#include "uifile/NodeLoaderLibrary.h"

#include "uifile/ControlLoaders.h"
#include "uifile/LabelLoaders.h"
#include "uifile/LayerLoaders.h"
#include "uifile/MenuItemLoaders.h"
#include "uifile/NodeLoader.h"
#include "uifile/ParticleSystemQuadLoader.h"
#include "uifile/ScrollViewLoader.h"
#include "uifile/SkeletonAnimationLoader.h"
#include "uifile/GameNodeLoaders.h"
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

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader(classname::kNode, NodeLoader::create());
    registerNodeLoader(classname::kLayer, LayerLoader::create());
    registerNodeLoader(classname::kLayerColor, LayerColorLoader::create());
    registerNodeLoader(classname::kLayerGradient, LayerGradientLoader::create());
    registerNodeLoader(classname::kSprite, SpriteLoader::create());
    registerNodeLoader(classname::kLabelBMFont, LabelBMFontLoader::create());
    registerNodeLoader(classname::kLabelTTF, LabelTTFLoader::create());
    registerNodeLoader(classname::kScale9Sprite, Scale9SpriteLoader::create());
    registerNodeLoader(classname::kScrollView, ScrollViewLoader::create());
    registerNodeLoader(classname::kZUVFile, ZUVFileLoader::create());
    registerNodeLoader(classname::kMenu, MenuLoader::create());
    registerNodeLoader(classname::kMenuItemImage, MenuItemImageLoader::create());
    registerNodeLoader(classname::kControlButton, ControlButtonLoader::create());
    registerNodeLoader(classname::kParticleSystemQuad, ParticleSystemQuadLoader::create());
    registerNodeLoader(classname::kSkeletonAnimation, SkeletonAnimationLoader::create());
    registerNodeLoader(classname::kJQFrameActionSprite, JQFrameActionSpriteLoader::create());
    registerNodeLoader(classname::kKWTParticleSystem, KWTCCParticleSystemQuadLoader::create());
    registerNodeLoader(classname::kZUVNodeButton, ZUVNodeButtonLoader::create());
    registerNodeLoader(classname::kProgressTimer, ProgressTimerLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader || _loaders.count(className)) return;
    loader->retain();
    _loaders.emplace(className, loader);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = _loaders.find(className);
    return it == _loaders.end() ? nullptr : it->second;
}

void NodeLoaderLibrary::purge(bool releaseLoaders) {
    if (releaseLoaders)
        for (auto& entry : _loaders) entry.second->release();
    _loaders.clear();
}

}  // namespace zuvream
