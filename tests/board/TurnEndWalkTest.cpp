// The turn-end pass's walks while the hooks change the board under them: a
// bubble that comes to take part during a walk is asked in that walk when the
// walk has not passed it yet, one that stops taking part is not asked, and a
// bubble that joins the board is asked from the next walk on.
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Takes part in the switch walk (top-down) and the crab walk (bottom-up), notes
// each hook it gets, and runs its errand at its first one.
class ProbeAttach : public MAttach {
public:
    static ProbeAttach* create(std::vector<std::string>* log) {
        auto* probe = new (std::nothrow) ProbeAttach();
        if (probe) probe->_log = log;
        return probe ? engine::finishCreate(probe, probe->engine::Node::init()) : nullptr;
    }
    AttachType getAttachType() const override { return AttachType_Custom; }
    unsigned turnEndPhases() const override {
        return phaseBit(TurnEndPhase::Switch) | phaseBit(TurnEndPhase::Crab);
    }
    void onTurnEnd(MBubble& bubble, TurnEndPass& pass) override {
        const engine::Vec2 g = bubble.gridLocation();
        _log->push_back(std::string(pass.phase == TurnEndPhase::Switch ? "switch" : "crab") + "(" +
                        std::to_string(static_cast<int>(g.x)) + "," + std::to_string(static_cast<int>(g.y)) +
                        ")");
        if (!_errand) return;
        const std::function<void()> errand = std::move(_errand);
        _errand = nullptr;
        errand();
    }
    std::function<void()> _errand;

private:
    ProbeAttach() = default;
    std::vector<std::string>* _log = nullptr;
};

class TurnEndWalkTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    ProbeAttach* probeOn(int column) {
        ProbeAttach* probe = ProbeAttach::create(&_log);
        at(column, 0)->setAttach(AttachType_Custom, probe);
        return probe;
    }
    std::vector<std::string> _log;
};

TEST_F(TurnEndWalkTest, HooksReachTheBubblesThatTakePartWhenTheWalkComesToThem) {
    struct Case {
        const char* what;
        // The top row's probes; the first one's hook runs the errand.
        std::vector<int> probes;
        std::function<void()> errand;
        std::vector<std::string> hooks;
    };
    const std::vector<Case> cases = {
        {"a probe given ahead of the walk",
         {1},
         [this] { probeOn(3); },
         {"switch(1,0)", "switch(3,0)", "crab(3,0)", "crab(1,0)"}},
        {"a probe given behind the walk",
         {3},
         [this] { probeOn(1); },
         {"switch(3,0)", "crab(3,0)", "crab(1,0)"}},
        {"a probe taken off ahead of the walk",
         {1, 3},
         [] { at(3, 0)->setAttach(AttachType_Custom, static_cast<MAttach*>(nullptr)); },
         {"switch(1,0)", "crab(1,0)"}},
        {"a bubble with a probe joining the board",
         {1},
         [this] {
             board()->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell(6, 0)), BubColor_Red), cell(6, 0),
                                      true);
             probeOn(6);
         },
         {"switch(1,0)", "crab(6,0)", "crab(1,0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Plain bubbles along the top row, (0,0) to (4,0).
        loadBoard({" B B B B B . . . . ."});
        board()->afterConfigUI();
        _log.clear();
        std::vector<ProbeAttach*> probes;
        for (int column : c.probes) probes.push_back(probeOn(column));
        probes.front()->_errand = c.errand;
        board()->shootEndBubblesLogic(0.f);
        EXPECT_EQ(_log, c.hooks);
    }
}

}  // namespace
}  // namespace boardtest
