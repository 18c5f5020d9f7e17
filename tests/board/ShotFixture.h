#pragma once
// Drawn boards with shots: bubbles fired into cells and resolved as
// the flight hands them over, the drawn bubbles kept for a look after they
// leave the board, and what popped or fell by cell.
#include <string>
#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {

class ShotFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    // Fires a bubble of colour into (column, row) and resolves it; answers the end time.
    float shoot(int column, int row, int colour) {
        _shot = MBubble::create(-1, colour);
        board()->preAddBubbleWithGrid(_shot, cell(column, row));
        return board()->validateBubble();
    }
    void draw(const std::vector<std::string>& rows, const std::string& legend = "{}") {
        loadBoard(rows, legend);
        _drawn.clear();
        for (const auto& [index, b] : board()->getBubbleMap())
            if (b && index > 10) _drawn.emplace_back(index, engine::RefVector<MBubble>{b});
    }
    // The drawn bubble first at (column, row), wherever it is now.
    MBubble* drawn(int column, int row) const {
        const int index = MMap::grid2Index(cell(column, row));
        for (const auto& [i, b] : _drawn)
            if (i == index) return b.front();
        return nullptr;
    }
    // "(c,r)" of the drawn cells whose bubbles popped or fell, in cell order.
    std::string popped() const { return cellsWhere([](MBubble* b) { return b->isExplode() && !b->isLeaving(); }); }
    std::string fell() const { return cellsWhere([](MBubble* b) { return b->isLeaving(); }); }
    template <class F>
    std::string cellsWhere(F test) const {
        std::string text;
        for (const auto& [index, b] : _drawn) {
            if (!test(b.front())) continue;
            const engine::Vec2 g = MMap::index2Grid(index);
            text += (text.empty() ? "(" : " (") + std::to_string(int(g.x)) + "," + std::to_string(int(g.y)) + ")";
        }
        return text;
    }

    std::vector<std::pair<int, engine::RefVector<MBubble>>> _drawn;
    MBubble* _shot = nullptr;
};

}  // namespace boardtest
