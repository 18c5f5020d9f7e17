#pragma once
// The home and map page of the home pager: a screen read from its UI file
// "MHomeLayer", with the top bar embedded under the member "topbar".
#include <string>

#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomePageItemUI.h"

class MTopbar;

class MHomeLayer : public HomePageItemUI {
public:
    static constexpr const char* kFileName = "MHomeLayer";
    static constexpr const char* kEnterSequence = "enter";

    // The page laid out against size; none (logged) when the file does not read.
    static MHomeLayer* Layer(const engine::Size& size);
    // The enter animation of a return from a level.
    void playEnterAnim();
    // The enter animation after the title layer.
    void playMainLayerEnterAnim();
    // None when the file holds no top bar.
    MTopbar* getTopbar() const;

    // Requests, by name, that the home page's bars stay out of view; least
    // form until the bars' animations are built: the requests are kept.
    static void animateOut(const std::string& name);
    static void animateIn(const std::string& name);
    static bool isAnimatedOut(const std::string& name);
    static void resetForTest();
};

QCORE_SCREEN_LOADER(MHomeLayerLoader, MHomeLayer);
