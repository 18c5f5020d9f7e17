/*
 * Walks a bird figure along a hex-grid path to a cell the board picks, and sheds the bubbles that
 * sink below the bottom line as the board scrolls. ghostWalkAnim picks the outcome and answers a
 * time, handleGhostWalk fixes the timings and delays startWalk, and startWalk queues the actions
 * that end in updateFinish. While the walk runs high above the line, updateGhostWalk scrolls the
 * parent node and calls updateCollision. m_ghostPos keeps the starting cell until updateFinish,
 * and m_walkedOnce sets the first finished walk apart from later ones. Call addGhost before a
 * walk, since startWalk does nothing without a body.
 */
#include "core/board/GhostNode.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/AstarHex.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/actions/ActionCatmullRom.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "extesions/CustomCardinalSplineTo.h"

namespace {

// Above this height over the line the walk scrolls the board.
constexpr float kScrollMargin = 300.f;

bool haveGameScene() {
    return TQSceneMng::getInstance()->getGameScene() != nullptr;
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

float lineLayoutOffset() {
    return CoreFunc::isNeedLayout() ? CoreFunc::getLayout() : 0.f;
}

// The turn animation of the walk's first step (dx, dy); empty for none.
std::string turnAnimation(const engine::Vec2& cur, const engine::Vec2& step) {
    int dx = static_cast<int>(step.x - cur.x);
    const int dy = static_cast<int>(step.y - cur.y);
    // A change of row shifts the hex columns by half a cell, so dx is corrected by the parity of
    // the new row before the lookup. From (3,5) to (3,4), dx 0 becomes 1 and gives turnUp_R; from
    // (3,5) to (2,4), dx -1 becomes 0 and gives turnUp_L. Stepping into an odd row adds nothing.
    if (dy != 0) dx += (static_cast<int>(step.y) + 1) % 2;
    struct Turn {
        int dx, dy;
        const char* name;
    };
    static const Turn kTurns[] = {{0, -1, "turnUp_L"}, {1, -1, "turnUp_R"},  {-1, 0, "turn_L"},
                                  {1, 0, "turn_R"},    {0, 1, "turnDown_L"}, {1, 1, "turnDown_R"}};
    for (const Turn& t : kTurns)
        if (t.dx == dx && t.dy == dy) return t.name;
    // Reached when both cells are the same, as with a one-point path: (0,0) has no row in the
    // table.
    return std::string();
}

}  // namespace

GhostNode* GhostNode::create() {
    auto* ghost = new (std::nothrow) GhostNode();
    return ghost ? engine::finishCreate(ghost, ghost->init()) : nullptr;
}

// The listeners are retained here as well: the game layer drops every ghost
// line listener when it leaves the scene, before this node does.
GhostNode::~GhostNode() {
    engine::safeRelease(_resetListener);
    engine::safeRelease(_lineListener);
}

// ---- set-up ------------------------------------------------------------------------------------

float GhostNode::addInTop() {
    if (m_babySpine.get()) return 0.f;
    QCoreSpine* baby = QCoreSpine::createSpineUI("spine_game_end_panda_baby", 1.f);
    if (!baby) return 0.f;
    addChild(baby, 1);
    m_babySpine = baby;
    baby->playSpineAnim("idle", nullptr, false, true);
    baby->setPosition(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2.f, -60.f));
    return 0.f;
}

// The body is built once, but each call puts it back at the map centre. If the spine can't be
// made, the body still exists and the walk runs with animation times of 0.
void GhostNode::addGhost() {
    if (!m_ghostBody.get()) {
        engine::Node* body = engine::Node::create();
        if (QCoreSpine* spine = QCoreSpine::createSpineUI("spine_game_end_bird", 1.f)) {
            body->addChild(spine, 1);
            spine->playSpineAnim("normal_1", nullptr, false, true);
            m_ghostSpine = spine;
        }
        addChild(body, 1000);
        m_ghostBody = body;
    }
    const engine::Vec2 centre = MBubbleMng::getInstance()->getBubbleMapCenter();
    m_ghostBody->setPosition(centre);
    // The cell is taken from the same point as the body's position: walks start from m_ghostPos,
    // while touch handling works from the body's position, so the two must agree at rest.
    m_ghostPos = MMap::location2Grid(centre);
}

// Answers the length of the "in" animation, or 0 when the layer can't be made. A line that already
// exists is reused and only plays "in" again.
float GhostNode::addGhostLine() {
    QCoreLayer* line = m_lineLayer.get();
    if (!line) {
        MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
        MGameLayer* level = scene ? scene->getMGameLayer() : nullptr;
        line = QCoreLayer::Layer("ui_DividLine");
        if (!line) return 0.f;
        if (level)
            level->addChild(line);
        else
            addChild(line);
        m_lineLayer = line;
        line->setPosition(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2.f,
                                       MBubbleMng::getInstance()->getBottomLine() - 30.f));
        // Tested apart from the layer, so a line built anew doesn't register a second listener and
        // shake twice per event.
        if (!_lineListener) {
            // The callback holds the ghost weakly, so an event that comes after the ghost is gone
            // does nothing.
            engine::WeakRef<GhostNode> self(this);
            _lineListener =
                dispatcher()->addCustomEventListener(CustomEvents::kGhostLine, [self](engine::EventCustom*) {
                    GhostNode* ghost = self.get();
                    QCoreLayer* shaken = ghost ? ghost->m_lineLayer.get() : nullptr;
                    if (!shaken) return;
                    engine::WeakRef<QCoreLayer> held(shaken);
                    shaken->playAnim("shake", [held] {
                        if (QCoreLayer* l = held.get()) l->playAnim("normal");
                    });
                });
            if (_lineListener) _lineListener->retain();
        }
    }
    engine::WeakRef<QCoreLayer> held(line);
    line->playAnim("in", [held] {
        if (QCoreLayer* l = held.get()) l->playAnim("normal");
    });
    return line->getAnimTime("in");
}

// Changes the cells only; the body stays where it is drawn. The next walk searches from cell.
void GhostNode::setGhostCells(const engine::Vec2& cell, const engine::Vec2& target) {
    m_ghostPos = cell;
    m_ghostDesPos = target;
}

// ---- the walk ---------------------------------------------------------------------------------------

float GhostNode::ghostWalk(float delay) {
    return ghostWalkAnim(delay);
}

// Tries the outcomes in order: no destination, already in row 1, a walk along a path, and last
// staying put. Each of them asks for a game-over check; without a game scene nothing happens and
// the answer is 0.
float GhostNode::ghostWalkAnim(float delay) {
    if (!haveGameScene()) return 0.f;
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 cur = m_ghostPos;
    const engine::Vec2 dest = board->getLowestPosInMap(cur, m_walkedOnce);
    // A negative x means the board has no cell to offer. The finish comes first here, so the board
    // settles with the time it answers: on a later walk a delay of 2 reaches moveToRightPlace as
    // 1.7.
    if (dest.x < 0.f) {
        float t = ghostWalkFinish(delay);
        t = board->moveToRightPlace(t);
        checkGameOver(t, cur);
        return t;
    }
    // In row 1 the ghost stays and the board isn't resettled. The check is asked for 0.2 s after
    // the answered time: a delay of 0.5 answers 0.5 and checks at 0.7.
    if (static_cast<int>(cur.y) == 1) {
        m_ghostDesPos = cur;
        checkGameOver(delay + 0.2f, cur);
        return delay;
    }
    if (dest != cur) {
        const bool occupied = board->getBubbleWithGrid(cur, true) != nullptr;
        // Rows count downward, so a smaller y is higher up. A sideways or downward move is made
        // only when a bubble sits in the ghost's own cell: from an empty (4,6) to (5,6) it stays,
        // from an occupied one it walks.
        if (cur.y > dest.y || occupied) {
            engine::PointArray* path = engine::PointArray::create(16);
            AstarHex search;
            search.getPath(AstarHexNode(cur), AstarHexNode(dest), *path);
            // With no path found, control falls through to staying put.
            if (path->count() > 0) {
                const float t = handleGhostWalk(path, cur, dest, delay);
                checkGameOver(t, dest);
                return t;
            }
        }
    }
    const float t = ghostWalkFinish(board->moveToRightPlace(delay));
    checkGameOver(t, cur);
    return t;
}

float GhostNode::handleGhostWalk(engine::PointArray* path, const engine::Vec2& cur, const engine::Vec2& dest,
                                 float delay) {
    engine::Node* body = m_ghostBody.get();
    // The base for scrolling: startWalk compares it with the minimum height, and updateGhostWalk
    // measures each frame's position from it.
    if (engine::Node* parent = getParent()) m_walkStartParentPos = parent->getPosition();
    if (body) body->setRotation(0.f);
    if (QCoreSpine* spine = m_ghostSpine.get()) spine->setToSetupPose();
    m_ghostDesPos = dest;

    // Point 1 is the first cell after the start. A shorter path passes cur itself, which yields no
    // turn animation.
    const engine::Vec2 firstStep =
        path->count() > 1 ? MMap::location2Grid(path->getControlPointAtIndex(1)) : cur;
    const std::string turn = turnAnimation(cur, firstStep);
    QCoreSpine* spine = m_ghostSpine.get();
    // The wait before the ghost moves, long enough for "start" and the turn to play out. A missing
    // spine or turn counts as 0; with 0.5 s and 0.3 s, f is 0.8.
    const float f = (spine ? spine->getAnimDuration("start") : 0.f) +
                    (spine && !turn.empty() ? spine->getAnimDuration(turn) : 0.f);
    // Counts points, not the legs between them: five points take five times kStepSeconds for four
    // legs.
    const float h = kStepSeconds * static_cast<float>(path->count());
    MBubbleMng* board = MBubbleMng::getInstance();
    // Only y is used, so the x of 50 has no effect. The scroll tests compare the body's height
    // with this value for the whole walk.
    m_lineY = MMap::screen2Location(engine::Vec2(50.f, board->getBottomLine())).y - lineLayoutOffset();

    // The delayed call holds a bare pointer, so the path needs its own reference until then. The
    // release stands outside the ghost test, so it also happens when the ghost has gone in the
    // meantime.
    path->retain();
    engine::WeakRef<GhostNode> self(this);
    CoreFunc::delayNodeFunction(
        [self, path, dest, turn, f, h] {
            if (GhostNode* ghost = self.get()) ghost->startWalk(path, dest, turn, f, h);
            path->release();
        },
        this, delay);
    // With a delay of 1, f of 0.8 and h of 2, the answer is 3.8.
    return delay + h + f;
}

// Builds one sequence on the body: an optional scroll, the start animations, the flight with its
// looping sound, the landing and updateFinish. The trail runs a parallel sequence with the same
// waits.
void GhostNode::startWalk(engine::PointArray* path, const engine::Vec2& dest, const std::string& turn,
                          float f, float h) {
    engine::Node* body = m_ghostBody.get();
    if (!body) return;
    MBubbleMng* board = MBubbleMng::getInstance();
    engine::WeakRef<GhostNode> self(this);
    std::vector<engine::FiniteTimeAction*> steps;

    float m = 0.f;
    const float ghostY = body->getPositionY();
    // Brings the board down first when the ghost is more than kScrollMargin above the line and the
    // parent is still above its minimum height. With the ghost 450 above the line, d is 150 and m
    // is 0.5, so the parent moves 150 down in half a second.
    if (ghostY - m_lineY > kScrollMargin && board->getMinHeight() < m_walkStartParentPos.y) {
        // While this is set, updateGhostWalk leaves the parent's position to the MoveBy; otherwise
        // both would write it in the same frames.
        m_scrolling = true;
        const float d = ghostY - m_lineY - kScrollMargin;
        m = d / kScrollMargin;
        if (engine::Node* parent = getParent())
            parent->runAction(engine::MoveBy::create(m, engine::Vec2(0.f, -d)));
        // The move runs on the parent, so the body's own sequence has to wait for it.
        steps.push_back(engine::DelayTime::create(m));
        steps.push_back(engine::CallFunc::create([self] {
            if (GhostNode* ghost = self.get()) ghost->m_scrolling = false;
        }));
    }
    steps.push_back(engine::CallFunc::create([self, turn] {
        GhostNode* ghost = self.get();
        if (!ghost) return;
        Sound::shared()->playSoundEffect("sg_ghost_start.mp3");
        QCoreSpine* spine = ghost->m_ghostSpine.get();
        if (!spine) return;
        spine->resetVar();
        engine::spine::TrackEntry* start = spine->play("start", false, 0);
        if (start) {
            engine::WeakRef<QCoreSpine> held(spine);
            start->setCompleteListener([held](engine::spine::TrackEntry&) {
                if (QCoreSpine* s = held.get()) s->setToSetupPose();
            });
        }
        // "fly" is queued behind "start" and the turn, so it begins about when the wait of f ends
        // and the body sets off.
        if (!turn.empty()) spine->playQueued(turn, false, 0);
        spine->playQueued("fly", true, 0);
    }));
    steps.push_back(engine::DelayTime::create(f));
    // The sound loops, so its id is kept for the step after the flight, or onExit, to stop it.
    steps.push_back(engine::CallFunc::create([self] {
        if (GhostNode* ghost = self.get())
            ghost->m_walkSoundId = Sound::shared()->playSoundEffect("sg_ghost_walk.mp3", true);
    }));
    if (engine::FiniteTimeAction* move = CustomCardinalSplineTo::create(h, path, 0.f)) steps.push_back(move);
    steps.push_back(engine::CallFunc::create([self] {
        GhostNode* ghost = self.get();
        if (!ghost || ghost->m_walkSoundId < 0) return;
        Sound::shared()->stopSoundEffect(ghost->m_walkSoundId);
        ghost->m_walkSoundId = -1;
    }));
    steps.push_back(engine::CallFunc::create([self, dest] {
        GhostNode* ghost = self.get();
        if (!ghost) return;
        Sound::shared()->playSoundEffect("sg_ghost_end.mp3");
        if (engine::Node* b = ghost->m_ghostBody.get()) b->setRotation(0.f);
        QCoreSpine* spine = ghost->m_ghostSpine.get();
        if (!spine) return;
        spine->resetVar();
        spine->setToSetupPose();
        engine::WeakRef<QCoreSpine> held(spine);
        // Row 1 has its own landing animation. The sequence doesn't wait for either: updateFinish
        // follows at once.
        spine->playSpineAnim(static_cast<int>(dest.y) == 1 ? "turnover1" : "turnover", [held] {
            if (QCoreSpine* s = held.get()) s->playRandom("normal_");
        });
    }));
    steps.push_back(engine::CallFunc::create([self, dest] {
        if (GhostNode* ghost = self.get()) ghost->updateFinish(0.f, dest);
    }));
    body->runAction(engine::Sequence::create(steps));

    if (engine::ParticleSystemQuad* trail = engine::ParticleSystemQuad::create("huangtuowei.plist")) {
        trail->setAutoRemoveOnFinish(true);
        trail->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        trail->setPosition(body->getPosition());
        trail->setVisible(false);
        addChild(trail);
        engine::WeakRef<engine::ParticleSystemQuad> heldTrail(trail);
        // Waiting m + f keeps the hidden trail in step with the body, which sets off after the
        // same two waits.
        std::vector<engine::FiniteTimeAction*> trailSteps{engine::DelayTime::create(m + f),
                                                          engine::Show::create()};
        if (engine::FiniteTimeAction* follow = engine::CardinalSplineTo::create(h, path->clone(), 0.f))
            trailSteps.push_back(follow);
        // Stopping ends the emission only; the particles already out fade, and then the node
        // removes itself.
        trailSteps.push_back(engine::CallFunc::create([heldTrail] {
            if (engine::ParticleSystemQuad* t = heldTrail.get()) t->stopSystem();
        }));
        trail->runAction(engine::Sequence::create(trailSteps));
    }

    // Follows the ghost frame by frame only when its destination is still beyond the margin. The
    // two statistics start from 0 because updateCollision drops bubbles during this walk.
    if (MMap::grid2Location(dest).y - m_lineY > kScrollMargin) {
        GameModelController::getInstance()->setDropNumStatistics(0);
        GameModelController::getInstance()->setEliminateNumStatistics(0);
        // Clears an update left by an earlier walk, which would carry that walk's destination.
        unschedule(kUpdateKey);
        schedule(
            [self, dest](float dt) {
                if (GhostNode* ghost = self.get()) ghost->updateGhostWalk(dt, dest);
            },
            kUpdateKey);
    }
}

void GhostNode::updateGhostWalk(float, const engine::Vec2&) {
    engine::Node* body = m_ghostBody.get();
    if (!m_scrolling && body) {
        // The parent's height is worked out from the walk's start, not added up frame by frame.
        // With a start of 100 and the body 450 above the line, h is 150 and y is -50, or the
        // minimum height if that is greater.
        const int h = static_cast<int>(body->getPositionY() - m_lineY - kScrollMargin);
        if (h <= 0) return;
        if (engine::Node* parent = getParent()) {
            const float y = std::max(m_walkStartParentPos.y - static_cast<float>(h),
                                     MBubbleMng::getInstance()->getMinHeight());
            parent->setPositionY(y);
        }
    }
    updateCollision();
}

// Works in two passes: ordinary bubbles drop at once, while carriers and monitors leave the board
// first and are finished after the loop, when the win state is known.
void GhostNode::updateCollision() {
    MBubbleMng* board = MBubbleMng::getInstance();
    const float line = board->getBottomLine() - lineLayoutOffset();
    // The bubbles below the line, highest index first, held while they go.
    std::vector<std::pair<int, MBubble*>> below;
    for (auto it = board->getBubbleMap().rbegin(); it != board->getBubbleMap().rend(); ++it) {
        // The map can keep keys with no object. Bubbles are gathered before any is dropped,
        // because drops and deletions may change the map being walked.
        if (!it->second || !(line > MMap::index2ScreenLocation(it->first).y)) continue;
        it->second->retain();
        below.emplace_back(it->first, it->second);
    }
    // Each drop_ghost counts its own drop in the level's statistics.
    std::vector<MBubble*> bats, placeholders;
    for (const auto& [index, b] : below) {
        // A covering cell hands the drop to its head and skips the line event below.
        if (b->hasKindTrait(BubbleKindTrait_CoverCell)) {
            if (MBubble* head = b->getStrikeHead()) head->drop_ghost(0.f);
            continue;
        }
        // The references in below keep these bubbles alive once the board has let them go. A
        // monitor that also carries off is put with the bats, not the placeholders.
        if (b->hasAttachTrait(AttachTrait_CarriesOff) || b->isMonitor()) {
            b->setNextIdDelayTime(0.f);
            board->deleteBubbleWithGrid(MMap::index2Grid(index));
            (b->isMonitor() && !b->hasAttachTrait(AttachTrait_CarriesOff) ? placeholders : bats).push_back(b);
        } else {
            b->drop_ghost(0.f);
        }
        dispatcher()->dispatchCustomEvent(CustomEvents::kGhostLine);
    }
    // Read after the loop, so that drops counted there can still make it a win.
    const bool won = GameModelController::getInstance()->isGameWin();
    for (MBubble* p : placeholders) {
        if (won)
            p->explode(p->getNextIdDelayTime());
        else
            p->drop_ghost(p->getNextIdDelayTime());
    }
    for (MBubble* b : bats) {
        if (won)
            b->explode(b->getNextIdDelayTime());
        else
            b->drop_attachBat(b->getNextIdDelayTime());
    }
    for (const auto& entry : below) entry.second->release();
}

void GhostNode::updateFinish(float, const engine::Vec2& dest) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return;
    MBubbleMng* board = MBubbleMng::getInstance();
    // Tested before ghostWalkFinish sets the flag, so the first walk skips these turn-end steps.
    if (m_walkedOnce) {
        board->runTurnEndPhase(TurnEndPhase::Hang7, 0.f);
        board->updateShootBubbleCombeLogic(0.f);
    }
    ghostWalkFinish(0.2f);
    // Ends the per-frame scroll before the board is put in its resting place, so that a later
    // frame doesn't move the parent again.
    unschedule(kUpdateKey);
    board->checkSleep(board->moveToRightPlace(0.f));
    // Until here m_ghostPos named the cell the walk began from; it takes the new cell before
    // dropBubbles_step runs.
    m_ghostPos = dest;
    board->dropBubbles_step(0.f);
    if (MGameTopBar* bar = scene->getMGameTopBar()) bar->setTargetScore(true);
}

// The first call since creation or a reset only sets the flag and answers delay unchanged. Later
// calls schedule the bubbles' onMovedDown and the renewal of the shooting bubbles, and answer when
// that happens.
float GhostNode::ghostWalkFinish(float delay) {
    if (!m_walkedOnce) {
        m_walkedOnce = true;
        return delay;
    }
    // Later work starts 0.3 s early for delays above 1 and at once otherwise: 2 gives 1.7, and 0.8
    // gives 0.
    const float t = delay > 1.f ? delay - 0.3f : 0.f;
    CoreFunc::delayNodeFunction(
        [] {
            MBubbleMng* board = MBubbleMng::getInstance();
            for (const auto& entry : board->getBubbleMap()) {
                MBubble* b = entry.second;
                if (b && b->isValid()) b->onMovedDown();
            }
            // Asked when the delayed call runs, since the game may have been won or the scene
            // closed while it waited.
            if (!GameModelController::getInstance()->isGameWin() && haveGameScene())
                board->renewShootBubbles();
        },
        this, t);
    return t;
}

float GhostNode::checkGameOver(float delay, const engine::Vec2&) {
    return GameCenterController::getInstance()->checkGameOver(delay);
}

// Reacts when the aim enters or leaves the ghost's cell. With the ghost in (5,7), aiming from
// (4,7) to (5,7) plays "hide1"; ending the touch there, or moving on to (6,7), brings the ghost
// back.
void GhostNode::handleGhostTouchMove(const engine::Vec2& cell, bool ended) {
    engine::Node* body = m_ghostBody.get();
    if (!body) return;
    const engine::Vec2 g = MMap::location2Grid(body->getPosition());
    if (cell == g && cell != m_lastAimGrid) {
        // Returns without recording the cell, so the next move inside it still counts as entering.
        if (ended) return;
        if (QCoreSpine* spine = m_ghostSpine.get()) {
            spine->resetVar();
            spine->play("hide1", false, 0);
        }
    } else if (cell == g && ended) {
        comeBack();
    } else if (cell != g && m_lastAimGrid == g) {
        if (QCoreSpine* spine = m_ghostSpine.get()) spine->resetVar();
        comeBack();
    }
    m_lastAimGrid = cell;
}

void GhostNode::comeBack() {
    if (QCoreSpine* spine = m_ghostSpine.get()) spine->playRandom("normal_");
    if (engine::Node* body = m_ghostBody.get()) body->setVisible(true);
}

// ---- lifecycle ------------------------------------------------------------------------------------

void GhostNode::onEnter() {
    engine::Node::onEnter();
    // One listener at a time; onExit drops it, and entering the scene again registers a new one.
    if (_resetListener) return;
    engine::WeakRef<GhostNode> self(this);
    _resetListener =
        dispatcher()->addCustomEventListener(CustomEvents::kGameReset, [self](engine::EventCustom*) {
            GhostNode* ghost = self.get();
            if (!ghost) return;
            ghost->m_walkSoundId = -1;
            // The next walk counts as a first one again, without the turn-end steps.
            ghost->m_walkedOnce = false;
            ghost->m_ghostDesPos = engine::Vec2(0.f, 1000.f);
            ghost->m_lineY = 0.f;
            // The layer stays in m_lineLayer, so addGhostLine can bring the same line back in.
            if (QCoreLayer* line = ghost->m_lineLayer.get()) line->playAnim("out");
        });
    if (_resetListener) _resetListener->retain();
}

void GhostNode::onExit() {
    // The step that stops the looping sound may not run once the node has left the scene, so it is
    // stopped here too.
    if (m_walkSoundId >= 0) {
        Sound::shared()->stopSoundEffect(m_walkSoundId);
        m_walkSoundId = -1;
    }
    // onEnter and addGhostLine register again only when these pointers are null, so the release
    // must leave them null.
    for (engine::EventListenerCustom** listener : {&_resetListener, &_lineListener}) {
        if (!*listener) continue;
        dispatcher()->removeEventListener(*listener);
        engine::safeRelease(*listener);
    }
    engine::Node::onExit();
}
