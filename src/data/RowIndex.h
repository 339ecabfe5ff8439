#pragma once

#include "engine/base/Variant.h"

// Two-level row indexes: outer id text -> (inner id text -> position in the table's rows), the ids written
// as decimal text. Looking up never adds to the index.
class RowIndex {
public:
    // The row at a position, or null when the position is outside the rows or the row is not a map.
    static const engine::VariantMap* rowAt(const engine::VariantList& rows, int position);
    static engine::VariantMap* rowAt(engine::VariantList& rows, int position);

    // The row filed under (outer, inner), or null when the index or the rows lack it.
    static const engine::VariantMap* find(const engine::VariantList& rows, const engine::VariantMap& index,
                                          int outer, int inner);
    static engine::VariantMap* find(engine::VariantList& rows, const engine::VariantMap& index, int outer,
                                    int inner);
};
