/*
 * Puts fixed offer tables and texts on top of the main map fixture, so that tests can state the
 * expected prizes as plain numbers. SetUp fills the table groups and rewrites part of the language
 * table. The remaining helpers write moments and switches into the save, or build the value a test
 * compares with a view's arguments. A test may set a group again after SetUp, before it enters the
 * map.
 */
#include "mainmap/MapOffersTest.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "data/DateUtils.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace mainmap_test {

using namespace engine;

namespace {

// Amounts grow with the row number, so a display that reads the wrong row shows a wrong number.
// With give 1000 and extra 100, row 7 holds 7000 and 700.
std::string chargePacks(int give, int extra) {
    std::string rows = "[";
    for (int k = 1; k <= 7; ++k) {
        // One operand has to be a std::string, as two character pointers cannot be added. The
        // comma goes before every row but the first, which keeps the array valid JSON.
        rows += (k > 1 ? ", " : "") + std::string(R"({"id": )") + std::to_string(k) +
                R"(, "money": 6, "give": )" + std::to_string(give * k) + R"(, "extra": )" +
                std::to_string(extra * k) + "}";
    }
    return rows + "]";
}

}  // namespace

void MapOffersTest::SetUp() {
    MainMapTest::SetUp();
    // The same three prices come twice with different diamonds (72 and 80 for 6), so the price
    // alone does not tell which row was read.
    setGroup("FailRechargePack",
             R"([{"id": 1, "money": 6, "diamond": 72}, {"id": 2, "money": 12, "diamond": 144},
                 {"id": 3, "money": 30, "diamond": 360}, {"id": 4, "money": 6, "diamond": 80},
                 {"id": 5, "money": 12, "diamond": 160}, {"id": 6, "money": 30, "diamond": 400}])");
    // Only the first row's interval is read.
    setGroup(
        "PreferentialRechargePack",
        R"([{"id": 1, "money": 30, "premoney": 120, "gold": 60000, "diamond": 300, "limit": 1, "percent": 25,
                  "duration": 172800, "interval": 604800},
                 {"id": 2, "money": 68, "premoney": 272, "gold": 0, "diamond": 30, "limit": 1, "percent": 25,
                  "duration": 172800},
                 {"id": 3, "money": 98, "premoney": 392, "gold": 0, "diamond": 0, "limit": 1, "percent": 25,
                  "duration": 172800}])");
    setGroup("DailyRechargePack",
             R"([{"id": 1, "money": 6, "diamond": 90, "limit": 1, "duration": 86400, "interval": 259200},
                 {"id": 2, "money": 12, "diamond": 180, "limit": 1, "duration": 86400, "interval": 259200},
                 {"id": 3, "money": 30, "diamond": 450, "limit": 1, "duration": 86400, "interval": 259200}])");
    setGroup("ChristmasActivity",
             R"([{"id": 1, "money": 30, "gold": 30000, "diamond": 300}, {"id": 2, "money": 30, "gold": 0,
                 "diamond": 30}, {"id": 3, "money": 30, "gold": 0, "diamond": 0}, {"id": 4, "money": 6,
                 "gold": 500}])");
    setGroup(
        "NewYearActivity",
        R"([{"id": 1, "money": 30, "gold": 30000, "diamond": 300, "RedPackageNum": 10, "RedPackageType": 3},
                 {"id": 2, "money": 30, "gold": 0, "diamond": 30}, {"id": 3, "money": 30, "gold": 0,
                 "diamond": 0}])");
    setGroup("RedeemCode", R"([{"gold": 500, "diamond": 20}, {"gold": 0, "diamond": 20}])");
    setGroup("PigStorage", R"([{"money": 30, "diamond": 300}, {"money": 68, "diamond": 120}])");
    setGroup("sprintactivity",
             R"([{"customer": 50, "order": 30, "earn": 10000, "gold": 3000, "diamond": 30},
                 {"customer": 100, "order": 60, "earn": 20000, "gold": 6000, "diamond": 60},
                 {"customer": 150, "order": 90, "earn": 30000, "gold": 9000, "diamond": 90}])");
    setGroup("dorbuygold", chargePacks(1000, 100));
    setGroup("dorbuydiamond", chargePacks(10, 1));
    setGroup("yiyuan", R"([{"diamond": 60}])");

    editTable("Language", [](rapidjson::Document& rows) {
        auto& allocator = rows.GetAllocator();
        for (auto& row : rows.GetArray()) {
            const std::string key = row["name"].GetString();
            // Skips the four letters of "text": "text1012" gives 1012. Keys need at least four
            // characters; one without digits after them gives 0, which is in no range below, and
            // its row stays as it is.
            const int number = std::atoi(key.c_str() + 4);
            const bool goal = (number >= 1012 && number <= 1017) || (number >= 1043 && number <= 1046) ||
                              (number >= 1049 && number <= 1051);
            const bool countdown = number == 1018 || number == 1025 || number == 1032;
            if (!goal && !countdown) continue;
            // The text lives for one pass only, so SetString gets the allocator and copies it into
            // the document. Both languages get the same text, which keeps expectations independent
            // of the language set.
            const std::string text = goal ? key + " %d" : key;
            for (const char* language : {"Chinese", "English"})
                row[language].SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()),
                                        allocator);
            if (countdown) row["Type"].SetString("describe");
        }
    });
}

void MapOffersTest::openDiscountNow() {
    const int64_t now = DateUtils::getCurrentTime();
    const VariantMap today = DateUtils::getCurTime();
    setColumn("activitydata", "Discountopenyear", today.at("year"));
    setColumn("activitydata", "Discountopenmonth", today.at("month"));
    setMoment("activitydata", "Discountopentime1", now - 60);
    // Twenty days, or 1728000 seconds, which can fall into the next month while the stored year
    // and month stay today's.
    setMoment("activitydata", "Discountopentime2", now + 20 * 86400);
    setColumn("activitydata", "DiscountActivitystatus", Variant(1));
}

void MapOffersTest::setMoment(const std::string& table, const std::string& column, int64_t moment) {
    // Kept as decimal text, which holds the whole 64-bit range.
    setColumn(table, column, Variant(std::to_string(moment)));
}

// Tests compare view arguments as a whole, so the entry holds these two keys and no others.
Variant MapOffersTest::prize(int type, int amount) {
    VariantMap entry;
    entry["type"] = type;
    entry["num"] = amount;
    return Variant(entry);
}

}  // namespace mainmap_test
