/*
 * Builds the sushi restaurant's keep-warm tray from small JSON tables and the sample layout, then
 * checks what its slots show, take, refuse and report. The main fixture writes the tables and
 * finds the tray's nodes by their layout names. expectFree and expectHolding describe the two
 * resting states of a slot, and the tests move slots between them with addMaterial, touchMaterial,
 * fallingToMachine and removeMaterial. build has to run before any of the node readers, since they
 * all go through m_tray. The parameterised suite at the end runs on the same tables with a
 * different "cids" text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/sushi/SuShiKeepHot.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The foods of the sushi restaurant the tray is offered:
const int kRoll = 4416;       // "did", a picture
const int kSake = 1081;       // "did" of the warmer, a picture
// On the tray's default list and with a "did", but tables() gives it neither a compose row nor a
// picture layout, so only the missing picture can make the tray refuse it.
const int kPlain = 4418;      // "did", but no picture can be composed
// Left out of the default "cids", so there it is the list that refuses it; with no list at all it
// is taken.
const int kFailed = 4425;     // "did", a picture
// Listed in the default "cids", so its refusal there comes from the missing "did" and not from the
// list.
const int kNoStation = 1072;  // a picture, no "did"

}  // namespace

// The sushi restaurant's keep-warm tray (2026) on the sample tree's layout: "lv" {"time" 0, "num" 2} and
// {"time" 0, "num" 3}, owned at level 0, "cids" as a suite states it.
class SuShiKeepHotTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 4;
        tables.food = R"([
  {"sid": 4, "ID": 4416, "name": "Tuna roll", "did": 2027, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 1081, "name": "Warm sake", "did": 2028, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 4418, "name": "Cucumber roll", "did": 2027, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 4425, "name": "Failed roll", "did": 2027, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 1072, "name": "Rice", "ct": 2, "wt": 0}
])";
        // The row is joined from three pieces. cids() brings its own leading comma, so an empty
        // text still leaves valid JSON with no "cids" member.
        tables.facility = R"([
  {"sid": 4, "ID": 2026, "name": "Keep-warm tray", "lv": [{"time": 0, "num": 2}, {"time": 0, "num": 3}])" +
                          cids() + R"(},
  {"sid": 4, "ID": 2027, "name": "Stations", "lv": [{"time": 0, "num": 1}]},
  {"sid": 4, "ID": 2028, "name": "Sake warmer", "lv": [{"time": 0, "num": 1}]}
])";
        tables.compose = R"([
  {"sid": 4, "psid": 4416, "hecheng": [4416]},
  {"sid": 4, "psid": 1081, "hecheng": [1081]},
  {"sid": 4, "psid": 4425, "hecheng": [4425]},
  {"sid": 4, "psid": 1072, "hecheng": [1072]}
])";
        tables.pictureLayouts = "[" + picture(kRoll) + ", " + picture(kSake) + ", " + picture(kFailed) +
                                ", " + picture(kNoStation) + "]";
        tables.sampleFiles = {"res/GameScene/Scene/SuShi/SuShiKeepHot/SuShiKeepHot.csb.json",
                              "res/AllRes/Picture/Gameshop/4/Gameshop4.plist.json",
                              "res/AllRes/Picture/Common/Common.plist.json"};
        // The dragged picture is 55 wide and the composed one 110, so a picture flown back to its
        // slot has to end at scale 110 / 55 = 2.
        tables.frames = {{"AllRes/Picture/Common/null.png", 2, 2},
                         {"AllRes/Picture/Gameshop/4/piece.png", 110, 80},
                         {"AllRes/Picture/Gameshop/4/dragged.png", 55, 40}};
        tables.files.emplace_back("res/AllRes/voice/In_Plate.ogg", "");
        tables.equipment = {2026};
        tables.foods = {kRoll, kSake, kPlain, kFailed, kNoStation};
        return tables;
    }

    // The tray row's "cids" member; empty: the row has none.
    virtual std::string cids() const { return R"(, "cids": [4416, 1081, 4418, 1072])"; }

    // A food's picture: one piece of 110 x 80.
    static std::string picture(int food) {
        const std::string id = std::to_string(food);
        return R"({"mid": )" + id + R"(, "mw": 110, "mh": 80, "items": [{"itemid": )" + id +
               R"(, "lv": [{"pic": [{"pn": "piece", "x": 0, "y": 0, "w": 110, "h": 80}]}]}]})";
    }

    // The operation panel holds the tray; m_tray is only a plain pointer to the latest one. A test
    // that builds in a loop removes the old tray first, so that one tray stands in the panel at a
    // time.
    SuShiKeepHot* build() {
        m_tray = place(SuShiKeepHot::create(4, 1, 2026));
        return m_tray;
    }

    // Tests count slots from 0 and the layout counts from 1: slot 0 reads "Hot_Image1", "Node_1"
    // and so on.
    static std::string number(int slot) { return std::to_string(slot + 1); }
    Node* trayNode(const std::string& name) const { return UiManager::GetChildByName(m_tray, name); }
    Node* glow(int slot) const { return trayNode("Hot_Image" + number(slot)); }
    Node* lock(int slot) const { return trayNode("Lock_Image" + number(slot)); }
    Node* anchor(int slot) const { return trayNode("Node_" + number(slot)); }
    ParticleSystem* steam(int slot) const {
        return dynamic_cast<ParticleSystem*>(trayNode("Particle_" + number(slot)));
    }
    // This list and the panels' list below hold the usable slots alone. A locked slot has to be
    // read through its layout nodes instead.
    Node* food(int slot) const { return m_tray->getOperateImgVec().at(static_cast<size_t>(slot)); }
    Node* panel(int slot) const { return m_tray->getCollisionVec().at(static_cast<size_t>(slot)); }

    // A free slot: the empty picture, hidden, alone under its anchor, and the slot's panel at home.
    void expectFree(int slot) {
        SCOPED_TRACE("slot " + number(slot));
        auto* picture = dynamic_cast<ImageView*>(food(slot));
        // A fatal assertion ends this helper but not the test that called it; it keeps the lines
        // below from using a null picture.
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPictureName(), "AllRes/Picture/Common/null.png");
        EXPECT_FALSE(picture->isVisible());
        EXPECT_EQ(picture->getTag(), -1);
        EXPECT_EQ(picture->getParent(), anchor(slot));
        // One child means that the empty picture took the food's place under the anchor instead of
        // being added beside it.
        EXPECT_EQ(anchor(slot)->getChildrenCount(), 1u);
        EXPECT_EQ(panel(slot)->getTag(), -1);
        EXPECT_EQ(panel(slot)->getPosition(), trayNode("Collision_Panel" + number(slot))->getPosition());
        // For a usable slot the panel is the layout node itself, so this comparison is the one
        // that tells a panel at home from one parked while its food is lifted.
        EXPECT_NE(panel(slot)->getPosition(), MachineParking::parkingPoint());
        EXPECT_FALSE(glow(slot)->isVisible());
        EXPECT_EQ(glow(slot)->getNumberOfRunningActions(), 0u);
        EXPECT_FALSE(steam(slot)->isVisible());
        EXPECT_FALSE(steam(slot)->isActive());
        EXPECT_TRUE(m_tray->getSuShiKeepHotisfree(slot));
    }

    // A slot holding the food: its composed picture shown, the panel tagged alike, the glow pulsing, steam.
    void expectHolding(int slot, int foodId) {
        SCOPED_TRACE("slot " + number(slot));
        EXPECT_EQ(food(slot)->getTag(), foodId);
        EXPECT_TRUE(food(slot)->isVisible());
        EXPECT_EQ(food(slot)->getParent(), anchor(slot));
        EXPECT_EQ(anchor(slot)->getChildrenCount(), 1u);
        // The size of the composed picture; the empty one is 2 x 2, so this shows that the picture
        // was really exchanged.
        EXPECT_EQ(food(slot)->getContentSize(), Size(110, 80));
        EXPECT_EQ(panel(slot)->getTag(), foodId);
        EXPECT_TRUE(glow(slot)->isVisible());
        // Exactly one action: a pulse started on top of an earlier one would count as two.
        EXPECT_EQ(glow(slot)->getNumberOfRunningActions(), 1u);
        EXPECT_TRUE(steam(slot)->isVisible());
        EXPECT_TRUE(steam(slot)->isActive());
        EXPECT_FALSE(m_tray->getSuShiKeepHotisfree(slot));
    }

    // Reads the database file itself, not the store's memory, and returns the level as text. Drain
    // the task pool first, or a write still under way may be missed.
    std::string savedLevel() const {
        const std::filesystem::path save =
            std::filesystem::path(FileUtils::getInstance()->getWritablePath()) / "Save.db";
        return testing_support::queryFile(
            save.string(), "select materiallv from equipmentdata where shopid = 4 and materialid = 2026");
    }

    SuShiKeepHot* m_tray = nullptr;
};

TEST_F(SuShiKeepHotTest, ATrayBuiltAtAnotherLevelIsLevelZeroInMemoryAtOnceAndInTheSaveOnceWritten) {
    struct Case {
        int level;
        int after;
        bool written;
        size_t usable;
    };
    // Level 2 would be the second "lv" entry's three slots; written back as 0, the tray has two.
    const Case cases[] = {{2, 0, true, 2}, {0, 0, false, 2}, {-1, -1, false, 0}};
    GlobalData* store = GlobalData::shareGlobalData();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The save holds 7, so that any write shows.
        setEquipmentLevel(2026, 7);
        store->FlushEquipmentData(4, 2026, false);
        // Changes the row in memory only, so the file still says 7 when the tray is built.
        setEquipmentLevel(2026, c.level);
        ASSERT_NE(build(), nullptr);
        // Checked before the pool is drained: the level in memory must be right as soon as the
        // tray exists, without waiting for the write.
        EXPECT_EQ(store->getEquipmentDatabyid(4, 2026)->at("materiallv").asInt(), c.after);
        EXPECT_EQ(m_tray->getOperateImgVec().size(), c.usable);
        // Needed in the unwritten cases too: a stray write would have landed by now and replaced
        // the 7.
        ASSERT_TRUE(TaskPool::getInstance()->drain(std::chrono::milliseconds(5000)));
        EXPECT_EQ(savedLevel(), c.written ? "0" : "7");
        m_tray->removeFromParent();
    }
}

TEST_F(SuShiKeepHotTest, TheUsableSlotsAreFreeAndTheOthersLockedAndAnUnownedTrayTakesNothing) {
    struct Case {
        int level;
        size_t usable;
    };
    const Case cases[] = {{0, 2}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setEquipmentLevel(2026, c.level);
        // The capture starts afresh in each round, so that the check after the build concerns this
        // tray's messages.
        Log::stopCapture();
        Log::startCapture();
        ASSERT_NE(build(), nullptr);
        // The sample layout holds every node the tray looks up.
        EXPECT_FALSE(Log::capturedContains("of the expected kind"));
        ASSERT_EQ(m_tray->getOperateImgVec().size(), c.usable);
        ASSERT_EQ(m_tray->getCollisionVec().size(), c.usable);
        // Runs over the three slots of the layout, not over the usable ones, so that locked slots
        // are checked as well.
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE("slot " + number(slot));
            const bool usable = static_cast<size_t>(slot) < c.usable;
            EXPECT_EQ(lock(slot)->isVisible(), !usable);
            EXPECT_FALSE(glow(slot)->isVisible());
            EXPECT_FALSE(steam(slot)->isActive());
            if (usable) {
                expectFree(slot);
                EXPECT_EQ(panel(slot), trayNode("Collision_Panel" + number(slot)));
            } else {
                // A locked slot has no picture at all, unlike a free one, which keeps the hidden
                // empty picture under its anchor.
                EXPECT_EQ(anchor(slot)->getChildrenCount(), 0u);
            }
        }
        EXPECT_EQ(m_tray->addMaterial(4, kRoll, 0), c.usable > 0);
        m_tray->removeFromParent();
    }
}

TEST_F(SuShiKeepHotTest, AFoodLaidOnAFreeSlotShowsGlowingOverSteamAndAnOccupiedSlotRefusesTheNext) {
    build();
    ASSERT_TRUE(m_tray->addMaterial(4, kRoll, 1));
    expectHolding(1, kRoll);
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
    expectFree(0);

    EXPECT_FALSE(m_tray->addMaterial(4, kSake, 1));
    expectHolding(1, kRoll);
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
    // The third slot is locked at "num" 2.
    EXPECT_FALSE(m_tray->addMaterial(4, kSake, 2));
    EXPECT_TRUE(Log::capturedContains("no usable slot 2"));
    ASSERT_TRUE(m_tray->addMaterial(4, kSake, 0));
    expectHolding(0, kSake);

    // The glow breathes down to 100 and back to full in 0.3 s each, for as long as the food is there.
    stepSeconds(0.3f);
    EXPECT_NEAR(glow(1)->getOpacity(), 100, 3);
    stepSeconds(0.3f);
    EXPECT_NEAR(glow(1)->getOpacity(), 255, 3);
    stepSeconds(0.3f);
    // The reading at 0.9 s shows that the pulse repeats; after a single breath the glow would have
    // stayed at 255.
    EXPECT_NEAR(glow(1)->getOpacity(), 100, 3);
}

TEST_F(SuShiKeepHotTest, AFoodLiftedAndDroppedNowhereFliesBackAndGlowsAgain) {
    build();
    ASSERT_TRUE(m_tray->addMaterial(4, kRoll, 0));
    // Taken before the touch, which moves the panel to the parking point.
    const Vec2 panelHome = panel(0)->getPosition();
    m_tray->touchMaterial(0);
    EXPECT_FALSE(food(0)->isVisible());
    // The tag stays while the food is in the air. The slot is still spoken for, so below it is
    // neither free nor open to another food.
    EXPECT_EQ(food(0)->getTag(), kRoll);
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_FALSE(glow(0)->isVisible());
    EXPECT_EQ(glow(0)->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(steam(0)->isVisible());
    EXPECT_FALSE(steam(0)->isActive());
    EXPECT_FALSE(m_tray->getSuShiKeepHotisfree(0));
    EXPECT_FALSE(m_tray->addMaterial(4, kSake, 0));

    Node* roll = food(0);
    // The hidden picture has kept its place, so its world position is where the dragged one must
    // land.
    const Vec2 home = roll->getParent()->convertToWorldSpace(roll->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/4/dragged.png", home + Vec2(-1500.0f, 0.0f));
    // Landing takes the picture off its parent. The extra reference keeps it alive for the
    // readings after that, and the release below gives it back.
    dragged->retain();
    m_tray->fallingToMachine(dragged, 0);
    // The 1500-point flight must still be under way at 0.45 s and over by 0.55 s; the slot's own
    // picture stays hidden until the landing.
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_FALSE(food(0)->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    // The parent is gone by now, but the position is still in the drag panel's coordinates, so
    // that panel converts it.
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    // It ends at the width of the slot's 110-point picture.
    EXPECT_FLOAT_EQ(dragged->getScale(), 2.0f);
    dragged->release();
    expectHolding(0, kRoll);
    EXPECT_EQ(panel(0)->getPosition(), panelHome);
}

TEST_F(SuShiKeepHotTest, AUsedFoodLeavesItsSlotFreeWithTheEmptyPicture) {
    build();
    ASSERT_TRUE(m_tray->addMaterial(4, kRoll, 0));
    m_tray->touchMaterial(0);
    // The panel is parked at this moment, so expectFree also proves that using up the food brings
    // it home.
    m_tray->removeMaterial(0);
    expectFree(0);
    ASSERT_TRUE(m_tray->addMaterial(4, kSake, 0));
    expectHolding(0, kSake);

    // Slots the tray does not have are logged and change nothing.
    m_tray->removeMaterial(2);
    m_tray->touchMaterial(-1);
    EXPECT_TRUE(Log::capturedContains("a use of item 2"));
    expectHolding(0, kSake);
}

TEST_F(SuShiKeepHotTest, LayingAnyFoodWhileTheTutorialWaitsForItCompletesTheStep) {
    for (const char* key : {"Gt4_8_7", "Gt4_8_6", ""}) {
        SCOPED_TRACE(key);
        m_guideKeys.clear();
        setGuide(key);
        build();
        // This food is not on the tray's list. A refused food must not complete the step, even
        // while the tutorial stands at the waiting key.
        EXPECT_FALSE(m_tray->addMaterial(4, kFailed, 0));
        EXPECT_TRUE(m_guideKeys.empty());
        ASSERT_TRUE(m_tray->addMaterial(4, kSake, 1));
        EXPECT_EQ(m_guideKeys, std::string(key) == "Gt4_8_7" ? std::vector<std::string>{"Gt4_8_8"}
                                                             : std::vector<std::string>{});
        m_tray->removeFromParent();
    }
}

TEST_F(SuShiKeepHotTest, AFoodWhosePictureCannotBeComposedIsRefusedAndLogged) {
    build();
    EXPECT_FALSE(m_tray->addMaterial(4, kPlain, 0));
    EXPECT_TRUE(Log::capturedContains("food 4418 of restaurant 4 has no picture"));
    // The refusal must leave no trace: no tag, glow or steam on the slot, and no sound.
    expectFree(0);
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 0);
}

// Which foods the tray takes by its "cids": a list takes only its foods, none takes every food with a
// "did", an empty list none; a food without "did" or of another restaurant never.
struct CidsCase {
    const char* name;
    // The text put into the tray's row as it stands, so it starts with a comma unless it is empty.
    const char* cids;
    // The foods expected to be taken, out of the four the test offers.
    std::vector<int> taken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CidsCase; failures then show the case's name instead of raw bytes.
void PrintTo(const CidsCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already descends from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SuShiKeepHotCidsTest : public SuShiKeepHotTest, public testing::WithParamInterface<CidsCase> {
protected:
    std::string cids() const override { return GetParam().cids; }
};

TEST_P(SuShiKeepHotCidsTest, OnlyTheFoodsItsListAllowsAreTakenOnAFreeSlot) {
    build();
    for (int foodId : {kRoll, kSake, kFailed, kNoStation}) {
        SCOPED_TRACE(foodId);
        const std::vector<int>& taken = GetParam().taken;
        const bool expected = std::find(taken.begin(), taken.end(), foodId) != taken.end();
        EXPECT_EQ(m_tray->addMaterial(4, foodId, 0), expected);
        // Empties the slot again, so that a refusal of the next food comes from the rules under
        // test and not from an occupied slot.
        if (expected) m_tray->removeMaterial(0);
        expectFree(0);
    }
    // Another restaurant's food, and one the restaurant does not have.
    EXPECT_FALSE(m_tray->addMaterial(3, kRoll, 0));
    EXPECT_FALSE(m_tray->addMaterial(4, 9999, 0));
    // One sound for each food taken and none for a refusal: with no list, three of the four foods
    // offered are taken, so three starts.
    EXPECT_EQ(timesPlayed("voice/In_Plate"), static_cast<int>(GetParam().taken.size()));
}

// The first list names four foods but two are expected: 4418 is not offered by the test, and 1072
// has no "did".
INSTANTIATE_TEST_SUITE_P(
    Lists, SuShiKeepHotCidsTest,
    testing::Values(CidsCase{"a list", R"(, "cids": [4416, 1081, 4418, 1072])", {kRoll, kSake}},
                    CidsCase{"no list", "", {kRoll, kSake, kFailed}},
                    CidsCase{"an empty list", R"(, "cids": [])", {}}));
