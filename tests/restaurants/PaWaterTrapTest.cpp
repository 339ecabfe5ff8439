/*
 * Drops foods on a three-slot drain tray and checks which it accepts, what the slot then shows,
 * and how a food leaves or comes back. addMaterial refuses a food with false and leaves the slots
 * as they were, or puts it in its slot; touchMaterial then lends it out, and removeMaterial
 * empties the slot or fallingToMachine returns the food. Each test calls build() before it uses
 * the helpers, because they read m_tray, which is null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "restaurants/pasta/PaWaterTrap.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPasta = 6;
// The same tray under three equipment rows: "cids" [1136, 1140], an empty "cids", no "cids".
constexpr int kTray = 2050, kTakesNothing = 2051, kTakesAll = 2052;

}  // namespace

// The drain tray on the sample tree's layout, over tables of its own: 1136 (cooked from 1135) with three
// "img" entries, 1140 with one, 1144 without, 1131 without "did", 1133 whose picture is missing; "num" 1,
// 2 and 3 at levels 0 to 2. Every food and tray owned at level 0, the tray at level 2, unless a test says
// otherwise.
class PaWaterTrapTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kPasta;
        tables.food = R"([
  {"sid": 6, "name": "Food", "ID": 1135, "did": 2048, "ct": 0, "upid": 1136},
  {"sid": 6, "name": "Food", "ID": 1136, "did": 2048, "ct": 2, "img": [{"pic": "t1.png"}, {"pic": "t2.png", "pics": 0.8}, {"pic": "t3.png"}]},
  {"sid": 6, "name": "Food", "ID": 1140, "did": 2048, "ct": 2, "img": [{"pic": "one.png"}]},
  {"sid": 6, "name": "Food", "ID": 1144, "did": 2048, "ct": 2},
  {"sid": 6, "name": "Food", "ID": 1131, "ct": 2},
  {"sid": 6, "name": "Food", "ID": 1133, "did": 2047, "ct": 2, "img": [{"pic": "gone.png"}]}
])";
        std::string facility = "[";
        // The rows differ in "cids" alone, apart from their ids, so a different answer from two
        // trays comes from that list. kTray's list also names 1133, so that this food is turned
        // away for its picture and not by the list.
        const struct {
            int id;
            const char* cids;
        } rows[] = {
            {kTray, R"(, "cids": [1136, 1140, 1133])"}, {kTakesNothing, R"(, "cids": [])"}, {kTakesAll, ""}};
        for (const auto& row : rows)
            facility += std::string(row.id == kTray ? "\n" : ",\n") + R"({"sid": 6, "name": "Tray", "ID": )" +
                        std::to_string(row.id) +
                        R"(, "lv": [{"time": 0, "num": 1}, {"time": 0, "num": 2}, {"time": 0, "num": 3}])" +
                        row.cids + "}";
        tables.facility = facility + "\n]";
        tables.compose = "[]";
        tables.sampleFiles = {"res/GameScene/Scene/Pasta/PaWaterTrap/PaWaterTrap.csb.json",
                              "res/AllRes/Picture/Gameshop/6/Gameshop6.plist.json"};
        // No frame is given for "gone.png", which is what makes 1133's picture missing.
        tables.frames = {{"AllRes/Picture/Gameshop/6/t1.png", 61, 41},
                         {"AllRes/Picture/Gameshop/6/t2.png", 62, 42},
                         {"AllRes/Picture/Gameshop/6/t3.png", 63, 43},
                         {"AllRes/Picture/Gameshop/6/one.png", 50, 30}};
        tables.files.emplace_back("res/AllRes/voice/In_Plate.ogg", "");
        tables.equipment = {kTray, kTakesNothing, kTakesAll};
        tables.foods = {1135, 1136, 1140, 1144, 1131, 1133};
        return tables;
    }

    // Empties the panel first, so that one tray stands there at a time; nodes fetched from an
    // earlier tray must not be used after this call.
    PaWaterTrap* build(int equipment = kTray, int level = 2) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(equipment, level);
        m_tray = place(PaWaterTrap::create(kPasta, 1, equipment));
        return m_tray;
    }
    ImageView* picture(int slot) const {
        return m_tray->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    Node* box(int slot) const { return m_tray->getCollisionVec()->at(static_cast<size_t>(slot)); }
    Node* named(const char* pattern, int slot) const {
        return UiManager::GetChildByName(m_tray, std::string(pattern) + std::to_string(slot + 1));
    }
    ParticleSystem* particle(int slot) const {
        return dynamic_cast<ParticleSystem*>(named("Particle_", slot));
    }
    bool add(int food, int slot) { return m_tray->addMaterial(kPasta, food, slot); }

    PaWaterTrap* m_tray = nullptr;
};

// Two taken rows pair with refused ones: at "num" 1 slot 0 is taken and slot 1 refused, and 1144
// passes without "cids" where kTray's list turns it away.
TEST_F(PaWaterTrapTest, TheTrayTakesAFoodOnlyWhenEveryTestOfItsChainPasses) {
    struct AddCase {
        const char* what;
        int equipment, level, shop, food, slot;
        bool taken;
    };
    const AddCase cases[] = {
        {"not owned", kTray, -1, 6, 1136, 0, false},
        {"not owned, another slot", kTray, -1, 6, 1140, 2, false},
        {"a slot past \"num\" 1", kTray, 0, 6, 1136, 1, false},
        {"the open slot of \"num\" 1", kTray, 0, 6, 1136, 0, true},
        {"another restaurant's", kTray, 2, 5, 1136, 0, false},
        {"no food row", kTray, 2, 6, 1139, 0, false},
        {"no \"did\"", kTakesAll, 2, 6, 1131, 0, false},
        {"outside \"cids\"", kTray, 2, 6, 1144, 1, false},
        {"an empty \"cids\"", kTakesNothing, 2, 6, 1136, 2, false},
        {"no \"cids\": any food with a \"did\"", kTakesAll, 2, 6, 1144, 2, true},
        {"its picture missing", kTray, 2, 6, 1133, 0, false},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tray for each case, so that a food taken in an earlier one does not occupy the
        // slot.
        ASSERT_NE(build(c.equipment, c.level), nullptr);
        AudioEngine::clearCalls();
        EXPECT_EQ(m_tray->addMaterial(c.shop, c.food, c.slot), c.taken);
        // All three slots are looked at, so that a food landing in the wrong one, or a refused one
        // leaving a picture or steam behind, is noticed.
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            const bool holds = c.taken && slot == c.slot;
            EXPECT_EQ(picture(slot)->isVisible(), holds);
            EXPECT_EQ(picture(slot)->getTag(), holds ? c.food : -1);
            EXPECT_EQ(particle(slot)->isActive(), holds);
            // The locks cover the slots past "num", all three when the tray is not owned.
            const int open = c.level < 0 ? 0 : c.level + 1;
            EXPECT_EQ(named("LockImage", slot)->isVisible(), slot >= open);
        }
        EXPECT_EQ(timesPlayed("voice/In_Plate"), c.taken ? 1 : 0);
    }
}

TEST_F(PaWaterTrapTest, ATakenSlotRefusesAndALentOutOneCountsAsFree) {
    ASSERT_NE(build(), nullptr);
    ASSERT_TRUE(add(1140, 1));
    EXPECT_FALSE(m_tray->getMachineisfree(1));
    EXPECT_FALSE(add(1136, 1));
    EXPECT_EQ(picture(1)->getTag(), 1140);
    // Picked up: hidden, out of reach, its steam gone; free as far as a drop is concerned.
    m_tray->touchMaterial(1);
    EXPECT_FALSE(picture(1)->isVisible());
    EXPECT_EQ(picture(1)->getTag(), 1140);
    EXPECT_EQ(box(1)->getPosition(), Vec2(3328.0f, 1536.0f));
    EXPECT_FALSE(particle(1)->isVisible());
    EXPECT_FALSE(particle(1)->isActive());
    // Free although the tag is still 1140: the tag alone does not tell whether a slot can take a
    // food.
    EXPECT_TRUE(m_tray->getMachineisfree(1));
    // Used: the slot is empty again and its hit box home.
    m_tray->removeMaterial(1);
    EXPECT_EQ(picture(1)->getTag(), -1);
    EXPECT_NE(box(1)->getPosition(), Vec2(3328.0f, 1536.0f));
    EXPECT_TRUE(add(1136, 1));
}

// The level that counts is that of 1135, whose "upid" leads to 1136, and it serves as an index
// into 1136's "img": level 1 shows "t2.png" at its "pics" 0.8, and an entry without "pics" is
// shown at 1.0.
TEST_F(PaWaterTrapTest, AFoodOfSeveralPicturesShowsTheOneOfItsPastasLevelAndOfOneItsOnly) {
    struct PictureCase {
        int level;  // of 1135, the pasta 1136 is cooked from
        const char* shown;
        float scale;
    };
    const PictureCase cases[] = {
        {0, "t1.png", 1.0f},        {1, "t2.png", 0.8f},
        {2, "t3.png", 1.0f},        {3, "pa1136_1.png", 1.0f},  // past the list: the slot's picture as it was
        {-1, "pa1136_1.png", 1.0f},                             // no entry below the list either
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.level);
        setFoodLevel(kPasta, 1135, c.level);
        ASSERT_NE(build(), nullptr);
        // Past either end of the list the food is still taken; the slot just keeps the picture it
        // had.
        ASSERT_TRUE(add(1136, 0));
        EXPECT_EQ(picture(0)->getPictureName(), std::string("AllRes/Picture/Gameshop/6/") + c.shown);
        EXPECT_FLOAT_EQ(picture(0)->getScale(), c.scale);
        // A picture loaded from a list of several takes its own size.
        EXPECT_EQ(picture(0)->isUnifySizeEnabled(), c.level >= 0 && c.level < 3);
    }
    // One picture serves every level, at the slot's own size.
    setFoodLevel(kPasta, 1140, 2);
    ASSERT_NE(build(), nullptr);
    ASSERT_TRUE(add(1140, 2));
    EXPECT_EQ(picture(2)->getPictureName(), "AllRes/Picture/Gameshop/6/one.png");
    EXPECT_FALSE(picture(2)->isUnifySizeEnabled());
    // The frame of "one.png" is 50 by 30, so 90 by 70 cannot come from the picture: it is the
    // slot's own size.
    EXPECT_EQ(picture(2)->getContentSize(), Size(90.0f, 70.0f));
}

TEST_F(PaWaterTrapTest, AFoodDroppedNowhereFliesBackToItsSlotAndSteamsAgain) {
    ASSERT_NE(build(), nullptr);
    ASSERT_TRUE(add(1136, 2));
    const Vec2 boxHome = Vec2(box(2)->getPosition());
    m_tray->touchMaterial(2);
    const Vec2 home = picture(2)->getParent()->convertToWorldSpace(picture(2)->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/6/t1.png", home + Vec2(900.0f, 0.0f));
    dragged->retain();
    // The steam may have been reset before, so the count is compared with this value: one more
    // means that the landing started it anew once.
    const int resets = particle(2)->getResetCount();
    m_tray->fallingToMachine(dragged, 2);
    // From 900 units away the flight is still on after 0.25 s and over by 0.35 s.
    stepSeconds(0.25f);
    EXPECT_NE(dragged->getParent(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(picture(2)->isVisible());
    EXPECT_EQ(picture(2)->getTag(), 1136);
    EXPECT_EQ(box(2)->getPosition(), boxHome);
    EXPECT_TRUE(particle(2)->isVisible());
    EXPECT_EQ(particle(2)->getResetCount(), resets + 1);
    // Pausing and resuming the level changes nothing.
    m_tray->pauseMachine();
    m_tray->resumeMachine();
    EXPECT_TRUE(particle(2)->isActive());
}

TEST_F(PaWaterTrapTest, AtGt6_14_4AnyFoodLandingOnAnySlotPostsGt6_14_5) {
    ASSERT_NE(build(), nullptr);
    setGuide("Gt6_14_4");
    // Drops the keys posted up to here, so that the list holds what the drops below post.
    m_guideKeys.clear();
    // 1144 is outside kTray's "cids". A refused food posts nothing, even at the right key.
    EXPECT_FALSE(add(1144, 0));
    EXPECT_TRUE(m_guideKeys.empty());
    ASSERT_TRUE(add(1140, 2));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt6_14_5"});
    // At another key a food that lands is taken as usual but posts nothing.
    setGuide("Gt6_14_2");
    m_guideKeys.clear();
    ASSERT_TRUE(add(1136, 0));
    EXPECT_TRUE(m_guideKeys.empty());
}
