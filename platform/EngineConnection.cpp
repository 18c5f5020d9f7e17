/*
 * Registers two functions with the engine, each of which makes its Java call anew when run and
 * keeps no answer.
 */
#include "platform/EngineConnection.h"

#include <optional>
#include <string>

#include "engine/base/Application.h"
#include "platform/JavaBridge.h"

namespace platform {

void connectEngine() {
    engine::Application::setVersionSource([] {
        return JavaBridge::callStatic<std::string>(kVersionClass, kVersionMethod, "()Ljava/lang/String;",
                                                   std::string());
    });
    engine::Application::setDeviceApiLevelSource([]() -> std::optional<int> {
        const std::optional<JavaValue> level =
            JavaBridge::call(JavaCall{kEngineHelperClass, kDeviceApiLevelMethod, "()I", {}});
        // A failed call or an answer of another type gives no level at all, so the engine can tell
        // it from a real number.
        if (!level || level->type() != JavaType::Int) return std::nullopt;
        return level->asInt();
    });
}

}  // namespace platform
