#pragma once
// The board manager: one object for the whole program that owns the bubbles of
// the level being played, keyed by grid index (row * 11 + column; ascending
// keys run top row first, left to right). The bubble map holds one reference on
// every bubble it stores; a key may stay with no bubble once its cell has been
// emptied, and every walk skips such entries. The bubble layer (the game
// layer's battle layer) is the parent of the board's bubbles; the manager only
// watches it.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/board/AnchorWalkMemo.h"
#include "core/board/BubbleTypes.h"
#include "core/board/CustomMap.h"
#include "core/board/MBubble.h"
#include "core/board/TurnEndPass.h"
#include "engine/2d/Node.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"

using BubbleMap = CustomMap<int, MBubble>;

// A plank joining two touching wooden-frame bubbles: its node (owned by the
// game layer's item layer) and the two bubble centres it spans, A the one at
// the smaller grid index.
struct MWoodenPlank {
    engine::WeakRef<engine::Node> node;
    float ax = 0.f, ay = 0.f, bx = 0.f, by = 0.f;
};

class MBubbleMng : public engine::Ref {
public:
    static MBubbleMng* getInstance();
    static void resetForTest();
    // For tests: every replayed anchor walk is walked too, and a replay that
    // would have marked other bubbles than the walk is counted.
    static void setCheckAnchorReplays(bool on) { s_checkAnchorReplays = on; }
    static int getAnchorReplayFaults() { return s_anchorReplayFaults; }
    // For tests: how many whole walks were found replayable (checked or not).
    static unsigned long getAnchorReplays() { return s_anchorReplays; }
    ~MBubbleMng() override;

    // ---- level set-up, in slot order -------------------------------------------------
    // layer: the game layer's battle layer; map: the loader's bubbles by grid index.
    virtual void configUI(engine::Node* layer, BubbleMap* map);
    virtual void configUIGhost(engine::Node* layer, BubbleMap* map);
    virtual void configUINoBuddy(engine::Node* layer, BubbleMap* map);
    virtual void afterConfigUI();
    // The opening camera move has ended: the flowers play their entry; answers start.
    virtual float aftermoveDown(float start);
    // The ghost's start point: mid-window, 100 points below the lowest bubble line.
    virtual engine::Vec2 getBubbleMapCenter();

    // ---- lifecycle and access ---------------------------------------------------------
    // Before each level: releases every bubble, counters and lines back to their
    // start, the plank list emptied. Keeps the bubble layer, the shot bubble, the
    // buddy total and the bottom line.
    void reset();
    const BubbleMap& getBubbleMap() const { return _bubbleMap; }
    BubbleMap& getBubbleMap() { return _bubbleMap; }
    std::map<int, int>& getNoBuddyMap() { return _noBuddyMap; }
    MBubble* getPreBubble() const { return _preBubble.get(); }
    void setPreBubble(MBubble* bubble) { _preBubble = bubble; }
    engine::Node* getBubbleLayer() const { return _bubbleLayer.get(); }

    // ---- cells --------------------------------------------------------------------------
    // None off the board or for an empty cell; a monitored placeholder answers
    // none unless includeMonitored.
    MBubble* getBubbleWithGrid(const engine::Vec2& grid, bool includeMonitored) const;
    // As getBubbleWithGrid(grid, true), a covered cell of a big bubble answering
    // the big bubble at its head cell (none when the head cell is empty).
    MBubble* getHeadBubbleWithGrid(const engine::Vec2& grid) const;
    // Places bubble at the cell's centre in the bubble layer and stores it; with
    // replace the bubble already there leaves its parent (unless it is the shot's).
    void putBubbleInGrid(MBubble* bubble, const engine::Vec2& grid, bool replace);
    // Places bubble and hands it the attachments of the bubble it replaces.
    void replaceBubbleInGrid(MBubble* bubble, const engine::Vec2& grid);
    // Empties a cell (the key stays) without touching the bubble node.
    void deleteBubbleWithGrid(const engine::Vec2& grid);
    // The same for a bubble's own cell.
    void deleteBubbleOf(const MBubble* bubble);
    // As deleteBubbleWithGrid, the bubble also made invalid and taken off its parent.
    void deleteBubbleWithLayer(const engine::Vec2& grid);
    // Every stored bubble off its parent and out of the map; empty keys stay.
    void removeAllBubbleFromLayer();
    // Clears the search mark of every valid (or monitored) stored bubble.
    void clearSelected();

    // ---- counters ---------------------------------------------------------------------------
    void addBubbleNum(MBubble* bubble);
    void addSumOfBubbles(MBubble* bubble);
    void subSumOfBubbles(MBubble* bubble);
    void addNumOfBuddyBubbles() { ++_buddyCount; }
    void subNumOfBuddyBubbles() { --_buddyCount; }
    int getNumOfBuddyBubbles() const { return _buddyCount; }
    int getNumOfMaxBuddyBubbles() const { return _buddyTotal; }
    int getNormalBubbleCount() const { return _normalCount; }
    // Stored bubbles that are usable.
    static int getSumOfBubbles();
    // By level mode: 1 the buddies; 3 the kinds 224, 231, 213 and 214; else 0.
    int getSumOfTargets() const;
    void subDropNum() { --_dropNum; }
    int getDropNum() const { return _dropNum; }
    void shootStartBubblesLogic() { _shotScore = 0; }
    void addOnceShootScore(int score) { _shotScore += score; }
    int getOnceShootScore() const { return _shotScore; }

    // ---- lines and extent --------------------------------------------------------------------
    void updateMinMaxLineOfBubbles();
    float getMinLineOfBubbles() const { return _minLine; }
    float getMaxLineOfBubbles() const { return _maxLine; }
    float getBoardHeight() const { return _boardHeight; }
    // The layer height at which the lowest row rests on the bottom line.
    float getTopYofBubbleLayer();
    // Row of the bubble under the highest key; 0 on an empty board.
    int getMaxYofBubbleMap() const;
    // The lowest row (the greatest) with a bubble in a cell of it, -1 when none has:
    // no cell below it holds a bubble.
    int lowestRowHoldingBubble() const;
    // Colour bits of the usable bubbles within 11 rows of the lowest one.
    int getValidColorInBubbleMap() const;
    // The lowest height the board's scroll rests at, set by the level's set-up.
    float getMinHeight() const { return _minHeight; }
    // Tag of the bottom-line mark a rescue level's set-up adds to the bubble layer.
    static constexpr int kBottomLineTag = 200;
    float getBottomLine() const { return _bottomLine; }
    void setBottomLine(float y) { _bottomLine = y; }

    // ---- scroll helpers ----------------------------------------------------------------------
    // The bubble layer's y minus the wrapper offset; 0 without a bubble layer.
    float getCurrentOffset() const;
    engine::Vec2 getBubbleLayerPosition() const;
    engine::Vec2 worldPointToBubblePoint(const engine::Vec2& world) const;
    bool isMoveFinish() const { return _moveFinished; }

    // ---- undo --------------------------------------------------------------------------------
    void cleanUndo();
    void useUndo();

    // ---- sounds and the explosion step ----------------------------------------------------------
    // 1, 2, 3, 4, 1, ... on successive calls.
    int getSoundIndex();
    // 1, 2, 3, 1, ... on successive calls.
    int getPopSoundIndex();
    int getSoundTag() const { return _soundTag; }
    void setSoundTag(int tag) { _soundTag = tag; }
    float getValidateDelay() const { return _validateDelay; }
    void setValidateDelay(float delay) { _validateDelay = delay; }
    void addValidateDelay() { _validateDelay += 0.01f; }

    // ---- shot resolution ----------------------------------------------------------------
    // Reserves the cell the shot's path ends in (invisible, not valid); answers the shot.
    MBubble* preAddBubbleWithGrid(MBubble* shot, const engine::Vec2& grid);
    // Resolves the shot: collision, match, after-strike, settle, drops, the
    // turn-end pass, the outcome; answers when its effects are over.
    float validateBubble();
    float bubbleCollisionAction(MBubble* shot);
    // Drops every bubble not linked to the top row or a sky bubble; answers at least start.
    float dropBubbles_step(float start);
    float dropFuncAcceRandom(float start);
    float dropBubbles(float start);
    // Drops every usable bubble at start; answers start.
    float dropAllBubbles(float start, bool unused = false);
    // True when b is not anchored.
    bool checkIsDrop(MBubble* b);
    void getdropBubbles();
    // Gives every bubble that hangs from neither the top row nor a sky bubble,
    // and has no explode delay yet, a staggered one from t on.
    void updateAroundBubbleTime(float t);

    // ---- turn-end pass ----------------------------------------------------------------------
    // Runs the table's phases in order (each from the end time its row names);
    // answers the latest end.
    float shootEndBubblesLogic(float start);
    // dropBubbles_step(start), then the pass from its answer (as
    // shootEndBubblesLogic); answers the pass's end.
    float dropThenTurnEnd(float start);
    // The pass's phases in order.
    static const std::vector<TurnEndRow>& turnEndTable();
    // One phase of the table from start, logged; answers its end.
    float runTurnEndPhase(TurnEndPhase phase, float start);
    // The steps of the board's own.
    void updateBuddyBubbleState();
    float updateRotMouseBubbleLogic(float t);
    float updateShootBubbleCombeLogic(float t);
    void updateCirrusLogic(float t);
    float checkSleep(float t);
    float updateMirrorBubbleLogic(int value, float t);
    // The steps run by the last pass, in order (a record for whoever watches the pass).
    const std::vector<std::string>& getPassLog() const;

    // ---- board movement -----------------------------------------------------------------
    // Scrolls the bubble layer so the lowest row rests on the bottom line (never
    // below the minimum height); answers the scroll's end time.
    float moveToRightPlace(float start);
    void moveToRightPlaceDone();
    // Scroll seconds for a distance (ten steps of 50 points).
    static float scrollDuration(float distance);

    // ---- level-wide refreshes ---------------------------------------------------------------
    // Greys the board row by row from the bottom; answers the last delay.
    float changeAllGrey();
    // Asks the shooter queue to renew colours no longer near the bottom of the board.
    void renewShootBubbles();
    void refreshColorBindnessStatus(bool colourBlind);

    // ---- neighbour, chain and empty-cell queries ----------------------------------------------
    // getRelatedMBubbles(true, excludeMonitored) of b into out, unretained and
    // without allocating: answers how many.
    int relatedOf(const MBubble* b, bool excludeMonitored, MBubble* out[6]) const;
    // Live bubbles of the six neighbours, each once.
    BubbleArray getAroundBubble(const engine::Vec2& cell, bool excludeMonitored);
    // Whether getAroundBubble would find any, without making the list.
    bool hasAroundBubble(const engine::Vec2& cell, bool excludeMonitored) const;
    // As getAroundBubble, unmarked ones only.
    BubbleArray getRelatedWithBubble(const engine::Vec2& cell, bool excludeMonitored);
    // The same-colour group grown from the cell's bubble (marks cleared first).
    BubbleArray getChainedBubbles(const engine::Vec2& cell, int colour);
    // The group a bubble of kind would join if it landed in the empty cell.
    BubbleArray getChainedBubblesNull(const engine::Vec2& cell, BubType kind, int colour);
    // Grows all ring by ring from frontier, tagging ring k with tag + k - 1.
    void getChainedBubblesByTag(BubbleArray& frontier, BubbleArray& all, int tag, BubType kind, int colour);
    // The bubbles exactly radius cells away, in ring order (monitored included).
    void getAroundBubblesSpecific(const engine::Vec2& cell, int radius, std::vector<MBubble*>& out) const;
    void getAroundBubbles(const engine::Vec2& cell, int n, std::vector<std::vector<MBubble*>>& out) const;
    // Appends the ring of radius 1 for n = 1; nothing for n <= 0.
    void getAroundBubbles(const engine::Vec2& cell, int n, std::vector<MBubble*>& out) const;
    // Accepts (and appends) a reachable empty cell in view that touches a bubble.
    bool checkRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found);
    // Depth-first fill of such cells from cell; answers (0, 0).
    engine::Vec2 getRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found);
    // The same fill over cells with no bubble at all, rows 0..maxRow.
    bool checkRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found,
                                  float maxRow) const;
    void getRelatedWithGridNull(const engine::Vec2& cell, std::vector<engine::Vec2>& found,
                                float maxRow) const;
    // The ghost walk's target: the first empty cell reachable from `from` with
    // the smallest row; (-1, 1000) when none.
    engine::Vec2 getLowestPosInMap(const engine::Vec2& from, bool unused) const;
    // Where a bat-carried bubble of kind lands; (0, 0) or (-1, -1) when nowhere.
    engine::Vec2 dropAttachBubble(BubType kind);

    // Rarely used walks.
    BubbleArray getChainedBubbles2(const engine::Vec2& cell, int colour);
    std::vector<MBubble*> getBubblesChained(const engine::Vec2& cell, int colour);
    float getChainedSameColor(const engine::Vec2& cell, BubType kind, int colour);

    // ---- ghost mode ---------------------------------------------------------------------
    // The aimed cell while aiming and at touch end, handed to the ghost (ghost levels).
    void handleGhostTouchMove(const engine::Vec2& cell, bool ended);
    // The older ghost-level resolution, which nothing calls: the shot's phases
    // (validated from 0), the drop, the shot falling when it sits below the
    // ghost's line, the turn-end pass and the ghost's walk.
    float validateBubbleGhost();

    // ---- rotating-mouse rings ----------------------------------------------------------------
    // Turns the ring around every group of mice allowed to turn one cell
    // clockwise; the map changes at once, the moves start after start + 1/3 s.
    // Answers start + 1/3 + 0.3 when the board holds a mouse, else start.
    float startupChain(float start);

    // ---- wooden-frame planks ----------------------------------------------------------------
    // Joins every touching pair of wooden-frame bubbles without a switch by a
    // plank, numbered in ascending order of the pair's grid indexes.
    void initWoodenFrame();
    // None for a broken plank or a number outside the list.
    const MWoodenPlank* getWoodenFrame(int number) const;
    // Breaks the plank with its effect; its slot stays empty so numbers keep.
    void destroyWoodenFrame(int number);
    size_t getWoodenFrameCount() const { return _planks.size(); }

    // ---- kept for callers that expect them ----------------------------------------------------------
    int getTotalStep() const { return 3; }
    float getButtomLine() const;
    void setPlasterItem() {}
    void updateNoBodyWarningBubbles() {}

private:
    // The shot's phases up to its settle (collision, match from validateDelay,
    // after-strike, bounce, settle); answers when they end.
    float resolveShot(MBubble* shot, float validateDelay, bool keepsWaitAfterMatch);
    // Every valid flower bubble plays its entry animation.
    void playFlowersEnter();
    void deleteBubbleAt(int index);
    // What the rows of one pass share. A bubble starts taking part in a phase
    // only by joining the board or by a change of its attachments (counted
    // writes); it may leave one when its first hook finds it has no rules.
    struct TurnEndWalks {
        struct Writes {
            unsigned long bubbleMaps = 0, attachMaps = 0, handOvers = 0;
            // No bubble's phases have grown between the two.
            bool samePhases(const Writes& o) const {
                return attachMaps == o.attachMaps && handOvers == o.handOvers;
            }
            // Nor has a bubble joined.
            bool sameTakers(const Writes& o) const { return bubbleMaps == o.bubbleMaps && samePhases(o); }
            static Writes now() {
                return Writes{BubbleMap::writes(), CustomMap<int, MAttach>::writes(),
                              AttachHandOvers::count()};
            }
        };
        // The phases some stored bubble may take part in (a bit each), as the
        // board stood at takersSeen.
        unsigned phases = 0;
        bool known = false;
        Writes takersSeen;
        // The stored bubbles in grid order (each retained), held from a walk to
        // the next while none joins or leaves the board and no board step runs;
        // beside each, the phases it could take part in as the board stood at
        // masksSeen. The lists keep their room.
        std::vector<MBubble*> held;
        std::vector<unsigned> masks;
        // The positions in held whose mask names some phase, in grid order (the
        // first candidateCount).
        std::vector<unsigned> candidates;
        size_t candidateCount = 0;
        bool holding = false;
        unsigned long heldWrites = 0;
        Writes masksSeen;
        TurnEndWalks() = default;
        TurnEndWalks(const TurnEndWalks&) = delete;
        TurnEndWalks& operator=(const TurnEndWalks&) = delete;
        ~TurnEndWalks() { letGo(); }
        void letGo() {
            // Emptied before the releases, in grid order (a release may end a bubble).
            std::vector<MBubble*> gone;
            gone.swap(held);
            candidateCount = 0;
            holding = false;
            for (MBubble* b : gone) b->release();
            gone.clear();
            if (held.empty()) held.swap(gone);
        }
    };
    // walks: the pass's, kept from row to row; none: the row asks the board afresh.
    float runTurnEndRow(const TurnEndRow& row, float start, TurnEndWalks* walks = nullptr);
    bool someoneTakesPart(TurnEndPhase phase, TurnEndWalks* walks) const;
    // Holds the stored bubbles (when walks does not hold them still) with what each takes part in.
    void holdForWalk(TurnEndWalks& walks) const;
    // One walk of row over the held bubbles, calling the hooks of those taking part.
    void walkHeld(const TurnEndRow& row, const TurnEndWalkRule& rule, TurnEndWalks& held, TurnEndPass& pass,
                  TurnEndWalks* shared) const;
    MBubbleMng();
    // Marks the bubbles linked to the top row and the sky bubbles.
    void markAnchored(bool includeMonitored, const MBubble* stopAt, bool* reached);
    // Whether the kept walk's marks stand after the writes made since it: every
    // bubble or cell written is one a new walk would neither mark nor pass through.
    bool anchorMarksStand(bool includeMonitored) const;
    // dropBubbles_step after its walk: what the last walk left unmarked falls;
    // fell (when given) is set to whether anything did.
    float dropUnmarked(float start, bool* fell);
    // The pass; its first drop reuses the last walk when anchorsMarked (nothing
    // on the board changed since that walk).
    float turnEndPass(float start, bool anchorsMarked);
    // The stored bubbles in walking order (emptied cells left out), held for the walk.
    BubbleArray walk(bool bottomUp) const;
    // The common filling of the three set-ups.
    void fillBoard(engine::Node* layer, BubbleMap* map);
    // fillBoard, then the lowest board height and the bottom line for the
    // screen's layout (the normal and no-buddy set-ups).
    void fillBoardWithLayoutLines(engine::Node* layer, BubbleMap* map);
    bool isGhostCell(const engine::Vec2& cell) const;
    float gameAreaHeight() const;
    // The end of the set-ups: the layer's start height, then the level flow's
    // opening camera move (the backdrop's height comes with the backdrop).
    void startOpeningMove(float layerY, float delay, float distance);

    // clearSelected in the same pass answering whether the board holds a covered cell.
    bool clearSelectedSeeingCovers();
    // Whether no bubble of the board is marked, known without looking: since a
    // clear that left none marked, no bubble took a mark and none came onto the board.
    bool boardUnmarked() const;
    void noteCleared(bool marksLeft);
    // The clear's one pass, showing see(b) every stored bubble too.
    template <class See>
    void clearMarksSeeing(See&& see);
    struct Unmarked {
        unsigned long marks = 0, inserts = 0;
        bool none = false;
    };
    Unmarked _unmarked;
    // Scratch of the anchor walk, kept between calls.
    std::vector<MBubble*> _anchorWork;
    std::vector<int> _anchorFound, _anchorWebs;
    // The last whole anchor walk, replayed while nothing it reads has been written.
    AnchorWalkMemo _anchorMemo;
    static inline bool s_checkAnchorReplays = false;
    static inline int s_anchorReplayFaults = 0;
    static inline unsigned long s_anchorReplays = 0;
    // What the last dropFuncAcceRandom let fall (bubbles taken off the board).
    int _dropCount = 0;
    engine::Vec2 _undoPosition;
    bool _moveFinished = true;
    engine::WeakRef<engine::Node> _bubbleLayer;
    float _wrapperOffset = 0.f;
    BubbleMap _bubbleMap;
    std::map<int, int> _noBuddyMap;
    std::vector<std::unique_ptr<MWoodenPlank>> _planks;
    engine::WeakRef<MBubble> _preBubble;
    // The neighbours the shot struck, held until its resolution ends.
    BubbleArray _struckByShot;
    float _minLine = 10000.f;
    float _maxLine = -10000.f;
    float _boardHeight = 0.f;
    int _normalCount = 0;
    int _buddyCount = 0;
    int _buddyTotal = 0;
    int _dropNum = 10000;
    int _shotScore = 0;
    float _minHeight = 0.f;
    float _bottomLine = 0.f;
    int _soundCounter = 0;
    int _popSoundCounter = 0;
    int _soundTag = -1;
    float _validateDelay = 0.01f;
    // The pass's steps as run; their text is made when asked for.
    struct PassStep {
        const char* name;
        float start;
        bool timed;
    };
    std::vector<PassStep> _passLog;
    mutable std::vector<std::string> _passLogText;
};
