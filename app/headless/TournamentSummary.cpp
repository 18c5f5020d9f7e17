/*
 * Brings the tournament up to date, then prints one line chosen by its status. When it has ended,
 * the payment is worked out by comparing gold and bomb counts before and after the table opens, so
 * those reads must stay on either side of that call. The popups found on the scene are then closed
 * and frames stepped before the function returns.
 */
#include "TournamentSummary.h"

#include <cstdio>
#include <string>

#include "TQSceneMng.h"
#include "TimeModule.h"
#include "components/HomeUI/PushNotificationTips.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/LeaderboardRewardUI.h"
#include "components/Social/LeaderboardStar.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Scene.h"
#include "engine/base/ClampedCast.h"

namespace {

// Finds a popup by its type among the direct children of the current scene; deeper nodes are not
// searched. Gives the first match, or null when there is no scene or no such child.
template <class Popup>
Popup* onScene() {
    engine::Node* scene = TQSceneMng::getInstance()->getCurrentScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* popup = dynamic_cast<Popup*>(child)) return popup;
    return nullptr;
}

// The rank counts from zero, so rank 0 prints as place 1. Without an entry for the player the
// stars print as 0.
std::string placeAndStars(const LeaderboardModule& tournament) {
    const ProtoCommon::LeaderboardPlayer* me = tournament.getMyInfo();
    const int stars = me ? engine::clampedCast<int>(me->stars()) : 0;
    return "place " + std::to_string(tournament.getMyRank() + 1) + " of " +
           std::to_string(tournament.getData().players_size()) + " with " + std::to_string(stars) + " stars";
}

}  // namespace

void printTournamentSummary(const std::function<void()>& stepFrame) {
    LeaderboardModule* tournament = LeaderboardModule::getInstance();
    // Comes before the status, rank and stars are read, so the line reports the recalculated
    // values.
    tournament->recalculateLeaderborad();
    switch (tournament->getStatus()) {
        case LeaderboardStatus_Running: {
            int hours = 0, minutes = 0, seconds = 0;
            // Time left is the expiry minus the server's time, not the device's. The two digits
            // are a minimum width: 120 hours would print in full.
            TimeModule::formatTime(tournament->getExpiredTime() - TimeModule::getInstance()->getServerTime(),
                                   hours, minutes, seconds);
            std::printf("tournament: %s, %02d:%02d:%02d left\n", placeAndStars(*tournament).c_str(), hours,
                        minutes, seconds);
            break;
        }
        case LeaderboardStatus_Ended: {
            // Taken before the table opens, as are the counts below: 500 gold before and 700 after
            // prints "200 gold".
            const std::string place = placeAndStars(*tournament);
            ItemModule* items = ItemModule::getInstance();
            const int gold = items->getGoldCoins();
            const int bombs = items->getItemCount(ItemProp_Bomb);
            LeaderboardStar* table = LeaderboardStar::getInstance();
            if (!table) {
                std::printf("tournament: ended in %s; the table cannot be opened\n", place.c_str());
                break;
            }
            table->open(nullptr);
            std::string paid = "nothing";
            if (items->getGoldCoins() > gold) paid = std::to_string(items->getGoldCoins() - gold) + " gold";
            if (items->getItemCount(ItemProp_Bomb) > bombs)
                paid = std::to_string(items->getItemCount(ItemProp_Bomb) - bombs) + " bombs";
            std::printf("tournament: ended in %s; opening its table paid %s\n", place.c_str(), paid.c_str());
            table->close();
            if (LeaderboardRewardUI* reward = onScene<LeaderboardRewardUI>()) reward->close();
            if (PushNotificationTips* tips = onScene<PushNotificationTips>()) tips->close();
            // Gives the closed popups frames to finish in: 120 of them, two seconds at 60 frames a
            // second.
            for (int i = 0; i < 120; ++i) stepFrame();
            break;
        }
        case LeaderboardStatus_Collected:
            std::printf("tournament: ended in %s; its reward is collected\n",
                        placeAndStars(*tournament).c_str());
            break;
        default:
            std::printf("tournament: not entered (it opens to a last level of %d; the last level is %d)\n",
                        LeaderboardModule::getUnlockLevel(), MPlayerData::getInstance()->getLastLevel());
            break;
    }
    std::fflush(stdout);
}
