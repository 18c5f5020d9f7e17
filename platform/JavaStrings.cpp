/*
 * Converts text and byte arrays between C++ containers and JNI objects. Text crosses in two steps,
 * with a UTF-16 buffer in the middle: toStdString copies the Java units out and then encodes them,
 * while toJString decodes first and then hands the units to the VM. Bad input never stops a
 * conversion; it turns into the replacement character and scanning goes on. No state is kept
 * between calls.
 */
#include "platform/JavaStrings.h"

#include <climits>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point up to 0x10FFFF that is no surrogate; both are settled by the caller. The
// lead byte carries the top bits and each later byte six more, so 0x20AC gives E2 82 AC.
void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendUtf16(char32_t cp, std::u16string& out) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // Leaves a 20-bit offset, split ten bits to each surrogate: 0x1F600 becomes 0xF600, then
        // D83D DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

}  // namespace

std::u16string JavaStrings::utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // Enough for the whole result, since no input byte yields more than one UTF-16 unit.
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, minimum = 0x10000;
        }
        size_t taken = 1;
        // A stray continuation byte or a lead of 0xF8 and above keeps length 0, so that single
        // byte is replaced.
        bool ok = length > 0;
        while (ok && taken < length) {
            // The byte that breaks a sequence is not counted in taken, so it is read again as a
            // lead: E2 82 41 gives one U+FFFD and then "A".
            if (i + taken >= n || (static_cast<unsigned char>(text[i + taken]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Here the full
        // sequence has been taken, so it is replaced as one.
        if (ok && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        appendUtf16(ok ? cp : kReplacement, out);
        i += taken;
    }
    return out;
}

std::string JavaStrings::utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The reverse of the split in appendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            appendUtf8(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00),
                       out);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(kReplacement, out);
        } else {
            appendUtf8(unit, out);
        }
    }
    return out;
}

std::string JavaStrings::toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const jsize length = env->GetStringLength(text);
    if (length <= 0) return std::string();
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there are no string characters to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

jstring JavaStrings::toJString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    const std::u16string units = utf8ToUtf16(text);
    // jsize is a signed 32-bit count, so a longer text must be turned away before the cast.
    if (units.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

JavaBytes JavaStrings::toBytes(JNIEnv* env, jbyteArray array) {
    if (!env || !array) return JavaBytes();
    const jsize length = env->GetArrayLength(array);
    if (length <= 0) return JavaBytes();
    JavaBytes out(static_cast<size_t>(length));
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(out.data()));
    return out;
}

jbyteArray JavaStrings::toJByteArray(JNIEnv* env, const JavaBytes& bytes) {
    if (!env || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(length);
    // An empty input still yields a Java array of length 0, not null; only the copy is skipped.
    if (array && length > 0) {
        env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    }
    return array;
}

}  // namespace platform
