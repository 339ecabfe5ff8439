/*
 * Runs a TableList inside a live scene and checks which rows have cells, where those cells sit and
 * how often the data source is asked for them. Each test sets the row count on the shared data
 * source if 20 does not suit, builds a table, calls reloadData and then drags or edits it. The
 * counters in the data source tell a newly created cell from a recycled one, which positions alone
 * could not show. Expected values follow from rows 147 points high with 1 point between them, so a
 * vertical row starts 148 points after its neighbour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "ui/TableList.h"
#include "ui/TableListCell.h"
#include "ui/TableListDataSource.h"

using namespace engine;

namespace {

// Rows of one size; counts new and reused cells.
class Rows : public TableListDataSource {
public:
    int64_t rows = 20;
    Size size = Size(967.0f, 147.0f);
    int made = 0;
    int reused = 0;
    int counted = 0;

    Size TableListCellSizeForIndex(TableList*, int64_t) override { return size; }
    // A free cell is taken before a new one is created, so made grows only when the table has none
    // to give back. The row index is ignored here, and the tests rely on the table to number the
    // cell.
    TableListCell* TableListCellAtIndex(TableList* table, int64_t) override {
        if (TableListCell* cell = table->dequeueCell()) {
            ++reused;
            return cell;
        }
        ++made;
        return TableListCell::create();
    }
    int64_t numberOfCellsInTableList(TableList*) override {
        ++counted;
        return rows;
    }
};

class TableListTest : public testing_support::EngineTest {
protected:
    // The achievement list's view: 971 x 483, here with its lower-left corner at (100, 50).
    TableList* makeTable(const Size& view = Size(971.0f, 483.0f)) {
        // The table gets the address of m_rows, so a test can change the row count later. No cells
        // are loaded here; the tests call reloadData themselves.
        TableList* table = TableList::create(&m_rows, view);
        table->setPosition(Vec2(100.0f, 50.0f));
        scene()->addChild(table);
        return table;
    }
    static std::vector<int64_t> shownRows(const TableList* table) {
        std::vector<int64_t> rows;
        for (const TableListCell* cell : table->getCellsInUse()) rows.push_back(cell->getIdx());
        return rows;
    }
    // Drags the content up by steps of 5 points, holding the touch.
    void dragUp(float by, Vec2& at) {
        // Moves in whole steps, so a distance that is no multiple of 5 is rounded up: 12 would
        // move 15. The caller's point is updated, which lets a second call continue the same
        // touch.
        for (float moved = 0.0f; moved < by; moved += 5.0f) {
            at.y += 5.0f;
            touchMoved(at);
        }
    }
    float worldY(const Node* node) const { return node->convertToWorldSpace(Vec2::ZERO).y; }

    Rows m_rows;
};

TEST_F(TableListTest, ThreeRowsSitAtTheBottomOfATallerView) {
    m_rows.rows = 3;
    TableList* table = makeTable();
    table->reloadData();
    EXPECT_EQ(shownRows(table), (std::vector<int64_t>{0, 1, 2}));
    // Three rows need 3 * 147 + 4 = 445 points, less than the 483 of the view. The last row sits 1
    // point above the bottom and the spare space stays above row 0.
    const float expected[] = {297.0f, 149.0f, 1.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(table->getRowPosition(i).y, expected[i]);
    EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 483.0f);
    EXPECT_FLOAT_EQ(table->getInnerContainerPosition().y, 0.0f);
}

TEST_F(TableListTest, OnlyTheRowsInViewExistAndScrollingRecyclesThem) {
    TableList* table = makeTable();
    table->reloadData();
    EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 20 * 147.0f + 21.0f);
    EXPECT_EQ(shownRows(table), (std::vector<int64_t>{0, 1, 2, 3}));
    // Row 3 reaches 38 points into the view.
    EXPECT_FLOAT_EQ(worldY(table->getCellsInUse().back()) + 147.0f - 50.0f, 38.0f);

    Vec2 finger(500.0f, 200.0f);
    touchBegan(finger);
    dragUp(150.0f, finger);
    // Row 4 starts 593 points down the content, so it comes into view after 110 points, while row
    // 0 leaves only after 148. No cell is free at that moment, hence the fifth one made.
    EXPECT_EQ(shownRows(table), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(table->getFreeCellCount(), 1u);
    EXPECT_EQ(m_rows.made, 5);

    dragUp(150.0f, finger);  // row 5 comes in on row 0's cell
    EXPECT_EQ(shownRows(table), (std::vector<int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(m_rows.made, 5);
    EXPECT_EQ(m_rows.reused, 1);
    // Row 5 enters at 258 points and takes the free cell; row 1 leaves at 296 and becomes the free
    // one.
    EXPECT_EQ(table->getFreeCellCount(), 1u);
    for (const TableListCell* cell : table->getCellsInUse())
        EXPECT_EQ(cell->getPosition(), table->getRowPosition(cell->getIdx()));
    touchEnded(finger);
}

TEST_F(TableListTest, WithScrollingOffADragMovesNothing) {
    TableList* table = makeTable();
    table->reloadData();
    table->setScrollEnable(false);
    const Vec2 before = table->getInnerContainerPosition();
    Vec2 finger(500.0f, 200.0f);
    touchBegan(finger);
    dragUp(300.0f, finger);
    touchEnded(finger);
    // Frames after the release would expose any movement that starts late.
    step(30);
    EXPECT_EQ(table->getInnerContainerPosition(), before);
    EXPECT_EQ(shownRows(table), (std::vector<int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(m_rows.made, 4);
}

TEST_F(TableListTest, AnEmptyTableShowsNothingAndScrollsSafely) {
    m_rows.rows = 0;
    TableList* table = makeTable();
    // Asked before the first reload, when no cell has been made yet.
    EXPECT_EQ(table->dequeueCell(), nullptr);
    table->reloadData();
    EXPECT_TRUE(table->getCellsInUse().empty());
    EXPECT_EQ(table->getInnerContainerSize(), Size(971.0f, 483.0f));
    drag(Vec2(500.0f, 200.0f), Vec2(500.0f, 400.0f), 10);
    step(60);
    EXPECT_TRUE(table->getCellsInUse().empty());
    EXPECT_EQ(m_rows.made, 0);
}

TEST_F(TableListTest, OnlyANewFillDirectionReloads) {
    TableList* table = makeTable();
    table->reloadData();
    table->setVerticalFillOrder(TableList::kFillVertical);
    // The table already fills vertically, so the count is still the one from reloadData.
    EXPECT_EQ(m_rows.counted, 1);

    table->setVerticalFillOrder(TableList::kFillHorizontal);
    EXPECT_EQ(m_rows.counted, 2);
    EXPECT_EQ(table->getDirection(), ScrollDirection::Horizontal);
    EXPECT_FLOAT_EQ(table->getRowPosition(1).x, 968.0f);
    // Row 1 starts at 968 in a view 971 wide, so 3 points of it show.
    EXPECT_EQ(shownRows(table), (std::vector<int64_t>{0, 1}));
}

TEST_F(TableListTest, RemovingARowInViewSlidesTheRowsAfterItIntoTheGap) {
    TableList* table = makeTable();
    table->reloadData();
    // Taken before the removal, because row 0 must stay put on screen although its position inside
    // the shorter container changes from 2813 to 2665.
    const float topRow = worldY(table->getCellsInUse().front());

    m_rows.rows = 19;              // the data source already answers without the removed row
    table->removeCellAtIndex(10);  // not in view: nothing at all
    // The table keeps its own row count, which stays at 20 although the data source now answers
    // 19.
    EXPECT_EQ(table->getRowCount(), 20);
    table->removeCellAtIndex(1);
    EXPECT_EQ(table->getRowCount(), 19);
    EXPECT_EQ(shownRows(table), (std::vector<int64_t>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 19 * 147.0f + 20.0f);
    // Positions are compared only after the slide has had time to finish.
    stepSeconds(0.3f);
    for (const TableListCell* cell : table->getCellsInUse()) {
        SCOPED_TRACE(cell->getIdx());
        EXPECT_EQ(cell->getPosition(), table->getRowPosition(cell->getIdx()));
        EXPECT_FLOAT_EQ(worldY(cell), topRow - 148.0f * static_cast<float>(cell->getIdx()));
    }
    // The content still fills the container: a fresh layout of the remaining rows.
    EXPECT_FLOAT_EQ(table->getRowPosition(0).y, 1.0f + 18 * 148.0f);
}

}  // namespace
