// Calls into Java: through the host stand-in (recorded, scripted answers,
// fallbacks) and through the JNI of a fake VM.
#include <gtest/gtest.h>

#include "FakeJni.h"
#include "engine/base/Log.h"
#include "platform/HostJavaSide.h"
#include "platform/JavaBridge.h"

using platform::HostJavaSide;
using platform::JavaBridge;
using platform::JavaCall;
using platform::JavaSignature;
using platform::JavaType;
using platform::JavaValue;

namespace {

// Class paths are in the slash form that FindClass takes, without the "L" and ";" of a signature.
constexpr const char* kPlatform = "a/a/a/platform";
constexpr const char* kUtils = "org/utils/lib/NativeUtils";

// With no VM attached, bridge calls go to the HostJavaSide singleton. The tests share it, so it is
// reset before each one; otherwise answers, queued values and recorded calls would leak from test
// to test.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaBridge::attachVM(nullptr);
        HostJavaSide::resetForTest();
    }
    HostJavaSide& java() { return HostJavaSide::getInstance(); }
};

TEST(JavaSignatureTest, ParseAndCompose) {
    struct Case {
        const char* signature;
        bool ok;
        std::vector<JavaType> args;
        JavaType result;
    };
    // The refused rows are, in order, an object type other than String, a list that is not closed,
    // one that is not opened, text after the result type, and a missing result type. Their last
    // two columns only fill the struct and are not compared.
    const Case cases[] = {
        {"()V", true, {}, JavaType::Void},
        {"(Ljava/lang/String;I)Z", true, {JavaType::String, JavaType::Int}, JavaType::Bool},
        {"(Ljava/lang/String;Ljava/lang/String;[BIF)V",
         true,
         {JavaType::String, JavaType::String, JavaType::Bytes, JavaType::Int, JavaType::Float},
         JavaType::Void},
        {"(JD)Ljava/lang/String;", true, {JavaType::Long, JavaType::Double}, JavaType::String},
        {"(Ljava/lang/Object;)V", false, {}, JavaType::Void},
        {"(I", false, {}, JavaType::Void},
        {"I)V", false, {}, JavaType::Void},
        {"()VV", false, {}, JavaType::Void},
        {"()", false, {}, JavaType::Void},
    };
    for (const Case& c : cases) {
        std::vector<JavaType> args;
        JavaType result = JavaType::Void;
        ASSERT_EQ(JavaSignature::parse(c.signature, args, result), c.ok) << c.signature;
        if (!c.ok) continue;
        EXPECT_EQ(args, c.args) << c.signature;
        EXPECT_EQ(result, c.result) << c.signature;
        // Composing what was parsed must give back the same text, so the two directions cannot
        // drift apart.
        EXPECT_EQ(JavaSignature::compose(args, result), c.signature);
    }
    // Here the types come from the C++ values: "k" gives String, 1 gives I, true gives Z and 0.5f
    // gives F.
    EXPECT_EQ(JavaSignature::composeFor({JavaValue("k"), JavaValue(1), JavaValue(true), JavaValue(0.5f)},
                                        JavaType::String),
              "(Ljava/lang/String;IZF)Ljava/lang/String;");
}

TEST_F(HostBridgeTest, RecordsTheCallAndAnswersFromTheScript) {
    java().setAnswer(kPlatform, "getIntForKey", JavaValue(42));
    // The -1 after the signature is the fallback; the Java arguments follow it, "UserDeviceId" for
    // the String and 7 for the I. The scripted 42 equals neither number, so it can only have come
    // from the script.
    const int answer = JavaBridge::callStatic<int32_t>(kPlatform, "getIntForKey", "(Ljava/lang/String;I)I",
                                                       -1, "UserDeviceId", 7);
    EXPECT_EQ(answer, 42);
    // Asserted rather than expected, because the next line indexes the first record.
    ASSERT_EQ(java().calls().size(), 1u);
    const platform::RecordedJavaCall& call = java().calls()[0];
    EXPECT_EQ(call.classPath, kPlatform);
    EXPECT_EQ(call.method, "getIntForKey");
    EXPECT_EQ(call.signature, "(Ljava/lang/String;I)I");
    EXPECT_EQ(call.args, (std::vector<JavaValue>{JavaValue("UserDeviceId"), JavaValue(7)}));
    EXPECT_TRUE(call.found);
}

// Turning the record off must change nothing but the record: the scripted answer, the fallback of
// an absent method and the refusal of a wrongly typed answer are checked over three rounds.
TEST_F(HostBridgeTest, WithoutARecordCallsAreAnsweredAlikeAndNothingIsKept) {
    java().setRecordingCalls(false);
    java().setAnswer(kPlatform, "getIntForKey", JavaValue(42));
    java().setAnswer(kUtils, "showVideo", JavaValue("yes"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(JavaBridge::callStatic<int32_t>(kPlatform, "getIntForKey", "(Ljava/lang/String;I)I", -1,
                                                  "UserDeviceId", 7),
                  42);
        EXPECT_EQ(JavaBridge::callStatic<int32_t>(kUtils, "absentMethod", "()I", -5), -5) << "the fallback";
        EXPECT_FALSE(JavaBridge::callStatic<bool>(kUtils, "showVideo", "()Z", false)) << "a text does not answer Z";
    }
    EXPECT_TRUE(java().calls().empty());
    // None of the nine calls made so far turns up later: with the record on again, the list holds
    // just the one call that follows.
    java().setRecordingCalls(true);
    EXPECT_EQ(JavaBridge::callStatic<int32_t>(kPlatform, "getIntForKey", "(Ljava/lang/String;I)I", -1, "k", 1), 42);
    EXPECT_EQ(java().calls().size(), 1u);
}

TEST_F(HostBridgeTest, MissingMethodAnswersTheFallbackAndIsLogged) {
    engine::LogCapture log;
    struct Case {
        const char* method;
        const char* signature;
        JavaValue fallback;
        std::vector<JavaValue> args;
    };
    const Case cases[] = {
        {"IsNetwork", "()Z", JavaValue(true), {}},
        {"getTotalMemorySize", "()I", JavaValue(-1), {}},
        {"GetCacheDir", "()Ljava/lang/String;", JavaValue("none"), {}},
        {"getLongForKey", "(Ljava/lang/String;)J", JavaValue(int64_t{-5}), {JavaValue("key")}},
    };
    for (const Case& c : cases) {
        const JavaCall call{kUtils, c.method, c.signature, c.args};
        JavaValue got;
        // The fallback's type picks the typed call, so a row goes through the function that fits
        // its signature. In this table only the String row reaches the default branch.
        switch (c.fallback.type()) {
            case JavaType::Bool:
                got = JavaBridge::callBool(call, c.fallback.asBool());
                break;
            case JavaType::Int:
                got = JavaBridge::callInt(call, c.fallback.asInt());
                break;
            case JavaType::Long:
                got = JavaBridge::callLong(call, c.fallback.asLong());
                break;
            default:
                got = JavaBridge::callString(call, c.fallback.asString());
                break;
        }
        EXPECT_EQ(got, c.fallback) << c.method;
    }
    // A void call has no value to fall back on, so its bool result tells whether the method was
    // found.
    EXPECT_FALSE(JavaBridge::callStaticVoid(kUtils, "ShowMoreApp", "()V"));
    // Four rows of the table plus ShowMoreApp make five records, although none of these methods
    // was ever added.
    ASSERT_EQ(java().calls().size(), 5u) << "missing methods are still recorded";
    EXPECT_FALSE(java().calls()[0].found);
    EXPECT_TRUE(log.contains("org/utils/lib/NativeUtils.IsNetwork()Z"));

    // Asked again, it is still recorded and answered, and not logged again.
    const size_t linesBefore = log.lines().size();
    // This is the sixth call but the second for IsNetwork, so the record grows while the number of
    // log lines stays the same.
    EXPECT_TRUE(JavaBridge::callBool(JavaCall{kUtils, "IsNetwork", "()Z", {}}, true));
    EXPECT_EQ(java().calls().size(), 6u);
    EXPECT_EQ(log.lines().size(), linesBefore);
}

// The steady answer is set first on purpose: queued answers are still used before it, in the order
// they were queued. Four calls give 1 and 2 from the queue, then 9 as often as asked.
TEST_F(HostBridgeTest, QueuedAnswersComeFirstThenTheSteadyOne) {
    java().setAnswer(kUtils, "getAppTestType", JavaValue(9));
    java().queueAnswer(kUtils, "getAppTestType", JavaValue(1));
    java().queueAnswer(kUtils, "getAppTestType", JavaValue(2));
    std::vector<int> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(JavaBridge::callStatic<int32_t>(kUtils, "getAppTestType", "()I", 0));
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 9, 9}));
}

TEST_F(HostBridgeTest, AddedMethodAnswersZeroAndVoidCallsAreFound) {
    java().addMethod(kUtils, "getSystemFontScale");
    java().addMethod(kUtils, "SetCurLevel");
    // An added method without a scripted answer gives 0, not the fallback 100; that difference is
    // what tells a method that exists from a missing one.
    EXPECT_EQ(JavaBridge::callStatic<int32_t>(kUtils, "getSystemFontScale", "()I", 100), 0);
    EXPECT_TRUE(JavaBridge::callStaticVoid(kUtils, "SetCurLevel", "(I)V", 12));
    // `at` throws when there is no such record, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(java().callsTo("SetCurLevel").at(0).args.at(0), JavaValue(12));
}

TEST_F(HostBridgeTest, AnswersAndArgumentsThatDoNotFitTheSignatureFail) {
    engine::LogCapture log;
    // The method is found here, but its answer is a text where "()Z" promises a bool, so the call
    // ends in its fallback.
    java().setAnswer(kUtils, "showVideo", JavaValue("yes"));
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kUtils, "showVideo", "()Z", false))
        << "a text does not answer Z";

    java().addMethod(kUtils, "submitScore");
    // Arguments are checked against the signature before the call goes out. Such a call therefore
    // leaves no record, unlike a call to a missing method, which does.
    EXPECT_FALSE(JavaBridge::callStaticVoid(kUtils, "submitScore", "(II)V", 1)) << "one argument for two";
    EXPECT_FALSE(JavaBridge::callStaticVoid(kUtils, "submitScore", "(II)V", 1, "2")) << "text for an int";
    EXPECT_EQ(java().callsTo("submitScore").size(), 0u) << "refused before reaching Java";
    EXPECT_TRUE(log.contains("does not fit"));

    // An int widens to a long, a double narrows to a float.
    java().addMethod(kUtils, "takesLongAndFloat");
    // The arguments are an int for J and a double for F; both conversions are accepted.
    EXPECT_TRUE(JavaBridge::callStaticVoid(kUtils, "takesLongAndFloat", "(JF)V", 3, 0.25));
}

TEST_F(HostBridgeTest, KeyValueStoreAnswersStoredValuesOrDefaults) {
    java().installKeyValueStore(kPlatform);
    const char* getInt = "(Ljava/lang/String;I)I";
    // Two defaults are in play: 0 is the bridge's fallback, while 7 is the Java argument the store
    // returns for an unknown key. Getting 7 shows that the store itself answered.
    EXPECT_EQ(JavaBridge::callStatic<int32_t>(kPlatform, "getIntForKey", getInt, 0, "never", 7), 7);
    JavaBridge::callStaticVoid(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "count", 3);
    EXPECT_EQ(JavaBridge::callStatic<int32_t>(kPlatform, "getIntForKey", getInt, 0, "count", 7), 3);
    // The key was set as an int and is read through the long getter, which answers the same 3.
    EXPECT_EQ(JavaBridge::callStatic<int64_t>(kPlatform, "getLongForKey", "(Ljava/lang/String;)J", int64_t{0},
                                              "count"),
              3);
    // This getter takes no default, so an unknown key gives an empty text. The fallback "x" would
    // mean that the method was not found.
    EXPECT_EQ(
        JavaBridge::callStatic<std::string>(
            kPlatform, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", std::string("x"), "none"),
        "");
    // The fallback is true, so the false must come from the store, its answer for a flag that was
    // never set.
    EXPECT_FALSE(
        JavaBridge::callStatic<bool>(kPlatform, "getBoolForKey", "(Ljava/lang/String;)Z", true, "none"));
    JavaBridge::callStaticVoid(kPlatform, "setBoolForKey", "(Ljava/lang/String;Z)V", "flag", true);
    EXPECT_TRUE(
        JavaBridge::callStatic<bool>(kPlatform, "getBoolForKey", "(Ljava/lang/String;)Z", false, "flag"));
}

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostJavaSide::resetForTest();
        JavaBridge::attachVM(jni.vm());
    }
    // Runs before the `jni` member is destroyed, so the bridge is not left attached to a VM that
    // no longer exists.
    void TearDown() override { JavaBridge::attachVM(nullptr); }
    FakeJni jni;
};

TEST_F(JniBridgeTest, ConvertsArgumentsAndResultsAndReleasesLocals) {
    std::u16string seenText;
    int seenInt = 0;
    std::vector<uint8_t> seenBytes;
    float seenFloat = 0;
    jni.defineStatic("org/utils/lib/PictureUtils", "bitmapScaleByPathOnThread",
                     "(Ljava/lang/String;Ljava/lang/String;[BIF)V")
        .body = [&](const jvalue* a) {
        seenText = jni.stringUnits(a[0].l) + u"|" + jni.stringUnits(a[1].l);
        seenBytes = jni.byteArray(a[2].l);
        seenInt = a[3].i;
        seenFloat = a[4].f;
        return jvalue{};
    };
    jni.defineStatic(kUtils, "getFacebookGameAdContent", "(Ljava/lang/String;)Ljava/lang/String;").body =
        [&](const jvalue* a) {
            // The result is a further local reference, made while the call runs. The bridge has to
            // release it as well, or the count checked at the end is too high.
            jvalue r;
            r.l = jni.newString(jni.stringUnits(a[0].l) + u" \xd83d\xde00");
            return r;
        };

    // Defining methods creates no local references, so later growth in this count comes from the
    // calls themselves.
    const int before = jni.liveLocalRefs();
    EXPECT_TRUE(JavaBridge::callStaticVoid("org/utils/lib/PictureUtils", "bitmapScaleByPathOnThread",
                                           "(Ljava/lang/String;Ljava/lang/String;[BIF)V", "img/b\xc3\xa9",
                                           ".png", platform::JavaBytes{1, 2, 3}, 3, 0.55f));
    // The UTF-8 bytes c3 a9 must arrive as the single unit U+00E9, not as two characters.
    EXPECT_EQ(seenText, u"img/b\u00e9|.png");
    EXPECT_EQ(seenBytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(seenInt, 3);
    EXPECT_FLOAT_EQ(seenFloat, 0.55f);

    // Checks the way back: the surrogate pair d83d de00 that the body appended is U+1F600, which
    // in UTF-8 is the four bytes f0 9f 98 80.
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kUtils, "getFacebookGameAdContent",
                                                  "(Ljava/lang/String;)Ljava/lang/String;", std::string(),
                                                  "GameBackground"),
              "GameBackground \xf0\x9f\x98\x80");
    EXPECT_EQ(jni.liveLocalRefs(), before) << "class, argument and result references released";
    EXPECT_TRUE(HostJavaSide::getInstance().calls().empty()) << "the host stand-in is not used with a VM";
}

// Goes through the ways a call can fail, at the class lookup, at the method lookup and inside the
// method. Each must give the fallback, leave no exception pending and release its references.
TEST_F(JniBridgeTest, MissingClassMethodOrThrowAnswerTheFallbackWithExceptionCleared) {
    engine::LogCapture log;
    // This method is found and invoked; it fails only by leaving an exception pending.
    jni.defineStatic(kUtils, "IsNetwork", "()Z").throws = true;
    jni.defineStatic(kUtils, "getAppTestType", "()I").body = [](const jvalue*) {
        jvalue r;
        r.i = 4;
        return r;
    };
    struct Case {
        const char* what;
        const char* classPath;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {"no such class", "org/nowhere/Missing", "IsNetwork", "()Z"},
        {"no such method", kUtils, "ShowAdForPosition", "()Z"},
        {"same name, other signature", kUtils, "IsNetwork", "(I)Z"},
        {"java threw", kUtils, "IsNetwork", "()Z"},
    };
    const int before = jni.liveLocalRefs();
    for (const Case& c : cases) {
        // Builds as many arguments as the signature needs. Character 1 follows the opening
        // bracket, and the comparison serves as the count: "(I)Z" gets one value, "()Z" none.
        // Otherwise the "(I)Z" row would fail for its arguments and not for the lookup it is meant
        // to test.
        const JavaCall call{c.classPath, c.method, c.signature,
                            std::vector<JavaValue>(c.signature[1] == 'I', JavaValue(1))};
        // The fallback is true because a throwing method returns a zeroed jvalue: if the exception
        // went unnoticed, the answer would be false.
        EXPECT_TRUE(JavaBridge::callBool(call, true)) << c.what;
        // JNI allows only a few calls while an exception is pending, so one left over would spoil
        // whatever the caller does next.
        EXPECT_FALSE(jni.exceptionPending()) << c.what;
    }
    EXPECT_EQ(jni.liveLocalRefs(), before);
    EXPECT_TRUE(log.contains("threw"));
    EXPECT_TRUE(log.contains("class not found"));
    // A normal call after the four failures shows that they left nothing behind that blocks the
    // bridge.
    EXPECT_EQ(JavaBridge::callStatic<int32_t>(kUtils, "getAppTestType", "()I", 0), 4)
        << "the bridge still works";
}

}  // namespace
