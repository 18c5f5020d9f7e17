/*
 * Counts special bubbles for the running level and spots careless shots. The counters live from
 * the reset at level start to sendToServer at level end, which turns them into item gains and
 * uses. The careless checks share runCheck, which looks at the neighbours of the placed bubble,
 * and the missed combos share missedCombo, which asks isHavePath whether a target could be
 * reached. Both report straight to GTUserCustomIntDicMgr, leave the per-level counters alone and
 * work only on fixed levels.
 */
#include "components/Statistics/ElementStatistics.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Shooter/ShootModule.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "core/kvGameCenterController/LevelStartTable.h"

namespace {

using CarelessCounter = void (GTUserCustomIntDicMgr::*)(int);

// One careless check: its two level numbers (from 1), the obstacle test on a
// neighbour, the dictionary counter and the text.
struct CarelessCheck {
    // The check covers this level and the next: 12 means levels 12 and 13, which getGameLevel
    // gives as 11 and 12.
    int firstLevel;
    bool (*obstacle)(MBubble* neighbour);
    CarelessCounter counter;
    const char* text;
};

// Counts once when at least one neighbour is the obstacle and none has the placed bubble's colour.
// A null bubble or another level ends the check before the board is searched.
void runCheck(ElementStatistics& stats, MBubble* placed, const CarelessCheck& check) {
    const int level = GameModelController::getInstance()->getGameLevel() + 1;
    if (!placed || (level != check.firstLevel && level != check.firstLevel + 1)) return;
    bool sameColour = false, obstacle = false;
    for (MBubble* n : MBubbleMng::getInstance()->getAroundBubble(placed->gridLocation(), false)) {
        if (!n || n == placed) continue;
        // The loop has no early exit on an obstacle, because a neighbour of the same colour found
        // later still cancels the count.
        sameColour = sameColour || BubbleCore::isHaveSameColor(n->getBubColor(), placed->getBubColor());
        obstacle = obstacle || check.obstacle(n);
    }
    if (!obstacle || sameColour) return;
    (GTUserCustomIntDicMgr::getInstance()->*check.counter)(1);
    stats.message(check.text);
}

}  // namespace

void ElementStatistics::iceBubbleStatistics(MBubble* placed) {
    runCheck(*this, placed,
             {12, [](MBubble* n) { return n->getBubType() == BubType_Ice; },
              &GTUserCustomIntDicMgr::alterCarelessIceBubbleTimes, "Careless IceBubble!"});
}

void ElementStatistics::stoneBubbleStatistics(MBubble* placed) {
    runCheck(*this, placed,
             {22, [](MBubble* n) { return n->getBubType() == BubType_Iron; },
              &GTUserCustomIntDicMgr::alterCarelessIronBubbleTimes, "Careless IronBubble!"});
}

void ElementStatistics::hang7Statistics(MBubble* placed) {
    runCheck(*this, placed,
             {41, [](MBubble* n) { return n->isAttach(AttachType_Hang); },
              &GTUserCustomIntDicMgr::alterCarelessHangAttachTimes, "Careless attach hang!"});
}

void ElementStatistics::caneStatistics(MBubble* placed) {
    runCheck(*this, placed,
             {161, [](MBubble* n) { return n->isAttach(AttachType_Cane); },
              &GTUserCustomIntDicMgr::alterCarelessAttachCaneTimes, "Careless attach cane!"});
}

// Adds to the same counter, on the same levels 181 and 182, as the overload without a bubble, so
// the total mixes both events.
void ElementStatistics::bogSwitchStatistics(MBubble* placed) {
    runCheck(*this, placed,
             {181, [](MBubble* n) { return n->getBubType() == BubType_Bog2; },
              &GTUserCustomIntDicMgr::alterCarelessBogSwitchTimes, "Careless BogSwitch!"});
}

void ElementStatistics::attachSwitchStatistics(MBubble* placed) {
    runCheck(*this, placed,
             {221,
              [](MBubble* n) {
                  return !n->isSwitchValid();
              },
              &GTUserCustomIntDicMgr::alterCarelessAttachSwitchTimes, "Careless attach switch!"});
}

namespace {

int shownLevel() {
    return GameModelController::getInstance()->getGameLevel() + 1;
}

// A zero count makes no call, so kinds that the level never met are not reported.
void sendCount(int item, int count, bool gain) {
    if (count == 0) return;
    if (gain)
        CoreFunc::getItem(item, count);
    else
        CoreFunc::useItem(item, count);
}

}  // namespace

// Reads the counters without clearing them, so a second call before the next reset would report
// the same amounts again.
void ElementStatistics::sendToServer() const {
    static constexpr struct {
        int item;
        ElementCounter get, use;
    } kPairs[] = {
        {1004, ElementCounter_BombGet, ElementCounter_BombUse},
        {1005, ElementCounter_LightningMarkGet, ElementCounter_LightningMarkUse},
        {1006, ElementCounter_FlashGet, ElementCounter_FlashUse},
        {1007, ElementCounter_ArrowGet, ElementCounter_ArrowUse},
        {1015, ElementCounter_MeteorGet, ElementCounter_MeteorUse},
        {1016, ElementCounter_ArtistGet, ElementCounter_ArtistUse},
    };
    for (const auto& pair : kPairs) {
        sendCount(pair.item, _counters[pair.get], true);
        sendCount(pair.item, _counters[pair.use], false);
    }
    // One set-up count is reported as a gain of both 1017 and 1018, while uses are kept apart: 3
    // set up, 2 added and 1 subtracted give gains of 3 and 3, then uses of 2 and 1.
    sendCount(1017, _counters[ElementCounter_StepSwitchGet], true);
    sendCount(1018, _counters[ElementCounter_StepSwitchGet], true);
    sendCount(1017, _counters[ElementCounter_AddOneStepUse], false);
    sendCount(1018, _counters[ElementCounter_SubOneStepUse], false);
}

// Pushes a fixed 1 and adds up nothing, so a repeat under the same conditions sends the same
// value.
void ElementStatistics::painterStatistics() {
    if (MPlayerData::getInstance()->getShootBubbleNum() == 1 && shownLevel() == 141)
        GTUserCustomIntDicMgr::getInstance()->alterAtistBubbleExplodeTimes();
}

void ElementStatistics::bogStatistics() {
    const int level = shownLevel();
    if (level != 81 && level != 82) return;
    GTUserCustomIntDicMgr::getInstance()->alterCarelessBogTimes(1);
    message("Careless BogBubble!");
}

void ElementStatistics::bogSwitchStatistics() {
    const int level = shownLevel();
    if (level != 181 && level != 182) return;
    GTUserCustomIntDicMgr::getInstance()->alterCarelessBogSwitchTimes(1);
    message("Careless BogSwitch!");
}

// A null bubble, or a scene, shooter layer or shooter UI that is not there, gives false, and
// missedCombo then counts nothing. One reachable neighbouring cell is enough.
bool ElementStatistics::isHavePath(MBubble* bubble) const {
    if (!bubble) return false;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
    if (!queue) return false;
    const engine::Vec2 start = CoreFunc::convertToSmartScaleSpace(queue->getShootBubbleWorldPos());
    for (int i = 0; i < MMapDirection::Count; ++i) {
        const engine::Vec2 cell = MMap::gridWithDirection(bubble->gridLocation(), MMapDirection::at(i));
        if (ShootModule::getInstance()->isHavePath(start, cell)) return true;
    }
    return false;
}

namespace {

// The first bubble of the kind, highest cell first, usable, in view and
// reachable, counts once.
void missedCombo(ElementStatistics& stats, int kind, void (GTUserCustomIntDicMgr::*counter)(int),
                 const char* text) {
    // The map is copied into a vector so that it can be walked from its last entry back; the
    // vector only borrows the bubbles.
    std::vector<MBubble*> bubbles;
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) bubbles.push_back(entry.second);
    for (auto it = bubbles.rbegin(); it != bubbles.rend(); ++it) {
        MBubble* b = *it;
        // These tests come first because isHavePath may try a path to every neighbouring cell.
        if (!b || !b->isUsable() || b->getBubType() != kind || !b->isIphone6ScreenIn()) continue;
        if (!stats.isHavePath(b)) continue;
        (GTUserCustomIntDicMgr::getInstance()->*counter)(1);
        stats.message(text);
        // Two reachable bombs still make one count, as the walk ends at the first.
        return;
    }
}

}  // namespace

void ElementStatistics::bombMissCombo() {
    if (shownLevel() != 20) return;
    missedCombo(*this, BubType_Bomb, &GTUserCustomIntDicMgr::alterMissBombTimes, "miss combo bomb!");
}

void ElementStatistics::woodMissCombo() {
    const int level = shownLevel();
    if (level != 17 && level != 18) return;
    missedCombo(*this, BubType_WoodenFrame, &GTUserCustomIntDicMgr::alterMissWoodTimes, "miss combo wood!");
}

namespace {

void onLevelEnd(LevelEnd&) {
    ElementStatistics::getInstance()->sendToServer();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "ElementStatistics::sendToServer", &onLevelEnd}});

// Clears the counters only; the last message outlives the level.
void onLevelReset(LevelStart&) {
    ElementStatistics::getInstance()->reset();
}

const bool kLevelStart =
    LevelStartTable::add({{LevelStartEvent::Reset, "ElementStatistics::reset", &onLevelReset}});

}  // namespace
