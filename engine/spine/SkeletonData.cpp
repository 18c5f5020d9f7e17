/*
 * Builds a SkeletonData from JSON text and answers lookups by name on the result. createFromFile
 * passes a file's text to createFromText, which checks the scale, parses the text and lets a
 * SkeletonReader fill a new object. The reader takes the sections in a fixed order, because later
 * ones turn names into indices of lists that must be complete by then. The first error ends the
 * reading and the caller gets null, so a half-filled object never gets out. The name maps the
 * reader fills along the way serve its own checks as well as the public find methods afterwards.
 */
#include "engine/spine/SkeletonData.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/JsonFields.h"
#include "json11/json11.h"

namespace engine::spine {

using json11::Json;

namespace {
// Limits on list lengths, checked before a list is walked. They also keep positions far inside the
// range of int, which the casts from size() rely on.
constexpr size_t kMaxBones = 1000;
constexpr size_t kMaxSlots = 1000;
constexpr size_t kMaxSkins = 256;
constexpr size_t kMaxNamesPerSlot = 256;
constexpr size_t kMaxEvents = 1000;
constexpr size_t kMaxAnimations = 2000;
// A bone's rotate and translate lists are counted separately, so one bone may have this many keys
// in each.
constexpr size_t kMaxKeys = 10000;  // per timeline
constexpr float kMaxDuration = 1e6f;

// Uses find() rather than operator[], which would insert unknown names with index 0 and make them
// look like the first item.
int indexOf(const std::unordered_map<std::string, int>& index, const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}
}  // namespace

// A slot the skin doesn't mention gives false, the same as a name missing from its list. The names
// are searched one by one, and repeated names do no harm.
bool Skin::has(int slot, const std::string& attachment) const {
    auto it = attachments.find(slot);
    return it != attachments.end() &&
           std::find(it->second.begin(), it->second.end(), attachment) != it->second.end();
}

// Fills one SkeletonData from its JSON document, checking every member.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, const Atlas* atlas, float scale, const std::string& source)
        : _data(data), _atlas(atlas), _scale(scale), _source(source), _fields(source, "skeleton") {}

    // The && chain sets the order and stops at the first failure. Slots look up bones, skins look
    // up slots, and animations look up bones, slots and events, so moving a section ahead of what
    // it refers to would make valid names unknown.
    bool read(const Json& doc) {
        if (!doc.is_object()) return _fields.fail("the document must be an object");
        return readBones(doc) && readSlots(doc) && readSkins(doc) && readEvents(doc) && readAnimations(doc);
    }

private:
    // Each list passes its own set, so a bone and a slot may share a name but two bones may not. A
    // repeated name would overwrite the earlier entry in the index map and leave that item
    // unreachable by name.
    bool uniqueName(std::set<std::string>& seen, const std::string& name, const char* kind) {
        if (name.empty()) return _fields.fail("a %s has no name", kind);
        if (!seen.insert(name).second) return _fields.fail("%s %s appears twice", kind, name.c_str());
        return true;
    }

    // Only warns: a missing region doesn't stop the skeleton from loading. Without an atlas
    // nothing is checked, and an empty name means no attachment. The set keeps a name used by many
    // keys or skins from being logged more than once per load.
    void checkRegion(const std::string& attachment) {
        if (!_atlas || attachment.empty() || _atlas->findRegion(attachment)) return;
        if (_missingRegions.insert(attachment).second) {
            log("skeleton %s: attachment %s has no region in its atlas", _source.c_str(), attachment.c_str());
        }
    }

    // Shared by all key types. The time isn't a required field, so a key without one stays at the
    // 0 its struct starts with.
    bool time(const Json& key, float& out) {
        if (!_fields.number(key, "time", out)) return false;
        if (out < 0) return _fields.fail("a key time is negative");
        return true;
    }

    bool readBones(const Json& doc) {
        const Json::array* bones = _fields.array(doc, "bones", kMaxBones, true);
        if (!bones) return false;
        // A list that is present but empty is refused here as well, since slots and timelines need
        // a bone to point at.
        if (bones->empty()) return _fields.fail("a skeleton needs at least one bone");
        std::set<std::string> seen;
        for (const Json& b : *bones) {
            // Starts with the struct's defaults, which stay for fields the document leaves out:
            // position and rotation 0, both scales 1.
            BoneData bone;
            std::string parent;
            if (!_fields.text(b, "name", bone.name, true) || !uniqueName(seen, bone.name, "bone") ||
                !_fields.text(b, "parent", parent) || !_fields.number(b, "x", bone.x) ||
                !_fields.number(b, "y", bone.y) || !_fields.number(b, "rotation", bone.rotation) ||
                !_fields.number(b, "scaleX", bone.scaleX) || !_fields.number(b, "scaleY", bone.scaleY)) {
                return false;
            }
            if (!parent.empty()) {
                // The bone itself isn't in the index yet, so naming itself or a later bone as
                // parent fails. Every stored parent index is therefore smaller than the bone's
                // own, which rules out cycles and lets a single forward pass meet parents before
                // their children.
                bone.parent = _data.findBone(parent);
                if (bone.parent < 0) {
                    return _fields.fail("bone %s: parent %s is not an earlier bone", bone.name.c_str(),
                                        parent.c_str());
                }
            }
            // Only lengths are scaled: with scale 0.5 an x of 10 becomes 5, while rotation, scaleX
            // and scaleY stay as read.
            bone.x *= _scale;
            bone.y *= _scale;
            // The size before the push is the index the bone is about to get. This line must come
            // before the push, which moves bone.name away; the other lists are filled in the same
            // order for the same reason.
            _data._boneIndex[bone.name] = static_cast<int>(_data._bones.size());
            _data._bones.push_back(std::move(bone));
        }
        return true;
    }

    bool readSlots(const Json& doc) {
        const Json::array* slots = _fields.array(doc, "slots", kMaxSlots, false);
        if (!slots) return false;
        std::set<std::string> seen;
        for (const Json& s : *slots) {
            SlotData slot;
            std::string bone;
            if (!_fields.text(s, "name", slot.name, true) || !uniqueName(seen, slot.name, "slot") ||
                !_fields.text(s, "bone", bone, true) || !_fields.text(s, "attachment", slot.attachment)) {
                return false;
            }
            // Bones are complete at this point, so unlike a bone's parent, a slot's bone may stand
            // anywhere in the bone list.
            slot.bone = _data.findBone(bone);
            if (slot.bone < 0)
                return _fields.fail("slot %s: bone %s is unknown", slot.name.c_str(), bone.c_str());
            checkRegion(slot.attachment);
            _data._slotIndex[slot.name] = static_cast<int>(_data._slots.size());
            _data._slots.push_back(std::move(slot));
        }
        return true;
    }

    bool readSkins(const Json& doc) {
        const Json::array* skins = _fields.array(doc, "skins", kMaxSkins, false);
        if (!skins) return false;
        std::set<std::string> seen;
        for (const Json& s : *skins) {
            Skin skin;
            if (!_fields.text(s, "name", skin.name, true) || !uniqueName(seen, skin.name, "skin"))
                return false;
            // json11 returns a null value for an absent member, and object_items() of null is an
            // empty map. A skin without attachments therefore passes and the loop below does
            // nothing.
            const Json& attachments = s["attachments"];
            if (!attachments.is_null() && !attachments.is_object()) {
                return _fields.fail("skin %s: \"attachments\" must be an object", skin.name.c_str());
            }
            for (const auto& [slotName, names] : attachments.object_items()) {
                const int slot = _data.findSlot(slotName);
                if (slot < 0)
                    return _fields.fail("skin %s: slot %s is unknown", skin.name.c_str(), slotName.c_str());
                // A list of 256 names is accepted and one of 257 refused. An empty list is fine
                // and leaves the slot with an entry that offers nothing.
                if (!names.is_array() || names.array_items().size() > kMaxNamesPerSlot) {
                    return _fields.fail("skin %s: slot %s needs a list of at most %zu names",
                                        skin.name.c_str(), slotName.c_str(), kMaxNamesPerSlot);
                }
                // Slot names are unique and a json11 object holds each key once, so this creates a
                // new empty list rather than adding to an earlier one.
                std::vector<std::string>& list = skin.attachments[slot];
                for (const Json& n : names.array_items()) {
                    if (!n.is_string() || n.string_value().empty()) {
                        return _fields.fail("skin %s: slot %s holds a name that is not a text",
                                            skin.name.c_str(), slotName.c_str());
                    }
                    checkRegion(n.string_value());
                    list.push_back(n.string_value());
                }
            }
            _data._skinIndex[skin.name] = static_cast<int>(_data._skins.size());
            _data._skins.push_back(std::move(skin));
        }
        return true;
    }

    bool readEvents(const Json& doc) {
        const Json::array* events = _fields.array(doc, "events", kMaxEvents, false);
        if (!events) return false;
        std::set<std::string> seen;
        for (const Json& e : *events) {
            EventData event;
            if (!_fields.text(e, "name", event.name, true) || !uniqueName(seen, event.name, "event") ||
                !_fields.integer(e, "int", event.intValue) || !_fields.number(e, "float", event.floatValue) ||
                !_fields.text(e, "string", event.stringValue) || !_fields.text(e, "audio", event.audioPath)) {
                return false;
            }
            _data._eventIndex[event.name] = static_cast<int>(_data._events.size());
            _data._events.push_back(std::move(event));
        }
        return true;
    }

    // The sort is stable, so keys with equal times keep their file order. Events at times 0.5 (a),
    // 0.2 (b) and 0.5 (c) come out as b, a, c. The document itself need not be in time order.
    template <class Key>
    static void sortByTime(std::vector<Key>& keys) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    bool readEventKeys(const Json& a, Animation& animation) {
        const Json::array* keys = _fields.array(a, "events", kMaxKeys, false);
        if (!keys) return false;
        for (const Json& k : *keys) {
            EventKey key;
            std::string name;
            if (!time(k, key.time) || !_fields.text(k, "name", name, true)) return false;
            // Goes to the index map directly because findEvent gives a pointer, while the key
            // stores a position in the event list.
            key.event = indexOf(_data._eventIndex, name);
            if (key.event < 0) {
                return _fields.fail("animation %s: event %s is unknown", animation.name.c_str(),
                                    name.c_str());
            }
            // Copies the event's own values first and then lets the key's fields overwrite them.
            // If "hit" has int 1 and float 0.5 and the key gives only int 2, the key ends up with
            // 2 and 0.5. Reading the key before copying would lose its values.
            const EventData& data = _data._events[static_cast<size_t>(key.event)];
            key.intValue = data.intValue;
            key.floatValue = data.floatValue;
            key.stringValue = data.stringValue;
            if (!_fields.integer(k, "int", key.intValue) || !_fields.number(k, "float", key.floatValue) ||
                !_fields.text(k, "string", key.stringValue)) {
                return false;
            }
            animation.events.push_back(std::move(key));
        }
        sortByTime(animation.events);
        return true;
    }

    bool readBoneTimelines(const Json& a, Animation& animation) {
        const Json& bones = a["bones"];
        if (!bones.is_null() && !bones.is_object()) {
            return _fields.fail("animation %s: \"bones\" must be an object", animation.name.c_str());
        }
        // json11 keeps objects in a std::map, so the timelines come out sorted by bone name rather
        // than in file order, with at most one for each bone.
        for (const auto& [boneName, timelines] : bones.object_items()) {
            BoneTimeline timeline;
            timeline.bone = _data.findBone(boneName);
            if (timeline.bone < 0) {
                return _fields.fail("animation %s: bone %s is unknown", animation.name.c_str(),
                                    boneName.c_str());
            }
            const Json::array* rotate = _fields.array(timelines, "rotate", kMaxKeys, false);
            // Asked for only when "rotate" was read, so a failure there isn't followed by a second
            // one from "translate". Either list may be left out, which gives an empty key list.
            const Json::array* translate =
                rotate ? _fields.array(timelines, "translate", kMaxKeys, false) : nullptr;
            if (!rotate || !translate) return false;
            for (const Json& k : *rotate) {
                RotateKey key;
                if (!time(k, key.time) || !_fields.number(k, "value", key.angle)) return false;
                timeline.rotate.push_back(key);
            }
            for (const Json& k : *translate) {
                TranslateKey key;
                if (!time(k, key.time) || !_fields.number(k, "x", key.x) || !_fields.number(k, "y", key.y)) {
                    return false;
                }
                // Offsets get the same scale as the bone positions in readBones; otherwise a
                // scaled skeleton would move too far or too little. Angles don't depend on size
                // and stay unscaled.
                key.x *= _scale;
                key.y *= _scale;
                timeline.translate.push_back(key);
            }
            sortByTime(timeline.rotate);
            sortByTime(timeline.translate);
            animation.bones.push_back(std::move(timeline));
        }
        return true;
    }

    bool readSlotTimelines(const Json& a, Animation& animation) {
        const Json& slots = a["slots"];
        if (!slots.is_null() && !slots.is_object()) {
            return _fields.fail("animation %s: \"slots\" must be an object", animation.name.c_str());
        }
        for (const auto& [slotName, keys] : slots.object_items()) {
            SlotTimeline timeline;
            timeline.slot = _data.findSlot(slotName);
            if (timeline.slot < 0) {
                return _fields.fail("animation %s: slot %s is unknown", animation.name.c_str(),
                                    slotName.c_str());
            }
            // Here the member's value is itself the key list, not an object with named lists as
            // for bones, so type and length are checked by hand. A null value is refused too.
            if (!keys.is_array() || keys.array_items().size() > kMaxKeys) {
                return _fields.fail("animation %s: slot %s needs a bounded key list", animation.name.c_str(),
                                    slotName.c_str());
            }
            for (const Json& k : keys.array_items()) {
                AttachmentKey key;
                // A key without "attachment" keeps the empty name, which hides the slot from that
                // time on.
                if (!time(k, key.time) || !_fields.text(k, "attachment", key.attachment)) return false;
                checkRegion(key.attachment);
                timeline.keys.push_back(std::move(key));
            }
            sortByTime(timeline.keys);
            animation.slots.push_back(std::move(timeline));
        }
        return true;
    }

    bool readAnimations(const Json& doc) {
        const Json::array* animations = _fields.array(doc, "animations", kMaxAnimations, false);
        if (!animations) return false;
        std::set<std::string> seen;
        for (const Json& a : *animations) {
            Animation animation;
            if (!_fields.text(a, "name", animation.name, true) ||
                !uniqueName(seen, animation.name, "animation") ||
                !_fields.number(a, "duration", animation.duration, true)) {
                return false;
            }
            // Both ends are allowed, so an animation of duration 0 is valid, for instance one that
            // holds a single pose.
            if (animation.duration < 0 || animation.duration > kMaxDuration) {
                return _fields.fail("animation %s: duration %g is out of range", animation.name.c_str(),
                                    static_cast<double>(animation.duration));
            }
            // The animation's name has to be read before these calls, as their error messages
            // quote it.
            if (!readEventKeys(a, animation) || !readBoneTimelines(a, animation) ||
                !readSlotTimelines(a, animation)) {
                return false;
            }
            _data._animationIndex[animation.name] = static_cast<int>(_data._animations.size());
            _data._animations.push_back(std::move(animation));
        }
        return true;
    }

    // Refers to the object that createFromText owns, so the reader must not outlive it. The atlas
    // is used only for the region check during reading and isn't kept in the finished data.
    SkeletonData& _data;
    const Atlas* _atlas;
    float _scale;
    std::string _source;
    JsonFields _fields;
    std::set<std::string> _missingRegions;
};

std::shared_ptr<const SkeletonData> SkeletonData::createFromFile(const std::string& path, const Atlas* atlas,
                                                                 float scale) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        logMissingAsset(path, "skeleton %s: file not found", path.c_str());
        return nullptr;
    }
    // The path doubles as the source name, so errors found while reading point to the file.
    return createFromText(files->getStringFromFile(path), atlas, scale, path);
}

std::shared_ptr<const SkeletonData> SkeletonData::createFromText(const std::string& text, const Atlas* atlas,
                                                                 float scale, const std::string& source) {
    // Written as a negated range so that NaN, which fails every comparison, is refused along with
    // 0, negative values and anything from 10000 up.
    if (!(scale > 0.f && scale < 1e4f)) {
        log("skeleton %s: scale %g is not usable", source.c_str(), static_cast<double>(scale));
        return nullptr;
    }
    std::string err;
    const Json doc = Json::parse(text, err);
    if (!err.empty()) {
        log("skeleton %s: not a JSON document (%s)", source.c_str(), err.c_str());
        return nullptr;
    }
    // The constructor is private, so std::make_shared can't call it. The shared_ptr owns the
    // object from the start and frees it if the reader fails below.
    std::shared_ptr<SkeletonData> data(new SkeletonData());
    SkeletonReader reader(*data, atlas, scale, source);
    if (!reader.read(doc)) return nullptr;
    return data;
}

int SkeletonData::findBone(const std::string& name) const {
    return indexOf(_boneIndex, name);
}

int SkeletonData::findSlot(const std::string& name) const {
    return indexOf(_slotIndex, name);
}

// The pointer leads into the vector held by this object, so it is valid only while the caller
// keeps the SkeletonData alive. The same goes for findAnimation and findEvent.
const Skin* SkeletonData::findSkin(const std::string& name) const {
    const int i = indexOf(_skinIndex, name);
    return i < 0 ? nullptr : &_skins[static_cast<size_t>(i)];
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    const int i = indexOf(_animationIndex, name);
    return i < 0 ? nullptr : &_animations[static_cast<size_t>(i)];
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    const int i = indexOf(_eventIndex, name);
    return i < 0 ? nullptr : &_events[static_cast<size_t>(i)];
}

}  // namespace engine::spine
