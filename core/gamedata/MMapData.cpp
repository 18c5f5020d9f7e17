/*
 * Serves the level being played: it adds the player's current group to each level query and passes
 * most of them to UnlimitedLevel. Reading a level's bubbles through getBubbles, getGuideBubbles,
 * parseFlyLevel or getBubbleEntries also rebuilds the shooter's colour state, which
 * randShootBubColor then consumes and updates shot by shot. So a level must be read before its
 * first shot, and reading another one in the middle of play replaces that state. Map slice names
 * are read once in the constructor, and a small cache of retained nodes serves the level map.
 */
#include "core/gamedata/MMapData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "SingletonRegistry.h"
#include "ccb/QCoreLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/UnlimitedLevel.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "platform/NativeCallbacks.h"

namespace {
const char* const kMapSlicesFile = "map_slices_info.json";
const char* const kLevelNodeFile = "MapItemLevel";

MMapData*& instanceSlot() {
    static MMapData* instance = nullptr;
    return instance;
}

// The groups whose shooter colours go through _weightedDraw once the board is deep enough; the
// others draw evenly.
bool isWeightedGroup(int group) {
    switch (group) {
        case 12:
        case 13:
        case 14:
        case 18:
        case 10001:
        case 9999:
            return true;
        default:
            return false;
    }
}

// Weight of a colour drawn count times since the last reset.
int penaltyFor(int count) {
    static const int kPenalties[] = {-1, -3, -9, -27, -81};
    // count must be at least 1, since 0 would index before the table. The caller passes counts it
    // has just incremented. Three draws give -9; five or more stay at -81.
    return kPenalties[std::min(count, 5) - 1];
}

int sanitizeMode(int mode) {
    // Maps anything outside 1 to 3 to 0, so a damaged catalogue value reaches callers as "no
    // mode".
    return (mode >= 1 && mode <= 3) ? mode : 0;
}

engine::ValueMap makeEntry(int index, int id, const int items[5]) {
    engine::ValueMap entry;
    // Room for index, id, five items and the "isInvalid" key that parseFlyLevel adds to top-row
    // entries.
    entry.reserve(8);
    entry.emplace("index", engine::Value(index));
    entry.emplace("id", engine::Value(id));
    static const char* const kItemKeys[] = {"item0", "item1", "item2", "item3", "item4"};
    for (int k = 0; k < 5; ++k) entry.emplace(kItemKeys[k], engine::Value(items[k]));
    return entry;
}
}  // namespace

MMapData* MMapData::getInstance() {
    MMapData*& slot = instanceSlot();
    if (!slot) {
        slot = new MMapData();
        REGISTER_SINGLETON_RESET(MMapData);
    }
    return slot;
}

void MMapData::resetForTest() {
    engine::safeRelease(instanceSlot());
}

MMapData::MMapData() {
    _readMapSlices();
}

MMapData::~MMapData() {
    // Balances the one reference the cache holds for each node in it. Nodes handed out have left
    // the vector and are not touched.
    for (engine::Node* node : _levelNodeCache) node->release();
}

void MMapData::registerNativeHandlers() {
    platform::NativeCallbacks::setHandler(
        "Java_org_utils_lib_NativeUtils_nativeSetBtnCloseOffset",
        [](const platform::NativeArgs& args) { getInstance()->setCloseButtonOffset(args.integer(0)); });
}

void MMapData::cacheLevelNodes(int count) {
    for (int i = 0; i < count; ++i) {
        QCoreLayer* node = QCoreLayer::Layer(kLevelNodeFile);
        if (!node) {
            engine::log("level map: \"%s\" did not load; %zu level nodes cached", kLevelNodeFile,
                        _levelNodeCache.size());
            return;
        }
        // The cache owns this reference; it is given up in getLevelNodeFromeCache or in the
        // destructor.
        node->retain();
        _levelNodeCache.push_back(node);
    }
}

engine::Node* MMapData::getLevelNodeFromeCache() {
    if (_levelNodeCache.empty()) cacheLevelNodes(1);
    if (_levelNodeCache.empty()) return nullptr;
    engine::Node* node = _levelNodeCache.back();
    _levelNodeCache.pop_back();
    // Hands the cache's reference to the autorelease pool. The caller must retain the node or add
    // it to a parent before the pool drains, or the node is freed.
    node->autorelease();
    return node;
}

void MMapData::recycleLevelNode(engine::Node* node) {
    if (!node) return;
    // Must come before removeFromParent: the parent may hold the last reference, and removal would
    // then destroy the node. This same reference becomes the cache's own.
    node->retain();
    node->removeFromParent();
    _levelNodeCache.push_back(node);
}

void MMapData::_readMapSlices() {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(kMapSlicesFile);
    if (text.empty()) {
        engine::log("map slices %s: missing or empty, no slices", kMapSlicesFile);
        return;
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        engine::log("map slices %s: not a JSON object, no slices", kMapSlicesFile);
        return;
    }
    // Keys count from 1 and the first missing number ends the read, so with 1, 2 and 4 present
    // only two slices are kept. "map_slices_1" is slice 0 for getMapSlicesCount and
    // getMapSlicesPicName.
    for (int n = 1;; ++n) {
        const std::string key = "map_slices_" + std::to_string(n);
        const auto it = doc.FindMember(key.c_str());
        if (it == doc.MemberEnd()) break;
        std::vector<std::string> names;
        if (it->value.IsArray()) {
            for (const auto& item : it->value.GetArray()) {
                // An item that is not a string is left out, and the names after it move up one
                // place.
                if (item.IsString()) names.emplace_back(item.GetString(), item.GetStringLength());
            }
        } else {
            engine::log("map slices %s: %s is not an array, read as empty", kMapSlicesFile, key.c_str());
        }
        // A key of the wrong type still adds an empty list, so the slices after it keep their
        // numbers.
        _mapSlices.push_back(std::move(names));
    }
}

int MMapData::getLevelGroup() const {
    return MapLevelController::getInstance()->getGameLevelType();
}

int MMapData::getStepsNum(int level) const {
    return UnlimitedLevel::getInstance()->getLevelStepNum(getLevelGroup(), level);
}

int MMapData::getLevelOfDiffculty(int level) const {
    return UnlimitedLevel::getInstance()->getLevelDifficulty(getLevelGroup(), level);
}

std::vector<int> MMapData::getTargetScores(int level) const {
    return UnlimitedLevel::getInstance()->getTargetScore(getLevelGroup(), level);
}

int MMapData::getMaxLevel() const {
    // Asks MLevelData directly, so this is the table's own length, holes included. For a group the
    // table does not know, it is the length of group 0.
    return MLevelData::getInstance()->getLevelCount(getLevelGroup());
}

bool MMapData::checkHaveGameLevel(int level) const {
    return UnlimitedLevel::getInstance()->isLevelPlayable(getLevelGroup(), level);
}

int MMapData::setLevelMode() {
    // Stores the mode for the getLevelMode overload without arguments, which returns 0 until this
    // has run and does not follow a later level change by itself.
    _currentLevelMode = getLevelMode(GameModelController::getInstance()->getGameLevel());
    return _currentLevelMode;
}

int MMapData::getLevelMode(int level) const {
    return sanitizeMode(UnlimitedLevel::getInstance()->getLevelMode(getLevelGroup(), level));
}

engine::ValueVector MMapData::getBubbles(int level) {
    _isRowOffsetSwapped = false;
    return parseFlyLevel(level);
}

engine::ValueVector MMapData::getGuideBubbles(int level) {
    _isRowOffsetSwapped = false;
    return parseFlyLevel(level);
}

std::vector<MapBubbleEntry> MMapData::getBubbleEntries(int level) {
    _isRowOffsetSwapped = false;
    return _readFlyLevel(level);
}

engine::ValueVector MMapData::parseFlyLevel(int level) {
    const std::vector<MapBubbleEntry> read = _readFlyLevel(level);
    engine::ValueVector entries;
    entries.reserve(read.size());
    for (const MapBubbleEntry& e : read) {
        engine::ValueMap entry = makeEntry(e.index, e.id, e.items);
        // The key is present only on top-row entries; readers should test for it rather than
        // expect a 0 on board bubbles.
        if (e.invalid) entry.emplace("isInvalid", engine::Value(1));
        entries.emplace_back(std::move(entry));
    }
    return entries;
}

// Does two jobs: it resets the colour state for this level and lists its entries. All colour
// members are rebuilt here, so nothing carries over from the level before. For a level without
// bubbles the list still holds the eleven top-row entries.
std::vector<MapBubbleEntry> MMapData::_readFlyLevel(int level) {
    UnlimitedLevel* levels = UnlimitedLevel::getInstance();
    const BubbleCore* core = BubbleCore::getInstance();
    const int group = getLevelGroup();

    _drawnColors.clear();
    _openingColors.clear();
    // Templates without a row, or of colour 0, are left out.
    for (const int id : levels->getShootBubbleList(group, level)) {
        const BubbleTemplateData* row = core->getTemplateData(id);
        if (row && row->color != 0) _openingColors.push_back(row->color);
    }
    _levelColors.clear();
    // getShootBubbleColors appends, so without the clear above the pool would mix in the previous
    // level's colours.
    levels->getShootBubbleColors(group, level, _levelColors);
    _colorWeights.clear();
    std::vector<BubColor> all;
    core->getAllColor(all);
    // Each known colour starts at weight 0. randShootBubColor changes only weights already
    // present, so a colour missing here could never be penalised.
    for (const BubColor c : all) _colorWeights[c] = 0;

    const std::vector<MLevelBubInfo> bubbles = levels->getBubbleList(group, level);
    std::vector<MapBubbleEntry> entries;
    entries.reserve(11 + bubbles.size());
    for (int index = 0; index <= 10; ++index) {
        MapBubbleEntry entry;
        entry.index = index;
        entry.id = BubType_Transparent;
        // Top-row items are -1, which keeps them apart from the 0 that an unset item of a board
        // bubble gets below.
        for (int& item : entry.items) item = -1;
        entry.invalid = true;
        entries.push_back(entry);
    }
    for (const MLevelBubInfo& b : bubbles) {
        const int raw[5] = {b.item0, b.item1, b.item2, b.item3, b.item4};
        MapBubbleEntry entry;
        entry.index = b.index;
        entry.id = b.id;
        // Bit k of the mask says whether item k counts. A mask of 5 (binary 00101) keeps item0 and
        // item2 and sets the other three to 0, whatever the file holds for them.
        for (int k = 0; k < 5; ++k) entry.items[k] = (b.itemMask & (1 << k)) ? raw[k] : 0;
        entries.push_back(entry);
    }
    return entries;
}

BubColor MMapData::randLevelBubColor() const {
    if (_levelColors.empty()) {
        engine::log("shooter colours: the level has no colour pool");
        return 0;
    }
    // The pool keeps repeats, so they act as odds: in a pool of {1, 1, 2}, colour 1 comes up about
    // twice as often as 2.
    return _levelColors[static_cast<size_t>(std::rand()) % _levelColors.size()];
}

// Picks a colour with a chance proportional to 50 plus its penalty. colors must not be empty, or
// total would be 0 and the modulo below would divide by zero; the caller returns earlier in that
// case.
BubColor MMapData::_weightedDraw(const std::vector<BubColor>& colors) const {
    std::vector<std::pair<BubColor, int>> pairs;
    pairs.reserve(colors.size());
    for (const BubColor c : colors) {
        const auto it = _colorWeights.find(c);
        int weight = (it == _colorWeights.end() ? 0 : it->second) + 50;
        // Five or more draws give 50 - 81 = -31. Raising that to 1 keeps the colour possible and
        // the running sums increasing.
        if (weight <= 0) weight = 1;
        pairs.emplace_back(c, weight);
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    int total = 0;
    for (auto& p : pairs) {
        total += p.second;
        // Weights become running sums, each colour owning the range below its sum. With one colour
        // drawn four times (50 - 27 = 23) and a fresh one (50), the sums are 23 and 73: r from 0
        // to 22 picks the first, 23 to 72 the second.
        p.second = total;
    }
    const int r = std::rand() % total;
    for (const auto& p : pairs) {
        if (p.second > r) return p.first;
    }
    return pairs.back().first;
}

BubColor MMapData::randShootBubColor() {
    // The level's opening colours come out first, in file order. They are not recorded in
    // _drawnColors, so they add no penalty to the later draws.
    if (!_openingColors.empty()) {
        const BubColor first = _openingColors.front();
        _openingColors.erase(_openingColors.begin());
        return first;
    }
    MBubbleMng* board = MBubbleMng::getInstance();
    int valid = board->getValidColorInBubbleMap();
    // With no usable colour on the board, one colour of the level's pool stands in. An empty pool
    // gives 0.
    if (valid < 1) valid = randLevelBubColor();
    std::vector<BubColor> colors;
    BubbleCore::getColors(valid, colors);
    if (colors.empty()) {
        // Neither the board nor the pool names a colour: any plain colour keeps the shooter going.
        return BubbleCore::getInstance()->randomColor();
    }
    BubColor color = colors[static_cast<size_t>(std::rand()) % colors.size()];
    // The penalties matter only here. They are kept up to date in all groups, so they already
    // reflect earlier shots when the board first reaches past row value 5.
    if (isWeightedGroup(getLevelGroup()) && board->getMaxYofBubbleMap() > 5) color = _weightedDraw(colors);

    _drawnColors.push_back(color);
    std::map<BubColor, int> counts;
    // Recounted from the whole history since the last reset, so a penalty depends on the total
    // number of draws, not on draws in a row.
    for (const BubColor c : _drawnColors) ++counts[c];
    for (const auto& [c, count] : counts) {
        const auto it = _colorWeights.find(c);
        if (it != _colorWeights.end()) it->second = penaltyFor(count);
    }
    // Looks only at the colours that can be drawn now. One that is still unpenalised, or has no
    // weight entry, prevents the reset.
    const bool allPenalised = std::all_of(colors.begin(), colors.end(), [this](BubColor c) {
        const auto it = _colorWeights.find(c);
        return it != _colorWeights.end() && it->second < 0;
    });
    // Starts a new round once each candidate has been drawn. With candidates A and B, the draws A,
    // A, B give A -3 and B -1, and both return to 0. The history must be cleared as well, or the
    // next draw would bring the old penalties back from the old counts.
    if (allPenalised) {
        for (auto& entry : _colorWeights) entry.second = 0;
        _drawnColors.clear();
    }
    return color;
}

int MMapData::getLevelRandomColor(int n) const {
    if (n <= 0) return 0;
    int bits = 0;
    // n is below the pool size here, so remaining cannot run empty. With the pool {1, 2, 4} and n
    // = 2, picking 1 and 4 returns 5. Repeats in the pool can make the result hold fewer than n
    // different colours.
    if (n < static_cast<int>(_levelColors.size())) {
        std::vector<BubColor> remaining = _levelColors;
        for (int i = 0; i < n; ++i) {
            const size_t pick = static_cast<size_t>(std::rand()) % remaining.size();
            bits |= remaining[pick];
            remaining.erase(remaining.begin() + static_cast<long>(pick));
        }
        return bits;
    }
    for (const BubColor c : _levelColors) bits |= c;
    return bits;
}

int MMapData::getMapSlicesCount(int slice) const {
    if (slice < 0 || slice >= static_cast<int>(_mapSlices.size())) return 0;
    return static_cast<int>(_mapSlices[static_cast<size_t>(slice)].size());
}

std::string MMapData::getMapSlicesPicName(int slice, int i) const {
    if (slice < 0 || slice >= static_cast<int>(_mapSlices.size())) return std::string();
    const auto& names = _mapSlices[static_cast<size_t>(slice)];
    if (i < 0 || i >= static_cast<int>(names.size())) return std::string();
    return names[static_cast<size_t>(i)];
}

void MMapData::findIdInLevel(int) {
    const int count = getMaxLevel();
    // Run for its effect of reading each level. Afterwards the shooter's colour state is that of
    // the group's last level, so the current level must be read again before play goes on.
    for (int level = 0; level < count; ++level) getBubbles(level);
}

void MMapData::testGamePower(int level) {
    std::unique_ptr<MBubLoader> loader = MBubLoader::create();
    GameModelController* model = GameModelController::getInstance();
    const int first = level >= 1 ? level : 0;
    // Index 0 cannot be built alone: any value below 1 selects the whole group.
    const int last = level >= 1 ? level + 1 : getMaxLevel();
    for (int index = first; index < last; ++index) {
        model->setLevel(index);
        loader->preLoadBubbles(index);
    }
}

std::string MMapData::searchBubleID(int id) {
    std::map<int, int> found;
    // Covers a fixed range of indexes, not the group's length, and leaves the colour state on the
    // last of them.
    for (int level = 0; level < 3300; ++level) {
        int count = 0;
        for (const engine::Value& entry : getBubbles(level)) {
            const engine::ValueMap& map = entry.asValueMap();
            // Top-row entries are counted too, so searching for the id BubType_Transparent finds
            // at least eleven in each level.
            const auto it = map.find("id");
            if (it != map.end() && it->second.asInt() == id) ++count;
        }
        // Reported levels count from 1: a match at index 0 appears as "level:1". The map keeps the
        // lines in level order.
        if (count > 0) found[level + 1] = count;
    }
    std::string text;
    for (const auto& [level, count] : found) {
        text += "level:" + std::to_string(level) + " " + "num:" + std::to_string(count) + "\n";
    }
    return text;
}
