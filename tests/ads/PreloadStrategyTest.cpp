// A pool's strategy from the ad configuration becomes adapters of the right
// type and is walked along its success and failure links; each case gives
// which units answer how and the loaded list the walk reports. A strategy
// whose links loop back, and a link to a name it lacks, end the walk.
#include <map>

#include "AdTestSupport.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdPreloader.h"

namespace {

// Loads and Fails are sent back from inside the preload call, and Silent leaves the walk to its
// timeout. AlreadyLoaded and CoolingDown are put into the adapter before the walk begins; the Java
// side sends nothing for them if it is asked all the same.
enum class Answer { Loads, Fails, Silent, AlreadyLoaded, CoolingDown };

class PreloadStrategyTest : public AdTestFixture {
protected:
    // The release pairs with the retain in preloaderFor and comes before the base class takes the
    // rest down. The pointer is null when a test never built a preloader.
    void TearDown() override {
        if (_preloader) _preloader->release();
        AdTestFixture::TearDown();
    }

    // Builds the strategy, its adapters and a retained preloader, as the managers do.
    ad::AdPreloader* preloaderFor(const std::string& strategyText,
                                  ad::AdShowType kind = ad::AdShowType_Interstitial) {
        // The order matters: the strategy is filled first, the factory then makes one adapter per
        // name in it, and only afterwards can scriptJava and the walk find those adapters by key.
        ad::PreloadStrategy* strategy = ad::PreloadStrategy::create();
        strategy->init(object(strategyText));
        ad::AdAdapterFactory::getInstance()->createAllAdaptersFromStrategy(strategy, kind);
        _preloader = ad::AdPreloader::create(strategy);
        // The test holds this reference until TearDown or the next table case releases it. A
        // second call without a release in between would overwrite the pointer and leak the first
        // preloader.
        _preloader->retain();
        return _preloader;
    }

    // The Java side answers every preload from the script; silent units never answer.
    void scriptJava(const std::map<std::string, Answer>& answers) {
        // Needs the adapters, so preloaderFor has to run first. A failed ASSERT leaves only this
        // function, before the handler is installed, and the calling test goes on.
        for (const auto& [key, answer] : answers) {
            ad::AdAdapter* adapter = ad::AdAdapterFactory::getInstance()->getAdapter(key);
            ASSERT_NE(adapter, nullptr) << key;
            if (answer == Answer::AlreadyLoaded) adapter->sdkCallbackOnAdLoaded();
            if (answer == Answer::CoolingDown) adapter->sdkCallbackOnAdLoadError(false, "no fill");
        }
        // The script is captured by value because the handler outlives this call, and callers pass
        // temporaries.
        java().setHandler(ad::AdPlatformUtils::kClassPath, "preload",
                          [answers](const platform::JavaCall& call) {
                              const std::string key = call.args.at(0).asString();
                              const auto it = answers.find(key);
                              // A key the script leaves out counts as Silent, so a case names just
                              // the units whose answer matters to it.
                              const Answer answer = it == answers.end() ? Answer::Silent : it->second;
                              if (answer == Answer::Loads)
                                  platform::NativeCallbacks::dispatch(
                                      "Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoaded", {key});
                              if (answer == Answer::Fails)
                                  platform::NativeCallbacks::dispatch(
                                      "Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError",
                                      {key, false, "no fill"});
                              // The preload call itself returns nothing useful; the outcome
                              // travels through the native callbacks above.
                              return platform::JavaValue();
                          });
    }

    // Walks once; each finish report is the loaded keys joined by commas.
    std::vector<std::string> walk(ad::AdPreloader* preloader, int* oneLoaded = nullptr) {
        // The reports are appended, not replaced, so a test that walks twice clears them in
        // between. The counter is captured as a pointer and has to outlive the walk, since an
        // answer may come in after this function returns.
        preloader->start(
            [this](engine::RefVector<ad::AdAdapter>& loaded) { _reports.push_back(keysOf(loaded)); },
            [oneLoaded] {
                if (oneLoaded) ++*oneLoaded;
            });
        // One step is shorter than the timeout of a silent unit: after it, a walk standing on such
        // a unit is still waiting there.
        step(1);
        return _reports;
    }

    static std::string keysOf(const engine::RefVector<ad::AdAdapter>& adapters) {
        std::string keys;
        // The comma goes in front of each key but the first, so a and b give "a,b". An empty list
        // gives "", which lets a report of nothing loaded, {""}, be told from no report at all,
        // {}.
        for (ad::AdAdapter* adapter : adapters) keys += (keys.empty() ? "" : ",") + adapter->getAdapterKey();
        return keys;
    }

    std::vector<std::string> _reports;
    ad::AdPreloader* _preloader = nullptr;
};

// From a, a success leads to b and a failure to c; b goes on to c only on success; c has no links
// and ends the walk. With a failing, b is never asked.
constexpr const char* kChain = R"({"root": "a", "strategy": {
    "a": {"platform": "admob", "suc": 1, "suc_next": "b", "fail": 1, "fail_next": "c"},
    "b": {"platform": "facebook", "suc": 1, "suc_next": "c"},
    "c": {"platform": "unity"}}})";

// The expected value is the whole list of reports, so each case also checks that the walk reported
// exactly once.
TEST_F(PreloadStrategyTest, TheWalkFollowsTheLinksOfEachAnswer) {
    struct Case {
        const char* what;
        const char* strategy;
        std::map<std::string, Answer> answers;
        std::vector<std::string> reports;
    } cases[] = {
        {"all load: a, b, c",
         kChain,
         {{"a", Answer::Loads}, {"b", Answer::Loads}, {"c", Answer::Loads}},
         {"a,b,c"}},
        {"a fails: on to c", kChain, {{"a", Answer::Fails}, {"c", Answer::Loads}}, {"c"}},
        {"b fails without a failure link: ends", kChain, {{"a", Answer::Loads}, {"b", Answer::Fails}}, {"a"}},
        {"a root without suc: a success ends the walk",
         R"({"root": "a", "strategy": {"a": {"platform": "admob"}}})",
         {{"a", Answer::Loads}},
         {"a"}},
        {"a root with suc only: a failure ends it empty",
         R"({"root": "a", "strategy": {"a": {"platform": "admob", "suc": 1, "suc_next": "b"}, "b": {"platform": "admob"}}})",
         {{"a", Answer::Fails}},
         {""}},
        {"an already loaded unit passes at once",
         kChain,
         {{"a", Answer::AlreadyLoaded}, {"b", Answer::Fails}},
         {"a"}},
        {"a unit in its cool-down counts as failed",
         R"({"root": "f", "strategy": {
             "f": {"platform": "facebook", "fail": 1, "fail_next": "g"}, "g": {"platform": "admob"}}})",
         {{"f", Answer::CoolingDown}, {"g", Answer::Loads}},
         {"g"}},
        {"a success loop ends when it comes back round",
         R"({"root": "a", "strategy": {
             "a": {"platform": "admob", "suc": 1, "suc_next": "b"},
             "b": {"platform": "admob", "suc": 1, "suc_next": "a"}}})",
         {{"a", Answer::AlreadyLoaded}, {"b", Answer::AlreadyLoaded}},
         {"a,b"}},
        {"a failure loop of refused units ends",
         R"({"root": "x", "strategy": {
             "x": {"platform": "facebook", "fail": 1, "fail_next": "y"},
             "y": {"platform": "facebook", "fail": 1, "fail_next": "x"}}})",
         {{"x", Answer::CoolingDown}, {"y", Answer::CoolingDown}},
         {""}},
        {"a link to an unknown name ends the walk",
         R"({"root": "a", "strategy": {
             "a": {"platform": "admob", "suc": 1, "suc_next": "nowhere"}}})",
         {{"a", Answer::Loads}},
         {"a"}},
        {"an unknown root loads nothing",
         R"({"root": "missing", "strategy": {"a": {"platform": "admob"}}})",
         {{"a", Answer::Loads}},
         {""}},
        {"no strategy object loads nothing", R"({"root": "a"})", {}, {""}},
    };
    // Cases reuse keys such as a, and the factory keeps an adapter it already has for a key.
    // Without the reset, one case's loaded or cooling adapters would decide the next case's walk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ad::AdAdapterFactory::resetForTest();
        if (_preloader) _preloader->release();
        _reports.clear();
        java().clearCalls();
        engine::Clock::getInstance().setUnixTimeForTest(kStartClock);
        ad::AdPreloader* preloader = preloaderFor(c.strategy);
        // Comes after preloaderFor, which creates the adapters whose state the script sets.
        scriptJava(c.answers);
        EXPECT_EQ(walk(preloader), c.reports);
        // Holds for the walks that loaded nothing as well: every way of ending has to free the
        // preloader for another start.
        EXPECT_FALSE(preloader->isBusy());
    }
}

TEST_F(PreloadStrategyTest, TheStrategysPlatformsBecomeAdaptersOfTheKindsType) {
    // The kind passed here picks the adapter type together with the platform: admob becomes
    // Video_Admob, not the interstitial type that is the helper's default.
    preloaderFor(kChain, ad::AdShowType_Video);
    ad::AdAdapterFactory* factory = ad::AdAdapterFactory::getInstance();
    EXPECT_EQ(factory->getAdapter("a")->getAdType(), ad::AdType_Video_Admob);
    EXPECT_EQ(factory->getAdapter("b")->getAdType(), ad::AdType_Video_Facebook);
    EXPECT_EQ(factory->getAdapter("c")->getAdType(), ad::AdType_Video_Unity);
    // A second strategy naming a known key leaves that adapter as it was.
    ad::PreloadStrategy* other = ad::PreloadStrategy::create();
    other->init(
        object(R"({"root": "a", "strategy": {"a": {"platform": "smaato"}, "d": {"platform": "vungle"}}})"));
    factory->createAllAdaptersFromStrategy(other, ad::AdShowType_Banner);
    EXPECT_EQ(factory->getAdapter("a")->getAdType(), ad::AdType_Video_Admob);
    // A platform without a type for the kind still gets an adapter under its key, of type Unknown,
    // so the lookup does not return null.
    EXPECT_EQ(factory->getAdapter("d")->getAdType(), ad::AdType_Unknown) << "vungle has no banner";
    // Each key is initialised once, in the order the adapters were made; naming a again in the
    // second strategy adds no second init.
    EXPECT_EQ(javaCalls("init"), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(PreloadStrategyTest, AStartDuringAWalkKeepsItAndALateSuccessReportsTheLongerList) {
    ad::AdPreloader* preloader = preloaderFor(kChain);
    // a answers nothing: the walk waits on it.
    scriptJava({{"c", Answer::Loads}});
    int oneLoaded = 0;
    // This start passes no onOneLoaded. Its finish callback marks its reports with "first", which
    // shows below whose callback ran.
    preloader->start(
        [this](engine::RefVector<ad::AdAdapter>& loaded) { _reports.push_back("first " + keysOf(loaded)); },
        nullptr);
    EXPECT_TRUE(preloader->isBusy());
    // The second start gets no finish report of its own, as the later reports still carry the
    // "first" mark, but its onOneLoaded takes effect.
    walk(preloader, &oneLoaded);
    EXPECT_EQ(javaCalls("preload"), std::vector<std::string>{"a"}) << "the running walk is not restarted";
    step(45);
    // a timed out: on to c, which loads.
    EXPECT_EQ(_reports, std::vector<std::string>{"first c"});
    EXPECT_EQ(oneLoaded, 1) << "the second start's onOneLoaded";
    // a answers late: appended, and the walk (standing on c, no success link) reports again.
    javaSays("nativeOnAdLoaded", {"a"});
    // The late unit goes to the end of the list, so the order is that of arrival, c then a, not
    // that of the strategy.
    EXPECT_EQ((std::vector<std::string>{"first c", "first c,a"}), _reports);
    // A new walk empties the list first.
    _reports.clear();
    // b is set loaded by hand because the script has no answer for it. With a and c loaded
    // earlier, the new walk passes a, b and c at once and lists them in link order.
    ad::AdAdapterFactory::getInstance()->getAdapter("b")->sdkCallbackOnAdLoaded();
    EXPECT_EQ(walk(preloader), std::vector<std::string>{"a,b,c"});
}

}  // namespace
