/*
 * Joins the fixed list of places in the after-level chain to the steps that other files register
 * under the same names. The list alone decides the order, so the order of registration does not
 * matter. runStep looks up the name at a place and runs its step, while problems compares the two
 * sides for mismatches.
 */
#include "components/HomeUI/AfterLevelChain.h"

#include <cstring>
#include <set>

#include "components/HomeUI/MHomeLayer.h"
#include "engine/base/Log.h"

namespace {

// The chain's places, from step 0; the chain ends at MHomeLayer::kChainEnd.
const char* const kPlaces[MHomeLayer::kChainEnd] = {
    "MHomeLayer::setTouchable",                        // 0
    "GiftBoxLayer::levelReward",                       // 1
    "FreeGoldUI::popup",                               // 2
    nullptr,                                           // 3
    "MHomeLayer::passlevelGroup1",                     // 4
    nullptr,                                           // 5
    "EvaluateModule::showEvaluateTips",                // 6
    nullptr,                                           // 7
    nullptr,                                           // 8
    "ShopBundleTipsModule::isDiffcultLevelTipsPoped",  // 9
    "ShopBundleTipsModule::willFirstBundleTipsPopup",  // 10
};

}  // namespace

std::vector<AfterLevelStep>& AfterLevelChain::steps() {
    // Made on first use: the registrations run in other files' static initialisers.
    static std::vector<AfterLevelStep> all;
    return all;
}

bool AfterLevelChain::add(const AfterLevelStep& step) {
    steps().push_back(step);
    return true;
}

// A false answer lets the chain go on, so an out-of-range number, an empty place and an
// unregistered step all pass without stopping it; the last is also logged. Names are compared by
// text, because equal literals from different files need not share an address. If a name is
// registered twice, the first one found runs.
bool AfterLevelChain::runStep(int s, MHomeLayer& page, const std::function<void()>& next) {
    if (s < 0 || s >= MHomeLayer::kChainEnd || !kPlaces[s]) return false;
    for (const AfterLevelStep& step : steps())
        if (std::strcmp(step.name, kPlaces[s]) == 0) return step.run(page, next);
    engine::log("after-level chain: no step registered for %s", kPlaces[s]);
    return false;
}

std::vector<std::string> AfterLevelChain::places() {
    std::vector<std::string> all;
    // An empty place is a null pointer, from which a std::string must not be built, so it becomes
    // "".
    for (const char* name : kPlaces) all.emplace_back(name ? name : "");
    return all;
}

// A misspelt registration shows up twice: as "not listed" under its wrong name and as "no step"
// for the place it was meant to fill.
std::vector<std::string> AfterLevelChain::problems() {
    std::vector<std::string> found;
    std::set<std::string> listed, registered;
    for (const char* name : kPlaces)
        if (name && !listed.insert(name).second) found.push_back(std::string("listed twice: ") + name);
    for (const AfterLevelStep& step : steps()) {
        if (!registered.insert(step.name).second)
            found.push_back(std::string("registered twice: ") + step.name);
        if (!listed.count(step.name)) found.push_back(std::string("not listed: ") + step.name);
    }
    for (const std::string& name : listed)
        if (!registered.count(name)) found.push_back("no step: " + name);
    return found;
}
