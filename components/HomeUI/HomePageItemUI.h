#pragma once
// The page base of the home pager: every page is a screen read from its UI file.
#include "ccb/QCoreLayer.h"

class HomePageItemUI : public QCoreLayer {};
