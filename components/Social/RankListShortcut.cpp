/*
 * A home button that plays the button sound and opens the rank list when tapped.
 */
#include "components/Social/RankListShortcut.h"

#include "CoreFunc.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Social/RankListUI.h"
#include "core/gamedata/MPlayerData.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RankListShortcutLoader>("RankListShortcut");
}  // namespace

bool RankListShortcut::isShow() {
    // Both limits are inclusive and both must hold: group 8 shows the button at level 30 but not
    // at 29.
    return CoreFunc::getUserGroup() >= kFirstGroup && MPlayerData::getInstance()->getLastLevel() >= kFirstLevel;
}

void RankListShortcut::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreBtnScale::onNodeLoaded(node, loader);
    setClickCallBack([this](engine::Ref*, engine::Control::EventType) {
        CoreFunc::playBtnEfx();
        resetButton();
        RankListUI::popup(nullptr);
    });
}
