#pragma once
// Boards for the special kinds: a drawn board (the board tests' fixture), a
// kind placed straight into a cell, and one shot fired into a cell and
// resolved as the shooter's flight hands it over.
#include "board/BoardFixture.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace kindtest {

class KindBoard : public boardtest::BoardFixture {
protected:
    void SetUp() override {
        boardtest::BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    // A full top row of blue anchors (the last a buddy, so that the level is not
    // won at once) and the given rows below it, entered as
    // level 0 the way the level flow enters a level (its loader is the level's).
    void draw(std::vector<std::string> rows, const std::string& legend = "{}") {
        rows.insert(rows.begin(), "B B B B B B B B B b");
        useLevel(rows, legend);
        MMapData::getInstance()->setLevelMode();
        board()->reset();
        GameCenterController::getInstance()->beforeEnterGame();
    }
    // Puts a set-up bubble of a kind without a level id into (column, row).
    template <class T>
    T* place(T* bubble, int column, int row) {
        if (!bubble) return nullptr;
        board()->putBubbleInGrid(bubble, cell(column, row), true);
        return bubble;
    }
    // Fires a bubble of colour into (column, row) and resolves it; answers the end time.
    float shoot(int column, int row, int colour) {
        _shot = MBubble::create(-1, colour);
        _keptShot = engine::RefVector<MBubble>{_shot};
        board()->preAddBubbleWithGrid(_shot, cell(column, row));
        return board()->validateBubble();
    }
    MBubble* shot() const { return _shot; }

private:
    MBubble* _shot = nullptr;
    engine::RefVector<MBubble> _keptShot;
};

}  // namespace kindtest
