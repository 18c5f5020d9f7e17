#pragma once
// The player of one UI file's timelines. The reader makes one per file read
// (embedded files get their own), fills it with the file's sequences, the
// animated properties of its nodes and their base values, and sets it as the
// user object of the file's root node.
//
// A run puts every animated node into the sequence's first frame, starts one
// keyframe track per property (tag 101, inside a speed wrapper) and, on the
// root node, a completion timer and the callback and sound channels (tag
// 1667457641, real time whatever the speed). Playing a sequence the file lacks
// is logged and reported to the callback and the delegate as a stop.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/support/CustomEvents.h"
#include "engine/2d/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/base/WeakKeyMap.h"
#include "engine/base/WeakRef.h"
#include "uifile/ZUVSequence.h"

namespace engine {
class Action;
class ActionInterval;
class CallFunc;
class FiniteTimeAction;
}  // namespace engine

namespace zuvream {

// Second argument of a run's completion callback.
enum class AnimationCompleteType { CompletedAndChained = 0, Completed = 1, Stopped = 2 };

using AnimationCompleteCallback = std::function<void(engine::Node*, AnimationCompleteType)>;

// Told when a sequence ends or is stopped (implemented by screens).
class ZUVAnimationManagerDelegate {
public:
    virtual ~ZUVAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
    virtual void completedAnimationAndPlayNextSequenceNamed(const std::string& name) {}
    virtual void stopAnimationSequenceNamed(const std::string& name) {}
};

class ZUVAnimationManager : public engine::Ref {
public:
    // Property name -> track, retained.
    using PropertyMap = std::map<std::string, ZUVSequenceProperty*>;
    // Sequence id -> that sequence's tracks of one node.
    using SequenceMap = std::map<int, PropertyMap>;

    static constexpr int kTrackActionTag = 101;
    static constexpr int kRootActionTag = 1667457641;
    // The custom event of callback keyframes of type 3; user data: the callback name.
    static constexpr const char* kCallbackChannelEvent = CustomEvents::kAnimationCallbackChannel;

    static ZUVAnimationManager* create();
    virtual bool init();
    ~ZUVAnimationManager() override;

    // The node's user object when it is a manager, else none.
    static ZUVAnimationManager* fromNode(const engine::Node* node);

    // ---- playing ------------------------------------------------------------------
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tween,
                                                 const AnimationCompleteCallback& callback);
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween,
                                                    const AnimationCompleteCallback& callback);
    void runAnimationsForSequenceNamed(const std::string& name);
    void runAnimations(int sequenceId, float tween);
    void runAnimations(const std::string& name, float tween);
    void runAnimations(const std::string& name);
    // Stops the run and puts every animated node into the sequence's first
    // frame without starting tracks; -1 puts them back to their base values.
    void refreshStatusOnFirstFream(int sequenceId, float tween);
    // First frame of the sequence for every animated node (their actions are
    // stopped first), with the tracks started when runTracks is set.
    void resetAllChildrenAnimtion(int sequenceId, float tween, bool runTracks);
    // Stops the current run (reported as a stop) and its root-node actions.
    void stopRootNodeActionSelf();
    // Called by a run's completion timer.
    void sequenceCompleted(const AnimationCompleteCallback& callback);
    // Speed field only; tracks already running keep theirs.
    virtual float getAnimationSpeed() const { return _animationSpeed; }
    virtual void setAnimationSpeed(float speed) { _animationSpeed = speed; }
    // Stores the speed and applies it to every running track under the root.
    void updateSpeed(float speed);
    // An unstarted action replaying the node's tracks of the named sequence,
    // positions shifted by offset; none when the node has none there.
    engine::ActionInterval* getNodeAniByName(const std::string& sequenceName, engine::Node* node,
                                             const engine::Vec2& offset);

    // ---- looking up ----------------------------------------------------------------
    // Id of the first sequence of that name, or -1.
    int getSequenceId(const std::string& name) const;
    ZUVSequence* getSequence(int sequenceId) const;
    // Seconds; 0 when no sequence has the name.
    float getSequenceDuration(const std::string& name) const;
    // Empty when nothing runs.
    std::string getRunningSequenceName() const;
    std::string getLastCompletedSequenceName() const { return _lastCompletedSequenceName; }
    const std::vector<ZUVSequence*>& getSequences() const { return _sequences; }
    // Releases the old entries, retains the new.
    void setSequences(const std::vector<ZUVSequence*>& sequences);
    void addSequence(ZUVSequence* sequence);
    int getAutoPlaySequenceId() const { return _autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { _autoPlaySequenceId = id; }
    // Not retained (the root holds this manager); none once the root is gone.
    engine::Node* getRootNode() const { return _rootNode.get(); }
    void setRootNode(engine::Node* node) { _rootNode = node; }
    const engine::Size& getRootContainerSize() const { return _rootContainerSize; }
    void setRootContainerSize(const engine::Size& size) { _rootContainerSize = size; }
    // The node's content size, or the root container size for none.
    engine::Size getContainerSize(const engine::Node* node) const;
    ZUVAnimationManagerDelegate* getDelegate() const { return _delegate; }
    // Retains the delegate while set when it is a reference-counted object.
    void setDelegate(ZUVAnimationManagerDelegate* delegate);
    // Not retained: the screen that asked for the file; none once it is gone.
    engine::Ref* getOwner() const { return _owner.get(); }
    void setOwner(engine::Ref* owner) { _owner = owner; }
    bool isJSControlled() const { return _jsControlled; }
    void setJSControlled(bool controlled) { _jsControlled = controlled; }
    const std::string& getZUVFileName() const { return _fileName; }
    void setZUVFileName(const std::string& name) { _fileName = name; }

    // ---- JS-controlled bookkeeping --------------------------------------------------
    const std::string& getDocumentControllerName() const { return _documentControllerName; }
    void setDocumentControllerName(const std::string& name) { _documentControllerName = name; }
    const engine::ValueVector& getDocumentOutletNames() const { return _documentOutletNames; }
    const std::vector<engine::Node*>& getDocumentOutletNodes() const { return _documentOutletNodes; }
    const engine::ValueVector& getDocumentCallbackNames() const { return _documentCallbackNames; }
    const std::vector<engine::Node*>& getDocumentCallbackNodes() const { return _documentCallbackNodes; }
    const engine::ValueVector& getDocumentCallbackControlEvents() const {
        return _documentCallbackControlEvents;
    }
    // "type:name" of every callback keyframe of a JS-controlled file.
    const engine::ValueVector& getKeyframeCallbacks() const { return _keyframeCallbacks; }
    void addDocumentOutletName(const std::string& name);
    void addDocumentOutletNode(engine::Node* node);
    void addDocumentCallbackName(const std::string& name);
    void addDocumentCallbackNode(engine::Node* node);
    void addDocumentCallbackControlEvents(int events);
    void addKeyframeCallback(const std::string& text);

    // ---- filled by the reader and the loaders --------------------------------------
    // Nodes are held weakly: the entries of a node that has been deleted are
    // never used, and are dropped (their tracks and objects released) when met.
    // The node's tracks become a copy of the map (entries retained).
    void addNode(engine::Node* node, const SequenceMap& sequences);
    // The same, taking over the map (the reader's form).
    void addNode(engine::Node* node, SequenceMap&& sequences);
    // The node's tracks, or none when no sequence animates it.
    const SequenceMap* getNodeSequences(const engine::Node* node) const;
    void setBaseValue(const engine::Value& value, engine::Node* node, const std::string& propertyName);
    void setBaseValue(engine::Value&& value, engine::Node* node, const std::string& propertyName);
    // The stored value; makes an empty entry when there was none.
    const engine::Value& getBaseValue(engine::Node* node, const std::string& propertyName);
    // Retained; replaces (and releases) an earlier object under the key.
    void setObject(engine::Ref* object, engine::Node* node, const std::string& propertyName);
    engine::Ref* getObject(engine::Node* node, const std::string& propertyName) const;
    // Base values, objects and tracks of one node move to another.
    void moveAnimationsFromNode(engine::Node* fromNode, engine::Node* toNode);
    // Call actions that callback keyframes of JS-controlled files clone, by
    // "type:name"; retained, replacing an earlier one.
    void setCallFunc(engine::CallFunc* action, const std::string& key);

    // ---- building blocks of a run -------------------------------------------------
    // The segment wrapped in the keyframe's easing; sequences (the delayed
    // instants) come back unchanged.
    engine::ActionInterval* getEaseAction(engine::ActionInterval* action, int easingType,
                                          const std::array<float, 4>& easingValues);
    // The action moving the property from start (none: from now) to end.
    engine::ActionInterval* getAction(ZUVKeyframe* start, ZUVKeyframe* end, const std::string& propertyName,
                                      engine::Node* node);
    // Sets a property at once, or glides to it over tween seconds. flag is unused.
    void setAnimatedProperty(const std::string& propertyName, engine::Node* node, const engine::Value& value,
                             engine::Ref* object, float tween, bool flag = false);
    void setFirstFrame(engine::Node* node, ZUVSequenceProperty* property, float tween);
    // Starts the property's keyframe track on the node.
    void runAction(engine::Node* node, ZUVSequenceProperty* property, float tween);
    engine::FiniteTimeAction* actionForCallbackChannel(ZUVSequenceProperty* channel);
    engine::FiniteTimeAction* actionForSoundChannel(ZUVSequenceProperty* channel);

protected:
    ZUVAnimationManager() = default;

private:
    // The stored base value, or none; never makes an entry.
    const engine::Value* findBaseValue(const engine::Node* node, const std::string& propertyName) const;
    // Integer at place index of the node's base value for a property (0 when absent).
    int baseValueInt(const engine::Node* node, const std::string& propertyName, size_t index) const;
    engine::Vec2 positionFromValue(engine::Node* node, const engine::Value& value) const;
    // Document outlet and callback nodes are retained, except the root node.
    void retainDocumentNode(engine::Node* node);
    void releaseDocumentNode(engine::Node* node);
    // Runs the action on the root node under the root tag and keeps it.
    void runRootAction(engine::Action* action);
    // Logs the missing sequence and reports the request as a stop.
    void reportMissingSequence(const std::string& label, const AnimationCompleteCallback& callback);

    // One node's tracks, entries retained while held.
    struct HeldTracks {
        SequenceMap map;
        HeldTracks() = default;
        HeldTracks(HeldTracks&& other) noexcept;
        HeldTracks& operator=(HeldTracks&& other) noexcept;
        ~HeldTracks();
    };
    // One node's objects by property name, retained while held.
    struct HeldObjects {
        std::map<std::string, engine::Ref*> map;
        HeldObjects() = default;
        HeldObjects(HeldObjects&& other) noexcept;
        HeldObjects& operator=(HeldObjects&& other) noexcept;
        ~HeldObjects();
    };
    // First frame (and tracks) of the sequence for one live animated node.
    void resetNode(engine::Node* node, int sequenceId, float tween, bool runTracks);

    bool _jsControlled = false;
    engine::WeakRef<engine::Ref> _owner;
    float _animationSpeed = 1.f;
    std::vector<ZUVSequence*> _sequences;
    engine::WeakKeyMap<engine::Node, HeldTracks> _nodeSequences;
    engine::WeakKeyMap<engine::Node, engine::ValueMap> _baseValues;
    engine::WeakKeyMap<engine::Node, HeldObjects> _objects;
    int _autoPlaySequenceId = 0;
    engine::WeakRef<engine::Node> _rootNode;
    engine::Size _rootContainerSize;
    ZUVAnimationManagerDelegate* _delegate = nullptr;
    ZUVSequence* _runningSequence = nullptr;
    AnimationCompleteCallback _runningCallback;
    // Root-node actions of the current run, retained.
    std::map<engine::Node*, std::vector<engine::Action*>> _rootActions;
    std::map<std::string, engine::CallFunc*> _keyframeCallFuncs;
    engine::ValueVector _documentOutletNames;
    engine::ValueVector _documentCallbackNames;
    std::vector<engine::Node*> _documentOutletNodes;
    std::vector<engine::Node*> _documentCallbackNodes;
    // How many entries of the two lists are the root, held unretained.
    int _rootDocumentEntries = 0;
    engine::Node* _unretainedRoot = nullptr;
    engine::ValueVector _documentCallbackControlEvents;
    engine::ValueVector _keyframeCallbacks;
    std::string _documentControllerName;
    std::string _lastCompletedSequenceName;
    std::string _fileName;
};

}  // namespace zuvream
