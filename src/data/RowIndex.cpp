/*
 * Finds a table row by two ids: both are turned into decimal text, the nested maps give a
 * position, and rowAt checks that position against the rows.
 */
#include "data/RowIndex.h"

#include <string>

using namespace engine;

namespace {

// The position filed under (outer, inner), or null when either id is not there.
const Variant* positionOf(const VariantMap& index, int outer, int inner) {
    auto byOuter = index.find(std::to_string(outer));
    if (byOuter == index.end()) return nullptr;
    const VariantMap& positions = byOuter->second.asMap();
    auto byInner = positions.find(std::to_string(inner));
    return byInner == positions.end() ? nullptr : &byInner->second;
}

}  // namespace

const VariantMap* RowIndex::rowAt(const VariantList& rows, int position) {
    // The sign is tested before the cast, which would turn -1 into a huge size_t. With 3 rows, 0
    // to 2 pass and 3 gives null.
    if (position < 0 || static_cast<size_t>(position) >= rows.size()) return nullptr;
    const Variant& row = rows[static_cast<size_t>(position)];
    return row.getType() == Variant::Type::Map ? &row.asMap() : nullptr;
}

VariantMap* RowIndex::rowAt(VariantList& rows, int position) {
    // The cast to const rows selects the other overload; without it this one would call itself
    // without end.
    return const_cast<VariantMap*>(rowAt(static_cast<const VariantList&>(rows), position));
}

const VariantMap* RowIndex::find(const VariantList& rows, const VariantMap& index, int outer, int inner) {
    const Variant* at = positionOf(index, outer, inner);
    return at ? rowAt(rows, at->asInt()) : nullptr;
}

VariantMap* RowIndex::find(VariantList& rows, const VariantMap& index, int outer, int inner) {
    return const_cast<VariantMap*>(find(static_cast<const VariantList&>(rows), index, outer, inner));
}
