#pragma once
// What the team screens and the gifted-lives page share: the team panel with
// its weekly-helps figure, the vertical list they fill, and the small popup
// placed beside a row.
#include <cstdint>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "components/Guild/GuildModule.h"
#include "engine/ui/TableView.h"

namespace GuildPanels {

constexpr int kRowTag = 9527;
constexpr int64_t kWeekSeconds = 604800;
// A row's popup sits this far right of and above the row's origin.
constexpr float kPopupRight = 400.f;
constexpr float kPopupUp = 40.f;
constexpr float kFadeSeconds = 0.3f;
// A team with this many member ids takes no one more.
constexpr size_t kJoinLimit = 30;
constexpr const char* kTeamFullText = "Unable to join\nthe number is full!";

// The helps per week since creation (the count itself in the first week,
// then rounded up); a creation time in the future counts as now.
double weeklyHelps(const GuildModule::GuildItem& team, int64_t now);
// Name, weekly helps, level limit, type, member count and maximum, description,
// badge, and the team score (max_level summed over members).
void showTeam(QCoreLayer* screen, const GuildModule::GuildItem& team,
              const std::vector<GuildModule::GuildMember>& members);
// A vertical table the size of holder, filled in order, its opacity
// cascading, added to holder at (0, 0); not loaded yet. None without a holder.
engine::TableView* addTable(engine::Node* holder, engine::TableViewDataSource* source,
                            engine::TableViewDelegate* delegate, engine::TableView::VerticalFillOrder order);
// As addTable filled top down, its rows' opacity cascading too, and loaded.
engine::TableView* createTable(engine::Node* holder, engine::TableViewDataSource* source,
                               engine::TableViewDelegate* delegate);
// Places popup beside row: the row's origin in the popup parent's space, moved
// right and up.
void placeBesideRow(engine::Node* popup, engine::Node* row);

}  // namespace GuildPanels
