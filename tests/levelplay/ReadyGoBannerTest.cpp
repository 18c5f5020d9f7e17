// The ready-go banner at a level's start: its variant by the level's mode and
// difficulty, its tap rule and the hand-over to the opening sequence.
#include <gtest/gtest.h>

#include "GetText.h"
#include "LevelFlowFixture.h"
#include "components/GameUI/ReadygoLayer.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {

// Draws levels with chosen modes and difficulties, launches the app on them and watches the banner
// that holds the opening at tips step 9. The levels must be set up and launched before a banner is
// asked for, since the lookup goes through the running flow and game scene. Each test then steps
// the clock until a condition holds, reading the banner while it is up and the flow's tips step
// once it has gone. A step above 9 is the sign that the opening went on.
class ReadyGoBannerTest : public LevelFlowFixture {
protected:
    struct Variant {
        int mode;
        int difficulty;
    };
    // Levels 4 to 8 (indexes 3 to 7) drawn with the variants, then the launch.
    void useVariants(const std::vector<Variant>& variants) {
        // Three plain levels take indexes 0 to 2, so the first variant lands on index 3 and the
        // nth on 2 + n.
        std::vector<DrawnLevel> levels(3, DrawnLevel{1, 20, {" B B R R"}});
        for (const Variant& v : variants) {
            levels.push_back(DrawnLevel{v.mode, 20, {" B B R R", "R R B B"}});
            levels.back().difficulty = v.difficulty;
        }
        useLevels(levels);
        launch();
    }
    // The level entered up to its banner, with the cloud of the entry gone.
    ReadygoLayer* bannerOf(int level) {
        // The launch, or an earlier case, may already have a level running; that one is restarted,
        // and only without a game is a level started up.
        if (game()) {
            flow()->levelRestart(level);
        } else {
            flow()->levelStartup(level);
        }
        if (!stepUntil([] { return banner() != nullptr; }, 10.f)) return nullptr;
        return banner();
    }
    static bool cloudUp() {
        QCoreLayer* cloud = scenes()->getCloudLayer();
        // The layer can exist while detached, so having a parent is what counts as covering the
        // screen.
        return cloud && cloud->getParent();
    }
    static ReadygoLayer* banner() {
        if (!game()) return nullptr;
        for (engine::Node* child : game()->getChildren())
            if (auto* b = dynamic_cast<ReadygoLayer*>(child)) return b;
        return nullptr;
    }
    static std::string text(ReadygoLayer* b, const char* name) {
        auto* label = b->getCcbVarByName<engine::Label>(name);
        return label ? label->getString() : "<none>";
    }
    static bool visible(ReadygoLayer* b, const char* name) {
        engine::Node* node = b->getCcbVarByName<engine::Node>(name);
        // A missing node reads as hidden, so of the gem and ball checks it is the one expecting
        // true that proves its node exists.
        return node && node->isVisible();
    }
};

TEST_F(ReadyGoBannerTest, VariantFollowsTheModeAndTheDifficulty) {
    GetText* texts = GetText::shared();
    struct Case {
        int mode;
        int difficulty;
        std::string dec, title, open, close;
        bool gem;
    };
    const std::string untouched;  // the UI file's empty title
    // Mode 1 alone shows the gem and mode 2 alone sets a title, and that only at difficulty 0.
    // Difficulties 1 and 2 both pick the hard timelines.
    const Case cases[] = {
        {1, 0, texts->getStr("1201"), untouched, "open", "close", true},
        {2, 0, texts->getStr("1203"), texts->getStr("1202"), "open", "close", false},
        {3, 0, texts->getStr("1204"), untouched, "open", "close", false},
        {1, 1, texts->getStr("1201"), untouched, "hard_open", "hard_close", true},
        {2, 2, texts->getStr("1203"), texts->getStr("1202"), "hard_open", "hard_close", false},
    };
    std::vector<Variant> variants;
    for (const Case& c : cases) variants.push_back({c.mode, c.difficulty});
    useVariants(variants);
    int level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " difficulty " << c.difficulty);
        ReadygoLayer* b = bannerOf(level++);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(text(b, "lbDec"), c.dec);
        EXPECT_EQ(text(b, "lbTitle"), c.title);
        EXPECT_EQ(b->getOpenName(), c.open);
        EXPECT_EQ(b->getCloseName(), c.close);
        EXPECT_EQ(b->getRunningSequenceName(), c.open);
        EXPECT_EQ(visible(b, "sp_gem"), c.gem);
        EXPECT_EQ(visible(b, "sp_ball"), !c.gem);
        auto* dec = b->getCcbVarByName<engine::Label>("lbDec");
        ASSERT_NE(dec, nullptr);
        EXPECT_EQ(dec->getOverflow(), engine::Label::Overflow::SHRINK);
        // The sequence waits at the banner until its close timeline ends.
        EXPECT_EQ(flow()->getTipsStep(), 9);
        ASSERT_TRUE(stepUntil([&] { return b->getRunningSequenceName() == c.close; }, 3.f));
        EXPECT_EQ(flow()->getTipsStep(), 9) << "the open timeline's end hands over nothing";
        // Waiting for the removal also keeps the next case from finding this banner: bannerOf
        // takes whichever one is attached.
        ASSERT_TRUE(stepUntil([] { return banner() == nullptr; }, 3.f));
        EXPECT_GT(flow()->getTipsStep(), 9) << "the close timeline's end plays the next tip";
    }
}

TEST_F(ReadyGoBannerTest, FirstTapSpeedsItUpAndIsSwallowedLaterTapsPass) {
    useVariants({{1, 0}});
    ReadygoLayer* b = bannerOf(3);
    ASSERT_NE(b, nullptr);
    // The weak reference can tell when the banner is destroyed, which the raw pointer cannot.
    engine::WeakRef<ReadygoLayer> ref(b);
    // Under the entry's cloud no touch reaches the banner.
    ASSERT_TRUE(stepUntil([] { return !cloudUp(); }, 1.f));
    ASSERT_NE(banner(), nullptr);
    // A listener below every scene-graph listener: what reaches the level.
    int passed = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&passed](engine::Touch*, engine::Event*) {
        ++passed;
        // Declining the touch leaves it unclaimed; the listener only counts, one per tap that gets
        // this far.
        return false;
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(below, 1);
    ASSERT_EQ(flow()->getTipsStep(), 9);
    engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 568.f));
    frame();
    EXPECT_EQ(passed, 0) << "the first tap is swallowed";
    EXPECT_FLOAT_EQ(b->getPlaySpeed(), 2.f);
    EXPECT_FLOAT_EQ(b->getCCBAnimationManager()->getAnimationSpeed(), 2.f) << "its timelines play at double speed";
    engine::TouchInjector::getInstance()->tap(engine::Vec2(320.f, 568.f));
    frame();
    EXPECT_EQ(passed, 1) << "the second tap reaches the level";
    // Still 2 and not 4 after two taps.
    EXPECT_FLOAT_EQ(b->getPlaySpeed(), 2.f) << "the speed doubles once";
    ASSERT_TRUE(stepUntil([&ref] { return !ref.get(); }, 2.f));
    EXPECT_GT(flow()->getTipsStep(), 9);
    // The callback holds a reference to the local counter, so it must not outlive this test.
    dispatcher->removeEventListener(below);
}

TEST_F(ReadyGoBannerTest, ALevelStartsWithoutItsBannerFile) {
    // A damaged banner file ahead of the sample one on the search paths.
    test_support::writeFreshFile(scratch() + "efx_ReadyGo.zuvream", "not a UI file");
    useVariants({{1, 0}});
    if (game()) {
        flow()->levelRestart(3);
    } else {
        flow()->levelStartup(3);
    }
    // A level begun by the launch may already stand past step 9. Seeing the step drop below 9
    // first proves the new opening has begun, so the next wait cannot pass on the old value.
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() < 9; }, 10.f));
    // Past the banner's step (level 4 then holds at its booster guide).
    ASSERT_TRUE(stepUntil([] { return flow()->getTipsStep() > 9; }, 20.f)) << "the opening went on";
    EXPECT_EQ(banner(), nullptr);
}

}  // namespace
