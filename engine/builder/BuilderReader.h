#pragma once
// The engine's own reader of builder-format files (".ccbi"): the UI-file
// layout under its own tag, read into engine nodes through a loader library,
// with one timeline manager per file. Bytes of files read by name are cached
// by full path for the run, except three house-ad files that are read from
// storage every time. A damaged file is logged and gives no node.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/builder/BuilderAnimationManager.h"
#include "engine/builder/BuilderBitReader.h"
#include "engine/builder/BuilderNodeLoader.h"
#include "engine/builder/BuilderReaderDelegates.h"

namespace engine::builder {

// The managers of one read by the node that owns each (the file's root, and
// the roots of embedded files); managers retained.
class BuilderAnimationManagerMap : public Ref {
public:
    static BuilderAnimationManagerMap* create();
    ~BuilderAnimationManagerMap() override;
    void add(Node* node, BuilderAnimationManager* manager);
    // None for a node without a manager of its own.
    BuilderAnimationManager* find(const Node* node) const;
    size_t size() const { return _managers.size(); }

private:
    BuilderAnimationManagerMap() = default;
    std::map<const Node*, BuilderAnimationManager*> _managers;
};

class BuilderReader : public Ref {
public:
    static constexpr const char* kTag = "ebld";
    static constexpr uint32_t kVersion = 2;
    static constexpr const char* kExtension = ".ccbi";
    static constexpr int kMaxNodeDepth = 256;

    // Retains the library; the delegates may be none and are not retained.
    static BuilderReader* create(BuilderNodeLoaderLibrary* library,
                                 BuilderMemberVariableAssigner* assigner = nullptr,
                                 BuilderSelectorResolver* resolver = nullptr,
                                 BuilderNodeLoaderListener* listener = nullptr);
    ~BuilderReader() override;

    // ".ccbi" is appended unless the name ends with it; resolved through the
    // search paths. None (logged) for a missing or damaged file.
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    Node* readNodeGraphFromData(const std::vector<uint8_t>& bytes, Ref* owner = nullptr,
                                const std::string& fileName = "");

    // The manager of the last read file's root, and every manager of the read.
    BuilderAnimationManager* getAnimationManager() const { return _manager; }
    BuilderAnimationManagerMap* getAnimationManagers() const { return _managers; }
    // Why the last read gave no node; empty after a good read.
    const std::string& getError() const { return _error; }
    // The size positions are measured in for a root record (the window's).
    Size getRootContainerSize() const;
    // A button selector of the file being read (target type 1 the file's
    // root, 2 the owner): asked of the target when it resolves selectors,
    // else of the reader's resolver; none for another type or an unknown name.
    BuilderButtonCallback resolveControlSelector(int targetType, const std::string& name) const;
    BuilderButtonCallback resolveMenuItemSelector(int targetType, const std::string& name) const;

    // Forgets the cached bytes (tests).
    static void purgeCache();
    // Times a file was read from storage since the last purge.
    static int storageReadCount(const std::string& fullPath);

private:
    BuilderReader() = default;
    // A fresh manager map and error for a read from outside.
    void beginRead(Ref* owner);
    Node* readFile(const std::string& fileName);
    Node* readBytes(const std::shared_ptr<const std::vector<uint8_t>>& bytes, const std::string& fileName);
    bool readHeader();
    bool readSequences();
    Node* readNode(Node* parent);
    bool readAnimatedProperties(std::map<int, BuilderAnimationManager::TrackMap>* sequences);
    bool readProperties(Node* node, Node* parent, BuilderNodeLoader* loader);
    Node* readEmbeddedFile(const std::string& name);
    const std::string& readCachedString() { return engine::builder::readCachedString(_in, _strings); }
    void bindMember(Node* node, int memberType, const std::string& memberName);
    Ref* selectorTarget(int targetType) const;
    BuilderButtonCallback resolveButton(int targetType, const std::string& name, bool control) const;

    BuilderNodeLoaderLibrary* _library = nullptr;
    BuilderMemberVariableAssigner* _assigner = nullptr;
    BuilderSelectorResolver* _resolver = nullptr;
    BuilderNodeLoaderListener* _listener = nullptr;
    Ref* _owner = nullptr;
    BuilderBitReader _in;
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
    std::vector<std::string> _strings;
    bool _jsControlled = false;
    BuilderAnimationManager* _manager = nullptr;
    BuilderAnimationManagerMap* _managers = nullptr;
    std::vector<std::string> _filesBeingRead;
    std::string _fileName;
    std::string _error;
    int _depth = 0;
};

}  // namespace engine::builder
