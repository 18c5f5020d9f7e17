#pragma once
// The SDK's tool helper: random numbers, its log switch. Created on first use;
// creating it seeds its own generator from the clock (never the C library's: the launch seeds that once).
#include <cstdint>
#include <memory>
#include <string>

class QuorvidTool final {
public:
    static QuorvidTool* getInstance();
    static void resetForTest();

    static void SetLogMode(bool on);
    static bool IsLogMode();
    // Seconds since the epoch, of the device clock.
    static int64_t getCurTimeSec();

    // a + rand() % (b - a + 1), for a <= b.
    int randomInt(int a, int b) const;
    // The tool's own generator (multiplicative, 48271 mod 2147483647), min to max inclusive.
    int randomIntEx(int min, int max);

    // PackedText: zlib at the default level, then Base64 with "-" for "+" and "_"
    // for "/". Empty when zlib refuses.
    virtual std::string compress(const std::string& text);
    // The inverse; accepts the zlib or the gzip wrapper. Empty for an empty,
    // damaged or oversized text (more than kMaxUnpackedBytes once unpacked).
    virtual std::string decompress(const std::string& text);
    static constexpr size_t kMaxUnpackedBytes = 4u * 1024u * 1024u;

    QuorvidTool();

private:
    uint32_t _randomState = 1;
    static bool s_logMode;
};
