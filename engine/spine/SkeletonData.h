#pragma once
// The set-up of one skeleton, shared by every node that shows it: bones,
// slots, skins, user events and animations. Read from a ".skel" file, a JSON
// document (all lists keep their file order):
//   {"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 0,
//               "rotation": 30, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
//    "skins": [{"name": "red", "attachments": {"body": ["body_red"]}}],
//    "events": [{"name": "hit", "int": 1, "float": 0.5, "string": "", "audio": "sfx/hit.mp3"}],
//    "animations": [{"name": "idle", "duration": 1.0,
//        "events": [{"time": 0.5, "name": "hit", "int": 2}],
//        "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}],
//                          "translate": [{"time": 0, "x": 0, "y": 0}]}},
//        "slots": {"body": [{"time": 0.5, "attachment": "body2"}]}}]}
// At least one bone; a bone's parent comes before it. The other lists may be
// left out. Rotations are degrees, counter-clockwise.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::spine {

class Atlas;

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the set-up pose; empty for none
};

struct Skin {
    std::string name;
    // slot index -> attachment names the skin offers there
    std::unordered_map<int, std::vector<std::string>> attachments;
    bool has(int slot, const std::string& attachment) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;  // empty for an event without sound
};

// One firing of a user event on an animation's timeline; the values default
// to those of its EventData.
struct EventKey {
    float time = 0;
    int event = 0;  // index into SkeletonData::events()
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct RotateKey {
    float time = 0, angle = 0;
};
struct TranslateKey {
    float time = 0, x = 0, y = 0;
};
struct AttachmentKey {
    float time = 0;
    std::string attachment;  // empty hides the slot
};

struct BoneTimeline {
    int bone = 0;
    std::vector<RotateKey> rotate;        // by time; values are offsets from the set-up rotation
    std::vector<TranslateKey> translate;  // offsets from the set-up position
};
struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;  // by time
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<EventKey> events;  // by time
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

class SkeletonData {
public:
    // Reads through the engine's file utilities; positions are multiplied by
    // scale. Attachments are looked up in atlas when one is given (a missing
    // region is logged). A damaged or missing file is logged and gives none.
    static std::shared_ptr<const SkeletonData> createFromFile(const std::string& path, const Atlas* atlas,
                                                              float scale = 1.f);
    static std::shared_ptr<const SkeletonData> createFromText(const std::string& text, const Atlas* atlas,
                                                              float scale, const std::string& source);

    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<Skin>& skins() const { return _skins; }
    const std::vector<EventData>& events() const { return _events; }
    const std::vector<Animation>& animations() const { return _animations; }

    // Index, or -1 when there is none of that name.
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;

private:
    SkeletonData() = default;
    friend class SkeletonReader;

    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<EventData> _events;
    std::vector<Animation> _animations;
    // name -> index, for the lookups above
    std::unordered_map<std::string, int> _boneIndex, _slotIndex, _skinIndex, _eventIndex, _animationIndex;
};

}  // namespace engine::spine
