/*
 * Turns the bytes of a builder file into a tree of engine nodes. A read from outside starts with
 * beginRead, which sets up the manager map and error text. readBytes then goes through the header,
 * the string table, the sequences and the root node record, in that order, because later parts
 * refer to earlier ones. readNode recurses over child records and hands property values to the
 * class's loader, while an embedded file gets an inner reader that shares the owner, delegates and
 * manager map. A failure is recorded in the bit reader or the error text, unwinds through false or
 * null returns, and is logged by readBytes or readFile.
 */
#include "engine/builder/BuilderReader.h"

#include <new>
#include <unordered_map>

#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::builder {

namespace {

using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

// Both maps are keyed by full path. The bytes are shared and const, so a reader that still holds
// them is unaffected when an entry or the whole cache goes away.
struct ByteCache {
    std::unordered_map<std::string, Bytes> bytes;
    std::unordered_map<std::string, int> storageReads;
};

ByteCache& byteCache() {
    static ByteCache cache;
    return cache;
}

// The house-ad files always come from storage (their cache entry stays as first read).
bool alwaysFromStorage(const std::string& fullPath) {
    return fullPath == "ZuvInterstitialAd.ccbi" || fullPath == "QuorvidTableViewLayer.ccbi" ||
           fullPath == "QuorvidTableViewCell.ccbi";
}

// Serves cached bytes where it may and otherwise reads storage and counts that read. Two reads of
// an ordinary non-empty file therefore give a storage count of 1.
Bytes bytesOf(const std::string& fullPath) {
    ByteCache& cache = byteCache();
    const auto found = cache.bytes.find(fullPath);
    if (found != cache.bytes.end() && !alwaysFromStorage(fullPath)) return found->second;
    ++cache.storageReads[fullPath];
    auto bytes =
        std::make_shared<const std::vector<uint8_t>>(FileUtils::getInstance()->getDataFromFile(fullPath));
    // Empty results are not cached, so a file that could not be read is tried again next time. An
    // entry that already exists is left alone, even though the caller gets the newly read bytes.
    if (found == cache.bytes.end() && !bytes->empty()) cache.bytes.emplace(fullPath, bytes);
    return bytes;
}

bool endsWith(const std::string& text, const std::string& ending) {
    // The size test must come first: for a text shorter than the ending, the unsigned subtraction
    // below would wrap. For "a.ccbi" and ".ccbi" the comparison starts at 6 - 5 = 1 and matches.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

// ---- manager map ----------------------------------------------------------------

BuilderAnimationManagerMap* BuilderAnimationManagerMap::create() {
    auto* map = new (std::nothrow) BuilderAnimationManagerMap();
    return map ? finishCreate(map, true) : nullptr;
}

BuilderAnimationManagerMap::~BuilderAnimationManagerMap() {
    // Balances the retain made in add for each stored manager. The nodes are plain keys and are
    // not released, since the map never retained them.
    for (auto& [node, manager] : _managers) manager->release();
}

void BuilderAnimationManagerMap::add(Node* node, BuilderAnimationManager* manager) {
    // The first manager added for a node stays, and the check comes before the retain so that a
    // rejected manager's count is not raised.
    if (!node || !manager || _managers.count(node)) return;
    manager->retain();
    _managers[node] = manager;
}

BuilderAnimationManager* BuilderAnimationManagerMap::find(const Node* node) const {
    const auto found = _managers.find(node);
    return found == _managers.end() ? nullptr : found->second;
}

// ---- reader -----------------------------------------------------------------------

BuilderReader* BuilderReader::create(BuilderNodeLoaderLibrary* library,
                                     BuilderMemberVariableAssigner* assigner,
                                     BuilderSelectorResolver* resolver, BuilderNodeLoaderListener* listener) {
    auto* reader = new (std::nothrow) BuilderReader();
    if (!reader) return nullptr;
    // Only the library is retained, so the three delegates must outlive the reader. readNode uses
    // the library without a null check, which is why a reader needs one.
    reader->_library = library;
    if (library) library->retain();
    reader->_assigner = assigner;
    reader->_resolver = resolver;
    reader->_listener = listener;
    return finishCreate(reader, library != nullptr);
}

BuilderReader::~BuilderReader() {
    safeRelease(_library);
    safeRelease(_manager);
    safeRelease(_managers);
}

void BuilderReader::purgeCache() {
    // Clears the read counts together with the bytes, so counting starts again from zero.
    byteCache() = ByteCache();
}

int BuilderReader::storageReadCount(const std::string& fullPath) {
    const auto& reads = byteCache().storageReads;
    const auto found = reads.find(fullPath);
    return found == reads.end() ? 0 : found->second;
}

Size BuilderReader::getRootContainerSize() const {
    return Director::getInstance()->getWinSize();
}

// Resets what belongs to one outside read. The old manager map is released here, so a caller that
// wants to keep it past the next read must retain it. Inner readers skip this step, because a new
// map would cut them off from the outer read. The owner is stored without a retain.
void BuilderReader::beginRead(Ref* owner) {
    _owner = owner;
    safeRelease(_managers);
    _managers = BuilderAnimationManagerMap::create();
    _managers->retain();
    _filesBeingRead.clear();
    _error.clear();
}

Node* BuilderReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    beginRead(owner);
    return readFile(fileName);
}

Node* BuilderReader::readNodeGraphFromData(const std::vector<uint8_t>& bytes, Ref* owner,
                                           const std::string& fileName) {
    beginRead(owner);
    // The bytes are copied, so the caller's vector need not outlive the call, and the cache is not
    // involved. The name is used as given, with no extension added; it serves the log messages and
    // the check for files that embed themselves.
    return readBytes(std::make_shared<const std::vector<uint8_t>>(bytes), fileName);
}

Node* BuilderReader::readBytes(const std::shared_ptr<const std::vector<uint8_t>>& bytes,
                               const std::string& fileName) {
    // The bit reader works on a raw pointer into these bytes, so the shared pointer has to be held
    // for as long as it reads, even if the cache is purged meanwhile.
    _bytes = bytes;
    _fileName = fileName;
    _in.reset(_bytes->data(), _bytes->size());
    // Each file gets a manager of its own, and it must exist before the parse: readSequences fills
    // it and readNode stores the root in it.
    safeRelease(_manager);
    _manager = BuilderAnimationManager::create();
    _manager->retain();
    _manager->setFileName(fileName);
    _manager->setOwner(_owner);
    Node* root = nullptr;
    // The short-circuit stops at the first part that fails. Strings come before sequences and
    // nodes because both look up their names in that table.
    if (readHeader() && readStringCacheRecord(_in, &_strings) && readSequences()) root = readNode(nullptr);
    if (!root || !_in.ok()) {
        // An error text set by readHeader is kept; otherwise the bit reader's own error is used,
        // or a general text if the reader is still ok.
        if (_error.empty()) _error = _in.ok() ? "no node was made" : _in.error();
        log("builder file %s: %s; no node is made", fileName.empty() ? "(bytes)" : fileName.c_str(),
            _error.c_str());
        return nullptr;
    }
    // The manager is registered only after a good parse. Embedded files finish during the parse,
    // so their managers enter the shared map before this one.
    _managers->add(root, _manager);
    root->setUserObject(_manager);
    return root;
}

Node* BuilderReader::readFile(const std::string& fileName) {
    const std::string name = endsWith(fileName, kExtension) ? fileName : fileName + kExtension;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    // This return and the one for empty bytes come before readBytes, so the manager of an earlier
    // read stays in place.
    if (fullPath.empty()) {
        _error = "not found";
        log("builder file %s: not found; no node is made", name.c_str());
        return nullptr;
    }
    const Bytes bytes = bytesOf(fullPath);
    if (bytes->empty()) {
        _error = "empty or unreadable";
        log("builder file %s: empty or unreadable; no node is made", fullPath.c_str());
        return nullptr;
    }
    return readBytes(bytes, name);
}

bool BuilderReader::readHeader() {
    HeaderRecord header;
    switch (readHeaderRecord(_in, kTag, kVersion, &header)) {
        case HeaderResult::Ok:
            // Kept for the whole file: it tells readNode that each record carries one more string,
            // and makes resolveButton resolve nothing.
            _jsControlled = header.jsControlled;
            return true;
        case HeaderResult::NoBytes:
            _error = "no bytes";
            return false;
        case HeaderResult::WrongTag:
            _error = std::string("does not begin with the tag \"") + kTag + "\"";
            return false;
        case HeaderResult::WrongVersion:
            _error = "version " + std::to_string(header.version) + " (this reader reads " +
                     std::to_string(kVersion) + ")";
            return false;
        case HeaderResult::Damaged:
            _error = _in.error();
            return false;
    }
    return false;
}

bool BuilderReader::readSequences() {
    const uint32_t count = _in.readUnsigned();
    // The count comes from the file, so the loop also ends as soon as the bit reader fails.
    for (uint32_t i = 0; i < count && _in.ok(); ++i) {
        SequenceRecord sequence;
        if (!readSequenceRecord(_in, _strings, &sequence)) return false;
        _manager->addSequence(sequence);
    }
    // Read as signed, unlike the count above, so a negative id can be stored; it is passed on
    // unchanged.
    const int autoPlay = _in.readSigned();
    if (!_in.ok()) return false;
    _manager->setAutoPlaySequenceId(autoPlay);
    return true;
}

// Reads a node's timelines as sequence id, then property name, then track. If a sequence id or a
// property name occurs twice, the later one replaces the earlier.
bool BuilderReader::readAnimatedProperties(std::map<int, BuilderAnimationManager::TrackMap>* sequences) {
    const uint32_t sequenceCount = _in.readUnsigned();
    for (uint32_t s = 0; s < sequenceCount && _in.ok(); ++s) {
        const int sequenceId = int(_in.readUnsigned());
        const uint32_t propertyCount = _in.readUnsigned();
        BuilderAnimationManager::TrackMap tracks;
        for (uint32_t p = 0; p < propertyCount && _in.ok(); ++p) {
            BuilderTrack track;
            track.name = readCachedString();
            track.type = int(_in.readUnsigned());
            const uint32_t keyframeCount = _in.readUnsigned();
            // Every keyframe takes at least two bytes.
            if (keyframeCount > (_in.size() - _in.bytePosition()) / 2) {
                _in.fail("keyframe count " + std::to_string(keyframeCount) + " runs past the end");
                return false;
            }
            for (uint32_t k = 0; k < keyframeCount && _in.ok(); ++k) {
                KeyframeRecord keyframe;
                // This reader knows easing values for types 2 to 7 only.
                if (readKeyframeRecord(_in, _strings, track.type, false, &keyframe))
                    track.keyframes.push_back(std::move(keyframe));
            }
            // The move is only a cast until the assignment runs, so the name is still intact when
            // it is used as the key.
            tracks[track.name] = std::move(track);
        }
        (*sequences)[sequenceId] = std::move(tracks);
    }
    return _in.ok();
}

// Reads both groups of properties in one loop, since their records have the same layout. It runs
// before the node's child records are read, so nodes from embedded files are added ahead of the
// ordinary children.
bool BuilderReader::readProperties(Node* node, Node* parent, BuilderNodeLoader* loader) {
    const uint32_t regular = _in.readUnsigned();
    const uint32_t extra = _in.readUnsigned();
    // Added in 64 bits because two 32-bit counts can overflow: 4294967295 + 1 would wrap to 0 and
    // skip every property.
    const uint64_t total = uint64_t(regular) + extra;
    PropertyValueRecord value;
    for (uint64_t i = 0; i < total && _in.ok(); ++i) {
        const int type = _in.readInt(false);
        const std::string name = readCachedString();
        const uint8_t platform = _in.readByte();
        if (!_in.ok()) return false;
        if (type < 0 || type > kLastPropertyType) {
            log("builder file %s: property type %d of '%s' is unknown", _fileName.c_str(), type,
                name.c_str());
            // The layout of a value depends on its type, so an unknown type leaves no way to find
            // the next record and the whole read fails.
            _in.fail("unknown property type " + std::to_string(type) + " for '" + name + "'");
            return false;
        }
        // The value is read before the platform is looked at, because its bytes must be consumed
        // even for a property that is then skipped. Platforms 0 and 1 are applied, higher ones are
        // not.
        if (!readPropertyValueRecord(_in, _strings, type, &value)) return false;
        if (platform > 1) continue;
        if (type == kPropTypeZUVFile) {
            // An embedded file that gives no node is simply left out; the outer bit reader is not
            // failed and the read goes on.
            if (Node* embedded = readEmbeddedFile(value.texts[0])) node->addChild(embedded);
            continue;
        }
        loader->onHandleProperty(node, parent, name, value, this);
    }
    return _in.ok();
}

Node* BuilderReader::readEmbeddedFile(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string file = endsWith(name, kExtension) ? name : name + kExtension;
    // Names are compared with their extension, against this file and those that led to it. If A
    // embeds B and B embeds A, the reader of B has A in its list and leaves the second A out. The
    // same file may still be embedded twice side by side, since each inner reader has its own copy
    // of the list.
    bool open = file == _fileName;
    for (const std::string& reading : _filesBeingRead) open = open || reading == file;
    if (open) {
        log("builder file %s: embeds %s, which is being read; left out", _fileName.c_str(), file.c_str());
        return nullptr;
    }
    BuilderReader* inner = BuilderReader::create(_library, _assigner, _resolver, _listener);
    inner->_owner = _owner;
    inner->_managers = _managers;
    // Gives the inner reader its own reference to the shared map, which its destructor releases.
    _managers->retain();
    inner->_filesBeingRead = _filesBeingRead;
    inner->_filesBeingRead.push_back(_fileName);
    // The embedded root counts as one level below the node that holds it, so the depth limit spans
    // files instead of starting again in each.
    inner->_depth = _depth + 1;
    // Goes straight to readFile, because the public entry points would call beginRead and replace
    // the shared map and the list of open files.
    Node* root = inner->readFile(file);
    if (!root) log("builder file %s: embedded file %s gives no node", _fileName.c_str(), file.c_str());
    return root;
}

// Offers the node to its target under the member name. Type 1 means the file's root and every
// other non-zero type the owner. The target is asked first if it is an assigner itself; the
// reader's assigner is asked only when the target is none or declines. Without a target nothing is
// bound.
void BuilderReader::bindMember(Node* node, int memberType, const std::string& memberName) {
    if (memberType == 0 || memberName.empty()) return;
    Ref* target = memberType == 1 ? static_cast<Ref*>(_manager->getRootNode()) : _owner;
    if (!target) return;
    auto* assigner = dynamic_cast<BuilderMemberVariableAssigner*>(target);
    if (assigner && assigner->onAssignBuilderMemberVariable(target, memberName, node)) return;
    if (_assigner) _assigner->onAssignBuilderMemberVariable(target, memberName, node);
}

// Stricter than bindMember: only type 2 means the owner, and any type besides 1 and 2 has no
// target. Before the first parse there is no manager, so type 1 gives none as well.
Ref* BuilderReader::selectorTarget(int targetType) const {
    if (targetType == 1) return _manager ? _manager->getRootNode() : nullptr;
    return targetType == 2 ? _owner : nullptr;
}

// Shared by the control and menu item lookups, which differ only in the resolver method asked. The
// target has the first say and the reader's resolver is the fallback. A missing target, an empty
// name or a script-controlled file returns quietly; only a real lookup that finds nothing is
// logged.
BuilderButtonCallback BuilderReader::resolveButton(int targetType, const std::string& name,
                                                   bool control) const {
    Ref* target = selectorTarget(targetType);
    if (!target || name.empty() || _jsControlled) return nullptr;
    auto ask = [&](BuilderSelectorResolver* resolver) -> BuilderButtonCallback {
        if (!resolver) return nullptr;
        return control ? resolver->onResolveBuilderControlSelector(target, name)
                       : resolver->onResolveBuilderMenuItemSelector(target, name);
    };
    BuilderButtonCallback callback = ask(dynamic_cast<BuilderSelectorResolver*>(target));
    if (!callback) callback = ask(_resolver);
    if (!callback)
        log("builder file %s: %s selector \"%s\" resolves to nothing", _fileName.c_str(),
            control ? "control" : "menu item", name.c_str());
    return callback;
}

BuilderButtonCallback BuilderReader::resolveControlSelector(int targetType, const std::string& name) const {
    return resolveButton(targetType, name, true);
}

BuilderButtonCallback BuilderReader::resolveMenuItemSelector(int targetType, const std::string& name) const {
    return resolveButton(targetType, name, false);
}

// Reads one node record and, recursively, its children. The order of reads is the file's layout
// and cannot change: class name, optional script string, member binding, timelines, properties,
// children. A null return always ends the read of this file.
Node* BuilderReader::readNode(Node* parent) {
    // A file's first node starts at depth 0, so depths 0 to 255 are allowed and 256 fails. This
    // bounds the recursion for damaged or very deep files.
    if (_depth >= kMaxNodeDepth) {
        _in.fail("node records nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
        return nullptr;
    }
    const std::string className = readCachedString();
    // The string is not used, but it has to be read to reach the member type.
    if (_jsControlled) readCachedString();
    const int memberType = int(_in.readUnsigned());
    // The name is present in the record only for a non-zero type; reading it regardless would
    // shift everything after it.
    const std::string memberName = memberType != 0 ? readCachedString() : std::string();
    if (!_in.ok()) return nullptr;
    BuilderNodeLoader* loader = _library->getNodeLoader(className);
    if (!loader) {
        log("builder file %s: no node loader for %s", _fileName.c_str(), className.c_str());
        _in.fail("no loader for class \"" + className + "\"");
        return nullptr;
    }
    Node* node = loader->createNode(parent, this);
    if (!node) {
        _in.fail("the loader of class \"" + className + "\" made no node");
        return nullptr;
    }
    // Every node read cascades as the switches say, each file's root (the
    // owner of its timeline) among them.
    if (EngineConfig::getOpacityCCBEnable()) node->setCascadeOpacityEnabled(true);
    if (EngineConfig::getColorCCBEnable()) node->setCascadeColorEnabled(true);
    // The first node made in a file becomes its root. This must precede the properties and
    // bindMember, since both may look up target type 1, and so the root can be its own target.
    if (!_manager->getRootNode()) _manager->setRootNode(node);
    std::map<int, BuilderAnimationManager::TrackMap> sequences;
    if (!readAnimatedProperties(&sequences)) return nullptr;
    if (!sequences.empty()) _manager->addNode(node, std::move(sequences));
    if (!readProperties(node, parent, loader)) return nullptr;
    bindMember(node, memberType, memberName);

    const uint32_t children = _in.readUnsigned();
    for (uint32_t i = 0; i < children && _in.ok(); ++i) {
        // Raised only around the recursive call, so the depth is back at its old value on every
        // path, failures included, and the reader can be used again.
        ++_depth;
        Node* child = readNode(node);
        --_depth;
        if (!child || !_in.ok()) return nullptr;
        node->addChild(child);
    }
    if (!_in.ok()) return nullptr;
    // Runs after all children are read and added, so children are reported before their parent.
    // The node itself is not yet added to its own parent at this point. A node that is a listener
    // gets the call instead of the reader's listener, not in addition to it.
    if (auto* listener = dynamic_cast<BuilderNodeLoaderListener*>(node))
        listener->onBuilderNodeLoaded(node, loader);
    else if (_listener)
        _listener->onBuilderNodeLoaded(node, loader);
    return node;
}

}  // namespace engine::builder
