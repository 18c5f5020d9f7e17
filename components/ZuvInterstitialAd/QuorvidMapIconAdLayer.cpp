#include "components/ZuvInterstitialAd/QuorvidMapIconAdLayer.h"

#include <new>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/builder/BuilderReader.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/ControlButton.h"

QuorvidMapIconAdLayer* QuorvidMapIconAdLayer::createNode() {
    auto* layer = new (std::nothrow) QuorvidMapIconAdLayer();
    if (!layer) return nullptr;
    return engine::finishCreate(layer, layer->init());
}

QuorvidMapIconAdLayer* QuorvidMapIconAdLayer::Layer() {
    using namespace engine::builder;
    BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
    library->registerNodeLoader(kClassName, BuilderNodeLoader::create([] { return createNode(); }));
    library->registerNodeLoader("ControlButton",
                                BuilderNodeLoader::create([] { return engine::ControlButton::create(); }));
    BuilderReader* reader = BuilderReader::create(library);
    auto* layer = dynamic_cast<QuorvidMapIconAdLayer*>(reader->readNodeGraphFromFile(kFile));
    if (!layer) return nullptr;
    layer->setAnimationManager(reader->getAnimationManager());
    layer->setContent();
    return layer;
}

QuorvidMapIconAdLayer::~QuorvidMapIconAdLayer() {
    engine::safeRelease(_manager);
}

void QuorvidMapIconAdLayer::setAnimationManager(engine::builder::BuilderAnimationManager* manager) {
    if (manager == _manager) return;
    if (manager) manager->retain();
    if (_manager) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
    _manager = manager;
    if (_manager) _manager->setDelegate(this);
}

bool QuorvidMapIconAdLayer::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                          engine::Node* node) {
    if (target != this) return false;
    if (name == "btnOpen") {
        _btnOpen = dynamic_cast<engine::ControlButton*>(node);
        if (!_btnOpen) engine::log("assertion: \"btnOpen\" of %s is not a control button", kFile);
        return true;
    }
    if (name == "nodeIconAd") {
        _nodeIconAd = node;
        return true;
    }
    return false;
}

void QuorvidMapIconAdLayer::onExit() {
    engine::Layer::onExit();
    if (_manager) _manager->setDelegate(nullptr);
    if (_listener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener = nullptr;
    }
}
