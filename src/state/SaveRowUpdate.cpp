/*
 * Builds an update statement for one table row once, then pairs it with values from any row of
 * that table. The constructor fixes the SQL text and each column's binding kind in m_columns
 * order, and fromRow and fromRowFilling must push values in that same order because the
 * placeholders are positional.
 */
#include "state/SaveRowUpdate.h"

#include "state/SaveTableSchema.h"

using namespace engine;

// For taskdata with columns taskid and taskstatus and where "id = ?" this gives "update taskdata
// set taskid=?,taskstatus=? where id = ?;". A table or column the schema does not know is not an
// error here: its values are bound as ints.
SaveRowUpdate::SaveRowUpdate(const std::string& table, std::vector<std::string> columns,
                             const std::string& where)
    : m_columns(std::move(columns)) {
    const SaveTableDescriptor* schema = SaveTableSchema::find(table);
    m_sql = "update " + table + " set ";
    for (size_t i = 0; i < m_columns.size(); ++i) {
        m_sql += (i ? "," : "") + m_columns[i] + "=?";
        m_isText.push_back(schema && schema->isTextColumn(m_columns[i]));
    }
    m_sql += " where " + where + ";";
}

SaveRowUpdate SaveRowUpdate::wholeRow(const std::string& table) {
    std::vector<std::string> names;
    const SaveTableDescriptor* schema = SaveTableSchema::find(table);
    for (unsigned i = 0; schema && i < schema->count; ++i) names.emplace_back(schema->columns[i].name);
    SaveRowUpdate update(table, std::move(names), "id = ?");
    update.m_byOwnId = true;
    return update;
}

namespace {
// Looks the id up without inserting it, so a row lacking one is left unchanged and addresses id 1.
int ownId(const VariantMap& row) {
    auto id = row.find("id");
    return id == row.end() ? 1 : id->second.asInt();
}
}  // namespace

SaveWrite SaveRowUpdate::fromRow(const VariantMap& row) const {
    SaveWrite write{m_sql, {}};
    // Two spare slots leave room for where-clause values, the row's own id here or those the
    // caller appends, without a reallocation.
    write.values.reserve(m_columns.size() + 2);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Variant& value = row.at(m_columns[i]);
        write.values.push_back(m_isText[i] ? Variant(value.asString()) : Variant(value.asInt()));
    }
    if (m_byOwnId) write.values.emplace_back(ownId(row));
    return write;
}

SaveWrite SaveRowUpdate::fromRowFilling(VariantMap& row) const {
    SaveWrite write{m_sql, {}};
    write.values.reserve(m_columns.size() + 2);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        // operator[] inserts a missing column, which is why this variant needs a mutable row.
        const Variant& value = row[m_columns[i]];
        write.values.push_back(m_isText[i] ? Variant(value.asString()) : Variant(value.asInt()));
    }
    if (m_byOwnId) write.values.emplace_back(ownId(row));
    return write;
}
