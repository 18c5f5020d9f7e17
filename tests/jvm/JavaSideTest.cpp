// The Java side under a real JVM: stand-in Java classes (tests/jvm/java) with
// the methods and natives the game has, and the game's shared library loaded
// by Java as the app does. One VM per process, started by the first test.
#include <gtest/gtest.h>
#include <jni.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AppSingletons.h"
#include "GameBridge.h"
#include "QuorvidAd/layer/AdAdapterBanner.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidPlatform.h"
#include "QuorvidSdk.h"
#include "components/PromptBox/AdPromptController.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "platform/JavaBridge.h"
#include "platform/JavaValue.h"
#include "platform/NativeCallbacks.h"
#include "sdk/adsource/AdSourceData.h"
#include "sdk/adsource/AdSourcePlatformUtils.h"
#include "VXPlantformController.h"

namespace {

// Set once by SetUpTestSuite and kept until the process ends. The helpers below use it without a
// null check, so they may run only after the suite setup has created the VM.
JavaVM* g_vm = nullptr;

// GetEnv answers only for a thread attached to the VM. The thread that created the VM is attached,
// so the helpers work on the test thread; on an unattached one this would return null.
JNIEnv* env() {
    JNIEnv* e = nullptr;
    g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    return e;
}

// NewString takes UTF-16 units and their count, so a letter outside the basic plane counts as two:
// u"v\U0001F600" has size 3. The result is a local reference, and since the tests do not run
// inside a Java call, nothing frees it on return.
jstring javaText(const std::u16string& text) {
    return env()->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

// Calls a static method of the test's harness class; fails the test on a Java exception.
template <class... Args>
void callHarness(const char* method, const char* signature, Args... args) {
    JNIEnv* e = env();
    jclass cls = e->FindClass("harness/JavaSide");
    // ASSERT macros return from the function, which is why this helper is void. They end only the
    // helper: the calling test carries on with its next line.
    ASSERT_NE(cls, nullptr);
    jmethodID id = e->GetStaticMethodID(cls, method, signature);
    ASSERT_NE(id, nullptr) << method;
    // The arguments travel as C varargs with no conversion to the signature, so each must already
    // have the JNI type it names: jint for I, a jstring for a String, and a double for F.
    e->CallStaticVoidMethod(cls, id, args...);
    // Most JNI calls are not allowed while an exception is pending, so it is printed and cleared
    // before the failure is reported.
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        FAIL() << method << " threw";
    }
    e->DeleteLocalRef(cls);
}

// Returns a value, so the ASSERT macros cannot be used here. The caller must name an existing
// static method of the harness that takes one String and returns a boolean.
jboolean callHarnessBool(const char* method, const char* signature, jstring arg) {
    JNIEnv* e = env();
    jclass cls = e->FindClass("harness/JavaSide");
    const jboolean answer =
        e->CallStaticBooleanMethod(cls, e->GetStaticMethodID(cls, method, signature), arg);
    e->DeleteLocalRef(cls);
    return answer;
}

// The calls the stand-ins recorded since the last time, one per line.
std::string recordedCalls() {
    JNIEnv* e = env();
    jclass cls = e->FindClass("harness/Recorder");
    auto text = static_cast<jstring>(
        e->CallStaticObjectMethod(cls, e->GetStaticMethodID(cls, "take", "()Ljava/lang/String;")));
    const char* chars = e->GetStringUTFChars(text, nullptr);  // ASCII: texts come as code points
    // Copied before the release below, after which the characters may no longer be read.
    std::string calls(chars);
    e->ReleaseStringUTFChars(text, chars);
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(cls);
    return calls;
}

void throwNextCallOf(const char* method) {
    JNIEnv* e = env();
    jclass cls = e->FindClass("harness/Recorder");
    jstring name = e->NewStringUTF(method);
    e->CallStaticVoidMethod(cls, e->GetStaticMethodID(cls, "throwNextCallOf", "(Ljava/lang/String;)V"), name);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
}

class JavaSideTest : public ::testing::Test {
protected:
    // gtest runs this once before the first test of the suite. The tests in the named and unnamed
    // scopes below all use this one fixture type, so they share the VM and the loaded library.
    static void SetUpTestSuite() {
        // The VM option holds a bare pointer into this string, so the string must live until
        // JNI_CreateJavaVM has returned.
        std::string classPath = std::string("-Djava.class.path=") + JVM_CLASS_PATH;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xss2m"), nullptr}};
        // Zeroed, so ignoreUnrecognized is false and an option the VM does not know makes its
        // creation fail instead of being skipped.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        // Must equal the number of entries in options; an entry added there without raising this
        // is not passed to the VM.
        args.nOptions = 2;
        args.options = options;
        JNIEnv* e = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args), JNI_OK);
        // As the app does: Java loads the library, whose JNI_OnLoad attaches the VM.
        jstring path = e->NewStringUTF(GAME_LIBRARY_PATH);
        callHarness("loadGame", "(Ljava/lang/String;)V", path);
        e->DeleteLocalRef(path);
    }
    void SetUp() override {
        // Java loaded the library, yet the test asks its own view of JavaBridge. Equal pointers
        // show that both use the same bridge state, without which no later call would reach this
        // VM.
        ASSERT_EQ(platform::JavaBridge::getVM(), g_vm) << "JNI_OnLoad attached the VM";
        engine::Director::resetForTest();
        platform::NativeCallbacks::resetForTest();
        // Makes the test's thread the engine thread, so a native called from Java takes effect
        // when this thread steps a frame.
        platform::NativeCallbacks::bindToEngineThread();
        // Throws away what loading or an earlier test recorded, so that each test can compare the
        // whole record.
        recordedCalls();
    }
    // Handlers set in the tests capture local vectors by reference. Those are gone once the test
    // body returns, so no handler may run from here on. gtest also calls this after a failed
    // ASSERT in the body.
    void TearDown() override {
        platform::NativeCallbacks::resetForTest();
        engine::Director::resetForTest();
    }
    // Natives without a result are queued, so a test must step a frame between the Java call and
    // the check of its effect.
    static void stepFrame() { engine::Director::getInstance()->stepFrame(1.f / 60.f); }
};

// Handlers are registered under the exported JNI symbol of the native method, so this text has to
// match that symbol exactly.
constexpr const char* kSendMessage = "Java_a_a_a_platform_nativeSendMessage2Cpp";

TEST_F(JavaSideTest, GameCallsReachJavaWithTheirArgumentsAndAnswers) {
    // Text with a letter outside the basic plane, which modified UTF-8 would mangle.
    const std::string key = "\xe6\xb3\xa1-\xc3\xbc-\xf0\x9f\x98\x80";  // 泡-ü-😀
    QuorvidPlatform::setIntForKey(key, -7);
    EXPECT_EQ(QuorvidPlatform::getIntForKey("abc", 5), 305);
    EXPECT_EQ(QuorvidPlatform::getPackageName(),
              "game.fizzlemarch.puzzle.\xe6\xb3\xa1\xc3\xbc\xf0\x9f\x98\x80");
    PushNotificationInfo info;
    // Too large for 32 bits: cut to an int it would arrive as 705032704, so the record below shows
    // that the delay crosses as a Java long.
    info.delay = 5000000000LL;
    info.title = "Lives";
    info.body = "\xe2\x9d\xa4 full";
    info.key = "lives";
    info.count = 3;
    info.flag = true;
    pushTimeInterval(info);
    // The argument types have to follow the signature in order: two strings, a byte array, an int
    // and a float. The leading 0x00 shows that the array goes by length and not up to a zero; 0x80
    // and 0xff are negative as Java bytes but must keep their bits.
    EXPECT_TRUE(platform::JavaBridge::callStaticVoid(
        "org/utils/lib/PictureUtils", "bitmapScaleByPathOnThread",
        "(Ljava/lang/String;Ljava/lang/String;[BIF)V", std::string("bg"), std::string(".png"),
        platform::JavaBytes{0x00, 0x7f, 0x80, 0xff}, int32_t(4), 0.5f));
    // The recorder writes non-ASCII letters as code points. The UTF-8 bytes c3 bc become fc, and
    // the emoji appears as the single 1f600, not as two surrogate halves, which shows that the
    // pair arrived whole.
    EXPECT_EQ(recordedCalls(),
              "setIntForKey(\"\\u{6ce1}-\\u{fc}-\\u{1f600}\", -7)\n"
              "getIntForKey(\"abc\", 5)\n"
              "getPackageName()\n"
              "pushTimeInterval(5000000000, \"Lives\", \"\\u{2764} full\", \"lives\", 3, true)\n"
              "bitmapScaleByPathOnThread(\"bg\", \".png\", [007f80ff], 4, 0.5)");
}

TEST_F(JavaSideTest, TheSdkPlatformOperationsMatchTheirJavaSignatures) {
    EXPECT_EQ(QuorvidPlatform::getAndroidVersion(), "14");
    EXPECT_EQ(QuorvidPlatform::getDeviceName(), "Pixel \xc3\xa9");
    EXPECT_EQ(QuorvidPlatform::getDeviceCountryCode(), "AT");
    EXPECT_EQ(QuorvidPlatform::getAndroidAPIVersion(), 34);
    EXPECT_EQ(QuorvidPlatform::getLocalTimeZoneHour(), -5);
    EXPECT_EQ(QuorvidPlatform::getAppVersion(), 42);
    EXPECT_TRUE(QuorvidPlatform::isNetworkAvailable());
    EXPECT_TRUE(QuorvidPlatform::isInstalledApp("game.other"));
    EXPECT_EQ(QuorvidPlatform::getUserChannel(), "organic");
    // The forms with and without a default are separate Java calls, as the record shows: one has
    // two arguments, the other only the key.
    EXPECT_EQ(QuorvidPlatform::getLongForKey("k", 6), 7);
    // 1 << 40 does not fit in 32 bits, so an answer read as an int would fail here. The int64_t
    // matters in the test too, since shifting a plain int that far is undefined.
    EXPECT_EQ(QuorvidPlatform::getLongForKey("k"), int64_t{1} << 40);
    QuorvidPlatform::setStringForKey("s", "v");
    QuorvidPlatform::setBoolForKey("b", true);
    EXPECT_FALSE(QuorvidPlatform::getBoolForKey("b"));
    QuorvidPlatform::setGameLaunchFinished();
    QuorvidPlatform::forceUpdateGame("game.next");
    // The Java method names differ from the C++ ones in the next calls: this one is recorded as
    // EventUserAdWorthEventAllIn1, and the test event after it gets the prefix sendEvent.
    QuorvidPlatform::UserAdWorthEventAllIn1(3, 0.5f);
    QuorvidPlatform::UserAdWorthTest11111();
    // An empty second argument reaches Java as the text {}, not as null or an empty string.
    QuorvidPlatform::UserLogCustomerEvent("e", {});
    QuorvidPlatform::SendGoogleAnalyticsEventLog(2, "{}");
    EXPECT_EQ(recordedCalls(),
              "getAndroidVersion()\n"
              "getDeviceName()\n"
              "getDeviceCountryCode()\n"
              "getAndroidAPIVersion()\n"
              "getLocalTimeZoneHour()\n"
              "getAppVersion()\n"
              "isNetworkAvailable()\n"
              "isInstalledApp(\"game.other\")\n"
              "getUserChannel()\n"
              "getLongForKey(\"k\", 6)\n"
              "getLongForKey(\"k\")\n"
              "setStringForKey(\"s\", \"v\")\n"
              "setBoolForKey(\"b\", true)\n"
              "getBoolForKey(\"b\")\n"
              "setGameLaunchFinished()\n"
              "forceUpdateGame(\"game.next\")\n"
              "EventUserAdWorthEventAllIn1(3, 0.5)\n"
              "sendEventUserAdWorthTest11111()\n"
              "EventUserLogCustomerEvent(\"e\", \"{}\")\n"
              "SendGoogleAnalyticsEventLog(2, \"{}\")");
}

TEST_F(JavaSideTest, AJavaExceptionIsClearedLoggedAndAnswersTheFallback) {
    throwNextCallOf("getSystemFontScale");
    // Has to exist before the failing call, since it can hold only what is logged during its
    // lifetime.
    engine::LogCapture log;
    const int32_t answer = platform::JavaBridge::callStatic<int32_t>("org/utils/lib/NativeUtils",
                                                                     "getSystemFontScale", "()I", 100);
    // Java would answer 130, so 100 can only be the fallback.
    EXPECT_EQ(answer, 100);
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_TRUE(log.contains("getSystemFontScale")) << "the failed call is logged";
    EXPECT_TRUE(log.contains("exception"));
    // The next call goes through as usual.
    EXPECT_EQ(platform::JavaBridge::callStatic<int32_t>("org/utils/lib/NativeUtils", "getSystemFontScale",
                                                        "()I", 100),
              130);
    // A method the Java side lacks answers the fallback too, with nothing pending.
    EXPECT_EQ(
        platform::JavaBridge::callStatic<int32_t>("org/utils/lib/NativeUtils", "noSuchMethod", "()I", -1),
        -1);
    // Looking up a missing method makes JNI raise NoSuchMethodError, so this path has an exception
    // to clear as well, even though no Java method ran.
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JavaSideTest, NativeCallbacksReachTheirHandlersWithTheirArguments) {
    std::vector<std::string> received;
    platform::NativeCallbacks::setHandler(kSendMessage, [&](const platform::NativeArgs& args) {
        received.push_back(args.text(0) + "=" + args.text(1));
    });
    // Java waits for the answer of this native, so its handler runs within the call; the two
    // checks at the end need no frame step. In the literal, the hex escape ends at the t only
    // because t is no hex digit; a letter from a to f there would be swallowed by the escape.
    platform::NativeCallbacks::setResultHandler(
        "Java_a_a_a_platform_nativeIsHasQuorvidInterstitialAd",
        [](const platform::NativeArgs& args) { return platform::JavaValue(args.text(0) == "\xc3\xa9tage"); });

    callHarness("sendMessage", "(Ljava/lang/String;Ljava/lang/String;)V", javaText(u"k\u00e9y"),
                javaText(u"v\U0001F600"));
    EXPECT_TRUE(received.empty()) << "posted to the next frame step";
    stepFrame();
    // The two UTF-16 halves of the emoji come out as one four-byte UTF-8 sequence, f0 9f 98 80,
    // not as two three-byte ones.
    EXPECT_EQ(received, (std::vector<std::string>{"k\xc3\xa9y=v\xf0\x9f\x98\x80"}));

    EXPECT_TRUE(callHarnessBool("hasInterstitialAd", "(Ljava/lang/String;)Z", javaText(u"\u00e9tage")));
    EXPECT_FALSE(callHarnessBool("hasInterstitialAd", "(Ljava/lang/String;)Z", javaText(u"other")));
}

TEST_F(JavaSideTest, CallsFromAJavaThreadRunOnTheEngineThread) {
    std::vector<std::thread::id> ranOn;
    std::vector<std::string> received;
    platform::NativeCallbacks::setHandler(kSendMessage, [&](const platform::NativeArgs& args) {
        ranOn.push_back(std::this_thread::get_id());
        received.push_back(args.text(0));
    });
    // Both calls are made before any frame step, so the test also covers that queued calls keep
    // their order. The second text is unused but must be passed, as the native takes two strings.
    callHarness("sendMessageFromJavaThread", "(Ljava/lang/String;Ljava/lang/String;)V", javaText(u"first"),
                javaText(u""));
    callHarness("sendMessageFromJavaThread", "(Ljava/lang/String;Ljava/lang/String;)V", javaText(u"second"),
                javaText(u""));
    EXPECT_TRUE(received.empty()) << "nothing runs on the Java thread";
    stepFrame();
    EXPECT_EQ(received, (std::vector<std::string>{"first", "second"}));
    // One entry per call, both equal to the test's own thread, which SetUp bound as the engine
    // thread.
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
}

// The recorded calls to the store's methods only, one per line.
std::string storeCalls() {
    // Taking the record empties it, so calls to other methods are dropped here and cannot be
    // checked afterwards.
    std::string kept;
    size_t start = 0;
    const std::string all = recordedCalls();
    // The last line has no newline: end becomes all.size(), start moves one past it and the loop
    // stops. An empty record gives a single pass with an empty line, which matches nothing, so the
    // result is empty.
    while (start <= all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(start, end - start);
        for (const char* method : {"purchaseProduct(", "queryUnfinishedPurchases(", "finishPurchase("}) {
            // rfind with position 0 tests for a prefix without searching further. The bracket in
            // each name keeps out methods whose names merely begin the same way.
            if (line.rfind(method, 0) == 0) kept += (kept.empty() ? "" : "\n") + line;
        }
        start = end + 1;
    }
    return kept;
}

TEST_F(JavaSideTest, ARealMoneyPurchaseGoesToTheStoreAndIsGrantedOnceOnItsAnswer) {
    // The game on the sample data, its saves in a fresh folder.
    std::string folder = "/tmp/test_jvm_shop_XXXXXX";
    // mkdtemp replaces the X letters in place, so from here on folder holds the real name.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string library = GAME_LIBRARY_PATH;
    resetAppSingletons();
    // The sample data lies beside the library: for /out/libgame.so this gives /out/data. The paths
    // are set after the reset and before the first module is fetched, so the modules start on this
    // data and the fresh saves.
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(library.substr(0, library.rfind('/')) +
                                                              "/data");
    engine::FileUtils::getInstance()->setWritablePath(folder + "/writable/");
    engine::UserDefault::setFilePath(folder + "/UserDefault.xml");
    // Valid only until the next resetAppSingletons; after that the test fetches the module anew
    // instead of using this pointer.
    ItemModule* inventory = ItemModule::getInstance();

    ShopModule::getInstance()->purchase(2, 0);  // 2500 coins at $ 4.99
    // The first order gets the id 1, the next purchase 2. The Java answers below name the order by
    // that id, not by the product row.
    EXPECT_EQ(storeCalls(), "purchaseProduct(\"1\", 2, 4.99)");
    EXPECT_EQ(inventory->getGoldCoins(), 0);
    for (int answers = 0; answers < 2; ++answers) {  // the store answers twice
        // The braces turn the enum value into a jint, the type the varargs call expects for I.
        callHarness("answerPurchase", "(Ljava/lang/String;I)V", javaText(u"1"), jint{PurchaseResult_Success});
        stepFrame();
        // Holds in both rounds: the second answer for order 1 must leave the coins at 2500 and the
        // count at 1. The store is still told finished each time, and since storeCalls empties the
        // record, each round sees only its own call.
        EXPECT_EQ(inventory->getGoldCoins(), 2500);
        EXPECT_EQ(ShopModule::getInstance()->getPurchaseCnt(2), 1);
        EXPECT_EQ(storeCalls(), "finishPurchase(\"1\")") << "told finished once the grant is saved";
    }
    ShopModule::getInstance()->purchase(2, 0);
    callHarness("answerPurchase", "(Ljava/lang/String;I)V", javaText(u"2"), jint{PurchaseResult_Cancelled});
    stepFrame();
    EXPECT_EQ(inventory->getGoldCoins(), 2500) << "a cancel grants nothing";
    EXPECT_EQ(ShopModule::getInstance()->getOpenOrderCount(), 0);
    // Clears what the cancelled purchase recorded, so the check after the relaunch sees only the
    // relaunch's own calls.
    recordedCalls();

    // A purchase paid while the game was away: the next launch asks, the store
    // hands it over from its own thread, and it is granted and finished.
    callHarness("storeHolds", "(Ljava/lang/String;II)V", javaText(u"3"), jint{7},
                jint{PurchaseResult_Success});
    // Plays the part of a relaunch: the modules are dropped and built again, so what they know of
    // the first purchase has to come from the saves.
    resetAppSingletons();
    ShopModule::getInstance()->askForUnfinishedPurchases();  // as the launch does
    stepFrame();
    // 2500 from the saved first purchase plus 1500 from this one, so the check also covers that
    // the earlier grant survived the relaunch.
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 4000) << "row 7: 1500 coins";
    EXPECT_EQ(ShopModule::getInstance()->getPurchaseCnt(7), 1);
    EXPECT_EQ(storeCalls(), "queryUnfinishedPurchases()\nfinishPurchase(\"3\")");
    ShopModule::getInstance()->askForUnfinishedPurchases();
    stepFrame();
    EXPECT_EQ(storeCalls(), "queryUnfinishedPurchases()") << "a finished purchase is not delivered again";
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 4000);

    // The modules go first, while their save folder still exists. FileUtils is reset last because
    // it is needed to remove the folder.
    resetAppSingletons();
    engine::UserDefault::resetForTest();
    engine::FileUtils::getInstance()->removeDirectory(folder + "/");
    engine::FileUtils::resetForTest();
}

}  // namespace

TEST_F(JavaSideTest, AdUnitsCallTheJavaAdLayerByTheirSignaturesAndItsNativesReachThem) {
    QuorvidSdk::getInstance();  // registers the ad natives, as the launch does
    ad::AdAdapterFactory::resetForTest();
    ad::AdBidderFactory::resetForTest();
    // The factory returns the base type; the cast holds because this ad type creates a banner
    // adapter. The test does not own the pointer, which is good only until the factory is reset at
    // the end.
    auto* banner = static_cast<ad::AdAdapterBanner*>(
        ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(ad::AdType_Banner_Admob, "B-Admob", "B-Admob"));
    ad::AdBidder* bidder =
        ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial, "facebook", "I-FbBid");
    banner->preload();
    // The names shift between the two sides: showBanner calls Java's show, while visibleShow calls
    // showBanner and visibleHide calls hideBanner.
    banner->showBanner(nullptr);
    banner->visibleShow();
    banner->visibleHide();
    banner->nativeAdShow();
    banner->nativeAdClicked();
    banner->nativeAdClosed();
    banner->nativeAdChoiceClicked();
    bidder->requestPrice(nullptr);
    // The two init lines come from creating the adapter and the bidder above, before any method
    // was called on them.
    EXPECT_EQ(recordedCalls(),
              "init(\"B-Admob\", \"B-Admob\", 400)\n"
              "init(\"I-FbBid\", \"I-FbBid\", 109)\n"
              "preload(\"B-Admob\")\n"
              "show(\"B-Admob\")\n"
              "showBanner(\"B-Admob\")\n"
              "hideBanner(\"B-Admob\")\n"
              "nativeAdShow(\"B-Admob\")\n"
              "nativeAdClicked(\"B-Admob\")\n"
              "nativeAdClosed(\"B-Admob\")\n"
              "nativeAdChoiceClicked(\"B-Admob\")\n"
              "bidQueryPrice(\"I-FbBid\")");

    jstring key = env()->NewStringUTF("B-Admob");
    callHarness("adLoaded", "(Ljava/lang/String;)V", key);
    stepFrame();
    EXPECT_EQ(banner->getLoadState(), ad::AdLoadState_Loaded);
    jstring error = env()->NewStringUTF("no fill");
    // The error arrives for a banner that has already loaded, and the state must still change to
    // failed.
    callHarness("adLoadError", "(Ljava/lang/String;ZLjava/lang/String;)V", key, JNI_TRUE, error);
    stepFrame();
    EXPECT_EQ(banner->getBannerState(), ad::AdBannerState_Failed);
    jstring bidKey = env()->NewStringUTF("I-FbBid");
    // A float travels through C varargs as a double, and JNI reads it as one for F. 1.5 is exact
    // in both types, so nothing is lost on the way.
    callHarness("priceReady", "(Ljava/lang/String;F)V", bidKey, static_cast<jdouble>(1.5f));
    stepFrame();
    EXPECT_EQ(bidder->bidState, ad::AdBidState_PriceReady);
    EXPECT_FLOAT_EQ(bidder->price, 1.5f);
    env()->DeleteLocalRef(key);
    env()->DeleteLocalRef(error);
    env()->DeleteLocalRef(bidKey);
    ad::AdBidderFactory::resetForTest();
    ad::AdAdapterFactory::resetForTest();
}

TEST_F(JavaSideTest, InstallAttributionCallsItsJavaClassAndItsNativesReachTheFront) {
    std::string folder = "/tmp/test_jvm_attribution_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    resetAppSingletons();
    engine::UserDefault::setFilePath(folder + "/UserDefault.xml");
    QuorvidSdk::getInstance();  // registers the attribution natives, as the launch does
    adsource::AdSourcePlatformUtils::callFacebookApi_kelvo();
    adsource::AdSourcePlatformUtils::callGoogleReferrerApi();
    adsource::AdSourcePlatformUtils::requestGoogleReferrerBroadcast();
    adsource::AdSourcePlatformUtils::sendUserRetain();
    adsource::AdSourcePlatformUtils::requestServerDate();
    EXPECT_EQ(recordedCalls(),
              "callFacebookApi_kelvo()\ncallGoogleReferrerApi()\nrequestGoogleReferrerBroadcast()\n"
              "sendUserRetain()\nrequestServerDate()");

    // Calls the attribution class itself instead of the harness, so the class name and the
    // signature are spelled out here.
    JNIEnv* e = env();
    jclass cls = e->FindClass("com/facebook/appevents/b/AdSourceUtils");
    // This is the four-letter text null, not a null reference. Such an answer still has to mark
    // the Facebook request as finished.
    jstring none = e->NewStringUTF("null");
    e->CallStaticVoidMethod(cls, e->GetStaticMethodID(cls, "receiveFacebookApi", "(Ljava/lang/String;)V"),
                            none);
    stepFrame();
    EXPECT_TRUE(
        adsource::AdSourceData::getInstance()->isSourceRequestFinished(adsource::ADSOURCE_FROM_FACEBOOK_API));
    e->DeleteLocalRef(none);
    e->DeleteLocalRef(cls);

    resetAppSingletons();
    engine::UserDefault::resetForTest();
    engine::UserDefault::setFilePath("");
    engine::FileUtils::getInstance()->removeDirectory(folder + "/");
}

TEST_F(JavaSideTest, ThePromptBoxCallsMatchTheirJavaSignaturesAndTheAdPromptNativesReachTheController) {
    CloseCurrentDayAd();
    SetBannerOffsetForPosition("105");
    SetBannerOffsetForLastPosition();
    callFacebookAdPos(4, 0, "GameBackground");
    EXPECT_TRUE(IsHaveFaceBookAd("GameBackground"));
    EXPECT_EQ(getFacebookGameAdContent("GameBackground"), "{\"title\":\"Bubbles\"}");
    ShowEvaluateGame();
    // Recorded as SendEmail with a capital S; Java method names are case sensitive, so the two
    // spellings must stay different.
    sendEmail();
    ShowOtherShare();
    EXPECT_EQ(recordedCalls(),
              "CloseCurrentDayAd()\n"
              "SetBannerOffsetForPosition(\"105\")\n"
              "SetBannerOffsetForLastPosition()\n"
              "callFacebookAdPos(4, 0, \"GameBackground\")\n"
              "IsHaveFaceBookAd(\"GameBackground\")\n"
              "getFacebookGameAdContent(\"GameBackground\")\n"
              "ShowEvaluateGame()\n"
              "SendEmail()\n"
              "ShowOtherShare()");

    AdPromptController::resetForTest();
    // SetUp resets the native callbacks before each test, so the controller's natives are
    // registered here, before Java calls them.
    AdPromptController::registerNatives();
    // Two different numbers, so that swapping the count and the maximum would show in the checks
    // below.
    callHarness("askAdPrompt", "(II)V", jint(3), jint(7));
    stepFrame();
    EXPECT_EQ(AdPromptController::getInstance()->getAdPromptCount(), 3);
    EXPECT_EQ(AdPromptController::getInstance()->getMaxAdPromptNum(), 7);
}

TEST_F(JavaSideTest, TheAdBridgesNetworkStartsAndQueriesMatchTheirJavaSignatures) {
    ad::AdPlatformUtils::initPlatformAdpters(1, "app-1");
    // The extra text selects a second Java form with three arguments; the call above must keep
    // using the one with two.
    ad::AdPlatformUtils::initPlatformAdpters(2, "app-2", "extra-2");
    ad::AdPlatformUtils::preInit_vungle("v-1", "v-2");
    EXPECT_FALSE(ad::AdPlatformUtils::isReady("U"));
    ad::AdPlatformUtils::showWithAlpha("U", 0.5f);
    EXPECT_EQ(ad::AdPlatformUtils::getNativeAdContent("U"), "{\"title\":\"U\"}");
    EXPECT_EQ(ad::AdPlatformUtils::getFacebookAdCacheDir(), "/cache/fb");
    ad::AdPlatformUtils::setNativeMediaViewFrame(1, 2, 3, 4);
    EXPECT_EQ(recordedCalls(),
              "initPlatformAdpters(1, \"app-1\")\n"
              "initPlatformAdpters(2, \"app-2\", \"extra-2\")\n"
              "preInit_vungle(\"v-1\", \"v-2\")\n"
              "isReady(\"U\")\n"
              "showWithAlpha(\"U\", 0.5)\n"
              "getNativeAdContent(\"U\")\n"
              "getFacebookAdCacheDir()\n"
              "setNativeMediaViewFrame(1, 2, 3, 4)");
}

namespace {

TEST_F(JavaSideTest, TheGameBridgeAndTheGyroscopeSwitchesMatchTheirJavaSignatures) {
    ShowInterstitialAd(1, "a", 2, "b");
    // Eight different numbers in rising order, so any two arguments swapped on the way would
    // change the recorded line.
    onEvent_finishLevel(1, 2, 3, 4, 5, 6, 7, 8, "w");
    // Goes to Java as onEvent_quitLevel, and umEvent below as onEvent.
    onEvent_quit(4, 3, 2, 1, "q");
    umEvent("luck_life");
    EXPECT_TRUE(ShowVideo());
    EXPECT_FALSE(IsFaceBookRewardAdLoad("r")) << "Java's answer, not the fallback";
    EXPECT_EQ(getAppTestType(), 2);
    EXPECT_EQ(GetUserFriendNameListStr(), "Ann,Bo");
    showPopularize(0.5f);
    // One C++ switch stands for two Java methods without arguments: true calls enableGyroScope,
    // false calls disableGyroScope.
    VXPlantformController::setGyroScopeEnabled(true);
    VXPlantformController::setGyroScopeEnabled(false);
    VXPlantformController::setGyroScopeInterval(0.25f);
    EXPECT_EQ(recordedCalls(),
              "ShowInterstitialAd(1, \"a\", 2, \"b\")\n"
              "onEvent_finishLevel(1, 2, 3, 4, 5, 6, 7, 8, \"w\")\n"
              "onEvent_quitLevel(4, 3, 2, 1, \"q\")\n"
              "onEvent(\"luck_life\")\n"
              "showVideo()\n"
              "IsFaceBookRewardAdLoad(\"r\")\n"
              "getAppTestType()\n"
              "GetUserFriendNameListStr()\n"
              "showPopularize(0.5)\n"
              "enableGyroScope()\n"
              "disableGyroScope()\n"
              "setGyroScopeInterval(0.25)");
}

TEST_F(JavaSideTest, TheEngineAsksTheDeviceApiLevelByItsJavaSignature) {
    // Compared with a filled optional, so an empty answer fails as well as a wrong number. The 33
    // differs from the 34 that getAndroidAPIVersion gives above, which keeps the two Java methods
    // apart.
    EXPECT_EQ(engine::Application::getDeviceApiLevel(), std::optional<int>(33));
    EXPECT_EQ(recordedCalls(), "getDeviceApiLevel()");
}

}  // namespace
