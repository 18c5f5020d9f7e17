#pragma once
// The give-up warning pages: what giving up a level would cost (the five extra
// shots on offer, a life, the first-attempt crown, the win streak, the weekly
// task of the day, a key of the prize wheel). Builds the list of pages from the
// player's state, counts the pages to announce, takes the next page and shows
// it through its timeline. Any UI file may hold the screen.
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MoreStepUITips : public QCoreLayer {
public:
    enum UIType : int {
        UIType_GiveUp = 0,
        UIType_MoreStep = 1,  // the pages open with the five extra shots
    };
    enum TipsType : int {
        TipsType_None = -1,
        TipsType_Add5 = 0,
        TipsType_WinStreakFigure = 1,
        TipsType_LoseLife = 2,
        TipsType_WinStreak = 3,
        TipsType_WeekTaskDay1 = 4,  // to 8 for weekdays 1 to 5
        TipsType_Roulette = 9,
        TipsType_Crown = 10,
    };

    // Appends the pages of the player's state to list.
    static void getPageVecotr(std::vector<TipsType>& list, UIType type);
    // The number of pages to announce.
    static int getTotalPagesNum(UIType type);
    // Takes the next page from the front of list; TipsType_None when none is left.
    TipsType getTipsType(std::vector<TipsType>& list) const;
    std::string getDescription(TipsType type) const;
    // Sets up the page's nodes and plays its timeline; a type without a page
    // shows nothing.
    void refreshAnim(TipsType type);
    // The timeline of a page, empty for a type without one.
    static const char* getTimeline(TipsType type);
};

QCORE_SCREEN_LOADER(MoreStepUITipsLoader, MoreStepUITips);
