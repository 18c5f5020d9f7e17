// The attachments answer for themselves: the board's pops, drops, strikes and
// blasts reach an attachment only through its hooks, so a class the shared code
// has never heard of takes part, and the covers meet a blast outermost first.
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/SkillsModule/Skills.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// A shield "H", grass "L", ice "F", all three "K", ice and a switched-off switch "S".
const char* kLegend = R"({"H": {"id": 0, "item0": 1}, "L": {"id": 0, "item2": 1}, "F": {"id": 0, "item3": 1},
    "K": {"id": 0, "item0": 1, "item2": 1, "item3": 1}, "S": {"id": 0, "item1": 1, "item3": 1}})";

// Records each hook the board calls; takes a chain's pop (its bubble stays)
// when told to.
class ProbeAttach : public MAttach {
public:
    // The probe only borrows the list, which must outlive it. The qualified call runs the plain
    // node's init, whatever MAttach may define.
    static ProbeAttach* create(std::vector<std::string>* calls, bool takesChainPop) {
        auto* probe = new ProbeAttach();
        probe->_calls = calls;
        probe->_takesChainPop = takesChainPop;
        return engine::finishCreate(probe, probe->engine::Node::init());
    }
    // The traits are looked up by this type, which is why ProbeTraits swaps the record of the same
    // type.
    AttachType getAttachType() const override { return AttachType_Custom; }
    // Answering false at each step keeps the probe on its bubble, so one pop can log all of its
    // steps on the same probe.
    bool leavesOnPop(MBubble&, AttachPop step, bool) override {
        _calls->push_back(step == AttachPop::BeforeEffect  ? "pop before"
                          : step == AttachPop::AfterEffect ? "pop after"
                                                           : "pop vanish");
        return false;
    }
    // A const hook can still log, because the list lies outside the probe.
    bool leavesOnDrop(AttachDrop how) const override {
        _calls->push_back(how == AttachDrop::Fall ? "drop" : "drop other");
        return false;
    }
    bool onStrike(MBubble&, float, bool) override {
        _calls->push_back("strike");
        return false;
    }
    // This is a question and not an event, so it logs nothing and the expected texts hold only
    // what happened.
    bool takesChainPop(const MBubble&, bool) const override { return _takesChainPop; }
    void onChainPop(MBubble&, const AttachChainPop&, bool) override { _calls->push_back("chain pop"); }

    // Fixed by a flag that a test may change after attaching, so the answer can differ from one
    // query to the next.
    bool holdsBubbleOff() const override { return _holdsOff; }
    void onCarry(AttachCarry step) override {
        _calls->push_back(step == AttachCarry::TakeOff ? "take off" : "landing");
    }
    void showHint(bool visible) override { _calls->push_back(visible ? "hint shown" : "hint hidden"); }
    bool _holdsOff = false;

private:
    std::vector<std::string>* _calls = nullptr;
    bool _takesChainPop = false;
};

// Gives the probe's type (the custom picture's) the traits for one test, then
// puts the picture's own record back.
class ProbeTraits {
public:
    // The record is copied before add() puts the changed one in its place; only the traits differ.
    // The type must already be registered, since the result of find() is dereferenced unchecked.
    explicit ProbeTraits(unsigned traits) : _kept(*MAttachRegistry::find(AttachType_Custom)) {
        MAttachRecord record = _kept;
        record.traits = traits;
        MAttachRegistry::add(record);
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early, so later
    // tests find the usual record.
    ~ProbeTraits() { MAttachRegistry::add(_kept); }

private:
    MAttachRecord _kept;
};

class AttachmentHooksTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    // Joins the calls with commas and empties the list, so each check sees only what came since
    // the previous one.
    std::string callsSoFar() {
        std::string text;
        for (const std::string& call : _calls) text += (text.empty() ? "" : ", ") + call;
        _calls.clear();
        return text;
    }
    // The returned pointer lets a test set the probe's flags; the attachment itself is handed to
    // the bubble.
    ProbeAttach* probeOn(MBubble* bubble, bool takesChainPop = false) {
        ProbeAttach* probe = ProbeAttach::create(&_calls, takesChainPop);
        bubble->setAttach(AttachType_Custom, probe);
        return probe;
    }

    // Probes write here through a pointer, so the list belongs to the fixture and not to a single
    // test body.
    std::vector<std::string> _calls;
};

TEST_F(AttachmentHooksTest, TheBoardReachesAnAttachmentOnlyThroughItsHooks) {
    // A neighbour's chain pops: the strike; then its own pop, in its steps.
    loadBoard({" . . . . . . . . . .", ". B B R . . . . . . ."}, kLegend);
    // The red bubble next to the two blue ones: a blue shot at column 0 makes a chain of columns 0
    // to 2, and column 3 is only struck.
    MBubble* beside = at(3, 1);
    // Holds a reference, so the bubble can still be used once the board has let go of it.
    engine::RefVector<MBubble> keep{beside};
    probeOn(beside);
    shoot(0, 1, 1);
    EXPECT_EQ(callsSoFar(), "strike") << "the blue chain popped beside it";
    beside->explode(0.f);
    // The steps of a pop are spread over frames, so the log is read only after stepping.
    stepFrames(2);
    EXPECT_EQ(callsSoFar(), "pop before, pop after, pop vanish");

    // Cut off: the drop.
    loadBoard({" . . . . . . . . . .", ". R . . . . . . . . ."}, kLegend);
    MBubble* hanging = at(1, 1);
    keep.pushBack(hanging);
    probeOn(hanging);
    hanging->drop(0.f);
    EXPECT_EQ(callsSoFar(), "drop");
}

// The same chain of three pops twice, with the probe at its end first declining and then taking
// the pop.
TEST_F(AttachmentHooksTest, AnAttachmentTakingTheChainsPopKeepsItsBubble) {
    for (const bool takes : {false, true}) {
        loadBoard({" . . . . . . . . . .", ". B B . . . . . . . ."}, kLegend);
        MBubble* covered = at(2, 1);
        engine::RefVector<MBubble> keep{covered};
        probeOn(covered, takes);
        shoot(0, 1, 1);
        // The chain pop is reported whichever answer the probe gives. Other hooks may be logged
        // too, so the text is searched and not compared whole.
        EXPECT_NE(callsSoFar().find("chain pop"), std::string::npos) << takes;
        EXPECT_EQ(covered->isExplode(), !takes) << (takes ? "the attachment took the pop" : "it let it by");
    }
}

TEST_F(AttachmentHooksTest, ABlastMeetsTheOutermostCoverFirst) {
    struct Case {
        const char* what;
        const char* bubble;
        AttachBlast blast;
        BlastCover stoppedBy;
        const char* left;  // the attachments still on the bubble
    };
    // The order of these parameters is only that of the call: the blast may clear grass and still
    // be stopped by the shield.
    const auto blast = [](BlastCover shield, BlastCover ice, BlastCover grass, BlastCover switchOff) {
        AttachBlast b;
        b.shield = shield;
        b.ice = ice;
        b.grass = grass;
        b.switchOff = switchOff;
        return b;
    };
    using C = BlastCover;
    // In the first row both shield and ice would break, but the shield answers first: the result
    // is Breaks, only "Cane" goes, and "Frozen Leaves" stay.
    const Case cases[] = {
        {"the shield breaks before the ice", "K", blast(C::Breaks, C::Breaks, C::Passes, C::Passes), C::Breaks,
         "Frozen Leaves"},
        {"grass cleared on the way to the shield", "K", blast(C::Breaks, C::Passes, C::Clears, C::Passes), C::Breaks,
         "Frozen"},
        {"the ice holds where the shield is let by", "K", blast(C::Passes, C::Holds, C::Passes, C::Passes), C::Holds,
         "Frozen Leaves Cane"},
        {"nothing in its way", "L", blast(C::Breaks, C::Breaks, C::Passes, C::Holds), C::Passes, "Leaves"},
        {"the ice before a switch that is off", "S", blast(C::Passes, C::BreaksAtOnce, C::Passes, C::Holds),
         C::BreaksAtOnce, "Switch"},
        {"a switch that is off stops it", "S", blast(C::Passes, C::Passes, C::Passes, C::Holds), C::Holds,
         "Switch Frozen"},
    };
    for (const Case& c : cases) {
        loadBoard({" . . . . . . . . . .", std::string(". ") + c.bubble + " . . . . . . . . ."}, kLegend);
        MBubble* covered = at(1, 1);
        // The dry run must come first and change nothing. Had it removed a cover, the real blast
        // on the next line would meet a different bubble and the answers would part.
        EXPECT_EQ(covered->blastAnswerOfAttachments(c.blast), c.stoppedBy) << c.what << ": the dry run";
        EXPECT_EQ(covered->blastAttachments(c.blast), c.stoppedBy) << c.what;
        std::string left;
        // A bubble without a holder leaves the text empty, which no row expects.
        if (MBubbleAttach* holder = covered->getMBubbleAttach())
            holder->forEachAttached([&left](AttachType type, MAttach*) {
                // Indexed by the type's number, so the names must keep the order of the enum. A
                // code outside 1 to 11 shows as "?".
                const char* names[] = {"", "Bat", "Frog", "Switch", "Cirrus", "Crab", "Frozen",
                                       "Prompt", "Leaves", "Cane", "Hang", "Custom"};
                const int code = static_cast<int>(type);
                left += (left.empty() ? "" : " ") + std::string(code > 0 && code < 12 ? names[code] : "?");
            });
        // The order of the names matters too: it is the order in which the holder visits its
        // attachments.
        EXPECT_EQ(left, c.left) << c.what;
    }
}

TEST_F(AttachmentHooksTest, SharedCodeAsksTheTraitsOnTheRecordNotTheType) {
    struct Case {
        const char* what;
        unsigned traits;
        bool holdsOff;
        bool matchable, joinsAnyChain, inPlay, switchedOn, strikePops;
    };
    // The two toggling rows differ only in holdsOff, and that alone turns matchable, inPlay,
    // switchedOn and strikePops from true to false. The row without traits shows that isSwitchOn()
    // also needs the trait.
    const Case cases[] = {
        {"no traits: a plain bubble", AttachTrait_None, false, true, false, true, false, true},
        {"freezes: out of matching, joins any chain", AttachTrait_Freezes, false, false, true, true, false, false},
        {"toggles, on", AttachTrait_Toggles, false, true, false, true, true, true},
        {"toggles, off: out of play", AttachTrait_Toggles, true, false, false, false, false, false},
        {"shields: a strike leaves it", AttachTrait_Shields, false, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        // Made anew in each pass, so every row starts from the record as it was before the test.
        ProbeTraits traits(c.traits);
        loadBoard({" . . . . . . . . . .", ". R . . . . . . . . ."}, kLegend);
        MBubble* bubble = at(1, 1);
        // Set after attaching, so the bubble has to ask the probe at the time of each query.
        probeOn(bubble)->_holdsOff = c.holdsOff;
        EXPECT_EQ(bubble->isAttachValid(), c.matchable) << c.what;
        // The bubble is red and the question is about blue, so a true answer cannot come from a
        // matching colour.
        EXPECT_EQ(MBubble::isAttachChained(bubble, BubColor_Blue), c.joinsAnyChain) << c.what;
        EXPECT_EQ(bubble->isSwitchValid(), c.inPlay) << c.what;
        EXPECT_EQ(bubble->isSwitchOn(), c.switchedOn) << c.what;
        EXPECT_EQ(Skills::wouldPop(bubble), c.strikePops) << c.what;
    }
}

TEST_F(AttachmentHooksTest, TheHintIsMadeByTheTypeWhoseRecordDrawsIt) {
    {
        // The inner block ends the changed traits before the second half, which needs the usual
        // record back.
        ProbeTraits traits(AttachTrait_Hint);
        loadBoard({" . . . . . . . . . .", ". R . . . . . . . . ."}, kLegend);
        MBubble* bubble = at(1, 1);
        probeOn(bubble);
        bubble->setPromptVisible(true);
        bubble->setPromptVisible(false);
        EXPECT_EQ(callsSoFar(), "hint shown, hint hidden");
        EXPECT_FALSE(bubble->isAttach(AttachType_Prompt)) << "the probe draws the hint: no glow is made";
    }
    loadBoard({" . . . . . . . . . .", ". R . . . . . . . . ."}, kLegend);
    MBubble* bubble = at(1, 1);
    bubble->setPromptVisible(true);
    ASSERT_TRUE(bubble->isAttach(AttachType_Prompt)) << "the glow is made on first use";
    EXPECT_TRUE(bubble->getAttach(AttachType_Prompt)->isVisible());
    bubble->setPromptVisible(false);
    // Hiding the hint keeps the attachment on the bubble and only makes it invisible.
    EXPECT_FALSE(bubble->getAttach(AttachType_Prompt)->isVisible());
}

}  // namespace
}  // namespace boardtest
