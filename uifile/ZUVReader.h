#pragma once
// Turns one UI file (".zuvream") into a tree of engine nodes: each node record
// is created by the loader registered for its class name, named nodes are bound
// to the owner or the document root, and the file's timelines go to an
// animation manager (one per file, embedded files included). A reader serves
// one read; its maker releases it afterwards.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "uifile/ZUVAnimationManager.h"
#include "uifile/ZUVAnimationManagerMap.h"
#include "uifile/ZUVBitReader.h"
#include "uifile/ZUVFileRecords.h"
#include "uifile/ZUVReaderDelegates.h"

namespace engine {
class Scene;
class SpriteFrame;
}  // namespace engine

namespace zuvream {

class NodeLoader;
class NodeLoaderLibrary;
class ZUVKeyframe;

using ZUVBytes = std::shared_ptr<const std::vector<uint8_t>>;

class ZUVReader : public engine::Ref {
public:
    // How a position is measured (animation manager).
    enum class PositionType {
        RelativeBottomLeft = 0,
        RelativeTopLeft = 1,
        RelativeTopRight = 2,
        RelativeBottomRight = 3,
        Percent = 4,
        MultiplyResolution = 5
    };
    enum class ScaleType { Absolute = 0, MultiplyResolution = 1 };

    static constexpr uint32_t kVersion = 2;
    static constexpr const char* kTag = "vuza";
    static constexpr const char* kExtension = ".zuvream";
    // Deepest nesting of node records (embedded files included) a read accepts.
    static constexpr int kMaxNodeDepth = 256;

    // Retains the library; the delegates may be none and are not retained.
    ZUVReader(NodeLoaderLibrary* library, ZUVMemberVariableAssigner* assigner = nullptr,
              ZUVSelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    // For an embedded file: the parent's library, delegates, root path and a
    // copy of its loaded sprite sheets.
    explicit ZUVReader(ZUVReader* parentReader);
    ZUVReader();
    ~ZUVReader() override;
    // Autoreleased forms of the constructors above.
    static ZUVReader* create(NodeLoaderLibrary* library, ZUVMemberVariableAssigner* assigner = nullptr,
                             ZUVSelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    bool init();

    // ---- reading ------------------------------------------------------------------
    // The root node (autoreleased) or none. ".zuvream" is appended unless the
    // name ends with it; the bytes come from the process-wide cache.
    engine::Node* readNodeGraphFromFile(const std::string& fileName, engine::Ref* owner,
                                        const engine::Size& parentSize);
    engine::Node* readNodeGraphFromFile(const std::string& fileName, engine::Ref* owner = nullptr);
    engine::Node* readNodeGraphFromData(const ZUVBytes& bytes, engine::Ref* owner,
                                        const engine::Size& parentSize);
    engine::Node* readNodeGraphFromData(const std::vector<uint8_t>& bytes, engine::Ref* owner,
                                        const engine::Size& parentSize);
    engine::Scene* createSceneWithNodeGraphFromFile(const std::string& fileName,
                                                    engine::Ref* owner = nullptr);
    engine::Scene* createSceneWithNodeGraphFromFile(const std::string& fileName, engine::Ref* owner,
                                                    const engine::Size& parentSize);

    ZUVAnimationManager* getAnimationManager() const { return _animationManager; }
    // Retains the new manager, releases the old.
    void setAnimationManager(ZUVAnimationManager* manager);
    // Every manager of the last read, by the root node of its file.
    const ZUVAnimationManagerMapPtr& getAnimationManagers() const { return _animationManagers; }
    void setAnimationManagers(const ZUVAnimationManagerMapPtr& managers) { _animationManagers = managers; }

    // ---- used by the loaders -------------------------------------------------------
    engine::Ref* getOwner() const { return _owner; }
    const std::string& getZUVRootPath() const { return _rootPath; }
    void setZUVRootPath(const std::string& path) { _rootPath = path; }
    std::set<std::string>& getLoadedSpriteSheet() { return _loadedSpriteSheets; }
    // The animated property names of the node record being read (empty
    // between records).
    std::set<std::string> getAnimatedProperties() const;
    bool isAnimated(const std::string& propertyName) const {
        if (!_readingProperties) return false;
        for (const std::string* name : _animatedProperties)
            if (*name == propertyName) return true;
        return false;
    }
    ZUVMemberVariableAssigner* getZUVMemberVariableAssigner() const { return _memberVariableAssigner; }
    ZUVSelectorResolver* getZUVSelectorResolver() const { return _selectorResolver; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _nodeLoaderLibrary; }
    bool isJSControlled() const { return _jsControlled; }

    // A frame by name from the sprite-frame cache, else from a sheet (loaded
    // once per reader) or a whole image below the root path; none when nothing loads.
    engine::SpriteFrame* resolveSpriteFrame(const std::string& sheet, const std::string& frame);
    // Reads the embedded file of that name (property of a "ZUVFile" record);
    // its root, or none.
    engine::Node* readEmbeddedFile(const std::string& name, engine::Node* parent);

    // ---- JS-controlled lists ---------------------------------------------------------
    void addOwnerOutletName(const std::string& name) { _ownerOutletNames.push_back(name); }
    void addOwnerOutletNode(engine::Node* node);
    engine::ValueVector getOwnerOutletNames() const;
    const std::vector<engine::Node*>& getOwnerOutletNodes() const { return _ownerOutletNodes; }
    void addOwnerCallbackName(const std::string& name) { _ownerCallbackNames.push_back(name); }
    void addOwnerCallbackNode(engine::Node* node);
    void addOwnerCallbackControlEvents(int events) { _ownerCallbackControlEvents.push_back(events); }
    engine::ValueVector getOwnerCallbackNames() const;
    const std::vector<engine::Node*>& getOwnerCallbackNodes() const { return _ownerCallbackNodes; }
    engine::ValueVector getOwnerCallbackControlEvents() const;
    const std::vector<engine::Node*>& getNodesWithAnimationManagers() const {
        return _nodesWithAnimationManagers;
    }
    const std::vector<ZUVAnimationManager*>& getAnimationManagersForNodes() const {
        return _animationManagersForNodes;
    }
    void addDocumentCallbackName(const std::string& name);
    void addDocumentCallbackNode(engine::Node* node);
    void addDocumentCallbackControlEvents(int events);

    // ---- field readers -----------------------------------------------------------------
    int readInt(bool isSigned) { return _in.readInt(isSigned); }
    uint32_t readUnsigned() { return _in.readUnsigned(); }
    uint8_t readByte() { return _in.readByte(); }
    bool readBool() { return _in.readBool(); }
    float readFloat() { return _in.readFloat(); }
    std::string readUTF8() { return _in.readUTF8(); }
    // Stays valid for the whole read.
    const std::string& readCachedString() { return zuvream::readCachedString(_in, _stringCache); }
    bool getBit() { return _in.getBit(); }
    void alignBits() { _in.alignBits(); }
    // False once a read ran past the end or met a damaged field.
    bool ok() const { return _in.ok(); }
    void fail(const std::string& what) { _in.fail(what); }

    // ---- helpers -------------------------------------------------------------------------
    static bool endsWith(const std::string& text, const std::string& ending);
    static std::string lastPathComponent(const std::string& path);
    static std::string deletePathExtension(const std::string& path);
    static std::string toLowerCase(const std::string& text);

    static float getResolutionScale() { return s_resolutionScale; }
    static void setResolutionScale(float scale);
    // The process-wide byte cache of files read by name. Director::resetForTest
    // empties it and puts the resolution scale back to 1.
    static ZUVBytes getBytesFromZUVFileByName(const std::string& fullPath);
    // Whether readNodeGraphFromFile(fileName) would find any bytes to read
    // (it makes nothing, silently, for a name with none).
    static bool hasBytesForFile(const std::string& fileName);
    static void releaseAllZUVFileCache();
    static size_t getZUVFileCacheSize();

private:
    engine::Node* readFileWithCleanUp(bool cleanUp, const ZUVAnimationManagerMapPtr& managers);
    bool readHeader();
    bool readStringCache();
    bool readSequences();
    engine::Node* readNodeGraph(engine::Node* parent);
    bool readAnimatedProperties(engine::Node* node, ZUVAnimationManager::SequenceMap* sequences);
    ZUVKeyframe* readKeyframe(int propertyType);
    NodeLoader* findNodeLoader(const std::string& className);
    // Whether nodes of this node's class are embedded-file nodes or listeners.
    struct NodeKind {
        const std::type_info* type;
        bool file;
        bool listener;
    };
    static constexpr size_t kMaxNodeKinds = 32;
    NodeKind kindOf(const engine::Node* node);
    void bindMember(engine::Node* node, int memberType, const std::string& memberName,
                    const std::string& className);
    void assignCustomProperties(engine::Node* node, NodeLoader* loader);
    static void cleanUpNodeGraph(engine::Node* node);
    // The file name for log lines.
    std::string describeFile() const;
    void resetPositions(const ZUVBytes& bytes);

    ZUVBytes _data;
    ZUVBitReader _in;
    std::vector<std::string> _stringCache;
    // The loader of each class name met so far, by string-cache index.
    std::vector<NodeLoader*> _loadersByString;
    std::vector<NodeKind> _nodeKinds;
    // Reused for every keyframe of the read.
    KeyframeRecord _keyframeRecord;
    std::set<std::string> _loadedSpriteSheets;
    engine::Ref* _owner = nullptr;
    ZUVAnimationManager* _animationManager = nullptr;
    ZUVAnimationManagerMapPtr _animationManagers;
    // Names in the string cache, which lives for the whole read.
    std::vector<const std::string*> _animatedProperties;
    bool _readingProperties = false;
    NodeLoaderLibrary* _nodeLoaderLibrary = nullptr;
    NodeLoaderListener* _nodeLoaderListener = nullptr;
    ZUVMemberVariableAssigner* _memberVariableAssigner = nullptr;
    ZUVSelectorResolver* _selectorResolver = nullptr;
    std::vector<std::string> _ownerOutletNames;
    std::vector<engine::Node*> _ownerOutletNodes;
    std::vector<engine::Node*> _nodesWithAnimationManagers;
    std::vector<ZUVAnimationManager*> _animationManagersForNodes;
    std::vector<std::string> _ownerCallbackNames;
    std::vector<engine::Node*> _ownerCallbackNodes;
    std::vector<int> _ownerCallbackControlEvents;
    std::string _rootPath;
    bool _jsControlled = false;
    // Nesting of node records above the one being read, across embedded files.
    int _depth = 0;
    // Full paths of the files being read, outermost first (embedding cycles).
    std::vector<std::string> _fileChain;

    static float s_resolutionScale;
};

}  // namespace zuvream
