#pragma once
// Where Play leads when the player has no lives: the lucky-life popup while the
// network is reachable, the shop when only coins are at hand, otherwise the
// warning "1112" (nothing to offer).
enum LivesOfferKind : int {
    LivesOffer_LuckyLives = 0,
    LivesOffer_Shop = 1,
    LivesOffer_Warning = 2,
};

class LivesOffer {
public:
    // Something can be offered: network or coins.
    static bool canOffer();
    // Opens the offer and says which.
    static LivesOfferKind open();
};
