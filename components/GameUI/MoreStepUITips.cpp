/*
 * Works out which hint pages apply to the current level and sets up one of them at a time.
 * getPageVecotr() fills a list in display order, getTipsType() takes the next page off that list,
 * and refreshAnim() fills in its text and figures and plays its timeline. getTotalPagesNum()
 * counts pages by conditions of its own and caps the result, so a new page has to be entered in
 * both places. The conditions are read afresh from the game's modules on each call.
 */
#include "components/GameUI/MoreStepUITips.h"

#include <algorithm>
#include <cstdio>

#include "TimeModule.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/GamePower/GamePowerWinCombo.h"
#include "components/HomeUI/ChampionsModule.h"
#include "components/HomeUI/MLevelWinCombo.h"
#include "components/HomeUI/WinComboModule.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"

namespace {
int levelIndex() {
    return GameModelController::getInstance()->getGameLevel();
}

// A champion play on its first go is enough. Otherwise, also for a champion play with a higher
// count, the level must be the newest one and entered at most once.
bool isFirstTry() {
    if (GameModelController::getInstance()->isChampionPlay()) {
        const ChampionPlayData* play = ChampionsModule::getInstance()->getChampionPlayData();
        if (play && play->playCount <= 1) return true;
    }
    MPlayerData* player = MPlayerData::getInstance();
    return player->getLevelEnterTimes(levelIndex()) <= 1 && levelIndex() == player->getLastLevel();
}

int streak() {
    return WinComboModule::getInstance()->getTempContinuousSuccessCnt();
}

bool streakCounts() {
    return streak() > 0 && MLevelWinCombo::isUnlock();
}

bool onNewestLevel() {
    return levelIndex() == MPlayerData::getInstance()->getLastLevel();
}

// The weekday kind (1 to 5) of an unlocked, open weekly task, else 0.
int openWeekTaskKind() {
    if (!WeekTaskModule::isUnlock()) return 0;
    const ProtoCommon::WeekTaskData task = WeekTaskModule::getInstance()->getTaskInfo();
    // With 4 wins needed, counts 0 to 3 are open and 4 is done. A negative count is taken as
    // closed.
    const bool open = task.completedcount() >= 0 &&
                      task.completedcount() < WeekTaskModule::getSucessedCount(task.tasktype());
    return open ? task.tasktype() : 0;
}

bool rouletteOpen() {
    RouletteModule* wheel = RouletteModule::getInstance();
    return wheel->isOpen() && wheel->getRemainingTime() > 0;
}
}  // namespace

void MoreStepUITips::getPageVecotr(std::vector<TipsType>& list, UIType type) {
    const bool noInfiniteLives = MPlayerData::getInstance()->isInfinitLifeExpired();
    // The order of the pushes is the order of the pages. The out-of-moves offer opens with the
    // extra shots and ends with the lost life, while other screens start with the lost life, so
    // that page is entered at most once.
    if (type == UIType_MoreStep)
        list.push_back(TipsType_Add5);
    else if (noInfiniteLives)
        list.push_back(TipsType_LoseLife);
    if (isFirstTry()) list.push_back(TipsType_Crown);
    if (streakCounts() && onNewestLevel()) list.push_back(TipsType_WinStreak);
    const int kind = openWeekTaskKind();
    // Kinds 1 to 5 become pages 4 to 8. The range is checked again because a kind of 6 would land
    // on 9, which is not a weekly task page.
    if (kind >= 1 && kind <= 5) list.push_back(static_cast<TipsType>(3 + kind));
    if (rouletteOpen()) list.push_back(TipsType_Roulette);
    if (type == UIType_MoreStep && noInfiniteLives) list.push_back(TipsType_LoseLife);
}

// An out-of-moves offer on a first try, with infinite lives expired and a streak on the newest
// level, counts 4. A player past level index 99 who never bought anything then gets 3 pages,
// others get 2.
int MoreStepUITips::getTotalPagesNum(UIType type) {
    int g = type == UIType_MoreStep ? 1 : 0;
    if (isFirstTry()) ++g;
    if (MPlayerData::getInstance()->isInfinitLifeExpired()) ++g;
    if (streakCounts() && onNewestLevel()) ++g;
    TimeModule* time = TimeModule::getInstance();
    // Until the server time is known the weekly task is not counted, as the weekday could not be
    // trusted.
    if (time->isServerTimeOK()) {
        TimeModule::Date date;
        time->getServerTime(&date);
        if (date.weekday >= 1 && date.weekday <= 5 && openWeekTaskKind() != 0) ++g;
    }
    if (rouletteOpen() && onNewestLevel()) ++g;
    const bool neverBought = !ShopModule::getInstance()->isAnyPurchased();
    if (neverBought && MPlayerData::getInstance()->getLastLevel() > 99 && g > 2) return 3;
    return std::min(g, 2);
}

MoreStepUITips::TipsType MoreStepUITips::getTipsType(std::vector<TipsType>& list) const {
    const bool counts = streakCounts();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Copied before the erase, which makes the iterator invalid; the loop is left right after
        // it.
        const int page = *it;
        // The streak is read again here, so its page is passed over if the streak no longer
        // counts. Pages passed over stay in the list.
        const bool taken = page == TipsType_Add5 || page == TipsType_LoseLife || (page >= 4 && page <= 10) ||
                           (page == TipsType_WinStreak && counts);
        if (!taken) continue;
        list.erase(it);
        return static_cast<TipsType>(page);
    }
    return TipsType_None;
}

// refreshAnim() also uses the text of page 5 for the crown and that of page 7 for the roulette, so
// a new wording shows on both pages.
std::string MoreStepUITips::getDescription(TipsType type) const {
    switch (type) {
        case TipsType_WinStreak:
            return "Don't lose your Winning Streak!";
        case 4:
            return "If you give up now, you will lose the stars you gained in this level";
        case 5:
            return "If you give up now, you will lose the crown you gained in this level";
        case 6:
            return "If you give up now, you will lose your medals from this level";
        case 7:
            return "If you give up now, you will lose the key you gained in this level";
        case 8:
            return "If you give up now, you will be back to where you started";
        default:
            return std::string();
    }
}

const char* MoreStepUITips::getTimeline(TipsType type) {
    // Indexed by the page number, so the order must follow TipsType. A further page needs an entry
    // here and a higher bound both below and in refreshAnim().
    static const char* const kTimelines[] = {"add5", "kingkong", "loseLife", "winStreak", "day1",     "day2",
                                             "day3", "day4",     "day5",     "day4",      "huangguan"};
    return type >= 0 && type <= 10 ? kTimelines[type] : "";
}

void MoreStepUITips::refreshAnim(TipsType type) {
    if (type < 0 || type > 10) return;  // no page to show
    auto* desc = getCcbVarByName<engine::Label>("desc");
    const int n = streak();
    switch (type) {
        case TipsType_WinStreakFigure:
            for (int i = 1; i <= 3; ++i) {
                char name[16];
                std::snprintf(name, sizeof(name), "monkey%d", i);
                // At most one figure shows: the first for a streak of 1, the second for 2, the
                // third from 3 on, and none for 0.
                const bool shown = (i == 1 && n == 1) || (i == 2 && n == 2) || (i == 3 && n > 2);
                if (engine::Node* monkey = getCcbVarByName<engine::Node>(name)) monkey->setVisible(shown);
            }
            break;
        case TipsType_WinStreak:
            if (auto* progress = getCcbVarByName<GamePowerWinCombo>("liansheng_progress")) {
                progress->updateProgress(n);
                // The label and the timeline stop at 3 while the progress gets the full count: a
                // streak of 5 shows "+3" with "ban3".
                if (auto* label = progress->getCcbVarByName<engine::Label>("lbNum"))
                    label->setString("+" + std::to_string(std::min(n, 3)));
                if (n > 2)
                    progress->playAnim("ban3");
                else if (n == 2)
                    progress->playAnim("ban2");
                else if (n == 1)
                    progress->playAnim("ban1");
            }
            if (desc) desc->setString(getDescription(type));
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            if (desc) desc->setString(getDescription(type));
            break;
        case 8: {
            if (desc) desc->setString(getDescription(type));
            const int p = WeekTaskModule::getInstance()->getTaskInfo().completedcount();
            // The cast comes before the division: 1 of 4 gives 25, where whole numbers would give
            // 0.
            if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress"))
                bar->setPercentage(static_cast<float>(p) / WeekTaskModule::getSucessedCount(5) * 100.f);
            for (int i = 1; i <= 4; ++i) {
                char name[24];
                std::snprintf(name, sizeof(name), "anchor_%d_bow", i);
                // With 2 wins, anchors 1 and 2 play "fail" and anchors 3 and 4 play "1".
                if (auto* anchor = getCcbVarByName<QCoreLayer>(name)) anchor->playAnim(p < i ? "1" : "fail");
            }
            break;
        }
        case TipsType_Roulette:
            if (desc) desc->setString(getDescription(static_cast<TipsType>(7)));
            break;
        case TipsType_Crown:
            // The crown page has no text of its own; it tells what page 5 tells.
            if (desc) desc->setString(getDescription(static_cast<TipsType>(5)));
            break;
        default:
            break;
    }
    // The texts differ in length, so the label shrinks its font to keep them inside its box.
    if (desc) desc->setOverflow(engine::Label::Overflow::SHRINK);
    playAnim(getTimeline(type));
}

namespace {
// Registers the loader at program start, so that a UI file naming this class can be read.
const bool kScreenLoader = ScreenLoaderRegistry::add<MoreStepUITipsLoader>("MoreStepUITips");
}  // namespace
