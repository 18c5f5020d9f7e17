/*
 * Turns the JSON description of a UI file into the file's bytes. writeUIFile parses the text and
 * gives the document to a fresh Writer, which walks the sequences and then the node tree and
 * encodes them into one BitWriter, the body. Strings in the body are written as indexes into a
 * cache that grows during this walk, so the header holding the cache is built afterwards and put
 * in front. Fields carry no names or padding markers, so the order of the write calls is the
 * format itself. The first failure stops the walk and comes back as a message with its place.
 */
#include "UIFileWriter.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>
#include <map>

#include "engine/builder/BuilderFileRecords.h"

namespace uifile_tool {

namespace {

using engine::builder::propertyTypeName;

using Value = rapidjson::Value;

// Bit-packed output: integer codes are Elias-gamma, least significant bit of
// each byte first, padded to the next byte; everything else is whole bytes.
class BitWriter {
public:
    // _bit is the next free position in the last byte. A new byte is opened only when a bit is
    // about to be written, so a finished byte never leaves an empty one behind it.
    void putBit(bool bit) {
        if (_bit == 0) _bytes.push_back(0);
        if (bit) _bytes.back() |= static_cast<uint8_t>(1u << _bit);
        _bit = (_bit + 1) % 8;
    }
    // Adds no byte: the unused high bits of the last byte are already zero, and the next putBit
    // opens a new one. Calling it again changes nothing.
    void align() { _bit = 0; }
    // Writes n zeros, a one, then the n low bits of v from high to low, where n is the position of
    // v's highest set bit. For v = 5 (binary 101) n is 2 and the bits are 0 0 1 0 1, which fill
    // the byte from its low end to 0x14. v = 1 is the single bit 1, byte 0x01.
    void code(uint64_t v) {  // v >= 1
        int n = 0;
        while ((v >> (n + 1)) != 0) ++n;
        for (int i = 0; i < n; ++i) putBit(false);
        putBit(true);
        for (int i = n - 1; i >= 0; --i) putBit(((v >> i) & 1u) != 0);
        // Each code ends on a byte boundary, so two small codes in a row take two bytes, and whole
        // bytes can follow directly.
        align();
    }
    // The code has no form for 0, so the value is shifted up by one: 0 is written as 1, and 2 as 3
    // (byte 0x06). Widening first keeps the largest 32-bit value from wrapping to 0.
    void unsignedInt(uint32_t value) { code(static_cast<uint64_t>(value) + 1); }
    // Interleaves the signs so that small magnitudes stay short: 0, -1, 1, -2 become 1, 2, 3, 4.
    // Non-negative values get odd codes and negative ones even codes, and none becomes 0.
    void signedInt(int32_t value) {
        // In 64 bits, negating or doubling the lowest int32_t cannot overflow; it becomes 2^32.
        int64_t s = value;
        code(s >= 0 ? static_cast<uint64_t>(2 * s + 1) : static_cast<uint64_t>(-2 * s));
    }
    void byte(uint8_t b) {
        align();
        _bytes.push_back(b);
    }
    void boolean(bool b) { byte(b ? 1 : 0); }
    // Writes a kind byte, then a payload for kinds 4 and 5 only. The common values 0, 1, -1 and
    // 0.5 take one byte. 640 becomes kind 4 and the integer code 1281, four bytes in all; 0.25
    // becomes kind 5 and its four raw bytes.
    void floatValue(float f) {
        if (f == 0.f && !std::signbit(f)) return byte(0);
        if (f == 1.f) return byte(1);
        if (f == -1.f) return byte(2);
        if (f == 0.5f) return byte(3);
        // The limit of 1e9 keeps the cast within int32_t, and isfinite sends infinities and NaN to
        // the raw form.
        if (std::isfinite(f) && std::floor(f) == f && std::fabs(f) < 1e9f) {
            byte(4);
            return signedInt(static_cast<int32_t>(f));
        }
        byte(5);
        uint32_t raw;
        std::memcpy(&raw, &f, 4);
        // Shifting fixes the byte order as lowest byte first, whatever the host's order; 0.25
        // gives 00 00 80 3E. Pushing directly is fine here because byte() has just aligned the
        // output.
        for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<uint8_t>(raw >> (8 * i)));
    }
    // The length is counted in bytes, not characters, and goes out high byte first, unlike the raw
    // float. A string too long for two length bytes is refused before anything is written.
    bool utf8(const std::string& s) {
        if (s.size() > 0xFFFF) return false;
        byte(static_cast<uint8_t>(s.size() >> 8));
        byte(static_cast<uint8_t>(s.size() & 0xFF));
        _bytes.insert(_bytes.end(), s.begin(), s.end());
        return true;
    }
    std::vector<uint8_t>& bytes() { return _bytes; }

private:
    std::vector<uint8_t> _bytes;
    int _bit = 0;
};

// The engine's builder-format reader's tag (engine/builder/BuilderReader.h).
constexpr const char* kEngineBuilderTag = "ebld";

// Encodes one description. The body, the string cache and the error build up in the members, so
// each description needs its own Writer.
class Writer {
public:
    explicit Writer(bool engineBuilder) : _engineBuilder(engineBuilder) {}
    // Leaves *out untouched on failure, since it is assigned only once the body and the whole
    // header have been encoded.
    bool write(const Value& doc, std::vector<uint8_t>* out) {
        if (!doc.IsObject()) return fail("the description must be a JSON object");
        bool jsControlled =
            doc.HasMember("jsControlled") && doc["jsControlled"].IsBool() && doc["jsControlled"].GetBool();
        // Must be set before the body is written, because writeNode adds a controller string to
        // each node when it is true.
        _jsControlled = jsControlled;
        if (doc.HasMember("strings")) {  // optional fixed order of the cache
            if (!doc["strings"].IsArray()) return fail("\"strings\" must be an array");
            for (const auto& s : doc["strings"].GetArray()) {
                if (!s.IsString()) return fail("\"strings\" entries must be strings");
                // Entered for the side effect of taking the next index. Strings listed here keep
                // their order and are written even if no node uses them; a repeated one keeps its
                // first index. Strings met later in the body are appended after them.
                cacheIndex(s.GetString());
            }
        }
        // Body first, so the string cache knows every string used.
        if (!writeSequences(doc)) return false;
        if (!doc.HasMember("root")) return fail("missing \"root\" node");
        if (!writeNode(doc["root"])) return false;

        BitWriter head;
        // A "tag" string in the description wins over the target's default.
        const char* tag = doc.HasMember("tag") && doc["tag"].IsString() ? doc["tag"].GetString()
                          : _engineBuilder                              ? kEngineBuilderTag
                                                                        : "vuza";
        for (int i = 0; i < 4 && tag[i]; ++i) head.byte(static_cast<uint8_t>(tag[i]));
        // Only a non-negative JSON integer counts as a version; anything else, such as a string,
        // gives 2.
        head.unsignedInt(doc.HasMember("version") && doc["version"].IsUint() ? doc["version"].GetUint() : 2);
        head.boolean(jsControlled);
        head.unsignedInt(static_cast<uint32_t>(_strings.size()));
        for (const auto& s : _strings)
            if (!head.utf8(s)) return fail("a string is longer than 65535 bytes");
        // Header and body can simply be joined, because both consist of whole bytes.
        out->assign(head.bytes().begin(), head.bytes().end());
        out->insert(out->end(), _body.bytes().begin(), _body.bytes().end());
        return true;
    }
    const std::string& error() const { return _error; }

private:
    // Keeps the first message, which is the one nearest the cause, and returns false so that
    // callers can write "return fail(...)".
    bool fail(const std::string& message) {
        if (_error.empty()) _error = message + (_where.empty() ? "" : " (at " + _where + ")");
        return false;
    }
    // Returns the index of s, adding it at the end if it is new. _strings and _index must grow
    // together: an index already written to the body has to stay the string's position in
    // _strings.
    uint32_t cacheIndex(const std::string& s) {
        auto it = _index.find(s);
        if (it != _index.end()) return it->second;
        uint32_t idx = static_cast<uint32_t>(_strings.size());
        _strings.push_back(s);
        _index.emplace(s, idx);
        return idx;
    }
    void cached(const std::string& s) { _body.unsignedInt(cacheIndex(s)); }

    // A missing key and a value of the wrong type both give the fallback without an error, so a
    // mistyped optional field is written as its default. num works the same way.
    static std::string str(const Value& obj, const char* key, const char* fallback = "") {
        if (obj.IsObject() && obj.HasMember(key) && obj[key].IsString()) return obj[key].GetString();
        return fallback;
    }
    static double num(const Value& obj, const char* key, double fallback) {
        if (obj.IsObject() && obj.HasMember(key) && obj[key].IsNumber()) return obj[key].GetDouble();
        return fallback;
    }

    // Checks for at least n entries. Longer arrays pass, which is how optional trailing entries
    // reach optU.
    bool needArray(const Value& v, size_t n, const char* what) {
        if (!v.IsArray() || v.Size() < n)
            return fail(std::string(what) + " needs an array of " + std::to_string(n));
        return true;
    }
    bool f(const Value& v) {
        if (!v.IsNumber()) return fail("expected a number");
        _body.floatValue(static_cast<float>(v.GetDouble()));
        return true;
    }
    // Takes any JSON number that is not negative and drops a fraction, so 2.7 is written as 2. A
    // double holds every uint32_t exactly, so going through it loses nothing.
    bool u(const Value& v) {
        if (!v.IsNumber() || v.GetDouble() < 0) return fail("expected an unsigned integer");
        _body.unsignedInt(static_cast<uint32_t>(v.GetDouble()));
        return true;
    }
    bool s32(const Value& v) {
        if (!v.IsNumber()) return fail("expected an integer");
        _body.signedInt(static_cast<int32_t>(v.GetDouble()));
        return true;
    }
    // Numbers are accepted too, with anything but zero counting as true.
    bool b(const Value& v) {
        if (!v.IsBool() && !v.IsNumber()) return fail("expected a boolean");
        _body.boolean(v.IsBool() ? v.GetBool() : v.GetDouble() != 0);
        return true;
    }
    bool by(const Value& v) {
        if (!v.IsNumber() || v.GetDouble() < 0 || v.GetDouble() > 255) return fail("expected a byte");
        _body.byte(static_cast<uint8_t>(v.GetDouble()));
        return true;
    }
    bool cs(const Value& v) {
        if (!v.IsString()) return fail("expected a string");
        cached(v.GetString());
        return true;
    }

    // Accepts a type as a number or as a name. A number is passed on unchecked, so a description
    // can hold types that have no name; callers treat a negative result as unknown.
    int typeOf(const Value& prop) {
        const Value* t = prop.IsObject() && prop.HasMember("type") ? &prop["type"] : nullptr;
        if (!t) return -1;
        if (t->IsNumber()) return static_cast<int>(t->GetDouble());
        if (t->IsString()) return propertyTypeByName(t->GetString());
        return -1;
    }

    // Writes the sequence count, the sequences and last the autoplay id. Without "sequences" it
    // writes a count of 0 and -1, and does not look at "autoPlay"; with an empty array "autoPlay"
    // still counts.
    bool writeSequences(const Value& doc) {
        _where = "sequences";
        if (!doc.HasMember("sequences")) {
            _body.unsignedInt(0);
            _body.signedInt(-1);
            return true;
        }
        const Value& seqs = doc["sequences"];
        if (!seqs.IsArray()) return fail("\"sequences\" must be an array");
        _body.unsignedInt(seqs.Size());
        for (const auto& seq : seqs.GetArray()) {
            _where = "sequence " + str(seq, "name");
            _body.floatValue(static_cast<float>(num(seq, "duration", 0)));
            cached(str(seq, "name"));
            _body.unsignedInt(static_cast<uint32_t>(num(seq, "id", 0)));
            _body.signedInt(static_cast<int32_t>(num(seq, "chained", -1)));
            if (seq.HasMember("callbacks") && seq["callbacks"].IsArray()) {
                _body.unsignedInt(seq["callbacks"].Size());
                for (const auto& k : seq["callbacks"].GetArray()) {
                    _body.floatValue(static_cast<float>(num(k, "time", 0)));
                    cached(str(k, "name"));
                    _body.unsignedInt(static_cast<uint32_t>(num(k, "type", 1)));
                }
            } else {
                // The count is written even when there is no list, because nothing else in the
                // bytes tells that the list is absent.
                _body.unsignedInt(0);
            }
            if (seq.HasMember("sounds") && seq["sounds"].IsArray()) {
                _body.unsignedInt(seq["sounds"].Size());
                for (const auto& k : seq["sounds"].GetArray()) {
                    _body.floatValue(static_cast<float>(num(k, "time", 0)));
                    cached(str(k, "file"));
                    // A sound carries exactly three floats. Missing ones become 1, so "values":
                    // [0.5] is written as 0.5, 1, 1.
                    for (int i = 0; i < 3; ++i) {
                        float v = 1.f;
                        if (k.HasMember("values") && k["values"].IsArray() &&
                            k["values"].Size() > static_cast<unsigned>(i))
                            v = static_cast<float>(k["values"][i].GetDouble());
                        _body.floatValue(v);
                    }
                }
            } else {
                _body.unsignedInt(0);
            }
        }
        _body.signedInt(static_cast<int32_t>(num(doc, "autoPlay", -1)));
        return true;
    }

    // Value bytes of a regular or extra property.
    bool writePropertyValue(int type, const Value& v) {
        // The && chains fix the order of the bytes, since their operands run from left to right,
        // and stop at the first bad entry.
        switch (type) {
            case 0:  // Position: x, y, corner, x unit, y unit
                if (!needArray(v, 2, "Position")) return false;
                return f(v[0]) && f(v[1]) && optU(v, 2) && optU(v, 3) && optU(v, 4);
            case 1:  // Size: w, h, w unit, h unit
                if (!needArray(v, 2, "Size")) return false;
                return f(v[0]) && f(v[1]) && optU(v, 2) && optU(v, 3);
            case 2:
            case 3:
            case 27:
            case 8:
                if (!needArray(v, 2, propertyTypeName(type))) return false;
                return f(v[0]) && f(v[1]);
            case 4:  // ScaleLock: x, y, scale type
                if (!needArray(v, 2, "ScaleLock")) return false;
                return f(v[0]) && f(v[1]) && optU(v, 2);
            case 5:
            case 7:
                return f(v);
            case 6:
            case 20:
            case 22:
                return s32(v);
            case 9:
                return b(v);
            case 10:  // SpriteFrame: sheet, frame
                if (!needArray(v, 2, "SpriteFrame")) return false;
                return cs(v[0]) && cs(v[1]);
            case 11:  // Texture: one or two names, as the file holds them
                if (v.IsString()) return cs(v);
                if (!needArray(v, 1, "Texture")) return false;
                // No count of names goes into the file, so the bytes alone do not show whether a
                // second name follows. The description must list as many names as the reader will
                // take.
                for (const auto& e : v.GetArray())
                    if (!cs(e)) return false;
                return true;
            case 12:
                return by(v);
            case 13:
                if (!needArray(v, 3, "Color3")) return false;
                return by(v[0]) && by(v[1]) && by(v[2]);
            case 14:
                if (!needArray(v, 8, "Color4FVar")) return false;
                for (unsigned i = 0; i < 8; ++i)
                    if (!f(v[i])) return false;
                return true;
            case 15:
                if (!needArray(v, 2, "Flip")) return false;
                return b(v[0]) && b(v[1]);
            case 16:
                if (!needArray(v, 2, "BlendFunc")) return false;
                return u(v[0]) && u(v[1]);
            case 17:
            case 18:
            case 19:
            case 23:
            case 24:
            case 29:
            case 30:
                return cs(v);
            case 21:  // Block: selector, target type
                if (!needArray(v, 2, "Block")) return false;
                return cs(v[0]) && u(v[1]);
            case 25:  // BlockControl: selector, target type, control events
                if (!needArray(v, 3, "BlockControl")) return false;
                return cs(v[0]) && u(v[1]) && u(v[2]);
            case 26:  // FloatScale: value, scale type
                if (!needArray(v, 1, "FloatScale")) return false;
                return f(v[0]) && optU(v, 1);
            case 28:  // SkelFrame: animation, progress, loop
                if (!needArray(v, 3, "SkelFrame")) return false;
                return cs(v[0]) && f(v[1]) && b(v[2]);
            default:
                return true;  // unknown types carry no value bytes
        }
    }
    // For an array that needArray has already checked. A missing entry is written as 0 rather than
    // left out, which keeps the number of fields fixed: Position [10, 20] still gets its corner
    // and both units.
    bool optU(const Value& v, unsigned i) {
        if (v.Size() > i) return u(v[i]);
        _body.unsignedInt(0);
        return true;
    }

    // Value bytes of a keyframe; types that cannot be animated carry none.
    bool writeKeyframeValue(int type, const Value& v) {
        switch (type) {
            case 0:
            case 2:
            case 4:
            case 8:
            case 27:
                if (!needArray(v, 2, propertyTypeName(type))) return false;
                return f(v[0]) && f(v[1]);
            case 5:
                return f(v);
            case 9:
                return b(v);
            case 10:
                if (!needArray(v, 2, "SpriteFrame keyframe")) return false;
                return cs(v[0]) && cs(v[1]);
            case 12:
                return by(v);
            case 13:
                if (!needArray(v, 3, "Color3 keyframe")) return false;
                return by(v[0]) && by(v[1]) && by(v[2]);
            case 14:
                if (!needArray(v, 8, "Color4FVar keyframe")) return false;
                for (unsigned i = 0; i < 8; ++i)
                    if (!f(v[i])) return false;
                return true;
            case 22:
                return s32(v);
            case 28:
                if (!needArray(v, 3, "SkelFrame keyframe")) return false;
                return cs(v[0]) && f(v[1]) && b(v[2]);
            default:
                return true;
        }
    }

    // Writes type, name, platform and value in that order. The type check also protects the
    // lookups below it, because typeOf gives -1 for anything that is not an object.
    bool writeProperty(const Value& prop) {
        int type = typeOf(prop);
        if (type < 0) return fail("property \"" + str(prop, "name") + "\" has an unknown type");
        _where = "property " + str(prop, "name");
        _body.unsignedInt(static_cast<uint32_t>(type));
        cached(str(prop, "name"));
        _body.byte(static_cast<uint8_t>(num(prop, "platform", 0)));
        if (type > 30) return true;  // the reader reads no value for these
        // Stands in for a missing "value", so that the value's own type check reports it as an
        // error instead of a default being written.
        static const Value kNull;
        return writePropertyValue(type, prop.HasMember("value") ? prop["value"] : kNull);
    }

    // Writes the node itself first and then its children, each by a recursive call, so the tree is
    // stored depth first with a child count in front of each group.
    bool writeNode(const Value& node) {
        if (!node.IsObject()) return fail("a node must be an object");
        _where = "node " + str(node, "class");
        cached(str(node, "class", "Node"));  // the plain node's class-name key
        if (_jsControlled) cached(str(node, "controller"));
        uint32_t memberType = static_cast<uint32_t>(num(node, "memberType", 0));
        _body.unsignedInt(memberType);
        // The name is present only for a nonzero member type; writing it for 0 would shift every
        // field after it.
        if (memberType != 0) cached(str(node, "memberName"));

        // Animated properties: [{sequence, properties: [{name, type, keyframes}]}]
        if (node.HasMember("animated") && node["animated"].IsArray()) {
            const Value& anim = node["animated"];
            _body.unsignedInt(anim.Size());
            for (const auto& seq : anim.GetArray()) {
                _body.unsignedInt(static_cast<uint32_t>(num(seq, "sequence", 0)));
                const Value* props =
                    seq.HasMember("properties") && seq["properties"].IsArray() ? &seq["properties"] : nullptr;
                // A sequence without a property list still writes its count of 0 before being
                // skipped. The keyframe lists below do the same.
                _body.unsignedInt(props ? props->Size() : 0);
                if (!props) continue;
                for (const auto& p : props->GetArray()) {
                    int type = typeOf(p);
                    if (type < 0) return fail("animated property has an unknown type");
                    // Here the name comes before the type, the reverse of writeProperty.
                    cached(str(p, "name"));
                    _body.unsignedInt(static_cast<uint32_t>(type));
                    const Value* kfs =
                        p.HasMember("keyframes") && p["keyframes"].IsArray() ? &p["keyframes"] : nullptr;
                    _body.unsignedInt(kfs ? kfs->Size() : 0);
                    if (!kfs) continue;
                    for (const auto& k : kfs->GetArray()) {
                        _body.floatValue(static_cast<float>(num(k, "time", 0)));
                        uint32_t easing = static_cast<uint32_t>(num(k, "easing", 1));
                        _body.unsignedInt(easing);
                        // The easing type decides how many floats follow it: one for 2 to 7, four
                        // for 35 unless the target is the engine's builder reader, and none
                        // otherwise. Missing values are filled with 0, so easing 3 without
                        // "easingValues" still writes one float.
                        int extra =
                            (easing >= 2 && easing <= 7) ? 1 : (easing == 35 && !_engineBuilder ? 4 : 0);
                        for (int i = 0; i < extra; ++i) {
                            float ev = 0.f;
                            if (k.HasMember("easingValues") && k["easingValues"].IsArray() &&
                                k["easingValues"].Size() > static_cast<unsigned>(i))
                                ev = static_cast<float>(k["easingValues"][i].GetDouble());
                            _body.floatValue(ev);
                        }
                        static const Value kNull;
                        if (!writeKeyframeValue(type, k.HasMember("value") ? k["value"] : kNull))
                            return false;
                    }
                }
            }
        } else {
            _body.unsignedInt(0);
        }

        const Value* regular =
            node.HasMember("properties") && node["properties"].IsArray() ? &node["properties"] : nullptr;
        const Value* extra = node.HasMember("extraProperties") && node["extraProperties"].IsArray()
                                 ? &node["extraProperties"]
                                 : nullptr;
        // Both counts come before either list, so the regular properties must be written first for
        // the split to be right.
        _body.unsignedInt(regular ? regular->Size() : 0);
        _body.unsignedInt(extra ? extra->Size() : 0);
        if (regular)
            for (const auto& p : regular->GetArray())
                if (!writeProperty(p)) return false;
        if (extra)
            for (const auto& p : extra->GetArray())
                if (!writeProperty(p)) return false;

        const Value* children =
            node.HasMember("children") && node["children"].IsArray() ? &node["children"] : nullptr;
        _body.unsignedInt(children ? children->Size() : 0);
        if (children)
            for (const auto& c : children->GetArray())
                if (!writeNode(c)) return false;
        return true;
    }

    BitWriter _body;
    std::vector<std::string> _strings;
    std::map<std::string, uint32_t> _index;
    bool _jsControlled = false;
    // Selects the default tag and whether easing 35 carries its four floats.
    bool _engineBuilder = false;
    std::string _error;
    // The element being written, for fail to add to its message. Keyframe errors name the node,
    // because animated properties are written before any regular property changes this.
    std::string _where;
};

}  // namespace

// The match is exact, including case, and the last type is part of the search. Returns -1 for an
// unknown name.
int propertyTypeByName(const std::string& name) {
    for (int i = 0; i <= engine::builder::kLastPropertyType; ++i)
        if (name == propertyTypeName(i)) return i;
    return -1;
}

// *error is set only on failure, and *out is changed only on success.
bool writeUIFile(const std::string& descriptionJson, std::vector<uint8_t>* out, std::string* error,
                 TargetReader target) {
    rapidjson::Document doc;
    doc.Parse(descriptionJson.c_str(), descriptionJson.size());
    if (doc.HasParseError()) {
        *error = std::string("JSON error at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                 rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    Writer writer(target == TargetReader::EngineBuilder);
    if (!writer.write(doc, out)) {
        *error = writer.error();
        return false;
    }
    return true;
}

}  // namespace uifile_tool
