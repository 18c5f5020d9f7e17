#include "components/GameUI/FirstWinCrownPromp.h"


FirstWinCrownPromp* FirstWinCrownPromp::Layer() {
    return dynamic_cast<FirstWinCrownPromp*>(
        readScreenWith("FirstWinCrownPromp", {{"FirstWinCrownPromp", FirstWinCrownPrompLoader::create()}}));
}
