// Calls from Java into the game: the exported natives convert their JNI
// arguments and reach the handler registered under their symbol name, on the
// engine thread in the next frame step unless the handler answers at once.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "FakeJni.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "platform/NativeCallbacks.h"

using platform::JavaValue;
using platform::NativeArgs;
using platform::NativeCallbacks;

extern "C" {
// C linkage keeps parameter types out of the symbol, so a prototype here that differs from the
// definition would still link and then pass wrong arguments. Change both sides together.
void Java_a_a_a_platform_nativeSendMessage2Cpp(JNIEnv*, jobject, jstring, jstring);
jboolean Java_a_a_a_platform_nativeIsHasQuorvidInterstitialAd(JNIEnv*, jobject, jstring);
jboolean Java_a_a_a_platform_nativeIsQuorvidHasDeviceId(JNIEnv*, jobject);
void Java_org_utils_lib_NativeUtils_nativeSetGameLevelType(JNIEnv*, jobject, jint);
void Java_org_utils_lib_NativeUtils_onBackKeyPressed(JNIEnv*, jobject);
jbyteArray Java_org_utils_lib_PictureUtils_nativegetByteArray(JNIEnv*, jobject, jstring);
void Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(JNIEnv*, jobject, jstring, jboolean,
                                                                   jstring);
void Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady(JNIEnv*, jobject, jstring, jfloat);
void Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi(JNIEnv*, jobject, jstring);
}

namespace {

// The thread that runs the test body plays the engine thread: a posted call stays queued until the
// test calls stepFrame, which lets a test look at the state before and after delivery.
class NativeCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeCallbacks::resetForTest();
        engine::Director::resetForTest();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // Binding has to follow the director reset, because a new director starts unbound and
        // calls made in that state only wait.
        NativeCallbacks::bindToEngineThread();
    }
    // Handlers capture the fixture or a test's locals by reference. Clearing them here keeps a
    // later call from reaching objects that are already destroyed.
    void TearDown() override {
        NativeCallbacks::resetForTest();
        engine::Director::resetForTest();
    }
    static void stepFrame() { engine::Director::getInstance()->stepFrame(1.f / 60.f); }

    // Registers a handler that keeps the arguments of its last call.
    void capture(const std::string& name) {
        // The name is captured by value because the parameter is gone when the handler runs. Every
        // captured native writes to the same fields, so calls adds up over all registered names.
        NativeCallbacks::setHandler(name, [this, name](const NativeArgs& args) {
            lastName = name;
            last = args;
            ++calls;
        });
    }

    FakeJni jni;
    std::string lastName;
    // A copy of the arguments, so that a test can check them after the handler has returned.
    NativeArgs last;
    int calls = 0;
};

// Five natives take turns, so that strings, an int, a boolean, a float and a null reference each
// pass through the conversion once.
TEST_F(NativeCallbacksTest, NativesReachTheirHandlersWithConvertedArguments) {
    capture("Java_a_a_a_platform_nativeSendMessage2Cpp");
    Java_a_a_a_platform_nativeSendMessage2Cpp(
        jni.env(), nullptr, jni.newString(std::string("NetworkOnChange")), jni.newString(u"caf\u00e9"));
    EXPECT_EQ(calls, 0) << "posted to the next frame step";
    stepFrame();
    EXPECT_EQ(last.text(0), "NetworkOnChange");
    // The Java string holds the single UTF-16 unit 00E9, which becomes the two UTF-8 bytes C3 A9.
    EXPECT_EQ(last.text(1), "caf\xc3\xa9");

    capture("Java_org_utils_lib_NativeUtils_nativeSetGameLevelType");
    // A negative value shows that the sign survives the conversion.
    Java_org_utils_lib_NativeUtils_nativeSetGameLevelType(jni.env(), nullptr, -3);
    stepFrame();
    EXPECT_EQ(last.size(), 1u);
    EXPECT_EQ(last.integer(0), -3);

    capture("Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError");
    Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(
        jni.env(), nullptr, jni.newString(std::string("key1")), JNI_FALSE, jni.newString(std::string()));
    stepFrame();
    EXPECT_EQ(last.text(0), "key1");
    EXPECT_FALSE(last.flag(1));
    EXPECT_EQ(last.text(2), "") << "an empty error text still arrives";
    // The text alone would prove little, since a null string also reads as empty; the type shows
    // that a string value was delivered.
    EXPECT_EQ(last.at(2).type(), platform::JavaType::String);

    capture("Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady");
    Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady(
        jni.env(), nullptr, jni.newString(std::string("bid")), 1.5f);
    stepFrame();
    EXPECT_EQ(last.text(0), "bid");
    EXPECT_FLOAT_EQ(last.real(1), 1.5f);

    capture("Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi");
    // The first nullptr is the calling object, the second is the string argument under test.
    Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi(jni.env(), nullptr, nullptr);
    stepFrame();
    EXPECT_EQ(last.text(0), "") << "a null Java string reads as empty";
    // One delivery for each of the five natives: no earlier call was run again by a later frame
    // step.
    EXPECT_EQ(calls, 5);
}

// Natives with a result cannot wait for a frame, so their handler runs inside the call and no
// stepFrame appears here. Two different arguments rule out a constant answer.
TEST_F(NativeCallbacksTest, ResultsGoBackToJava) {
    NativeCallbacks::setResultHandler(
        "Java_a_a_a_platform_nativeIsHasQuorvidInterstitialAd",
        [](const NativeArgs& args) { return JavaValue(args.text(0) == "home"); });
    EXPECT_EQ(Java_a_a_a_platform_nativeIsHasQuorvidInterstitialAd(jni.env(), nullptr,
                                                                   jni.newString(std::string("home"))),
              JNI_TRUE);
    EXPECT_EQ(Java_a_a_a_platform_nativeIsHasQuorvidInterstitialAd(jni.env(), nullptr,
                                                                   jni.newString(std::string("map"))),
              JNI_FALSE);

    NativeCallbacks::setResultHandler(
        "Java_org_utils_lib_PictureUtils_nativegetByteArray", [](const NativeArgs& args) {
            return JavaValue(platform::JavaBytes(args.text(0).begin(), args.text(0).end()));
        });
    jbyteArray bytes = Java_org_utils_lib_PictureUtils_nativegetByteArray(jni.env(), nullptr,
                                                                          jni.newString(std::string("ab")));
    // Two characters give exactly two bytes, with no terminating zero added.
    EXPECT_EQ(jni.byteArray(bytes), (std::vector<uint8_t>{'a', 'b'}));
}

// Covers the three return kinds: a void native only logs, a boolean answers JNI_FALSE and an array
// comes back empty. The log line is checked with no frame step in between, so the missing handler
// is reported by the call itself.
TEST_F(NativeCallbacksTest, WithoutAHandlerACallIsLoggedAndAnswersZero) {
    engine::LogCapture log;
    Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr);
    EXPECT_TRUE(log.contains("Java_org_utils_lib_NativeUtils_onBackKeyPressed"));
    EXPECT_EQ(Java_a_a_a_platform_nativeIsQuorvidHasDeviceId(jni.env(), nullptr), JNI_FALSE);
    jbyteArray bytes = Java_org_utils_lib_PictureUtils_nativegetByteArray(jni.env(), nullptr,
                                                                          jni.newString(std::string("x")));
    // ASSERT rather than EXPECT, so that a null result ends the test before the next line reads
    // the array.
    ASSERT_NE(bytes, nullptr) << "an empty array, not null";
    EXPECT_TRUE(jni.byteArray(bytes).empty());
}

TEST_F(NativeCallbacksTest, AThrowingHandlerIsLoggedAndStopsAtTheBoundary) {
    engine::LogCapture log;
    NativeCallbacks::setHandler("Java_org_utils_lib_NativeUtils_onBackKeyPressed",
                                [](const NativeArgs&) { throw std::runtime_error("boom"); });
    // This call only queues the handler; the throw happens in the frame step below, which has to
    // contain it.
    EXPECT_NO_THROW(Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr));
    EXPECT_NO_THROW(stepFrame());
    EXPECT_TRUE(log.contains("boom"));
    NativeCallbacks::setResultHandler(
        "Java_a_a_a_platform_nativeIsQuorvidHasDeviceId",
        [](const NativeArgs&) -> JavaValue { throw std::runtime_error("bang"); });
    // A result handler throws inside the native itself. The exception must be caught before it
    // returns to Java, and the caller gets the same zero answer as without a handler.
    EXPECT_EQ(Java_a_a_a_platform_nativeIsQuorvidHasDeviceId(jni.env(), nullptr), JNI_FALSE);
    EXPECT_TRUE(log.contains("bang"));
}

TEST_F(NativeCallbacksTest, AHandlerMayReplaceItselfWhileRunning) {
    const std::string name = "Java_org_utils_lib_NativeUtils_onBackKeyPressed";
    int first = 0, second = 0;
    NativeCallbacks::setHandler(name, [&](const NativeArgs&) {
        ++first;
        // Replaces the stored function while its body is still running, so whoever runs a handler
        // has to keep that function alive until it returns. The first call counts in first, the
        // next one reaches the replacement and counts in second.
        NativeCallbacks::setHandler(name, [&](const NativeArgs&) { ++second; });
    });
    Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr);
    stepFrame();
    Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr);
    stepFrame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(NativeCallbacksTest, CallsFromAJavaThreadRunOnTheEngineThreadInOrder) {
    const std::string name = "Java_a_a_a_platform_nativeSendMessage2Cpp";
    const std::thread::id engineThread = std::this_thread::get_id();
    // Plain variables are enough for received and offThread as long as the handler runs on the
    // engine thread, which is also the thread that reads them.
    std::vector<std::string> received;
    bool offThread = false;
    NativeCallbacks::setHandler(name, [&](const NativeArgs& args) {
        // Or-ing keeps a single wrong delivery visible even if later ones run on the right thread.
        offThread |= std::this_thread::get_id() != engineThread;
        received.push_back(args.text(1));
    });
    // The Java side calls in while the engine thread keeps registering and
    // clearing other handlers and stepping frames.
    constexpr int kCalls = 200;
    std::atomic<bool> done{false};
    std::thread java([&] {
        // The fake VM is the Java thread's alone until it is joined.
        for (int i = 0; i < kCalls; ++i)
            Java_a_a_a_platform_nativeSendMessage2Cpp(jni.env(), nullptr, jni.newString(std::string("msg")),
                                                      jni.newString(std::to_string(i)));
        // Set after the last native has returned, so once the loop sees it all 200 calls have been
        // made.
        done = true;
    });
    // Runs at least three frames even if the Java thread finishes first.
    for (int frame = 0; !done || frame < 3; ++frame) {
        NativeCallbacks::setHandler("Java_org_utils_lib_NativeUtils_onBackKeyPressed",
                                    [](const NativeArgs&) {});
        NativeCallbacks::clearHandler("Java_org_utils_lib_NativeUtils_onBackKeyPressed");
        // Setting and clearing another name must leave this registration alone.
        EXPECT_TRUE(NativeCallbacks::hasHandler(name));
        stepFrame();
    }
    java.join();
    // Calls may have been queued after the loop's last step but before it saw done; this step
    // delivers them.
    stepFrame();
    // ASSERT, because the loop below indexes 200 entries. Message i carries the text of i, so
    // position and content together prove the order.
    ASSERT_EQ(received.size(), size_t(kCalls));
    for (int i = 0; i < kCalls; ++i) EXPECT_EQ(received[size_t(i)], std::to_string(i));
    EXPECT_FALSE(offThread);
}

TEST_F(NativeCallbacksTest, HandlersRegisteredAsAnsweringAtOnceRunOnTheCallingThread) {
    const std::string name = "Java_org_utils_lib_NativeUtils_onBackKeyPressed";
    std::atomic<int> calls{0};
    // Not atomic: the join below orders the write on the Java thread before the read here.
    std::thread::id ranOn;
    NativeCallbacks::setHandler(
        name,
        [&](const NativeArgs&) {
            ranOn = std::this_thread::get_id();
            ++calls;
        },
        NativeCallbacks::Delivery::AtOnce);
    std::thread::id javaThread;
    std::thread java([&] {
        javaThread = std::this_thread::get_id();
        Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr);
    });
    java.join();
    // No frame was stepped, so the count of 1 can only come from the call itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, javaThread);
}

TEST_F(NativeCallbacksTest, CallsBeforeTheEngineIsBoundWaitAndACallWhoseHandlerWentIsDropped) {
    const std::string name = "Java_org_utils_lib_NativeUtils_nativeSetGameLevelType";
    std::vector<int> levels;
    NativeCallbacks::setHandler(name, [&](const NativeArgs& args) { levels.push_back(args.integer(0)); });
    // A new director (a relaunch): unbound until the launch binds again.
    engine::Director::resetForTest();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    Java_org_utils_lib_NativeUtils_nativeSetGameLevelType(jni.env(), nullptr, 1);
    Java_org_utils_lib_NativeUtils_nativeSetGameLevelType(jni.env(), nullptr, 2);
    // A frame step on an unbound director delivers nothing; levels 1 and 2 stay queued.
    stepFrame();
    EXPECT_TRUE(levels.empty());
    NativeCallbacks::bindToEngineThread();
    Java_org_utils_lib_NativeUtils_nativeSetGameLevelType(jni.env(), nullptr, 3);
    stepFrame();
    // The waiting calls come first and in call order, followed by the one made after binding.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));

    engine::LogCapture log;
    Java_org_utils_lib_NativeUtils_nativeSetGameLevelType(jni.env(), nullptr, 4);
    // Level 4 was posted while its handler was registered. The handler is gone when the frame
    // runs, so the call is dropped with a log line and levels keeps its three entries.
    NativeCallbacks::clearHandler(name);
    stepFrame();
    EXPECT_EQ(levels.size(), 3u);
    EXPECT_TRUE(log.contains("dropped"));
}

}  // namespace
