#include "platform/EngineConnection.h"

#include <string>

#include "engine/base/Application.h"
#include "platform/JavaBridge.h"

namespace platform {

void connectEngine() {
    engine::Application::setVersionSource([] {
        return JavaBridge::callStatic<std::string>(kVersionClass, kVersionMethod, "()Ljava/lang/String;",
                                                   std::string());
    });
}

}  // namespace platform
