/*
 * Carries the SDK's calls to static methods of one Java class and brings Java's calls back into
 * the engine. Outgoing calls either compose their signature from the argument types or name a
 * fixed one, and a failed call yields an empty string, 0 or false in both groups. Incoming calls
 * reach handlers set by registerNatives(), which dispatch an engine event, answer a question or
 * call the SDK's delegate. The retention methods at the end do not go to Java but to
 * QuorvidRetained.
 */
#include "QuorvidPlatform.h"

#include <memory>

#include "QuorvidFile.h"
#include "QuorvidDelegate.h"
#include "QuorvidRetained.h"
#include "QuorvidSdk.h"
#include "SingletonRegistry.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "platform/JavaBridge.h"
#include "platform/NativeCallbacks.h"

using platform::JavaBridge;
using platform::JavaType;
using platform::JavaValue;

namespace {

const char* const kClass = QuorvidPlatform::kClassPath;

// Group B: the signature is composed at call time, and a missing method gets
// a line of its own besides the bridge's.
std::optional<JavaValue> callComposed(const char* method, std::vector<JavaValue> args, JavaType result) {
    // The order inside the braces matters: a braced list is evaluated left to right, so the
    // signature is composed while args still holds its values and only then are they moved into
    // the call. Moving first would compose a signature for an empty argument list.
    platform::JavaCall call{kClass, method, platform::JavaSignature::composeFor(args, result), std::move(args)};
    std::optional<JavaValue> answer = JavaBridge::call(call);
    // The signature is read from call because args has been moved from by now. It is printed
    // straight after the method name, as in getIntForKey(Ljava/lang/String;I)I, which is the exact
    // form the Java method has to match.
    if (!answer) engine::log("QuorvidPlatform: Java method %s.%s%s not found", kClass, method, call.signature.c_str());
    return answer;
}

// An empty result can mean that Java answered with an empty string or that the call failed; only
// the log tells which.
std::string composedString(const char* method, std::vector<JavaValue> args = {}) {
    const auto answer = callComposed(method, std::move(args), JavaType::String);
    return answer ? answer->asString() : std::string();
}
// A failed call gives 0, which callers cannot tell from a real 0.
int composedInt(const char* method, std::vector<JavaValue> args = {}) {
    const auto answer = callComposed(method, std::move(args), JavaType::Int);
    return answer ? answer->asInt() : 0;
}
// False stands for both a Java false and a failed call.
bool composedBool(const char* method, std::vector<JavaValue> args = {}) {
    const auto answer = callComposed(method, std::move(args), JavaType::Bool);
    return answer && answer->asBool();
}
// The answer is dropped, so the caller never learns of a failure; the log lines are its only
// trace.
void composedVoid(const char* method, std::vector<JavaValue> args = {}) {
    callComposed(method, std::move(args), JavaType::Void);
}

// Group A: fixed signatures; only the bridge logs a failed lookup.
std::string fixedString(const char* method) {
    // The value after the signature is the fallback for a failed call; the Java arguments, if
    // there are some, follow it.
    return JavaBridge::callStatic<std::string>(kClass, method, "()Ljava/lang/String;", std::string());
}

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

// The handlers capture nothing and look up the director, the SDK and the delegate when they are
// called. They therefore do not depend on a QuorvidPlatform instance staying alive, and what they
// need may be created after registration.
void QuorvidPlatform::registerNatives() {
    platform::NativeCallbacks::setHandler(kSendMessageNative, [](const platform::NativeArgs& args) {
        engine::Director* director = engine::Director::getInstance();
        // A message that comes too early is not queued, and Java is not told, so one that matters
        // has to be sent again once the view exists.
        if (!director->getOpenGLView()) {
            engine::log("QuorvidPlatform: message \"%s\" from Java before the GL view exists, dropped",
                        args.text(0).c_str());
            return;
        }
        // Listeners copy what they keep: the text lives until the dispatch returns.
        std::string data = args.text(1);
        // The first text is the event's name and the second its payload. Listeners receive the
        // address of a local std::string as user data, so they must read it as a std::string
        // pointer.
        director->getEventDispatcher()->dispatchCustomEvent(args.text(0), &data);
    });
    // Answered on the calling Java thread: reads only what is safe there.
    platform::NativeCallbacks::setResultHandler(kHasDeviceIdNative, [](const platform::NativeArgs&) {
        // Uses the static method and not QuorvidFile::getInstance(), because the instance belongs
        // to the engine thread.
        return JavaValue(QuorvidFile::hasDeviceIdFromAnyThread());
    });
    platform::NativeCallbacks::setHandler(kInterstitialCallbackNative, [](const platform::NativeArgs& args) {
        // The delegate can be null here; the callback is then dropped and not replayed when the
        // SDK starts.
        QuorvidDelegate* delegate = QuorvidSdk::getInstance()->getQuorvidDelegate();
        if (!delegate) {
            engine::log("QuorvidPlatform: interstitial callback \"%s\" before the SDK started, dropped",
                        args.text(0).c_str());
            return;
        }
        delegate->quorvidInterstitialAdCallback(args.text(0));
    });
}

// ---- device and app facts ----------------------------------------------------

std::string QuorvidPlatform::getAndroidVersion() { return fixedString("getAndroidVersion"); }
std::string QuorvidPlatform::getDeviceResolution() { return fixedString("getDeviceResolution"); }
std::string QuorvidPlatform::getDeviceName() { return fixedString("getDeviceName"); }
std::string QuorvidPlatform::getCountryCode() { return fixedString("getCountryCode"); }
// Calls a different Java method from getCountryCode() above, so the two answers need not agree.
std::string QuorvidPlatform::getDeviceCountryCode() { return composedString("getDeviceCountryCode"); }
std::string QuorvidPlatform::getScreenOrientation() { return fixedString("getScreenOrientation"); }
std::string QuorvidPlatform::getPackageName() { return fixedString("getPackageName"); }
// For this and the numbers below, 0 is also what a failed call returns.
int QuorvidPlatform::getAndroidAPIVersion() { return composedInt("getAndroidAPIVersion"); }
int QuorvidPlatform::getTotalMemory() { return composedInt("getTotalMemory"); }
// Here 0 is a valid answer as well, so a failed call looks like a device in the UTC zone.
int QuorvidPlatform::getLocalTimeZoneHour() { return composedInt("getLocalTimeZoneHour"); }
int QuorvidPlatform::getAppVersion() { return composedInt("getAppVersion"); }
// A failed call counts as no network.
bool QuorvidPlatform::isNetworkAvailable() { return composedBool("isNetworkAvailable"); }
// False means not installed or not answered. The fallback false stands before packageName, which
// is the only argument Java receives.
bool QuorvidPlatform::isInstalledApp(const std::string& packageName) {
    return JavaBridge::callStatic<bool>(kClass, "isInstalledApp", "(Ljava/lang/String;)Z", false, packageName);
}
std::string QuorvidPlatform::getLocalSharedDeviceId() { return composedString("getLocalSharedDeviceId"); }
std::string QuorvidPlatform::getGoogleS2SAgent() { return composedString("getGoogleS2SAgent"); }

std::string QuorvidPlatform::getUserChannel() { return composedString("getUserChannel"); }
std::string QuorvidPlatform::getUserSubChannel() { return composedString("getUserSubChannel"); }
std::string QuorvidPlatform::getSubChannel() { return composedString("getSubChannel"); }

// ---- key-value store -----------------------------------------------------------

void QuorvidPlatform::setIntForKey(const std::string& key, int value) {
    // The cast gives the argument the 32-bit type that the "I" in the signature stands for; the
    // arguments must agree with the signature in number, order and type.
    JavaBridge::callStaticVoid(kClass, "setIntForKey", "(Ljava/lang/String;I)V", key, static_cast<int32_t>(value));
}

// Two defaults are in play: defaultValue is handed to the Java method, while a call that fails
// altogether gives 0. With a default of -1, a failed call therefore still returns 0.
int QuorvidPlatform::getIntForKey(const std::string& key, int defaultValue) {
    return composedInt("getIntForKey", {JavaValue(key), JavaValue(int32_t(defaultValue))});
}

// Despite the name, the value crosses as a 32-bit int, as the "I" in the signature shows.
void QuorvidPlatform::setLongForKey(const std::string& key, int value) {
    JavaBridge::callStaticVoid(kClass, "setLongForKey", "(Ljava/lang/String;I)V", key, static_cast<int32_t>(value));
}

// Selects the Java overload that takes a default and returns an int. As with getIntForKey(), a
// failed call gives 0 and not defaultValue.
int QuorvidPlatform::getLongForKey(const std::string& key, int defaultValue) {
    return JavaBridge::callStatic<int32_t>(kClass, "getLongForKey", "(Ljava/lang/String;I)I", 0, key,
                                           static_cast<int32_t>(defaultValue));
}

// The only store call here that carries 64 bits: leaving out the default selects this overload,
// and "J" is Java's long. Adding a second argument at a call site silently switches to the int
// version above.
int64_t QuorvidPlatform::getLongForKey(const std::string& key) {
    return JavaBridge::callStatic<int64_t>(kClass, "getLongForKey", "(Ljava/lang/String;)J", int64_t{0}, key);
}

void QuorvidPlatform::setStringForKey(const std::string& key, const std::string& value) {
    JavaBridge::callStaticVoid(kClass, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

std::string QuorvidPlatform::getStringForKey(const std::string& key) {
    return JavaBridge::callStatic<std::string>(kClass, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;",
                                               std::string(), key);
}

void QuorvidPlatform::setBoolForKey(const std::string& key, bool value) {
    composedVoid("setBoolForKey", {JavaValue(key), JavaValue(value)});
}

// False also when the call fails, so a flag whose false has consequences cannot be told from an
// unread one.
bool QuorvidPlatform::getBoolForKey(const std::string& key) {
    return composedBool("getBoolForKey", {JavaValue(key)});
}

// ---- launch signals and switches -----------------------------------------------

void QuorvidPlatform::setGameLaunchFinished() { composedVoid("setGameLaunchFinished"); }
void QuorvidPlatform::setLoadingFinished() { JavaBridge::callStaticVoid(kClass, "setLoadingFinished", "()V"); }
void QuorvidPlatform::setCanShowAdXall() { JavaBridge::callStaticVoid(kClass, "setCanShowAdXall", "()V"); }
void QuorvidPlatform::requestDeviceId() { composedVoid("requestDeviceId"); }
void QuorvidPlatform::setLogMode(bool on) { composedVoid("setLogMode", {JavaValue(on)}); }
void QuorvidPlatform::setReturnUserGroup(int group) {
    // The explicit int32_t fixes the type of the JavaValue, and the composed signature follows
    // from that type. Changing it would make the lookup search for a different Java method.
    composedVoid("setReturnUserGroup", {JavaValue(int32_t(group))});
}
void QuorvidPlatform::setMultipleTouchEnabled(bool on) { composedVoid("setMultipleTouchEnabled", {JavaValue(on)}); }
void QuorvidPlatform::SetGoogleAnalyticsUserID(const std::string& id) {
    composedVoid("SetGoogleAnalyticsUserID", {JavaValue(id)});
}

// ---- store page and update dialogs -------------------------------------------

void QuorvidPlatform::showMarket(const std::string& text) {
    // The text goes to Java unchanged, and nothing comes back to say whether a page was opened.
    JavaBridge::callStaticVoid(kClass, "showMarket", "(Ljava/lang/String;)V", text);
}
void QuorvidPlatform::showMarketForQuorvid(const std::string& text) {
    JavaBridge::callStaticVoid(kClass, "showMarketForQuorvid", "(Ljava/lang/String;)V", text);
}
void QuorvidPlatform::forceUpdateGame(const std::string& text) { composedVoid("forceUpdateGame", {JavaValue(text)}); }
void QuorvidPlatform::showUpdateGameDialog(const std::string& text) {
    composedVoid("showUpdateGameDialog", {JavaValue(text)});
}

// ---- conversion and milestone events -------------------------------------------

void QuorvidPlatform::UserAdWorthEventAllIn1(int event, float value) {
    // The Java names differ from the C++ ones: most of this group adds "Event" in front, and the
    // numbered test events add "sendEvent". They are plain strings, so a mismatch shows up only at
    // run time, as a logged failed lookup. The value stays a float because the signature is
    // composed from its type.
    composedVoid("EventUserAdWorthEventAllIn1", {JavaValue(int32_t(event)), JavaValue(value)});
}
void QuorvidPlatform::UserAdWorthChanged(float value) { composedVoid("EventUserAdWorthChanged", {JavaValue(value)}); }
// No time is measured and no repeat is held back in these milestone methods: each call goes to
// Java, so the caller decides when a milestone is reached and that it is reported once.
void QuorvidPlatform::UserDay0Mins20() { composedVoid("EventUserDay0Mins20"); }
void QuorvidPlatform::UserDay0Mins40() { composedVoid("EventUserDay0Mins40"); }
void QuorvidPlatform::UserDay0Mins60() { composedVoid("EventUserDay0Mins60"); }
void QuorvidPlatform::UserDay1Login() { composedVoid("EventUserDay1Login"); }
void QuorvidPlatform::UserDay1Mins120() { composedVoid("EventUserDay1Mins120"); }
void QuorvidPlatform::UserEvery10Mins() { composedVoid("EventUserEvery10Mins"); }
void QuorvidPlatform::UserAdWorthGet0005() { composedVoid("EventUserAdWorthGet0005"); }
void QuorvidPlatform::UserAdWorthTest11111() { composedVoid("sendEventUserAdWorthTest11111"); }
void QuorvidPlatform::UserAdWorthTest22222() { composedVoid("sendEventUserAdWorthTest22222"); }
void QuorvidPlatform::UserAdWorthTest33333() { composedVoid("sendEventUserAdWorthTest33333"); }
void QuorvidPlatform::UserAdWorthTest44444() { composedVoid("sendEventUserAdWorthTest44444"); }
void QuorvidPlatform::UserAdWorthTest55555() { composedVoid("sendEventUserAdWorthTest55555"); }

// ---- custom events and analytics -------------------------------------------------

void QuorvidPlatform::UserLogCustomerEvent(const std::string& name,
                                           const std::map<std::string, json11::Json>& fields) {
    // The fields become one JSON object, in the map's key order and not the order of insertion: b
    // = 1 and a = "x" are sent as {"a": "x", "b": 1}. An empty map is sent as {}.
    const json11::Json object{json11::Json::object(fields.begin(), fields.end())};
    composedVoid("EventUserLogCustomerEvent", {JavaValue(name), JavaValue(object.dump())});
}
void QuorvidPlatform::UserAdWorthLogCustomerEvent(const std::string& name, const std::string& text) {
    // Unlike UserLogCustomerEvent(), this sends the text as given, so any formatting is up to the
    // caller.
    composedVoid("EventUserAdWorthLogCustomerEvent", {JavaValue(name), JavaValue(text)});
}
void QuorvidPlatform::SendGoogleAnalyticsEventLog(int type, const std::string& record) {
    composedVoid("SendGoogleAnalyticsEventLog", {JavaValue(int32_t(type)), JavaValue(record)});
}

// ---- retention facade -------------------------------------------------------------

void QuorvidPlatform::setReturnIntSpareListForIndex(int index, int value) {
    // No Java call is made here; the index and value are passed on unchecked to the retention
    // object.
    QuorvidRetained::getInstance()->setIntSpare(index, value);
}
void QuorvidPlatform::setReturnLevelType(int type) { QuorvidRetained::getInstance()->setLevelType(type); }
void QuorvidPlatform::resetReturnSendDay() { QuorvidRetained::getInstance()->resetSendDay(); }
// The send day is reset before the request, so that handSendRequest() already runs with the reset
// value. resetReturnSendDay() does the first step alone.
void QuorvidPlatform::handSendReturnRequest() {
    QuorvidRetained* retained = QuorvidRetained::getInstance();
    retained->resetSendDay();
    retained->handSendRequest();
}
