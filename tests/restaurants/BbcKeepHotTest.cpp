/*
 * Checks the barbecue tray from its opening slots to the tutorial step it posts. build() sets the
 * equipment level, creates the tray and stores it in m_tray, which the helpers read, so it has to
 * run before them. A food goes in with addMaterial, is lifted with touchMaterial while its slot
 * stays taken, and then either comes back through fallingToMachine or leaves through
 * removeMaterial, which frees the slot. Slots count from 0 in the tray's calls but from 1 in the
 * layout's node names. A derived fixture cuts fields out of the sample tables to test the tray
 * without its list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/barbecue/BbcKeepHot.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBarbecue = 11;
constexpr int kTray = BbcKeepHot::kEquipment;
constexpr int kGrilledSkewer = 1252;
constexpr int kFriedSausage = 1256;
constexpr int kCorn = 1258;

// Erases the first part after the anchor.
void erase(std::string& text, const std::string& anchor, const std::string& part) {
    // The search starts at the anchor, so the same text in an earlier row is left alone. A missing
    // anchor also ends in npos and fails the check below.
    const size_t at = text.find(part, text.find(anchor));
    // A failure here returns from this helper only; the caller goes on with the text unchanged.
    ASSERT_NE(at, std::string::npos) << part;
    text.erase(at, part.size());
}

}  // namespace

// The barbecue tray on the sample tree's layout, tables and pictures: "num" 1, 2 and 3 at levels 0 to 2, its
// "cids" the grilled skewer and the fried sausage; everything owned at level 0, the slot frames and the
// foods' pictures in the sprite cache.
class BbcKeepHotTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBarbecue;
        tables.food = sampleText("res/AllRes/Data/food.json");
        tables.facility = sampleText("res/AllRes/Data/facility.json");
        tables.compose = sampleText("res/AllRes/Data/confihecheng.json");
        tables.pictureLayouts = sampleText("res/AllRes/Data/11/11.json");
        tables.sampleFiles = {"res/GameScene/Scene/BbcScene/BbcKeepHot/BbcKeepHot.csb.json",
                              "res/AllRes/Picture/Gameshop/11/Gameshop11.plist.json",
                              "res/AllRes/Picture/Material/11/Material11.plist.json"};
        for (const char* sound : {"In_Plate", "pickup_bottle"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.frames = {{"AllRes/Picture/Common/null.png", 2, 2}};
        // Slot n shows bbc(2n-1) when open and bbc(2n) when closed, so the third is bbc5 or bbc6.
        // The corn has no frame here because the tests only ever expect it to be refused.
        for (int n : {1, 2, 3, 4, 5, 6, kGrilledSkewer, kFriedSausage, 1251})
            tables.frames.push_back({"AllRes/Picture/Material/11/bbc" + std::to_string(n) + ".png", 80, 60});
        tables.equipment = {kTray};
        tables.foods = {1250, 1254, kCorn};
        return tables;
    }

    // The default level 1 opens two slots, 0 and 1. The old tray is removed first, so pictures and
    // boxes fetched before a rebuild must not be used after it.
    BbcKeepHot* build(int level = 1) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kTray, level);
        m_tray = place(BbcKeepHot::create(kBarbecue, 1, kTray));
        return m_tray;
    }
    // The picture and box lists have entries for open slots only, so the slot must be below the
    // level's open count.
    ImageView* picture(int slot) const {
        return m_tray->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    Node* box(int slot) const { return m_tray->getCollisionVec()->at(static_cast<size_t>(slot)); }
    // Takes the layout's number, which is the slot plus one: slot 0 is "Node_1" and "Particle_1".
    Node* named(const char* pattern, int n) const {
        return UiManager::GetChildByName(m_tray, std::string(pattern) + std::to_string(n));
    }
    std::string frameOf(int n) const {
        return static_cast<ImageView*>(named("Machine_Image", n))->getPictureName();
    }
    ParticleSystem* warmth(int n) const { return dynamic_cast<ParticleSystem*>(named("Particle_", n)); }

    BbcKeepHot* m_tray = nullptr;
};

TEST_F(BbcKeepHotTest, TheLevelsNumOpensTheFirstSlotsTheOthersShowClosedAndDoNotExist) {
    struct Case {
        int level;
        size_t open;
        std::vector<std::string> frames;
    };
    const std::string folder = "AllRes/Picture/Material/11/";
    for (const Case& c :
         {Case{-1, 0, {"bbc2.png", "bbc4.png", "bbc6.png"}}, Case{1, 2, {"bbc1.png", "bbc3.png", "bbc6.png"}},
          Case{2, 3, {"bbc1.png", "bbc3.png", "bbc5.png"}}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        ASSERT_EQ(m_tray->getOperateMaterialImgVec()->size(), c.open);
        EXPECT_EQ(m_tray->getCollisionVec()->size(), c.open);
        EXPECT_EQ(m_tray->getOperateMaterialVec(), nullptr);
        // All three places have a frame and a particle, closed or not, while the lists checked
        // above end at the last open slot.
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(frameOf(n), folder + c.frames[static_cast<size_t>(n - 1)]);
            EXPECT_FALSE(warmth(n)->isActive());
        }
        for (size_t slot = 0; slot < c.open; ++slot) {
            EXPECT_EQ(picture(static_cast<int>(slot))->getTag(), -1);
            EXPECT_FALSE(picture(static_cast<int>(slot))->isVisible());
            EXPECT_EQ(picture(static_cast<int>(slot))->getPictureName(), "AllRes/Picture/Common/null.png");
        }
        // A closed slot takes nothing; a tray not owned takes nothing at all.
        for (int slot = static_cast<int>(c.open); slot < 3; ++slot)
            EXPECT_FALSE(m_tray->addMaterial(kBarbecue, kGrilledSkewer, slot));
        if (c.level < 0) {
            EXPECT_FALSE(m_tray->addMaterial(kBarbecue, kGrilledSkewer, 0));
        }
    }
}

TEST_F(BbcKeepHotTest, AFoodOfItsListLandsOnAFreeSlotTheSkewerALittleUpAndLeft) {
    build();
    struct Case {
        int food;
        int slot;
        Vec2 at;
    };
    // Positions are relative to the slot's own node: the sausage sits at its origin, the skewer at
    // (-5, -10). Both cases use one tray, so the second food lands beside the first.
    for (const Case& c :
         {Case{kGrilledSkewer, 0, Vec2(-5.0f, -10.0f)}, Case{kFriedSausage, 1, Vec2(0.0f, 0.0f)}}) {
        SCOPED_TRACE(c.food);
        // Without this the second food would count the first one's landing sound too.
        AudioEngine::clearCalls();
        ASSERT_TRUE(m_tray->addMaterial(kBarbecue, c.food, c.slot));
        ImageView* shown = picture(c.slot);
        EXPECT_EQ(shown->getTag(), c.food);
        EXPECT_EQ(shown->getPosition(), c.at);
        EXPECT_EQ(shown->getParent(), named("Node_", c.slot + 1));
        // The picture is the node's only child, so a food placed leaves no second picture beside
        // it.
        EXPECT_EQ(named("Node_", c.slot + 1)->getChildren().size(), 1u);
        EXPECT_EQ(box(c.slot)->getTag(), c.food);
        EXPECT_TRUE(warmth(c.slot + 1)->isVisible());
        EXPECT_TRUE(warmth(c.slot + 1)->isActive());
        EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
        EXPECT_FALSE(m_tray->getMachineisfree(c.slot));
    }
    // An occupied slot, a food outside "cids" (the scene then tries the trash), another shop's food.
    build();
    // On this new tray slot 0 is taken and slot 1 free: the first refusal is due to the slot, the
    // next two to the food and the shop.
    ASSERT_TRUE(m_tray->addMaterial(kBarbecue, kFriedSausage, 0));
    EXPECT_FALSE(m_tray->addMaterial(kBarbecue, kGrilledSkewer, 0));
    EXPECT_FALSE(m_tray->addMaterial(kBarbecue, kCorn, 1));
    EXPECT_FALSE(m_tray->addMaterial(2, kGrilledSkewer, 1));
    // A refusal changes nothing: slot 1 is still free and slot 0 keeps its sausage.
    EXPECT_TRUE(m_tray->getMachineisfree(1));
    EXPECT_EQ(picture(0)->getTag(), kFriedSausage);
}

TEST_F(BbcKeepHotTest, ALiftedFoodKeepsItsSlotAndLandsBackWithPictureParticleAndSound) {
    build();
    ASSERT_TRUE(m_tray->addMaterial(kBarbecue, kGrilledSkewer, 0));
    // Read before the lift, which moves the box to the parking point; both ways out of the drag
    // must bring it back here.
    const Vec2 home = box(0)->getPosition();
    AudioEngine::clearCalls();
    m_tray->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/pickup_bottle"), 1);
    EXPECT_FALSE(picture(0)->isVisible());
    EXPECT_EQ(box(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_FALSE(warmth(1)->isVisible());
    EXPECT_FALSE(warmth(1)->isActive());
    // The slot stays reserved during the drag. If another food could take it, the lifted one would
    // have no place to fly back to.
    EXPECT_FALSE(m_tray->getMachineisfree(0));
    EXPECT_FALSE(m_tray->addMaterial(kBarbecue, kFriedSausage, 0));

    // Dropped nowhere, it flies back to its slot.
    ImageView* dragged = pickUp("AllRes/Picture/Material/11/bbc1252.png", Vec2(400, 400));
    // The flight ends by removing the picture from its parent, and the test reads it afterwards,
    // so it holds a reference until then.
    dragged->retain();
    m_tray->fallingToMachine(dragged, 0);
    // Unlike the shelf's copy, this one needs time to fly; the slot is checked once the second has
    // passed.
    stepSeconds(1.0f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(picture(0)->isVisible());
    EXPECT_EQ(picture(0)->getTag(), kGrilledSkewer);
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_TRUE(warmth(1)->isVisible());
    EXPECT_TRUE(warmth(1)->isActive());
    // The sounds were cleared after the add, so this one is the landing's.
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);

    // Used, the slot is free again with its empty picture.
    m_tray->touchMaterial(0);
    m_tray->removeMaterial(0);
    EXPECT_TRUE(m_tray->getMachineisfree(0));
    EXPECT_EQ(picture(0)->getTag(), -1);
    EXPECT_FALSE(picture(0)->isVisible());
    EXPECT_EQ(picture(0)->getPictureName(), "AllRes/Picture/Common/null.png");
    EXPECT_EQ(box(0)->getTag(), -1);
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_FALSE(warmth(1)->isActive());
    // Taking a different food shows that nothing of the skewer still blocks the slot.
    EXPECT_TRUE(m_tray->addMaterial(kBarbecue, kFriedSausage, 0));
}

TEST_F(BbcKeepHotTest, OnlyTheFriedSausageOnTheFirstSlotMovesTheTutorialOn) {
    struct Case {
        int food;
        int slot;
        bool posts;
    };
    // The first two cases each differ from the third in one thing, the food or the slot, so both
    // conditions are tested apart.
    for (const Case& c :
         {Case{kGrilledSkewer, 0, false}, Case{kFriedSausage, 1, false}, Case{kFriedSausage, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.food) + " " + std::to_string(c.slot));
        build();
        setGuide("Gt11_20_4");
        // Cleared after the tray is built and the step set, so that only keys posted by
        // addMaterial are compared.
        m_guideKeys.clear();
        // The tray takes it either way.
        EXPECT_TRUE(m_tray->addMaterial(kBarbecue, c.food, c.slot));
        EXPECT_EQ(m_guideKeys, c.posts ? std::vector<std::string>{"Gt11_20_5"} : std::vector<std::string>{});
    }
}

// The same tray without "cids", and the corn cob without a station: every food with one passes the list's
// step, and one without is refused all the same.
class BbcKeepHotWithoutListTest : public BbcKeepHotTest {
protected:
    StationTables tables() const override {
        StationTables tables = BbcKeepHotTest::tables();
        // Each cut takes one comma along, here the leading one and below the trailing one, so the
        // rows remain valid JSON. The parts must match the sample text to the space.
        erase(tables.facility, "\"ID\": 2090", ", \"cids\": [1252, 1256]");
        erase(tables.food, "\"ID\": 1258", "\"did\": 2088, ");
        return tables;
    }
};

TEST_F(BbcKeepHotWithoutListTest, AnyFoodWithAStationIsTakenOneWithoutIsNot) {
    build();
    EXPECT_FALSE(m_tray->addMaterial(kBarbecue, kCorn, 0));
    EXPECT_TRUE(m_tray->getMachineisfree(0));
    // Food 1251 is not in the list that was cut (1252 and 1256), so it is taken only because the
    // list is gone.
    EXPECT_TRUE(m_tray->addMaterial(kBarbecue, 1251, 0));
}
