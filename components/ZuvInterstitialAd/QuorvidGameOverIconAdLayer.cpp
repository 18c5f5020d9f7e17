#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdLayer.h"

#include <new>

#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdCell.h"
#include "engine/base/Log.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/builder/BuilderReader.h"

QuorvidGameOverIconAdLayer* QuorvidGameOverIconAdLayer::createNode() {
    auto* layer = new (std::nothrow) QuorvidGameOverIconAdLayer();
    if (!layer) return nullptr;
    return engine::finishCreate(layer, layer->init());
}

QuorvidGameOverIconAdLayer* QuorvidGameOverIconAdLayer::Layer() {
    using namespace engine::builder;
    BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
    library->registerNodeLoader(kClassName, BuilderNodeLoader::create([] { return createNode(); }));
    BuilderReader* reader = BuilderReader::create(library);
    auto* layer = dynamic_cast<QuorvidGameOverIconAdLayer*>(reader->readNodeGraphFromFile(kFile));
    if (!layer) return nullptr;
    layer->setAnimationManager(reader->getAnimationManager());
    layer->setContent();
    return layer;
}

QuorvidGameOverIconAdLayer::~QuorvidGameOverIconAdLayer() {
    setContent();
    if (_manager) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
}

void QuorvidGameOverIconAdLayer::setAnimationManager(engine::builder::BuilderAnimationManager* manager) {
    if (manager == _manager) return;
    if (manager) manager->retain();
    if (_manager) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
    _manager = manager;
    if (_manager) _manager->setDelegate(this);
}

void QuorvidGameOverIconAdLayer::setContent() {
    for (QuorvidGameOverIconAdCell* cell : _cells) cell->release();
    _cells.clear();
}

engine::TableViewCell* QuorvidGameOverIconAdLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (table) table->dequeueCell();
    if (idx < 0 || static_cast<size_t>(idx) >= _cells.size()) return nullptr;
    return _cells[static_cast<size_t>(idx)];
}

bool QuorvidGameOverIconAdLayer::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                               engine::Node* node) {
    if (target != this || name != "nodeSlide") return false;
    _nodeSlide = node;
    if (!node) engine::log("assertion: %s gives no node \"nodeSlide\"", kFile);
    return true;
}

void QuorvidGameOverIconAdLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name == "close") removeFromParent();
}

void QuorvidGameOverIconAdLayer::onExit() {
    engine::Layer::onExit();
    if (_manager) _manager->setDelegate(nullptr);
}
