#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/ui/ImageView.h"
#include "events/thanksgiving/ThsKeepHot.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kThanks = 13;
constexpr int kTray = ThsKeepHot::kEquipment;
constexpr int kCorn = 1209;
constexpr int kTwoPictures = 1211;
constexpr int kNoStation = 1212;
constexpr int kNotListed = 1213;
constexpr int kNoPictures = 1214;

std::string material(const char* name) {
    return std::string("AllRes/Picture/Material/13/") + name;
}

}  // namespace

// The tray on the sample tree's layout over tables of its own: 1209 with one "img" entry, 1211 with two,
// 1212 without "did", 1213 not in "cids", 1214 with an empty "img" list; "num" 2 at level 0, 3 at 1.
class ThsKeepHotTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kThanks;
        tables.food = R"([
  {"sid": 13, "name": "Corn", "ID": 1209, "did": 2072, "ct": 2, "img": [{"pic": "corn.png", "pics": 0.8}]},
  {"sid": 13, "name": "Two", "ID": 1211, "did": 2073, "ct": 2, "img": [{"pic": "t1.png", "pics": 0.6}, {"pic": "t2.png", "pics": 0.7}]},
  {"sid": 13, "name": "Nowhere", "ID": 1212, "ct": 2, "img": [{"pic": "corn.png"}]},
  {"sid": 13, "name": "Unlisted", "ID": 1213, "did": 2073, "ct": 2, "img": [{"pic": "corn.png"}]},
  {"sid": 13, "name": "Blank", "ID": 1214, "did": 2073, "ct": 2, "img": []}
])";
        tables.facility = R"([{"sid": 13, "name": "Tray", "ID": 2071, "cids": [1209, 1211, 1212, 1214],
            "lv": [{"time": 0, "num": 2}, {"time": 0, "num": 3}]}])";
        tables.compose = "[]";
        tables.sampleFiles = {"res/GameScene/Scene/ThanksGiving/ThsKeepHot/ThsKeepHot.csb.json",
                              "res/AllRes/Picture/Material/13/Material13.plist.json",
                              "res/AllRes/Picture/Gameshop/13/Gameshop13.plist.json"};
        tables.frames = {
            {material("corn.png"), 70, 40}, {material("t1.png"), 61, 41}, {material("t2.png"), 62, 42}};
        for (const char* sound : {"In_Plate", "Food_Click"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kTray};
        tables.foods = {kCorn, kTwoPictures, kNoStation, kNotListed, kNoPictures};
        return tables;
    }

    ThsKeepHot* build(int level = 0) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kTray, level);
        m_tray = place(ThsKeepHot::create(kThanks, 1, kTray));
        return m_tray;
    }
    ImageView* picture(int slot) const {
        return m_tray->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }

    ThsKeepHot* m_tray = nullptr;
};

// Not owned, the tray is there without a slot; "num" 2 offers slots 0 and 1 and the third stays hidden.
TEST_F(ThsKeepHotTest, ItsLevelOpensItsSlotsOnItsOwnPicture) {
    struct Case {
        int level;
        size_t slots;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 2}, Case{1, 3}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        auto* machine = dynamic_cast<ImageView*>(UiManager::GetChildByName(m_tray, "Machine_Image"));
        EXPECT_EQ(machine->getPictureName(), material("ths33.png"));
        EXPECT_EQ(m_tray->getOperateMaterialImgVec()->size(), c.slots);
        EXPECT_EQ(m_tray->getCollisionVec()->size(), c.slots);
        EXPECT_FALSE(find<ImageView>("Material_Image3")->isVisible());
        EXPECT_FALSE(m_tray->addMaterial(kThanks, kCorn, static_cast<int>(c.slots)));
        if (c.slots) {
            EXPECT_TRUE(m_tray->addMaterial(kThanks, kCorn, 0));
        }
    }
}

// What the tray takes: a food of its shop with a "did" in "cids", on a free slot.
TEST_F(ThsKeepHotTest, ItTakesAListedFoodWithAStationOnAFreeSlot) {
    build();
    struct Case {
        int shop, food, slot;
        bool taken;
    };
    for (const Case& c : {Case{kThanks, kNoStation, 0, false}, Case{kThanks, kNotListed, 0, false},
                          Case{8, kCorn, 0, false}, Case{kThanks, kCorn, 0, true},
                          Case{kThanks, kCorn, 0, false}, Case{kThanks, kTwoPictures, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.food) + " on " + std::to_string(c.slot));
        EXPECT_EQ(m_tray->addMaterial(c.shop, c.food, c.slot), c.taken);
    }
    EXPECT_EQ(picture(0)->getTag(), kCorn);
    EXPECT_EQ(picture(0)->getPictureName(), material("corn.png"));
    EXPECT_FLOAT_EQ(picture(0)->getScale(), 0.8f);
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 2);
}

// One "img" entry serves every level; of two, the origin's level picks one at its "pics"; past the list,
// or with an empty list, the slot keeps the picture it had.
TEST_F(ThsKeepHotTest, ThePictureFollowsTheImgListAndTheOriginsLevel) {
    struct Case {
        int food, level;
        std::string picture;
        float scale;
    };
    const std::string kept = material("ths1209.png");
    for (const Case& c :
         {Case{kCorn, 2, material("corn.png"), 0.8f}, Case{kTwoPictures, 1, material("t2.png"), 0.7f},
          Case{kTwoPictures, 0, material("t1.png"), 0.6f}, Case{kTwoPictures, 2, kept, 1.0f},
          Case{kNoPictures, 0, kept, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.food) + " at " + std::to_string(c.level));
        setFoodLevel(c.food, c.level);
        build();
        const std::string before = picture(0)->getPictureName();
        ASSERT_TRUE(m_tray->addMaterial(kThanks, c.food, 0));
        EXPECT_TRUE(picture(0)->isVisible());
        EXPECT_EQ(picture(0)->getPictureName(), c.picture == kept ? before : c.picture);
        EXPECT_FLOAT_EQ(picture(0)->getScale(), c.scale);
    }
}

// At "Gt13_1_12" only food 1209 on slot 0 is taken, posting "Gt13_1_13"; elsewhere, or another food, is
// refused. At another key any slot takes it.
TEST_F(ThsKeepHotTest, TheTutorialTakesOnlyTheCornOnTheFirstSlot) {
    struct Case {
        const char* guide;
        int food, slot;
        bool taken;
    };
    for (const Case& c : {Case{"Gt13_1_12", kCorn, 0, true}, Case{"Gt13_1_12", kCorn, 1, false},
                          Case{"Gt13_1_12", kTwoPictures, 0, false}, Case{"Gt13_1_13", kCorn, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.food) + " on " + std::to_string(c.slot) + " at " + c.guide);
        build();
        setGuide(c.guide);
        m_guideKeys.clear();
        EXPECT_EQ(m_tray->addMaterial(kThanks, c.food, c.slot), c.taken);
        EXPECT_EQ(picture(c.slot)->getTag(), c.taken ? c.food : -1);
        const bool posts = c.taken && std::string(c.guide) == "Gt13_1_12";
        EXPECT_EQ(m_guideKeys, posts ? std::vector<std::string>{"Gt13_1_13"} : std::vector<std::string>{});
    }
}
