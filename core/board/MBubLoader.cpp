/*
 * Builds a level's board by turning map entries into bubbles stored by cell index, each made by
 * its registered kind and then given its attachments. Colour and direction draws made for the
 * kinds go through the screen record controller, while a few other helpers call rand() directly.
 * Two static pointers name the loader that is building now and the one initialised last, so other
 * code can reach it without being handed it.
 */
#include "core/board/MBubLoader.h"

#include <cstdlib>

#include "components/Bubbles/Attach/MAttachFactory.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Log.h"

std::unique_ptr<MBubLoader> MBubLoader::create() {
    std::unique_ptr<MBubLoader> loader(new MBubLoader());
    if (!loader->init()) return nullptr;
    return loader;
}

bool MBubLoader::init() {
    reset();
    s_latest = this;
    return true;
}

MBubLoader::~MBubLoader() {
    // Cleared only when they point here, so the end of an older loader does not unset a newer one.
    if (s_latest == this) s_latest = nullptr;
    if (s_loading == this) s_loading = nullptr;
    reset();
}

void MBubLoader::reset() {
    _bubbleMap.clear();
}

// ---- random draws ---------------------------------------------------------------------------

int MBubLoader::handleScreenRecoder(int colour) {
    return ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [colour] { return colour; });
}

int MBubLoader::drawDirection(int count) {
    return ScreenRecordController::getInstance()->draw(RecordDraw_ArrowRandom,
                                                       [count] { return rand() % count; });
}

int MBubLoader::drawItemChoice(int count) {
    return drawDirection(count);
}

int MBubLoader::handleDirection(int a, int b, int c) {
    if (a != b + 5) return 0;
    // Drawn before c is looked at, so c == -1 also advances rand() although it answers 0. With a =
    // 7, b = 2 and c = 3 the result is 0 to 2; with b = 3 it is 0 and nothing is drawn.
    const int r = rand();
    if (c == 0) return r;
    if (c == -1) return 0;
    return r % c;
}

// ---- building the board -----------------------------------------------------------------------

MBubLoader* MBubLoader::s_loading = nullptr;
MBubLoader* MBubLoader::s_latest = nullptr;

MBubLoader* MBubLoader::loading() {
    return s_loading;
}

MBubLoader* MBubLoader::levelLoader() {
    // The game centre's own loader comes first; the answer is null when there is neither that nor
    // a live latest one.
    if (MBubLoader* own = GameCenterController::getInstance()->getBubbleLoader()) return own;
    return s_latest;
}

void MBubLoader::preLoadBubbles(int level) {
    // Restores the previous loader on leaving the function, so a load started inside another hands
    // loading() back to the outer one.
    struct Loading {
        MBubLoader* previous;
        explicit Loading(MBubLoader* now) : previous(s_loading) { s_loading = now; }
        ~Loading() { s_loading = previous; }
    } scope(this);
    _bubbleMap.clear();
    const std::vector<MapBubbleEntry> entries = MMapData::getInstance()->getBubbleEntries(level);
    GameModelController::getInstance()->initLevelBubbleSum();
    int colours = 0;
    for (const MapBubbleEntry& entry : entries) {
        // A multi-cell bubble's cells are its own: a later entry there is not built.
        if (MBubble* held = _bubbleMap.at(entry.index); held && held->getBubType() == BubType_Hide) {
            engine::log("level %d: the entry at cell %d (id %d) lies under a multi-cell bubble; dropped",
                        level + 1, entry.index, entry.id);
            continue;
        }
        BubbleItemId items;
        items.item0 = entry.items[0];
        items.item1 = entry.items[1];
        items.item2 = entry.items[2];
        items.item3 = entry.items[3];
        items.item4 = entry.items[4];
        MBubble* bubble = matchBubble(entry.id, entry.index, items);
        if (!bubble) continue;
        // Read after the attachments are on, and before the validity flag, so the colours of
        // invalid entries count for the level as well.
        colours |= bubble->getBubColor();
        if (entry.invalid) bubble->setIsValid(false);
        _bubbleMap.insert(entry.index, bubble);
    }
    GameModelController::getInstance()->setLevelsColor(colours);
}

void MBubLoader::preLoadGuideBubbles() {
    _bubbleMap.clear();
    MMapData::getInstance()->getGuideBubbles(GameModelController::getInstance()->getGameLevel());
    GameModelController::getInstance()->initLevelBubbleSum();
}

int BubbleLoadArgs::colourOrPool() const {
    const int row = rowColour;
    return ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [row] {
        // A row colour of 0 means none is fixed, and the level's pool supplies one.
        return row ? row : static_cast<int>(MMapData::getInstance()->randLevelBubColor());
    });
}

int BubbleLoadArgs::recorded(int colour) const {
    return loader.handleScreenRecoder(colour);
}

int BubbleLoadArgs::drawDirection(int count) const {
    return loader.drawDirection(count);
}

MBubble* MBubLoader::matchBubble(int templateId, int index, BubbleItemId& items) {
    const BubbleTemplateData* row = BubbleCore::getInstance()->getTemplateData(templateId);
    if (!row) return nullptr;
    const BubbleKindRecord* kind = BubbleKindRegistry::find(row->type);
    if (!kind || !kind->create) return nullptr;
    MBubble* bubble = kind->create(BubbleLoadArgs{*this, templateId, kind->type, index, row->color});
    if (!bubble) return nullptr;
    // Attachments come before initWithAttach, which therefore runs on a bubble that already
    // carries them.
    matchAttach(bubble, items, index);
    bubble->initWithAttach();
    return bubble;
}

namespace {
// What a cell's item fields load, in the loader's order. A row with choices
// draws its code among that many from the first.
struct ItemLoad {
    int BubbleItemId::*item;
    int value;
    LoadType code;
    int choices;
};
constexpr ItemLoad kItemLoads[] = {
    {&BubbleItemId::item0, 1, LoadType_Cane, 1},      {&BubbleItemId::item4, 1, LoadType_Bat, 1},
    {&BubbleItemId::item4, 2, LoadType_Frog, 1},      {&BubbleItemId::item4, 3, LoadType_Crab, 1},
    {&BubbleItemId::item4, 4, LoadType_Crab3, 1},     {&BubbleItemId::item4, 5, LoadType_Crab2, 1},
    {&BubbleItemId::item4, 6, LoadType_Crab, 3},      {&BubbleItemId::item4, 7, LoadType_Hang, 1},
    {&BubbleItemId::item1, 1, LoadType_SwitchOff, 1}, {&BubbleItemId::item1, 2, LoadType_SwitchOn, 1},
    {&BubbleItemId::item1, 3, LoadType_SwitchOn, 2},  {&BubbleItemId::item2, 1, LoadType_Leaves, 1},
    {&BubbleItemId::item3, 1, LoadType_Frozen, 1},
};
}  // namespace

void MBubLoader::matchAttach(MBubble* bubble, BubbleItemId& items, int index) {
    if (!bubble) return;
    MAttachFactory* factory = MAttachFactory::getInstance();
    for (const ItemLoad& load : kItemLoads) {
        // Rows for different items can all apply to one cell, in table order: item0 = 1 with item3
        // = 1 attaches Cane, then Frozen. Reordering rows also changes the order of the draws.
        if (items.*load.item != load.value) continue;
        // Single-choice rows use up no draw. The others need consecutive codes: item4 = 6 gives
        // LoadType_Crab plus 0, 1 or 2.
        const int code = load.code + (load.choices > 1 ? drawItemChoice(load.choices) : 0);
        factory->createAttach(bubble, code, index);
    }
}

int MBubLoader::getRandomColorInScreen() {
    int colours = 0;
    for (auto it = _bubbleMap.rbegin(); it != _bubbleMap.rend(); ++it) {
        MBubble* b = it->second;
        if (!b || !b->isValid() || b->isWaitExplode() != 0 || b->isExplode()) continue;
        // The walk goes from the highest cell index down and stops at the first live bubble out of
        // view, so it relies on the visible ones lying together at that end. Bubbles skipped above
        // do not stop it.
        if (!b->isViewScreenIn()) break;
        // Colours are merged into a mask, so the number of bubbles of a colour does not raise its
        // chance.
        colours |= b->getBubColor();
    }
    std::vector<BubColor> bits;
    BubbleCore::getColors(colours, bits);
    if (bits.empty()) return 0;
    return bits[static_cast<size_t>(rand()) % bits.size()];
}

// Appends every choice of k numbers out of 0 to n - 1; the outer call passes kk equal to k, and
// out is not cleared. For n = 4, k = 2 the results are {3,0}, {3,1}, {3,2}, {2,0}, {2,1}, {1,0}. A
// k above n adds nothing.
void Cij(int n, int k, std::vector<int>& scratch, int kk, std::vector<std::vector<int>>& out) {
    if (k <= 0 || kk <= 0) return;
    if (scratch.size() < static_cast<size_t>(kk)) scratch.resize(static_cast<size_t>(kk));
    if (k == 1) {
        for (int i = 0; i < n; ++i) {
            scratch[static_cast<size_t>(kk - 1)] = i;
            out.emplace_back(scratch.begin(), scratch.begin() + kk);
        }
        return;
    }
    for (int m = n - 1; m >= k - 1; --m) {
        // Each level takes the largest number left and recurses on those below it, so no set comes
        // twice. Slots fill from k - 2 down and the smallest goes last, so results are not sorted:
        // n = 3, k = 3 gives {1,2,0}.
        scratch[static_cast<size_t>(k - 2)] = m;
        Cij(m, k - 1, scratch, kk, out);
    }
}
