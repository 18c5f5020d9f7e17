// The field encodings of the UI-file layout, on hand-written bytes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "UIFileTestSupport.h"
#include "engine/base/Log.h"
#include "uifile/ZUVBitReader.h"
#include "uifile/ZUVFileRecords.h"

namespace {

using zuvream::ZUVBitReader;
using Bytes = std::vector<uint8_t>;

struct IntegerCase {
    const char* shows;
    Bytes bytes;
    int32_t unsignedValue;
    int32_t signedValue;
    size_t endByte;
};

TEST(UIFileBitReader, IntegerCodesDecodeAndAlignToTheNextByte) {
    const IntegerCase cases[] = {
        {"single bit 1 is v=1", {0x01}, 0, 0, 1},
        {"bits 0,1,0 are v=2", {0x02}, 1, -1, 1},
        {"bits 0,1,1 are v=3", {0x06}, 2, 1, 1},
        {"bits 0,0,1,0,0 are v=4", {0x04}, 3, -2, 1},
        // 0,0,0,0 then 1 then 0,1,0,1: v = 16 + 5 = 21, nine bits over two bytes.
        {"nine-bit code spans two bytes", {0x50, 0x01, 0xAA}, 20, 10, 2},
        // 32 zero bits, the 1, then 32 payload bits all 0: v = 2^32.
        {"v=2^32 is the largest unsigned",
         {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00},
         -1,
         static_cast<int32_t>(0x80000000u),
         9},
    };
    for (const IntegerCase& c : cases) {
        ZUVBitReader u(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(u.readInt(false), c.unsignedValue) << c.shows;
        EXPECT_EQ(u.bytePosition(), c.endByte) << c.shows;
        EXPECT_EQ(u.bitPosition(), 0) << c.shows;
        ZUVBitReader s(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(s.readInt(true), c.signedValue) << c.shows;
        EXPECT_TRUE(u.ok() && s.ok()) << c.shows;
    }
}

// Writes v as an integer code the way the editor does: bits from bit 0 of each
// byte, n zeros, the 1, then the n bits below the top one, most significant
// first, then up to the byte boundary.
Bytes encodeCode(uint64_t v, int leadingBits) {
    Bytes out;
    int bit = 0;
    auto put = [&](bool one) {
        if (bit == 0) out.push_back(0);
        if (one) out.back() = static_cast<uint8_t>(out.back() | (1u << bit));
        bit = (bit + 1) % 8;
    };
    for (int i = 0; i < leadingBits; ++i) put(true);
    int n = 0;
    while ((v >> (n + 1)) != 0) ++n;
    for (int i = 0; i < n; ++i) put(false);
    put(true);
    for (int i = n - 1; i >= 0; --i) put((v >> i) & 1u);
    return out;
}

TEST(UIFileBitReader, EveryCodeLengthDecodesTheSameAtAnyOffsetAndNearTheEnd) {
    std::vector<uint64_t> values;
    for (uint64_t v = 1; v <= 4096; ++v) values.push_back(v);
    // Both sides of every length from 13 to 32 bits.
    for (int shift = 12; shift <= 31; ++shift)
        for (uint64_t v : {(2ull << shift) - 1, 1ull << shift, (1ull << shift) + 0x5A5 % (1ull << shift)})
            values.push_back(v);
    values.push_back(1ull << 32);
    for (uint64_t v : values) {
        // At a byte start and after a few single bits; with no padding (the
        // bounded near-the-end path) and with eight bytes after it.
        for (int lead : {0, 3}) {
            for (size_t padding : {size_t{0}, size_t{8}}) {
                Bytes bytes = encodeCode(v, lead);
                const size_t end = bytes.size();
                bytes.resize(end + padding, 0xFF);
                ZUVBitReader in(bytes.data(), bytes.size());
                for (int i = 0; i < lead; ++i) ASSERT_TRUE(in.getBit());
                const int32_t got = in.readInt(false);
                ASSERT_TRUE(in.ok()) << v << " lead " << lead << " padding " << padding;
                ASSERT_EQ(static_cast<uint32_t>(got), static_cast<uint32_t>(v - 1))
                    << v << " lead " << lead << " padding " << padding;
                ASSERT_EQ(in.bytePosition(), end) << v;
                ZUVBitReader s(bytes.data(), bytes.size());
                for (int i = 0; i < lead; ++i) s.getBit();
                const int64_t expected =
                    (v & 1u) ? static_cast<int64_t>(v / 2) : -static_cast<int64_t>(v / 2);
                if (expected >= INT32_MIN && expected <= INT32_MAX) {
                    ASSERT_EQ(s.readInt(true), expected) << v;
                    ASSERT_TRUE(s.ok()) << v;
                }
            }
        }
    }
}

TEST(UIFileBitReader, CodesThatDoNotFitThirtyTwoBitsFail) {
    struct Case {
        const char* shows;
        Bytes bytes;
        bool isSigned;
    };
    const Case cases[] = {
        {"33 zero bits", {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}, false},
        // 32 zeros, 1, then payload 0...01: v = 2^32 + 1, unsigned 2^32.
        {"v - 1 past 32 bits", {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}, false},
        // v = 2^32 + 1 is odd: signed 2^31, past int32.
        {"signed past int32", {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}, true},
        {"zero bits run off the end", {0x00, 0x00}, false},
        {"payload runs off the end", {0x10}, false},
    };
    for (const Case& c : cases) {
        ZUVBitReader in(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(in.readInt(c.isSigned), 0) << c.shows;
        EXPECT_FALSE(in.ok()) << c.shows;
        EXPECT_FALSE(in.error().empty()) << c.shows;
        // A failed reader answers zero from then on.
        EXPECT_EQ(in.readByte(), 0) << c.shows;
    }
}

TEST(UIFileBitReader, FloatsStringsBytesAndBooleans) {
    struct FloatCase {
        const char* shows;
        Bytes bytes;
        float value;
        size_t endByte;
    };
    const FloatCase floats[] = {
        {"type 0", {0x00}, 0.f, 1},
        {"type 1", {0x01}, 1.f, 1},
        {"type 2", {0x02}, -1.f, 1},
        {"type 3", {0x03}, 0.5f, 1},
        {"type 4 then signed 1", {0x04, 0x06}, 1.f, 2},
        {"type 5 then raw little-endian 1.0", {0x05, 0x00, 0x00, 0x80, 0x3F}, 1.f, 5},
        {"type 200 is raw too", {0xC8, 0x00, 0x00, 0x20, 0xC1}, -10.f, 5},
    };
    for (const FloatCase& c : floats) {
        ZUVBitReader in(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(in.readFloat(), c.value) << c.shows;
        EXPECT_EQ(in.bytePosition(), c.endByte) << c.shows;
    }

    const Bytes text = {0x00, 0x00, 0x00, 0x03, 'a', 0x00, 'b', 0x00, 0x02, 'h', 'i', 0x07, 0x00};
    ZUVBitReader in(text.data(), text.size());
    EXPECT_EQ(in.readUTF8(), "");    // empty, two bytes
    EXPECT_EQ(in.readUTF8(), "a");   // ends at the NUL, all three bytes consumed
    EXPECT_EQ(in.readUTF8(), "hi");  // length 0x0002, high byte first
    EXPECT_TRUE(in.readBool());      // 0x07
    EXPECT_FALSE(in.readBool());     // 0x00
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.readByte(), 0);  // past the end
    EXPECT_FALSE(in.ok());

    const Bytes shortString = {0x01, 0x00, 'x'};  // 256 bytes announced, one present
    ZUVBitReader cut(shortString.data(), shortString.size());
    EXPECT_EQ(cut.readUTF8(), "");
    EXPECT_FALSE(cut.ok());
}

TEST(UIFileBitReader, KeyframeEasingValuesAndDroppedColours) {
    const std::vector<std::string> cache = {"run"};
    struct Case {
        const char* shows;
        int propertyType;
        Bytes bytes;
        size_t endByte;
    };
    const Case cases[] = {
        // time 0, easing 36 (v=37: five zeros, 1, 00101), value float 1.
        {"easing 36 carries no easing values", zuvream::kPropTypeDegrees, {0x00, 0x20, 0x05, 0x01}, 4},
        // time 0, easing 3 (v=4), one easing float, then the value float.
        {"easing 3 carries one value", zuvream::kPropTypeDegrees, {0x00, 0x04, 0x01, 0x01}, 4},
        // time 0, easing 35 (v=36: five zeros, 1, 00100), four easing floats, then 8
        // colour floats, all of type 1.
        {"Color4FVar consumes eight floats",
         zuvream::kPropTypeColor4FVar,
         {0x00, 0x20, 0x01, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         15},
        // time 0, easing 1 (v=2), no value bytes for a Size.
        {"a type that cannot be animated carries no value", zuvream::kPropTypeSize, {0x00, 0x02}, 2},
    };
    for (const Case& c : cases) {
        ZUVBitReader in(c.bytes.data(), c.bytes.size());
        zuvream::KeyframeRecord keyframe;
        EXPECT_TRUE(zuvream::readKeyframeRecord(in, cache, c.propertyType, true, &keyframe)) << c.shows;
        EXPECT_EQ(in.bytePosition(), c.endByte) << c.shows;
        if (c.propertyType == zuvream::kPropTypeColor4FVar) {
            EXPECT_TRUE(keyframe.value.isNull()) << c.shows;
        }
    }
}

// The smallest file: header, a cache of one string, no sequences, one node.
const Bytes kMinimalFile = {
    'v',  'u',  'z', 'a',            // tag
    0x06,                            // version 2 (v=3)
    0x00,                            // not JS-controlled
    0x02,                            // string cache: 1 entry (v=2)
    0x00, 0x04, 'N', 'o', 'd', 'e',  // "Node"
    0x01,                            // no sequences
    0x02,                            // auto-play -1 (v=2)
    0x01,                            // class name: string 0
    0x01,                            // member assignment type 0
    0x01,                            // no animated sequences
    0x01, 0x01,                      // no regular, no extra properties
    0x01,                            // no children
};

class UIFileHandBytes : public uifile_test::UIFileTest {};

TEST_F(UIFileHandBytes, MinimalFileGivesOneNodeAndNoAutoPlay) {
    zuvream::ZUVReader* reader = nullptr;
    engine::Node* root = readBytes(kMinimalFile, &reader);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(reader->getAnimationManager()->getAutoPlaySequenceId(), -1);
    EXPECT_EQ(zuvream::ZUVAnimationManager::fromNode(root), reader->getAnimationManager());
    EXPECT_EQ(reader->getAnimationManager()->getRunningSequenceName(), "");
}

TEST_F(UIFileHandBytes, EveryTruncationIsRefusedWithALogLine) {
    for (size_t length = 0; length < kMinimalFile.size(); ++length) {
        engine::LogCapture log;
        const Bytes cut(kMinimalFile.begin(), kMinimalFile.begin() + static_cast<long>(length));
        EXPECT_EQ(readBytes(cut), nullptr) << length << " bytes";
        // No bytes at all is a missing file, which the reader passes over quietly.
        if (length > 0) {
            EXPECT_FALSE(log.lines().empty()) << length << " bytes";
        }
    }
}

TEST_F(UIFileHandBytes, VersionThreeIsRefusedEvenWhenTheRestIsValid) {
    Bytes file = kMinimalFile;
    file[4] = 0x04;  // v=4: version 3
    engine::LogCapture log;
    EXPECT_EQ(readBytes(file), nullptr);
    EXPECT_TRUE(log.contains("WARNING! Incompatible ccbi file version (file: 3 reader: 2)"));
}

TEST_F(UIFileHandBytes, DamagedFieldsGiveNoNode) {
    struct Case {
        const char* shows;
        size_t at;
        Bytes replacement;
        const char* logged;
    };
    const Case cases[] = {
        {"wrong tag", 0, {'v', 'u', 'z', 'b'}, "tag"},
        {"class name index outside the cache", 15, {0x04}, "outside the cache"},
        {"string cache count past the end", 6, {0x00, 0x00, 0x01, 0x00}, "runs past the end"},
        {"string length past the end", 7, {0x7F, 0xFF}, "runs past the end"},
        // One regular property: type 31 (v=32, eleven bits), name "Node", platform 0.
        {"property type 31",
         18,
         {0x02, 0x01, 0x20, 0x00, 0x01, 0x00, 0x01},
         "Unexpected property type: '31'!"},
        {"child count with no children", 20, {0x06}, "runs past the end"},
    };
    for (const Case& c : cases) {
        Bytes file = kMinimalFile;
        for (size_t i = 0; i < c.replacement.size(); ++i) {
            if (c.at + i < file.size())
                file[c.at + i] = c.replacement[i];
            else
                file.push_back(c.replacement[i]);
        }
        engine::LogCapture log;
        EXPECT_EQ(readBytes(file), nullptr) << c.shows;
        EXPECT_TRUE(log.contains(c.logged)) << c.shows;
    }
}

TEST_F(UIFileHandBytes, NestingDeeperThanTheLimitIsRefused) {
    auto nested = [](int depth) {
        Bytes file(kMinimalFile.begin(), kMinimalFile.end() - 6);
        for (int i = 0; i < depth; ++i) {
            const Bytes level = {0x01, 0x01, 0x01, 0x01, 0x01, 0x02};  // one child each
            file.insert(file.end(), level.begin(), level.end());
        }
        const Bytes leaf = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
        file.insert(file.end(), leaf.begin(), leaf.end());
        return file;
    };
    EXPECT_NE(readBytes(nested(zuvream::ZUVReader::kMaxNodeDepth - 1)), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(readBytes(nested(100000)), nullptr);
    EXPECT_TRUE(log.contains("nest deeper"));
}

}  // namespace
