/*
 * Steps the tea maker by hand in ticks of 0.2 s and checks when cups finish, how progress is
 * drawn, how many places open, and what picking and delivering a cup change. A test builds a
 * maker, starts it with actionMachine and then calls updateProcess; the places brew one after
 * another. Results are read from the slot records and from named layout nodes. The static picture
 * helpers are checked without a maker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/cake/CakeKeepHot.h"
#include "restaurants/cake/CakeTeaTable.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kCake = 8;
constexpr int kMaker = 2058;
constexpr int kTea = 1165;
constexpr int kCup = 1166;
constexpr float kTick = 0.2f;

}  // namespace

// The tea maker on the sample tree's layout. The tea (1165, "wt" 6, "upid" 1166) waits 5 s at level 0
// ("time" 1, "num" 3), 2 s at level 1 ("time" 4, "num" 2) and 3 s at level 2 ("time" 3, "num" 5).
class CakeTeaTableTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kCake;
        tables.food = R"([{"sid": 8, "ID": 1165, "name": "Tea", "did": 2058, "ct": 1, "wt": 6, "upid": 1166},
            {"sid": 8, "ID": 1166, "name": "Cup of tea", "did": 2058, "ct": 2}])";
        // The wait is the tea's "wt" less the level's "time": 6 - 1 = 5 s, 6 - 4 = 2 s and 6 - 3 =
        // 3 s. The "num" of 5 deliberately exceeds the three places in the layout.
        tables.facility = R"([{"sid": 8, "ID": 2058, "name": "Tea maker",
            "lv": [{"time": 1, "num": 3}, {"time": 4, "num": 2}, {"time": 3, "num": 5}]}])";
        tables.compose = R"([{"sid": 8, "psid": 1166, "hecheng": [1166]}])";
        tables.sampleFiles = {"res/GameScene/Scene/CakeScene/CakeTeaTable/CakeTeaTable.csb.json",
                              "res/AllRes/Picture/Gameshop/8/Gameshop8.plist.json",
                              "res/AllRes/Picture/Material/8/Material8.plist.json"};
        for (const char* sound : {"Make_Tea", "foodripe1", "Cup_pickUp"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kMaker};
        tables.foods = {kTea, kCup};
        return tables;
    }

    // Adds a maker without removing an earlier one, so a test that builds in a loop has to take
    // its own maker out at the end of each round.
    CakeTeaTable* build(int level = 0) {
        setEquipmentLevel(kMaker, level);
        return place(CakeTeaTable::create(kCake, 1, kMaker));
    }
    static ImageView* cup(CakeTeaTable* maker, int slot) {
        return maker->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    static Node* node(CakeTeaTable* maker, const std::string& name) {
        return UiManager::GetChildByName(maker, name);
    }
    // In these tests 1 is a place that is brewing and 2 one whose cup is finished. The slot must
    // be an open one, as locked places have no record.
    static int status(CakeTeaTable* maker, int slot) {
        return maker->getSlotData().at(static_cast<size_t>(slot)).asMap().at("status").asInt();
    }
    // How many progress pictures show.
    static int progress(CakeTeaTable* maker) {
        // Counts visible pictures without checking their order, so a gap in the row would not be
        // noticed here.
        int shown = 0;
        for (int k = 1; k <= 14; ++k)
            shown += node(maker, "load_Image" + std::to_string(k))->isVisible() ? 1 : 0;
        return shown;
    }
    // Ticks until the first cup is finished; the progress after each tick goes to counts.
    static int ticksToFinish(CakeTeaTable* maker, std::vector<int>* counts = nullptr) {
        // The limit of 100 ticks is 20 s, well past the longest wait of 5 s. A maker that never
        // finishes gives -1 and a failed comparison instead of an endless loop.
        for (int tick = 1; tick <= 100; ++tick) {
            maker->updateProcess(kTick);
            // Returning before the push keeps the finishing tick out of counts, because the
            // progress is already hidden by then. Finishing at tick 10 therefore leaves 9 entries.
            if (status(maker, 0) == 2) return tick;
            if (counts) counts->push_back(progress(maker));
        }
        return -1;
    }
};

TEST_F(CakeTeaTableTest, TheCountdownInSinglePrecisionDecidesTheFinishingTick) {
    struct Case {
        int level;
        const char* guide;
        int finishing;
    };
    // On paper 5 s is 25 ticks of 0.2 s, yet 26 are expected, while 2 s and 3 s finish at exactly
    // 10 and 15. Rounding in the repeated float steps decides whether one more tick is needed, so
    // computing in double could shift these numbers. The tutorial key cuts level 0 from 26 ticks
    // to 6.
    for (const Case& c : {Case{1, "", 10}, Case{0, "", 26}, Case{2, "", 15}, Case{0, "Gt8_5_1", 6}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " " + c.guide);
        setGuide(c.guide);
        CakeTeaTable* maker = build(c.level);
        maker->actionMachine();
        EXPECT_EQ(soundOf(maker->getSlotData()[0].asMap().at("audioid").asInt()), "voice/Make_Tea");
        std::vector<int> counts;
        EXPECT_EQ(ticksToFinish(maker, &counts), c.finishing);
        if (c.level == 1 && !*c.guide) {
            ASSERT_EQ(counts.size(), 9u);
            // The counts run one tick ahead of the elapsed time. After the first tick 0.4 of 2 s
            // times 14 is 2.8, shown as 2; after the third 0.8 of 2 s gives 5.6, shown as 5; the
            // ninth already reaches all 14.
            EXPECT_EQ(counts[0], 2);
            EXPECT_EQ(counts[1], 4);
            EXPECT_EQ(counts[2], 5);
            EXPECT_EQ(counts[8], 14);
        }
        // Finished: the cup shows as the tea's next stage with its steam, the progress is gone and the next
        // slot brews.
        EXPECT_TRUE(cup(maker, 0)->isVisible());
        EXPECT_EQ(cup(maker, 0)->getTag(), kCup);
        EXPECT_EQ(progress(maker), 0);
        EXPECT_EQ(status(maker, 1), 1);
        maker->removeFromParent();
    }
}

TEST_F(CakeTeaTableTest, AMakingOfNoLengthShowsEveryProgressPicture) {
    // A whole wait of zero or less can't be divided into shares, so the full count is expected. In
    // the last call the wait is valid but overrun by 0.2 s, and the result must stay at 14.
    EXPECT_EQ(CakeTeaTable::picturesMade(0.0f, -0.2f, kTick, 14), 14);
    EXPECT_EQ(CakeTeaTable::picturesMade(-1.0f, -1.2f, kTick, 14), 14);
    EXPECT_EQ(CakeTeaTable::picturesMade(2.0f, -0.2f, kTick, 14), 14);
}

TEST_F(CakeTeaTableTest, OnlyTheFirstNumPlacesAreOpenAndAtMostThree) {
    struct Case {
        int level;
        int open;
        bool logged;
    };
    for (const Case& c : {Case{1, 2, false}, Case{2, 3, true}, Case{-1, 0, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Log::stopCapture();
        // Capturing starts afresh for each build. Otherwise the message from level 2, which asks
        // for 5 places and gets 3, could still be found in the case after it.
        Log::startCapture();
        CakeTeaTable* maker = build(c.level);
        EXPECT_EQ(Log::capturedContains("slots asked"), c.logged);
        EXPECT_EQ(maker->getOperateMaterialImgVec()->size(), static_cast<size_t>(c.open));
        EXPECT_EQ(maker->getCollisionVec()->size(), static_cast<size_t>(c.open));
        EXPECT_EQ(maker->getSlotData().size(), static_cast<size_t>(c.open));
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(node(maker, "Lock_Image" + std::to_string(n))->isVisible(), n > c.open);
            Node* picture = node(maker, "Material_Image" + std::to_string(n));
            EXPECT_FALSE(picture->isVisible());
            // An open place carries the tea's tag even while its picture is hidden, so the tag
            // alone doesn't tell that a cup is ready.
            EXPECT_EQ(picture->getTag(), n > c.open ? -1 : kTea);
        }
        // The locked places are never filled.
        maker->actionMachine();
        // These 20 s cover the slowest case here, three cups of 3 s each, so each open place must
        // have finished.
        for (int tick = 0; tick < 100; ++tick) maker->updateProcess(kTick);
        for (int slot = 0; slot < c.open; ++slot) EXPECT_EQ(status(maker, slot), 2);
        for (int n = c.open + 1; n <= 3; ++n)
            EXPECT_FALSE(node(maker, "Material_Image" + std::to_string(n))->isVisible());
        maker->removeFromParent();
    }
}

TEST_F(CakeTeaTableTest, APickParksOnlyItsPlaceAndADeliveryStartsAgainFromTheWholeWait) {
    CakeTeaTable* maker = build(1);
    maker->actionMachine();
    // Two cups of 2 s brewed in turn need 10 ticks each, so both are ready after 20 and nothing is
    // left to brew.
    for (int tick = 0; tick < 20; ++tick) maker->updateProcess(kTick);
    ASSERT_EQ(status(maker, 1), 2);
    const Vec2 home = maker->getCollisionVec()->at(1)->getPosition();
    maker->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/Cup_pickUp"), 1);
    EXPECT_FALSE(cup(maker, 0)->isVisible());
    EXPECT_EQ(maker->getCollisionVec()->at(0)->getPosition(), MachineParking::parkingPoint());
    // The other cup stays pickable.
    EXPECT_EQ(maker->getCollisionVec()->at(1)->getPosition(), home);
    EXPECT_TRUE(cup(maker, 1)->isVisible());
    EXPECT_EQ(cup(maker, 1)->getTag(), kCup);

    // Delivery, not the pick, resets the place: the tag goes from the cup back to the tea and the
    // box leaves the parking point.
    maker->removeMaterial(0);
    EXPECT_FALSE(cup(maker, 0)->isVisible());
    EXPECT_EQ(cup(maker, 0)->getTag(), kTea);
    EXPECT_NE(maker->getCollisionVec()->at(0)->getPosition(), MachineParking::parkingPoint());
    // The delivered place brews again at once.
    EXPECT_EQ(status(maker, 0), 1);
    // The countdown is back at the full 6 - 4 = 2 s, with nothing carried over from the previous
    // brew.
    EXPECT_FLOAT_EQ(maker->getSlotData()[0].asMap().at("waittime").asFloat(), 2.0f);
}

TEST_F(CakeTeaTableTest, PicturesPastTheirTablesUseTheLastEntry) {
    EXPECT_EQ(CakeTeaTable::cupPicture(1), "AllRes/Picture/Material/8/cake84.png");
    // Index 5 lies past the table and must not read beyond it. The keep-hot pictures are held the
    // same way, with level 4 showing that of level 2, while -1 has a valid picture too.
    EXPECT_EQ(CakeTeaTable::cupPicture(5), "AllRes/Picture/Material/8/cake85.png");
    EXPECT_EQ(CakeKeepHot::levelPicture(2), "AllRes/Picture/Material/8/cake26.png");
    EXPECT_EQ(CakeKeepHot::levelPicture(4), "AllRes/Picture/Material/8/cake26.png");
    EXPECT_EQ(CakeKeepHot::levelPicture(-1), "AllRes/Picture/Material/8/cake173.png");
}
