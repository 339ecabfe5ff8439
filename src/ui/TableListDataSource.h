#pragma once

#include <cstdint>

#include "engine/base/Size.h"

class TableList;
class TableListCell;

// What a TableList asks of the one who owns its rows. It must outlive the table.
class TableListDataSource {
public:
    virtual ~TableListDataSource() = default;

    virtual engine::Size TableListCellSizeForIndex(TableList* table, int64_t index) = 0;
    // Never asked by the table.
    virtual engine::Size TableListCellSizeForTable(TableList* /*table*/) { return engine::Size(); }
    // The cell for the row, filled: one taken back with TableList::dequeueCell, or a new one.
    virtual TableListCell* TableListCellAtIndex(TableList* table, int64_t index) = 0;
    virtual int64_t numberOfCellsInTableList(TableList* table) = 0;
};
