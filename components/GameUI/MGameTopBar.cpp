#include "components/GameUI/MGameTopBar.h"


MGameTopBar* MGameTopBar::Layer() {
    return dynamic_cast<MGameTopBar*>(readScreenWith("MGameTopBar", {{"MGameTopBar", MGameTopBarLoader::create()}}));
}
