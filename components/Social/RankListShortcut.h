#pragma once
// The home shortcut button that opens the rank-list popup; shown for A/B
// group 8 and up from level 30 on. No state of its own.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class RankListShortcut : public QCoreBtnScale, public HomeBtnProtocol {
public:
    static constexpr int kFirstGroup = 8;
    static constexpr int kFirstLevel = 30;

    bool isShow() override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
};

QCORE_SCREEN_LOADER(RankListShortcutLoader, RankListShortcut);
