#pragma once
// The page base of the home pager: every page is a screen read from its UI
// file, told when the pager turns to the page that holds it.
#include "ccb/QCoreLayer.h"

class HomePageItemUI : public QCoreLayer {
public:
    // The pager turns to this page (when the turn starts).
    virtual void onBeforeSwitchToThisPage() {}
};
