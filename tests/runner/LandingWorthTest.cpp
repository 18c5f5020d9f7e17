// The built-in player's worth of a landing: the group a shot pops and what
// falls once it is gone, on small boards laid out by cell index (row * 11 +
// column; even rows hold columns 0-9).
#include <gtest/gtest.h>

#include <map>

#include "app/headless/LevelPlayer.h"
#include "board/BoardFixture.h"
#include "core/board/BubbleTypes.h"

namespace {

using Board = std::map<int, LevelPlayer::SeenBubble>;
using Seen = LevelPlayer::SeenBubble;
constexpr int kPlain = BubType_Normal;

// Bubbles as the game's chain rule sees them (what LevelPlayer::see reads of
// the board; SeenBubblesFollowTheGamesChainRule holds the two together): a
// plain bubble joins its colour's chain and passes it on; an iced one joins
// any chain without passing it on or counting, and stays; a shielded one
// joins and counts, and stays while its shield breaks.
Seen plain(int colour) {
    return {colour, kPlain, colour, true, true, false};
}
Seen iced(int colour) {
    return {colour, kPlain, 0xff, false, false, true};
}
Seen shielded(int colour) {
    Seen seen{colour, kPlain, colour, true, true, true};
    seen.shield = true;
    return seen;
}
Seen withCrab(int colour) {
    Seen seen = plain(colour);
    seen.crab = true;
    return seen;
}

struct Case {
    const char* what;
    Board board;
    int cell;
    int colour;
    float worth;
};

template <size_t N>
void expectWorths(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LevelPlayer::judgeLanding(c.board, c.cell, c.colour, -1), c.worth, 1e-4f);
    }
}

TEST(LandingWorthTest, PopsAndWhatFallsWithThem) {
    const Case cases[] = {
        // 12 and 13 (colour 1) hang from the top row; 23 hangs from them alone.
        {"a pop of three lets the bubble below it fall",
         {{0, plain(2)},
          {1, plain(2)},
          {2, plain(2)},
          {12, plain(1)},
          {13, plain(1)},
          {23, plain(2)}},
         14,
         1,
         -0.05f + 10.f + 3.f + 1.5f},
        {"two of a colour do not pop: touching one is worth a little",
         {{0, plain(2)}, {1, plain(2)}, {12, plain(1)}, {23, plain(2)}},
         13,
         1,
         -0.05f + 2.f},
        // 21 (row 1, column 10) hangs from cell 10, off the top row's columns:
        // 10 links down to 21, nothing links back to 10.
        {"a bubble held by a top-row bubble off the columns stays",
         {{9, plain(1)}, {10, plain(2)}, {20, plain(1)}, {21, plain(2)}},
         31,
         1,
         -0.1f + 10.f + 3.f},
        {"the same bubble falls once its other holder is popped, the off-column one gone",
         {{9, plain(1)}, {20, plain(1)}, {21, plain(2)}},
         31,
         1,
         -0.1f + 10.f + 3.f + 1.5f},
    };
    expectWorths(cases);
}

TEST(LandingWorthTest, IcedBubblesJoinAChainButNeitherPassItOnNorCountNorPop) {
    const Case cases[] = {
        // Without the ice, 12 to 14 would pop and 23 fall with them.
        {"an iced bubble of the shot's colour does not make up the three",
         {{0, plain(2)},
          {1, plain(2)},
          {2, plain(2)},
          {12, iced(1)},
          {13, plain(1)},
          {23, plain(2)}},
         14,
         1,
         -0.05f + 2.f},
        // 13 (iced, another colour) joins the chain of 14 but leads it no
        // further: 12 and 11 stay out of it, and nothing pops.
        {"an iced bubble of another colour stops the chain",
         {{0, plain(2)},
          {1, plain(2)},
          {2, plain(2)},
          {3, plain(2)},
          {11, plain(1)},
          {12, plain(1)},
          {13, iced(2)}},
         14,
         1,
         -0.05f},
        // 13 of the shot's colour leads 14 on to 12 and 11; the iced 15 joins and stays.
        {"the same chain reaches them through a plain bubble",
         {{0, plain(2)},
          {1, plain(2)},
          {2, plain(2)},
          {3, plain(2)},
          {11, plain(1)},
          {12, plain(1)},
          {13, plain(1)},
          {15, iced(2)}},
         14,
         1,
         -0.05f + 10.f + 4.f},
    };
    expectWorths(cases);
}

// 12 and 13 (row 1) hang from the top row; 23 (row 2) hangs from them alone.
TEST(LandingWorthTest, AShieldBreaksInsteadOfPoppingAndACrabGoneIsWorthMore) {
    const Case cases[] = {
        {"a chain of three pops and the bubble below falls",
         {{1, plain(2)}, {2, plain(2)}, {12, plain(1)}, {13, plain(1)}, {23, plain(2)}},
         14,
         1,
         -0.05f + 10.f + 3.f + 1.5f},
        // 12 counts toward the three but stays: 23 stays held by it.
        {"a shielded bubble in the chain stays and holds what hangs from it",
         {{1, plain(2)}, {2, plain(2)}, {12, shielded(1)}, {13, plain(1)}, {23, plain(2)}},
         14,
         1,
         -0.05f + 10.f + 2.f + 2.f},
        {"a crab falling with the pop ices no more",
         {{1, plain(2)}, {2, plain(2)}, {12, plain(1)}, {13, plain(1)}, {23, withCrab(2)}},
         14,
         1,
         -0.05f + 10.f + 3.f + 1.5f + 20.f},
    };
    expectWorths(cases);
}

// What the player reads of real bubbles is what the game's chain walk asks of them.
class SeenBubbleRuleTest : public boardtest::BoardFixture {};

TEST_F(SeenBubbleRuleTest, SeenBubblesFollowTheGamesChainRule) {
    // Blue plain, iced, shielded and crab-carrying bubbles; an iron one.
    loadBoard({" B F H C I . . . . ."},
              R"({"F": {"id": 0, "item3": 1}, "H": {"id": 0, "item0": 1}, "C": {"id": 0, "item4": 6},
                  "I": {"id": 102}})");
    const struct {
        int column;
        Seen expected;
    } cases[] = {
        {0, plain(1)}, {1, iced(1)}, {2, shielded(1)}, {3, withCrab(1)},
        {4, Seen{0, BubType_Iron, 0, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        MBubble* bubble = at(c.column, 0);
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(LevelPlayer::see(bubble) == c.expected);
    }
}

}  // namespace
