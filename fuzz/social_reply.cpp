// A reply of the social server from arbitrary bytes: the envelope gives one of
// its levels, a payload only on success, and never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "components/Guild/WebProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const WebReplyEnvelope envelope = WebReplyEnvelope::read(text);
    if (envelope.level < WebReqErrLevel_Ok || envelope.level > WebReqErrLevel_ServerError) __builtin_trap();
    if (envelope.level != WebReqErrLevel_Ok && !envelope.data.is_null()) __builtin_trap();
    return 0;
}
