#pragma once

#include <string>
#include <vector>

// One column of a save table: the texts used verbatim in the create and add-column statements.
struct SaveColumnDescriptor {
    const char* name;
    const char* type;          // "integer", "TEXT" (decimal epoch seconds) or "int"
    const char* defaultValue;  // the literal written after " DEFAULT "
};

// One save table; its columns in creation order, without "id".
struct SaveTableDescriptor {
    const char* name;
    const SaveColumnDescriptor* columns;
    unsigned count;

    const SaveColumnDescriptor* column(const std::string& columnName) const;
    bool isTextColumn(const std::string& columnName) const;
};

// The thirteen tables of the save database, in the order they are created and migrated. Columns and tables
// are only ever added, so a file written by an older build keeps its rows.
class SaveTableSchema {
public:
    static const std::vector<SaveTableDescriptor>& tables();
    static const SaveTableDescriptor* find(const std::string& name);

    // "create table T (id integer primary key autoincrement,c1 type DEFAULT d,...);"
    static std::string createStatement(const SaveTableDescriptor& table);
    // "alter TABLE T add c type DEFAULT d"
    static std::string addColumnStatement(const SaveTableDescriptor& table,
                                          const SaveColumnDescriptor& column);
    // "CREATE INDEX IF NOT EXISTS ..." for the columns the row writers select by, run at every start so an
    // older file gains them.
    static const std::vector<std::string>& indexStatements();
};
