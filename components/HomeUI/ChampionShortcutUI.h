#pragma once
// The champions home shortcut (member "champ_shortcut"): shown once the
// champions mode is open, with the player's champion count; a tap opens the
// mode's explanation. Its loader is registered by the home page.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class ChampionShortcutUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    ChampionShortcutUI();
    bool isShow() override { return _shown; }
    // Re-reads whether the mode is open.
    bool refreshShownStatus();
    void refreshUI();
    int getShownCount() const { return _count; }
    // The count-up of a new champion after delay; its length in seconds, 0
    // when the shown count is already the profile's.
    float playGotStarEffect(float delay);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;

private:
    bool _shown = false;
    int _count = 0;
};

QCORE_SCREEN_LOADER(ChampionShortcutUILoader, ChampionShortcutUI);
