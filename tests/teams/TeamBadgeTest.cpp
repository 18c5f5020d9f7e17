// The team badge and the badge chooser on the launched home page: the picture
// of a badge number, the chooser's rows of four, the marked badge handed back
// once on close (-1 without a choice), and the confirm button doing nothing.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildIconListUI.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"

namespace {

// Covers the badge picture and the chooser that hands a badge number back to its caller. The
// launch in SetUp comes first because the chooser is shown on the running game's prompt layer. A
// tap moves the marker and remembers the number, and closing passes the number to the callback
// given to show(). badgeAt() finds a badge by its row and its column.
class TeamBadgeTest : public TeamScreensFixture {
protected:
    void SetUp() override {
        TeamScreensFixture::SetUp();
        launch();
    }
    static GuildIcon* badgeAt(GuildIconListUI* chooser, int row, int column) {
        engine::TableViewCell* cell = chooser->getTableView()->cellAtIndex(row);
        // Within a row the badges are tagged with their column, 0 to 3. A row without a cell gives
        // nullptr.
        return cell ? dynamic_cast<GuildIcon*>(cell->getChildByTag(column)) : nullptr;
    }
};

TEST_F(TeamBadgeTest, ABadgeShowsThePictureThreePastItsNumber) {
    auto* badge = dynamic_cast<GuildIcon*>(QCoreLayer::Layer(GuildIcon::kFileName));
    ASSERT_NE(badge, nullptr);
    auto* picture = badge->getCcbVarByName<engine::Sprite>("sp_icon");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(badge->isClickEnabled()) << "a placed badge is no button until its owner says so";
    // Number 0 uses picture 3, 23 uses 26, and 26, which lies past the chooser's 24 badges, uses
    // 29.
    for (int number : {0, 23, 26}) {
        SCOPED_TRACE(number);
        badge->setInfo(number);
        const std::string frame = "social_ui_badge_" + std::to_string(number + 3) + ".png";
        EXPECT_EQ(GuildIcon::frameName(number), frame);
        engine::SpriteFrame* sheet = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        ASSERT_NE(sheet, nullptr);
        // Comparing rectangles shows that the sprite really changed, not just that the name is
        // right.
        EXPECT_EQ(picture->getTextureRect(), sheet->getRect()) << "the sheet rectangle of that picture";
    }
}

TEST_F(TeamBadgeTest, TheChooserHandsBackTheLastTappedBadgeOnceItCloses) {
    const struct {
        const char* name;
        // A badge's number is row * 4 + column: row 3, column 3 gives 15, and row 5, column 3
        // gives 23, the last of the 24.
        std::vector<std::pair<int, int>> taps;  // row, column
        int handedBack;
    } cases[] = {
        {"no tap", {}, -1},
        {"one tap", {{0, 2}}, 2},
        {"two taps: the second", {{0, 1}, {3, 3}}, 15},
        {"the last full row", {{5, 3}}, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuildIconListUI* chooser = GuildIconListUI::newUI();
        ASSERT_NE(chooser, nullptr);
        int calls = 0;
        // Starts at a value no case expects, so a callback that passed -1 differs from one that
        // never ran.
        int got = -100;
        chooser->show([&](int number) {
            ++calls;
            got = number;
        });
        ASSERT_NE(chooser->getParent(), nullptr) << "on the prompt layer";
        EXPECT_EQ(chooser->numberOfCellsInTableView(chooser->getTableView()), 6) << "24 badges in full rows";
        QCoreLayer* marker = chooser->getCcbVarByName<QCoreLayer>("select_tag");
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->isVisible());
        for (const auto& [row, column] : c.taps) {
            GuildIcon* badge = badgeAt(chooser, row, column);
            ASSERT_NE(badge, nullptr);
            EXPECT_TRUE(badge->isClickEnabled());
            press(badge, "btn");
            EXPECT_TRUE(marker->isVisible());
            const engine::Vec2 at = badge->getParent()->convertToWorldSpace(badge->getPosition());
            const engine::Vec2 mark = marker->getParent()->convertToWorldSpace(marker->getPosition());
            // The marker sits 30 right of and 30 below the badge's position, compared in world
            // space because their parents differ.
            EXPECT_NEAR(mark.x - at.x, 30.f, 0.01f) << "the marker follows the tap";
            EXPECT_NEAR(mark.y - at.y, -30.f, 0.01f);
        }
        press(chooser, "btn_confirm");
        EXPECT_EQ(calls, 0) << "confirm neither chooses nor closes";
        EXPECT_NE(chooser->getParent(), nullptr);
        // The second close comes while the first is still playing and must not call back again.
        chooser->onClickClose();
        chooser->onClickClose();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, c.handedBack);
        step(0.5f);
        EXPECT_EQ(shown<GuildIconListUI>(), nullptr) << "gone after its close timeline";
    }
}

}  // namespace
