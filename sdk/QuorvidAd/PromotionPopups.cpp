/*
 * Keeps one process-wide list of popups, filled by registrations and searched by id. add() goes
 * through find() first, so ids stay unique in the list.
 */
#include "QuorvidAd/PromotionPopups.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {

std::vector<PromotionPopup>& registered() {
    // Made on first use: registrations run in other files' static initialisers.
    static std::vector<PromotionPopup> all;
    return all;
}

}  // namespace

bool PromotionPopups::add(const PromotionPopup& popup) {
    if (const PromotionPopup* known = find(popup.id)) {
        engine::log("promotion popups: id %d registered again by %s; %s keeps it", popup.id, popup.name,
                    known->name);
        return true;
    }
    registered().push_back(popup);
    return true;
}

// The pointer aims into the vector, so it holds only until a later add() makes the vector grow.
const PromotionPopup* PromotionPopups::find(int id) {
    for (const PromotionPopup& popup : registered())
        if (popup.id == id) return &popup;
    return nullptr;
}

std::vector<int> PromotionPopups::ids() {
    std::vector<int> all;
    for (const PromotionPopup& popup : registered()) all.push_back(popup.id);
    std::sort(all.begin(), all.end());
    return all;
}
