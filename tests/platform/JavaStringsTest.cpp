// Text conversion between UTF-8 and the UTF-16 of Java strings.
#include <gtest/gtest.h>

#include "FakeJni.h"
#include "platform/JavaStrings.h"

using platform::JavaStrings;

namespace {

TEST(JavaStrings, Utf8ToUtf16Table) {
    struct Case {
        const char* what;
        std::string in;
        std::u16string out;
    };
    // Broken input gives U+FFFD and conversion goes on: in the row with e2 82 before "z", the cut
    // sequence becomes one U+FFFD and the "z" is kept. For the pair, U+1F600 less 0x10000 is
    // 0xF600; its upper ten bits, 0x3d, give d83d and its lower ten, 0x200, give de00.
    const Case cases[] = {
        {"ascii", "abc", u"abc"},
        {"two-byte", "\xc3\xa9", u"\u00e9"},
        {"three-byte", "\xe2\x82\xac", u"\u20ac"},
        {"outside the basic plane becomes a surrogate pair", "\xf0\x9f\x98\x80", u"\xd83d\xde00"},
        {"embedded nul survives", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"stray continuation byte", "a\x80z", u"a\ufffdz"},
        {"truncated sequence at the end", "a\xe2\x82", u"a\ufffd"},
        {"truncated sequence before ascii", "\xe2\x82z", u"\ufffdz"},
        {"overlong nul (modified UTF-8 form)", "\xc0\x80", u"\ufffd"},
        {"encoded surrogate", "\xed\xa0\x80", u"\ufffd"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", u"\ufffd"},
        {"invalid lead byte", "\xff", u"\ufffd"},
    };
    for (const Case& c : cases) EXPECT_EQ(JavaStrings::utf8ToUtf16(c.in), c.out) << c.what;
}

TEST(JavaStrings, Utf16ToUtf8Table) {
    struct Case {
        const char* what;
        std::u16string in;
        std::string out;
    };
    // A surrogate without its partner becomes ef bf bd, which is U+FFFD in UTF-8. In the wrong
    // order neither half has a partner, so two of them come out.
    const Case cases[] = {
        {"ascii", u"abc", "abc"},
        {"two-byte", u"\u00e9", "\xc3\xa9"},
        {"surrogate pair", u"\xd83d\xde00", "\xf0\x9f\x98\x80"},
        {"nul is a plain zero byte", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"lone high surrogate", u"a\xd83d", "a\xef\xbf\xbd"},
        {"lone low surrogate", u"\xde00z", "\xef\xbf\xbdz"},
        {"pair in wrong order", u"\xde00\xd83d", "\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Case& c : cases) EXPECT_EQ(JavaStrings::utf16ToUtf8(c.in), c.out) << c.what;
}

TEST(JavaStrings, JniRoundTripKeepsEveryCharacter) {
    FakeJni jni;
    // The second part needs its explicit length, since a std::string made from a plain literal
    // would end at the nul.
    const std::string text = std::string("caf\xc3\xa9 \xf0\x9f\x8e\x88 ") + std::string("\0end", 4);
    jstring js = JavaStrings::toJString(jni.env(), text);
    ASSERT_NE(js, nullptr);
    // Twelve units: five up to the first space, two for the surrogate pair, one space, then the
    // nul and "end".
    EXPECT_EQ(jni.stringUnits(js), std::u16string(u"caf\u00e9 \xd83c\xdf88 \0end", 12));
    EXPECT_EQ(JavaStrings::toStdString(jni.env(), js), text);
    EXPECT_EQ(JavaStrings::toStdString(jni.env(), nullptr), "");

    // 254 and 255 are negative as a signed jbyte, so they show that the bit pattern survives both
    // ways.
    const platform::JavaBytes bytes{0, 1, 254, 255};
    jbyteArray array = JavaStrings::toJByteArray(jni.env(), bytes);
    EXPECT_EQ(JavaStrings::toBytes(jni.env(), array), bytes);
    EXPECT_TRUE(JavaStrings::toBytes(jni.env(), nullptr).empty());
}

}  // namespace
