#pragma once
// One row of the star tournament's table ("ac_star_b"): a bot's or the
// player's name, stars, place and the bombs the place wins. Made by the table
// for its cells and once as the player's pinned row.
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

// A row's display data, copied from the tournament's record.
struct LeaderboardStarRow {
    std::string name;
    bool isMe = false;
    int botIndex = 0;
    int stars = 0;  // whole stars
    int starBudget = 0;
    int rank = 0;
};

class LeaderboardStarItem : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ac_star_b";

    void setInfo(const LeaderboardStarRow& row);
    // Writes the row into its nodes (the player's name from the profile).
    void refreshUI();
    const LeaderboardStarRow& getInfo() const { return _row; }
    // The bombs a place wins: 3, 2 or 1 for places 3 to 9 (0-based), else 0.
    static int bombsOfPlace(int rank);

private:
    LeaderboardStarRow _row;
};

QCORE_SCREEN_LOADER(LeaderboardStarItemLoader, LeaderboardStarItem);
