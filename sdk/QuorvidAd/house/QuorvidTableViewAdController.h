#pragma once
// The game-over table's house ads: one placement shown as a table of icons.
// Holds none until init. Created on first use. Engine thread.
#include <memory>
#include <string>

#include "QuorvidAd/house/QuorvidAd.h"

class QuorvidTableViewAdController {
public:
    static QuorvidTableViewAdController* getInstance();
    static void resetForTest();

    void init(const std::string& placementId);
    void firstRequestAd(const std::string& deviceId);
    QuorvidAd* getQuorvid() const { return _ad.get(); }

private:
    std::unique_ptr<QuorvidAd> _ad;
};
