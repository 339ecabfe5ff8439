/*
 * Checks the GlobalData queries that pick a chapter or an item to send the player to, and the
 * resets of a single restaurant. The query tests put star levels, item levels and the currency
 * straight into the loaded rows and ask at once. The reset test goes the other way: it changes the
 * save file, restarts to load it, and compares the file after the resets.
 */
#include <gtest/gtest.h>

#include <map>

#include "ProgressFixture.h"
#include "engine/base/RandomSource.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {
using Rows = std::vector<std::vector<std::string>>;
using Pair = std::vector<int>;
}  // namespace

// The world's chapters, in row order: 1/1, 1/2, 1/3, 2/1, 2/2 and the Thanksgiving chapter 13/1.
class ProgressQueriesTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        start();
    }

    // One column of every chapter, in row order.
    void setChapters(const char* column, std::vector<int> values) {
        // A failed ASSERT leaves just this helper and the calling test runs on; it keeps the loop
        // from indexing past the rows.
        ASSERT_EQ(values.size(), m_store->chapterRows.size());
        for (size_t i = 0; i < values.size(); ++i) m_store->chapterRows[i].asMap()[column] = values[i];
    }

    // -1 means not owned, other values are the level reached. The look-ups are not checked for
    // null, so the tables must contain these three items.
    void setOwned(int bun, int grill, int lamp) {
        (*m_store->getFoodDatabyid(1, 1001))["materiallv"] = bun;
        (*m_store->getEquipmentDatabyid(1, 2001))["materiallv"] = grill;
        (*m_store->getInteriorDatabyid(1, 10001))["materiallv"] = lamp;
    }
};

TEST_F(ProgressQueriesTest, ChapterQueriesTakeTheFirstQualifyingChapterOfTheRegularShops) {
    struct Case {
        const char* what;
        // One value per chapter in row order. The cases show what qualifies: starlv 0 is unpassed,
        // 0 to 2 lacks three stars, and comact 0 counts for the collect query; -1 qualifies for
        // none of them.
        std::vector<int> starlv, comact;
        Pair unpassed, unThreeStar, collect;
    };
    const Case cases[] = {
        {"first in row order wins",
         {3, 0, 0, -1, -1, -1},
         {-1, -1, -1, -1, -1, -1},
         {1, 2},
         {1, 2},
         {-1, -1}},
        {"one or two stars still count",
         {3, 3, 3, 1, -1, -1},
         {-1, -1, -1, -1, 0, -1},
         {0, 0},
         {2, 1},
         {2, 2}},
        {"the event shop never counts",
         {3, -1, -1, -1, -1, 0},
         {-1, -1, -1, -1, -1, 0},
         {0, 0},
         {-1, -1},
         {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setChapters("starlv", c.starlv);
        setChapters("comact", c.comact);
        // A 0 marks a case with no unpassed chapter, where the query answers with a random one;
        // the next test scripts that draw.
        if (c.unpassed[0] != 0) {
            EXPECT_EQ(m_store->getUnPassshopdata(), c.unpassed);
        }
        EXPECT_EQ(m_store->getUnThreeStarshopdata(), c.unThreeStar);
        EXPECT_EQ(m_store->getCollectshopdata(), c.collect);
    }
}

TEST_F(ProgressQueriesTest, NothingLeftToWinGivesARandomChapterOfAnyShop) {
    // Chapter 13/1 has starlv 0 and still does not count as left to win, yet the random pick may
    // return it. The lowest, middle and highest draws give the first, fourth and last of the six
    // rows.
    setChapters("starlv", {3, 3, 3, 3, -1, 0});
    struct Case {
        int draw;
        Pair chapter;
    };
    const Case cases[] = {
        {0, {1, 1}}, {RandomSource::kRandMax / 2, {2, 1}}, {RandomSource::kRandMax, {13, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        RandomSource::script({c.draw});
        EXPECT_EQ(m_store->getUnPassshopdata(), c.chapter);
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    }
}

// Prices in the world: Bun sg 0/100/200, Grill sg 0/0/300, Lamp sg 0/500; diamonds Bun 0/2/3, Grill 0/5/0,
// Lamp 0/4.
TEST_F(ProgressQueriesTest, TheUpgradeJumpFindsTheFirstOwnedItemWhoseNextLevelCostsTheTargetsCurrency) {
    struct Case {
        int restype;
        int bun, grill, lamp;
        Pair target;
    };
    // The price is that of the current level plus one: restype 1 needs an sg price above 0,
    // restype 0 an sd price above 0. For {1, 2, 1, 1} the bun has no level 3 and the grill goes
    // from 1 to 2 for sg 300, so 2001 is the answer.
    const Case cases[] = {
        {1, 0, 0, 0, {1, 1001}},    // foods come before machines and decorations
        {1, -1, 0, 0, {1, 10001}},  // not owned; the grill's next level is diamonds only
        {1, 2, 1, 1, {1, 2001}},    // the bun is at its top
        {1, 2, 2, 1, {-1, -1}},     // everything at its top
        {0, -1, 2, 0, {1, 10001}}, {0, 0, 1, 0, {1, 1001}},
        {0, 2, 2, 0, {1, 10001}},  {2, 0, 0, 0, {-1, -1}},  // neither currency
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.restype) + " " + std::to_string(c.bun) + " " + std::to_string(c.grill) +
                     " " + std::to_string(c.lamp));
        m_store->getComActData()["restype"] = c.restype;
        setOwned(c.bun, c.grill, c.lamp);
        EXPECT_EQ(m_store->getResJumpshopdata(), c.target);
    }
}

TEST_F(ProgressQueriesTest, ResetsPutOneRestaurantBackToItsStartingValues) {
    sql("update shopdata set shopstatus = 0, profitrebate = 1, profittime = '1772359200', profitduration = "
        "3600, "
        "profitgold = 80;");
    sql("update chapterdata set starlv = 2, newyear = 0, comact = 0;");
    sql("update fooddata set materiallv = 1, newopen = 1;");
    sql("update equipmentdata set materiallv = 2;");
    sql("update interiordata set materiallv = 1, interiorrebate = 1, interiortime = '1772359200';");
    // The statements above changed the file behind the loaded rows, and a restart reads them in.
    // It also destroys the old store, so the new pointer is used from here on.
    stop();
    GlobalData* store = start();

    store->resetFoodData(1);
    store->resetEquipmentData(1);
    store->resetInteriorData(1);
    // The material resets write at once.
    EXPECT_EQ(rows("select shopid, materiallv, newopen from fooddata order by shopid"),
              (Rows{{"1", "-1", "1"}, {"2", "1", "1"}}));
    EXPECT_EQ(value("select materiallv from equipmentdata"), "-1");
    // Just the level goes back to -1; the two columns of the running upgrade keep their values.
    EXPECT_EQ(rows("select materiallv, interiorrebate, interiortime from interiordata"),
              (Rows{{"-1", "1", "1772359200"}}));

    store->resetShopData(1);
    store->resetChapterData(2);
    drain();
    EXPECT_EQ(
        rows("select shopid, shopstatus, profitrebate, profittime, profitduration, profitgold from shopdata "
             "where shopid < 3"),
        (Rows{{"1", "2", "0", "0", "0", "0"}, {"2", "0", "1", "1772359200", "3600", "80"}}));
    // Of restaurant 2's chapters starlv alone is reset, and restaurant 1 keeps its 2 stars.
    EXPECT_EQ(rows("select shopid, chapterid, starlv, newyear, comact from chapterdata where shopid < 3"),
              (Rows{{"1", "1", "2", "0", "0"},
                    {"1", "2", "2", "0", "0"},
                    {"1", "3", "2", "0", "0"},
                    {"2", "1", "-1", "0", "0"},
                    {"2", "2", "-1", "0", "0"}}));
    EXPECT_EQ(store->getChapterDatabyid(2, 1)->at("starlv").asInt(), -1);
    EXPECT_EQ(store->getShopDatabyid(1)->at("shopstatus").asInt(), 2);
}
