/*
 * Decodes a binary UI document from front to back into a node tree: header, string cache,
 * timelines, then the root's record with its children nested behind it. The steps share one read
 * position and its error state, so their order is the order of the file, and a failed read unwinds
 * the whole file. A file embedded in another goes to a child reader that shares the map of
 * animation managers and continues the parent's depth and file chain. Once the outermost tree
 * stands, each manager is attached to the root of its file and the outermost autoplay timeline
 * starts.
 */
#include "uifile/ZUVReader.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <typeinfo>
#include <unordered_map>

#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "uifile/NodeLoader.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVFile.h"
#include "uifile/ZUVFileRecords.h"
#include "uifile/ZUVKeyframe.h"
#include "uifile/ZUVSequence.h"

namespace zuvream {

using engine::Node;

float ZUVReader::s_resolutionScale = 1.f;

namespace {

// Process-wide state goes back to its start with the engine's reset.
void hookEngineReset() {
    // Registration happens on the first use of the byte cache or of setResolutionScale(). The hook
    // comes back here through both of its calls, and the flag turns those visits into a plain
    // return.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Director::addResetHook([]() {
        ZUVReader::releaseAllZUVFileCache();
        ZUVReader::setResolutionScale(1.f);
    });
}

std::unordered_map<std::string, ZUVBytes>& byteCache() {
    static std::unordered_map<std::string, ZUVBytes> cache;
    hookEngineReset();
    return cache;
}

// Stands in for absent bytes, so that resetPositions() can dereference its data pointer without a
// null check.
const ZUVBytes& emptyBytes() {
    static const ZUVBytes empty = std::make_shared<const std::vector<uint8_t>>();
    return empty;
}

// Counts one level of node nesting for as long as it lives.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : _depth(depth) { ++_depth; }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depth;
};

}  // namespace

// ---- construction ---------------------------------------------------------------------

ZUVReader::ZUVReader(NodeLoaderLibrary* library, ZUVMemberVariableAssigner* assigner,
                     ZUVSelectorResolver* resolver, NodeLoaderListener* listener)
    : _nodeLoaderLibrary(library),
      _nodeLoaderListener(listener),
      _memberVariableAssigner(assigner),
      _selectorResolver(resolver) {
    if (_nodeLoaderLibrary) _nodeLoaderLibrary->retain();
    init();
}

// The copied depth and file chain make the nesting limit and the cycle check count across file
// borders. Sheets the child loads are not passed back to the parent, and _jsControlled is set by
// the child's own header.
ZUVReader::ZUVReader(ZUVReader* parentReader)
    : _loadedSpriteSheets(parentReader->_loadedSpriteSheets),
      _nodeLoaderLibrary(parentReader->_nodeLoaderLibrary),
      _nodeLoaderListener(parentReader->_nodeLoaderListener),
      _memberVariableAssigner(parentReader->_memberVariableAssigner),
      _selectorResolver(parentReader->_selectorResolver),
      _rootPath(parentReader->_rootPath),
      _depth(parentReader->_depth),
      _fileChain(parentReader->_fileChain) {
    if (_nodeLoaderLibrary) _nodeLoaderLibrary->retain();
    init();
}

// With no library findNodeLoader() finds nothing, so a read by such a reader stops at the first
// node record.
ZUVReader::ZUVReader() {
    init();
}

ZUVReader* ZUVReader::create(NodeLoaderLibrary* library, ZUVMemberVariableAssigner* assigner,
                             ZUVSelectorResolver* resolver, NodeLoaderListener* listener) {
    auto* reader = new ZUVReader(library, assigner, resolver, listener);
    reader->autorelease();
    return reader;
}

// Gives back the references taken by the add...Node() methods and, for JS-controlled files, by
// readNodeGraphFromData(). The delegates were not retained and are left alone.
ZUVReader::~ZUVReader() {
    engine::safeRelease(_owner);
    engine::safeRelease(_nodeLoaderLibrary);
    engine::safeRelease(_animationManager);
    for (Node* node : _ownerOutletNodes) node->release();
    for (Node* node : _ownerCallbackNodes) node->release();
    for (Node* node : _nodesWithAnimationManagers) node->release();
    for (ZUVAnimationManager* manager : _animationManagersForNodes) manager->release();
}

// Each constructor ends here, which is why the other methods use _animationManager without a null
// check. The window size stands until a read supplies the parent's size.
bool ZUVReader::init() {
    setAnimationManager(ZUVAnimationManager::create());
    _animationManager->setRootContainerSize(engine::Director::getInstance()->getWinSize());
    return true;
}

void ZUVReader::setAnimationManager(ZUVAnimationManager* manager) {
    // Retaining before releasing keeps the manager alive when the one already held is passed in
    // again.
    if (manager) manager->retain();
    if (_animationManager) _animationManager->release();
    _animationManager = manager;
}

// ---- reading ----------------------------------------------------------------------------

Node* ZUVReader::readNodeGraphFromFile(const std::string& fileName, engine::Ref* owner) {
    return readNodeGraphFromFile(fileName, owner, engine::Director::getInstance()->getWinSize());
}

namespace {
// The comparison is case-sensitive: "menu.zuvream" stays as it is, while "menu.ZUVREAM" becomes
// "menu.ZUVREAM.zuvream".
std::string withExtension(const std::string& fileName) {
    return ZUVReader::endsWith(fileName, ZUVReader::kExtension) ? fileName : fileName + ZUVReader::kExtension;
}
}  // namespace

Node* ZUVReader::readNodeGraphFromFile(const std::string& fileName, engine::Ref* owner,
                                       const engine::Size& parentSize) {
    if (fileName.empty()) return nullptr;
    const std::string name = withExtension(fileName);
    // Set before anything is read, because describeFile() takes the name for the error lines from
    // the manager.
    _animationManager->setZUVFileName(name);
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(name);
    // Starts a new chain with this file as its outermost entry, so readEmbeddedFile() notices a
    // file that embeds its own container.
    _fileChain.assign(1, fullPath);
    return readNodeGraphFromData(getBytesFromZUVFileByName(fullPath), owner, parentSize);
}

bool ZUVReader::hasBytesForFile(const std::string& fileName) {
    if (fileName.empty()) return false;
    // The look-up fills the byte cache, so a read of the same name that follows does not load the
    // file again.
    const ZUVBytes bytes =
        getBytesFromZUVFileByName(engine::FileUtils::getInstance()->fullPathForFilename(withExtension(fileName)));
    return bytes && !bytes->empty();
}

Node* ZUVReader::readNodeGraphFromData(const std::vector<uint8_t>& bytes, engine::Ref* owner,
                                       const engine::Size& parentSize) {
    // The bytes are copied, so the caller's vector need not outlive the call.
    return readNodeGraphFromData(std::make_shared<const std::vector<uint8_t>>(bytes), owner, parentSize);
}

Node* ZUVReader::readNodeGraphFromData(const ZUVBytes& bytes, engine::Ref* owner,
                                       const engine::Size& parentSize) {
    resetPositions(bytes);
    // The new owner is retained before the old one is released, as both may be the same object.
    // The reader then holds it until the next read or its own end.
    if (owner) owner->retain();
    if (_owner) _owner->release();
    _owner = owner;
    _animationManager->setRootContainerSize(parentSize);
    _animationManager->setOwner(owner);

    // Each read gets a new map. Child readers add their files to this same map, so after the read
    // it covers the embedded files too.
    auto managers = std::make_shared<ZUVAnimationManagerMap>();
    Node* root = readFileWithCleanUp(true, managers);
    if (!root) return nullptr;

    // Has to come after readFileWithCleanUp(), whose clean-up clears the user object of each node
    // in the tree and would wipe the managers set here.
    for (Node* node : managers->nodes()) {
        ZUVAnimationManager* manager = managers->find(node);
        if (engine::EngineConfig::getOpacityCCBEnable()) node->setCascadeOpacityEnabled(true);
        node->setUserObject(manager);
        // The two lists run in parallel: the manager at an index belongs to the node at the same
        // index.
        if (_jsControlled) {
            node->retain();
            manager->retain();
            _nodesWithAnimationManagers.push_back(node);
            _animationManagersForNodes.push_back(manager);
        }
    }
    // An id of -1 means that no timeline starts by itself. This starts only the outermost file's
    // timeline; readEmbeddedFile() has already started those of the embedded files.
    const int autoPlay = _animationManager->getAutoPlaySequenceId();
    if (autoPlay != -1) _animationManager->runAnimationsForSequenceIdTweenDuration(autoPlay, 0.f, nullptr);
    return root;
}

engine::Scene* ZUVReader::createSceneWithNodeGraphFromFile(const std::string& fileName, engine::Ref* owner) {
    return createSceneWithNodeGraphFromFile(fileName, owner, engine::Director::getInstance()->getWinSize());
}

engine::Scene* ZUVReader::createSceneWithNodeGraphFromFile(const std::string& fileName, engine::Ref* owner,
                                                           const engine::Size& parentSize) {
    Node* root = readNodeGraphFromFile(fileName, owner, parentSize);
    engine::Scene* scene = engine::Scene::create();
    // A failed read still yields a scene, only an empty one, so a non-null result does not show
    // that the file was read.
    if (scene && root) scene->addChild(root);
    return scene;
}

void ZUVReader::resetPositions(const ZUVBytes& bytes) {
    // Sharing ownership keeps the bytes behind _in alive even if the process-wide cache is emptied
    // during the read.
    _data = bytes ? bytes : emptyBytes();
    _in.reset(_data->data(), _data->size());
    _stringCache.clear();
    // Goes together with the string cache: the loaders are stored by string index, and an old
    // entry would hand a new file's class name the wrong loader.
    _loadersByString.clear();
}

std::string ZUVReader::describeFile() const {
    const std::string& name = _animationManager->getZUVFileName();
    return name.empty() ? std::string("(bytes)") : name;
}

// Reads one whole file, outermost or embedded, from the position set by resetPositions(). On
// failure it logs the reason and leaves neither map entries nor a manager that refer to the
// abandoned nodes.
Node* ZUVReader::readFileWithCleanUp(bool cleanUp, const ZUVAnimationManagerMapPtr& managers) {
    // Kept apart from the next test because readHeader() writes its own log lines.
    if (!readHeader()) return nullptr;
    if (!readStringCache() || !readSequences()) {
        engine::logError("UI file %s: %s", describeFile().c_str(), _in.error().c_str());
        return nullptr;
    }
    // Needed before the first node record, since readEmbeddedFile() passes this member on to the
    // child reader.
    setAnimationManagers(managers);
    // Files join the map as they finish, inner ones first. If a document embeds A and then B, and
    // B fails, the size noted for B is 1: whatever B's own embedded files added is dropped, and A
    // stays.
    const size_t joinedBefore = managers->size();
    Node* root = readNodeGraph(nullptr);
    if (!root || !_in.ok()) {
        engine::logError("UI file %s: %s; no node is made", describeFile().c_str(), _in.error().c_str());
        // The partial tree goes with the autorelease pool; nothing may point into it.
        managers->truncate(joinedBefore);
        // The old manager may already hold the root and animations of the partial tree, so a new
        // one takes over its size, name and owner.
        ZUVAnimationManager* fresh = ZUVAnimationManager::create();
        fresh->setRootContainerSize(_animationManager->getRootContainerSize());
        fresh->setZUVFileName(_animationManager->getZUVFileName());
        fresh->setOwner(_owner);
        setAnimationManager(fresh);
        return nullptr;
    }
    managers->set(root, _animationManager);
    // Only the outermost file asks for this; embedded trees hang below its root by then and are
    // covered by the same walk.
    if (cleanUp) cleanUpNodeGraph(root);
    return root;
}

bool ZUVReader::readHeader() {
    HeaderRecord header;
    switch (readHeaderRecord(_in, kTag, kVersion, &header)) {
        // Missing or empty data ends the read without a log line, unlike the other failures.
        case HeaderResult::NoBytes:
            return false;
        case HeaderResult::WrongTag:
            engine::logError("UI file %s: does not begin with the tag \"%s\"; no node is made",
                             describeFile().c_str(), kTag);
            return false;
        case HeaderResult::WrongVersion:
            engine::logError("WARNING! Incompatible ccbi file version (file: %d reader: %d)",
                             static_cast<int>(header.version), static_cast<int>(kVersion));
            return false;
        case HeaderResult::Damaged:
            engine::logError("UI file %s: %s; no node is made", describeFile().c_str(), _in.error().c_str());
            return false;
        case HeaderResult::Ok:
            break;
    }
    // Must be known before the first node record, because each record of a JS-controlled file
    // carries one more string, the controller name.
    _jsControlled = header.jsControlled;
    _animationManager->setJSControlled(_jsControlled);
    return true;
}

bool ZUVReader::readStringCache() {
    return readStringCacheRecord(_in, &_stringCache);
}

bool ZUVReader::readSequences() {
    // The count comes from the file, so the loop also watches the error state: an inflated count
    // ends at the first failed read instead of running on.
    const uint32_t count = _in.readUnsigned();
    for (uint32_t i = 0; i < count && _in.ok(); ++i) {
        SequenceRecord record;
        if (!readSequenceRecord(_in, _stringCache, &record)) break;
        ZUVSequence* sequence = ZUVSequence::create();
        sequence->setDuration(record.duration);
        sequence->setName(record.name);
        sequence->setSequenceId(record.sequenceId);
        sequence->setChainedSequenceId(record.chainedSequenceId);
        if (!record.callbacks.empty()) {
            ZUVSequenceProperty* channel = ZUVSequenceProperty::create();
            for (const CallbackKeyframeRecord& callback : record.callbacks) {
                ZUVKeyframe* keyframe = ZUVKeyframe::create();
                keyframe->setTime(callback.time);
                keyframe->setValue(engine::Value(
                    engine::ValueVector{engine::Value(callback.name), engine::Value(callback.type)}));
                channel->addKeyframe(keyframe);
                // A JS-controlled file also lists its callbacks by key: type 1 with the name
                // "onOpen" is stored in the keyframe as the list {"onOpen", 1} and registered as
                // "1:onOpen".
                if (_jsControlled)
                    _animationManager->addKeyframeCallback(std::to_string(callback.type) + ":" +
                                                           callback.name);
            }
            sequence->setCallbackChannel(channel);
        }
        if (!record.sounds.empty()) {
            ZUVSequenceProperty* channel = ZUVSequenceProperty::create();
            for (const SoundKeyframeRecord& sound : record.sounds) {
                ZUVKeyframe* keyframe = ZUVKeyframe::create();
                keyframe->setTime(sound.time);
                // The order within the list is fixed: the sound file first, then its three values
                // as they stand in the record.
                keyframe->setValue(engine::Value(
                    engine::ValueVector{engine::Value(sound.file), engine::Value(sound.values[0]),
                                        engine::Value(sound.values[1]), engine::Value(sound.values[2])}));
                channel->addKeyframe(keyframe);
            }
            sequence->setSoundChannel(channel);
        }
        _animationManager->addSequence(sequence);
    }
    // Follows the last sequence record. It is read as signed because -1 is a valid value, meaning
    // no autoplay.
    const int autoPlay = _in.readSigned();
    if (!_in.ok()) return false;
    _animationManager->setAutoPlaySequenceId(autoPlay);
    return true;
}

// Reads one record and, by recursion, everything below it. Fields carry no tags, so the conditions
// around the optional strings are part of the format: skipping or adding one read shifts all that
// follows. Each null return made here goes with a failed _in, which makes the callers up to the
// root give up as well.
Node* ZUVReader::readNodeGraph(Node* parent) {
    // Bounds the recursion. The root is read at depth 0, so with a limit of 256 a record at depth
    // 255 is still accepted and its child is refused. An embedded root has the depth of the record
    // that embeds it.
    if (_depth >= kMaxNodeDepth) {
        _in.fail("node records nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
        return nullptr;
    }
    const std::string& className = readCachedString();
    const std::string& controllerName = _jsControlled ? readCachedString() : className;
    const int memberType = static_cast<int>(_in.readUnsigned());
    // Type 0 means that the node is not bound, and then the record has no name field to read.
    const std::string memberName = memberType != 0 ? readCachedString() : std::string();
    if (!_in.ok()) return nullptr;

    NodeLoader* loader = findNodeLoader(className);
    if (!loader) {
        engine::log("no corresponding node loader for %s", className.c_str());
        // Records carry no lengths, so the rest of the file cannot be followed.
        _in.fail("no loader for class \"" + className + "\"");
        return nullptr;
    }
    Node* node = loader->loadNode(parent, this);
    if (!node) {
        _in.fail("the loader of class \"" + className + "\" made no node");
        return nullptr;
    }
    // The first node becomes the document root before its properties are parsed, as bindMember()
    // needs the root as a target, even for the root's own record.
    if (!_animationManager->getRootNode()) {
        _animationManager->setRootNode(node);
        if (_jsControlled) _animationManager->setDocumentControllerName(controllerName);
    }

    _animatedProperties.clear();
    // From here until the members are bound, loaders can ask isAnimated() about this record. The
    // animated names come before the plain properties in the file, so the list is complete when
    // parseProperties() runs.
    _readingProperties = true;
    ZUVAnimationManager::SequenceMap sequences;
    if (!readAnimatedProperties(node, &sequences)) return nullptr;
    if (!sequences.empty()) _animationManager->addNode(node, std::move(sequences));

    loader->parseProperties(node, parent, this);
    if (!_in.ok()) return nullptr;

    bool embedded = false;
    const NodeKind kind = kindOf(node);
    // The cached kind spares most nodes the dynamic cast. If the embedded file gave no root, the
    // file node itself stays in the tree.
    if (auto* file = kind.file ? dynamic_cast<ZUVFile*>(node) : nullptr) {
        Node* embeddedRoot = file->getZUVFileNode();
        if (embeddedRoot) {
            // The record's placement was parsed onto the file node, so it is carried over to the
            // root that takes its place.
            embeddedRoot->setPosition(file->getPosition());
            embeddedRoot->setRotation(file->getRotationSkewX());
            embeddedRoot->setScaleX(file->getScaleX());
            embeddedRoot->setScaleY(file->getScaleY());
            embeddedRoot->setTag(file->getTag());
            embeddedRoot->setVisible(file->isVisible());
            // Timelines were registered under the file node above, and would go on driving a node
            // that is not in the tree.
            _animationManager->moveAnimationsFromNode(file, embeddedRoot);
            // The file node goes with the pool; the document root must not be left pointing at it.
            if (_animationManager->getRootNode() == file) _animationManager->setRootNode(embeddedRoot);
            // Clearing the file node's link may drop the last reference to the embedded root; this
            // extra one carries it over and is then left to the autorelease pool.
            embeddedRoot->retain();
            file->setZUVFileNode(nullptr);
            embeddedRoot->autorelease();
            node = embeddedRoot;
            embedded = true;
        }
    }

    if (parent && parent->isCascadeOpacityEnabled()) node->setCascadeOpacityEnabled(true);
    // Runs after the swap, so the member receives the embedded root, while the class name passed
    // on is still that of the embedding record.
    bindMember(node, memberType, memberName, className);
    // Comes before the children, because a child of the same class is parsed by this same loader
    // object.
    assignCustomProperties(node, loader);
    // Closed before the recursion: the children's records refill the same list, and its contents
    // must not be taken for this node's.
    _readingProperties = false;
    _animatedProperties.clear();

    // If the record embeds a file, its own children are added to the embedded root, behind those
    // the embedded file brought along.
    const uint32_t childCount = _in.readUnsigned();
    for (uint32_t i = 0; i < childCount && _in.ok(); ++i) {
        Node* child = nullptr;
        {
            // The guard ends with this block, so the depth is back to this node's level for the
            // next sibling, whether or not the child was read.
            DepthGuard guard(_depth);
            child = readNodeGraph(node);
        }
        if (!child || !_in.ok()) return nullptr;
        if (engine::EngineConfig::getOpacityCCBEnable()) child->setCascadeOpacityEnabled(true);
        if (node->isCascadeOpacityEnabled()) child->setCascadeOpacityEnabled(true);
        node->addChild(child);
    }
    if (!_in.ok()) return nullptr;

    // An embedded root was already announced by the child reader. For other nodes the call comes
    // after the children are attached, and the node's own listener takes precedence over the
    // reader's.
    if (!embedded) {
        if (auto* listener = kind.listener ? dynamic_cast<NodeLoaderListener*>(node) : nullptr)
            listener->onNodeLoaded(node, loader);
        else if (_nodeLoaderListener)
            _nodeLoaderListener->onNodeLoaded(node, loader);
    }
    return node;
}

// Fills a map from sequence id to property name to keyframes. After a failure the map may be
// partly filled; the caller discards it.
bool ZUVReader::readAnimatedProperties(Node* node, ZUVAnimationManager::SequenceMap* sequences) {
    const uint32_t sequenceCount = _in.readUnsigned();
    for (uint32_t s = 0; s < sequenceCount && _in.ok(); ++s) {
        const int sequenceId = static_cast<int>(_in.readUnsigned());
        const uint32_t propertyCount = _in.readUnsigned();
        ZUVAnimationManager::PropertyMap properties;
        for (uint32_t p = 0; p < propertyCount && _in.ok(); ++p) {
            const std::string& name = readCachedString();
            const int type = static_cast<int>(_in.readUnsigned());
            // A stated count does not decide the allocation alone: 1000000 keyframes with 40 bytes
            // left reserve room for 20.
            const uint32_t keyframeCount = _in.readUnsigned();
            if (!_in.ok()) break;
            ZUVSequenceProperty* property = ZUVSequenceProperty::create();
            property->setName(name);
            property->setType(type);
            // Stores the address of the string-cache entry, not a copy. A property animated in two
            // sequences is listed twice, which getAnimatedProperties() evens out through its set.
            _animatedProperties.push_back(&name);
            // Every keyframe takes at least two bytes.
            property->getKeyframes().reserve(
                std::min<size_t>(keyframeCount, (_in.size() - _in.bytePosition()) / 2));
            for (uint32_t k = 0; k < keyframeCount && _in.ok(); ++k)
                property->addKeyframe(readKeyframe(type));
            // A name that occurs twice within one sequence keeps the later property.
            properties[name] = property;
        }
        (*sequences)[sequenceId] = std::move(properties);
    }
    return _in.ok();
}

ZUVKeyframe* ZUVReader::readKeyframe(int propertyType) {
    KeyframeRecord& record = _keyframeRecord;
    if (!readKeyframeFields(_in, _stringCache, propertyType, true, &record)) return nullptr;
    ZUVKeyframe* keyframe = ZUVKeyframe::create();
    keyframe->setTime(record.time);
    keyframe->setEasingType(record.easingType);
    keyframe->setEasingOpt(record.easingValues.data());
    // A pair takes precedence over a single value; with neither, the keyframe's value is left
    // unset.
    if (record.hasPair)
        keyframe->setPairValue(record.pair[0], record.pair[1]);
    else if (!record.value.isNull())
        keyframe->setValue(std::move(record.value));
    // Such keyframes carry the frame object itself, resolved while reading; if nothing can be
    // loaded, the object is set to null.
    if (propertyType == kPropTypeSpriteFrame)
        keyframe->setObject(resolveSpriteFrame(record.spriteSheet, record.spriteFrame));
    return keyframe;
}

ZUVReader::NodeKind ZUVReader::kindOf(const Node* node) {
    // A screen has a handful of node classes: look each up once.
    const std::type_info* type = &typeid(*node);
    // Types are compared by the address of their type_info. Should one class have two such
    // objects, it merely takes a second entry.
    for (const NodeKind& kind : _nodeKinds)
        if (kind.type == type) return kind;
    const NodeKind kind{type, dynamic_cast<const ZUVFile*>(node) != nullptr,
                        dynamic_cast<const NodeLoaderListener*>(node) != nullptr};
    // Once 32 classes are stored, further ones are still answered correctly but are tested again
    // for each node.
    if (_nodeKinds.size() < kMaxNodeKinds) _nodeKinds.push_back(kind);
    return kind;
}

NodeLoader* ZUVReader::findNodeLoader(const std::string& className) {
    if (!_nodeLoaderLibrary) return nullptr;
    // Class names are entries of the string cache: one library look-up per entry.
    const std::string* first = _stringCache.data();
    const std::string* last = first + _stringCache.size();
    // Plain < on pointers into different arrays has no specified result; std::less gives a total
    // order, so a name from outside the cache is recognised and goes straight to the library.
    const std::less<const std::string*> before;
    if (before(&className, first) || !before(&className, last))
        return _nodeLoaderLibrary->getNodeLoader(className);
    // The distance from the first entry is the index: the name stored as the fourth string gives
    // 3.
    const size_t index = static_cast<size_t>(&className - first);
    if (_loadersByString.size() != _stringCache.size()) _loadersByString.assign(_stringCache.size(), nullptr);
    NodeLoader*& loader = _loadersByString[index];
    // A null result is not remembered as such, so a class without a loader is asked for again.
    if (!loader) loader = _nodeLoaderLibrary->getNodeLoader(className);
    return loader;
}

void ZUVReader::bindMember(Node* node, int memberType, const std::string& memberName,
                           const std::string& className) {
    // Type 1 binds to the document root and type 2 to the owner. Other non-zero types go to the
    // owner lists in a JS-controlled file and are dropped otherwise. JS-controlled files call no
    // assigner here and only record names and nodes in step.
    if (memberType == 0) return;
    if (_jsControlled) {
        if (memberType == 1) {
            _animationManager->addDocumentOutletName(memberName);
            _animationManager->addDocumentOutletNode(node);
        } else {
            addOwnerOutletName(memberName);
            addOwnerOutletNode(node);
        }
        return;
    }
    engine::Ref* target = memberType == 1   ? static_cast<engine::Ref*>(_animationManager->getRootNode())
                          : memberType == 2 ? _owner
                                            : nullptr;
    if (!target) return;
    bool bound = false;
    if (auto* assigner = dynamic_cast<ZUVMemberVariableAssigner*>(target)) {
        // Only this result decides whether the reader's own assigner is asked as well; the call
        // with the class name does not count.
        bound = assigner->onAssignZUVMemberVariable(target, memberName, node);
        assigner->onAssignZUVMemberVariableWithClass(target, memberName, node, className);
    }
    if (!bound && _memberVariableAssigner) {
        _memberVariableAssigner->onAssignZUVMemberVariable(target, memberName, node);
        _memberVariableAssigner->onAssignZUVMemberVariableWithClass(target, memberName, node, className);
    }
}

void ZUVReader::assignCustomProperties(Node* node, NodeLoader* loader) {
    const engine::ValueMap& properties = loader->getCustomProperties();
    // Nodes that are not assigners themselves are skipped altogether, so for them the reader's
    // assigner is not asked either.
    if (properties.empty() || _jsControlled) return;
    auto* assigner = dynamic_cast<ZUVMemberVariableAssigner*>(node);
    if (!assigner) return;
    for (const auto& entry : properties) {
        const bool used = assigner->onAssignZUVCustomProperty(node, entry.first, entry.second);
        // This one property also acts on the node directly, whether or not the assigner reports it
        // as used.
        if (entry.first == "CascadeOpacityEnabled" && entry.second.asInt() == 1)
            node->setCascadeOpacityEnabled(true);
        if (!used && _memberVariableAssigner)
            _memberVariableAssigner->onAssignZUVCustomProperty(node, entry.first, entry.second);
    }
}

void ZUVReader::cleanUpNodeGraph(Node* node) {
    node->setUserObject(nullptr);
    for (Node* child : node->getChildren()) cleanUpNodeGraph(child);
}

// ---- sprite frames and embedded files --------------------------------------------------

engine::SpriteFrame* ZUVReader::resolveSpriteFrame(const std::string& sheet, const std::string& frame) {
    if (frame.empty()) return nullptr;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Without a sheet the frame name is tried in the cache first and then as an image file, which
    // becomes a frame covering the full texture.
    if (engine::EngineConfig::getIgnoreCCBPath() || sheet.empty()) {
        if (engine::SpriteFrame* cached = frames->getSpriteFrameByName(frame)) return cached;
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(_rootPath + frame);
        if (!texture) return nullptr;
        return engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
    }
    // Paths are joined by plain concatenation, so the root path must bring its own separator:
    // "ui/" and "icons.plist" give "ui/icons.plist".
    const std::string sheetPath = _rootPath + sheet;
    // insert() reports true only for a path not yet in the set, so later frames from the same
    // sheet skip the loading.
    if (_loadedSpriteSheets.insert(sheetPath).second) frames->addSpriteFramesWithFile(sheetPath);
    return frames->getSpriteFrameByName(frame);
}

Node* ZUVReader::readEmbeddedFile(const std::string& name, Node* parent) {
    // Whatever extension the record names is replaced: with the root path "ui/", "popup.abc"
    // becomes "ui/popup.zuvream".
    const std::string fileName = deletePathExtension(_rootPath + name) + kExtension;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(fileName);
    // Only files still being read count. A embedding B embedding A is stopped, while A embedding B
    // twice side by side is allowed, since the path is added to the child's chain alone.
    if (!fullPath.empty() && std::find(_fileChain.begin(), _fileChain.end(), fullPath) != _fileChain.end()) {
        engine::log("UI file %s: embeds %s, which is already being read; it is left out",
                    describeFile().c_str(), fileName.c_str());
        return nullptr;
    }
    // Goes to FileUtils directly, so embedded files neither use nor fill the process-wide byte
    // cache.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        fullPath.empty() ? std::vector<uint8_t>() : files->getDataFromFile(fullPath));

    auto* child = new ZUVReader(this);
    child->_fileChain.push_back(fullPath);
    ZUVAnimationManager* childManager = child->getAnimationManager();
    childManager->setRootContainerSize(_animationManager->getContainerSize(parent));
    childManager->setZUVFileName(fileName);
    child->resetPositions(bytes);
    // The child's destructor releases its owner, so the child needs a reference of its own.
    if (_owner) _owner->retain();
    child->_owner = _owner;
    childManager->setOwner(_owner);

    Node* root = child->readFileWithCleanUp(false, _animationManagers);
    if (root) {
        ZUVAnimationManager* manager = child->getAnimationManager();
        if (manager->getAutoPlaySequenceId() != -1)
            manager->runAnimationsForSequenceIdTweenDuration(manager->getAutoPlaySequenceId(), 0.f, nullptr);
        // With no owner to receive them, the child's owner callbacks and outlets move up to this
        // reader, level by level to the outermost. The shorter of each pair of lists sets the
        // limit, so no index runs past either.
        if (child->_jsControlled && _jsControlled && !child->_owner) {
            const size_t callbacks =
                std::min(child->_ownerCallbackNames.size(), child->_ownerCallbackNodes.size());
            for (size_t i = 0; i < callbacks; ++i) {
                addOwnerCallbackName(child->_ownerCallbackNames[i]);
                addOwnerCallbackNode(child->_ownerCallbackNodes[i]);
            }
            const size_t outlets = std::min(child->_ownerOutletNames.size(), child->_ownerOutletNodes.size());
            for (size_t i = 0; i < outlets; ++i) {
                addOwnerOutletName(child->_ownerOutletNames[i]);
                addOwnerOutletNode(child->_ownerOutletNodes[i]);
            }
        }
    }
    // Balances the new above. Nodes handed up were retained again by this reader's lists, so they
    // do not depend on the child.
    child->release();
    return root;
}

std::set<std::string> ZUVReader::getAnimatedProperties() const {
    std::set<std::string> names;
    if (_readingProperties)
        for (const std::string* name : _animatedProperties) names.insert(*name);
    return names;
}

// ---- JS-controlled lists ---------------------------------------------------------------

void ZUVReader::addOwnerOutletNode(Node* node) {
    // Null is left out, so the destructor can release each entry unchecked.
    if (!node) return;
    node->retain();
    _ownerOutletNodes.push_back(node);
}

void ZUVReader::addOwnerCallbackNode(Node* node) {
    if (!node) return;
    node->retain();
    _ownerCallbackNodes.push_back(node);
}

engine::ValueVector ZUVReader::getOwnerOutletNames() const {
    engine::ValueVector names;
    for (const std::string& name : _ownerOutletNames) names.emplace_back(name);
    return names;
}

engine::ValueVector ZUVReader::getOwnerCallbackNames() const {
    engine::ValueVector names;
    for (const std::string& name : _ownerCallbackNames) names.emplace_back(name);
    return names;
}

engine::ValueVector ZUVReader::getOwnerCallbackControlEvents() const {
    engine::ValueVector events;
    for (int value : _ownerCallbackControlEvents) events.emplace_back(value);
    return events;
}

// Document-side callbacks are kept by the animation manager, owner-side ones by the reader itself.
void ZUVReader::addDocumentCallbackName(const std::string& name) {
    _animationManager->addDocumentCallbackName(name);
}

void ZUVReader::addDocumentCallbackNode(Node* node) {
    _animationManager->addDocumentCallbackNode(node);
}

void ZUVReader::addDocumentCallbackControlEvents(int events) {
    _animationManager->addDocumentCallbackControlEvents(events);
}

// ---- helpers ------------------------------------------------------------------------------

bool ZUVReader::endsWith(const std::string& text, const std::string& ending) {
    // The length test must come first: for the 3 letters of "abc" and an ending of 8, the unsigned
    // difference would wrap to a huge position.
    return ending.size() <= text.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Only '/' separates: "ui/a.png" gives "a.png", and a path ending in a slash gives an empty
// string.
std::string ZUVReader::lastPathComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ZUVReader::deletePathExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string ZUVReader::toLowerCase(const std::string& text) {
    std::string lower = text;
    // The character is taken as unsigned because std::tolower() is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

ZUVBytes ZUVReader::getBytesFromZUVFileByName(const std::string& fullPath) {
    auto& cache = byteCache();
    auto it = cache.find(fullPath);
    if (it != cache.end()) return it->second;
    ZUVBytes bytes = fullPath.empty() ? emptyBytes()
                                      : std::make_shared<const std::vector<uint8_t>>(
                                            engine::FileUtils::getInstance()->getDataFromFile(fullPath));
    // Empty results are stored too, so a file that was missing once stays empty here until the
    // cache is released.
    cache.emplace(fullPath, bytes);
    return bytes;
}

void ZUVReader::setResolutionScale(float scale) {
    // Registers the hook here as well, so the scale is put back even if no file was ever read by
    // name.
    hookEngineReset();
    s_resolutionScale = scale;
}

void ZUVReader::releaseAllZUVFileCache() {
    byteCache().clear();
}

// Counts paths, including those stored with empty bytes, not the memory they take.
size_t ZUVReader::getZUVFileCacheSize() {
    return byteCache().size();
}

}  // namespace zuvream
