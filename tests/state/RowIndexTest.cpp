/*
 * Checks how GlobalData finds a row by a pair of ids. The tests fill the row lists in memory; the
 * first look-up of a kind builds an index from ids to positions in the list, and later look-ups
 * reuse it. The guide index is the exception and needs an explicit build. Rows must therefore be
 * in place before the first look-up.
 */
#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {
VariantMap row(std::initializer_list<VariantMap::value_type> columns) {
    return VariantMap(columns);
}
}  // namespace

class RowIndexTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        store = GlobalData::shareGlobalData();
        // Shop 1 holds chapter 2 twice; the later row must never be found.
        store->chapterRows = {
            row({{"shopid", 1}, {"chapterid", 1}, {"starlv", 3}}),
            row({{"shopid", 1}, {"chapterid", 2}, {"starlv", 1}}),
            row({{"shopid", 1}, {"chapterid", 2}, {"starlv", 0}}),
            row({{"shopid", 2}, {"chapterid", 1}, {"starlv", -1}}),
        };
        store->foodRows = {
            row({{"shopid", 1}, {"materialid", 1001}, {"materiallv", 0}}),
            row({{"shopid", 2}, {"materialid", 1001}, {"materiallv", 4}}),
            row({{"shopid", -1}, {"materialid", -1}, {"materiallv", 9}}),
        };
        store->guideRows = {row({{"shopid", 0}, {"chapterid", 1}, {"status", 1}})};
    }

    GlobalData* store = nullptr;
};

TEST_F(RowIndexTest, LookUpsFindTheFirstRowOfAPairAndNothingElse) {
    struct Case {
        const char* what;
        VariantMap* found;
        int expectedStar;  // -100: nothing found
    };
    // The look-ups run while this array is being built, before the loop starts. -100 stands for
    // nothing found because -1 is a real star value here.
    const Case cases[] = {
        {"a chapter", store->getChapterDatabyid(1, 1), 3},
        {"a repeated chapter gives its first row", store->getChapterDatabyid(1, 2), 1},
        {"a chapter the shop does not hold", store->getChapterDatabyid(1, 999), -100},
        {"another shop's chapter", store->getChapterDatabyid(2, 1), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expectedStar == -100) {
            EXPECT_EQ(c.found, nullptr);
        } else {
            ASSERT_NE(c.found, nullptr);
            EXPECT_EQ(c.found->at("starlv").asInt(), c.expectedStar);
        }
    }
    // Equal addresses mean that a change made through the result changes the stored row and not a
    // copy.
    EXPECT_EQ(store->getChapterDatabyid(1, 2), &store->chapterRows[1].asMap()) << "the stored row itself";
    // A shop missing from the chapter index throws, while a missing chapter of a known shop gives
    // null, as 999 did above.
    EXPECT_THROW(store->getChapterDatabyid(15, 1), KeyNotFound);
}

TEST_F(RowIndexTest, MaterialLookUpsTellShopsApartAndKeepNegativeIds) {
    EXPECT_EQ(store->getFoodDatabyid(1, 1001), &store->foodRows[0].asMap());
    EXPECT_EQ(store->getFoodDatabyid(2, 1001), &store->foodRows[1].asMap());
    EXPECT_EQ(store->getFoodDatabyid(-1, -1), &store->foodRows[2].asMap());
    // The index is keyed by shop id and then by material id, both as text, and holds the row's
    // position: -1/-1 is the third row, so 2.
    EXPECT_EQ(store->foodDataIndex.at("-1").asMap().at("-1"), Variant(2));
    EXPECT_EQ(store->getFoodDatabyid(1, 1002), nullptr);
    EXPECT_EQ(store->getFoodDatabyid(7, 1001), nullptr) << "a shop without foods gives nothing";
    EXPECT_EQ(store->getMaterialDatabyNameAndId("food", 2, 1001), &store->foodRows[1].asMap());
    EXPECT_EQ(store->getMaterialDatabyNameAndId("foods", 2, 1001), nullptr);
}

TEST_F(RowIndexTest, IndexesAreBuiltOnceAndTheGuideIndexOnlyByTheLoading) {
    EXPECT_EQ(store->getGuideDataById(0, 1), nullptr) << "the guide look-up does not build";
    store->initDBGuideKeyData();
    EXPECT_EQ(store->getGuideDataById(0, 1), &store->guideRows[0].asMap());

    // This look-up builds the food index. It has to come before the push_back, or the new row
    // would be indexed too.
    ASSERT_NE(store->getFoodDatabyid(1, 1001), nullptr);
    // A row added after the build stays unindexed: the builder leaves a filled index alone.
    store->foodRows.push_back(Variant(row({{"shopid", 3}, {"materialid", 1}})));
    store->initDBMaterialKeyData(store->foodRows, store->foodDataIndex);
    EXPECT_EQ(store->getFoodDatabyid(3, 1), nullptr);
}

TEST_F(RowIndexTest, AchievementIndexesListEveryRowOfAPairAndTheFirstCounter) {
    store->achieveRows = {
        row({{"achieveid", 10}, {"type", 2}, {"subtype", 0}, {"receive", 0}}),
        row({{"achieveid", 11}, {"type", 2}, {"subtype", 0}, {"receive", 0}}),
        row({{"achieveid", 12}, {"type", 3}, {"subtype", 1}, {"receive", 0}}),
    };
    store->achieveValueRows = {
        row({{"type", 2}, {"subtype", 0}, {"value", 5}}),
        row({{"type", 2}, {"subtype", 0}, {"value", 6}}),
    };
    ASSERT_NE(store->getAchieveDataById(2, 0), nullptr);
    // Positions, not rows: the pair 2/0 is held by the first two achievements.
    EXPECT_EQ(*store->getAchieveDataById(2, 0), (VariantList{Variant(0), Variant(1)}));
    EXPECT_EQ(store->getAchieveDataById(2, 1), nullptr);
    // The id is searched among the rows of the given pair, so 12, stored under 3/1, is not found
    // through 2/0.
    EXPECT_EQ(store->getAchieveDatabyIdandType(11, 2, 0), &store->achieveRows[1].asMap());
    EXPECT_EQ(store->getAchieveDatabyIdandType(12, 2, 0), nullptr) << "another pair's achievement";
    EXPECT_EQ(store->getAchieveValuebyIdandType(2, 0), &store->achieveValueRows[0].asMap());
    EXPECT_EQ(store->getAchieveValuebyIdandType(3, 1), nullptr);
}
