#pragma once

#include <string>
#include <vector>

#include "data/DBUtil.h"
#include "engine/base/Variant.h"

// A finished save write: the statement and the values for its placeholders, taken from the in-memory row on
// the engine thread, so the I/O thread only runs it and reads no row.
using SaveWrite = DBUtil::Statement;

// The update statement of one save table's row: "update T set c1=?,c2=? where W;". TEXT columns are bound as
// text holding the decimal number, the others as ints, which is what the file has always stored. The
// where-clause's own placeholders take the values the caller appends after the row's.
class SaveRowUpdate {
public:
    SaveRowUpdate(const std::string& table, std::vector<std::string> columns, const std::string& where);
    // Every column of a table that holds one row, in creation order, selected by the row's own "id" (1 in
    // every file the game made; an edited one may hold another).
    static SaveRowUpdate wholeRow(const std::string& table);

    // Every column read with the strict look-up: a missing one raises engine::KeyNotFound.
    SaveWrite fromRow(const engine::VariantMap& row) const;
    // A missing column reads as 0 (empty text for a TEXT column) and is added to the row with that value.
    SaveWrite fromRowFilling(engine::VariantMap& row) const;

    const std::string& sql() const { return m_sql; }

private:
    std::string m_sql;
    std::vector<std::string> m_columns;
    std::vector<bool> m_isText;
    bool m_byOwnId = false;  // the row's "id" follows the columns' values
};
