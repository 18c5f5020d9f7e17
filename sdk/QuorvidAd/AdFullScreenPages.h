#pragma once
// What the interstitial and rewarded-video managers share: the pages read
// from their section, the page shown last, and the bookkeeping of a
// full-screen show (its open, a click on it, whether that click was valid at
// the close). A base of each manager; engine thread only.
#include <string>
#include <vector>

#include "QuorvidAd/AdPage.h"
#include "QuorvidAd/AdSection.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakRef.h"

class QuorvidDelegate;

namespace ad {

class AdAdapter;

class AdFullScreenPages {
public:
    static constexpr const char* kUnknownPage = "Unknown";

    AdPage* getPage(const std::string& name) const;
    const engine::RefVector<AdPage>& getPages() const { return _pages; }
    // Every pool item of the section, highest weight first.
    engine::RefVector<AdPoolItem> getAllPoolMap() const { return _section.getItemsByWeight(); }
    // The page of the last show, kUnknownPage before the first.
    std::string getCurrentShowingPageName() const;

protected:
    AdFullScreenPages() = default;
    ~AdFullScreenPages() = default;

    // The names of the pages, copied: a preload may read a new configuration.
    std::vector<std::string> pageNames() const;
    // An ad opened on the current page: its position report, the click
    // stopwatch restarted, the show total, the placement report and the
    // delegate's open.
    void reportShown(const AdAdapter* adapter) const;
    // A click on the current page: the click report first (it reads the
    // clicks counted before this one), then counters, the level's click
    // count, the click stopwatch and the placement's click report.
    template <class Counters>
    void reportClicked(Counters counters) const {
        sendClickReport();
        counters();
        countClick();
    }
    // The show's click came more than 4 seconds before its close.
    static bool isValidClick();
    static QuorvidDelegate* delegate();

    AdSection _section;
    engine::RefVector<AdPage> _pages;  // by name, ascending
    engine::WeakRef<AdPage> _currentPage;

private:
    static void sendClickReport();
    void countClick() const;
};

}  // namespace ad
