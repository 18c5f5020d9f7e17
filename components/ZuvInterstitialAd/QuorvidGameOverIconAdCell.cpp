#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdCell.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/builder/BuilderReader.h"

QuorvidGameOverIconAdCell* QuorvidGameOverIconAdCell::createNode() {
    auto* cell = new (std::nothrow) QuorvidGameOverIconAdCell();
    if (!cell) return nullptr;
    return engine::finishCreate(cell, cell->init());
}

QuorvidGameOverIconAdCell* QuorvidGameOverIconAdCell::Layer() {
    using namespace engine::builder;
    BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
    library->registerNodeLoader(kClassName, BuilderNodeLoader::create([] { return createNode(); }));
    BuilderReader* reader = BuilderReader::create(library);
    auto* cell = dynamic_cast<QuorvidGameOverIconAdCell*>(reader->readNodeGraphFromFile(kFile));
    if (!cell) return nullptr;
    cell->setAnimationManager(reader->getAnimationManager());
    return cell;
}

QuorvidGameOverIconAdCell::~QuorvidGameOverIconAdCell() {
    if (_manager) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
}

void QuorvidGameOverIconAdCell::setAnimationManager(engine::builder::BuilderAnimationManager* manager) {
    if (manager == _manager) return;
    if (manager) manager->retain();
    if (_manager) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
    _manager = manager;
    if (_manager) _manager->setDelegate(this);
}

bool QuorvidGameOverIconAdCell::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                              engine::Node* node) {
    if (target != this || name != "nodeIconAd") return false;
    _nodeIconAd = node;
    if (!node) engine::log("assertion: %s gives no node \"nodeIconAd\"", kFile);
    return true;
}

void QuorvidGameOverIconAdCell::completedAnimationSequenceNamed(const std::string& name) {
    if (name == "close") removeFromParent();
}

void QuorvidGameOverIconAdCell::onExit() {
    engine::TableViewCell::onExit();
    if (_manager) _manager->setDelegate(nullptr);
}
