// Table views: cells exist only for the visible range, leave into the free
// list and come back from it; taps reach the delegate; data changes relayout.
#include <algorithm>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/ui/TableView.h"

using namespace engine;
using engine_input_test::InputTest;

namespace {

// Rows of 100 points named after their items; counts cells made and reused.
struct Rows : TableViewDataSource, TableViewDelegate {
    std::vector<std::string> items;
    int made = 0;
    int reused = 0;
    std::vector<std::string> calls;

    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(200, 100); }
    ssize_t numberOfCellsInTableView(TableView*) override { return static_cast<ssize_t>(items.size()); }
    // Takes a cell from the table's free list first and makes one only when that gives none. A
    // reused cell still carries its former row's name, so the name is set on both paths.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            ++made;
        }
        cell->setName(items[idx]);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        calls.push_back("touched:" + cell->getName());
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        calls.push_back("highlight:" + cell->getName());
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        calls.push_back("unhighlight:" + cell->getName());
    }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override {
        calls.push_back("recycle:" + cell->getName());
    }
};

// Ten rows of 100 points in a 200 × 300 window at the scene's origin.
class TableViewTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        for (int i = 0; i < 10; ++i) rows.items.push_back("r" + std::to_string(i));
        table = TableView::create(&rows, Size(200, 300));
        table->setDelegate(&rows);
        scene->addChild(table);
    }

    // Names of the cells in the container, by table index, with their y.
    std::vector<std::string> shown() {
        // Pairs sort by index first, so the result does not depend on the order of the container's
        // children.
        std::vector<std::pair<ssize_t, std::string>> cells;
        for (Node* child : table->getContainer()->getChildren()) {
            auto* cell = static_cast<TableViewCell*>(child);
            cells.emplace_back(cell->getIdx(),
                               cell->getName() + "@" + std::to_string(int(cell->getPositionY())));
        }
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> out;
        for (auto& c : cells) out.push_back(c.second);
        return out;
    }

    Rows rows;
    TableView* table = nullptr;
};

// Ten rows give a content height of 1000, so in a window of 300 the top of the list shows at
// offset 300 - 1000 = -700. The window then covers y 700 to 1000, and three cells serve ten items.
TEST_F(TableViewTest, ReloadFillsTheWindowFromTheTop) {
    table->reloadData();
    // Bottom-up order: row 0 lowest; the view opens on the top of the list.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -700));
    EXPECT_EQ(shown(), (std::vector<std::string>{"r7@700", "r8@800", "r9@900"}));
    EXPECT_EQ(rows.made, 3);
}

TEST_F(TableViewTest, ScrollingRecyclesCellsThatLeaveAndReusesThem) {
    table->reloadData();
    rows.calls.clear();
    rows.made = rows.reused = 0;
    // The window now covers 600 to 900. Row 9 starts at 900 and leaves; row 6 enters, and so does
    // row 5, which ends exactly at 600. Row 9's cell serves one of the two newcomers and the other
    // is made, so leaving cells must be recycled before new ones are requested.
    table->setContentOffset(Vec2(0, -600));
    EXPECT_EQ(shown(), (std::vector<std::string>{"r5@500", "r6@600", "r7@700", "r8@800"}));
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"recycle:r9"}));
    EXPECT_EQ(rows.reused, 1);
    EXPECT_EQ(rows.made, 1);

    // All four cells leave and three rows enter, so reused goes from 1 to 4 and made stays at 1.
    table->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(shown(), (std::vector<std::string>{"r0@0", "r1@100", "r2@200"}));
    EXPECT_EQ(rows.made, 1);  // the bottom rows all came from the free list
    EXPECT_EQ(rows.reused, 4);
    EXPECT_EQ(table->cellAtIndex(2)->getName(), "r2");
    EXPECT_EQ(table->cellAtIndex(7), nullptr);
}

TEST_F(TableViewTest, TopDownOrderPutsRowZeroAtTheTop) {
    // Row i now stands at 1000 - (i + 1) * 100, which gives row 0 a y of 900.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->reloadData();
    EXPECT_EQ(shown(), (std::vector<std::string>{"r0@900", "r1@800", "r2@700"}));
}

TEST_F(TableViewTest, TapOnACellReachesTheDelegateButADragDoesNot) {
    table->reloadData();
    rows.calls.clear();
    touches().tap(Vec2(100, 50));  // container y 750: row 7
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"highlight:r7", "unhighlight:r7", "touched:r7"}));

    rows.calls.clear();
    // The finger goes down on row 7, so the highlight comes first and is withdrawn once the
    // movement counts as a drag. Other calls may follow these two, so the rest is checked only for
    // the absence of a touched call.
    touches().drag(Vec2(100, 50), Vec2(100, 10), 4);
    ASSERT_FALSE(rows.calls.empty());
    EXPECT_EQ(rows.calls.front(), "highlight:r7");
    EXPECT_EQ(rows.calls[1], "unhighlight:r7");
    for (const std::string& c : rows.calls) EXPECT_EQ(c.rfind("touched:", 0), std::string::npos) << c;
}

TEST_F(TableViewTest, ReloadAfterTheDataShrinks) {
    table->reloadData();
    // Two rows are 200 high in a window of 300, so the offset becomes 300 - 200 = 100, positive
    // where the long list had a negative one.
    rows.items.resize(2);
    table->reloadData();
    EXPECT_EQ(shown(), (std::vector<std::string>{"r0@0", "r1@100"}));
    // Short content stands at the top of the window.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 100));
    rows.items.clear();
    table->reloadData();
    EXPECT_TRUE(shown().empty());
}

TEST_F(TableViewTest, InsertAndRemoveShiftTheLaterRows) {
    rows.items = {"a", "b", "c"};
    table->reloadData();
    EXPECT_EQ(shown(), (std::vector<std::string>{"a@0", "b@100", "c@200"}));

    // The items change before the table is told, because the table asks the data source for the
    // new row's cell. b moves from index 1 at y 100 to index 2 at y 200.
    rows.items.insert(rows.items.begin() + 1, "new");
    table->insertCellAtIndex(1);
    EXPECT_EQ(table->cellAtIndex(1)->getName(), "new");
    EXPECT_EQ(table->cellAtIndex(2)->getName(), "b");
    EXPECT_EQ(table->cellAtIndex(2)->getPositionY(), 200.f);

    rows.items.erase(rows.items.begin());
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(0)->getName(), "new");
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 0.f);
    EXPECT_EQ(table->cellAtIndex(1)->getName(), "b");
}

TEST_F(TableViewTest, UpdateCellAtIndexAsksTheDataSourceAgain) {
    table->reloadData();
    // Row 8 is one of the three on show. Its cell took the old name when it was handed out, so the
    // edit alone does not reach it. The count of three shows that the old cell does not stay
    // beside its replacement.
    rows.items[8] = "changed";
    table->updateCellAtIndex(8);
    EXPECT_EQ(table->cellAtIndex(8)->getName(), "changed");
    EXPECT_EQ(shown().size(), 3u);
    table->updateCellAtIndex(42);  // out of range: nothing happens
    table->updateCellAtIndex(-1);
    EXPECT_EQ(shown().size(), 3u);
}

}  // namespace
