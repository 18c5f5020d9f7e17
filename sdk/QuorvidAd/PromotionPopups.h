#pragma once
// The promotion popups the scheduler (IAPAdsMgr) may offer, each registered
// from its own file in the game: its "iapAd.json" id, how it is paced, when it
// is ready and how it shows. The SDK knows none of them; an id nobody
// registered is never ready. Engine thread.
//
// Adding one: in the popup's .cpp,
//     const bool kPromotion = PromotionPopups::add({IAPAdsPopup_X, "X", PromotionPacing::Gap, &isReady,
//     &show});
#include <functional>
#include <vector>

enum class PromotionPacing : int {
    // After the document's gap from the last close.
    Gap,
    // Once a local day (the scheduler's shown mask).
    Daily,
    // Whenever it is ready.
    Always,
};

struct PromotionPopup {
    using Closed = std::function<void()>;
    int id;
    const char* name;
    PromotionPacing pacing;
    bool (*isReady)();
    // Opens the popup; closed runs once when it has gone, at once when it
    // could not open.
    void (*show)(const Closed& closed);
    // Asked just before the show: false lets the popup pass this time (the
    // chain goes on at once). None: it always shows.
    bool (*willShow)() = nullptr;
};

class PromotionPopups {
public:
    // Registers a popup; called from static initialisers, so it may run before
    // main. An id registered twice keeps the first (logged). Answers true.
    static bool add(const PromotionPopup& popup);
    // None for an id nobody registered.
    static const PromotionPopup* find(int id);
    // The registered ids, in ascending order.
    static std::vector<int> ids();
};
