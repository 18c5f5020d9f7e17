/*
 * Reads a bubble item's UI file into a node and binds its control node. loadFromCCBI() gets the
 * loader set for the name from a process-wide cache, lets a reader build the node graph and then
 * hands the timeline managers to the item. During the read, the member callback keeps the control
 * node through a weak reference and onNodeLoaded() scales it.
 */
#include "extesions/CreateBubbleItem.h"

#include <map>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "engine/base/Log.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVReader.h"

namespace {
// The loader set of each item file, made once: items are read many times a
// shot. The cache holds one reference to each and gives them up when it is
// cleared, and at the latest when the process ends.
struct LibraryCache {
    ~LibraryCache() { clear(); }
    void clear() {
        for (auto& entry : libraries) entry.second->release();
        libraries.clear();
    }
    std::map<std::string, zuvream::NodeLoaderLibrary*> libraries;
};
LibraryCache g_cache;
constexpr size_t kMaxLibraries = 64;

void releaseLibraries() {
    g_cache.clear();
}

// Registers the same kind of loader under the fixed class name and the file's own name, so either
// can stand as the root class. A failure to get a set is not cached, so the next call tries again.
zuvream::NodeLoaderLibrary* libraryFor(const std::string& name) {
    if (auto it = g_cache.libraries.find(name); it != g_cache.libraries.end()) return it->second;
    zuvream::NodeLoaderLibrary* library = QCoreLayer::getQCoreLayerLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader("CreateBubbleItem", CreateBubbleItemLoader::create());
    library->registerNodeLoader(name, CreateBubbleItemLoader::create());
    // The 65th distinct name empties the whole cache before it is added; dropped sets are built
    // again on demand. Clearing after the insertion would release the new set as well.
    if (g_cache.libraries.size() >= kMaxLibraries) releaseLibraries();
    library->retain();
    g_cache.libraries.emplace(name, library);
    return library;
}
}  // namespace

REGISTER_STATIC_STATE_RESET(CreateBubbleItem);

void CreateBubbleItem::resetForTest() {
    releaseLibraries();
}

CreateBubbleItem* CreateBubbleItem::loadFromCCBI(const std::string& name) {
    zuvream::NodeLoaderLibrary* library = libraryFor(name);
    if (!library) return nullptr;
    zuvream::ZUVReader* reader = zuvream::ZUVReader::create(library);
    if (!reader) return nullptr;
    // Holds the reader across the read; the managers must be fetched before the matching release.
    reader->retain();
    engine::Node* root = reader->readNodeGraphFromFile(name + ".zuvream");
    const zuvream::ZUVAnimationManagerMapPtr managers = reader->getAnimationManagers();
    reader->release();
    if (!root) {
        engine::logMissingAsset(name, "bubble item %s: the UI file gave no node", name.c_str());
        return nullptr;
    }
    auto* item = dynamic_cast<CreateBubbleItem*>(root);
    if (!item) {
        engine::log("bubble item %s: the file's root is no bubble item", name.c_str());
        return nullptr;
    }
    item->fileName = name;
    item->setAnimManagers(managers);
    return item;
}

void CreateBubbleItem::setAnimManagers(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    setAnimManager(managers);
}

bool CreateBubbleItem::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                                 engine::Node* node) {
    // The target test leaves a "controlNode1" meant for another object to the base class. An empty
    // node is logged but still counts as handled.
    if (target == this && name == "controlNode1") {
        if (!node) engine::log("CreateBubbleItem::onAssignZUVMemberVariable line %d: controlNode1 is empty", __LINE__);
        _controlNode = node;
        return true;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void CreateBubbleItem::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The weak reference gives null when the file bound no control node or the node is gone, and
    // the scaling is then skipped.
    if (engine::Node* control = _controlNode.get()) CoreFunc::smartScaleHeightNoContentSize(control);
}

void CreateBubbleItem::completedAnimationSequenceNamed(const std::string& name) {
    QCoreLayer::completedAnimationSequenceNamed(name);
}

void CreateBubbleItem::onEnter() {
    QCoreLayer::onEnter();
}

void CreateBubbleItem::onExit() {
    QCoreLayer::onExit();
}
