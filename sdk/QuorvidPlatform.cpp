#include "QuorvidPlatform.h"

#include <memory>

#include "SingletonRegistry.h"
#include "engine/base/Log.h"
#include "platform/JavaBridge.h"

namespace {

const char kPlatformClass[] = "a/a/a/platform";

// Group B: the signature is composed at call time, and a missing method gets
// a line of its own besides the bridge's.
std::optional<platform::JavaValue> callComposed(const char* method, std::vector<platform::JavaValue> args,
                                                platform::JavaType result) {
    platform::JavaCall call{kPlatformClass, method, platform::JavaSignature::composeFor(args, result),
                            std::move(args)};
    std::optional<platform::JavaValue> answer = platform::JavaBridge::call(call);
    if (!answer) {
        engine::log("QuorvidPlatform: Java method %s.%s%s not found", kPlatformClass, method,
                    call.signature.c_str());
    }
    return answer;
}

}  // namespace

namespace {
std::unique_ptr<QuorvidPlatform>& instanceSlot() {
    static std::unique_ptr<QuorvidPlatform> instance;
    return instance;
}
}  // namespace

QuorvidPlatform* QuorvidPlatform::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidPlatform>();
        REGISTER_SINGLETON_RESET(QuorvidPlatform);
    }
    return slot.get();
}

void QuorvidPlatform::resetForTest() {
    instanceSlot().reset();
}

void QuorvidPlatform::setIntForKey(const std::string& key, int value) {
    platform::JavaBridge::callStaticVoid(kPlatformClass, "setIntForKey", "(Ljava/lang/String;I)V", key,
                                         static_cast<int32_t>(value));
}

int QuorvidPlatform::getIntForKey(const std::string& key, int defaultValue) {
    const auto answer =
        callComposed("getIntForKey", {platform::JavaValue(key), platform::JavaValue(int32_t(defaultValue))},
                     platform::JavaType::Int);
    return answer ? answer->asInt() : 0;
}

std::string QuorvidPlatform::getPackageName() {
    return platform::JavaBridge::callStatic<std::string>(kPlatformClass, "getPackageName",
                                                         "()Ljava/lang/String;", std::string());
}

void QuorvidPlatform::setMultipleTouchEnabled(bool on) {
    callComposed("setMultipleTouchEnabled", {platform::JavaValue(on)}, platform::JavaType::Void);
}

void QuorvidPlatform::setLogMode(bool on) {
    callComposed("setLogMode", {platform::JavaValue(on)}, platform::JavaType::Void);
}
