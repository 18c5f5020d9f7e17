// The built-in player's worth of a landing: the group a shot pops and what
// falls once it is gone, on small boards laid out by cell index (row * 11 +
// column; even rows hold columns 0-9).
#include <gtest/gtest.h>

#include <map>

#include "app/headless/LevelPlayer.h"
#include "core/board/BubbleTypes.h"

namespace {

using Board = std::map<int, LevelPlayer::SeenBubble>;
constexpr int kPlain = BubType_Normal;

struct Case {
    const char* what;
    Board board;
    int cell;
    int colour;
    float worth;
};

TEST(LandingWorthTest, PopsAndWhatFallsWithThem) {
    const Case cases[] = {
        // 12 and 13 (colour 1) hang from the top row; 23 hangs from them alone.
        {"a pop of three lets the bubble below it fall",
         {{0, {2, kPlain}},
          {1, {2, kPlain}},
          {2, {2, kPlain}},
          {12, {1, kPlain}},
          {13, {1, kPlain}},
          {23, {2, kPlain}}},
         14,
         1,
         -0.05f + 10.f + 3.f + 1.5f},
        {"two of a colour do not pop: touching one is worth a little",
         {{0, {2, kPlain}}, {1, {2, kPlain}}, {12, {1, kPlain}}, {23, {2, kPlain}}},
         13,
         1,
         -0.05f + 2.f},
        // 21 (row 1, column 10) hangs from cell 10, off the top row's columns:
        // 10 links down to 21, nothing links back to 10.
        {"a bubble held by a top-row bubble off the columns stays",
         {{9, {1, kPlain}}, {10, {2, kPlain}}, {20, {1, kPlain}}, {21, {2, kPlain}}},
         31,
         1,
         -0.1f + 10.f + 3.f},
        {"the same bubble falls once its other holder is popped, the off-column one gone",
         {{9, {1, kPlain}}, {20, {1, kPlain}}, {21, {2, kPlain}}},
         31,
         1,
         -0.1f + 10.f + 3.f + 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LevelPlayer::judgeLanding(c.board, c.cell, c.colour, -1), c.worth, 1e-4f);
    }
}

TEST(LandingWorthTest, IcedBubblesLinkAChainButNeitherCountNorPop) {
    constexpr bool kIced = true;
    const Case cases[] = {
        // Without the ice, 12 to 14 would pop and 23 fall with them.
        {"an iced bubble of the shot's colour does not make up the three",
         {{0, {2, kPlain}},
          {1, {2, kPlain}},
          {2, {2, kPlain}},
          {12, {1, kPlain, kIced}},
          {13, {1, kPlain}},
          {23, {2, kPlain}}},
         14,
         1,
         -0.05f + 2.f},
        // 13 (iced, another colour) links 14 to 12 and 11; it stays, held by the top row.
        {"an iced bubble of another colour carries the chain on",
         {{0, {2, kPlain}},
          {1, {2, kPlain}},
          {2, {2, kPlain}},
          {3, {2, kPlain}},
          {11, {1, kPlain}},
          {12, {1, kPlain}},
          {13, {2, kPlain, kIced}}},
         14,
         1,
         -0.05f + 10.f + 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LevelPlayer::judgeLanding(c.board, c.cell, c.colour, -1), c.worth, 1e-4f);
    }
}

}  // namespace
