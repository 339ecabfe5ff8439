#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/ui/ScrollView.h"

class TableListCell;
class TableListDataSource;

// A scrolling list of many rows that keeps only the rows in view as nodes. The data source gives the row
// count, each row's size and the cell of each row that comes into view; a row that leaves the view goes to a
// free list, from which the data source takes cells back (dequeueCell) instead of building new ones.
//
// Rows stand in a column (row 0 on top) or in a row (row 0 at the left), 1 point apart and 1 point from the
// ends. Each row's position is its lower-left corner in the inner container. At most one row leaves and one
// comes in at each end per scroll step; a long jump is caught up over the following steps.
class TableList : public engine::ScrollView {
public:
    enum FillDirection : int {
        kFillVertical = 0,
        kFillHorizontal = 1,
    };

    // Autoreleased; the data source is not owned and must outlive the table.
    static TableList* create(TableListDataSource* dataSource, const engine::Size& viewSize);
    // No data source (a reload then shows nothing) and a 100 x 100 view.
    static TableList* create();

    TableList() = default;
    ~TableList() override;
    bool init() override;
    bool initWithViewSize(const engine::Size& size);
    std::string getDescription() const override { return "TableList"; }

    void setVerticalFillOrder(FillDirection direction);
    FillDirection getVerticalFillOrder() const { return m_fillDirection; }

    // Every row again from the data source; the list shows row 0.
    void reloadData();
    // The front free cell, autoreleased, or null.
    TableListCell* dequeueCell();
    // Takes out a row that is in view; the rows after it slide into the gap. Nothing for a row not in view.
    void removeCellAtIndex(int64_t index);

    void setScrollEnable(bool enabled) { m_scrollEnabled = enabled; }
    bool getScrollEnable() const { return m_scrollEnabled; }

    // What the table holds, for its owner and tests.
    const std::deque<TableListCell*>& getCellsInUse() const { return m_cellsUsed; }
    size_t getFreeCellCount() const { return m_cellsFree.size(); }
    int64_t getRowCount() const { return m_rowCount; }
    const engine::Vec2& getRowPosition(int64_t index) const {
        return m_positions.at(static_cast<size_t>(index));
    }

    void scrollViewDidScroll() override;
    // Claimed only while scrolling is on.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Drags that begin on a row's widgets: not taken over while scrolling is off.
    void interceptTouchEvent(engine::TouchEventType type, engine::Widget* sender,
                             engine::Touch* touch) override;

    // Every size again from the data source, and a cell's index and position; the table itself uses neither.
    void cordSizeMap();
    void initCellProperty(TableListCell* cell, int64_t index);

protected:
    // Every move of a drag the table has taken: rows are recycled after it.
    void handleMoveLogic(engine::Touch* touch) override;

private:
    bool isVertical() const { return m_fillDirection == kFillVertical; }
    // A row's extent along the fill direction.
    float extentOf(const engine::Size& size) const { return isVertical() ? size.height : size.width; }
    engine::Vec2 worldOf(int64_t index) const;
    // How far the row lies out past the view's start (top or left edge) or end (bottom or right edge): above
    // 0 when it is wholly beyond that edge, below 0 when it reaches across it, 0 when it just touches it.
    float outsideStart(int64_t index) const;
    float outsideEnd(int64_t index) const;

    void caculateCellPos();
    void initViewBoarderPos();
    void initCellPos();
    void checkOutOffSide();
    void updateWithRemove(int64_t index);
    // The data source's cell for the row, given its index and position, kept and shown.
    TableListCell* makeCell(int64_t index, const engine::Vec2& position, bool atFront);
    void releaseAllCells();

    FillDirection m_fillDirection = kFillVertical;
    std::deque<TableListCell*> m_cellsUsed;  // each retained, in index order
    std::deque<TableListCell*> m_cellsFree;  // each retained
    std::vector<engine::Size> m_sizes;
    std::vector<engine::Vec2> m_positions;
    TableListDataSource* m_dataSource = nullptr;
    float m_spacing = 1.0f;
    int64_t m_rowCount = 0;
    engine::Vec2 m_viewStart;  // world: the view's left edge (horizontal) or top-left corner (vertical)
    engine::Vec2 m_viewEnd;    // world: the view's right edge or bottom-left corner
    bool m_scrollEnabled = true;
};
