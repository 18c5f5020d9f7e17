/*
 * Turns the bytes of a binary UI file into indented JSON, writing values out as the records are
 * read. A pass takes the header, the string cache, the sequences and then the node tree, which
 * recurses through its children. Fields carry no markers to resynchronize on, so they must be read
 * in exactly the order the file holds them; one misread shifts everything after it. Texture
 * properties can be read in two ways, so a pass records the choices it made, and dumpUIFile
 * repeats the whole pass with a choice flipped until one gets through the tree.
 */
#include "UIFileDump.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "uifile/ZUVBitReader.h"
#include "uifile/ZUVFileRecords.h"

namespace uifile_tool {

namespace {

using namespace zuvream;
using JsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The root is depth 0, so depths 0 to 255 are accepted and 256 is refused. This bounds the
// recursion in node(), whose depth is otherwise set by the file's contents.
constexpr int kMaxDepth = 256;

// One pass over the file with one set of Texture choices. The reader, writer and cache only move
// forward and are not reset, so run() is called once per object and each retry builds a new one.
// On failure the result has an error and no JSON, though its name sets may be partly filled.
class Dumper {
public:
    // choices: how each Texture property in file order is read (true: one
    // name), where given; past its end frameExists decides.
    Dumper(const std::vector<uint8_t>& bytes, const std::function<bool(const std::string&)>& frameExists,
           const std::vector<bool>& choices, DumpResult* result)
        : _in(bytes.data(), bytes.size()),
          _frameExists(frameExists),
          _choices(choices),
          _result(result),
          _out(_buffer) {
        _out.SetIndent(' ', 2);
    }

    bool run() {
        HeaderRecord header;
        switch (readHeaderRecord(_in, "vuza", 2, &header)) {
            case HeaderResult::NoBytes:
                return fail("the file is empty");
            case HeaderResult::WrongTag:
                return fail("the file does not begin with the tag \"vuza\"");
            case HeaderResult::WrongVersion:
                return fail("WARNING! Incompatible ccbi file version (file: " +
                            std::to_string(header.version) + " reader: 2)");
            case HeaderResult::Damaged:
                return fail(_in.error());
            case HeaderResult::Ok:
                break;
        }
        // Must be set before node() runs: it decides whether each node record holds a controller
        // name.
        _js = header.jsControlled;
        _out.StartObject();
        _out.Key("tag");
        string(header.tag);
        _out.Key("version");
        _out.Uint(header.version);
        _out.Key("jsControlled");
        _out.Bool(_js);
        // Loaded before the sequences and nodes because their names are looked up in this cache.
        if (!readStringCacheRecord(_in, &_cache)) return fail(_in.error());
        _out.Key("strings");
        _out.StartArray();
        for (const std::string& s : _cache)
            _out.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
        _out.EndArray();
        if (!sequences()) return false;
        _out.Key("root");
        if (!node(0)) return false;
        _out.EndObject();
        // The JSON is handed over only here, once the root node has been read to its end, so a
        // failed pass never exposes a half-written document.
        _result->json.assign(_buffer.GetString(), _buffer.GetSize());
        _result->json += "\n";
        return true;
    }

private:
    // Keeps the first message, which comes from the place nearest the failure; outer calls that
    // fail as a consequence cannot replace it. Returns false so callers can write "return
    // fail(...)".
    bool fail(const std::string& message) {
        if (_result->error.empty()) _result->error = message;
        return false;
    }
    // Read calls return a value even when they fail, so callers do a group of reads and then check
    // once. Counts are checked before they drive a loop.
    bool check() { return _in.ok() || fail(_in.error()); }

    void string(const std::string& s) { _out.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size())); }
    // Writes the shortest form, from 6 to 9 significant digits, that reads back as the same float;
    // 9 digits are enough for any float. 0.1f stops at 6 digits as "0.1", while one third needs 8
    // and becomes 0.33333334. JSON has no infinity or NaN, so those become null.
    void number(float f) {
        if (!std::isfinite(f)) {
            _out.Null();
            return;
        }
        char text[32];
        for (int precision = 6; precision <= 9; ++precision) {
            std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(f));
            if (std::strtof(text, nullptr) == f) break;
        }
        // Written as raw text because passing the widened double would bring back digits the float
        // never had, such as 0.10000000149011612 for 0.1f.
        _out.RawValue(text, std::char_traits<char>::length(text), rapidjson::kNumberType);
    }
    const std::string& cached() { return readCachedString(_in, _cache); }

    bool sequences() {
        const uint32_t count = _in.readUnsigned();
        if (!check()) return false;
        _out.Key("sequences");
        _out.StartArray();
        // The count comes from the file, so the loop relies on it only as far as records can be
        // read: the first one that fails ends the pass.
        for (uint32_t i = 0; i < count; ++i) {
            SequenceRecord seq;
            if (!readSequenceRecord(_in, _cache, &seq)) return fail(_in.error());
            _out.StartObject();
            _out.Key("name");
            string(seq.name);
            _out.Key("id");
            _out.Int(seq.sequenceId);
            _out.Key("duration");
            number(seq.duration);
            _out.Key("chained");
            _out.Int(seq.chainedSequenceId);
            _out.Key("callbacks");
            _out.StartArray();
            for (const CallbackKeyframeRecord& k : seq.callbacks) {
                _out.StartObject();
                _out.Key("time");
                number(k.time);
                _out.Key("name");
                string(k.name);
                _out.Key("type");
                _out.Int(k.type);
                _out.EndObject();
            }
            _out.EndArray();
            _out.Key("sounds");
            _out.StartArray();
            for (const SoundKeyframeRecord& k : seq.sounds) {
                _out.StartObject();
                _out.Key("time");
                number(k.time);
                _out.Key("file");
                string(k.file);
                _out.Key("values");
                _out.StartArray();
                for (float v : k.values) number(v);
                _out.EndArray();
                _out.EndObject();
            }
            _out.EndArray();
            _out.EndObject();
        }
        _out.EndArray();
        // Stored after the whole sequence list, so it can only be read once every sequence has
        // been consumed.
        const int autoPlay = _in.readSigned();
        if (!check()) return false;
        _out.Key("autoPlay");
        _out.Int(autoPlay);
        return true;
    }

    // Writes a value that readKeyframeRecord has already decoded, so unlike propertyValue it does
    // not move the reader. For a type without a keyframe value it writes nothing and returns
    // false; the caller has already written the key and must then supply a null.
    bool keyframeValue(int type, const KeyframeRecord& k) {
        switch (type) {
            case kPropTypePosition:
            case kPropTypePoint:
            case kPropTypeScaleLock:
            case kPropTypeFloatVar:
            case kPropTypeFloatXY:
                _out.StartArray();
                for (const auto& v : k.value.asValueVector()) number(v.asFloat());
                _out.EndArray();
                return true;
            case kPropTypeDegrees:
                number(k.value.asFloat());
                return true;
            case kPropTypeCheck:
                _out.Bool(k.value.asBool());
                return true;
            case kPropTypeSpriteFrame:
                _out.StartArray();
                string(k.spriteSheet);
                string(k.spriteFrame);
                _out.EndArray();
                return true;
            case kPropTypeByte:
                _out.Int(k.value.asInt());
                return true;
            case kPropTypeColor3: {
                const auto& rgb = k.value.asValueMap();
                _out.StartArray();
                // The channels are looked up by name to fix their order in the array, whatever
                // order the map keeps. The lookup relies on the record reader having filled in all
                // three.
                for (const char* key : {"r", "g", "b"}) _out.Int(rgb.at(key).asInt());
                _out.EndArray();
                return true;
            }
            case kPropTypeColor4FVar:
                _out.StartArray();
                for (float v : k.colorValues) number(v);
                _out.EndArray();
                return true;
            case kPropTypeAnimation:
                _out.Int(k.value.asInt());
                return true;
            case kPropTypeSkelFrame: {
                const auto& frame = k.value.asValueMap();
                _out.StartArray();
                string(frame.at("animation").asString());
                number(frame.at("progress").asFloat());
                // Held as an integer in the record but written as a boolean, giving the same name,
                // number, boolean shape that propertyValue writes for this type.
                _out.Bool(frame.at("loop").asInt() != 0);
                _out.EndArray();
                return true;
            }
            default:
                return false;  // no value
        }
    }

    // Property values as the writer takes them.
    bool propertyValue(int type) {
        // Each of these reads one field and writes it at once, so the lists in the cases below are
        // the file's layout: {f, f, u, u, u} consumes two floats and then three unsigned numbers.
        // Reordering a list would misread the file, not just rearrange the JSON.
        auto f = [&] { number(_in.readFloat()); };
        auto u = [&] { _out.Uint(_in.readUnsigned()); };
        auto s = [&] { _out.Int(_in.readSigned()); };
        auto b = [&] { _out.Bool(_in.readBool()); };
        auto cs = [&] { string(cached()); };
        auto array = [&](std::initializer_list<std::function<void()>> fields) {
            _out.StartArray();
            for (const auto& field : fields) field();
            _out.EndArray();
        };
        switch (type) {
            case kPropTypePosition:
                array({f, f, u, u, u});
                break;
            case kPropTypeSize:
                array({f, f, u, u});
                break;
            case kPropTypePoint:
            case kPropTypePointLock:
            case kPropTypeFloatVar:
            case kPropTypeFloatXY:
                array({f, f});
                break;
            case kPropTypeScaleLock:
                array({f, f, u});
                break;
            case kPropTypeDegrees:
            case kPropTypeFloat:
                f();
                break;
            case kPropTypeInteger:
            case kPropTypeIntegerLabeled:
            case kPropTypeAnimation:
                s();
                break;
            case kPropTypeCheck:
                b();
                break;
            case kPropTypeSpriteFrame:
                array({cs, cs});
                break;
            case kPropTypeTexture: {
                const std::string first = cached();
                // Position of this property among the Texture properties met so far, which is also
                // its index in the supplied choices. With two choices given, the third Texture
                // property has index 2 and is decided by frameExists. An empty name or a missing
                // callback then means two names.
                const size_t index = _textureChoices.size();
                const bool oneName = index < _choices.size()
                                         ? _choices[index]
                                         : !first.empty() && _frameExists && _frameExists(first);
                // Recorded before the second name is read, so a pass that fails on this very
                // property still lets dumpUIFile flip its choice.
                _textureChoices.push_back(oneName);
                if (oneName) {
                    _result->textureFrames.insert(first);
                    string(first);
                } else {
                    // The JSON shape shows which reading was taken: a plain string for one name,
                    // an array for two.
                    _out.StartArray();
                    string(first);
                    cs();
                    _out.EndArray();
                }
                break;
            }
            case kPropTypeByte:
                _out.Int(_in.readByte());
                break;
            case kPropTypeColor3:
                array({[&] { _out.Int(_in.readByte()); }, [&] { _out.Int(_in.readByte()); },
                       [&] { _out.Int(_in.readByte()); }});
                break;
            case kPropTypeColor4FVar:
                array({f, f, f, f, f, f, f, f});
                break;
            case kPropTypeFlip:
                array({b, b});
                break;
            case kPropTypeBlendFunc:
                array({u, u});
                break;
            case kPropTypeBlock:
                array({cs, u});
                break;
            case kPropTypeBlockControl:
                array({cs, u, u});
                break;
            case kPropTypeFloatScale:
                array({f, u});
                break;
            case kPropTypeSkelFrame:
                array({cs, f, b});
                break;
            default:
                // Every type without a case above is read as a single cached string. Types beyond
                // kLastPropertyType do not get here, as properties() refuses them first.
                cs();
                break;  // FntFile, Text, FontTTF, ZUVFile, String, SpineSkel, SpineAtlas
        }
        // One check covers all reads of the value. Whatever was written from a failed read is
        // discarded along with the pass.
        return check();
    }

    bool properties(uint32_t count, const char* key) {
        _out.Key(key);
        _out.StartArray();
        for (uint32_t i = 0; i < count; ++i) {
            const int type = static_cast<int>(_in.readUnsigned());
            const std::string name = cached();
            const int platform = _in.readByte();
            if (!check()) return false;
            // The type determines how many fields follow, so after an unknown one there is no
            // telling where the next property starts and the pass has to stop.
            if (type > kLastPropertyType)
                return fail("Unexpected property type: '" + std::to_string(type) + "' for '" + name + "'");
            _out.StartObject();
            _out.Key("name");
            string(name);
            _out.Key("type");
            _out.String(propertyTypeName(type));
            // Written only when nonzero, so a property without this key has platform 0.
            if (platform != 0) {
                _out.Key("platform");
                _out.Int(platform);
            }
            _out.Key("value");
            if (!propertyValue(type)) return false;
            _out.EndObject();
        }
        _out.EndArray();
        return true;
    }

    // Reads one node and, recursively, its children. The order is fixed: names, animated
    // properties, two property counts, the two property lists, children.
    bool node(int depth) {
        if (depth >= kMaxDepth) return fail("node records nest deeper than 256 levels");
        const std::string className = cached();
        // The controller exists only in files whose header sets the flag, and the member name only
        // when the member type is nonzero. Reading either when it is absent would swallow the next
        // field.
        const std::string controller = _js ? cached() : std::string();
        const uint32_t memberType = _in.readUnsigned();
        const std::string memberName = memberType != 0 ? cached() : std::string();
        if (!check()) return false;
        _result->classNames.insert(className);
        _out.StartObject();
        _out.Key("class");
        string(className);
        if (_js) {
            _out.Key("controller");
            string(controller);
        }
        _out.Key("memberType");
        _out.Uint(memberType);
        if (memberType != 0) {
            _out.Key("memberName");
            string(memberName);
        }

        const uint32_t sequenceCount = _in.readUnsigned();
        if (!check()) return false;
        _out.Key("animated");
        _out.StartArray();
        for (uint32_t s = 0; s < sequenceCount; ++s) {
            const uint32_t id = _in.readUnsigned();
            const uint32_t propertyCount = _in.readUnsigned();
            if (!check()) return false;
            _out.StartObject();
            _out.Key("sequence");
            _out.Uint(id);
            _out.Key("properties");
            _out.StartArray();
            for (uint32_t p = 0; p < propertyCount; ++p) {
                const std::string name = cached();
                const int type = static_cast<int>(_in.readUnsigned());
                const uint32_t keyframeCount = _in.readUnsigned();
                if (!check()) return false;
                _out.StartObject();
                _out.Key("name");
                string(name);
                _out.Key("type");
                // Unlike properties(), an unknown type is not refused here: its number is written
                // in place of a name, and readKeyframeRecord decides whether the keyframes can be
                // read.
                if (type <= kLastPropertyType)
                    _out.String(propertyTypeName(type));
                else
                    _out.Int(type);
                _out.Key("keyframes");
                _out.StartArray();
                for (uint32_t k = 0; k < keyframeCount; ++k) {
                    KeyframeRecord keyframe;
                    if (!readKeyframeRecord(_in, _cache, type, true, &keyframe)) return fail(_in.error());
                    _out.StartObject();
                    _out.Key("time");
                    number(keyframe.time);
                    _out.Key("easing");
                    _out.Int(keyframe.easingType);
                    // How many numbers accompany this easing type. With none the key is left out.
                    const int extra = easingValueCount(keyframe.easingType, true);
                    if (extra > 0) {
                        _out.Key("easingValues");
                        _out.StartArray();
                        for (int e = 0; e < extra; ++e) number(keyframe.easingValues[e]);
                        _out.EndArray();
                    }
                    _out.Key("value");
                    if (!keyframeValue(type, keyframe)) _out.Null();
                    _out.EndObject();
                }
                _out.EndArray();
                _out.EndObject();
            }
            _out.EndArray();
            _out.EndObject();
        }
        _out.EndArray();

        // Both counts stand together ahead of the first property, so both must be read before
        // either list is.
        const uint32_t regular = _in.readUnsigned();
        const uint32_t extra = _in.readUnsigned();
        if (!check()) return false;
        if (!properties(regular, "properties") || !properties(extra, "extraProperties")) return false;

        const uint32_t childCount = _in.readUnsigned();
        if (!check()) return false;
        _out.Key("children");
        _out.StartArray();
        // Each child consumes its whole subtree before the next one starts, so siblings need no
        // offsets. The first failure unwinds through every level.
        for (uint32_t c = 0; c < childCount; ++c)
            if (!node(depth + 1)) return false;
        _out.EndArray();
        _out.EndObject();
        return true;
    }

public:
    // The reading taken for each Texture property met so far.
    std::vector<bool> _textureChoices;

private:
    ZUVBitReader _in;
    std::function<bool(const std::string&)> _frameExists;
    std::vector<bool> _choices;
    // Belongs to the caller and must outlive the pass.
    DumpResult* _result;
    // Declared before the writer on purpose: members are built in declaration order, and the
    // writer is constructed on this buffer.
    rapidjson::StringBuffer _buffer;
    JsonWriter _out;
    std::vector<std::string> _cache;
    bool _js = false;
};

}  // namespace

// Returns true with the first reading that gets through the tree. On false the result holds the
// error of the first attempt, not of the later flipped ones.
bool dumpUIFile(const std::vector<uint8_t>& bytes, const std::function<bool(const std::string&)>& frameExists,
                DumpResult* result) {
    // Whether a Texture property holds one name or two depends on the frames
    // loaded when the game reads it. Offline, take the reading that parses the
    // whole file: on failure, flip the last Texture choice not yet tried.
    std::vector<bool> choices;
    // An entry is true once that choice has been tried both ways with the earlier choices as they
    // stand, which makes the retries a depth-first search over the choices.
    std::vector<bool> flipped;
    // Caps the search, since every further choice can double the readings: six two-way choices
    // already make 64 combinations.
    for (int attempt = 0; attempt < 64; ++attempt) {
        DumpResult trial;
        Dumper dumper(bytes, frameExists, choices, &trial);
        if (dumper.run()) {
            *result = std::move(trial);
            return true;
        }
        if (attempt == 0) *result = trial;  // the error of the plain reading
        // Holds only the choices made before the failure, so its last entry is the one nearest to
        // where the reading broke.
        std::vector<bool> taken = dumper._textureChoices;
        // Keeps the marks of choices already flipped and adds unflipped entries for properties
        // this pass reached for the first time.
        flipped.resize(taken.size(), false);
        // Drops choices tried both ways from the end, so the search backs up to an earlier one.
        // Their marks go too, because after an earlier flip they must be tried afresh.
        while (!taken.empty() && flipped[taken.size() - 1]) {
            flipped.pop_back();
            taken.pop_back();
        }
        // Nothing is left to flip. A file that fails before any Texture property, for example on
        // its header, stops here after one attempt.
        if (taken.empty()) return false;
        // If a pass fails after [false, false], the next is given [false, true]. Should that fail
        // without reaching another Texture property, the second entry is dropped and the next pass
        // gets [true], with frameExists deciding the rest again.
        flipped[taken.size() - 1] = true;
        taken.back() = !taken.back();
        choices = taken;
    }
    return false;
}

}  // namespace uifile_tool
