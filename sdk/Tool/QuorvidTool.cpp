#include "Tool/QuorvidTool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "SingletonRegistry.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/PackedBytes.h"

bool QuorvidTool::s_logMode = false;
// The log switch is static: registered at load, before any instance.
REGISTER_STATIC_STATE_RESET(QuorvidTool);

namespace {
std::unique_ptr<QuorvidTool>& instanceSlot() {
    static std::unique_ptr<QuorvidTool> instance;
    return instance;
}
}  // namespace

QuorvidTool* QuorvidTool::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidTool>();
        REGISTER_SINGLETON_RESET(QuorvidTool);
    }
    return slot.get();
}

void QuorvidTool::resetForTest() {
    instanceSlot().reset();
    s_logMode = false;
}

QuorvidTool::QuorvidTool() {
    // No srand here: the launch seeds rand() once; this tool has its own stream.
    const int64_t millis = engine::Clock::getInstance().unixTimeMillis();
    const uint32_t low = static_cast<uint32_t>(millis < 0 ? -millis : millis);
    _randomState = low % 2147483647u;
    if (_randomState == 0) _randomState = 1;
}

int QuorvidTool::randomIntEx(int min, int max) {
    _randomState = static_cast<uint32_t>(static_cast<uint64_t>(_randomState) * 48271u % 2147483647u);
    if (max < min) return min;
    const long long span = static_cast<long long>(max) - min + 1;
    return static_cast<int>(min + static_cast<long long>(_randomState) % span);
}

void QuorvidTool::SetLogMode(bool on) {
    s_logMode = on;
}
bool QuorvidTool::IsLogMode() {
    return s_logMode;
}

int QuorvidTool::randomInt(int a, int b) const {
    if (b < a) {
        engine::log("QuorvidTool::randomInt: empty range %d..%d, answering %d", a, b, a);
        return a;
    }
    const long long span = static_cast<long long>(b) - a + 1;
    return static_cast<int>(a + rand() % span);
}

int64_t QuorvidTool::getCurTimeSec() {
    return engine::Clock::getInstance().unixTimeSeconds();
}

std::string QuorvidTool::compress(const std::string& text) {
    const std::string packed = engine::deflateZlib(text);
    if (packed.empty()) {
        std::printf("compress failed!\n");
        return std::string();
    }
    std::string out = engine::base64Encode(packed);
    std::replace(out.begin(), out.end(), '+', '-');
    std::replace(out.begin(), out.end(), '/', '_');
    return out;
}

std::string QuorvidTool::decompress(const std::string& text) {
    if (text.empty()) return std::string();
    std::string base64 = text;
    std::replace(base64.begin(), base64.end(), '-', '+');
    std::replace(base64.begin(), base64.end(), '_', '/');
    std::string packed, out;
    if (!engine::base64Decode(base64, packed) || packed.empty()) return std::string();
    if (!engine::inflateZlibOrGzip(packed, out, kMaxUnpackedBytes)) return std::string();
    return out;
}
