#pragma once
// The program-wide table of bubble templates: a level file's template id gives
// a kind and a colour. Also every question about colours. Filled once by the
// constructor, never changed afterwards.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/board/BubbleTypes.h"

// One template row. A colour of 0 means the loader draws it from the level's pool.
struct BubbleTemplateData {
    int templateId = 0;
    int type = 0;
    BubColor color = 0;
};

class BubbleCore {
public:
    // Inline: the board asks for it on every pop and drop.
    static BubbleCore* getInstance() { return s_instance ? s_instance : createInstance(); }
    // Drops the table; the next getInstance builds it again.
    static void resetForTest();
    ~BubbleCore();

    // None for an id without a row.
    const BubbleTemplateData* getTemplateData(int id) const;
    const std::map<int, std::unique_ptr<BubbleTemplateData>>& getTemplates() const { return _templates; }

    static int getColorCount(int bits);
    static bool isHaveSameColor(int a, int b);
    // Each set bit as its own value, lowest first. Bits 0 leaves out untouched.
    static void getColors(int bits, std::vector<BubColor>& out);
    static void getColors(int bits, std::set<BubColor>& out);
    void getAllColor(std::vector<BubColor>& out) const;
    void getAllColor(std::set<BubColor>& out) const;
    // 1 << index for 0..7, else 0.
    BubColor getColor(int index) const;
    // 0..7 for a one-bit colour, else -1.
    int getColorIndex(BubColor color) const;
    // One of the eight colours, drawn with rand().
    BubColor randomColor() const;
    // "None" for anything but one of the eight colours.
    const std::string& bubColor2name(BubColor color) const;
    // By the level's current combo count.
    int getExplodeScore(const ExplodeScoreType& type) const;

private:
    static BubbleCore* createInstance();
    BubbleCore();
    void _addRow(int id, int type, BubColor color);

    std::map<int, std::unique_ptr<BubbleTemplateData>> _templates;
    std::set<BubColor> _colorSet;
    std::vector<BubColor> _colorList;
    std::map<BubColor, int> _colorIndex;

    static inline BubbleCore* s_instance = nullptr;
};
