#include "components/Statistics/ElementStatistics.h"

#include "components/Bubbles/Attach/MAttachSwitch.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"

namespace {

using CarelessCounter = void (GTUserCustomIntDicMgr::*)(int);

// One careless check: its two level numbers (from 1), the obstacle test on a
// neighbour, the dictionary counter and the text.
struct CarelessCheck {
    int firstLevel;
    bool (*obstacle)(MBubble* neighbour);
    CarelessCounter counter;
    const char* text;
};

void runCheck(ElementStatistics& stats, MBubble* placed, const CarelessCheck& check) {
    const int level = GameModelController::getInstance()->getGameLevel() + 1;
    if (!placed || (level != check.firstLevel && level != check.firstLevel + 1)) return;
    bool sameColour = false, obstacle = false;
    for (MBubble* n : MBubbleMng::getInstance()->getAroundBubble(placed->gridLocation(), false)) {
        if (!n || n == placed) continue;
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

void ElementStatistics::bogSwitchStatistics(MBubble* placed) {
    runCheck(*this, placed,
             {181, [](MBubble* n) { return n->getBubType() == BubType_Bog2; },
              &GTUserCustomIntDicMgr::alterCarelessBogSwitchTimes, "Careless BogSwitch!"});
}

void ElementStatistics::attachSwitchStatistics(MBubble* placed) {
    runCheck(*this, placed,
             {221,
              [](MBubble* n) {
                  auto* sw = dynamic_cast<MAttachSwitch*>(n->getAttach(AttachType_Switch));
                  return sw && !sw->isSwitchOn();
              },
              &GTUserCustomIntDicMgr::alterCarelessAttachSwitchTimes, "Careless attach switch!"});
}

namespace {

void onLevelEnd(LevelEnd&) {
    ElementStatistics::getInstance()->sendToServer();
}

const bool kLevelEnd =
    LevelEndTable::add({{LevelEndEvent::Report, "ElementStatistics::sendToServer", &onLevelEnd}});

}  // namespace
