// A board loaded again and again into the one game scene, cleared between the
// loads: nothing of a cleared board stays on the layers or in the scheduler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "components/GameUI/MGameLayer.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {

using boardtest::BoardFixture;

class BoardClearTest : public BoardFixture {};

// Shields, switches, bats, crabs, leaves and frogs on plain bubbles, and
// pumpkins: kinds and attachments whose pictures are skeletons with updates.
const std::vector<std::string> kRows = {" C K X S J I A F", " K C X S J I A F", " C K X S J I A F",
                                        " K C X S J I A F", " B B R R Y Y G G"};
const char* const kLegend =
    R"({"C": {"id": 2, "item0": 1, "item3": 0}, "K": {"id": 178}, "A": {"id": 1, "item4": 1},)"
    R"( "F": {"id": 3, "item4": 2}, "X": {"id": 1, "item1": 1}, "S": {"id": 3, "item1": 2},)"
    R"( "J": {"id": 2, "item2": 1}, "I": {"id": 5, "item3": 1}})";

TEST_F(BoardClearTest, LoadsOneAfterAnotherLeaveNothingBehind) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    MGameLayer* layer = gameLayer();
    const float eliminated = GameModelController::getInstance()->getLevelEliminateNum();
    size_t entriesAfterFirst = 0;
    size_t attachmentsSeen = 0;
    for (int load = 0; load < 30; ++load) {
        SCOPED_TRACE("load " + std::to_string(load + 1));
        MBubLoader* loader = loadBoard(kRows, kLegend);
        attachmentsSeen =
            layer->getAttachLayer()->getChildrenCount() + layer->getTopLayer()->getChildrenCount();
        board()->removeAllBubbleFromLayer();
        loader->reset();
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(layer->getAttachLayer()->getChildrenCount(), 0u) << "the attachments go with their bubbles";
        if (load == 0) entriesAfterFirst = scheduler->entryCount();
        EXPECT_EQ(scheduler->entryCount(), entriesAfterFirst);
    }
    EXPECT_GT(attachmentsSeen, 20u) << "the board had its attachments on the layers";
    stepFrames(120);
    EXPECT_EQ(scheduler->entryCount(), entriesAfterFirst) << "nothing of the cleared boards waits on a frame";
    EXPECT_EQ(GameModelController::getInstance()->getLevelEliminateNum(), eliminated)
        << "a cleared board eliminates nothing";
}

}  // namespace
