// The prompt boxes on a launched app: the one warning popup of the prompt-box
// controller, the Java side's ad prompt, the native ad card (none on a
// return without an ad) and its ad-choices badge. Every Java call these make is read back from the host
// stand-in's record.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameBridge.h"
#include "ScenesFixture.h"
#include "TQSceneMng.h"
#include "VXPlantformController.h"
#include "components/PromptBox/AdChoices.h"
#include "components/PromptBox/AdPromptController.h"
#include "components/PromptBox/LoadingAdsLayer.h"
#include "components/PromptBox/PromptBoxController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Control.h"
#include "platform/NativeCallbacks.h"

namespace {

// The same class name is used to add methods and to prepare answers, so an answer set in a test
// lands on the class whose methods the app calls.
constexpr const char* kUtils = "org/utils/lib/NativeUtils";

// SetUp brings the app to the home screen and registers the native callbacks. The tests then act
// from either side: they call the controllers directly, or go through dispatch() as the Java side
// would. Popup state is read from the controllers, and outgoing calls are read in order through
// javaLog().
class PromptBoxesTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // against an app that did not reach the home screen.
        ASSERT_TRUE(launchToHomeScreen());
        // As the app delegate does at launch (the fixture starts from the scene manager).
        platform::NativeCallbacks::bindToEngineThread();
        // dispatch() finds a handler by its native name, so both controllers must have registered
        // theirs before a test dispatches anything.
        AdPromptController::registerNatives();
        VXPlantformController::registerNatives();
        for (const char* method : {"CloseCurrentDayAd", "SetBannerOffsetForPosition",
                                   "SetBannerOffsetForLastPosition", "callFacebookAdPos", "onEvent"})
            java().addMethod(kUtils, method);
        // Cleared last, so the calls made during the launch do not show up in the lists the tests
        // compare.
        java().clearCalls();
    }
    static PromptBoxController* prompts() { return PromptBoxController::getController(); }
    static void press(engine::Node* node) {
        // The cast of a null or non-control node gives null, so a name missing from the layout
        // fails at the assertion. That assertion leaves only press(); the calling test goes on.
        auto* control = dynamic_cast<engine::Control*>(node);
        ASSERT_NE(control, nullptr);
        // The event goes straight to the control without an injected touch, so these presses do
        // not depend on where the button lies or on what covers it.
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // The recorded calls of the Java methods named, one line each: "method(arg, ...)".
    static std::vector<std::string> javaLog(const std::vector<std::string>& methods) {
        // Lines keep the order of the record, whatever the order of the names asked for, so a
        // comparison checks the sequence as well as the calls. A call with 4, 0 and
        // "GameBackground" becomes "callFacebookAdPos(4, 0, GameBackground)".
        std::vector<std::string> lines;
        for (const auto& call : java().calls()) {
            bool wanted = false;
            for (const auto& m : methods) wanted = wanted || call.method == m;
            if (!wanted) continue;
            std::string line = call.method + "(";
            for (size_t i = 0; i < call.args.size(); ++i) {
                if (i) line += ", ";
                const platform::JavaValue& v = call.args[i];
                // Arguments other than strings are read as integers. A method with another kind of
                // argument needs its own branch here before its text can be compared.
                line += v.type() == platform::JavaType::String ? v.asString() : std::to_string(v.asInt());
            }
            lines.push_back(line + ")");
        }
        return lines;
    }
    // One frame follows the dispatch. It is shorter than the delay of the popups opened this way,
    // so callers can first check that nothing is shown and then step 0.2 s to see it.
    static void dispatch(const char* native, std::vector<platform::JavaValue> args = {}) {
        platform::NativeCallbacks::dispatch(native, platform::NativeArgs(std::move(args)));
        frame();
    }
};

TEST_F(PromptBoxesTest, OneWarningAtATimeUntilItsOutEnds) {
    prompts()->openWarnLayer("first");
    WarnLayer* popup = prompts()->getWarnLayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), TQSceneMng::getInstance()->getUIScene())
        << "on the home screen: the home scene";
    EXPECT_EQ(popup->getLocalZOrder(), PromptBoxController::kZOrder);
    // The ignored request must leave both the object and its text alone, hence the pointer check
    // and the check that the label still reads "first".
    prompts()->openWarnLayer("second");
    EXPECT_EQ(prompts()->getWarnLayer(), popup) << "a second warning while one is shown is ignored";
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("label")->getString(), "first");

    // The second close arrives while "out" is playing. It must neither remove the popup early nor
    // stop the first close from finishing.
    prompts()->closeWarnLayer();
    prompts()->closeWarnLayer();
    EXPECT_TRUE(prompts()->isWarnLayer()) << "until \"out\" has played";
    // The length is read from the popup's own animation, with 0.1 s to spare, so a changed layout
    // file does not break the test.
    step(popup->getAnimTime(WarnLayer::kAnimOut) + 0.1f);
    EXPECT_FALSE(prompts()->isWarnLayer());

    // Opening again after the close shows that the controller has let go of the old popup;
    // otherwise "third" would be ignored just as "second" was.
    prompts()->openWarnLayer("third");
    ASSERT_TRUE(prompts()->isWarnLayer());
    EXPECT_EQ(prompts()->getWarnLayer()->getCcbVarByName<engine::Label>("label")->getString(), "third");
}

TEST_F(PromptBoxesTest, AWarningRemovedAnotherWayIsForgottenAndTheKindOpensAgain) {
    prompts()->openWarnLayer("one");
    ASSERT_TRUE(prompts()->isWarnLayer());
    // A scene change takes the popup with it; a later close must not reach it.
    prompts()->getWarnLayer()->removeFromParent();
    frame();
    EXPECT_FALSE(prompts()->isWarnLayer());
    // Both the request to close and its final step are called with no popup left. They must do
    // nothing, and must not block the next opening.
    prompts()->closeWarnLayer();
    prompts()->closeWarnLayerFinish();
    prompts()->openWarnLayer("two");
    ASSERT_TRUE(prompts()->isWarnLayer());
    EXPECT_EQ(prompts()->getWarnLayer()->getCcbVarByName<engine::Label>("label")->getString(), "two");
}

// The rows set every input of the gate at level index 20, above the index 15 at which plays start
// to count. The part after the loop checks the counter itself on both sides of that index.
TEST_F(PromptBoxesTest, TheAdsLayerPlayCountGates) {
    struct Case {
        const char* what;
        int level;
        bool firstShow;
        int playTimes;
        bool adsFlag;
        bool shows;
    };
    const Case cases[] = {
        {"before the first show, whatever the counters", 20, false, 31, false, true},
        {"every 15th play", 20, true, 30, true, true},
        {"between the 15th plays", 20, true, 31, true, false},
        {"with the ads flag off", 20, true, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset keeps one row's counters and flags from reaching the next. prompts() asks for
        // the controller at each use, so no pointer is held across the reset.
        PromptBoxController::resetForTest();
        GameModelController::getInstance()->setLevel(c.level);
        prompts()->setPlayTimes(c.playTimes);
        prompts()->setIsFirstShow(c.firstShow);
        prompts()->setIsIsAdsLayerShow(c.adsFlag);
        // 30 is a multiple of 15 and 31 is not. The first row shows the layer with 31 plays and
        // the flag off, so a missing first show outranks both other conditions.
        EXPECT_EQ(prompts()->isAdsLayerShow(), c.shows);
    }
    PromptBoxController::resetForTest();
    GameModelController::getInstance()->setLevel(14);
    prompts()->setPlayTimes(5);
    prompts()->addPlayTimes();
    EXPECT_EQ(prompts()->getPlayTimes(), 0) << "before level index 15 the counters stay";
    // From a count of 0, the add gives 1, the first subtraction gives 0, and the second has to
    // stop there instead of reaching -1.
    GameModelController::getInstance()->setLevel(15);
    prompts()->addPlayTimes();
    prompts()->subPlayTimes();
    prompts()->subPlayTimes();
    EXPECT_EQ(prompts()->getPlayTimes(), 0) << "never below 0";
    EXPECT_FALSE(prompts()->isExitWarnBlock());
}

// Each row runs the whole life of a prompt for one button: counts from Java, delayed opening, a
// repeated request, the answer and the closing animation. The expected calls are the complete
// filtered record, so an extra or reordered call fails as well.
TEST_F(PromptBoxesTest, TheAdPromptOpensOnceForTheJavaSideAndEachAnswerClosesIt) {
    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"btnHelp",
         {"onEvent(AdPromptOpen)", "SetBannerOffsetForPosition(105)", "onEvent(AdPromptHelpUs)",
          "SetBannerOffsetForLastPosition()"}},
        {"btnCloseAd",
         {"onEvent(AdPromptOpen)", "SetBannerOffsetForPosition(105)", "CloseCurrentDayAd()",
          "onEvent(AdPromptCloseAd)", "SetBannerOffsetForLastPosition()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The singletons live on between rows, so the record is cleared to let the second row
        // compare only its own calls.
        java().clearCalls();
        AdPromptController* controller = AdPromptController::getInstance();
        dispatch(AdPromptController::kCountNative, {platform::JavaValue(int32_t(3))});
        dispatch(AdPromptController::kMaxNative, {platform::JavaValue(int32_t(5))});
        EXPECT_EQ(controller->getAdPromptCount(), 3);
        EXPECT_EQ(controller->getMaxAdPromptNum(), 5);
        dispatch(AdPromptController::kShowNative);
        EXPECT_EQ(controller->getLayer(), nullptr) << "0.1 s later";
        step(0.2f);
        AdPromptLayer* popup = controller->getLayer();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), AdPromptController::kZOrder);
        // A second request while it is shown leaves the one popup, which stays the one closed.
        dispatch(AdPromptController::kShowNative);
        step(0.2f);
        EXPECT_EQ(controller->getLayer(), popup);
        // This local hides the prompts() accessor for the rest of the loop body. Each sibling that
        // is an AdPromptLayer adds 1, which would expose a second popup that the controller's
        // single pointer does not show.
        size_t prompts = 0;
        for (engine::Node* child : popup->getParent()->getChildren())
            prompts += dynamic_cast<AdPromptLayer*>(child) != nullptr;
        EXPECT_EQ(prompts, 1u);

        auto* button = popup->getCcbVarByName<engine::Control>(c.button);
        press(button);
        // The button is off at once, while the popup is still closing, so a second tap cannot
        // answer again. The count from Java is also back to 0 before the animation ends.
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(controller->getAdPromptCount(), 0);
        step(popup->getAnimTime(AdPromptLayer::kAnimClose) + 0.1f);
        EXPECT_EQ(controller->getLayer(), nullptr);
        // A single AdPromptOpen event, although two requests were sent, shows that the repeated
        // one was dropped without a report. The banner's last position is restored as the final
        // call for either answer.
        EXPECT_EQ(javaLog({"SetBannerOffsetForPosition", "SetBannerOffsetForLastPosition", "onEvent",
                           "CloseCurrentDayAd"}),
                  c.calls);
    }
}

// Each row is a small script of taps and waits, played on a new badge. The final state and the
// number of reports together tell which taps counted.
TEST_F(PromptBoxesTest, TheBadgeUnfoldsReportsAndFoldsByTapsAndItsTimer) {
    struct Case {
        const char* what;
        const char* events;  // t: a tap, then the seconds stepped after it; w: a wait of seconds
        int state;
        int reports;
    };
    // In the last row the second tap comes 3 s after the first and the row ends at 7 s. A timer
    // still running from the first tap would have folded the badge at about 5 s; restarted by the
    // report, it has run only 4 s.
    const Case cases[] = {
        {"tap, tap: one report", "t1 t1", AdChoices::State_Reported, 1},
        {"tap and wait: folds after 5 s, no report", "t1 w5", AdChoices::State_Folded, 0},
        {"third tap folds at once", "t1 t1 t1", AdChoices::State_Folded, 1},
        {"taps during the unfold are ignored", "t0.05 t0.05 t1", AdChoices::State_Unfolded, 0},
        {"the timer restarts with the report", "t1 w2 t1 w3", AdChoices::State_Reported, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        java().clearCalls();
        auto* badge = dynamic_cast<AdChoices*>(AdChoices::Layer());
        ASSERT_NE(badge, nullptr);
        TQSceneMng::getInstance()->getUIScene()->addChild(badge);
        // This tap comes before the badge knows its ad position, so it must not start the
        // unfolding that the script's first tap is meant to start.
        badge->onAdChoicesClick(nullptr, {});
        EXPECT_EQ(badge->getState(), AdChoices::State_Folded) << "before initWithAdPos every tap is ignored";
        badge->initWithAdPos("GameBackground");
        char kind = 0;
        float seconds = 0.f;
        const char* p = c.events;
        // Each round reads one letter and one number, then the two loops below move past that
        // word. At the end of the text sscanf no longer returns 2, which ends the script; a
        // malformed word would end it early too.
        while (std::sscanf(p, " %c%f", &kind, &seconds) == 2) {
            if (kind == 't') badge->onAdChoicesClick(nullptr, {});
            step(seconds);
            while (*p == ' ') ++p;
            while (*p && *p != ' ') ++p;
        }
        EXPECT_EQ(badge->getState(), c.state);
        const auto reports = javaLog({"callFacebookAdPos"});
        EXPECT_EQ(reports.size(), size_t(c.reports));
        for (const auto& r : reports) EXPECT_EQ(r, "callFacebookAdPos(4, 0, GameBackground)");
        // The badge is taken off before the next row adds its own, so two badges are never on the
        // scene together.
        badge->removeFromParent();
    }
}

// The test follows one return to the app without an ad and one with an ad. The card is then
// checked for pictures, texts and badge, and finally each touch is matched to the code it reports.
TEST_F(PromptBoxesTest, TheNativeCardShowsTheAdReportsItsCodesAndReadsPicturesOnlyFromTheCache) {
    // A 64 x 16 picture the Java side saved in the app's cache folder.
    const std::string cache = tempDir() + "cache";
    std::filesystem::create_directories(cache + "/ads");
    std::filesystem::copy_file(TEST_BUILD_DIR "/data/game_ui_upline_2.png", cache + "/ads/cover.png");
    java().setAnswer(kUtils, "GetCacheDir", platform::JavaValue(cache));

    // The return to the app with no ad on the Java side: no card, nothing reported.
    java().setAnswer(kUtils, "IsHaveFaceBookAd", platform::JavaValue(false));
    dispatch(VXPlantformController::kLoadingBackAdsNative);
    step(0.2f);
    EXPECT_FALSE(prompts()->isLoadingAdsLayer());
    // The question is the only call on record: with a "no" the content is not even fetched.
    EXPECT_EQ(javaLog({"IsHaveFaceBookAd", "getFacebookGameAdContent", "callFacebookAdPos"}),
              std::vector<std::string>{"IsHaveFaceBookAd(GameBackground)"});

    java().setAnswer(kUtils, "IsHaveFaceBookAd", platform::JavaValue(true));
    // The cover path lies in the cache folder and the icon path outside it, so one card exercises
    // both the accepted and the refused picture.
    java().setAnswer(
        kUtils, "getFacebookGameAdContent",
        platform::JavaValue(R"({"title":"Bubbles","body":"Pop them all","action":"","coverFile":")" + cache +
                            R"(/ads/cover.png","iconFile":"/etc/passwd"})"));
    // The refused paths each break a different rule: one climbs out with "..", one lies in a
    // sibling folder whose name merely starts with the cache folder's name, and one is relative.
    // Comparing the start of the text alone would let the first two through.
    EXPECT_TRUE(LoadingAdsLayer::isInCacheFolder(cache + "/ads/cover.png"));
    EXPECT_FALSE(LoadingAdsLayer::isInCacheFolder(cache + "/../secret.png"));
    EXPECT_FALSE(LoadingAdsLayer::isInCacheFolder(cache + "x/cover.png"));
    EXPECT_FALSE(LoadingAdsLayer::isInCacheFolder("ads/cover.png"));

    // The capture has to exist before the card is built, since the refusal of the icon is logged
    // during the opening.
    engine::LogCapture log;
    dispatch(VXPlantformController::kLoadingBackAdsNative);
    EXPECT_FALSE(prompts()->isLoadingAdsLayer()) << "0.1 s later";
    step(0.2f);
    LoadingAdsLayer* card = prompts()->getLoadingAdsLayer();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(log.contains("outside the app's cache folder"));
    EXPECT_TRUE(card->getCcbVarByName<engine::Node>("controlSp2")->isVisible())
        << "the refused icon keeps its placeholder";
    EXPECT_FALSE(card->getCcbVarByName<engine::Node>("controlSp1")->isVisible());
    // The cover fits the 600 x 400 top node (the smaller of 600 / 64 and 400 / 16), centred.
    engine::Node* top = card->getCcbVarByName<engine::Node>("mTopNode");
    // The loaded cover has no layout name, so it is found as the child of the top node that is not
    // the placeholder.
    engine::Sprite* coverPicture = nullptr;
    for (engine::Node* child : top->getChildren())
        if (child != card->getCcbVarByName<engine::Node>("controlSp1"))
            coverPicture = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(coverPicture, nullptr);
    // 600 / 64 is 9.375 and 400 / 16 is 25. The smaller one gives a picture of 600 x 150, which
    // fills the width and stays inside the height.
    EXPECT_FLOAT_EQ(coverPicture->getScale(), 600.f / 64.f);
    EXPECT_EQ(coverPicture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(coverPicture->getPosition(), engine::Vec2(300.f, 200.f));
    EXPECT_EQ(card->getCcbVarByName<engine::Label>("titleTxt")->getString(), "Bubbles");
    EXPECT_EQ(card->getCcbVarByName<engine::Label>("descTxt")->getString(), "Pop them all");
    EXPECT_EQ(card->getCcbVarByName<engine::Label>("lbDec")->getString(), "")
        << "an empty action keeps the file's text";
    ASSERT_NE(card->getAdChoices(), nullptr);
    EXPECT_EQ(card->getAdChoices()->getAdPosition(), "GameBackground");
    dispatch(VXPlantformController::kLoadingBackAdsNative);
    step(0.2f);
    EXPECT_EQ(prompts()->getLoadingAdsLayer(), card) << "at most one card";

    // A tap on the cover reports a click; a tap elsewhere reports nothing.
    engine::Node* cover = card->getCcbVarByName<engine::Node>("mTopNode");
    // Injected touches are in world coordinates, so a point 10 units inside the node is converted
    // first; the test then holds wherever the layout puts the cover.
    const engine::Vec2 onCover = cover->convertToWorldSpace(engine::Vec2(10, 10));
    engine::TouchInjector::getInstance()->touchBegan(1, onCover);
    engine::TouchInjector::getInstance()->touchEnded(1, onCover);
    frame();
    engine::TouchInjector::getInstance()->touchBegan(2, engine::Vec2(2, 2));
    engine::TouchInjector::getInstance()->touchEnded(2, engine::Vec2(2, 2));
    frame();
    press(card->getCcbVarByName<engine::Node>("downLoadBtn"));
    press(card->getCcbVarByName<engine::Node>("closeBtn"));
    step(card->getAnimTime("out") + 0.2f);
    EXPECT_FALSE(prompts()->isLoadingAdsLayer());
    // Code 0 is on record before anything is tapped, so the card reports its own showing. The
    // cover tap and the download button each give 2, and the close button gives 1. With only four
    // entries, neither the corner tap nor the repeated return reported anything.
    EXPECT_EQ(javaLog({"callFacebookAdPos"}),
              (std::vector<std::string>{
                  "callFacebookAdPos(0, 0, GameBackground)", "callFacebookAdPos(2, 0, GameBackground)",
                  "callFacebookAdPos(2, 0, GameBackground)", "callFacebookAdPos(1, 0, GameBackground)"}));

    // The fitted scale: a 300 x 100 cover in a 600 x 400 node is scaled by 2.
    engine::Node* box = engine::Node::create();
    box->setContentSize(engine::Size(600, 400));
    engine::Sprite* picture = engine::Sprite::create();
    picture->setContentSize(engine::Size(300, 100));
    EXPECT_FLOAT_EQ(LoadingAdsLayer::scaleForNode(box, picture), 2.f);
}

}  // namespace
