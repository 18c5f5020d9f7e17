#pragma once
// Shared fixture of the booster strike tests: the board fixture's running
// level scene with a fresh level model, boards of plain bubbles whose pops
// report the delay they were given, and the special pieces set on cells.
#include <map>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "components/Bubbles/Attach/MAttachSwitch.h"
#include "components/Bubbles/MIronBubble.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boostertest {

// A plain bubble that notes the delay of its pop.
class ProbeBubble : public MBubble {
public:
    static ProbeBubble* make(const engine::Vec2& cell, int colour) {
        auto* b = new ProbeBubble();
        const bool ok =
            b->init() && b->initBase(MMap::grid2Index(cell), BubbleMode_Sprite, BubType_Normal, colour);
        return engine::finishCreate(b, ok);
    }
    float explode(float delay) override {
        if (!isExplode() && isWaitExplode() == 0) popDelay = delay;
        return MBubble::explode(delay);
    }
    float popDelay = -1.f;
};

class StrikeFixture : public boardtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
        board()->reset();
        board()->configUI(gameLayer()->getBattleLayer(), nullptr);
    }
    // Rows of the drawing: a letter per cell (B R Y G a colour, '.' empty), the
    // even rows one cell shorter; every bubble a probe.
    void draw(const std::vector<std::string>& rows) {
        static const std::map<char, int> kColours = {{'B', 1}, {'R', 2}, {'Y', 4}, {'G', 8}};
        for (size_t row = 0; row < rows.size(); ++row) {
            int column = 0;
            for (char c : rows[row]) {
                if (c == ' ') continue;
                const engine::Vec2 at = cell(column++, static_cast<int>(row));
                const auto it = kColours.find(c);
                if (it == kColours.end()) continue;
                board()->putBubbleInGrid(ProbeBubble::make(at, it->second), at, true);
            }
        }
    }
    // A full board of `rows` rows in one colour.
    void drawFull(int rows, int colour = 1) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 11; ++column)
                if (MMap::isValidGrid(cell(column, row)))
                    board()->putBubbleInGrid(ProbeBubble::make(cell(column, row), colour), cell(column, row),
                                             true);
    }
    static ProbeBubble* probe(int column, int row) { return dynamic_cast<ProbeBubble*>(at(column, row)); }
    static void putIron(int column, int row) {
        MIronBubble* iron = MIronBubble::create();
        iron->initBase(MMap::grid2Index(cell(column, row)), BubbleMode_Sprite, BubType_Iron, 0);
        board()->putBubbleInGrid(iron, cell(column, row), true);
    }
    static void putSwitch(int column, int row, bool on) {
        MBubble* b = at(column, row);
        b->setAttach(AttachType_Switch, 0);
        if (auto* sw = dynamic_cast<MAttachSwitch*>(b->getAttach(AttachType_Switch))) sw->setSwitchState(on);
    }
    // Delays of the probes that popped, by "(c,r)", in cell order.
    static std::string popDelays(const std::vector<ProbeBubble*>& probes) {
        std::string text;
        char item[48];
        for (ProbeBubble* p : probes) {
            if (p->popDelay < 0.f) continue;
            const engine::Vec2 g = p->gridLocation();
            std::snprintf(item, sizeof(item), "%s(%d,%d)=%.3f", text.empty() ? "" : " ", int(g.x), int(g.y),
                          p->popDelay);
            text += item;
        }
        return text;
    }
    // Every probe on the board, retained by the list, in cell order.
    engine::RefVector<ProbeBubble> probes() const {
        engine::RefVector<ProbeBubble> list;
        for (const auto& [index, b] : board()->getBubbleMap())
            if (auto* p = dynamic_cast<ProbeBubble*>(b)) list.pushBack(p);
        return list;
    }
    // Moves the board so that row 0 stands at y on the screen.
    void placeTopRowAt(float y) {
        engine::Node* battle = gameLayer()->getBattleLayer();
        battle->stopAllActions();
        battle->setPositionY(battle->getPositionY() + y - MMap::grid2ScreenLocation(cell(0, 0)).y);
    }
};

}  // namespace boostertest
