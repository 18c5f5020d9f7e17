/*
 * Turns local bone values into world transforms and keeps the attachment name that each slot
 * shows. Names are looked up in the shared data, whose indices also address the live bone and slot
 * vectors. Slot changes and transform updates go through edited(), which counts them and wakes the
 * holder's sleeping update, while assignments to bone values are counted by BoneValue. A pose is
 * noted in a fixed order: notePose(), the posing, updateWorldTransform(), then keepNotedPose().
 */
#include "engine/spine/Skeleton.h"

#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace engine::spine {

float Bone::getWorldRotationX() const {
    // The angle of the turned x axis, parents included; its length does not matter, so (a, b) =
    // (0, 2) gives 90.
    return radiansToDegrees(std::atan2(_world.b, _world.a));
}

float Bone::getWorldScaleX() const {
    // A length, so the sign is lost: a root bone with scaleX -2 answers 2 here and shows the flip
    // as a half turn in getWorldRotationX().
    return std::sqrt(_world.a * _world.a + _world.b * _world.b);
}

float Bone::getWorldScaleY() const {
    return std::sqrt(_world.c * _world.c + _world.d * _world.d);
}

Vec2 Bone::worldToLocal(const Vec2& world) const {
    return _world.inverse().apply(world);
}

Vec2 Bone::localToWorld(const Vec2& local) const {
    return _world.apply(local);
}

void Bone::setToSetupPose() {
    // Each assignment counts as a bone write, so a noted pose is compared again; the world
    // transform stays old until the next update.
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
}

void Bone::updateWorldTransform() {
    // Most bones keep their turn from frame to frame.
    const float turn = rotation;
    // Comparing bits instead of floats lets even a NaN rotation match its own cached cosine and
    // sine.
    std::uint32_t bits;
    std::memcpy(&bits, &turn, sizeof bits);
    if (!_turnKnown || bits != _turnBits) {
        const float r = degreesToRadians(turn);
        _cos = std::cos(r);
        _sin = std::sin(r);
        _turnBits = bits;
        _turnKnown = true;
    }
    const float c = _cos, s = _sin;
    // Scale, then rotate, then move: x' = a x + c y + tx with (a, b) the turned x axis.
    const AffineTransform local{c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
    // Reads the parent's world transform as it stands, so the parent must have been updated first
    // in the same pass.
    _world = _parent ? local.concat(_parent->_world) : local;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    for (const BoneData& b : _data->bones()) {
        // A parent must stand before its children in the data, or its index is not filled yet.
        // Bones are held by pointer, so their addresses survive the growth of the vector.
        Bone* parent = b.parent >= 0 ? _bones[static_cast<size_t>(b.parent)].get() : nullptr;
        _bones.push_back(std::unique_ptr<Bone>(new Bone(b, parent)));
    }
    for (const SlotData& s : _data->slots()) {
        _slots.push_back(std::unique_ptr<Slot>(new Slot(s, *_bones[static_cast<size_t>(s.bone)])));
    }
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) const {
    const int i = _data->findBone(name);
    return i < 0 ? nullptr : _bones[static_cast<size_t>(i)].get();
}

Slot* Skeleton::findSlot(const std::string& name) const {
    const int i = _data->findSlot(name);
    return i < 0 ? nullptr : _slots[static_cast<size_t>(i)].get();
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        // The slots keep the attachments they show; only setSlotsToSetupPose() or a new name
        // changes them.
        _skin = nullptr;
        edited();
        return true;
    }
    const Skin* skin = _data->findSkin(name);
    if (!skin) {
        log("skeleton: no skin %s", name.c_str());
        return false;
    }
    _skin = skin;
    edited();
    // Slots the new skin dresses show its first attachment for them.
    for (const auto& [slot, names] : skin->attachments) {
        if (!names.empty()) _slots[static_cast<size_t>(slot)]->_attachment = names.front();
    }
    return true;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachment) {
    Slot* slot = findSlot(slotName);
    if (!slot) {
        log("skeleton: no slot %s for attachment %s", slotName.c_str(), attachment.c_str());
        return false;
    }
    const int index = _data->findSlot(slotName);
    // The set-up name stays allowed whatever skin is active.
    const bool known = attachment.empty() || attachment == slot->getData().attachment ||
                       (_skin && _skin->has(index, attachment));
    if (!known) {
        log("skeleton: slot %s has no attachment %s", slotName.c_str(), attachment.c_str());
        return false;
    }
    slot->_attachment = attachment;
    edited();
    return true;
}

void Skeleton::setSlotAttachment(int slot, const std::string& attachment) {
    // Counted even when the index is out of range and nothing changes, which costs one full update
    // at most.
    edited();
    if (slot >= 0 && static_cast<size_t>(slot) < _slots.size())
        _slots[static_cast<size_t>(slot)]->_attachment = attachment;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& b : _bones) b->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    edited();
    for (auto& s : _slots) s->_attachment = s->getData().attachment;
    if (_skin) {
        for (const auto& [slot, names] : _skin->attachments) {
            // The skin only fills slots that are empty in the set-up pose, whereas setSkin()
            // overrides them all. With "sword" in the set-up pose and "axe" first in the skin,
            // setSkin() shows "axe" and this goes back to "sword".
            if (!names.empty() && _slots[static_cast<size_t>(slot)]->getData().attachment.empty()) {
                _slots[static_cast<size_t>(slot)]->_attachment = names.front();
            }
        }
    }
}

void Skeleton::updateWorldTransform() {
    edited();
    for (auto& b : _bones) b->updateWorldTransform();
}

namespace {
std::uint32_t bitsOf(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
}  // namespace

void Skeleton::notePose() {
    // From here until keepNotedPose() the note does not hold, so a half-posed skeleton is not
    // taken for a resting one.
    wakeUpdate(_note->sleep);
    _note->noted = false;
    _notedBones.resize(_bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Bone& b = *_bones[i];
        _notedBones[i] = LocalPose{b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
}

bool Skeleton::bonesStillMatchNote() const {
    // Read before comparing: a write that lands during the comparison leaves the counts unequal
    // and forces another one.
    const unsigned long long writes = BoneValue::writes();
    if (!bonesMatchNote()) return false;
    _note->notedWrites = writes;
    return true;
}

bool Skeleton::bonesMatchNote() const {
    if (_notedBones.size() != _bones.size()) return false;
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Bone& b = *_bones[i];
        const LocalPose& n = _notedBones[i];
        // Bit for bit: an apply on the same bits writes the same bits.
        const std::uint32_t apart = (bitsOf(b.x) ^ bitsOf(n.x)) | (bitsOf(b.y) ^ bitsOf(n.y)) |
                                    (bitsOf(b.rotation) ^ bitsOf(n.rotation)) |
                                    (bitsOf(b.scaleX) ^ bitsOf(n.scaleX)) |
                                    (bitsOf(b.scaleY) ^ bitsOf(n.scaleY));
        // 0 and -0 differ in the sign bit and so count as different.
        if (apart != 0) return false;
    }
    return true;
}

void Skeleton::keepNotedPose(unsigned long long stamp) {
    // Taking both counts now makes the edits of the posing itself part of the note; later ones
    // break it or cause a new comparison.
    _note->notedWrites = BoneValue::writes();
    _note->noted = bonesMatchNote();
    _note->notedStamp = stamp;
    _note->notedEdits = _note->edits;
}

}  // namespace engine::spine
