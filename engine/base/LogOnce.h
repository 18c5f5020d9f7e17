#pragma once
// A warning that may repeat (the same fault met once per bubble, once per
// turn): logged the first time its key comes only. The keys are kept beside the
// missing assets' names: resetMissingAssetLog() and a new LogCapture forget
// both.
#include <string>

namespace engine {

void logOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
