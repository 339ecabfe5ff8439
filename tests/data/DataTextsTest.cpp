/*
 * Checks how a text key finds its row in the Language table and how the text is then taken from
 * that row. The first four characters of the key are skipped, whatever they are, and the rest is
 * read as a row number from 1. A miss gives null for the row and an empty string for the text. The
 * column comes from the language set in GlobalData, so that is set before a text is asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "state/GlobalData.h"

using namespace engine;

using DataTextsTest = DataFixture;

TEST_F(DataTextsTest, ATextKeyNamesARowByItsNumberFromOne) {
    std::string json = "[";
    for (int n = 1; n <= 12; ++n) {
        json += (n > 1 ? "," : "");
        json += "{\"name\": \"row" + std::to_string(n) + "\", \"Chinese\": \"zh" + std::to_string(n) + "\"}";
    }
    writeTable("Language", json + "]");
    DataManager* data = readTables({"Language"});
    const VariantList& rows = *data->getTableDatabyName("Language");

    struct Case {
        std::string key;
        int row;  // from 1; 0: nothing
    };
    // The number ends at the first character that does not belong to it, so "text5abc" is row 5; a
    // leading blank, plus sign or zeros do no harm. Numbers below 1, past the 12 rows or too large
    // to hold give nothing. The last key is split into two literals because \05 would be one octal
    // escape, and its length, 6, is passed so that the zero character does not cut it short.
    const Case cases[] = {
        {"text1", 1},
        {"text7", 7},
        {"text007", 7},
        {"abcd7", 7},
        {"TEXT7", 7},
        {"text12", 12},
        {"text13", 0},
        {"text0", 0},
        {"text-3", 0},
        {"textabc", 0},
        {"text", 0},
        {"tex", 0},
        {"", 0},
        {"text 5", 5},
        {"text+5", 5},
        {"text5abc", 5},
        {"text99999999999999999999", 0},
        {"text-99999999999999999999", 0},
        {std::string("text\0"
                     "5",
                     6),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const VariantMap* row = data->getTextDescMapByStrKey(c.key);
        if (!c.row)
            EXPECT_EQ(row, nullptr);
        else
            EXPECT_EQ(row, &rows[c.row - 1].asMap());
    }
    EXPECT_EQ(data->getTextDescMapByStrKey("text2")->at("Chinese").asString(), "zh2");
}

TEST_F(DataTextsTest, TheTextOfAKeyIsItsRowsColumnOfTheCurrentLanguage) {
    writeTable("Language",
               R"([{"Chinese": "zh1", "English": "en1"}, {"Chinese": "zh2"}, {"Chinese": "zh3"}])");
    DataManager* data = readTables({"Language"});
    GlobalData::shareGlobalData()->setcurLanguage("Chinese");
    struct Case {
        const char* key;
        const char* text;
    };
    const Case chinese[] = {{"text2", "zh2"}, {"text3", "zh3"}, {"text4", ""}, {"text0", ""}, {"tx", ""}};
    for (const auto& c : chinese) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(data->getTextDescByStrKey(c.key), c.text);
    }
    // The change takes effect without reading the table again. Row 2 has no English column, so its
    // text is empty and does not fall back to the Chinese one.
    GlobalData::shareGlobalData()->setcurLanguage("English");
    EXPECT_EQ(data->getTextDescByStrKey("text1"), "en1");
    EXPECT_EQ(data->getTextDescByStrKey("text2"), "");
}

TEST_F(DataTextsTest, WithoutALanguageTableNoKeyNamesARow) {
    DataManager* data = readTables({"Language"});
    EXPECT_EQ(data->getTextDescMapByStrKey("text1"), nullptr);
}
