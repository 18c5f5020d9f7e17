#pragma once
// What the engine asks of the Java side: connects the engine's platform
// queries (the application's version text) to the Java bridge. The library's
// load and the application object connect it; calling it again changes nothing.
namespace platform {

// The Java method the application's version text comes from.
constexpr const char* kVersionClass = "org/utils/lib/NativeUtils";
constexpr const char* kVersionMethod = "getVersionName";

void connectEngine();

}  // namespace platform
