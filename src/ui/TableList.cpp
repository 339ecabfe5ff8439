/*
 * Lays out rows from the data source's sizes and keeps nodes only for those that reach into the
 * view. reloadData takes the count and sizes, then sets positions, container size and view edges,
 * and makes cells last because that step measures positions against edges. Scrolling repeats the
 * measurement at both ends of the used cells, freeing and making cells there. A cell moves between
 * the used and free deques under a single retain, which dequeueCell gives up. Removing a row
 * rebuilds the layout without a reload and slides the cells to their new places.
 */
#include "ui/TableList.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "ui/TableListCell.h"
#include "ui/TableListDataSource.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 0.3f;
}

TableList* TableList::create(TableListDataSource* dataSource, const Size& viewSize) {
    TableList* table = createAndInitWith<TableList>(
        [&viewSize](TableList& made) { return made.initWithViewSize(viewSize); });
    // Set after init, which needs no data source; no row is asked for until reloadData.
    if (table) table->m_dataSource = dataSource;
    return table;
}

TableList* TableList::create() {
    return create(nullptr, Size(100.0f, 100.0f));
}

TableList::~TableList() {
    releaseAllCells();
}

bool TableList::init() {
    if (!ScrollView::init()) return false;
    setDirection(ScrollDirection::Vertical);
    // Positions count from the container's lower-left corner, and updateWithRemove relies on this
    // when it works out where the container's top stands.
    getInnerContainer()->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_fillDirection = kFillVertical;
    m_spacing = 1.0f;
    m_viewStart = Vec2::ZERO;
    m_viewEnd = Vec2::ZERO;
    m_scrollEnabled = true;
    return true;
}

bool TableList::initWithViewSize(const Size& size) {
    if (!init()) return false;
    setContentSize(size);
    return true;
}

void TableList::setVerticalFillOrder(FillDirection direction) {
    if (direction == m_fillDirection) return;
    m_fillDirection = direction;
    setDirection(direction != kFillVertical ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
    // Positions and container size depend on the direction, so rows already shown must be laid out
    // again.
    if (!m_cellsUsed.empty()) reloadData();
}

void TableList::releaseAllCells() {
    for (TableListCell* cell : m_cellsUsed) {
        if (cell->getParent()) cell->removeFromParent();
        // Drops the retain taken in makeCell; free cells below still carry theirs.
        cell->release();
    }
    m_cellsUsed.clear();
    for (TableListCell* cell : m_cellsFree) cell->release();
    m_cellsFree.clear();
}

void TableList::reloadData() {
    releaseAllCells();
    // A negative count is taken as 0, as is a table with no data source.
    m_rowCount = m_dataSource ? std::max<int64_t>(0, m_dataSource->numberOfCellsInTableList(this)) : 0;
    cordSizeMap();
    caculateCellPos();
    initViewBoarderPos();
    initCellPos();
}

void TableList::cordSizeMap() {
    m_sizes.clear();
    for (int64_t i = 0; i < m_rowCount; ++i)
        m_sizes.push_back(m_dataSource->TableListCellSizeForIndex(this, i));
}

void TableList::caculateCellPos() {
    const size_t n = m_sizes.size();
    m_positions.assign(n, Vec2::ZERO);
    const Size& view = getContentSize();
    if (!isVertical()) {
        float x = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            m_positions[i] = Vec2(x, 0.0f);
            x += m_sizes[i].width + m_spacing;
        }
        // No rows: a container as wide as the view.
        const float width = n ? m_positions[n - 1].x + m_sizes[n - 1].width : 0.0f;
        setInnerContainerSize(Size(width, view.height));
        return;
    }
    // Row 0 on top: each row stands on the rows after it.
    float y = m_spacing;
    float total = m_spacing;
    for (size_t i = n; i-- > 0;) {
        m_positions[i] = Vec2(0.0f, y);
        y += m_sizes[i].height + m_spacing;
        total += m_sizes[i].height + m_spacing;
    }
    setInnerContainerSize(Size(view.width, total));
}

void TableList::initViewBoarderPos() {
    const Size& view = getContentSize();
    if (!isVertical()) {
        m_viewStart = getInnerContainer()->convertToWorldSpace(Vec2::ZERO);
        m_viewEnd = getInnerContainer()->convertToWorldSpace(Vec2(view.width, 0.0f));
    } else {
        m_viewStart = convertToWorldSpace(Vec2(0.0f, view.height));
        m_viewEnd = convertToWorldSpace(Vec2::ZERO);
    }
}

Vec2 TableList::worldOf(int64_t index) const {
    // Uses the laid-out position, not a node's, so it also works for rows that have no cell and
    // ignores a slide still running.
    return getInnerContainer()->convertToWorldSpace(m_positions.at(static_cast<size_t>(index)));
}

float TableList::outsideStart(int64_t index) const {
    const Vec2 world = worldOf(index);
    // With the view's top at 500, a row whose bottom is at 510 gives 10 (gone), and one at 480
    // gives -20 (still reaching in).
    if (isVertical()) return world.y - m_viewStart.y;
    return m_viewStart.x - (world.x + m_sizes[static_cast<size_t>(index)].width);
}

float TableList::outsideEnd(int64_t index) const {
    const Vec2 world = worldOf(index);
    if (isVertical()) return m_viewEnd.y - (world.y + m_sizes[static_cast<size_t>(index)].height);
    return world.x - m_viewEnd.x;
}

TableListCell* TableList::makeCell(int64_t index, const Vec2& position, bool atFront) {
    TableListCell* cell = m_dataSource->TableListCellAtIndex(this, index);
    if (!cell) return nullptr;
    cell->setIdx(index);
    cell->setPosition(position);
    // Keeps the cell alive while it is off the tree in the free list.
    cell->retain();
    // The deque must stay in index order: checkOutOffSide takes its ends as the first and last
    // rows shown.
    if (atFront)
        m_cellsUsed.push_front(cell);
    else
        m_cellsUsed.push_back(cell);
    getInnerContainer()->addChild(cell);
    return cell;
}

void TableList::initCellPos() {
    // Stops at the first row that does not reach in. With the container's top at the top of a
    // 100-high view and many rows 40 high, row tops lie at 99, 58, 17 and -24 above the view's
    // bottom, so three cells are made.
    for (int64_t i = 0; i < m_rowCount && outsideEnd(i) < 0.0f; ++i)
        makeCell(i, m_positions[static_cast<size_t>(i)], false);
}

TableListCell* TableList::dequeueCell() {
    if (m_cellsFree.empty()) return nullptr;
    TableListCell* cell = m_cellsFree.front();
    m_cellsFree.pop_front();
    // Hands the table's retain to the autorelease pool; makeCell takes a new one if the data
    // source returns this cell.
    cell->autorelease();
    return cell;
}

void TableList::scrollViewDidScroll() {
    checkOutOffSide();
}

bool TableList::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    if (m_scrollEnabled) return true;
    // The press has stopped any glide; the drag itself is refused.
    handleReleaseLogic(touch);
    return false;
}

void TableList::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (m_scrollEnabled) ScrollView::interceptTouchEvent(type, sender, touch);
}

void TableList::handleMoveLogic(Touch* touch) {
    // The base class handles the move first, so that recycling measures the rows where the drag
    // has put them.
    ScrollView::handleMoveLogic(touch);
    scrollViewDidScroll();
}

void TableList::checkOutOffSide() {
    if (m_cellsUsed.empty() || !m_dataSource) return;
    auto leave = [this](TableListCell* cell) {
        cell->removeFromParent();  // stops its running actions too
        // The retain goes along with the cell, so nothing is retained or released here.
        m_cellsFree.push_back(cell);
    };
    TableListCell* first = m_cellsUsed.front();
    TableListCell* last = m_cellsUsed.back();
    if (outsideStart(first->getIdx()) > 0.0f) {
        leave(first);
        m_cellsUsed.pop_front();
    } else if (outsideEnd(last->getIdx()) > 0.0f) {
        leave(last);
        m_cellsUsed.pop_back();
    }
    if (m_cellsUsed.empty()) return;

    // Rows come in after one has left, so the data source can reuse the cell just freed: when row
    // 3 leaves rows 3 to 7, row 8 may take its cell. Both tests are strict, so a row that only
    // touches an edge neither leaves nor comes in.
    const int64_t after = m_cellsUsed.back()->getIdx() + 1;
    if (after < m_rowCount && outsideEnd(after) < 0.0f)
        makeCell(after, m_positions[static_cast<size_t>(after)], false);
    const int64_t before = m_cellsUsed.front()->getIdx() - 1;
    if (before >= 0 && outsideStart(before) < 0.0f)
        makeCell(before, m_positions[static_cast<size_t>(before)], true);
}

void TableList::initCellProperty(TableListCell* cell, int64_t index) {
    cell->setIdx(index);
    cell->setPosition(m_positions.at(static_cast<size_t>(index)));
}

void TableList::removeCellAtIndex(int64_t index) {
    auto removed = m_cellsUsed.end();
    for (auto it = m_cellsUsed.begin(); it != m_cellsUsed.end(); ++it) {
        // Cells after the removed one move down an index: with rows 2 to 5 shown and row 3
        // removed, the rest become 2, 3 and 4. updateWithRemove and the slide below count on the
        // new indices.
        if (removed != m_cellsUsed.end())
            (*it)->setIdx((*it)->getIdx() - 1);
        else if ((*it)->getIdx() == index)
            removed = it;
    }
    if (removed == m_cellsUsed.end()) return;
    // Taken before the erase, which invalidates the iterator.
    const size_t place = static_cast<size_t>(removed - m_cellsUsed.begin());
    TableListCell* cell = *removed;
    m_cellsUsed.erase(removed);
    cell->removeFromParent();
    // Freed before updateWithRemove, so that a row coming in there can reuse this cell.
    m_cellsFree.push_back(cell);

    updateWithRemove(index);

    // The rows after the gap slide into it (and any other row the view could not keep in place).
    for (size_t i = 0; i < m_cellsUsed.size(); ++i) {
        TableListCell* moving = m_cellsUsed[i];
        const Vec2& target = m_positions.at(static_cast<size_t>(moving->getIdx()));
        // updateWithRemove has already rebuilt m_positions, so the target is the row's final
        // place. Cells from the gap on slide, including those just brought in.
        if (i >= place || !moving->getPosition().fuzzyEquals(target, 0.01f))
            moving->runAction(MoveTo::create(kSlideSeconds, target));
    }
}

void TableList::updateWithRemove(int64_t index) {
    const size_t n = m_positions.size();
    const size_t removed = static_cast<size_t>(index);
    // Read while m_sizes still includes the removed row.
    const float gap = extentOf(m_sizes.at(removed)) + m_spacing;
    const bool last = removed + 1 == n;
    Panel* inner = getInnerContainer();
    // Where each cell in use stands on screen now, so that it can be kept there.
    std::vector<Vec2> shown;
    // Must come before the container is resized and moved, which changes what these positions mean
    // on screen.
    for (TableListCell* cell : m_cellsUsed) shown.push_back(inner->convertToWorldSpace(cell->getPosition()));

    // Rows that come in at the end to fill the gap, placed where the next rows' content stood; the data
    // source already answers for the list without the removed row.
    if (!last && !m_cellsUsed.empty() && m_dataSource) {
        float covered = 0.0f;
        // k is an index in the shortened list, and k + 1 is the same row in the old layout, which
        // m_sizes and m_positions still hold. A gap of 101 with following rows 40 high takes three
        // rows: 41, 82, then 123.
        for (int64_t k = m_cellsUsed.back()->getIdx() + 1; k < m_rowCount - 1 && covered < gap; ++k) {
            if (isVertical())
                Log::info("TableList", "index = %d cell insert -------------------%d",
                          static_cast<int>(index), static_cast<int>(k));
            const size_t next = static_cast<size_t>(k) + 1;
            if (makeCell(k, m_positions.at(next), false))
                shown.push_back(inner->convertToWorldSpace(m_positions.at(next)));
            covered += extentOf(m_sizes.at(next)) + m_spacing;
        }
    }

    // The rows after the removed one take the places of a fresh layout of the rows that remain.
    m_sizes.erase(m_sizes.begin() + static_cast<std::ptrdiff_t>(removed));
    --m_rowCount;
    const Vec2 before = inner->getPosition();
    const Size beforeSize = inner->getContentSize();
    caculateCellPos();
    // The container shrinks by the gap while the content stays where it was: its top (vertical) or its left
    // edge keeps its place on screen, as far as the view allows.
    Vec2 kept = isVertical() ? Vec2(0.0f, before.y + (beforeSize.height - inner->getContentSize().height))
                             : Vec2(before.x, 0.0f);
    inner->setPosition(clampToBounds(kept));
    // Puts each cell back at its old spot on screen, even if the clamp moved the container, so
    // that the slide starts from there without a jump.
    for (size_t i = 0; i < m_cellsUsed.size() && i < shown.size(); ++i)
        m_cellsUsed[i]->setPosition(inner->convertToNodeSpace(shown[i]));
    initViewBoarderPos();
}
