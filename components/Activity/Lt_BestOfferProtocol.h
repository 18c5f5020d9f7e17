#pragma once
// What the best-offer popup and its shortcut button share.
class Lt_BestOfferProtocol {
public:
    virtual ~Lt_BestOfferProtocol() = default;
};
