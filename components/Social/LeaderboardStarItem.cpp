/*
 * Draws one row of the ranking, in the table or pinned above it. setInfo stores a copy of the row
 * and refreshUI draws from that copy, so a redraw after a rename needs no new data.
 */
#include "components/Social/LeaderboardStarItem.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Social/LeaderboardModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<LeaderboardStarItemLoader>("LeaderboardStarItem");

const engine::Color4B kMyNameColour(122, 21, 45, 255);
const engine::Color4B kBotNameColour(135, 43, 4, 255);
}  // namespace

void LeaderboardStarItem::setInfo(const LeaderboardStarRow& row) {
    _row = row;
    refreshUI();
}

// A place paid in gold gives 0 here, so its bomb label reads "x0".
int LeaderboardStarItem::bombsOfPlace(int rank) {
    bool gold = false;
    const int count = LeaderboardModule::rewardFor(rank, gold);
    return gold ? 0 : count;
}

void LeaderboardStarItem::refreshUI() {
    const bool debug = LeaderboardModule::getInstance()->isDebugMode();
    const int r = _row.rank;
    auto show = [this](const char* name, bool visible) {
        if (engine::Node* node = findMember(name)) node->setVisible(visible);
    };
    show("sprite_rob", !_row.isMe);
    show("sprite_self", _row.isMe);
    if (auto* label = getCcbVarByName<engine::Label>("lbl_name")) {
        label->setOverflow(engine::Label::Overflow::SHRINK);
        label->setDimensions(100.f, 60.f);
        std::string text = _row.name;
        // Debug mode comes first, so even the player's own row shows its stored name, with the bot
        // index counted from 1. The widening to long long keeps the + 1 from overflowing.
        if (debug) {
            text += "[" + std::to_string(static_cast<long long>(_row.botIndex) + 1) + "]";
        } else if (_row.isMe) {
            text = MPlayerData::getInstance()->getUserName();
            if (text.empty()) text = "ME";
        }
        label->setString(text);
        label->setTextColor(_row.isMe ? kMyNameColour : kBotNameColour);
    }
    if (auto* label = getCcbVarByName<engine::Label>("lbl_stars")) {
        char text[48];
        if (debug)
            std::snprintf(text, sizeof text, "%d-%d", _row.stars, _row.starBudget);
        else
            std::snprintf(text, sizeof text, "%d", _row.stars);
        label->setString(text);
    }
    // Ranks count from 0: 0, 1 and 2 have a picture each, 3 to 9 (places 4 to 10) share rank_4,
    // and from 10 on there is none.
    show("rank_1", r == 0);
    show("rank_2", r == 1);
    show("rank_3", r == 2);
    show("rank_4", r >= 3 && r <= 9);
    if (auto* label = getCcbVarByName<engine::Label>("lbl_penguin"))
        label->setString("x" + std::to_string(bombsOfPlace(r)));
    if (auto* label = getCcbVarByName<engine::Label>("lbl_rank")) {
        label->setString(std::to_string(r + 1));
        // The number is hidden for the first three places; rank 3 is the first to show one, as 4.
        label->setVisible(r > 2);
    }
}
