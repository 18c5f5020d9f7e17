/*
 * Writes one rank-list entry into the nodes of its screen. setInfo keeps a copy and refreshUI
 * shows it through one of two label sets: names ending in "_s" for the own row, the plain names
 * for others. Nodes that the screen lacks are skipped.
 */
#include "components/Social/RankListItem.h"

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Social/HeadIcon.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RankListItemLoader>("RankListItem");
}  // namespace

void RankListItem::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Both name labels shrink a long name to fit instead of letting it run over its neighbours.
    for (const char* name : {"lbl_name", "lbl_name_s"})
        if (auto* label = getCcbVarByName<engine::Label>(name)) label->setOverflow(engine::Label::Overflow::SHRINK);
}

void RankListItem::setInfo(const RankListModule::Member& row) {
    _row = row;
    refreshUI();
}

void RankListItem::refreshUI() {
    auto show = [this](const char* name, bool visible) {
        if (engine::Node* node = findMember(name)) node->setVisible(visible);
    };
    auto write = [this](const char* name, const std::string& text) {
        if (auto* label = getCcbVarByName<engine::Label>(name)) label->setString(text);
    };
    show("sprite_self", _row.isOwnRow);
    show("sprite_rob", !_row.isOwnRow);
    if (auto* head = getCcbVarByName<HeadIcon>("head_icon")) {
        head->setGender(_row.gender);
        head->setIconId(_row.avatarId);
    }
    // Ranks count from 0, so rank 0 reads "1". An own row without a place has rank -1 and would
    // read "0"; its label is hidden below and "tag_no_rank" shown instead.
    const std::string place = std::to_string(_row.rank + 1);
    if (_row.isOwnRow) {
        // Taken from the profile at each refresh, not from the copied row, which may hold an older
        // name.
        write("lbl_name_s", MPlayerData::getInstance()->getUserName());
        write("lbl_rank_s", place);
        write("lbl_max_level_s", std::to_string(_row.maxLevel));
        write("lbl_champion_count_s", std::to_string(_row.championCount));
        show("lbl_rank_s", _row.rank >= 0);
        show("tag_no_rank", _row.rank == -1);
    } else {
        write("lbl_name", _row.name);
        write("lbl_rank", place);
        write("lbl_max_level", std::to_string(_row.maxLevel));
        write("lbl_champion_count", std::to_string(_row.championCount));
    }
    // Set both ways each time, because a recycled row may still show the mark of its former entry.
    show("rank_1", _row.rank == 0);
    show("rank_2", _row.rank == 1);
    show("rank_3", _row.rank == 2);
}
