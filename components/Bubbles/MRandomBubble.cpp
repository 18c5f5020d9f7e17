/*
 * Turns a bubble hit by a chain pop into another one instead of popping it. onChainPop only books
 * the change; when the delay has run, putBubbleForNextId draws an entry of the weight table,
 * builds that bubble, puts it in this one's cell and lets the board drop what lost its support.
 * Both random choices go through ScreenRecordController, so a new choice that affects the board
 * belongs there too.
 */
#include "components/Bubbles/MRandomBubble.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "CoreFunc.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

// The weights add up to 480, so a draw in proportion gives the plain entry 90 times in 480, a
// little under 19 percent. The closing entry has weight 0 and adds nothing to the sum.
const MRandomBubble::Replacement MRandomBubble::kReplacements[7] = {
    {kPlainEntry, 90}, {101, 80}, {109, 80}, {102, 80}, {106, 80}, {107, 70}, {0, 0}};

MRandomBubble* MRandomBubble::create() {
    auto* b = new (std::nothrow) MRandomBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MRandomBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, BubbleMode_Item, BubType_Random, colour);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_200")) {
        setItem(item);
        item->playAnim("1");
    }
    return ok;
}

// The ring's running delay is handed back unchanged, since nothing pops here.
float MRandomBubble::onChainPop(ChainPop& pop) {
    setNextIdDelayTime(pop.running);
    putBubbleForNextIdDelay();
    return pop.running;
}

int MRandomBubble::getRandomNormalBubbleColor() {
    int colours = 0;
    // Colours are gathered as bits, so a colour counts once however many bubbles carry it: with
    // twenty bubbles of one colour and one of another, each colour is drawn half of the time.
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap())
        if (entry.second && !entry.second->isExplode()) colours |= entry.second->getBubColor();
    std::vector<BubColor> list;
    BubbleCore::getColors(colours, list);
    // A board without colour has nothing to draw from.
    if (list.empty()) return 0;
    return list[static_cast<size_t>(std::rand()) % list.size()];
}

void MRandomBubble::putBubbleForNextId() {
    if (_exploded) return;
    int weights[7];
    for (int i = 0; i < 7; ++i) weights[i] = kReplacements[i].weight;
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    const int entry = recorder->draw(
        RecordDraw_RandomKind, [&weights] { return CoreFunc::getRandomIndexForRatioArray(weights, 7); });
    // An entry outside 0 to 6 falls back to the plain bubble rather than reading past the table.
    const int id = entry >= 0 && entry < 7 ? kReplacements[entry].id : kPlainEntry;
    MBubble* next = nullptr;
    if (id != kPlainEntry) {
        BubbleItemId none;
        MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
        next = loader ? loader->matchBubble(id, _index, none) : nullptr;
    }
    // The plain entry, and the ids that make no bubble (no template row), give
    // a plain bubble of a colour from the board.
    if (!next) {
        const int colour =
            recorder->draw(RecordDraw_NormalColor, [] { return getRandomNormalBubbleColor(); });
        if (colour != 0) next = MBubble::create(_index, colour);
    }
    const engine::Vec2 cell = gridLocation();
    MBubbleMng* board = MBubbleMng::getInstance();
    _nextIdPending = false;
    if (next) {
        // Putting the new bubble in the cell can let go of the last reference to this one, so it
        // is held until the effect has been started.
        retain();
        board->putBubbleInGrid(next, cell, true);
        AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_200", "open",
                                                                MMap::grid2Location(cell), false);
        release();
    } else {
        // Nothing coloured is left to turn into: it simply pops.
        forceExplode(0.f);
        explodeEffect();
    }
    // Runs after a replacement and after a plain pop alike, as either can change what holds the
    // neighbours up.
    board->dropBubbles_step(0.f);
}

void MRandomBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_200", "open", getPosition(), false);
}

void MRandomBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_200", "open", getScreenPosition(),
                                                            false);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRandom(const BubbleLoadArgs& args) {
    return args.setUp(MRandomBubble::create(), BubbleMode_Item, BubType_Random, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Random, {BubType_Random, "Random",
                              BubbleKindTrait_PopsWithNeighbour | BubbleKindTrait_LinksChain, &createRandom})
