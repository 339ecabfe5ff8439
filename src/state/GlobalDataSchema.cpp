#include <algorithm>

#include "data/DBUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "state/GlobalData.h"
#include "state/SaveTableSchema.h"

using namespace engine;

void GlobalData::createDB() {
    std::string path = FileUtils::getInstance()->getWritablePath() + "Save.db";
    std::string reason;
    int code = DBUtil::initDB(path.c_str(), &reason);
    if (!DBUtil::isOpen()) {
        // Progress of this run is then kept for the run only; the unreadable file is left as it is.
        Log::error("DB", "%s cannot be opened (code %d: %s); running on an in-memory database", path.c_str(),
                   code, reason.c_str());
        code = DBUtil::initDB(":memory:", &reason);
        if (!DBUtil::isOpen()) {
            Log::error("DB", "in-memory database cannot be opened (code %d: %s)", code, reason.c_str());
        }
    }

    // A new file gets its whole schema in one commit.
    DBUtil::runInTransaction([] {
        for (const SaveTableDescriptor& table : SaveTableSchema::tables()) {
            if (!DBUtil::tableIsExist(table.name)) {
                DBUtil::createTable(SaveTableSchema::createStatement(table), table.name);
                continue;
            }
            // Names come back only from a table holding a row; an empty table is offered every column, and
            // the ones it has already fail harmlessly as duplicates.
            std::vector<std::string> present;
            DBUtil::GetColName(table.name, present);
            if (present.size() >= table.count + 1) continue;
            for (unsigned i = 0; i < table.count; ++i) {
                const SaveColumnDescriptor& column = table.columns[i];
                if (std::find(present.begin(), present.end(), column.name) == present.end()) {
                    DBUtil::insertColData(SaveTableSchema::addColumnStatement(table, column));
                }
            }
        }
        for (const std::string& index : SaveTableSchema::indexStatements()) DBUtil::createIndex(index);
    });
}
