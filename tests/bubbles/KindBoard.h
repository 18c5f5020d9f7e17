#pragma once
// Boards for the special kinds: a drawn board (the board tests' fixture), a
// kind placed straight into a cell, and one shot fired into a cell and
// resolved as the shooter's flight hands it over.
#include "board/BoardFixture.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace kindtest {

class KindBoard : public boardtest::BoardFixture {
public:
    static constexpr int kFiller = 12;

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

    // Kinds that stand still high on the screen wait on deep boards: kFiller
    // full green rows under the top row, then rows (the first of them odd).
    static std::vector<std::string> deepBoard(const std::vector<std::string>& rows) {
        std::vector<std::string> out;
        for (int r = 1; r <= kFiller; ++r)
            out.push_back(r % 2 ? "G G G G G G G G G G G" : "G G G G G G G G G G");
        out.insert(out.end(), rows.begin(), rows.end());
        return out;
    }
    // The board scrolled to its resting line, as after the opening.
    void settle() {
        board()->moveToRightPlace(0.f);
        stepFrames(120);
    }

private:
    MBubble* _shot = nullptr;
    engine::RefVector<MBubble> _keptShot;
};

}  // namespace kindtest
