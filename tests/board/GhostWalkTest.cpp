// The ghost of ghost levels on drawn boards: where it walks, its timing under
// stepped time, the aim hiding it, and the win presentation's order.
#include "BoardFixture.h"
#include "core/board/GhostNode.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/GLView.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace boardtest {
namespace {

// The cases place the ghost by hand and step frames at a fixed rate, so the times that ghostWalk
// and ghostWinWalk answer can be checked against what really runs on the node at that moment.
class GhostWalkTest : public BoardFixture {
protected:
    // Sets the ghost's logical cell and its node position separately, because the tests read both:
    // getGhostPos for the cell and getMGhost()->getPosition() for the picture. The helper returns
    // a value, and gtest's ASSERT macros need a void function, so it uses EXPECT and answers null;
    // callers assert on the result.
    GhostNode* ghostOn(const std::vector<std::string>& rows, engine::Vec2 where) {
        loadGhostBoard(rows);
        GhostNode* ghost = gameLayer()->getGhostNode();
        EXPECT_NE(ghost, nullptr);
        if (!ghost) return nullptr;
        ghost->setGhostCells(where, engine::Vec2(0.f, 1000.f));
        ghost->getMGhost()->setPosition(MMap::grid2Location(where));
        // An action left on the layer by the load would keep moving it while frames are stepped
        // and shift the screen positions that the walk and the tests depend on.
        board()->getBubbleLayer()->stopAllActions();
        return ghost;
    }
    // A null spine or an empty track gives an empty string, since building a std::string from a
    // null pointer is undefined. A comparison then fails with a readable message.
    static std::string running(QCoreSpine* spine) {
        const char* name = spine ? spine->getRunningAnimName(0) : nullptr;
        return name ? name : "";
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.28 s is 16.8 frames and runs 17.
    // This holds for times of zero or more, since the cast cuts towards zero.
    static void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
};

// A channel up column 5 from the open row 4 to row 1.
const std::vector<std::string> kChannel = {" . . . . . . . . . .", "B B B B B . B B B B B",
                                           " B B B B B . B B B B", "B B B B B . B B B B B"};

// Both boards start the ghost in the open row 4, and they differ by whether row 1 lets it through.
// That decides the destination, the length of the flight and the animation played on arrival.
TEST_F(GhostWalkTest, WalksUpTheChannelInTheTimeItAnswers) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        engine::Vec2 from, dest;
        // Cells on the path with the starting cell counted: rows 4, 3, 2 and 1 make 4 points, rows
        // 4 to 2 make 3.
        int points;
        const char* arrival;
    };
    std::vector<std::string> blocked = kChannel;
    // Index 1 is row 1, an odd row with 11 cells, so this closes column 5 there and the climb has
    // to end in row 2.
    blocked[1] = "B B B B B B B B B B B";
    const Case cases[] = {
        {"up to row 1: the level is won as the walk is set up", kChannel, {5, 4}, {5, 1}, 4, "turnover1"},
        {"row 1 closed: up to row 2", blocked, {5, 4}, {5, 2}, 3, "turnover"},
    };
    for (const Case& c : cases) {
        GhostNode* ghost = ghostOn(c.board, c.from);
        ASSERT_NE(ghost, nullptr);
        QCoreSpine* spine = ghost->getGhostSpine();
        ASSERT_NE(spine, nullptr);
        // f: "start" then "turnUp_L" (the first step goes up to the left); h: 0.07 s a point.
        const float f = spine->getAnimDuration("start") + spine->getAnimDuration("turnUp_L");
        // 4 points take 0.28 s and 3 points take 0.21 s.
        const float h = 0.07f * static_cast<float>(c.points);
        const float end = ghost->ghostWalk(0.5f);
        // The answer includes the delay passed in: for the open channel it is 0.5 + f + 0.28.
        EXPECT_FLOAT_EQ(end, 0.5f + f + h) << c.what;
        EXPECT_EQ(ghost->getGhostDesPos(), c.dest) << c.what << ": the destination is known at once";
        EXPECT_EQ(ghost->getGhostPos(), c.from) << c.what;

        // This runs to the moment the flight begins: the animation has already changed to "fly"
        // while the node still stands on its starting cell.
        stepSeconds(0.5f + f);
        EXPECT_EQ(running(spine), "fly") << c.what << ": after start and the turn it flies";
        EXPECT_EQ(ghost->getMGhost()->getPosition(), MMap::grid2Location(c.from)) << c.what;
        // The extra 0.02 s absorbs frame rounding. For 4 points, 0.30 s gives 18 frames where the
        // flight needs 16.8, so the walk has ended when the exact position is compared.
        stepSeconds(h + 0.02f);
        EXPECT_EQ(ghost->getMGhost()->getPosition(), MMap::grid2Location(c.dest)) << c.what;
        EXPECT_EQ(running(spine), c.arrival) << c.what;
        EXPECT_EQ(ghost->getGhostPos(), c.dest) << c.what << ": the walk's end moves the ghost's cell";
        stepSeconds(spine->getAnimDuration(c.arrival) + 0.02f);
        // rfind with start 0 can match at the very beginning or not at all, so this is a "starts
        // with" test that accepts whichever normal_ animation was picked.
        EXPECT_EQ(running(spine).rfind("normal_", 0), 0u) << c.what << ": then it idles";
    }
}

TEST_F(GhostWalkTest, StaysWhereNoWalkIsWanted) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        engine::Vec2 from;
        // The time ghostWalk must answer. A negative value marks a case whose answer is not
        // checked; it is not something the walk is expected to return.
        float answer;
    };
    // In the first case the answer is the bare delay of 0.5 s, with no start, turn or flight time
    // added. In the second the ghost's own cell (5,2) is free but row 1 above it is full, so there
    // is nowhere to climb.
    const Case cases[] = {
        {"already in row 1: no walk, the win test at once", kChannel, {5, 1}, 0.5f},
        {"already at the top of its space", {" . . . . . . . . . .", "B B B B B B B B B B B"}, {5, 2}, -1.f},
    };
    for (const Case& c : cases) {
        GhostNode* ghost = ghostOn(c.board, c.from);
        ASSERT_NE(ghost, nullptr);
        const float end = ghost->ghostWalk(0.5f);
        if (c.answer >= 0.f) EXPECT_FLOAT_EQ(end, c.answer) << c.what;
        // One second passes the 0.5 s delay, so a walk begun by mistake would have moved the node
        // by now.
        stepSeconds(1.f);
        EXPECT_EQ(ghost->getMGhost()->getPosition(), MMap::grid2Location(c.from)) << c.what;
        EXPECT_EQ(ghost->getGhostPos(), c.from) << c.what;
    }
    // Fetched again because the loop's pointer is out of scope; this is the ghost of the last
    // board loaded, the one under a full row 1.
    GhostNode* ghost = gameLayer()->getGhostNode();
    EXPECT_TRUE(ghost->isWalkedOnce()) << "a walk that did not move still ends the first walk";
}

// The older ghost-level resolution: a shot that pops nothing stays unless it
// sits below the ghost's line, where it falls and the line is told; a run of
// five or more shots without a pop starts again; the ghost's walk answers.
TEST_F(GhostWalkTest, TheOlderResolutionDropsAShotBelowTheLineAndAnswersTheWalk) {
    struct Case {
        const char* what;
        float raised;  // points the board is moved up before the shot
        bool falls;
    };
    const Case cases[] = {{"as laid out, row 4 lies below the line: it falls", 0.f, true},
                          {"the board raised far, row 4 lies above the line: it stays", 2000.f, false}};
    for (const Case& c : cases) {
        // The ghost already stands in row 1, so the walk at the end of the resolution has no climb
        // to make and the case is about the shot.
        GhostNode* ghost = ghostOn(kChannel, {5, 1});
        ASSERT_NE(ghost, nullptr);
        engine::Node* layer = board()->getBubbleLayer();
        // The offset is added to the height the load gave, so 0 leaves the board exactly as laid
        // out.
        layer->setPositionY(layer->getPositionY() + c.raised);
        int told = 0;
        // The callback holds a reference to this round's counter. The listener has to go before
        // the counter leaves scope, and an ASSERT added in between would return early and leave it
        // registered.
        engine::EventListenerCustom* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "CustomEvent_ghostLine", [&told](engine::EventCustom*) { ++told; });
        // 6 is over the run of five, so one more shot without a pop must bring the count back to
        // 0, whether the shot falls or stays.
        MPlayerData::getInstance()->setLostShootTime(6);
        // Colour 2 matches none of the blues above cell (0,4), so nothing pops. The vector keeps a
        // reference, so the shot can still be asked whether it is leaving after the board has let
        // it go.
        engine::RefVector<MBubble> shot{MBubble::create(-1, 2)};
        board()->preAddBubbleWithGrid(shot.front(), cell(0, 4));
        const float end = board()->validateBubbleGhost();
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        EXPECT_GE(end, 0.f) << c.what;
        EXPECT_EQ(shot.front()->isLeaving(), c.falls) << c.what;
        EXPECT_EQ(told, c.falls ? 1 : 0) << c.what;
        EXPECT_EQ(MPlayerData::getInstance()->getLostShootTime(), 0) << c.what;
        EXPECT_EQ(board()->getPreBubble(), nullptr) << c.what << ": the shot is let go";
    }
}

TEST_F(GhostWalkTest, AGhostOnALandedBubbleLeavesItsCell) {
    // The ghost's cell (5,2) taken; the only free cells lie level with it and below.
    GhostNode* ghost =
        ghostOn({" . . . . . . . . . .", "B B B B B B B B B B B", " B B B B B B . B B B"}, {5, 2});
    ASSERT_NE(ghost, nullptr);
    // With the same full row 1 above and a free cell, a ghost at (5,2) stays put; here the cell is
    // taken, and that alone makes it move.
    ghost->ghostWalk(0.f);
    // The destination itself is not pinned. The test asks that it differs from the start, that the
    // ghost gets there and that the cell is empty.
    EXPECT_NE(ghost->getGhostDesPos(), engine::Vec2(5.f, 2.f)) << "it walks although it does not climb";
    stepSeconds(2.f);
    EXPECT_EQ(ghost->getGhostPos(), ghost->getGhostDesPos());
    EXPECT_EQ(board()->getBubbleWithGrid(ghost->getGhostPos(), true), nullptr);
}

// The three loads run in this order on purpose: ghost, rescue, ghost. The last one shows that the
// rescue level's 1090.56 does not carry over into the next ghost level.
TEST_F(GhostWalkTest, EachLevelSetUpStoresItsOwnMinimumHeight) {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Without a GL view there is no design resolution to ask, so the window height stands in.
    const float design =
        view ? view->getDesignResolutionSize().height : engine::Director::getInstance()->getWinSize().height;
    loadGhostBoard(kChannel);
    EXPECT_FLOAT_EQ(board()->getMinHeight(), design * 0.9f) << "a fresh ghost level";
    EXPECT_EQ(board()->getBubbleLayer()->getChildByTag(MBubbleMng::kBottomLineTag), nullptr);
    loadBoard(kChannel);
    EXPECT_FLOAT_EQ(board()->getMinHeight(), 1090.56f) << "a rescue level";
    engine::Node* mark = board()->getBubbleLayer()->getChildByTag(MBubbleMng::kBottomLineTag);
    ASSERT_NE(mark, nullptr) << "the rescue level's bottom-line mark";
    EXPECT_EQ(mark->getPosition(), engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2.f, -45.f));
    EXPECT_EQ(mark->getLocalZOrder(), 10);
    loadGhostBoard(kChannel);
    EXPECT_FLOAT_EQ(board()->getMinHeight(), design * 0.9f) << "a ghost level after a rescue level";
}

TEST_F(GhostWalkTest, ALongClimbScrollsTheBoardAndDropsWhatPassesBelowTheLine) {
    // Rows 1 to 12 full but for column 5; the ghost starts in the open row 13.
    std::vector<std::string> rows = {" . . . . . . . . . ."};
    // Odd rows hold 11 cells and even rows 10, and column 5 is left open in both, which makes one
    // unbroken channel twelve rows high.
    for (int row = 1; row <= 12; ++row)
        rows.push_back(row % 2 ? "B B B B B . B B B B B" : " B B B B B . B B B B");
    GhostNode* ghost = ghostOn(rows, {5, 13});
    ASSERT_NE(ghost, nullptr);
    engine::Node* layer = board()->getBubbleLayer();
    // Moving the layer must move the ghost with it. The shift to screen height 1000 and the scroll
    // figures below depend on this.
    ASSERT_EQ(ghost->getParent(), layer);
    // The ghost 380 points above the line at 620: the walk opens with a scroll.
    layer->setPositionY(layer->getPositionY() + 1000.f - MMap::grid2ScreenLocation(cell(5, 13)).y);
    int shakes = 0;
    // The callback writes to a local counter, so it is removed at the end of the test. The checks
    // in between are EXPECTs, which do not return early and skip that removal.
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "CustomEvent_ghostLine", [&shakes](engine::EventCustom*) { ++shakes; });
    size_t before = 0;
    // The map can hold entries with a null bubble, so occupied cells are counted instead of taking
    // the map's size.
    for (const auto& entry : board()->getBubbleMap()) before += entry.second != nullptr;

    const float end = ghost->ghostWalk(0.f);
    EXPECT_EQ(ghost->getGhostDesPos(), cell(5, 1));
    // Read before a frame has run, so this is still the height ahead of the opening scroll.
    const float startY = layer->getPositionY();
    const float line = board()->getBottomLine();
    // A frame's climb (12 points) may pass before the drop catches up. The
    // answered end leaves out the opening scroll's 80 / 300 s.
    int lingering = 0;
    // The opening scroll brings the ghost from 380 to 300 points above the line: 80 points at 300
    // a second, about 0.27 s on top of the answered end.
    for (float t = 0.f; t < end + 80.f / 300.f; t += kFrame) {
        stepFrames(1);
        // Checked on every frame, not just at the end, so a scroll that overshoots the minimum and
        // comes back would fail too.
        EXPECT_GE(layer->getPositionY(), board()->getMinHeight());
        for (const auto& [index, b] : board()->getBubbleMap())
            lingering += b && MMap::index2ScreenLocation(index).y < line - 15.f;
    }
    EXPECT_EQ(lingering, 0) << "a bubble stayed below the line";
    // Of the 680 points, 80 are the opening scroll and 600 go with the climb from row 13 to row 1.
    // If that would take the layer under its minimum height, the minimum is the expected end. The
    // tolerance of 15 covers one frame's movement of 12.
    EXPECT_NEAR(layer->getPositionY(), std::max(startY - 680.f, board()->getMinHeight()), 15.f)
        << "the board followed the ghost down, keeping it 300 points above the line, down to the minimum height";
    stepFrames(30);
    EXPECT_EQ(ghost->getGhostPos(), cell(5, 1));
    size_t after = 0;
    for (const auto& entry : board()->getBubbleMap()) after += entry.second != nullptr;
    // Without this, a board that dropped nothing would pass the next check with 0 equal to 0.
    EXPECT_GT(shakes, 0);
    EXPECT_EQ(static_cast<size_t>(shakes), before - after) << "one shake of the line per fallen bubble";
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

// The steps share one ghost and depend on their order, since each starts from the state the one
// before left. No frames run between them, so the animation has to change within
// handleGhostTouchMove itself.
TEST_F(GhostWalkTest, TheAimHidesTheGhostOnItsCell) {
    GhostNode* ghost = ghostOn(kChannel, {5, 4});
    ASSERT_NE(ghost, nullptr);
    QCoreSpine* spine = ghost->getGhostSpine();
    const engine::Vec2 own(5, 4), other(2, 4);
    struct Step {
        const char* what;
        engine::Vec2 cell;
        // False while the finger is still moving, true when the touch is released on the cell.
        bool ended;
        const char* animation;  // prefix of the running animation
    };
    const Step steps[] = {
        {"the aim reaches the ghost: it hides", own, false, "hide1"},
        {"the aim stays on it", own, false, "hide1"},
        {"the aim leaves: it comes back", other, false, "normal_"},
        {"back on it", own, false, "hide1"},
        {"released on it: it comes back", own, true, "normal_"},
        {"a touch that ends on it without aiming there first", own, true, "normal_"},
    };
    for (const Step& s : steps) {
        board()->handleGhostTouchMove(s.cell, s.ended);
        EXPECT_EQ(running(spine).rfind(s.animation, 0), 0u) << s.what << ": " << running(spine);
        // Hiding is done by the animation alone; the node stays visible throughout.
        EXPECT_TRUE(ghost->getMGhost()->isVisible()) << s.what;
    }
}

// Counted from the call with a delay of 1 s: the throw at 1.0, the key at 1.3, the jump at 1.5,
// then the landing and the stand. The key flies on and opens the lock after the answered end.
TEST_F(GhostWalkTest, TheWinThrowsTheKeyThenJumpsOntoTheCage) {
    GhostNode* ghost = ghostOn(kChannel, {5, 1});
    ASSERT_NE(ghost, nullptr);
    QCoreSpine* baby = ghost->getBabySpine();
    QCoreSpine* spine = ghost->getGhostSpine();
    ASSERT_TRUE(baby && spine);
    EXPECT_EQ(baby->getParent(), ghost) << "the layout put the baby at the top";
    ghost->addGhostLine();
    // The ghost straight below the baby: as far from either landing bone.
    const engine::Vec2 below =
        ghost->convertToNodeSpace(baby->convertToWorldSpace(engine::Vec2(0.f, -200.f)));
    ghost->getMGhost()->setPosition(below);

    const float over = spine->getAnimDuration("suc_fly_over"), land = spine->getAnimDuration("suc_fly_land");
    const float end = ghost->ghostWinWalk(1.f);
    // The answer ends with the landing. The key's flight, the unlocking and the closing scene come
    // later and are not part of it.
    EXPECT_FLOAT_EQ(end, 1.f + 0.3f + 0.2f + over + land);
    // The key's holder is the ghost node's one child at z 2.
    auto keyHolder = [ghost]() -> engine::Node* {
        for (engine::Node* child : ghost->getChildren())
            if (child->getLocalZOrder() == 2) return child;
        return nullptr;
    };
    // 1.02 s gives 61 frames, one past the delay, so the throw is running while the key, due 0.3 s
    // later, does not exist yet.
    stepSeconds(1.f + 0.02f);
    EXPECT_EQ(running(spine), "suc_throw_key");
    EXPECT_EQ(keyHolder(), nullptr);
    stepSeconds(0.3f);
    engine::Node* holder = keyHolder();
    ASSERT_NE(holder, nullptr) << "the key starts 0.3 s after the throw";
    stepSeconds(0.2f);
    EXPECT_EQ(running(spine), "suc_fly_over");
    stepSeconds(over + land);
    EXPECT_EQ(running(spine), "suc_stand");
    // Bone world positions are worked out by this call. Both skeletons need it before their bones
    // are read, or the positions may be those of an earlier pose.
    spine->updateWorldTransform();
    baby->updateWorldTransform();
    // The two bones belong to different nodes, so both points are brought into world space before
    // their distance is measured.
    const engine::Vec2 key = spine->convertToWorldSpace(spine->findBone("yaoshi")->getWorldPosition());
    const engine::Vec2 land0 = baby->convertToWorldSpace(baby->findBone("land_0")->getWorldPosition());
    EXPECT_NEAR(key.distance(land0), 0.f, 0.5f) << "equally near both: the key bone lands on land_0";
    EXPECT_EQ(ghost->getLineLayer(), nullptr) << "the line left at the start delay";

    // The key reaches the lock 11/15 + 17/15 s plus its unlock after it starts.
    const float unlock = 0.55f;  // the key's "key_unlock"
    // The key has been under way for 0.2 + over + land already, so that is taken off the 28/15 +
    // 0.55 = 2.417 s it needs. Stopping 0.05 s short catches the baby still in "unlock"; the next
    // 0.1 s crosses the end. The result stays positive while over + land is below about 2.17 s.
    stepSeconds(11.f / 15.f + 17.f / 15.f + unlock - (0.2f + over + land) - 0.05f);
    EXPECT_EQ(running(baby), "unlock");
    stepSeconds(0.1f);
    EXPECT_EQ(holder->getChildrenCount(), 0u) << "the key moved into the baby's lock slot";
    stepSeconds(0.45f);
    bool shown = false;
    // The closing spine is recognised by its type and its z order of 2 among the scene's children.
    for (engine::Node* n : TQSceneMng::getInstance()->getGameScene()->getChildren())
        shown = shown || (dynamic_cast<QCoreSpine*>(n) && n->getLocalZOrder() == 2);
    EXPECT_TRUE(shown) << "mother and child close the level";
}

TEST_F(GhostWalkTest, TheLineLeavesAtTheWinsDelayWithoutAScene) {
    GhostNode* ghost = ghostOn(kChannel, {5, 1});
    ASSERT_NE(ghost, nullptr);
    ghost->addGhostLine();
    ASSERT_NE(ghost->getLineLayer(), nullptr);
    engine::WeakRef<GhostNode> held(ghost);
    TQSceneMng::getInstance()->setGameScene(nullptr);
    // With no scene there is no throw or jump to time, so the answer is the bare delay.
    EXPECT_FLOAT_EQ(ghost->ghostWinWalk(0.5f), 0.5f);
    stepSeconds(0.5f);
    // Looked at twice: 30 frames in the line still stands, and 30 frames later it is gone. It
    // leaves after the delay, not at the moment of the call.
    EXPECT_NE(ghost->getLineLayer(), nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(ghost->getLineLayer(), nullptr);
}

}  // namespace
}  // namespace boardtest
