#pragma once
// The node that shows one skeleton and plays its animations: a skeleton pose
// and an animation state over shared skeleton data, advanced by the node's
// scheduled update (times the node's time scale). Child nodes may follow a
// bone or a slot. A node made bare (as UI files make it) builds its skeleton
// once both its data file and its atlas file are set, in either order.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

class SkeletonAnimation : public Node {
public:
    static SkeletonAnimation* create();
    // None when data is none.
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);
    // Reads both files for this node; positions of the data scaled by scale.
    // None (logged) when a file is missing or damaged.
    static SkeletonAnimation* createWithFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                              float scale = 1.f);
    static SkeletonAnimation* createWithAtlas(const std::string& skeletonFile,
                                              std::shared_ptr<const Atlas> atlas, float scale = 1.f);

    bool init() override;
    bool initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas = nullptr);
    ~SkeletonAnimation() override;

    // The files of a bare node; the skeleton is (re)built when both are set.
    void setDataFile(const std::string& file);
    void setAtlasFile(const std::string& file);
    const std::string& getDataFile() const { return _dataFile; }
    const std::string& getAtlasFile() const { return _atlasFile; }

    bool hasSkeleton() const { return _skeleton != nullptr; }
    // None until the node has a skeleton.
    Skeleton* getSkeleton() const { return _skeleton.get(); }
    AnimationState* getState() const { return _state.get(); }
    std::shared_ptr<const SkeletonData> getSkeletonData() const;
    const std::shared_ptr<const Atlas>& getAtlas() const { return _atlas; }

    // Animation state, forwarded; without a skeleton they do nothing (none).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    TrackEntry* setEmptyAnimation(int track, float mixDuration);
    TrackEntry* addEmptyAnimation(int track, float mixDuration, float delay = 0.f);
    void setEmptyAnimations(float mixDuration);
    void clearTrack(int track = 0);
    void clearTracks();
    TrackEntry* getCurrent(int track = 0) const;
    void setMix(const std::string& from, const std::string& to, float duration);
    // Seconds; 0 for an unknown animation.
    float getAnimationDuration(const std::string& name) const;

    // The node's own time scale, on top of the state's and each entry's.
    void setTimeScale(float scale) {
        wakeUpdate(&_sleep);
        _timeScale = scale;
    }
    float getTimeScale() const { return _timeScale; }

    // Listeners for every entry of the node, after each entry's own.
    void setStartListener(std::function<void(TrackEntry&)> fn) { setTyped(EventType::Start, std::move(fn)); }
    void setInterruptListener(std::function<void(TrackEntry&)> fn) {
        setTyped(EventType::Interrupt, std::move(fn));
    }
    void setEndListener(std::function<void(TrackEntry&)> fn) { setTyped(EventType::End, std::move(fn)); }
    void setCompleteListener(std::function<void(TrackEntry&)> fn) {
        setTyped(EventType::Complete, std::move(fn));
    }
    void setDisposeListener(std::function<void(TrackEntry&)> fn) {
        setTyped(EventType::Dispose, std::move(fn));
    }
    void setEventListener(std::function<void(TrackEntry&, const Event&)> fn);

    // Skeleton, forwarded; without a skeleton they answer none / false.
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    bool setSkin(const std::string& name);
    bool setAttachment(const std::string& slotName, const std::string& attachment);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // Adds child and keeps it on the bone (or the slot's bone) after every
    // update: position and rotation of the bone in this node's space. False
    // (child not added) for an unknown name.
    bool addChildFollowingBone(Node* child, const std::string& boneName, int localZOrder = 0);
    bool addChildFollowingSlot(Node* child, const std::string& slotName, int localZOrder = 0);

    // Advances the state by dt times the time scale, poses the skeleton and
    // moves the following children. At rest without followers the scheduled
    // update sleeps (its frames counted as steps at rest) until the state or
    // the skeleton is read or changed: a subclass's own update would sleep too.
    void update(float dt) override;

protected:
    SkeletonAnimation() = default;

private:
    // Runs fn on the state with this node held and a rebuild deferred, since
    // the listeners it fires may drop the node or give it new data.
    template <class Result, class Fn>
    Result callState(Result none, Fn fn);
    void enterStateCall();
    void leaveStateCall();
    void setTyped(EventType type, std::function<void(TrackEntry&)> fn);
    void buildFromFiles();
    // Applies the state to the skeleton and updates its world transforms.
    void poseSkeleton();
    void placeFollowers();

    // What an update at rest reads, side by side.
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    int _updating = 0;  // depth of calls into the state: listeners may call again
    float _timeScale = 1.f;
    // The skeleton's pose note and the state's steps at rest, kept here.
    PoseNote _poseNote;
    RestCount _restCount;
    // The scheduled update asleep at rest; its frames are steps at rest.
    UpdateSleep _sleep{nullptr, &_restCount.steps};
    struct Follower {
        Node* node;  // retained
        int bone;
    };
    std::vector<Follower> _followers;
    std::string _dataFile;
    std::string _atlasFile;
    std::shared_ptr<const Atlas> _atlas;
    // A skeleton rebuilt by a listener while the state runs: the old one lives
    // until the outermost call into the state returns.
    std::vector<std::unique_ptr<Skeleton>> _retiredSkeletons;
    std::vector<std::unique_ptr<AnimationState>> _retiredStates;
    std::array<TrackEntry::Listener, 6> _listeners;
};

}  // namespace engine::spine
