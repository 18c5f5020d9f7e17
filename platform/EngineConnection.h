#pragma once
// What the engine asks of the Java side: connects the engine's platform
// queries (the application's version text, the device's API level) to the
// Java bridge. The library's load and the application object connect it;
// calling it again changes nothing.
namespace platform {

// The Java method the application's version text comes from.
constexpr const char* kVersionClass = "org/utils/lib/NativeUtils";
constexpr const char* kVersionMethod = "getVersionName";

// The engine's Java support class (the device's API level, its device switches).
constexpr const char* kEngineHelperClass = "org/engine/lib/EngineHelper";
// The Java method the device's API level comes from.
constexpr const char* kDeviceApiLevelMethod = "getDeviceApiLevel";

void connectEngine();

}  // namespace platform
