// Every game-bridge function that calls the Java side: the method and
// signature it reaches, the arguments in their order, and its answer when
// the Java class has no such method; then the fixed answers of this platform.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameBridge.h"
#include "SdkTestSupport.h"

namespace {

constexpr const char* kUtils = "org/utils/lib/NativeUtils";

// The log, the offered methods and the set answers all live in the fixture's Java side, which the
// tests reach through javaSide().
class GameBridgeTest : public SdkTestFixture {
protected:
    // The last call's method, signature and arguments, as "m(sig) a, b".
    static std::string lastCall() {
        const auto& calls = javaSide().calls();
        // back() on an empty list is undefined, so a log without calls reads as "none", which
        // matches no expected text.
        if (calls.empty()) return "none";
        const auto& call = calls.back();
        std::string text = call.classPath + "." + call.method + call.signature;
        // The first argument follows a space and later ones a comma: submitScore(3, 4) ends in
        // "(II)V int 3, int 4". A call without arguments ends at its signature.
        for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : " ") + call.args[i].describe();
        return text;
    }
};

// Each case runs twice, first with the Java method taken away and then with it offered. The first
// run pins the fallback, and both pin the same logged call, so a changed signature or swapped
// argument shows either way.
TEST_F(GameBridgeTest, EachFunctionReachesItsJavaMethodAndFallsBackWhenItIsMissing) {
    struct Case {
        const char* method;     // the Java method
        const char* call;       // what lastCall() shows
        std::function<std::string()> run;  // calls the function, answers its result as text
        const char* fallback;   // the answer with no Java method ("" for none)
    };
    // The four adapters turn functions of different result types into one that answers text, so a
    // single table and loop can hold them all. A function without a result answers "", which is
    // also its fallback in the table.
    auto none = [](const std::function<void()>& f) {
        return [f] {
            f();
            return std::string();
        };
    };
    auto flag = [](const std::function<bool()>& f) { return [f] { return std::string(f() ? "true" : "false"); }; };
    // Numbers are compared as text, so a fallback of -1 stands in the table as "-1".
    auto number = [](const std::function<int()>& f) { return [f] { return std::to_string(f()); }; };
    auto words = [](const std::function<std::string()>& f) { return f; };
    const std::string u = std::string(kUtils) + ".";
    // The Java name is not always the C++ one: umEvent reaches onEvent, onEvent_quit reaches
    // onEvent_quitLevel and getTotalMemory reaches getTotalMemorySize. onEvent_levelState appears
    // twice because its int and string overloads have different signatures. A null string reaches
    // Java as "", as the ShowChartBoost case shows. Fallbacks differ by function: most flags fall
    // back to false, but ShowAdForPosition, IsNetwork and IsFaceBookRewardAdLoad to true, and the
    // memory size to -1.
    const Case cases[] = {
        {"ShowEvaluateGame", "ShowEvaluateGame()V", none([] { ShowEvaluateGame(); }), ""},
        {"ShowMoreApp", "ShowMoreApp()V", none([] { ShowMoreApp(); }), ""},
        {"submitScore", "submitScore(II)V int 3, int 4", none([] { submitScore(3, 4); }), ""},
        {"getFriendsByLeaderbord", "getFriendsByLeaderbord(I)V int 2", none([] { getFriendsByLeaderbord(2); }), ""},
        {"isShowVideoButton", "isShowVideoButton(Z)V bool true", none([] { isShowVideoButton(true); }), ""},
        {"ShowInterstitialAd",
         "ShowInterstitialAd(ILjava/lang/String;ILjava/lang/String;)V int 1, string \"a\", int 2, string \"b\"",
         none([] { ShowInterstitialAd(1, "a", 2, "b"); }), ""},
        {"ShowChartBoost", "ShowChartBoost(Ljava/lang/String;ILjava/lang/String;)V string \"x\", int 5, string \"\"",
         none([] { ShowChartBoost("x", 5, nullptr); }), ""},
        {"showPopularize", "showPopularize(F)V float 0.5", none([] { showPopularize(0.5f); }), ""},
        {"isShowBannerAd", "isShowBannerAd(Z)V bool false", none([] { isShowBannerAd(false); }), ""},
        {"onEvent", "onEvent(Ljava/lang/String;)V string \"luck_life\"", none([] { umEvent("luck_life"); }), ""},
        {"onEvent_levelState", "onEvent_levelState(IZ)V int 7, bool true",
         none([] { onEvent_levelState(7, true); }), ""},
        {"onEvent_levelState", "onEvent_levelState(Ljava/lang/String;Z)V string \"7\", bool false",
         none([] { onEvent_levelState("7", false); }), ""},
        {"statisticsLevelForFirstAndNoUm", "statisticsLevelForFirstAndNoUm(Ljava/lang/String;)V string \"0.1b\"",
         none([] { statisticsLevelForFirstAndNoUm("0.1b"); }), ""},
        {"onEvent_startLevel", "onEvent_startLevel(II)V int 1, int 2", none([] { onEvent_startLevel(1, 2); }), ""},
        {"onEvent_failLevel", "onEvent_failLevel(IIIILjava/lang/String;)V int 1, int 2, int 3, int 4, string \"f\"",
         none([] { onEvent_failLevel(1, 2, 3, 4, "f"); }), ""},
        {"onEvent_finishLevel",
         "onEvent_finishLevel(IIIIIIIILjava/lang/String;)V int 1, int 2, int 3, int 4, int 5, int 6, int 7, int 8, "
         "string \"w\"",
         none([] { onEvent_finishLevel(1, 2, 3, 4, 5, 6, 7, 8, "w"); }), ""},
        {"onEvent_quitLevel", "onEvent_quitLevel(IIIILjava/lang/String;)V int 4, int 3, int 2, int 1, string \"q\"",
         none([] { onEvent_quit(4, 3, 2, 1, "q"); }), ""},
        {"showVideo", "showVideo()Z", flag([] { return ShowVideo(); }), "false"},
        {"IsCloseTodayAd", "IsCloseTodayAd()Z", flag([] { return IsCloseTodayAd(); }), "false"},
        {"ShowAdForPosition", "ShowAdForPosition(Ljava/lang/String;)Z string \"p\"",
         flag([] { return ShowAdForPosition("p"); }), "true"},
        {"IsNetwork", "IsNetwork()Z", flag([] { return IsNetwork(); }), "true"},
        {"isHasHeyzapVideoAd", "isHasHeyzapVideoAd(Ljava/lang/String;)Z string \"h\"",
         flag([] { return isHasHeyzapVideoAd("h"); }), "false"},
        {"showHeyzapVideoAd", "showHeyzapVideoAd(Ljava/lang/String;)V string \"h\"",
         none([] { showHeyzapVideoAd("h"); }), ""},
        {"SetBannerOffsetForPosition", "SetBannerOffsetForPosition(Ljava/lang/String;)V string \"101\"",
         none([] { SetBannerOffsetForPosition("101"); }), ""},
        {"SetBannerOffsetForLastPosition", "SetBannerOffsetForLastPosition()V",
         none([] { SetBannerOffsetForLastPosition(); }), ""},
        {"CloseCurrentDayAd", "CloseCurrentDayAd()V", none([] { CloseCurrentDayAd(); }), ""},
        {"ShowAdDeclare", "ShowAdDeclare()V", none([] { ShowAdDeclare(); }), ""},
        {"ShowFaceBookShare", "ShowFaceBookShare()V", none([] { ShowFaceBookShare(); }), ""},
        {"ShowOtherShare", "ShowOtherShare()V", none([] { ShowOtherShare(); }), ""},
        {"FaceBookLogIn", "FaceBookLogIn()V", none([] { FaceBookLogIn(); }), ""},
        {"FacebookLogout", "FacebookLogout()V", none([] { FacebookLogout(); }), ""},
        {"SendRequestUserFriends", "SendRequestUserFriends()V", none([] { SendRequestUserFriends(); }), ""},
        {"ShowInviteFriends", "ShowInviteFriends()V", none([] { ShowInviteFriends(); }), ""},
        {"ShowUpdateVersionDialog", "ShowUpdateVersionDialog()V", none([] { ShowUpdateVersionDialog(); }), ""},
        {"SetIsTempVip", "SetIsTempVip(Z)V bool false", none([] { SetIsTempVip(false); }), ""},
        {"SetCurMaxLevel", "SetCurMaxLevel(I)V int 30", none([] { SetCurMaxLevel(30); }), ""},
        {"SetCurLevel", "SetCurLevel(I)V int 12", none([] { SetCurLevel(12); }), ""},
        {"callFacebookAdPos", "callFacebookAdPos(IILjava/lang/String;)V int 2, int 0, string \"GameBackground\"",
         none([] { callFacebookAdPos(2, 0, "GameBackground"); }), ""},
        {"IsHaveFaceBookAd", "IsHaveFaceBookAd(Ljava/lang/String;)Z string \"GameBackground\"",
         flag([] { return IsHaveFaceBookAd("GameBackground"); }), "false"},
        {"isFacebookNativeAdLoaded", "isFacebookNativeAdLoaded(Ljava/lang/String;)Z string \"n\"",
         flag([] { return isFacebookNativeAdLoaded("n"); }), "false"},
        {"isFacebookNativeRandomAd", "isFacebookNativeRandomAd(Ljava/lang/String;)Z string \"n\"",
         flag([] { return isFacebookNativeRandomAd("n"); }), "false"},
        {"CallFaceBookRewardAd", "CallFaceBookRewardAd(ILjava/lang/String;)V int 3, string \"r\"",
         none([] { CallFaceBookRewardAd(3, "r"); }), ""},
        {"IsFaceBookRewardAdLoad", "IsFaceBookRewardAdLoad(Ljava/lang/String;)Z string \"r\"",
         flag([] { return IsFaceBookRewardAdLoad("r"); }), "true"},
        {"getAppTestType", "getAppTestType()I", number([] { return getAppTestType(); }), "0"},
        {"SetIsGameMap", "SetIsGameMap(Z)V bool true", none([] { SetIsGameMap(true); }), ""},
        {"buglyLog", "buglyLog(Ljava/lang/String;)V string \"crumb\"", none([] { buglyLog("crumb"); }), ""},
        {"getTotalMemorySize", "getTotalMemorySize()I", number([] { return getTotalMemory(); }), "-1"},
        {"SendEmail", "SendEmail()V", none([] { sendEmail(); }), ""},
        {"GetUserIconName", "GetUserIconName()Ljava/lang/String;", words([] { return GetUserIconName(); }), ""},
        {"GetUserIconPath", "GetUserIconPath()Ljava/lang/String;", words([] { return GetUserIconPath(); }), ""},
        {"GetUserFriendNameListStr", "GetUserFriendNameListStr()Ljava/lang/String;",
         words([] { return GetUserFriendNameListStr(); }), ""},
        {"GetCacheDir", "GetCacheDir()Ljava/lang/String;", words([] { return GetCacheDir(); }), ""},
        {"getFacebookGameAdContent", "getFacebookGameAdContent(Ljava/lang/String;)Ljava/lang/String; string \"g\"",
         words([] { return getFacebookGameAdContent("g"); }), ""},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases fail on the same few lines.
        SCOPED_TRACE(c.call);
        // Removal goes by name alone, so it covers both signatures of onEvent_levelState. It has
        // to come before the run, because the fallback is only reached when the lookup fails.
        javaSide().removeMethod(kUtils, c.method);
        EXPECT_EQ(c.run(), c.fallback) << "no Java method: the fallback";
        EXPECT_EQ(lastCall(), u + c.call);
        javaSide().addMethod(kUtils, c.method);
        // The result is dropped: the table holds only the answer for a missing method, and here
        // only the call that was made matters.
        c.run();
        EXPECT_EQ(lastCall(), u + c.call);
        // The logged text is the same in both runs, so this flag is what shows that the method was
        // really found this time.
        EXPECT_TRUE(javaSide().calls().back().found);
    }
    // Java's answers come back.
    javaSide().setAnswer(kUtils, "IsNetwork", platform::JavaValue(false));
    EXPECT_FALSE(IsNetwork());
    javaSide().setAnswer(kUtils, "getAppTestType", platform::JavaValue(int32_t(3)));
    EXPECT_EQ(getAppTestType(), 3);
    javaSide().setAnswer(kUtils, "GetUserIconName", platform::JavaValue(std::string("icon_4")));
    EXPECT_EQ(GetUserIconName(), "icon_4");
}

// The scale is kept after the first request, whether Java answered or the method was missing. Both
// halves change Java's answer after the first call and expect the old value with a single logged
// call.
TEST_F(GameBridgeTest, TheFontScaleIsAskedOncePerRun) {
    javaSide().setAnswer(kUtils, "getSystemFontScale", platform::JavaValue(int32_t(130)));
    EXPECT_EQ(getSystemFontScale(), 130);
    javaSide().setAnswer(kUtils, "getSystemFontScale", platform::JavaValue(int32_t(90)));
    EXPECT_EQ(getSystemFontScale(), 130) << "the first answer stays";
    // One logged call for two requests: the second never reached Java, which an equal value alone
    // would not prove.
    EXPECT_EQ(javaSide().callsTo("getSystemFontScale").size(), 1u);

    // The kept 130 has to be forgotten before the missing method can be tried, and the log emptied
    // so that the count at the end covers this half only.
    resetGameBridgeForTest();
    javaSide().clearCalls();
    // The answers set above made the method available, so it has to be taken away again for the
    // lookup to fail.
    javaSide().removeMethod(kUtils, "getSystemFontScale");
    // 100 is the fallback, and it is kept just like a real answer.
    EXPECT_EQ(getSystemFontScale(), 100);
    // Java could answer 90 from here on, but the kept 100 still wins. The count of 1 below is the
    // failed lookup itself, as calls to a missing method are logged too.
    javaSide().setAnswer(kUtils, "getSystemFontScale", platform::JavaValue(int32_t(90)));
    EXPECT_EQ(getSystemFontScale(), 100) << "not found once: never asked again";
    EXPECT_EQ(javaSide().callsTo("getSystemFontScale").size(), 1u);
}

// These functions are answered or ignored in C++ alone. Most return nothing that is checked, so
// the empty log at the end is their whole test.
TEST_F(GameBridgeTest, ThisPlatformsFixedAnswersCallNoJava) {
    // Offered by the Java side, and still not called.
    javaSide().addMethod(kUtils, "pushWeekly");
    EXPECT_FALSE(isIphoneX());
    EXPECT_EQ(getTopSafeArea(), 0.f);
    EXPECT_EQ(getBottomSafeArea(), 0.f);
    EXPECT_TRUE(IsMaxVersion());
    EXPECT_FALSE(IsFacebookLogin());
    setApplovinOverPos("x");
    setApplovinQueueId(1);
    getSecondsFromLocalTimeZone(5);
    clearUserDefault();
    vibrateFeedback(1);
    cancelAllPendingNotificationWithKey();
    setPaymentWaitingHiddenStatus(true);
    showMsgBox("a", "b");
    buglySetUserValue("k", "v");
    buglyLogWarn("w");
    copy2pasteboard("c");
    pushWeekly(NotificationComponents{2, 19, 30, 0}, "Weekly", "Your task", "week_task", 1);
    // Nothing clears the log within this test, so this one check covers every call above it. A
    // function that starts calling Java belongs in the table of the first test instead.
    EXPECT_TRUE(javaSide().calls().empty());
}

}  // namespace
