#pragma once
// The records of the UI-file layout that do not depend on node loaders:
// header, string cache, sequences with their channels, and keyframes. Shared
// by the game's reader, the engine's builder-format reader and the tools.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/builder/BuilderBitReader.h"

namespace engine::builder {

// Property types; numbering shared by node properties and keyframes.
enum PropertyType : int {
    kPropTypePosition = 0,
    kPropTypeSize = 1,
    kPropTypePoint = 2,
    kPropTypePointLock = 3,
    kPropTypeScaleLock = 4,
    kPropTypeDegrees = 5,
    kPropTypeInteger = 6,
    kPropTypeFloat = 7,
    kPropTypeFloatVar = 8,
    kPropTypeCheck = 9,
    kPropTypeSpriteFrame = 10,
    kPropTypeTexture = 11,
    kPropTypeByte = 12,
    kPropTypeColor3 = 13,
    kPropTypeColor4FVar = 14,
    kPropTypeFlip = 15,
    kPropTypeBlendFunc = 16,
    kPropTypeFntFile = 17,
    kPropTypeText = 18,
    kPropTypeFontTTF = 19,
    kPropTypeIntegerLabeled = 20,
    kPropTypeBlock = 21,
    kPropTypeAnimation = 22,
    kPropTypeZUVFile = 23,
    kPropTypeString = 24,
    kPropTypeBlockControl = 25,
    kPropTypeFloatScale = 26,
    kPropTypeFloatXY = 27,
    kPropTypeSkelFrame = 28,
    kPropTypeSpineSkel = 29,
    kPropTypeSpineAtlas = 30,
};
constexpr int kLastPropertyType = kPropTypeSpineAtlas;

// "Position" ... "SpineAtlas"; empty for a number outside 0 to 30.
const char* propertyTypeName(int type);

enum class HeaderResult { Ok, NoBytes, WrongTag, WrongVersion, Damaged };

struct HeaderRecord {
    std::string tag;
    uint32_t version = 0;
    bool jsControlled = false;
};

// Tag, version and JS-controlled flag. The tag and version must match.
HeaderResult readHeaderRecord(BuilderBitReader& in, const std::string& tag, uint32_t version,
                              HeaderRecord* header);

bool readStringCacheRecord(BuilderBitReader& in, std::vector<std::string>* cache);

// The empty text after logging why an index read failed (a failed reader
// stays as it is).
const std::string& failCachedString(BuilderBitReader& in, uint32_t index, size_t cacheSize);

// An index into the cache; an index past its end fails the reader.
inline const std::string& readCachedString(BuilderBitReader& in, const std::vector<std::string>& cache) {
    const uint32_t index = in.readUnsigned();
    if (index < cache.size() && in.ok()) return cache[index];
    return failCachedString(in, index, cache.size());
}

struct CallbackKeyframeRecord {
    float time = 0.f;
    std::string name;
    int type = 0;  // 1 document root, 2 owner, 3 event
};

struct SoundKeyframeRecord {
    float time = 0.f;
    std::string file;
    std::array<float, 3> values{};
};

struct SequenceRecord {
    float duration = 0.f;
    std::string name;
    int sequenceId = 0;
    int chainedSequenceId = -1;
    std::vector<CallbackKeyframeRecord> callbacks;
    std::vector<SoundKeyframeRecord> sounds;
};

bool readSequenceRecord(BuilderBitReader& in, const std::vector<std::string>& cache,
                        SequenceRecord* sequence);

struct KeyframeRecord {
    float time = 0.f;
    int easingType = 0;
    std::array<float, 4> easingValues{};
    // Empty when the property type carries no value.
    engine::Value value;
    // Two-number types (Position, Point, ScaleLock, FloatVar, FloatXY): the numbers.
    bool hasPair = false;
    std::array<float, 2> pair{};
    // SpriteFrame keyframes: the sheet (may be empty) and the frame or image.
    std::string spriteSheet;
    std::string spriteFrame;
    // Color4FVar keyframes: the eight floats the reader drops, kept for tools.
    std::array<float, 8> colorValues{};
};

// Easing values a keyframe carries: one for types 2 to 7, four for 35 (only
// when the reader knows the Bezier curve), none otherwise.
int easingValueCount(int easingType, bool withBezier);

bool readKeyframeRecord(BuilderBitReader& in, const std::vector<std::string>& cache, int propertyType,
                        bool withBezier, KeyframeRecord* keyframe);
// The same, but the numbers of two-number types are left in pair only (value
// stays empty for them).
bool readKeyframeFields(BuilderBitReader& in, const std::vector<std::string>& cache, int propertyType,
                        bool withBezier, KeyframeRecord* keyframe);

// One node property's value as the file holds it, for readers that apply
// only some properties: numbers in floats (integers, units, bytes and flags
// included, in file order), texts in strings (cache entries, in file order).
struct PropertyValueRecord {
    int type = 0;
    std::array<float, 8> numbers{};
    int numberCount = 0;
    std::array<std::string, 2> texts;
    int textCount = 0;
};

// Reads the value bytes of a property of that type (0 to 30); false when the
// reader fails or the type is outside the table.
bool readPropertyValueRecord(BuilderBitReader& in, const std::vector<std::string>& cache, int propertyType,
                             PropertyValueRecord* value);

}  // namespace engine::builder
