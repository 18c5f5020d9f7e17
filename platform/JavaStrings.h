#pragma once
// Text conversion between this side (UTF-8) and Java strings (UTF-16). Java
// strings are built from and read as UTF-16 rather than through the JNI's
// modified UTF-8, which mangles characters outside the basic plane and NUL.
#include <jni.h>

#include <string>

#include "platform/JavaValue.h"

namespace platform {

class JavaStrings {
public:
    // Malformed UTF-8 (bad or truncated sequences, overlong forms, encoded
    // surrogates, values past U+10FFFF) becomes U+FFFD, one per bad byte run.
    static std::u16string utf8ToUtf16(const std::string& text);
    // An unpaired surrogate becomes U+FFFD.
    static std::string utf16ToUtf8(const std::u16string& text);

    // A null jstring reads as the empty text.
    static std::string toStdString(JNIEnv* env, jstring text);
    // A new local reference; null only when the VM is out of memory.
    static jstring toJString(JNIEnv* env, const std::string& text);

    static JavaBytes toBytes(JNIEnv* env, jbyteArray array);  // null reads as empty
    static jbyteArray toJByteArray(JNIEnv* env, const JavaBytes& bytes);
};

}  // namespace platform
