/*
 * Checks how DataManager turns a JSON table file into stored rows. A test writes the file, takes a
 * fresh manager from restart, calls readDataFromFile and looks at the result through
 * getTableDatabyName. The tests cover which keys and values a row keeps, what is answered and
 * logged for malformed files, that pointers to stored rows stay good as more is read, and how a
 * name without accepted keys behaves. The fresh manager matters because a later read does not
 * replace a table once it is stored.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "DataFixture.h"
#include "data/ConfigTableKeys.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {
// Makes one list value out of the items. With this and the map helper, nested expectations spell
// out whether braces mean a list or a record, even when they are empty.
Variant list(std::initializer_list<Variant> items) {
    return Variant(VariantList(items));
}
Variant map(std::initializer_list<VariantMap::value_type> items) {
    return Variant(VariantMap(items));
}
}  // namespace

using DataTableReaderTest = DataFixture;

// Each case is one file of one row: what the row keeps, at every depth, and what its values become.
TEST_F(DataTableReaderTest, RowsKeepOnlyTheirTablesKeysAndConvertEveryValue) {
    // The accepted names depend on the table and hold inside nested records too: within "lv", food
    // keeps "sp" and drops "time", while facility does the opposite. A key that is not accepted
    // takes its whole value along, so in the level row "extra" vanishes together with the records
    // inside it.
    struct Case {
        const char* table;
        const char* row;
        Variant expected;
    };
    // True, false and null become empty values, and so do integers outside 32 bits, such as
    // 2147483648. A number written with a point or an exponent becomes a decimal, 7.0 and 1e2
    // included. A string ends at an embedded zero character, and of a key given twice the first
    // value stays. The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit a
    // 32-bit int, so negating that literal would give a wider type.
    const Case cases[] = {
        // filtering at the top and inside nested records
        {"food", R"({"ID": 7, "sid": 1, "price": 3})", map({{"ID", 7}, {"sid", 1}})},
        {"food", R"({"ID": 1, "lv": [{"sp": 5, "time": 2, "bogus": 1}]})",
         map({{"ID", 1}, {"lv", list({map({{"sp", 5}})})}})},
        {"facility", R"({"lv": [{"time": 2, "num": 3, "sp": 1}]})",
         map({{"lv", list({map({{"time", 2}, {"num", 3}})})}})},
        {"adorn", R"({"ID": 3, "sflag": 0, "lv": [{"pt": 600, "sflag": 1}]})",
         map({{"ID", 3}, {"lv", list({map({{"pt", 600}})})}})},
        {"continuousconfig", R"({"name": "Tiger", "configuration": [{"gold": 1, "Coupon": 2, "ID": 3}]})",
         map({{"name", "Tiger"}, {"configuration", list({map({{"gold", 1}, {"Coupon", 2}})})}})},
        {"level", R"({"sid": 1, "rules": [{"pn": 2, "extra": [{"mx": 1, "q": 0}]}], "name": "x"})",
         map({{"sid", 1}, {"rules", list({map({{"pn", 2}})})}})},
        {"dailytask",
         R"({"Date": {"Year": 2026, "Month": 3, "Day": 14, "Hour": 6}, "configuration": [{"Taskid": 1, "id": 9}]})",
         map({{"Date", map({{"Year", 2026}, {"Month", 3}, {"Day", 14}})},
              {"configuration", list({map({{"Taskid", 1}})})}})},
        // exact names, case included
        {"food", R"({"id": 1, "ID": 2, "Sid": 3})", map({{"ID", 2}})},
        {"role", R"({"id": 1, "ID": 2})", map({{"id", 1}})},
        {"Language", R"({"Japanses": "a", "Japanese": "b", "chinese": "c"})", map({{"Japanses", "a"}})},
        {"food", R"({"ID": 1, "ID": 2})", map({{"ID", 1}})},
        // values
        {"food", R"({"ID": true, "sid": false, "key": null})",
         map({{"ID", Variant()}, {"sid", Variant()}, {"key", Variant()}})},
        {"food", R"({"ID": 3000000000, "sid": 2147483648, "lv": -2147483649})",
         map({{"ID", Variant()}, {"sid", Variant()}, {"lv", Variant()}})},
        {"food", R"({"ID": 2147483647, "sid": -2147483648})",
         map({{"ID", 2147483647}, {"sid", -2147483647 - 1}})},
        {"food", R"({"ID": 7, "sp": 2.5, "wt": 1e2, "at": 7.0})",
         map({{"ID", 7}, {"sp", 2.5}, {"wt", 100.0}, {"at", 7.0}})},
        {"food", R"({"ID": "7", "name": "ab\u0000cd"})", map({{"ID", "7"}, {"name", "ab"}})},
        {"food", R"({"at": [[1, 2], [], [3.5, "x", null]]})",
         map({{"at", list({list({1, 2}), list({}), list({3.5, "x", Variant()})})}})},
        {"food", R"({"scale": {}, "img": {"pic": "a.png", "nope": 1}})",
         map({{"scale", map({})}, {"img", map({{"pic", "a.png"}})}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.row);
        writeTable(c.table, std::string("[") + c.row + "]");
        // Several cases use the same table name, so each one needs a manager that has not stored
        // it yet.
        DataManager* data = restart();
        ASSERT_TRUE(data->readDataFromFile(c.table));
        const VariantList* rows = data->getTableDatabyName(c.table);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ((*rows)[0], c.expected) << (*rows)[0].describe();
        EXPECT_EQ((*rows)[0].getType(), Variant::Type::Map);
    }
}

// Rows mostly name their columns in one order; rows that change it, skip a column, nest records with keys
// of their own or repeat a key in between keep exactly what one row alone keeps.
TEST_F(DataTableReaderTest, RowsThatChangeTheirColumnsOrderReadAsAloneInTheFile) {
    // The fourth row gives "sid" twice, with nested records in between, one of which has an "ID"
    // of its own. The outer row keeps ID 7 and its first sid, 8, and the nested 9 stays inside
    // "lv".
    writeTable("food", R"([
        {"ID": 1, "sid": 2, "lv": [{"sp": 5, "time": 2}], "pic": "a"},
        {"ID": 3, "sid": 4, "lv": [{"time": 1, "sp": 6}], "pic": "b"},
        {"sid": 5, "ID": 6, "pic": "c"},
        {"ID": 7, "bogus": 0, "sid": 8, "lv": [{"sp": 1, "ID": 9}, {"sp": 2}], "sid": 10},
        {"pic": "d", "lv": [], "ID": 11, "sid": 12}
    ])");
    DataManager* data = restart();
    ASSERT_TRUE(data->readDataFromFile("food"));
    const VariantList* rows = data->getTableDatabyName("food");
    ASSERT_NE(rows, nullptr);
    const Variant expected[] = {
        map({{"ID", 1}, {"sid", 2}, {"lv", list({map({{"sp", 5}})})}, {"pic", "a"}}),
        map({{"ID", 3}, {"sid", 4}, {"lv", list({map({{"sp", 6}})})}, {"pic", "b"}}),
        map({{"sid", 5}, {"ID", 6}, {"pic", "c"}}),
        map({{"ID", 7}, {"sid", 8}, {"lv", list({map({{"sp", 1}, {"ID", 9}}), map({{"sp", 2}})})}}),
        map({{"pic", "d"}, {"lv", list({})}, {"ID", 11}, {"sid", 12}}),
    };
    // The count is asserted and not merely expected, so the loop below cannot index past the
    // stored rows.
    ASSERT_EQ(rows->size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ((*rows)[i], expected[i]) << i << (*rows)[i].describe();
}

TEST_F(DataTableReaderTest, FileShapesAndBrokenFiles) {
    struct Case {
        const char* content;  // null: no file at all
        // What readDataFromFile returns. It is also true for valid JSON that is no list, where no
        // table gets stored, so true does not promise rows.
        bool answer;
        int rows;            // -1: no table stored
        const char* logged;  // a fragment of the one log line, or null for none
    };
    // Error offsets count from 0. The text that breaks off after the comma is 11 characters long,
    // so its error is at the end, 11; in the next one the word junk begins at 11.
    const Case cases[] = {
        {"[]", true, 0, "food.json: the table has no rows"},
        // rows that are no records would read as rows without keys
        {"[1, 2]", false, -1, "food.json: row 0 is not a record, the table is malformed"},
        {"[{\"ID\": 1}, null]", false, -1, "food.json: row 1 is not a record, the table is malformed"},
        {"[[{\"ID\": 1}]]", false, -1, "food.json: row 0 is not a record"},
        {"[{\"sid\": 1, \"ID\": 1}, {\"sid\": 1, \"ID\": 2}]", true, 2, nullptr},
        {"{\"ID\": 1}", true, -1, "not a list of rows"},
        {"42", true, -1, "not a list of rows"},
        {"[{\"ID\": 1},", false, -1, "food.json: JSON parse error at offset 11"},
        {"[{\"ID\": 1} junk]", false, -1, "food.json: JSON parse error at offset 11"},
        {"", false, -1, "food.json: JSON parse error at offset 0"},
        {nullptr, false, -1, "food.json: file not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        if (c.content)
            writeTable("food", c.content);
        else
            std::remove(m_dir.file("res/AllRes/Data/food.json").c_str());
        // The restart comes before the capture, so just the lines logged by reading and by the key
        // set-up are counted.
        DataManager* data = restart();
        Log::startCapture();
        EXPECT_EQ(data->readDataFromFile("food"), c.answer);
        // This runs even if no table was stored, and it must log nothing more, since the checks
        // below allow for one line at most.
        data->initTableDataKey("food");
        auto lines = Log::stopCapture();
        const VariantList* rows = data->getTableDatabyName("food");
        if (c.rows < 0)
            EXPECT_EQ(rows, nullptr);
        else
            ASSERT_EQ(rows->size(), static_cast<size_t>(c.rows));
        if (c.logged) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
            // A backward search from position 0 can match at the very start alone, so this tests
            // for a prefix.
            EXPECT_EQ(lines[0].rfind("Assets: ", 0), 0u) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty());
        }
        // An absent table reads as one without rows everywhere else: no look-up fails on it.
        EXPECT_EQ(data->getFoodData(1, 2) != nullptr, c.rows == 2);
        // Even those two rows have no name, so there is nothing to show in any case, and that
        // gives null, not an empty list.
        EXPECT_EQ(data->getShopFoodShowByid(1), nullptr);
    }
}

TEST_F(DataTableReaderTest, NestingFarBeyondAnyTableIsRefusedWithoutExhaustingTheStack) {
    // The brackets balance, so depth alone is the reason for the refusal: 200001 lists, one inside
    // the other.
    const std::string deep = "[" + std::string(200000, '[') + std::string(200000, ']') + "]";
    writeTable("food", deep);
    // Three lists within one another inside a row are ordinary data and must still be accepted.
    writeTable("role", R"([{"id": 1, "play": [[[{"key": "walk"}]]]}])");
    DataManager* data = restart();
    Log::startCapture();
    EXPECT_FALSE(data->readDataFromFile("food"));
    EXPECT_TRUE(Log::capturedContains("food.json: nested deeper than"));
    Log::stopCapture();
    EXPECT_EQ(data->getTableDatabyName("food"), nullptr);
    // The same document then reads the next file normally.
    EXPECT_TRUE(data->readDataFromFile("role"));
    EXPECT_EQ(
        data->getRoleData(1)->at("play").asList()[0].asList()[0].asList()[0].asMap().at("key").asString(),
        "walk");
}

TEST_F(DataTableReaderTest, TheFirstStoredRowsStayAndRowAccessHandsOutTheStoredList) {
    writeTable("role", R"([{"id": 1}, {"id": 2}])");
    DataManager* data = restart();
    ASSERT_TRUE(data->readDataFromFile("role"));
    data->initTableDataKey("role");
    const VariantList* first = data->getTableDatabyName("role");
    ASSERT_NE(first, nullptr);
    // The address of the first row is kept as well, to notice if the list stays but its elements
    // move.
    const Variant* firstRow = &(*first)[0];

    // The file now holds a single row with id 9. Reading it again answers true but leaves the two
    // stored rows in place, so pointers handed out earlier stay good.
    writeTable("role", R"([{"id": 9}])");
    EXPECT_TRUE(data->readDataFromFile("role"));
    EXPECT_EQ(data->getTableDatabyName("role"), first);
    EXPECT_EQ(first->size(), 2u);
    EXPECT_EQ(&(*data->getTableDatabyName("role"))[0], firstRow);
    EXPECT_EQ(data->getRoleData(1), &firstRow->asMap());

    // Reading more tables moves nothing already handed out.
    writeTable("food", R"([{"ID": 1}])");
    writeTable("guide", R"([])");
    data->readDataFromFile("food");
    data->readDataFromFile("guide");
    EXPECT_EQ(data->getTableDatabyName("role"), first);
    // Language has not been read by this manager, so its table is absent, unlike guide below,
    // which was read and has no rows.
    EXPECT_EQ(data->getTableLanguageDatabyName(), nullptr);

    // A table without rows answers its empty list, the same one each time.
    const VariantList* guide = data->getTableDatabyName("guide");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->empty());
    EXPECT_EQ(data->getTableDatabyName("guide"), guide);
}

TEST_F(DataTableReaderTest, NamesOutsideTheTwelve) {
    // The bare 5 is stored as a row here, whereas in a food file an element that is no record
    // makes the whole table malformed.
    writeTable("extra", R"([{"ID": 1, "name": "x"}, 5])");
    DataManager* data = restart();
    EXPECT_EQ(data->getTableDatabyName("extra"), nullptr);
    EXPECT_EQ(data->getCurAnalyzeConfigdata(), nullptr);
    ASSERT_TRUE(data->readDataFromFile("extra"));
    // Reading a name without accepted keys leaves this null, even though the read succeeded.
    EXPECT_EQ(data->getCurAnalyzeConfigdata(), nullptr);
    const VariantList* rows = data->getTableDatabyName("extra");
    ASSERT_NE(rows, nullptr);
    // No accepted-key list: objects keep nothing, other values convert as usual.
    EXPECT_EQ((*rows)[0], Variant(VariantMap{}));
    EXPECT_EQ((*rows)[1], Variant(5));
    EXPECT_EQ(data->getTableDatabyName("food"), nullptr);
    // The test writes no food file and does not check the answer. What counts is that food's key
    // list, with its 28 entries, is the current one afterwards.
    data->readDataFromFile("food");
    ASSERT_NE(data->getCurAnalyzeConfigdata(), nullptr);
    EXPECT_EQ(data->getCurAnalyzeConfigdata()->count, 28);
}
