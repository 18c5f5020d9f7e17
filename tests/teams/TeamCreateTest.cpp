// The create-a-team form on the team page: the name and description checks as
// a table of typed texts, the type and level-limit buttons, the badge chosen
// in the chooser, and the 100 gold taken once, only for a creation the service
// confirmed, with the form reset for the next team, or gone before the reply.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "components/Guild/GuildCreateUI.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildIconListUI.h"
#include "components/HomeUI/MTopbar.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "core/gamedata/ItemModule.h"
#include "engine/base/WeakRef.h"

namespace {

// No team is scripted before the launch, so each test starts from a player without one and opens
// the create tab by hand. The form belongs to the team page and the tests borrow it, filling it in
// through type() or its buttons and reading the result from the form, the toasts and the requests
// sent.
class TeamCreateTest : public TeamScreensFixture {
protected:
    void SetUp() override {
        TeamScreensFixture::SetUp();
        launch();
        ASSERT_NE(teamPage(), nullptr);
        teamPage()->selectTab(GuildUI::GuildPage_Create);
        form = dynamic_cast<GuildCreateUI*>(teamPage()->getPageScreen(GuildUI::GuildPage_Create));
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->getNameBox(), nullptr);
        ASSERT_NE(form->getDescBox(), nullptr);
    }
    // Types text into box as the keyboard does, then presses its return key.
    void type(engine::EditBox* box, const std::string& typed, bool confirm = true) {
        // Clears the box first, as insertText adds to what an earlier case left there.
        box->setText("");
        box->attachWithIME();
        // Goes byte by byte, so a character of two UTF-8 bytes arrives as two inserts and is
        // checked as two separate chars.
        for (char c : typed) box->insertText(std::string(1, c));
        box->detachWithIME();
        if (confirm) form->editBoxReturn(box);
    }
    static int gold() { return ItemModule::getInstance()->getGoldCoins(); }
    // Reaches an absolute amount through a relative change: going from 99 to 250 coins passes 151,
    // and going down passes a negative number.
    static void setGold(int coins) {
        ItemModule::getInstance()->exchangeItems(0, ItemProp_Gold, coins - gold(), nullptr, false, 0.f, -1);
    }
    GuildCreateUI* form = nullptr;
};

TEST_F(TeamCreateTest, TheNameAndDescriptionChecksFollowTheTypedTexts) {
    // The cases run one after another on the same form. Three characters are the least accepted
    // and 15 the most kept: the 17 letters a to q end at o, without a toast. Refused characters
    // are dropped and the rest stays, so "A#b-c." becomes "Ab-c.". An empty name is not accepted
    // but gives no message, and a line break in the description leaves the name accepted.
    const struct {
        const char* name;
        const char* desc;
        const char* toast;  // "" for none
        const char* keptName;
        bool accepted;
    } cases[] = {
        {"Red Fox", "", "", "Red Fox", true},
        {"ab", "", "at least 3 characters needed !", "ab", false},
        {"", "", "", "", false},
        {"abc", "", "", "abc", true},
        {"A#b-c.", "", "This character is not supported!", "Ab-c.", true},
        {"Zo\xC3\xABy", "", "This character is not supported!", "Zoy", true},
        {"Good One", "line one\nline two", "This character is not supported!", "Good One", true},
        {"Name_1", "", "This character is not supported!", "Name1", true},
        {"abcdefghijklmnopq", "", "", "abcdefghijklmno", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Blanks the last toast; otherwise a case that expects none would still read the message
        // of the case before it.
        ToastUI::getInstance()->show("");
        type(form->getNameBox(), c.name);
        type(form->getDescBox(), c.desc);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(form->getNameBox()->getText(), c.keptName);
        EXPECT_EQ(form->getDescBox()->getText().find('\n'), std::string::npos);
        EXPECT_EQ(form->isNameAccepted(), c.accepted);
        EXPECT_EQ(visible(form, "btn_create_enable"), c.accepted);
        EXPECT_EQ(visible(form, "btn_create_disable"), !c.accepted);
    }
}

TEST_F(TeamCreateTest, TheTypeAndLevelLimitButtonsStepThroughTheirValues) {
    EXPECT_EQ(text(form, "lbl_team_type"), "Open");
    // With two types a step left from the first wraps round to the second: Open is 0 and Close is
    // 1.
    press(form, "btn_type_left");
    EXPECT_EQ(text(form, "lbl_team_type"), "Close");
    press(form, "btn_type_right");
    EXPECT_EQ(text(form, "lbl_team_type"), "Open");
    std::vector<std::string> right, left;
    // The limits form a ring of 0, 50 and 100. Three steps right from 0 end at 0 again, which is
    // where the three steps left have to start.
    for (int i = 0; i < 3; ++i) {
        press(form, "btn_level_right");
        right.push_back(text(form, "lbl_level_limit"));
    }
    for (int i = 0; i < 3; ++i) {
        press(form, "btn_level_left");
        left.push_back(text(form, "lbl_level_limit"));
    }
    EXPECT_EQ(right, (std::vector<std::string>{"50", "100", "0"}));
    EXPECT_EQ(left, (std::vector<std::string>{"100", "50", "0"}));
}

TEST_F(TeamCreateTest, TheBadgeChooserSetsTheBadgeOnlyWhenOneWasChosen) {
    auto* preview = form->getCcbVarByName<GuildIcon>("head_icon");
    ASSERT_NE(preview, nullptr);
    press(form, "btn_select_icon");
    GuildIconListUI* chooser = shown<GuildIconListUI>();
    ASSERT_NE(chooser, nullptr);
    auto* badge = dynamic_cast<GuildIcon*>(chooser->getTableView()->cellAtIndex(1)->getChildByTag(2));
    ASSERT_NE(badge, nullptr);
    press(badge, "btn");
    chooser->close();
    // Read after close(): the press chooses in the chooser, and the form and its preview are
    // checked once the chooser has gone.
    EXPECT_EQ(form->getIconNumber(), 6);
    EXPECT_EQ(preview->getInfo(), 6);
    step(0.5f);
    press(form, "btn_select_icon");
    // Looks the chooser up again, because the first one was closed and its pointer may no longer
    // be used.
    shown<GuildIconListUI>()->close();
    EXPECT_EQ(form->getIconNumber(), 6) << "closing without a choice keeps the badge";
}

TEST_F(TeamCreateTest, GoldIsTakenOnceAndOnlyForACreationTheServiceConfirmed) {
    // One coin short of the price of 100. The refusal is local, and the zero requests after
    // settle() confirm it.
    setGold(99);
    type(form->getNameBox(), "Red Fox");
    form->onClickCreate();
    EXPECT_EQ(toastText(), "No enough gold coins!");
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildCreate), 0);

    // A failed creation costs nothing and leaves the form as it was.
    setGold(250);
    scriptFailure(RequestProtocol_GuildCreate);
    form->onClickCreate();
    // The busy overlay covers the wait for the reply and has to go after a failure too, or the
    // player could not try again.
    EXPECT_TRUE(BustlingUI::getInstance()->isBusy());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(BustlingUI::getInstance()->isBusy());
    EXPECT_EQ(gold(), 250);
    EXPECT_EQ(form->getNameBox()->getText(), "Red Fox");
    EXPECT_TRUE(form->isNameAccepted());

    // A success: the press while it is pending sends nothing more, 100 gold go once.
    press(form, "btn_type_left");
    press(form, "btn_level_right");
    form->getDescBox()->setText("We pop");
    scriptData(RequestProtocol_GuildCreate, teamJson("t1", kMe, kMe));
    form->onClickCreate();
    // Pressed again before any reply could arrive, while the first creation is still pending.
    form->onClickCreate();
    ASSERT_TRUE(settle());
    // One for the failed creation and one for the two presses here.
    EXPECT_EQ(sent(RequestProtocol_GuildCreate), 2);
    const auto query = lastQuery(RequestProtocol_GuildCreate);
    EXPECT_EQ(get(query, "name"), "Red Fox");
    EXPECT_EQ(get(query, "desc"), "We pop");
    EXPECT_EQ(get(query, "guild_type"), "1");
    EXPECT_EQ(get(query, "level_limit"), "50");
    // 250 - 100, taken a single time.
    EXPECT_EQ(gold(), 150);
    EXPECT_EQ(toastText(), "Create successed");
    EXPECT_TRUE(GuildModule::getInstance()->isImInGuild());

    // Reset: texts, badge and type cleared, the name no longer accepted, the
    // preview redrawn; the level limit stays.
    EXPECT_EQ(form->getNameBox()->getText(), "");
    EXPECT_EQ(form->getDescBox()->getText(), "");
    EXPECT_EQ(form->getIconNumber(), 0);
    EXPECT_EQ(form->getCcbVarByName<GuildIcon>("head_icon")->getInfo(), 0);
    EXPECT_EQ(form->getGuildType(), 0);
    EXPECT_EQ(text(form, "lbl_team_type"), "Open");
    EXPECT_EQ(form->getLevelLimit(), 50);
    EXPECT_FALSE(form->isNameAccepted());
    EXPECT_TRUE(visible(form, "btn_create_disable"));
    // The reset emptied the name, so this press must neither send a request nor take gold,
    // although 150 coins would pay for another team.
    form->onClickCreate();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildCreate), 2) << "no create with an empty name after the reset";
    EXPECT_EQ(gold(), 150);
}

TEST_F(TeamCreateTest, GoldIsTakenOnceWhenTheFormIsGoneBeforeTheReply) {
    setGold(250);
    GoldCoinBarUI* coins = MTopbar::getInstance()->getGoldCoinBar();
    ASSERT_NE(coins, nullptr);
    // Brings the bar to the 250 coins first, so the 150 at the end must come from an update made
    // by the reply.
    coins->refreshUI();
    type(form->getNameBox(), "Red Fox");
    scriptData(RequestProtocol_GuildCreate, teamJson("t1", kMe, kMe));
    form->onClickCreate();
    // The form leaves while the request is out, and goes at the end of that frame.
    engine::WeakRef<GuildCreateUI> held(form);
    form->removeFromParent();
    // Cleared so that no later line or helper reaches the destroyed form.
    form = nullptr;
    // Draining the pool drops the references that were put off to the end of the frame. If
    // something still held the form, the next check would stop the test, since the reply would
    // then find it alive.
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(held.get(), nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(RequestProtocol_GuildCreate), 1);
    // The charge of 100 is made although the form that asked for it no longer exists, so it cannot
    // depend on the form's members.
    EXPECT_EQ(gold(), 150);
    EXPECT_FALSE(BustlingUI::getInstance()->isBusy());
    EXPECT_TRUE(GuildModule::getInstance()->isImInGuild());
    EXPECT_EQ(coins->getShownGold(), 150) << "the top bar shows the coins left";
}

}  // namespace
