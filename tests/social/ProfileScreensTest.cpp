// The profile screens on the launched home page: the avatar icon's picture
// and marks, the avatar chooser's selection and the id it reports, and the
// rank-rise popup's labels, modality and close.
#include <gtest/gtest.h>

#include "components/Social/HeadChooseUI.h"
#include "components/Social/HeadIcon.h"
#include "components/Social/RankRisesUI.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "homeui/HomeFixture.h"

namespace {

// Opens the avatar chooser and the rank-rise popup over the home page and reads the result from
// their named nodes. Avatar pictures are compared by sheet rectangle: what the icon's sprite shows
// against what the frame cache holds for that id. Both popups close through a timeline and run
// their callback at its end, so tests keep a weak reference, step time until the popup has gone
// and then count the calls. Sprite frames have to be loaded first, and the rank popup takes its
// name, gender and avatar from MPlayerData.
class ProfileScreensTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        launchToHomePage();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("home_ui.plist");
    }
    static bool visible(QCoreLayer* screen, const char* name) {
        engine::Node* node = screen->getCcbVarByName<engine::Node>(name);
        return node && node->isVisible();
    }
    static std::string text(QCoreLayer* screen, const char* name) {
        auto* label = screen->getCcbVarByName<engine::Label>(name);
        return label ? label->getString() : "<none>";
    }
    // The sheet rectangle the icon's picture shows.
    static engine::Rect pictureOf(HeadIcon* head) {
        auto* icon = head->getCcbVarByName<engine::Sprite>("icon");
        return icon ? icon->getTextureRect() : engine::Rect();
    }
    static engine::Rect frameRect(int id) {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(HeadIcon::frameName(id));
        // A missing frame gives a rectangle at -1, -1, unlike the default one pictureOf() gives
        // for a missing icon. Two missing things therefore don't compare equal and pass as a
        // match.
        return frame ? frame->getRect() : engine::Rect(-1, -1, 0, 0);
    }
    static void tapButton(QCoreLayer* screen, const std::string& name) {
        auto* button = screen->getCcbVarByName<engine::Control>(name);
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static HeadIcon* headOf(QCoreLayer* screen, const std::string& name) {
        return screen->getCcbVarByName<HeadIcon>(name);
    }
    // True once the popup is destroyed or merely taken off its parent, since something else may
    // still hold it.
    static bool gone(const engine::WeakRef<QCoreLayer>& held) { return !held || !held->getParent(); }
};

TEST_F(ProfileScreensTest, TheAvatarIconShowsItsPictureAndOneGenderMark) {
    HeadChooseUI* chooser = HeadChooseUI::popup(0, nullptr);
    ASSERT_NE(chooser, nullptr);
    HeadIcon* head = headOf(chooser, "head_icon_2");
    ASSERT_NE(head, nullptr);
    head->setIconId(5);
    EXPECT_EQ(pictureOf(head), frameRect(5));
    head->setIconId(5);
    EXPECT_EQ(pictureOf(head), frameRect(5)) << "the same picture twice";
    head->setIconId(3);
    EXPECT_EQ(pictureOf(head), frameRect(3));
    // Makes the checks above mean something: if both ids shared a rectangle, a picture that didn't
    // change would pass as well.
    EXPECT_FALSE(frameRect(3) == frameRect(5));

    const struct {
        int gender;
        // 1 marks a boy, 2 a girl and any other number neither. Going back to 1 after 2 checks
        // that the earlier mark is cleared, and 0 after 1 that it goes without a new one.
        bool boy, girl;
    } cases[] = {{1, true, false}, {2, false, true}, {1, true, false}, {0, false, false}, {3, false, false},
                 {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gender);
        head->setGender(c.gender);
        EXPECT_EQ(visible(head, "tag_boy"), c.boy);
        EXPECT_EQ(visible(head, "tag_girl"), c.girl);
    }
}

TEST_F(ProfileScreensTest, TheChooserMarksTheTappedAvatarAndReportsTheMarkedIdOnClose) {
    const struct {
        int opened;
        std::vector<int> taps;  // avatar buttons tapped, in order
        int reported;
    } cases[] = {{3, {}, 3}, {3, {6, 1}, 1}, {12, {}, 12}, {0, {7}, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        std::vector<int> reports;
        HeadChooseUI* chooser = HeadChooseUI::popup(c.opened, [&reports](int id) { reports.push_back(id); });
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->getParent(), director()->getRunningScene());
        auto* tag = chooser->getCcbVarByName<QCoreLayer>("select_tag");
        ASSERT_NE(tag, nullptr);
        for (int i = 0; i < HeadChooseUI::kAvatarCount; ++i) {
            HeadIcon* head = headOf(chooser, "head_icon_" + std::to_string(i));
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(pictureOf(head), frameRect(i));
            EXPECT_FALSE(visible(head, "tag_boy"));
            EXPECT_FALSE(visible(head, "tag_girl"));
        }
        EXPECT_EQ(tag->isVisible(), c.opened >= 0 && c.opened < 8) << "no mark for an id outside 0 to 7";
        for (int id : c.taps) tapButton(chooser, "head_btn_" + std::to_string(id));
        EXPECT_EQ(chooser->getSelectedIconId(), c.reported);
        const int marked = chooser->getSelectedIconId();
        if (marked >= 0 && marked < 8) {
            const engine::Vec2 at = headOf(chooser, "head_icon_" + std::to_string(marked))->getParent()->getPosition();
            // The mark sits 40 to the right of the avatar's holder and 40 below it: a holder at
            // (100, 200) puts it at (140, 160). The background takes the holder's position itself.
            EXPECT_EQ(tag->getPosition(), engine::Vec2(at.x + 40, at.y - 40));
            EXPECT_EQ(chooser->getCcbVarByName<engine::Node>("anchor_select_bg")->getPosition(), at);
            EXPECT_TRUE(tag->isVisible());
        }

        engine::WeakRef<QCoreLayer> held(chooser);
        tapButton(chooser, "btn_close");
        // A second close while the first is still running must not add a report: the list checked
        // below holds exactly one id.
        chooser->close();
        EXPECT_TRUE(reports.empty()) << "reported after the close timeline";
        ASSERT_TRUE(stepUntil([&] { return gone(held); }, 2.f));
        EXPECT_EQ(reports, std::vector<int>{c.reported});
        step(0.5f);
    }
}

TEST_F(ProfileScreensTest, AButtonTaggedOutsideTheAvatarsChangesNothing) {
    HeadChooseUI* chooser = HeadChooseUI::popup(4, nullptr);
    ASSERT_NE(chooser, nullptr);
    auto* button = chooser->getCcbVarByName<engine::Control>("head_btn_2");
    ASSERT_NE(button, nullptr);
    // The handler picks the avatar by the sender's tag, not by which button it is. Button 2 with
    // tag 9 falls outside the avatars, and a null sender has no tag to read, so both leave the
    // selection at 4.
    button->setTag(9);
    chooser->onClickHead(button, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(chooser->getSelectedIconId(), 4);
    chooser->onClickHead(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(chooser->getSelectedIconId(), 4);
}

TEST_F(ProfileScreensTest, TheRankRisePopupShowsPlacesGainedTheNewPlaceAndThePlayer) {
    MPlayerData::getInstance()->setUserName("Mira");
    MPlayerData::getInstance()->setGender(static_cast<UGender>(2));
    MPlayerData::getInstance()->setProfileIcon(6);
    const struct {
        // Places count from 0 and the popup shows them from 1. From 9 to 4 is 9 - 4 = 5 places
        // gained and shows place 4 + 1 = 5; from 999 to 0 gains 999 and shows place 1.
        int last, now;
        const char* delta;
        const char* place;
    } cases[] = {{9, 4, "5", "5"}, {999, 0, "999", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        RankRisesUI* popup = RankRisesUI::popup();
        ASSERT_NE(popup, nullptr);
        // popup() builds the screen and open() puts it on the running scene, unlike the chooser,
        // whose popup() shows it straight away.
        EXPECT_EQ(popup->getParent(), nullptr) << "not shown before it opens";
        int closed = 0;
        popup->open(c.last, c.now, [&closed] { ++closed; });
        EXPECT_EQ(popup->getParent(), director()->getRunningScene());
        EXPECT_EQ(text(popup, "lbl_rank_delta"), c.delta);
        EXPECT_EQ(text(popup, "lbl_rank_now"), c.place);
        EXPECT_EQ(text(popup, "lbl_name_s"), "Mira");
        HeadIcon* head = headOf(popup, "head_icon");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(pictureOf(head), frameRect(6));
        EXPECT_TRUE(visible(head, "tag_girl"));
        EXPECT_FALSE(visible(head, "tag_boy"));

        engine::WeakRef<QCoreLayer> held(popup);
        popup->close();
        // Closing twice still runs the callback once, and only when the out timeline has ended;
        // until then the popup stays on the scene.
        popup->close();
        EXPECT_EQ(closed, 0) << "runs after the out timeline";
        EXPECT_NE(popup->getParent(), nullptr);
        ASSERT_TRUE(stepUntil([&] { return gone(held); }, 2.f));
        EXPECT_EQ(closed, 1);
        step(0.5f);
    }
}

TEST_F(ProfileScreensTest, TheRankRisePopupTakesEveryTouchAndClosesWithoutACallback) {
    // A layer of the whole window just under the popup, claiming every touch.
    int reachedBelow = 0;
    engine::Node* under = engine::Node::create();
    // Added before the popup opens, so the popup lies above it and is offered each touch first.
    TQSceneMng::getInstance()->addUI2PromptLayer(under);
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&reachedBelow](engine::Touch*, engine::Event*) {
        ++reachedBelow;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, under);
    RankRisesUI* popup = RankRisesUI::popup();
    ASSERT_NE(popup, nullptr);
    // No callback is given, so the close further down also checks that the end of the timeline
    // copes with having none to call.
    popup->open(3, 1, nullptr);
    frame();
    engine::TouchInjector::getInstance()->touchBegan(5, engine::Vec2(30, 40));
    engine::TouchInjector::getInstance()->touchEnded(5, engine::Vec2(30, 40));
    frame();
    EXPECT_EQ(reachedBelow, 0);

    engine::WeakRef<QCoreLayer> held(popup);
    tapButton(popup, "btn_close");
    ASSERT_TRUE(stepUntil([&] { return gone(held); }, 2.f));
    // The same point is touched again with the popup gone. Without this count of 1, the 0 above
    // could just as well come from a layer that hears nothing.
    engine::TouchInjector::getInstance()->touchBegan(6, engine::Vec2(30, 40));
    engine::TouchInjector::getInstance()->touchEnded(6, engine::Vec2(30, 40));
    EXPECT_EQ(reachedBelow, 1) << "touches reach below once it has gone";
    // The listener writes to a local variable of this test, so its node is removed before that
    // variable goes out of scope.
    under->removeFromParent();
}

}  // namespace
