// A level entered from the map and left for it through the pause menu, again
// and again: what the scheduler holds back on the map stays the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "components/Setting/MSettingView.h"
#include "core/board/MBubbleMng.h"
#include "engine/base/Scheduler.h"

namespace {

class LevelReentryTest : public LevelFlowFixture {
protected:
    // The level popup's entry, stepped until play starts in the new scene.
    static bool enterAgain(int level) {
        if (!flow()->levelStartup(level)) return false;
        return stepUntil([] { return game() != nullptr; }, 10.f) &&
               stepUntil([] { return flow()->getTipsStep() >= 21; }, 20.f);
    }
    // The pause menu's way back to the map, stepped until the map is up.
    static bool leaveForTheMap() {
        flow()->pause();
        MSettingView* menu = nullptr;
        for (engine::Node* child : game()->getChildren())
            if (auto* found = dynamic_cast<MSettingView*>(child)) menu = found;
        if (!menu) return false;
        menu->onResetClick();
        return stepUntil([] { return scenes()->getIsStartFinished() && !game(); }, 10.f);
    }
};

TEST_F(LevelReentryTest, TheSchedulerHoldsNoMoreAfterManyLevelsThanAfterOne) {
    // Shields, switches, bats, crabs, leaves, frogs and pumpkins: skeletons with updates.
    DrawnLevel drawn{1, 20, {" C K X S J I A F", " K C X S J I A F", " C K X S J I A F", " B B R R"}};
    drawn.legend = R"({"C": {"id": 2, "item0": 1, "item3": 0}, "K": {"id": 178}, "A": {"id": 1, "item4": 1},)"
                   R"( "F": {"id": 3, "item4": 2}, "X": {"id": 1, "item1": 1}, "S": {"id": 3, "item1": 2},)"
                   R"( "J": {"id": 2, "item2": 1}, "I": {"id": 5, "item3": 1}})";
    useLevels(std::vector<DrawnLevel>(12, drawn));
    launch();
    engine::Scheduler* scheduler = director()->getScheduler();
    std::vector<size_t> onTheMap;
    for (int visit = 0; visit < 8; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        ASSERT_TRUE(enterAgain(8));
        EXPECT_GT(MBubbleMng::getInstance()->getBubbleMap().size(), 20u) << "the level's board is up";
        ASSERT_TRUE(leaveForTheMap());
        step(2.f);
        onTheMap.push_back(scheduler->entryCount());
    }
    // The map's own timers come and go by one; a level's leftovers would add
    // dozens a visit.
    const auto [least, most] = std::minmax_element(onTheMap.begin(), onTheMap.end());
    EXPECT_LE(*most - *least, 1u) << "from " << onTheMap.front() << " to " << onTheMap.back();
}

}  // namespace
