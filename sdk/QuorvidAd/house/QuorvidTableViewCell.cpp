#include "QuorvidAd/house/QuorvidTableViewCell.h"

#include <new>

#include "QuorvidAd/house/QuorvidIconLayer.h"
#include "engine/base/Log.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/builder/BuilderReader.h"
#include "engine/platform/FileUtils.h"

QuorvidTableViewCell* QuorvidTableViewCell::createNode() {
    auto* cell = new (std::nothrow) QuorvidTableViewCell();
    if (!cell) return nullptr;
    return engine::finishCreate(cell, cell->init());
}

QuorvidTableViewCell* QuorvidTableViewCell::Layer() {
    using namespace engine::builder;
    BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
    library->registerNodeLoader(kClassName, BuilderNodeLoader::create([] { return createNode(); }));
    BuilderReader* reader = BuilderReader::create(library);
    if (!engine::FileUtils::getInstance()->isFileExist(kFile)) return nullptr;
    auto* cell = dynamic_cast<QuorvidTableViewCell*>(reader->readNodeGraphFromFile(kFile));
    if (!cell) return nullptr;
    cell->setAnimationManager(reader->getAnimationManager());
    return cell;
}

QuorvidTableViewCell::~QuorvidTableViewCell() {
    if (_manager) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
}

void QuorvidTableViewCell::setAnimationManager(engine::builder::BuilderAnimationManager* manager) {
    if (manager == _manager) return;
    if (manager) manager->retain();
    if (_manager) _manager->setDelegate(nullptr);
    engine::safeRelease(_manager);
    _manager = manager;
    if (_manager) _manager->setDelegate(this);
}

void QuorvidTableViewCell::setContent(const std::string& ccbiPath) {
    if (!_nodeIconAd) return;
    if (QuorvidIconLayer* icon = QuorvidIconLayer::Layer(ccbiPath)) icon->toParentLayer(_nodeIconAd);
}

bool QuorvidTableViewCell::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                         engine::Node* node) {
    if (target != this || name != "nodeIconAd") return false;
    _nodeIconAd = node;
    return true;
}

void QuorvidTableViewCell::onEnter() {
    engine::TableViewCell::onEnter();
    if (_manager && _manager->getRunningSequenceName().empty() && _manager->getAutoPlaySequenceId() != -1)
        _manager->runAnimationsForSequenceIdTweenDuration(_manager->getAutoPlaySequenceId(), 0.f);
}

void QuorvidTableViewCell::onExit() {
    engine::TableViewCell::onExit();
    if (_manager) _manager->setDelegate(nullptr);
}
