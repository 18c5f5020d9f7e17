#pragma once
// The home page's after-level chain as one table: each call of
// MHomeLayer::passLevellogic runs the step at the chain's counter. A step is
// registered by its owner from its own file; the steps' places are listed
// once, in AfterLevelChain.cpp, and a place with no step only continues.
//
// Adding a step: in the owner's .cpp,
//     const bool kAfterLevelStep = AfterLevelChain::add({"Owner::step", &step});
// and its name at its place in AfterLevelChain.cpp's list.
#include <functional>
#include <string>
#include <vector>

#include "TQSceneMng.h"

class MHomeLayer;

struct AfterLevelStep {
    // The step's name in the list.
    const char* name;
    // Runs the step. Answers true when it holds the chain: it calls next
    // (a popup, from its close) or continues it itself; false: the chain
    // goes on at once.
    bool (*run)(MHomeLayer& page, const std::function<void()>& next);
};

class AfterLevelChain {
public:
    // From a step's own file, at static initialisation; answers true.
    static bool add(const AfterLevelStep& step);
    // Runs the step at place s; false when nothing holds the chain.
    static bool runStep(int s, MHomeLayer& page, const std::function<void()>& next);

    // The list: a name per place, empty where the chain only continues.
    static std::vector<std::string> places();
    // A listed name without its step, a step not listed, a name registered twice.
    static std::vector<std::string> problems();

    // The chain runs while the home scene is set up again, before the director
    // shows it: its popups go onto the home scene, not the level's leaving scene.
    template <class Popup>
    static Popup* onHomeScene(Popup* popup) {
        if (popup) TQSceneMng::getInstance()->addUI2PromptLayer(popup);
        return popup;
    }

private:
    static std::vector<AfterLevelStep>& steps();
};
