#pragma once
// The timelines of one builder-format file: its sequences, each animated
// node's keyframe tracks, and playing a sequence on them. Every track runs
// wrapped in a speed action tagged 101 at the manager's animation speed; the
// completion timer and the callback and sound channels run on the root node.
// Beside the standard channels (position, scale, rotation, opacity, colour,
// visible) it animates "frameIndex" (targets that take tweens) and the
// particle channels of the engine's particle system: "posVar", "gravity" and
// twelve value / variance pairs. Nodes are held weakly: a node deleted since the read is
// skipped.
#include <map>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/builder/BuilderFileRecords.h"
#include "engine/builder/BuilderReaderDelegates.h"

namespace engine {
class ActionInterval;
}  // namespace engine

namespace engine::builder {

struct BuilderTrack {
    std::string name;
    int type = 0;
    std::vector<KeyframeRecord> keyframes;
};

class BuilderAnimationManager : public Ref {
public:
    static constexpr int kSpeedActionTag = 101;
    static constexpr int kCompletionTag = 1667457641;
    // Posted for each timeline sound played while
    // EngineConfig::pushNotificationWhenCCBSoundPlayed is on; the user data is
    // an int* holding the sound's audio id, valid during the dispatch.
    static constexpr const char* kSoundPlayedEvent = "CCB_PLAY_SOUND";

    using TrackMap = std::map<std::string, BuilderTrack>;
    // Per node: sequence id to the node's tracks in it.
    struct NodeSequences {
        WeakRef<Node> node;
        std::map<int, TrackMap> sequences;
    };

    static BuilderAnimationManager* create();

    // ---- filled by the reader ----------------------------------------------
    void addSequence(const SequenceRecord& sequence) { _sequences.push_back(sequence); }
    const std::vector<SequenceRecord>& getSequences() const { return _sequences; }
    void addNode(Node* node, std::map<int, TrackMap> sequences);
    const std::vector<NodeSequences>& getNodeSequences() const { return _nodes; }
    void setRootNode(Node* root) { _root = root; }
    Node* getRootNode() const { return _root.get(); }
    void setOwner(Ref* owner) { _owner = owner; }
    void setAutoPlaySequenceId(int id) { _autoPlaySequenceId = id; }
    int getAutoPlaySequenceId() const { return _autoPlaySequenceId; }
    // The file read by name, with its extension.
    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& name) { _fileName = name; }

    // ---- playing ------------------------------------------------------------
    // Logged and nothing for a name or id the file lacks.
    void runAnimationsForSequenceNamed(const std::string& name);
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    // Seconds; 0 for an unknown name.
    float getSequenceDuration(const std::string& name) const;
    const std::string& getRunningSequenceName() const { return _runningName; }
    // Not retained.
    void setDelegate(BuilderAnimationManagerDelegate* delegate) { _delegate = delegate; }
    BuilderAnimationManagerDelegate* getDelegate() const { return _delegate; }
    float getAnimationSpeed() const { return _speed; }
    void setAnimationSpeed(float speed) { _speed = speed; }
    // Stores the speed and sets it on every action tagged 101 of the root and
    // all its descendants.
    void updateSpeed(float speed);

private:
    BuilderAnimationManager() = default;
    const SequenceRecord* findSequence(int id) const;
    const SequenceRecord* findSequence(const std::string& name) const;
    // The track as one action, or none for a channel this manager lacks.
    ActionInterval* trackAction(Node* node, const BuilderTrack& track) const;
    ActionInterval* segmentAction(Node* node, const BuilderTrack& track, const KeyframeRecord& from,
                                  const KeyframeRecord& to) const;
    void sequenceCompleted(int sequenceId);

    std::vector<SequenceRecord> _sequences;
    std::vector<NodeSequences> _nodes;
    WeakRef<Node> _root;
    WeakRef<Ref> _owner;
    int _autoPlaySequenceId = -1;
    std::string _fileName;
    std::string _runningName;
    BuilderAnimationManagerDelegate* _delegate = nullptr;
    float _speed = 1.f;
};

}  // namespace engine::builder
