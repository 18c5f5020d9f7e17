// The SDK's Java bridge: every operation reaches its Java method with its
// exact signature and answers Java's value, or its fallback when the method
// is missing; the natives turn Java's messages into engine events.
#include <functional>
#include <string>

#include "QuorvidDelegate.h"
#include "QuorvidFile.h"
#include "QuorvidSdk.h"
#include "SdkTestSupport.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "platform/NativeCallbacks.h"

using platform::JavaValue;

namespace {

// Calls the bridge in both directions against a scripted Java side. Towards Java, the recorded
// calls show the method, signature and arguments of each operation. From Java, messages are
// dispatched as natives and take effect when the director steps a frame, which is why those tests
// bind the engine thread first.
class QuorvidPlatformTest : public SdkTestFixture {
protected:
    // The natives and the director are reset before the base fixture, so no message, listener or
    // view of one test is left for the next.
    void TearDown() override {
        platform::NativeCallbacks::resetForTest();
        engine::Director::resetForTest();
        SdkTestFixture::TearDown();
    }
    // The signature of the latest call. The placeholder can't equal a real signature, so a method
    // that was never called fails the comparison instead of reading from an empty list.
    static std::string lastSignature(const std::string& method) {
        const auto calls = javaSide().callsTo(method);
        return calls.empty() ? std::string("<not called>") : calls.back().signature;
    }
};

// JNI looks a method up by name and signature together, and a wrong signature shows only at run
// time. "()I" takes nothing and returns an int, "(Ljava/lang/String;)Z" takes a string and returns
// a boolean.
TEST_F(QuorvidPlatformTest, FactsComeFromJavaWithTheirSignaturesAndFallBackWhenMissing) {
    struct Case {
        const char* method;
        const char* signature;
        JavaValue javaAnswer;
        // Wraps the result in a JavaValue, so that operations returning strings, ints and booleans
        // fit into one table and one comparison.
        std::function<JavaValue()> call;
        JavaValue fallback;
        bool composedLogLine;  // a missing method of this kind gets a line of its own
    };
    const Case cases[] = {
        {"getAndroidVersion", "()Ljava/lang/String;", "14", [] { return JavaValue(QuorvidPlatform::getAndroidVersion()); }, "", false},
        {"getDeviceResolution", "()Ljava/lang/String;", "1080x2400", [] { return JavaValue(QuorvidPlatform::getDeviceResolution()); }, "", false},
        {"getDeviceName", "()Ljava/lang/String;", "Pixel", [] { return JavaValue(QuorvidPlatform::getDeviceName()); }, "", false},
        {"getCountryCode", "()Ljava/lang/String;", "DE", [] { return JavaValue(QuorvidPlatform::getCountryCode()); }, "", false},
        {"getDeviceCountryCode", "()Ljava/lang/String;", "AT", [] { return JavaValue(QuorvidPlatform::getDeviceCountryCode()); }, "", true},
        {"getScreenOrientation", "()Ljava/lang/String;", "portrait", [] { return JavaValue(QuorvidPlatform::getScreenOrientation()); }, "", false},
        {"getPackageName", "()Ljava/lang/String;", "game.pkg", [] { return JavaValue(QuorvidPlatform::getPackageName()); }, "", false},
        {"getAndroidAPIVersion", "()I", int32_t(34), [] { return JavaValue(int32_t(QuorvidPlatform::getAndroidAPIVersion())); }, int32_t(0), true},
        {"getTotalMemory", "()I", int32_t(4096), [] { return JavaValue(int32_t(QuorvidPlatform::getTotalMemory())); }, int32_t(0), true},
        {"getLocalTimeZoneHour", "()I", int32_t(-5), [] { return JavaValue(int32_t(QuorvidPlatform::getLocalTimeZoneHour())); }, int32_t(0), true},
        {"getAppVersion", "()I", int32_t(42), [] { return JavaValue(int32_t(QuorvidPlatform::getAppVersion())); }, int32_t(0), true},
        {"isNetworkAvailable", "()Z", true, [] { return JavaValue(QuorvidPlatform::isNetworkAvailable()); }, false, true},
        {"isInstalledApp", "(Ljava/lang/String;)Z", true, [] { return JavaValue(QuorvidPlatform::isInstalledApp("x.y")); }, false, false},
        {"getLocalSharedDeviceId", "()Ljava/lang/String;", "sid", [] { return JavaValue(QuorvidPlatform::getLocalSharedDeviceId()); }, "", true},
        {"getGoogleS2SAgent", "()Ljava/lang/String;", "agent", [] { return JavaValue(QuorvidPlatform::getGoogleS2SAgent()); }, "", true},
        {"getUserChannel", "()Ljava/lang/String;", "organic", [] { return JavaValue(QuorvidPlatform::getUserChannel()); }, "", true},
        {"getUserSubChannel", "()Ljava/lang/String;", "sub", [] { return JavaValue(QuorvidPlatform::getUserSubChannel()); }, "", true},
        {"getSubChannel", "()Ljava/lang/String;", "store", [] { return JavaValue(QuorvidPlatform::getSubChannel()); }, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        answer(c.method, c.javaAnswer);
        EXPECT_EQ(c.call(), c.javaAnswer);
        EXPECT_EQ(lastSignature(c.method), c.signature);
        // From here on the same call has to do without its Java method and give the fallback.
        javaSide().removeMethod(QuorvidPlatform::kClassPath, c.method);
        // Started after the removal, so it holds only what the second call logs.
        engine::LogCapture log;
        EXPECT_EQ(c.call(), c.fallback);
        // Checked in both directions: the kinds marked false must not produce this line either.
        EXPECT_EQ(log.contains(std::string("QuorvidPlatform: Java method a/a/a/platform.") + c.method + c.signature),
                  c.composedLogLine);
    }
}

// Two different defaults are at work. For a key that was never stored, the caller's default comes
// back; if the Java getter itself is missing, the answer is 0 and the caller's default is ignored.
TEST_F(QuorvidPlatformTest, TheStoreAnswersDefaultsAndAMissingIntGetterAnswersZero) {
    EXPECT_EQ(QuorvidPlatform::getIntForKey("never", 7), 7);
    EXPECT_EQ(QuorvidPlatform::getStringForKey("never"), "");
    EXPECT_FALSE(QuorvidPlatform::getBoolForKey("never"));
    QuorvidPlatform::setIntForKey("n", -3);
    // The bytes c3 a9 are one letter in UTF-8, so the text shows that characters beyond ASCII
    // survive the way to Java and back.
    QuorvidPlatform::setStringForKey("s", "t\xc3\xa9xt");
    QuorvidPlatform::setBoolForKey("b", true);
    QuorvidPlatform::setLongForKey("l", 2147483647);
    EXPECT_EQ(QuorvidPlatform::getIntForKey("n", 7), -3);
    EXPECT_EQ(QuorvidPlatform::getStringForKey("s"), "t\xc3\xa9xt");
    EXPECT_TRUE(QuorvidPlatform::getBoolForKey("b"));
    EXPECT_EQ(QuorvidPlatform::getLongForKey("l", 0), 2147483647);
    // The same value read without a default argument.
    EXPECT_EQ(QuorvidPlatform::getLongForKey("l"), int64_t{2147483647});
    EXPECT_EQ(lastSignature("setLongForKey"), "(Ljava/lang/String;I)V");
    EXPECT_EQ(lastSignature("setBoolForKey"), "(Ljava/lang/String;Z)V");
    EXPECT_EQ(lastSignature("getStringForKey"), "(Ljava/lang/String;)Ljava/lang/String;");

    javaSide().removeMethod(QuorvidPlatform::kClassPath, "getIntForKey");
    javaSide().removeMethod(QuorvidPlatform::kClassPath, "getLongForKey");
    // The key was never stored and the caller asks for 7, yet the answer is 0.
    EXPECT_EQ(QuorvidPlatform::getIntForKey("never", 7), 0);
    // Here the key does hold a value, but without the getter it can't be reached.
    EXPECT_EQ(QuorvidPlatform::getLongForKey("l", 7), 0);
}

// The Java names don't always follow the C++ ones: UserAdWorthChanged calls
// "EventUserAdWorthChanged", and UserAdWorthTest55555 calls "sendEventUserAdWorthTest55555".
// Renaming either side alone breaks the link without a compile error.
TEST_F(QuorvidPlatformTest, SignalsDialogsAndEventsReachTheirJavaMethods) {
    for (const char* m : {"setGameLaunchFinished", "setLoadingFinished", "setCanShowAdXall", "requestDeviceId",
                          "setLogMode", "setReturnUserGroup", "setMultipleTouchEnabled", "SetGoogleAnalyticsUserID",
                          "showMarket", "showMarketForQuorvid", "forceUpdateGame", "showUpdateGameDialog",
                          "EventUserAdWorthEventAllIn1", "EventUserAdWorthChanged", "EventUserDay0Mins20",
                          "EventUserDay1Login", "sendEventUserAdWorthTest55555", "EventUserLogCustomerEvent",
                          "EventUserAdWorthLogCustomerEvent", "SendGoogleAnalyticsEventLog"}) {
        // Each method has to exist on the scripted Java side beforehand; otherwise the calls below
        // would run into the case of a missing method.
        javaSide().addMethod(QuorvidPlatform::kClassPath, m);
    }
    QuorvidPlatform::setGameLaunchFinished();
    QuorvidPlatform::setLoadingFinished();
    QuorvidPlatform::setCanShowAdXall();
    QuorvidPlatform::requestDeviceId();
    QuorvidPlatform::setLogMode(true);
    QuorvidPlatform::setReturnUserGroup(3);
    QuorvidPlatform::setMultipleTouchEnabled(false);
    QuorvidPlatform::SetGoogleAnalyticsUserID("u1");
    QuorvidPlatform::showMarket("m");
    QuorvidPlatform::showMarketForQuorvid("q");
    QuorvidPlatform::forceUpdateGame("pkg.new");
    QuorvidPlatform::showUpdateGameDialog("pkg.own");
    QuorvidPlatform::UserAdWorthEventAllIn1(5, 0.25f);
    QuorvidPlatform::UserAdWorthChanged(1.5f);
    QuorvidPlatform::UserDay0Mins20();
    QuorvidPlatform::UserDay1Login();
    QuorvidPlatform::UserAdWorthTest55555();
    // Without parameters, Java still receives a valid JSON object, "{}", and not an empty text.
    QuorvidPlatform::UserLogCustomerEvent("empty", {});
    // Given as z before a, but expected as a before z: a json11 object is an ordered map and
    // writes its keys sorted.
    QuorvidPlatform::UserLogCustomerEvent("level", {{"z", json11::Json(1)}, {"a", json11::Json("x")}});
    // This one takes finished text and hands it on as it is, even where it isn't JSON.
    QuorvidPlatform::UserAdWorthLogCustomerEvent("worth", "{raw}");
    QuorvidPlatform::SendGoogleAnalyticsEventLog(4, "{\"e\":1}");

    std::vector<std::string> seen;
    // Turns each call into one line of name, signature and arguments, for instance
    // "setLoadingFinished()V" for a call without arguments.
    for (const auto& call : javaSide().calls()) {
        std::string line = call.method + call.signature;
        for (const JavaValue& arg : call.args) line += " " + arg.describe();
        seen.push_back(line);
    }
    // The arguments are written through describe() as well, so the expectation doesn't depend on
    // how a JavaValue is printed.
    const std::vector<std::string> expected = {
        "setGameLaunchFinished()V",
        "setLoadingFinished()V",
        "setCanShowAdXall()V",
        "requestDeviceId()V",
        "setLogMode(Z)V " + JavaValue(true).describe(),
        "setReturnUserGroup(I)V " + JavaValue(int32_t(3)).describe(),
        "setMultipleTouchEnabled(Z)V " + JavaValue(false).describe(),
        "SetGoogleAnalyticsUserID(Ljava/lang/String;)V " + JavaValue("u1").describe(),
        "showMarket(Ljava/lang/String;)V " + JavaValue("m").describe(),
        "showMarketForQuorvid(Ljava/lang/String;)V " + JavaValue("q").describe(),
        "forceUpdateGame(Ljava/lang/String;)V " + JavaValue("pkg.new").describe(),
        "showUpdateGameDialog(Ljava/lang/String;)V " + JavaValue("pkg.own").describe(),
        "EventUserAdWorthEventAllIn1(IF)V " + JavaValue(int32_t(5)).describe() + " " + JavaValue(0.25f).describe(),
        "EventUserAdWorthChanged(F)V " + JavaValue(1.5f).describe(),
        "EventUserDay0Mins20()V",
        "EventUserDay1Login()V",
        "sendEventUserAdWorthTest55555()V",
        "EventUserLogCustomerEvent(Ljava/lang/String;Ljava/lang/String;)V " + JavaValue("empty").describe() + " " +
            JavaValue("{}").describe(),
        "EventUserLogCustomerEvent(Ljava/lang/String;Ljava/lang/String;)V " + JavaValue("level").describe() + " " +
            JavaValue("{\"a\": \"x\", \"z\": 1}").describe(),
        "EventUserAdWorthLogCustomerEvent(Ljava/lang/String;Ljava/lang/String;)V " + JavaValue("worth").describe() +
            " " + JavaValue("{raw}").describe(),
        "SendGoogleAnalyticsEventLog(ILjava/lang/String;)V " + JavaValue(int32_t(4)).describe() + " " +
            JavaValue("{\"e\":1}").describe(),
    };
    // Comparing the whole list also catches an extra call, a missing one and a changed order. A
    // new call above therefore needs its line at the same place in the expected list.
    EXPECT_EQ(seen, expected);
}

// The answers that stand in for iOS features: the URL encoder hands its text back with the space
// still in it, the bundle id is the Android package name, and the others are empty or 0.
TEST_F(QuorvidPlatformTest, OperationsWithoutAnAndroidCounterpartAnswerFixedValues) {
    answer("getPackageName", "game.pkg");
    EXPECT_EQ(QuorvidPlatform::iosURLEncode("a b"), "a b");
    EXPECT_EQ(QuorvidPlatform::getIOSBundleId(), QuorvidPlatform::getPackageName());
    EXPECT_EQ(QuorvidPlatform::getIOSOpenUUID(), "");
    EXPECT_EQ(QuorvidPlatform::getIOSDateForKey("k"), 0);
    // The package name lookups above were recorded, so the list is emptied before checking that
    // the two logging operations leave no call behind.
    javaSide().clearCalls();
    QuorvidPlatform::logPurchaseEvent(4.99f, "USD");
    QuorvidPlatform::logRewardAdClickEvent();
    EXPECT_TRUE(javaSide().calls().empty());
}

// The event name chooses the listener, and the second text travels as the event's user data.
TEST_F(QuorvidPlatformTest, JavaMessagesBecomeEngineEventsOnceTheViewExists) {
    QuorvidPlatform::registerNatives();
    platform::NativeCallbacks::bindToEngineThread();
    std::vector<std::string> received;
    engine::Director* director = engine::Director::getInstance();
    director->getEventDispatcher()->addCustomEventListener("NetworkOnChange", [&](engine::EventCustom* event) {
        // The user data is a pointer to a std::string, so the text is copied while the event is
        // being handled.
        received.push_back(*static_cast<std::string*>(event->getUserData()));
    });
    platform::NativeCallbacks::dispatch(QuorvidPlatform::kSendMessageNative, {"NetworkOnChange", "early"});
    // Gives the early message a frame in which it could have been delivered.
    director->stepFrame(1.f / 60.f);
    EXPECT_TRUE(received.empty()) << "dropped before the GL view exists";

    director->setOpenGLView(engine::GLView::create("Bubble"));
    platform::NativeCallbacks::dispatch(QuorvidPlatform::kSendMessageNative, {"NetworkOnChange", "wifi"});
    // A name without a listener must pass without effect on the other messages.
    platform::NativeCallbacks::dispatch(QuorvidPlatform::kSendMessageNative, {"nobodyListens", "x"});
    director->stepFrame(1.f / 60.f);
    // Only "wifi" is there, so the early message was dropped for good and not kept until the view
    // existed.
    EXPECT_EQ(received, std::vector<std::string>{"wifi"});
}

// Keeps the texts of the interstitial callback in the order they arrive, so a test can tell one
// delivery from two.
struct RecordingDelegate : QuorvidDelegate {
    std::vector<std::string> texts;
    void quorvidInterstitialAdCallback(std::string text) override { texts.push_back(text); }
};

TEST_F(QuorvidPlatformTest, TheDeviceIdQuestionAndTheInterstitialCallbackReachTheirOwners) {
    QuorvidPlatform::registerNatives();
    platform::NativeCallbacks::bindToEngineThread();
    // Java gets this answer straight from the dispatch: no frame is stepped between storing the id
    // and the second question.
    EXPECT_FALSE(platform::NativeCallbacks::dispatch(QuorvidPlatform::kHasDeviceIdNative, {}).asBool());
    QuorvidFile::getInstance()->setDeviceId("dev-1");
    EXPECT_TRUE(platform::NativeCallbacks::dispatch(QuorvidPlatform::kHasDeviceIdNative, {}).asBool());

    engine::LogCapture log;
    platform::NativeCallbacks::dispatch(QuorvidPlatform::kInterstitialCallbackNative, {"before"});
    // The callback is handled on the next frame, so the log can be searched only after this step.
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    EXPECT_TRUE(log.contains("before the SDK started")) << "no delegate yet: dropped, logged";

    RecordingDelegate delegate;
    // From here on the SDK has a delegate to pass the callback to.
    QuorvidSdk::getInstance()->init(&delegate, 18, 18);
    platform::NativeCallbacks::dispatch(QuorvidPlatform::kInterstitialCallbackNative, {"closed"});
    engine::Director::getInstance()->stepFrame(1.f / 60.f);
    // "before" doesn't turn up here: a callback from the time without a delegate isn't delivered
    // later.
    EXPECT_EQ(delegate.texts, std::vector<std::string>{"closed"});
}

}  // namespace
