/*
 * Turns the byte stream of a BuilderBitReader into plain records, reading fields strictly in file
 * order. The string cache has to be read before sequences, keyframes and property values, because
 * their texts are indexes into it. Errors are not checked after each field: a failed reader keeps
 * answering zero or empty values, so the functions read on and test in.ok() before they hand out a
 * result. Output records may therefore be partly filled when a function reports failure.
 */
#include "engine/builder/BuilderFileRecords.h"

namespace engine::builder {

namespace {

// Indexed by the type number, so the order must follow PropertyType: index 10 is SpriteFrame. The
// assertion below catches a missing name, but not two that are swapped.
const char* const kTypeNames[] = {
    "Position",   "Size",      "Point",     "PointLock",   "ScaleLock",    "Degrees",    "Integer",
    "Float",      "FloatVar",  "Check",     "SpriteFrame", "Texture",      "Byte",       "Color3",
    "Color4FVar", "Flip",      "BlendFunc", "FntFile",     "Text",         "FontTTF",    "IntegerLabeled",
    "Block",      "Animation", "ZUVFile",   "String",      "BlockControl", "FloatScale", "FloatXY",
    "SkelFrame",  "SpineSkel", "SpineAtlas"};
static_assert(sizeof(kTypeNames) / sizeof(kTypeNames[0]) == kLastPropertyType + 1, "one name per type");

// readCachedString returns a reference, so its failure case needs an object that outlives the
// call.
const std::string kEmpty;

engine::Value pairValue(float a, float b) {
    engine::ValueVector pair;
    pair.reserve(2);
    pair.emplace_back(a);
    pair.emplace_back(b);
    return engine::Value(std::move(pair));
}

}  // namespace

const char* propertyTypeName(int type) {
    return type >= 0 && type <= kLastPropertyType ? kTypeNames[type] : "";
}

// The number of tag bytes read comes from the expected tag. A wrong tag or version returns at
// once, before the fields after it are read, but the value found stays in header for the caller to
// report. NoBytes depends on the total size, not on what is left.
HeaderResult readHeaderRecord(BuilderBitReader& in, const std::string& tag, uint32_t version,
                              HeaderRecord* header) {
    if (in.size() == 0) return HeaderResult::NoBytes;
    header->tag = in.readBytes(tag.size());
    if (!in.ok()) return HeaderResult::Damaged;
    if (header->tag != tag) return HeaderResult::WrongTag;
    header->version = in.readUnsigned();
    if (!in.ok()) return HeaderResult::Damaged;
    if (header->version != version) return HeaderResult::WrongVersion;
    header->jsControlled = in.readBool();
    return in.ok() ? HeaderResult::Ok : HeaderResult::Damaged;
}

bool readStringCacheRecord(BuilderBitReader& in, std::vector<std::string>* cache) {
    const uint32_t count = in.readUnsigned();
    if (!in.ok()) return false;
    // Every string takes at least its two length bytes.
    if (count > (in.size() - in.bytePosition()) / 2) {
        in.fail("string cache of " + std::to_string(count) + " entries runs past the end");
        return false;
    }
    cache->clear();
    // The check above keeps a damaged count from reserving huge memory: with 10 bytes left, at
    // most 5 entries pass.
    cache->reserve(count);
    for (uint32_t i = 0; i < count && in.ok(); ++i) cache->push_back(in.readUTF8());
    return in.ok();
}

// Reached both for an index out of range and for a reader that had failed before the index was
// read. In the second case the index is only the zero of a failed read, so no message is built
// from it.
const std::string& failCachedString(BuilderBitReader& in, uint32_t index, size_t cacheSize) {
    if (in.ok())
        in.fail("string index " + std::to_string(index) + " outside the cache of " +
                std::to_string(cacheSize));
    return kEmpty;
}

// Callbacks and sounds are appended without clearing, so pass a fresh record. The counts are not
// checked beforehand: each keyframe consumes bytes, so an excessive count runs into the end of the
// input and stops the loop, and the keyframe that failed is not stored.
bool readSequenceRecord(BuilderBitReader& in, const std::vector<std::string>& cache,
                        SequenceRecord* sequence) {
    sequence->duration = in.readFloat();
    sequence->name = readCachedString(in, cache);
    sequence->sequenceId = static_cast<int>(in.readUnsigned());
    sequence->chainedSequenceId = in.readSigned();

    const uint32_t callbackCount = in.readUnsigned();
    for (uint32_t i = 0; i < callbackCount && in.ok(); ++i) {
        CallbackKeyframeRecord keyframe;
        keyframe.time = in.readFloat();
        keyframe.name = readCachedString(in, cache);
        keyframe.type = static_cast<int>(in.readUnsigned());
        if (in.ok()) sequence->callbacks.push_back(std::move(keyframe));
    }
    const uint32_t soundCount = in.readUnsigned();
    for (uint32_t i = 0; i < soundCount && in.ok(); ++i) {
        SoundKeyframeRecord keyframe;
        keyframe.time = in.readFloat();
        keyframe.file = readCachedString(in, cache);
        for (float& value : keyframe.values) value = in.readFloat();
        if (in.ok()) sequence->sounds.push_back(std::move(keyframe));
    }
    return in.ok();
}

// Decides how many floats are consumed, so a wrong withBezier shifts the fields after a type 35
// easing by four floats. The largest result, 4, is also the size of easingValues.
int easingValueCount(int easingType, bool withBezier) {
    if (easingType >= 2 && easingType <= 7) return 1;
    if (easingType == 35 && withBezier) return 4;
    return 0;
}

bool readKeyframeRecord(BuilderBitReader& in, const std::vector<std::string>& cache, int propertyType,
                        bool withBezier, KeyframeRecord* keyframe) {
    if (!readKeyframeFields(in, cache, propertyType, withBezier, keyframe)) return false;
    if (keyframe->hasPair) keyframe->value = pairValue(keyframe->pair[0], keyframe->pair[1]);
    return true;
}

// The record may be reused for many keyframes, so value, easing values, hasPair and the sprite
// names are reset first. pair and colorValues are not: test hasPair before using pair, and use
// colorValues only for Color4FVar.
bool readKeyframeFields(BuilderBitReader& in, const std::vector<std::string>& cache, int propertyType,
                        bool withBezier, KeyframeRecord* keyframe) {
    keyframe->time = in.readFloat();
    keyframe->easingType = static_cast<int>(in.readUnsigned());
    keyframe->easingValues = {};
    const int extra = easingValueCount(keyframe->easingType, withBezier);
    for (int i = 0; i < extra; ++i) keyframe->easingValues[i] = in.readFloat();
    if (!keyframe->value.isNull()) keyframe->value = engine::Value();
    keyframe->hasPair = false;
    keyframe->spriteSheet.clear();
    keyframe->spriteFrame.clear();

    switch (propertyType) {
        case kPropTypePosition:
        case kPropTypePoint:
        case kPropTypeScaleLock:
        case kPropTypeFloatVar:
        case kPropTypeFloatXY: {
            keyframe->pair[0] = in.readFloat();
            keyframe->pair[1] = in.readFloat();
            keyframe->hasPair = true;
            break;
        }
        case kPropTypeDegrees:
            keyframe->value = engine::Value(in.readFloat());
            break;
        case kPropTypeCheck:
            keyframe->value = engine::Value(in.readBool());
            break;
        case kPropTypeSpriteFrame:
            keyframe->spriteSheet = readCachedString(in, cache);
            keyframe->spriteFrame = readCachedString(in, cache);
            break;
        case kPropTypeByte:
            keyframe->value = engine::Value(static_cast<int>(in.readByte()));
            break;
        case kPropTypeColor3: {
            // Declarators are evaluated left to right, which fixes the order of the three bytes;
            // as arguments of one function call they could be read in another order.
            const int r = in.readByte(), g = in.readByte(), b = in.readByte();
            keyframe->value = engine::Value(
                engine::ValueMap{{"r", engine::Value(r)}, {"g", engine::Value(g)}, {"b", engine::Value(b)}});
            break;
        }
        case kPropTypeColor4FVar:
            for (float& value : keyframe->colorValues) value = in.readFloat();
            break;
        case kPropTypeAnimation:
            keyframe->value = engine::Value(in.readSigned());
            break;
        case kPropTypeSkelFrame: {
            const std::string& animation = readCachedString(in, cache);
            const float progress = in.readFloat();
            const bool loop = in.readBool();
            keyframe->value = engine::Value(engine::ValueMap{{"animation", engine::Value(animation)},
                                                             {"progress", engine::Value(progress)},
                                                             {"loop", engine::Value(loop ? 1 : 0)}});
            break;
        }
        default:
            break;  // not animatable: no value bytes
    }
    // After a failure the value may be built from the zeros of failed reads, so it is dropped
    // rather than passed on as data.
    if (!in.ok()) {
        keyframe->value = engine::Value();
        keyframe->hasPair = false;
    }
    return in.ok();
}

// Only the counts are reset, so entries past numberCount and textCount can be left over from an
// earlier use of the record. No type stores more than 8 numbers or 2 texts, which is the size of
// the arrays; a new type with more must enlarge them.
bool readPropertyValueRecord(BuilderBitReader& in, const std::vector<std::string>& cache, int propertyType,
                             PropertyValueRecord* value) {
    value->type = propertyType;
    value->numberCount = 0;
    value->textCount = 0;
    auto number = [&](float v) { value->numbers[size_t(value->numberCount++)] = v; };
    auto text = [&]() { value->texts[size_t(value->textCount++)] = readCachedString(in, cache); };
    auto floats = [&](int n) {
        for (int i = 0; i < n; ++i) number(in.readFloat());
    };
    // Whole numbers are exact in a float only up to 16777216; 16777217 would be stored as
    // 16777216.
    auto unsignedInt = [&]() { number(float(in.readUnsigned())); };
    switch (propertyType) {
        case kPropTypePosition:
            // The node loader relies on these slots: x and y in 0 and 1, the corner in 2, the
            // units of x and y in 3 and 4.
            floats(2);
            unsignedInt();
            unsignedInt();
            unsignedInt();
            break;
        case kPropTypeSize:
            floats(2);
            unsignedInt();
            unsignedInt();
            break;
        case kPropTypePoint:
        case kPropTypePointLock:
        case kPropTypeFloatVar:
        case kPropTypeFloatXY:
            floats(2);
            break;
        case kPropTypeScaleLock:
            floats(2);
            unsignedInt();
            break;
        case kPropTypeDegrees:
        case kPropTypeFloat:
            floats(1);
            break;
        case kPropTypeFloatScale:
            floats(1);
            unsignedInt();
            break;
        case kPropTypeInteger:
        case kPropTypeIntegerLabeled:
            number(float(in.readSigned()));
            break;
        case kPropTypeCheck:
            number(in.readBool() ? 1.f : 0.f);
            break;
        case kPropTypeFlip:
            number(in.readBool() ? 1.f : 0.f);
            number(in.readBool() ? 1.f : 0.f);
            break;
        case kPropTypeByte:
            number(float(in.readByte()));
            break;
        case kPropTypeColor3:
            for (int i = 0; i < 3; ++i) number(float(in.readByte()));
            break;
        case kPropTypeColor4FVar:
            floats(8);
            break;
        case kPropTypeBlendFunc:
            unsignedInt();
            unsignedInt();
            break;
        case kPropTypeSpriteFrame:
        case kPropTypeAnimation:
            text();
            text();
            break;
        case kPropTypeTexture:
        case kPropTypeFntFile:
        case kPropTypeText:
        case kPropTypeFontTTF:
        case kPropTypeZUVFile:
        case kPropTypeString:
        case kPropTypeSpineSkel:
        case kPropTypeSpineAtlas:
            text();
            break;
        case kPropTypeBlock:
            text();
            unsignedInt();
            break;
        case kPropTypeBlockControl:
            text();
            unsignedInt();
            unsignedInt();
            break;
        case kPropTypeSkelFrame:
            text();
            floats(1);
            number(in.readBool() ? 1.f : 0.f);
            break;
        default:
            // The length of an unknown value cannot be known, so the fields after it could not be
            // found; the whole reader is failed instead of skipping the property.
            if (in.ok()) in.fail("unknown property type " + std::to_string(propertyType));
            return false;
    }
    return in.ok();
}

}  // namespace engine::builder
