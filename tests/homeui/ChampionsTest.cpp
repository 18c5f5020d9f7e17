// The champions mode: when it opens, the guarded level draw, the record of an
// unfinished play, the shortcut and the home page's level button.
#include <gtest/gtest.h>

#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/StarBoxUI.h"
#include "components/HomeUI/ChampionShortcutUI.h"
#include "components/HomeUI/ChampionsMapEnterBtn.h"
#include "components/HomeUI/ChampionsModule.h"
#include "components/HomeUI/ChampionsTips.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/HomeUI/MLevelUI.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "homeui/HomeFixture.h"
#include "particles/KWTParticleSystemQuad.h"

namespace {

// The tests start from a launched app on the home page, so page() and the singletons are ready
// when a body begins. The two lookups see only direct children of the node they search and give
// null when nothing matches, which one test relies on to show that no route screen was made.
class ChampionsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
    }
    static ChampionsModule* champions() { return ChampionsModule::getInstance(); }
    // The route screen of that file on the home page, or none.
    static QCoreLayer* route(const char* file) {
        // A child that is not a QCoreLayer fails the cast and is passed over before its file name
        // is read; the first match wins.
        for (engine::Node* child : page()->getChildren())
            if (auto* screen = dynamic_cast<QCoreLayer*>(child); screen && screen->getFileName() == file) return screen;
        return nullptr;
    }
    // The trail that follows a flier: the particle system beside it.
    static KWTParticleSystemQuad* trailBeside(engine::Node* flier) {
        // The match is by parent, not by flier: the first particle system among the siblings is
        // taken. The flier must already have a parent, because it is used without a check.
        for (engine::Node* child : flier->getParent()->getChildren())
            if (auto* trail = dynamic_cast<KWTParticleSystemQuad*>(child)) return trail;
        return nullptr;
    }
};

TEST_F(ChampionsTest, OpensOnceEveryLevelIsPassedAndDrawsNoLevelFromASmallGroup) {
    const int count = MMapData::getInstance()->getMaxLevel();
    // The expectation of -1 further down holds only for a group under 100 levels, so a larger
    // group stops the test here.
    ASSERT_LT(count, 100) << "the sample group is small";
    MPlayerData::getInstance()->unLockLevel(count - 1, 0);
    EXPECT_FALSE(champions()->isOpened()) << "one level short";
    auto* shortcut = page()->getCcbVarByName<ChampionShortcutUI>("champ_shortcut");
    ASSERT_NE(shortcut, nullptr);
    EXPECT_FALSE(shortcut->isShow());
    MPlayerData::getInstance()->unLockLevel(count, 0);
    EXPECT_TRUE(champions()->isOpened());
    EXPECT_FALSE(shortcut->isShow()) << "the flag is taken when the button is made";
    // Passing the last level does not reach a shortcut that is already made. It keeps its old
    // answer until refreshShownStatus() reads the state again, and its visibility is checked only
    // after relocate().
    EXPECT_TRUE(shortcut->refreshShownStatus());
    page()->relocate();
    EXPECT_TRUE(shortcut->isVisible());

    // Fewer than 100 levels: rand() % (count - 100) would be undefined; nothing is drawn.
    EXPECT_EQ(champions()->randLevel(), -1);
    // With no level drawn, startLevel() must leave no record behind, or a later start would find
    // an unfinished play.
    champions()->startLevel();
    EXPECT_EQ(champions()->getChampionPlayData(), nullptr);
}

TEST_F(ChampionsTest, AnUnfinishedPlayIsOfferedAgainOnItsLevel) {
    // The level is given directly because the draw yields -1 in this small group, so startLevel()
    // alone would have nothing to open.
    champions()->startChampionPlay(5);
    champions()->startLevel();
    // The popup is held per variant, so the lookup has to use the variant of level 5. An instance
    // alone does not prove that it is on screen; its parent does.
    MLevelLayer* popup = MLevelLayer::getInstance(MLevelLayer::variantOf(5));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getParent(), nullptr) << "the level-start popup is up";
    EXPECT_EQ(popup->getLevel(), 5);
    EXPECT_TRUE(popup->isChampionPlay());
    EXPECT_EQ(popup->getCcbVarByName<engine::Label>("lbLevel")->getString(), "League");
    EXPECT_EQ(popup->getOpenTimeline(), "open_crown") << "a champions play not entered yet";
    // Setting the count by hand stands for a play already entered, without running a game. If the
    // next startLevel() made a new record, this 1 would be lost.
    champions()->getChampionPlayData()->playCount = 1;
    champions()->startLevel();
    ASSERT_NE(champions()->getChampionPlayData(), nullptr);
    EXPECT_EQ(champions()->getChampionPlayData()->level, 5) << "the same level";
    EXPECT_EQ(champions()->getChampionPlayData()->playCount, 1) << "the record is kept";
}

TEST_F(ChampionsTest, ShortcutShowsTheCountAndOpensTheExplanation) {
    // The count changes after the page has loaded, so the shortcut still shows 0 against the
    // profile's 4. That gap is what the effect has to close; once it is closed, the same call
    // returns exactly 0.
    MPlayerData::getInstance()->setChampionCount(4);
    auto* shortcut = page()->getCcbVarByName<ChampionShortcutUI>("champ_shortcut");
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->getShownCount(), 0) << "read when its UI was loaded";
    EXPECT_GT(shortcut->playGotStarEffect(0.f), -1.f);
    step(0.2f);
    EXPECT_EQ(shortcut->getShownCount(), 4) << "the count-up brings it to the profile's";
    EXPECT_EQ(shortcut->getCcbVarByName<engine::Label>("lbl_champion_cnt")->getString(), "4");
    EXPECT_EQ(shortcut->playGotStarEffect(0.f), 0.f) << "nothing new";

    shortcut->getQCoreButton()->clickCallBack(shortcut, engine::Control::EventType::TOUCH_UP_INSIDE);
    ChampionsTips* tips = shown<ChampionsTips>();
    ASSERT_NE(tips, nullptr);
    // The popup needs some time to leave after close(), and its pointer may be dead by then, so it
    // is looked up again instead of being used.
    tips->close();
    step(0.5f);
    EXPECT_EQ(shown<ChampionsTips>(), nullptr);
}

TEST_F(ChampionsTest, LevelButtonReadsTheNextLevelAndOpensItsStartPopup) {
    auto* button = page()->getCcbVarByName<ChampionsMapEnterBtn>("champion_btn");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isShow());
    // The level passed to the unlock counts from zero while the caption counts from one: 41 reads
    // "Level 42". A null timeline means the expected one is worked out from the level's difficulty
    // inside the loop.
    const struct {
        int next;
        const char* caption;
        const char* timeline;
    } cases[] = {{0, "Level 1", "1"}, {1, "Level 2", "2"}, {41, "Level 42", nullptr}};
    for (const auto& c : cases) {
        MPlayerData::getInstance()->unLockLevel(c.next, 0);
        button->refreshUI();
        EXPECT_EQ(button->getCcbVarByName<engine::Label>("lb_level")->getString(), c.caption);
        // Level 42 plays a sample level drawn once at random: its difficulty decides.
        const char* timeline =
            c.timeline ? c.timeline : (MMapData::getInstance()->getLevelOfDiffculty(c.next) == 1 ? "2" : "1");
        EXPECT_EQ(button->getRunningSequenceName(), timeline) << "difficulty 1 plays \"2\"";
    }
    // The click acts on the state left by the last row, so the popup's level is 41, the zero-based
    // number of the level captioned "Level 42".
    button->getQCoreButton()->clickCallBack(button, engine::Control::EventType::TOUCH_UP_INSIDE);
    MLevelUI* popup = shown<MLevelUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMode(), LevelUIMode_Start);
    EXPECT_EQ(popup->getLevel(), 41);
}

TEST_F(ChampionsTest, TheCrownFliesTrailedAndPlayingOutAndFillsTheCrownBoxByOne) {
    ChampionsMapEnterBtn* button = page()->getChampionsMapEnterBtn();
    auto* box = page()->getCcbVarByName<CrownBoxUI>("crownBox");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(box, nullptr);
    const int before = box->getNum();
    // The returned time is the plain constant: the 0.2 s delay passed in is not added to it.
    EXPECT_FLOAT_EQ(button->playGotCrownEffect(0.2f), ChampionsMapEnterBtn::kFlyEffectSeconds);
    // The route screen is destroyed during the test, so a weak reference is held to see it go. In
    // this test the local name also hides the fixture's shown<T>() helper.
    engine::WeakRef<QCoreLayer> shown(route("champions_crown_route"));
    ASSERT_NE(shown.get(), nullptr);
    auto* crown = shown.get()->getCcbVarByName<QCoreLayer>("crown1");
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->getRunningSequenceName(), "1");
    engine::WeakRef<KWTParticleSystemQuad> trail(trailBeside(crown));
    ASSERT_NE(trail.get(), nullptr) << "the crown is trailed";
    const engine::Vec2 start = crown->getPosition();

    // The step covers the delay, the route's timeline "1" and a 0.05 s margin, landing just after
    // the crown sets off. The box must still be unchanged, since it fills on arrival and not at
    // departure.
    step(0.2f + shown.get()->getAnimTime("1") + 0.05f);
    EXPECT_EQ(crown->getRunningSequenceName(), "out") << "the crown plays its out as it sets off";
    EXPECT_EQ(box->getNum(), before);
    EXPECT_NE(trail.get()->getPosition(), start) << "the trail runs the crown's move";

    // The 0.05 s already spent in flight is the margin here: after the full length of "out" the
    // crown is that much past its arrival.
    step(crown->getAnimTime("out"));
    EXPECT_EQ(box->getNum(), before + 1);
    EXPECT_EQ(shown.get(), nullptr) << "the route screen goes on arrival";
}

TEST_F(ChampionsTest, EachStarFliesTrailedInTurnAndFillsTheStarBox) {
    ChampionsMapEnterBtn* button = page()->getChampionsMapEnterBtn();
    auto* box = page()->getCcbVarByName<StarBoxUI>("box");
    ASSERT_NE(box, nullptr);
    // Zero stars is a valid request: it takes no time and builds no route screen.
    EXPECT_FLOAT_EQ(button->playGotStarEffect(0.f, 0), 0.f);
    EXPECT_EQ(route("champions_star_route"), nullptr);

    const int before = box->getNum();
    button->playGotStarEffect(0.f, 2);
    QCoreLayer* shown = route("champions_star_route");
    ASSERT_NE(shown, nullptr);
    engine::WeakRef<QCoreLayer> first(shown->getCcbVarByName<QCoreLayer>("star1"));
    engine::WeakRef<QCoreLayer> second(shown->getCcbVarByName<QCoreLayer>("star2"));
    ASSERT_NE(first.get(), nullptr);
    ASSERT_NE(second.get(), nullptr);
    EXPECT_NE(trailBeside(first.get()), nullptr);
    // One star's arrival time is the route's timeline "2" plus the star's own "out1". The first
    // step ends at flight + 0.05 s, 0.2 s before star 2 is due; the next 0.25 s reaches flight +
    // 0.3 s, just past it.
    const float flight = shown->getAnimTime("2") + first.get()->getAnimTime("out1");
    step(flight + 0.05f);
    EXPECT_EQ(first.get(), nullptr) << "star 1 has arrived";
    EXPECT_NE(second.get(), nullptr) << "star 2 starts 0.25 s later";
    EXPECT_EQ(box->getNum(), before + 1);
    step(0.25f);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(box->getNum(), before + 2);
}

}  // namespace
