/*
 * Builds an icon node from a ccbi file and fits it into a parent cell. Layer reads the file and
 * hands the reader's animation manager to the node, which holds a reference to it until
 * destruction. toParentLayer then scales, centres and clips the node and starts its timeline.
 */
#include "QuorvidAd/house/QuorvidIconLayer.h"

#include <new>

#include "Tool/QuorvidTool.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Layer.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/builder/BuilderReader.h"
#include "engine/platform/FileUtils.h"

QuorvidIconLayer* QuorvidIconLayer::createNode() {
    auto* icon = new (std::nothrow) QuorvidIconLayer();
    if (!icon) return nullptr;
    return engine::finishCreate(icon, icon->init());
}

QuorvidIconLayer* QuorvidIconLayer::Layer(const std::string& ccbiPath) {
    using namespace engine::builder;
    const std::string className = QuorvidTool::getFileNameNoSuffix(QuorvidTool::getFileNameForPath(ccbiPath));
    BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
    // The loader is registered under the file's base name, so a root class "abc_adIcon" in
    // "abc_adIcon.ccbi" is created as a QuorvidIconLayer; a root of another type fails the cast
    // below and gives null.
    library->registerNodeLoader(className, BuilderNodeLoader::create([] { return createNode(); }));
    BuilderReader* reader = BuilderReader::create(library);
    if (!engine::FileUtils::getInstance()->isFileExist(ccbiPath)) return nullptr;
    auto* icon = dynamic_cast<QuorvidIconLayer*>(reader->readNodeGraphFromFile(ccbiPath));
    if (!icon) return nullptr;
    icon->setAnimationManager(reader->getAnimationManager());
    return icon;
}

QuorvidIconLayer::~QuorvidIconLayer() {
    engine::safeRelease(_manager);
}

void QuorvidIconLayer::setAnimationManager(engine::builder::BuilderAnimationManager* manager) {
    if (manager == _manager) return;
    // The new manager is retained before the old one is released, and the reference keeps it
    // usable after the reader is gone.
    if (manager) manager->retain();
    engine::safeRelease(_manager);
    _manager = manager;
}

void QuorvidIconLayer::toParentLayer(engine::Node* parent) {
    if (!parent) return;
    const engine::Size area = parent->getContentSize();
    engine::LayerColor* stencil =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), area.width, area.height);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setContentSize(area);
    clip->setInverted(false);
    parent->addChild(clip);
    const engine::Size own = getContentSize();
    // Only the width decides the scale: a 200x200 icon in a 100x80 cell is scaled by 0.5 to
    // 100x100, and the clip cuts 10 off the top and bottom. A zero width would divide by zero, so
    // it leaves the scale alone.
    if (own.width > 0.f) setScale(area.width / own.width);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(engine::Vec2(area.width / 2.f, area.height / 2.f));
    clip->addChild(this);
    if (_manager) _manager->runAnimationsForSequenceNamed("open");
}

void QuorvidIconLayer::onEnter() {
    engine::Node::onEnter();
    // A node made by createNode alone has no manager and enters without a timeline.
    if (_manager) _manager->runAnimationsForSequenceNamed("open");
}
