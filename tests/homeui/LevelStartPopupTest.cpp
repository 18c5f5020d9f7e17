// The level-start popup: its variants and timelines by mode, video and crown,
// its power buttons' states, the recommendation and guide rules, the start with
// and without lives, and the gift-video track it hands over to.
#include "HomeFixture.h"
#include "QuorvidAd/MAdUtils.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/MMapData.h"
#include "platform/NativeCallbacks.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLifeLuckLayer.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GamePower/SkillLevelBtn.h"
#include "components/Guide/GuidePropOut.h"
#include "components/Shop/ShopModule.h"
#include "engine/events/TouchInjector.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/HomeUI/MLevelLayerVideo.h"
#include "components/HomeUI/MLevelUI.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/UserDefault.h"
#include "support/ScriptedVideoAds.h"

namespace {

// Follows the level-start popup from opening to the level it starts, or to the offer shown in its
// place. openStart() shows the popup for a level index and returns the kept instance of that
// level's variant, so a pointer stays usable after removeFromParent() and is the same popup when
// shown again. Pressing a power button marks the power in GamePowerController, and onStartClick()
// spends what was chosen before the game scene comes up. Item counts, lives, the luck count and
// the stored guide flags are shared state that the popup reads, so the tests arrange them before
// opening it.
class LevelStartPopupTest : public HomeFixture {
protected:
    static void videoReady(bool ready) { scripted_video_ads::setReady(ready); }
    // Scripts the Java side's reply to IsNetwork, which lets a test switch the network on or off
    // without a device.
    static void network(bool on) {
        java().setAnswer("org/utils/lib/NativeUtils", "IsNetwork", platform::JavaValue(on));
    }
    // Gives the three powers the booster rows without which their buttons stay locked. Each row is
    // derived from the tag: tag 7 gives {8, 11, unlockLevel, -1}, where 8 is the item to own, 11
    // the shop item and unlockLevel the level number that opens the power. The default of 1 opens
    // them from the first level.
    static void unlockPowers(int unlockLevel = 1) {
        for (int tag : {SkillLevelBtn::kTagPower1, SkillLevelBtn::kTagPower2, SkillLevelBtn::kTagPower3})
            SkillsModule::getInstance()->setSkillsInfoForTest(static_cast<SkillType>(tag),
                                                              {tag + 1, tag + 4, unlockLevel, -1});
    }
    // Brings the count to exactly the given number by exchanging the difference, which may be
    // negative: with 1 in hand, own(item, 0) exchanges -1. Going through exchangeItems() also
    // raises the item event that an open popup's buttons listen to.
    static void own(ItemProp item, int count) {
        ItemModule* items = ItemModule::getInstance();
        items->exchangeItems(0, item, count - items->getItemCount(item));
    }
    // Shows first and fetches afterwards; the instance belongs to the variant, so the lookup
    // returns the popup that was just shown. With reselect on, the powers chosen at the last
    // opening are chosen again.
    static MLevelLayer* openStart(int level, bool reselect = true) {
        MLevelLayer::show(level, LevelLayerType_Start, reselect, true, nullptr, false);
        return MLevelLayer::getInstance(MLevelLayer::variantOf(level));
    }
    static std::string timelineOf(QCoreLayer* screen) { return screen->getRunningSequenceName(); }
};

TEST_F(LevelStartPopupTest, VariantsByDifficultyEachKeptForTheProcess) {
    launchToHomePage();
    const struct {
        int difficulty;
        int variant;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}};
    // Only 1 and 2 have a variant of their own. The other values tried, from -1 to 99, fall back
    // to variant 0, so an odd difficulty still yields a usable index.
    for (const auto& c : cases) EXPECT_EQ(MLevelLayer::variantOfDifficulty(c.difficulty), c.variant) << c.difficulty;
    // Unlike the mapping above, the lookup has no fallback: an index outside 0 to 2 gives null, so
    // callers should pass what variantOf() returns.
    EXPECT_EQ(MLevelLayer::getInstance(3), nullptr);
    EXPECT_EQ(MLevelLayer::getInstance(-1), nullptr);
    for (int variant = 0; variant < 3; ++variant) {
        MLevelLayer* popup = MLevelLayer::getInstance(variant);
        ASSERT_NE(popup, nullptr) << variant;
        EXPECT_EQ(popup->getFileName(), MLevelLayer::fileOf(variant));
        EXPECT_EQ(MLevelLayer::getInstance(variant), popup) << "one instance a variant";
    }
    // Sample level 2 (index 1) is hard: the hard variant opens for it.
    MLevelLayer* hard = openStart(1);
    EXPECT_EQ(hard, MLevelLayer::getInstance(1));
    EXPECT_EQ(hard->getParent(), home());
    EXPECT_EQ(hard->getCcbVarByName<engine::Label>("lbLevel")->getString(), "Level 2");
}

TEST_F(LevelStartPopupTest, TimelinesByModeVideoAndCrown) {
    MPlayerData::getInstance()->unLockLevel(1, 3);  // a returning player: the newest level never entered
    launchToHomePage();
    const int newest = MPlayerData::getInstance()->getLastLevel();
    // The crown needs both start mode and the newest level: newest + 2 loses it, and retry has no
    // crown even on the newest level. A ready video adds "_ads" after the verb and before
    // "_crown", as in "open_ads_crown".
    const struct {
        LevelLayerType type;
        bool video;
        int level;
        const char* open;
        const char* close;
    } cases[] = {
        {LevelLayerType_Start, false, newest, "open_crown", "close_crown"},
        {LevelLayerType_Start, true, newest, "open_ads_crown", "close_ads_crown"},
        {LevelLayerType_Start, false, newest + 2, "open", "close"},
        {LevelLayerType_Start, true, newest + 2, "open_ads", "close_ads"},
        {LevelLayerType_Retry, false, newest, "retryopen", "retryclose"},
        {LevelLayerType_Retry, true, newest, "retryopen_ads", "retryclose_ads"},
    };
    for (const auto& c : cases) {
        // Set before show(), because the choice between the plain and the "_ads" timelines is made
        // for that opening.
        videoReady(c.video);
        MLevelLayer::show(c.level, c.type, true, true, nullptr, false);
        MLevelLayer* popup = MLevelLayer::getInstance(MLevelLayer::variantOf(c.level));
        EXPECT_EQ(popup->getOpenTimeline(), c.open) << c.type << c.video << c.level;
        EXPECT_EQ(popup->getCloseTimeline(), c.close) << c.type << c.video << c.level;
        EXPECT_EQ(timelineOf(popup), c.open);
        // The instance outlives its removal and may be the one the next case shows, so each case
        // begins with the popup detached.
        popup->removeFromParent();
    }
}

TEST_F(LevelStartPopupTest, PowerButtonsLockedWithoutTheirBoosterRows) {
    launchToHomePage();
    // Owning the item does not open the button: with no booster row it stays locked whatever the
    // count.
    own(ItemProp_Power1, 2);
    MLevelLayer* popup = openStart(3);
    for (int i = 1; i <= 3; ++i) {
        SkillLevelBtn* button = popup->getPropButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getBtnState(), SkillLevelBtnState_Locked) << i;
        EXPECT_EQ(timelineOf(button->getCcbVarByName<QCoreLayer>("block")), "lock");
    }
    // Button position and power tag do not run in the same order: prop1 carries 6, prop2 carries 7
    // and prop3 carries 5. That is why tests that own ItemProp_Power1 press button 3.
    EXPECT_EQ(popup->getPropButton(1)->getPowerTag(), 6);
    EXPECT_EQ(popup->getPropButton(2)->getPowerTag(), 7);
    EXPECT_EQ(popup->getPropButton(3)->getPowerTag(), 5);
    // A locked button's tap shows the unlock level, -1 without a row.
    popup->getPropButton(3)->onBtnClick();
    EXPECT_EQ(timelineOf(popup->getPropButton(3)), "lock");
}

TEST_F(LevelStartPopupTest, PowerButtonSelectDeselectAndBuy) {
    launchToHomePage();
    // Rows and counts are in place before the popup opens, as the state each button starts in
    // comes from them: a row with one item gives Owned, a row with none gives Buy.
    unlockPowers();
    own(ItemProp_Power1, 1);  // tag 5, prop3
    own(ItemProp_Power2, 0);  // tag 6, prop1
    MLevelLayer* popup = openStart(3);
    SkillLevelBtn* owned = popup->getPropButton(3);
    SkillLevelBtn* missing = popup->getPropButton(1);
    GamePowerController* powers = GamePowerController::getInstance();
    MPlayerData* player = MPlayerData::getInstance();
    ASSERT_EQ(owned->getBtnState(), SkillLevelBtnState_Owned);
    EXPECT_EQ(owned->getCcbVarByName<QCoreLayer>("block")->getCcbVarByName<engine::Label>("lbl_count")->getString(),
              "1");
    ASSERT_EQ(missing->getBtnState(), SkillLevelBtnState_Buy);

    owned->onBtnClick();
    EXPECT_EQ(owned->getBtnState(), SkillLevelBtnState_Selected);
    EXPECT_TRUE(powers->isUsePower(3)) << "tag 5 marks power 3";
    EXPECT_EQ(player->getCurSkill(), 1);
    EXPECT_TRUE(owned->getCcbVarByName<engine::Node>("gou")->isVisible());
    owned->onBtnClick();
    EXPECT_EQ(owned->getBtnState(), SkillLevelBtnState_Owned);
    EXPECT_FALSE(powers->isUsePower(3));
    EXPECT_EQ(player->getCurSkill(), 0) << "select then deselect leaves the count";

    // A disabled button still reports the tap and does nothing else.
    int reported = 0;
    owned->setClickCallback([&reported](SkillLevelBtn*) { ++reported; });
    owned->setEnable(false);
    owned->onBtnClick();
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(owned->getBtnState(), SkillLevelBtnState_Owned);
    owned->setEnable(true);

    // Buying the missing power: the buy-one-item popup covers the level-start popup,
    // the item event turns the button to owned, the buy popup's close restores.
    missing->onBtnClick();
    ShopBuyItemUI* buy = ShopBuyItemUI::getInstance();
    ASSERT_TRUE(buy->isOpen());
    EXPECT_EQ(timelineOf(popup), popup->getCloseTimeline()) << "hidden, not closed";
    EXPECT_EQ(popup->getParent(), home());
    // Grants the item directly instead of paying in the buy popup. The item event alone has to
    // update the button, while the level-start popup is still hidden behind the shop.
    own(ItemProp_Power2, 1);
    EXPECT_EQ(missing->getBtnState(), SkillLevelBtnState_Owned);
    buy->close();
    ASSERT_TRUE(stepUntil([&] { return timelineOf(popup) == popup->getOpenTimeline(); }, 1.f))
        << "the buy popup's close restores it";

    // A chosen power is spent at the start; the other is kept.
    owned->onBtnClick();
    // Spending the item and detaching the popup both happen within this click, so they are checked
    // at once. The game scene arrives later and has to be waited for.
    popup->onStartClick();
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Power1), 0);
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Power2), 1);
    EXPECT_EQ(popup->getParent(), nullptr) << "the start removes the popup at once";
    ASSERT_TRUE(stepUntil([] { return scenes()->getGameScene() != nullptr; }, 3.f));
    EXPECT_EQ(GameModelController::getInstance()->getGameLevel(), 3);
    EXPECT_TRUE(powers->isUsePower(3)) << "the mark reaches the level";
}

TEST_F(LevelStartPopupTest, ReselectChoosesAgainWhatTheLastOpeningChose) {
    launchToHomePage();
    unlockPowers();
    own(ItemProp_Power1, 3);
    MLevelLayer* popup = openStart(3);
    popup->getPropButton(3)->onBtnClick();
    ASSERT_EQ(popup->getPropButton(3)->getBtnState(), SkillLevelBtnState_Selected);
    // Leaves with the power still selected and no level started; this is the choice the next
    // opening finds and repeats.
    popup->removeFromParent();
    // The result is not needed: the same level means the same variant, so popup already points at
    // the instance shown here.
    openStart(3, true);
    EXPECT_EQ(popup->getPropButton(3)->getBtnState(), SkillLevelBtnState_Selected) << "reselect";
    EXPECT_TRUE(GamePowerController::getInstance()->isUsePower(3));
    popup->removeFromParent();
    openStart(3, false);
    EXPECT_EQ(popup->getPropButton(3)->getBtnState(), SkillLevelBtnState_Owned) << "no reselect";
    // Selects once more so that there is a choice to repeat. Without this press the retry check
    // would pass simply because the last opening chose nothing.
    popup->getPropButton(3)->onBtnClick();
    popup->removeFromParent();
    MLevelLayer::show(3, LevelLayerType_Retry, true, true, nullptr, false);
    EXPECT_EQ(popup->getPropButton(3)->getBtnState(), SkillLevelBtnState_Owned) << "retry never reselects";
}

TEST_F(LevelStartPopupTest, RecommendationRules) {
    launchToHomePage();
    // Turns the three recommendation marks into one string in button order, so that "x.." means
    // prop1 alone and ".x." prop2 alone.
    auto marks = [](MLevelLayer* popup) {
        std::string text;
        for (int i = 1; i <= 3; ++i) text += popup->getPropButton(i)->isRecommended() ? "x" : ".";
        return text;
    };
    // Levels 29 and 30 (indexes 28, 29) come from the endless catalogue.
    MLevelLayer* popup = nullptr;
    MLevelLayer::show(28, LevelLayerType_Retry, true, true, nullptr, false);
    popup = MLevelLayer::getInstance(MLevelLayer::variantOf(28));
    EXPECT_EQ(marks(popup), "...") << "index 28: none, even in retry";
    popup->removeFromParent();
    // Index 29 is the first that can carry marks. No booster rows have been set yet, but retry
    // marks all three buttons regardless, whereas start mode picks only among unlocked powers.
    MLevelLayer::show(29, LevelLayerType_Retry, true, true, nullptr, false);
    popup = MLevelLayer::getInstance(MLevelLayer::variantOf(29));
    EXPECT_EQ(marks(popup), "xxx") << "index 29 in retry: all three";
    popup->removeFromParent();
    popup = openStart(29);
    EXPECT_EQ(marks(popup), "...") << "start without unlocked powers: no candidate";
    popup->removeFromParent();

    // Unlocked: more than three colours mark prop2 alone; otherwise prop1 or prop3.
    unlockPowers();
    // Works out the expected mark from the level's own bubbles instead of fixing it, since it
    // depends on the level data. The set keeps each colour once however many bubbles share it, and
    // a bubble whose id has no template is passed over.
    std::set<BubColor> colours;
    for (const engine::Value& record : MMapData::getInstance()->getBubbles(29))
        if (const BubbleTemplateData* data =
                BubbleCore::getInstance()->getTemplateData(record.asValueMap().at("id").asInt()))
            BubbleCore::getColors(data->color, colours);
    popup = openStart(29);
    // The limit is strict: four colours mark prop2, while exactly three still go to the other
    // branch. There the test accepts prop1 or prop3, but requires that just one of them is marked.
    if (colours.size() > 3)
        EXPECT_EQ(marks(popup), ".x.") << colours.size() << " colours";
    else
        EXPECT_TRUE(marks(popup) == "x.." || marks(popup) == "..x") << marks(popup);
}

TEST_F(LevelStartPopupTest, PowerGuideOnTheUnlockLevelOnce) {
    launchToHomePage();
    // The newest level with the streak unlocked shows the block, which runs the guide.
    MPlayerData::getInstance()->unLockLevel(12, 3);
    // Read back instead of assumed, because the row below must match it exactly. This is an index
    // and the row holds a level number, hence the + 1: an index of 12 would need 13 in the row.
    // One off, and the guide would not belong to this level.
    const int level = MPlayerData::getInstance()->getLastLevel();
    ASSERT_GT(level, 10);
    // Power 7 (prop2) unlocks at this level number.
    SkillsModule::getInstance()->setSkillsInfoForTest(static_cast<SkillType>(7), {8, 11, level + 1, -1});
    MLevelLayer* popup = openStart(level);
    ASSERT_TRUE(popup->isWinBlockShown());
    // The guide is not started inside show(); it follows shortly after the block appears, so the
    // stored key is read only after some time has been stepped.
    step(0.3f);
    // The key is a bit mask with one bit for each power's guide. Bit 1 has the value 2, and
    // comparing the whole number also shows that no other guide was recorded.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(MLevelLayer::kLevelGuideKey, 0), 2)
        << "bit 1 for power 7";
    // While the guide runs, only the button it teaches can be pressed. The other two and the close
    // button are off, so the player cannot step around the lesson.
    EXPECT_FALSE(popup->getPropButton(1)->isEnable());
    EXPECT_TRUE(popup->getPropButton(2)->isEnable());
    EXPECT_FALSE(popup->getPropButton(3)->isEnable());
    EXPECT_FALSE(popup->getCcbVarByName<engine::Control>("btnClose")->isEnabled());
    popup->removeFromParent();
    // Opens the same instance again, so the check that follows also proves that a new opening
    // gives back the buttons the guide had switched off.
    openStart(level);
    step(0.3f);
    EXPECT_TRUE(popup->getPropButton(1)->isEnable()) << "the bit is set: no second guide";
}

TEST_F(LevelStartPopupTest, PowerLessonSwallowsTouchesUntilItsButtonIsPressedThenLocksThePowers) {
    launchToHomePage();
    // The win streak's own guide was seen: nothing else over the popup.
    engine::UserDefault::getInstance()->setBoolForKey(MLevelLayer::kWinComboGuideKey, false);
    MPlayerData::getInstance()->unLockLevel(12, 3);
    const int level = MPlayerData::getInstance()->getLastLevel();
    SkillsModule::getInstance()->setSkillsInfoForTest(static_cast<SkillType>(7), {ItemProp_Power3, 11, level + 1, -1});
    // One item makes the taught button Owned, so the press at the end of the lesson selects the
    // power. With none it would be in the Buy state and lead to the shop instead.
    own(ItemProp_Power3, 1);
    MLevelLayer* popup = openStart(level);
    step(0.3f);
    GuidePropOut* lesson = nullptr;
    // The lesson is added to the popup itself and not to the home page, so it is found by type
    // among the popup's children.
    for (engine::Node* child : popup->getChildren())
        if (auto* l = dynamic_cast<GuidePropOut*>(child)) lesson = l;
    ASSERT_NE(lesson, nullptr);
    // Watches the lesson without keeping it alive. Once the lesson has left, the raw pointer must
    // not be used, so the last check asks this reference.
    engine::WeakRef<GuidePropOut> ref(lesson);
    SkillLevelBtn* taught = popup->getPropButton(2);
    // Taken from button 1 because button 2 has already been lifted out; the two normally share
    // this parent, and it is where button 2 must return. Within this test the local name hides the
    // fixture's home().
    engine::Node* home = popup->getPropButton(1)->getParent();
    engine::Node* control = lesson->getCcbVarByName<engine::Node>("control");
    ASSERT_EQ(taught->getParent(), control) << "lifted into the lesson";
    EXPECT_NE(control->getChildren().size(), 1u) << "with the finger beside it";
    EXPECT_EQ(lesson->getCcbVarByName<engine::Label>("lb")->getString(), ShopModule::getInstance()->getItemInfo(11)->name);
    // A node's position is relative to its parent, so the parent converts it to the world point
    // that a tap needs. It is worked out while the button sits in the lesson, where the player
    // would touch it.
    const engine::Vec2 onButton = taught->getParent()->convertToWorldSpace(taught->getPosition());
    step(0.4f);

    // A touch beside the button ends nothing and reaches nothing beneath.
    int pressed = 0;
    taught->setClickCallback([&pressed](SkillLevelBtn*) { ++pressed; });
    engine::TouchInjector::getInstance()->tap(onButton + engine::Vec2(300, 300));
    EXPECT_FALSE(lesson->isEnding());
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(taught->getBtnState(), SkillLevelBtnState_Owned);

    // The press on the button puts it back and presses it, then every power ignores presses.
    engine::TouchInjector::getInstance()->tap(onButton);
    EXPECT_TRUE(lesson->isEnding());
    EXPECT_EQ(taught->getParent(), home);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(taught->getBtnState(), SkillLevelBtnState_Selected);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(popup->getPropButton(i)->isEnable()) << i;
    ASSERT_TRUE(stepUntil([&ref] { return !ref.get(); }, 1.f)) << "it leaves when out ends";
}

TEST_F(LevelStartPopupTest, StartWithoutLivesClosesForTheLivesOfferOrTheShop) {
    launchToHomePage();
    MPlayerData* player = MPlayerData::getInstance();
    // Takes all five lives; the assertion below makes sure that the start really meets an empty
    // count.
    player->subLife(5);
    ASSERT_EQ(player->getLife(), 0);
    // With no lives left, the network leads to the lucky-life popup. Without it, coins decide: 50
    // open the shop, 0 leave only a warning, and that is the one outcome in which the level-start
    // popup stays open.
    const struct {
        bool network;
        int coins;
        const char* what;
    } cases[] = {{true, 0, "lucky lives"}, {false, 50, "shop"}, {false, 0, "warning"}};
    for (const auto& c : cases) {
        network(c.network);
        own(ItemProp_Gold, c.coins);
        int closed = 0;
        MLevelLayer::show(3, LevelLayerType_Start, true, true, [&closed] { ++closed; }, false);
        MLevelLayer* popup = MLevelLayer::getInstance(MLevelLayer::variantOf(3));
        // The home page's controls stay animated out for as long as this key is held. Each way of
        // closing for good has to release it, or they would not come back.
        ASSERT_TRUE(MHomeLayer::isAnimatedOut(MLevelLayer::kHomeKey));
        popup->onStartClick();
        step(1.f);
        if (std::string(c.what) == "warning") {
            EXPECT_EQ(popup->getParent(), home()) << "the popup stays as it was";
            EXPECT_EQ(closed, 0);
            EXPECT_TRUE(MHomeLayer::isAnimatedOut(MLevelLayer::kHomeKey));
            // The warning leaves the popup open, so it is closed by hand here, and the checks for
            // a popup closed for good are skipped.
            popup->onCloseClick();
            step(1.f);
            continue;
        }
        EXPECT_EQ(popup->getParent(), nullptr) << c.what << ": closed for good";
        EXPECT_EQ(closed, 1) << c.what;
        EXPECT_FALSE(MHomeLayer::isAnimatedOut(MLevelLayer::kHomeKey)) << c.what << ": the key is released";
        EXPECT_EQ(scenes()->getGameScene(), nullptr) << "no level";
        if (c.network) {
            EXPECT_NE(shown<GamePowerLifeLuckLayer>(), nullptr);
            // Each branch takes down what it opened, so the next case starts from a bare home
            // page.
            shown<GamePowerLifeLuckLayer>()->removeFromParent();
        } else {
            EXPECT_TRUE(ShopPopupUI::getInstance()->isOpened());
            ShopPopupUI::getInstance()->close();
            step(1.f);
        }
    }
}

TEST_F(LevelStartPopupTest, ReplayLooksUpTheRecordOfTheLevelGroup) {
    launchToHomePage();
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    // In the play state the start button looks for a stored record of the level instead of
    // starting an ordinary game.
    recorder->setScreenRecordState(ScreenRecordState_Play);
    const int group = MapLevelController::getInstance()->getGameLevelType();
    // Records are keyed by level group and level index. This one is filed under group 0, so only a
    // player of group 0 may find it; for such a player the check below is skipped, as it could not
    // tell the groups apart.
    engine::UserDefault::getInstance()->setStringForKey(ScreenRecordController::localKey(0, 3), "x");
    MLevelLayer* popup = openStart(3);
    popup->onStartClick();
    if (group != 0) {
        EXPECT_EQ(popup->getParent(), home()) << "group 0's record is not this player's";
        EXPECT_EQ(scenes()->getGameScene(), nullptr);
    }
    engine::UserDefault::getInstance()->setStringForKey(ScreenRecordController::localKey(group, 3), "not a record");
    {
        // No game scene appears whether the record is absent or damaged, so the log has to tell
        // the two apart. The line for an absent record would name level 4, which is index 3 plus
        // one. The braces end the capture right after the check.
        engine::LogCapture capture;
        popup->onStartClick();
        EXPECT_FALSE(capture.contains("no play record of level 4")) << "the group's record was found";
    }
    EXPECT_EQ(scenes()->getGameScene(), nullptr) << "a damaged record is refused";
    // Puts the recorder back, so that the play state is not carried beyond this test.
    recorder->setScreenRecordState(ScreenRecordState_Off);
}

TEST_F(LevelStartPopupTest, GiftIconAndTheRowOfGiftVideos) {
    launchToHomePage();
    GamePowerLuckController* luck = GamePowerLuckController::getInstance();
    // The icon shows the gift that comes next and not the number already watched: 0 watched gives
    // "normal_1btn" and 2 give "normal_3btn". At 3 it stays on the third, as there is no fourth
    // icon.
    const struct {
        int watched;
        const char* icon;
    } icons[] = {{0, "normal_1btn"}, {1, "normal_2btn"}, {2, "normal_3btn"}, {3, "normal_3btn"}};
    for (const auto& c : icons) {
        luck->setOpenBoxTime(c.watched);
        MLevelLayer* popup = openStart(3);
        auto* gift = popup->getCcbVarByName<QCoreLayer>("video_btn")->getCcbVarByName<QCoreLayer>("gift");
        EXPECT_EQ(timelineOf(gift), c.icon) << c.watched;
        popup->removeFromParent();
    }

    // A video offered and not watched: the start breaks the row.
    videoReady(true);
    luck->setOpenBoxTime(2);
    MLevelLayer* popup = openStart(3);
    // Checked before the start: without a video on offer, the reset that follows would say nothing
    // about declining one.
    ASSERT_TRUE(popup->isVideoAvailable());
    popup->onStartClick();
    EXPECT_EQ(luck->getOpenBoxTime(), 0);
    ASSERT_TRUE(stepUntil([] { return scenes()->getGameScene() != nullptr; }, 3.f));
}

TEST_F(LevelStartPopupTest, AWatchedVideoMarksItsGiftAndStartsTheLevel) {
    launchToHomePage();
    videoReady(true);
    scripted_video_ads::scriptShow(true);
    GamePowerLuckController* luck = GamePowerLuckController::getInstance();
    luck->setOpenBoxTime(1);
    MLevelLayer* popup = openStart(3);
    // The ad's result comes back through the native callbacks, so they are bound to this thread
    // before the video is asked for. The single frame() after the press lets the result arrive
    // before anything is checked.
    platform::NativeCallbacks::bindToEngineThread();
    popup->onWatchVideoClick();
    frame();
    EXPECT_TRUE(popup->isVideoGiftTaken());
    EXPECT_EQ(luck->getOpenBoxTime(), 2);
    MLevelLayerVideo* gifts = MLevelLayerVideo::getInstance();
    ASSERT_NE(gifts, nullptr);
    EXPECT_NE(gifts->getParent(), nullptr);
    EXPECT_TRUE(GamePowerController::getInstance()->isUsePower(5)) << "the second in a row marks power 5";
    step(1.f);
    gifts->onButtonClick(nullptr, {});
    gifts->onButtonClick(nullptr, {});  // the first press wins
    ASSERT_TRUE(stepUntil([] { return scenes()->getGameScene() != nullptr; }, 5.f));
    EXPECT_EQ(luck->getOpenBoxTime(), 2) << "a watched gift survives the start";
    EXPECT_EQ(GameModelController::getInstance()->getGameLevel(), 3);
}

TEST_F(LevelStartPopupTest, TheMapsLevelPopupWithoutLivesOpensTheOfferNotTheLevel) {
    launchToHomePage();
    MPlayerData* player = MPlayerData::getInstance();
    // Five lives become 4 through the lost level, and subLife(4) takes the rest, so the popup is
    // opened with none. With the network off and 10 coins in hand, the shop is the offer to
    // expect.
    GameCenterController::getInstance()->gameOver(GameOverType_Fail);
    EXPECT_EQ(player->getLife(), 4) << "a lost level costs a life";
    player->subLife(4);
    network(false);
    own(ItemProp_Gold, 10);
    MLevelUI* popup = MLevelUI::popup();
    ASSERT_NE(popup, nullptr);
    popup->show(LevelUIMode_Start, 2, nullptr);
    popup->onClickPlay();
    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(ShopPopupUI::getInstance()->isOpened()) << "coins only: the shop";
    // Three seconds is the limit the other tests allow for a started level to appear, so no scene
    // by now means that none was started.
    step(3.f);
    EXPECT_EQ(scenes()->getGameScene(), nullptr) << "no level without a life";
}

}  // namespace
