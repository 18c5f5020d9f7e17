#pragma once
// One row of the rank list, also the popup's own plane: the avatar, name,
// place, max level and champion count of one entry, with the own row's texts
// apart and marks on the first three places. Engine thread only.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Social/RankListModule.h"

class RankListItem : public QCoreLayer {
public:
    // Copies the row and shows it.
    void setInfo(const RankListModule::Member& row);
    void refreshUI();
    const RankListModule::Member& getInfo() const { return _row; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    RankListModule::Member _row;
};

QCORE_SCREEN_LOADER(RankListItemLoader, RankListItem);
