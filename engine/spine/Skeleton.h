#pragma once
// The live pose of one skeleton: bones with their local values and world
// transform, slots with their current attachment, the active skin. World
// coordinates are those of the skeleton node (its local space).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/base/UpdateSleep.h"
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

class AnimationState;

// A bone's local value, read and written as a float. Writes from outside the
// animation state's own posing are counted, one count for all bones, so a
// skeleton holding a noted pose compares its bones only after some bone was
// written.
class BoneValue {
public:
    BoneValue(float v = 0.f) : _v(v) {}
    BoneValue(const BoneValue& other) = default;
    BoneValue& operator=(const BoneValue& other) { return *this = other._v; }
    BoneValue& operator=(float v) {
        _v = v;
        s_writes.fetch_add(1, std::memory_order_relaxed);
        return *this;
    }
    // As the built-in compound assignments: computed in the wider type, then stored.
    template <class T>
    BoneValue& operator+=(T v) {
        return *this = static_cast<float>(_v + v);
    }
    template <class T>
    BoneValue& operator-=(T v) {
        return *this = static_cast<float>(_v - v);
    }
    template <class T>
    BoneValue& operator*=(T v) {
        return *this = static_cast<float>(_v * v);
    }
    template <class T>
    BoneValue& operator/=(T v) {
        return *this = static_cast<float>(_v / v);
    }
    operator float() const { return _v; }

    // Writes counted so far.
    static unsigned long long writes() { return s_writes.load(std::memory_order_relaxed); }
    static const std::atomic<unsigned long long>* writeCounter() { return &s_writes; }

private:
    friend class AnimationState;
    // The state's posing, counted per skeleton instead.
    float& raw() { return _v; }

    float _v;
    static inline std::atomic<unsigned long long> s_writes{0};
};

// The note of a kept pose (see Skeleton::notePose), with the skeleton's edit
// count; in storage the skeleton's holder may give, so that a holder asking
// every frame reads its own memory.
struct PoseNote {
    unsigned long long edits = 0;  // slot changes, world transform updates, the state's posing
    unsigned long long notedStamp = 0;
    unsigned long long notedEdits = 0;
    unsigned long long notedWrites = 0;  // BoneValue::writes() when the bones last matched
    bool noted = false;
    UpdateSleep* sleep = nullptr;  // the holder's sleeping update, woken by every edit
    // The note holds, nothing was edited and no bone written since.
    bool heldUntouched() const { return noted && notedEdits == edits && notedWrites == BoneValue::writes(); }
};

class Bone {
public:
    const BoneData& getData() const { return *_data; }
    const std::string& getName() const { return _data->name; }
    Bone* getParent() const { return _parent; }

    // Local values, relative to the parent bone; degrees counter-clockwise.
    BoneValue x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;

    // Valid after Skeleton::updateWorldTransform().
    float getWorldX() const { return _world.tx; }
    float getWorldY() const { return _world.ty; }
    Vec2 getWorldPosition() const { return {_world.tx, _world.ty}; }
    float getWorldRotationX() const;  // degrees, counter-clockwise
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    const AffineTransform& getWorldTransform() const { return _world; }
    // Between skeleton space and this bone's own space.
    Vec2 worldToLocal(const Vec2& world) const;
    Vec2 localToWorld(const Vec2& local) const;

    void setToSetupPose();

private:
    friend class Skeleton;
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { setToSetupPose(); }
    void updateWorldTransform();

    const BoneData* _data;
    Bone* _parent;
    AffineTransform _world;
    // The cosine and sine of the rotation (its bits) they were last taken for.
    std::uint32_t _turnBits = 0;
    bool _turnKnown = false;
    float _cos = 1.f, _sin = 0.f;
};

class Slot {
public:
    const SlotData& getData() const { return *_data; }
    const std::string& getName() const { return _data->name; }
    Bone& getBone() const { return *_bone; }
    // Empty when the slot shows nothing.
    const std::string& getAttachment() const { return _attachment; }

private:
    friend class Skeleton;
    Slot(const SlotData& data, Bone& bone) : _data(&data), _bone(&bone), _attachment(data.attachment) {}

    const SlotData* _data;
    Bone* _bone;
    std::string _attachment;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& getSharedData() const { return _data; }

    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return _bones; }
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return _slots; }

    // An empty name takes the skin away; an unknown one is logged and refused.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return _skin; }
    // Shows attachment in the slot (empty hides it). Refused, with a log line,
    // for an unknown slot, or a name that neither the set-up pose nor the
    // active skin gives that slot.
    bool setAttachment(const std::string& slotName, const std::string& attachment);
    // Used by animations: the name is taken as it comes.
    void setSlotAttachment(int slot, const std::string& attachment);

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // A note of the pose, for a caller that knows what posed it under stamp:
    // notePose() takes the bones' local values, keepNotedPose(stamp) keeps the
    // note when they are still the same bit for bit (else drops it), and
    // holdsNotedPose(stamp) answers whether bones, slots and world transforms
    // are still as they were when it was kept.
    void notePose();
    void keepNotedPose(unsigned long long stamp);
    void forgetNotedPose() {
        wakeUpdate(_note->sleep);
        _note->noted = false;
    }
    bool holdsNotedPose(unsigned long long stamp) const {
        const PoseNote& n = *_note;
        return n.noted && n.notedStamp == stamp && n.notedEdits == n.edits &&
               (n.notedWrites == BoneValue::writes() || bonesStillMatchNote());
    }
    // Keeps the note in at from now on (none: in the skeleton); the note starts empty.
    void keepNoteIn(PoseNote* at) {
        _note = at ? at : &_ownNote;
        *_note = PoseNote{};
    }

private:
    friend class AnimationState;
    struct LocalPose {
        float x, y, rotation, scaleX, scaleY;
    };
    void edited() {
        ++_note->edits;
        wakeUpdate(_note->sleep);
    }
    bool bonesMatchNote() const;
    // After some bone was written: compares, and when still the same notes
    // the write count, so the next asks need not compare again.
    bool bonesStillMatchNote() const;

    PoseNote* _note = &_ownNote;
    PoseNote _ownNote;
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    const Skin* _skin = nullptr;
    std::vector<LocalPose> _notedBones;
};

}  // namespace engine::spine
