/*
 * Forwards each call to a static Java method of the same name without waiting for a result;
 * answers come back through the handlers that AdSourceUtils::registerNatives sets.
 */
#include "sdk/adsource/AdSourcePlatformUtils.h"

#include "platform/JavaBridge.h"

namespace adsource {

namespace {
void call(const char* method) {
    // The signature means no arguments and no result, in JNI terms.
    platform::JavaBridge::callStaticVoid(AdSourcePlatformUtils::kClassPath, method, "()V");
}
}  // namespace

void AdSourcePlatformUtils::callGoogleReferrerApi() {
    call("callGoogleReferrerApi");
}
void AdSourcePlatformUtils::callFacebookApi_kelvo() {
    call("callFacebookApi_kelvo");
}
void AdSourcePlatformUtils::requestGoogleReferrerBroadcast() {
    call("requestGoogleReferrerBroadcast");
}
void AdSourcePlatformUtils::sendUserRetain() {
    call("sendUserRetain");
}
void AdSourcePlatformUtils::requestServerDate() {
    call("requestServerDate");
}

}  // namespace adsource
