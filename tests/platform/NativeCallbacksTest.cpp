// Calls from Java into the game: the exported natives convert their JNI
// arguments and reach the handler registered under their symbol name.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeJni.h"
#include "engine/base/Log.h"
#include "platform/NativeCallbacks.h"

using platform::JavaValue;
using platform::NativeArgs;
using platform::NativeCallbacks;

extern "C" {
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

class NativeCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override { NativeCallbacks::resetForTest(); }
    void TearDown() override { NativeCallbacks::resetForTest(); }

    // Registers a handler that keeps the arguments of its last call.
    void capture(const std::string& name) {
        NativeCallbacks::setHandler(name, [this, name](const NativeArgs& args) {
            lastName = name;
            last = args;
            ++calls;
        });
    }

    FakeJni jni;
    std::string lastName;
    NativeArgs last;
    int calls = 0;
};

TEST_F(NativeCallbacksTest, NativesReachTheirHandlersWithConvertedArguments) {
    capture("Java_a_a_a_platform_nativeSendMessage2Cpp");
    Java_a_a_a_platform_nativeSendMessage2Cpp(
        jni.env(), nullptr, jni.newString(std::string("NetworkOnChange")), jni.newString(u"caf\u00e9"));
    EXPECT_EQ(last.text(0), "NetworkOnChange");
    EXPECT_EQ(last.text(1), "caf\xc3\xa9");

    capture("Java_org_utils_lib_NativeUtils_nativeSetGameLevelType");
    Java_org_utils_lib_NativeUtils_nativeSetGameLevelType(jni.env(), nullptr, -3);
    EXPECT_EQ(last.size(), 1u);
    EXPECT_EQ(last.integer(0), -3);

    capture("Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError");
    Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(
        jni.env(), nullptr, jni.newString(std::string("key1")), JNI_FALSE, jni.newString(std::string()));
    EXPECT_EQ(last.text(0), "key1");
    EXPECT_FALSE(last.flag(1));
    EXPECT_EQ(last.text(2), "") << "an empty error text still arrives";
    EXPECT_EQ(last.at(2).type(), platform::JavaType::String);

    capture("Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady");
    Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady(
        jni.env(), nullptr, jni.newString(std::string("bid")), 1.5f);
    EXPECT_EQ(last.text(0), "bid");
    EXPECT_FLOAT_EQ(last.real(1), 1.5f);

    capture("Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi");
    Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi(jni.env(), nullptr, nullptr);
    EXPECT_EQ(last.text(0), "") << "a null Java string reads as empty";
    EXPECT_EQ(calls, 5);
}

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
    EXPECT_EQ(jni.byteArray(bytes), (std::vector<uint8_t>{'a', 'b'}));
}

TEST_F(NativeCallbacksTest, WithoutAHandlerACallIsLoggedAndAnswersZero) {
    engine::LogCapture log;
    Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr);
    EXPECT_TRUE(log.contains("Java_org_utils_lib_NativeUtils_onBackKeyPressed"));
    EXPECT_EQ(Java_a_a_a_platform_nativeIsQuorvidHasDeviceId(jni.env(), nullptr), JNI_FALSE);
    jbyteArray bytes = Java_org_utils_lib_PictureUtils_nativegetByteArray(jni.env(), nullptr,
                                                                          jni.newString(std::string("x")));
    ASSERT_NE(bytes, nullptr) << "an empty array, not null";
    EXPECT_TRUE(jni.byteArray(bytes).empty());
}

TEST_F(NativeCallbacksTest, AThrowingHandlerIsLoggedAndStopsAtTheBoundary) {
    engine::LogCapture log;
    NativeCallbacks::setHandler("Java_org_utils_lib_NativeUtils_onBackKeyPressed",
                                [](const NativeArgs&) { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr));
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(NativeCallbacksTest, AHandlerMayReplaceItselfWhileRunning) {
    const std::string name = "Java_org_utils_lib_NativeUtils_onBackKeyPressed";
    int first = 0, second = 0;
    NativeCallbacks::setHandler(name, [&](const NativeArgs&) {
        ++first;
        NativeCallbacks::setHandler(name, [&](const NativeArgs&) { ++second; });
    });
    Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr);
    Java_org_utils_lib_NativeUtils_onBackKeyPressed(jni.env(), nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
