// The SDK's packed text: zlib and URL-safe Base64 one way, either zlib wrapper
// back, and every damaged or oversized text refused as an empty one.
#include <gtest/gtest.h>

#include <string>

#include "sdk/Tool/QuorvidTool.h"

namespace {

// Drives the packed text through the shared QuorvidTool instance, which TearDown resets so that no
// state passes from one test to the next. Where the format itself matters, the expected text is
// written out; elsewhere compress and decompress are run against each other.
class PackedTextTest : public ::testing::Test {
protected:
    void TearDown() override { QuorvidTool::resetForTest(); }
    static QuorvidTool* tool() { return QuorvidTool::getInstance(); }
};

TEST_F(PackedTextTest, ThreeLettersPackAsTheFormatSays) {
    EXPECT_EQ(tool()->compress("abc"), "eJxLTEoGAAJNASc=");
    EXPECT_EQ(tool()->decompress("eJxLTEoGAAJNASc="), "abc");
}

TEST_F(PackedTextTest, EveryTextComesBackAndThePackedFormIsUrlSafe) {
    std::string binary;
    // The zero byte is among the 256 values, so a packer that took its input as a C string would
    // lose this text.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    std::string record;
    // 4000 copies of 32 characters make 128,000 bytes.
    for (int i = 0; i < 4000; ++i) record += "0yyy7031vfk2j7h*00o**2**00G014*@";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a play record", "I04200000001c014@@@0101010202@@@@@@@@@@@11102200@"},
        {"every byte value", binary},
        {"a long record", record},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string packed = tool()->compress(c.text);
        // Plain Base64 uses '+' and '/', which have a meaning of their own in URLs. The '='
        // padding stays.
        EXPECT_EQ(packed.find_first_of("+/"), std::string::npos) << packed;
        EXPECT_EQ(tool()->decompress(packed), c.text);
    }
}

TEST_F(PackedTextTest, DamagedOrOversizedTextsUnpackToNothing) {
    const std::string good = tool()->compress("a play record");
    // One byte over the limit, yet small once packed, so the limit has to hold for the unpacked
    // size.
    std::string bomb = tool()->compress(std::string(QuorvidTool::kMaxUnpackedBytes + 1, '0'));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"outside the alphabet", "eJxLTEo*GAAJNASc="},
        {"not a zlib stream", "aGVsbG8gd29ybGQ="},
        {"cut short", good.substr(0, good.size() / 2)},
        {"past the unpacked limit", bomb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tool()->decompress(c.text), "");
    }
}

TEST_F(PackedTextTest, TheGzipWrapperUnpacksToo) {
    // "abc" in the gzip wrapper (zlib's default gzip header), in Base64.
    EXPECT_EQ(tool()->decompress("H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA="), "abc");
}

}  // namespace
