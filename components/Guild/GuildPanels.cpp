/*
 * Fills the team panel and builds the lists and popup positions that several screens share. The
 * functions keep no state and work on the nodes handed to them, doing nothing when the screen,
 * holder or popup is null. createTable builds on addTable and then loads the rows; a caller of
 * addTable has to load them itself.
 */
#include "components/Guild/GuildPanels.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "TimeModule.h"
#include "components/Guild/GuildIcon.h"
#include "components/HomeUI/CountdownLabels.h"

namespace GuildPanels {

double weeklyHelps(const GuildModule::GuildItem& team, int64_t now) {
    // The creation time comes from the reply and may lie anywhere in the
    // 64-bit range: a difference past it is the longest age, or none.
    int64_t age = 0;
    // now minus a hugely negative creation time overflows upwards and becomes the longest age; a
    // negative now minus a huge positive one overflows downwards and becomes 0.
    if (__builtin_sub_overflow(now, team.guild_create_time, &age))
        age = team.guild_create_time < 0 ? std::numeric_limits<int64_t>::max() : 0;
    if (age < 0) age = 0;
    const double weeks = static_cast<double>(age) / static_cast<double>(kWeekSeconds);
    // Dividing by less than a week would inflate the figure, 3 helps in one day becoming 21, and
    // an age of 0 would divide by zero. Later, 7 helps over 2 weeks give 3.5, shown as 4.
    if (weeks < 1.0) return team.guild_helplives_cnt;
    return std::ceil(team.guild_helplives_cnt / weeks);
}

void showTeam(QCoreLayer* screen, const GuildModule::GuildItem& team,
              const std::vector<GuildModule::GuildMember>& members) {
    if (!screen) return;
    char text[64];
    CountdownLabels::setLabel(screen, "lbl_name", team.guild_name);
    std::snprintf(text, sizeof(text), "%.0f", weeklyHelps(team, TimeModule::getLocalTime()));
    CountdownLabels::setLabel(screen, "lbl_weekly_helps", text);
    std::snprintf(text, sizeof(text), "%d", team.guild_level_limit);
    CountdownLabels::setLabel(screen, "lbl_level_limit", text);
    CountdownLabels::setLabel(screen, "lbl_type", team.guild_type != 0 ? "Close" : "Open");
    // Counts the ids in the team's own info, while the score below sums the members argument; the
    // two may differ in length.
    std::snprintf(text, sizeof(text), "%lu", static_cast<unsigned long>(team.guild_member_list.size()));
    CountdownLabels::setLabel(screen, "lbl_cur_cnt", text);
    std::snprintf(text, sizeof(text), "%d", team.guild_member_max);
    CountdownLabels::setLabel(screen, "lbl_max_cnt", text);
    CountdownLabels::setLabel(screen, "lbl_guild_desc", team.guild_desc);
    if (auto* badge = screen->getCcbVarByName<GuildIcon>("guild_icon")) badge->setInfo(team.guild_icon);
    // Summed in 64 bits, since a few large 32-bit levels could overflow an int.
    int64_t score = 0;
    for (const GuildModule::GuildMember& member : members) score += member.max_level;
    std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(score));
    CountdownLabels::setLabel(screen, "lbl_team_score", text);
}

engine::TableView* addTable(engine::Node* holder, engine::TableViewDataSource* source,
                            engine::TableViewDelegate* delegate, engine::TableView::VerticalFillOrder order) {
    if (!holder) return nullptr;
    engine::TableView* table = engine::TableView::create(source, holder->getContentSize());
    holder->addChild(table, 0);
    table->setPosition(engine::Vec2::ZERO);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setDelegate(delegate);
    table->setVerticalFillOrder(order);
    table->setCascadeOpacityEnabled(true);
    return table;
}

engine::TableView* createTable(engine::Node* holder, engine::TableViewDataSource* source,
                               engine::TableViewDelegate* delegate) {
    engine::TableView* table =
        addTable(holder, source, delegate, engine::TableView::VerticalFillOrder::TOP_DOWN);
    if (!table) return nullptr;
    // Opacity cascades one parent at a time, so the container between table and rows must pass it
    // on too.
    if (engine::Node* container = table->getContainer()) container->setCascadeOpacityEnabled(true);
    table->reloadData();
    return table;
}

void placeBesideRow(engine::Node* popup, engine::Node* row) {
    if (!popup || !row || !row->getParent() || !popup->getParent()) return;
    // A position is relative to the parent, so the row's goes through world space into the popup
    // parent's space. Unscaled, a row at (0, 50) in a parent at (100, 200) is at (100, 250); for a
    // popup parent at (20, 30) that is (80, 220), and the popup lands at (480, 260).
    const engine::Vec2 world = row->getParent()->convertToWorldSpace(row->getPosition());
    const engine::Vec2 at = popup->getParent()->convertToNodeSpace(world);
    popup->setPosition(at.x + kPopupRight, at.y + kPopupUp);
}

}  // namespace GuildPanels
