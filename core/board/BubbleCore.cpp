/*
 * Builds the template table and the colour lookups once, in the constructor, and answers queries
 * from them. The first getInstance goes through createInstance, which stores the object in a
 * function-local slot and caches a plain pointer in s_instance for later calls. Colours are bit
 * masks, so a two-colour bubble is the OR of two single colours and the matching helpers work on
 * bits. Scores are the exception to the fixed data: they read the current combo from
 * GameModelController.
 */
#include "core/board/BubbleCore.h"

#include <cstdlib>

#include "SingletonRegistry.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace {
// Position fixes the template id, since the family helper gives entry i to firstId + i; reordering
// an array would change what existing ids mean. In the pairs, id 1502 is entry 2, colour 9, which
// is 1 | 8.
constexpr BubColor kEightColors[] = {1, 2, 4, 8, 16, 32, 64, 128};
constexpr BubColor kFourColors[] = {1, 2, 4, 8};
// The 28 two-colour pairs, lower colour first, ordered by lower then higher colour.
constexpr BubColor kTwoColorPairs[] = {3,  5,  9,  17,  33, 65, 129, 6,   10, 18, 34,  66, 130, 12,
                                       20, 36, 68, 132, 24, 40, 72,  136, 48, 80, 144, 96, 160, 192};
// A function-local static is built on first use, so the slot is ready even when another file's
// start-up code asks for the instance.
std::unique_ptr<BubbleCore>& instanceSlot() {
    static std::unique_ptr<BubbleCore> instance;
    return instance;
}
}  // namespace

BubbleCore* BubbleCore::createInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new BubbleCore());
        // Inside the empty check, so it runs once per table built, again after resetForTest.
        REGISTER_SINGLETON_RESET(BubbleCore);
    }
    s_instance = slot.get();
    return s_instance;
}

void BubbleCore::resetForTest() {
    // The cached pointer is cleared before the object is destroyed, so getInstance cannot hand out
    // the old table. Rows obtained from getTemplateData die with it.
    s_instance = nullptr;
    instanceSlot().reset();
}

BubbleCore::~BubbleCore() = default;

// A repeated id replaces the earlier row. This happens for 1528, which the two-colour family
// already adds as its colourless id, with the same contents.
void BubbleCore::_addRow(int id, int type, BubColor color) {
    auto row = std::make_unique<BubbleTemplateData>();
    row->templateId = id;
    row->type = type;
    row->color = color;
    _templates[id] = std::move(row);
}

BubbleCore::BubbleCore() {
    // A colour family: one id per colour, then one colourless id.
    auto family = [this](int firstId, int type, const BubColor* colors, int count) {
        // count must not exceed the length of colors. A family takes count + 1 ids: the one
        // starting at 10 fills 10 to 17 with colours 1 to 128 and gives 18 colour 0.
        for (int i = 0; i < count; ++i) _addRow(firstId + i, type, colors[i]);
        _addRow(firstId + count, type, 0);
    };
    family(0, BubType_Normal, kEightColors, 8);
    family(10, BubType_Buddy, kEightColors, 8);
    _addRow(100, BubType_Transparent, 0);
    family(1320, BubType_RocketBuddy, kEightColors, 8);
    family(1300, BubType_Spit, kFourColors, 4);
    family(1330, BubType_SpitD1, kFourColors, 4);
    family(80, BubType_Hang7, kFourColors, 4);
    family(1260, BubType_Cross, kFourColors, 4);
    family(1340, BubType_ArrowRandom, kFourColors, 4);
    family(1350, BubType_ArrowD1, kFourColors, 4);
    family(1360, BubType_ArrowD2, kFourColors, 4);
    family(1370, BubType_ArrowD3, kFourColors, 4);
    family(1500, BubType_TwoColor, kTwoColorPairs, 28);
    // What a taichi generator's throw makes of a plain bubble: the two-colour bubble of the pair.
    {
        constexpr BubColor kThrowPairs[] = {3, 5, 9, 6, 10, 12};
        for (int i = 0; i < 6; ++i) _addRow(1380 + i, BubType_TwoColor, kThrowPairs[i]);
    }
    // Two of the level's colours, drawn by the loader.
    _addRow(1528, BubType_TwoColor, 0);
    // For these rows the template id is also the kind code; the rows that follow need their kind
    // spelled out because the two differ.
    for (int id : {103, 102, 101, 210, 211, 177, 178, 180, 181, 226, 111, 119}) _addRow(id, id, 0);
    _addRow(129, 233, 0);
    _addRow(179, BubType_Air, 0);
    _addRow(182, BubType_Plaster, 0);
    _addRow(1405, BubType_OneStepSwitch, 0);
    _addRow(1406, BubType_OneStepSwitch, 0);
    _addRow(1407, BubType_RandColor, 0);
    for (int id : {205, 206, 207}) _addRow(id, BubType_Bog2, 0);
    // The star bubbles a beep bubble turns into, one per colour 1 to 64.
    for (int i = 0; i < 7; ++i) _addRow(1310 + i, BubType_Star, kEightColors[i]);

    // The three containers are filled together so that they agree: bit 3 gives colour 8 at list
    // position 3 and index 3, which makes getColor and getColorIndex inverses.
    for (int bit = 0; bit < 8; ++bit) {
        const BubColor color = 1 << bit;
        _colorSet.insert(color);
        _colorList.push_back(color);
        _colorIndex[color] = bit;
    }
}

// The row stays owned by the table; callers must not delete it.
const BubbleTemplateData* BubbleCore::getTemplateData(int id) const {
    const auto it = _templates.find(id);
    return it == _templates.end() ? nullptr : it->second.get();
}

int BubbleCore::getColorCount(int bits) {
    return __builtin_popcount(static_cast<unsigned>(bits));
}

// One shared bit is enough, so 3 and 6 match through 2, while 1 and 6 do not. Colour 0 matches
// nothing, not even another 0.
bool BubbleCore::isHaveSameColor(int a, int b) {
    return (a & b) != 0;
}

void BubbleCore::getColors(int bits, std::vector<BubColor>& out) {
    if (bits == 0) return;
    out.clear();
    for (int bit = 0; bit < 32; ++bit) {
        // The unsigned 1 keeps the shift to bit 31 out of the sign bit. Bits of 12 give 4, then 8.
        const unsigned value = 1u << bit;
        if (static_cast<unsigned>(bits) & value) out.push_back(static_cast<BubColor>(value));
    }
}

void BubbleCore::getColors(int bits, std::set<BubColor>& out) {
    if (bits == 0) return;
    out.clear();
    for (int bit = 0; bit < 32; ++bit) {
        const unsigned value = 1u << bit;
        if (static_cast<unsigned>(bits) & value) out.insert(static_cast<BubColor>(value));
    }
}

void BubbleCore::getAllColor(std::vector<BubColor>& out) const {
    out = _colorList;
}

void BubbleCore::getAllColor(std::set<BubColor>& out) const {
    out = _colorSet;
}

BubColor BubbleCore::getColor(int index) const {
    return (index >= 0 && index < static_cast<int>(_colorList.size())) ? _colorList[index] : 0;
}

int BubbleCore::getColorIndex(BubColor color) const {
    const auto it = _colorIndex.find(color);
    return it == _colorIndex.end() ? -1 : it->second;
}

// The modulo needs a filled list, which the constructor guarantees. Each call advances the shared
// rand() sequence, so extra calls change later draws.
BubColor BubbleCore::randomColor() const {
    return _colorList[std::rand() % _colorList.size()];
}

// The reference points into function-local statics, so it outlives resetForTest. A mixed colour
// such as 3 has no name of its own and gives "None".
const std::string& BubbleCore::bubColor2name(BubColor color) const {
    static const std::map<BubColor, std::string> names = {{1, "Blue"},    {2, "Red"},        {4, "Yellow"},
                                                          {8, "Green"},   {16, "Pink"},      {32, "Purple"},
                                                          {64, "Orange"}, {128, "LightBlue"}};
    static const std::string none = "None";
    const auto it = names.find(color);
    return it == names.end() ? none : it->second;
}

// At combo 3 a pop scores 30 and a drop 60; at combo 0 both score 0. The bonus ignores the combo.
int BubbleCore::getExplodeScore(const ExplodeScoreType& type) const {
    const int combo = GameModelController::getInstance()->getCombo();
    switch (type) {
        case ExplodeScoreType_Pop:
            return combo * 10;
        case ExplodeScoreType_Drop:
            return combo * 20;
        case ExplodeScoreType_Bonus:
            return 500;
        default:
            return 0;
    }
}
