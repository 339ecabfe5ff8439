#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pasta/PaFryingPan.h"

using namespace engine;

namespace {

constexpr int kPasta = 6;
constexpr int kPot = 2048;
constexpr int kFire = PaFryingPan::kHeater;

// The pot gives 3, 4 and 6 pots by level; the fire takes 2, 3 and 4 s off each wait.
const char* const kFacility = R"([
  {"sid": 6, "ID": 2047, "name": "Plates", "lv": [{"time": 0, "num": 4}]},
  {"sid": 6, "ID": 2048, "name": "Noodle pot", "lv": [{"num": 3}, {"num": 4}, {"num": 6}]},
  {"sid": 6, "ID": 2049, "name": "Noodle fire", "lv": [{"time": 2}, {"time": 3}, {"time": 4}]}
])";

// The two foods that have skeletons of their own, each boiling 8 s and then cooked as 1101.
const char* const kKindFoods = R"(
  {"sid": 6, "ID": 1139, "did": 2048, "ct": 2, "wt": 8, "upid": 1101},
  {"sid": 6, "ID": 1143, "did": 2048, "ct": 2, "wt": 8, "upid": 1101},)";

std::string rowOf(const SkeletonAnimation* skeleton) {
    const TrackEntry* entry = skeleton ? skeleton->getCurrent(0) : nullptr;
    return entry ? entry->getAnimationName() : "";
}

}  // namespace

// The noodle pot on the sample tree's layout and skeletons, with the pan foods from 1100 ("wt" 8 raw, 10
// cooked, 1 quick) and the pot at level 0 (three pots) heated at level 0 (2 s) unless a test says otherwise.
class PaFryingPanTest : public PanTest {
protected:
    StationTables tables() const override {
        std::vector<std::string> files = {"res/GameScene/Scene/Pasta/PaFryingPan/PaFryingPan.csb.json"};
        for (const char* kind : {"mianguo_1", "mianguo_2", "mianguo_3"})
            files.push_back(std::string("res/AllRes/Spine/PaFrypan/") + kind + ".json");
        StationTables t =
            panTables(kPasta, {{1100, kPot, 2047, 8.0f, 10.0f, 1.0f}}, kFacility, files, {2047, kPot, kFire});
        t.food.insert(t.food.find('[') + 1, kKindFoods);
        return t;
    }

    PaFryingPan* makePot() { return place(PaFryingPan::create(kPasta, kChapter, kPot)); }

    Node* anchor(int slot) { return slotNode<Node>("Material_Node%d", slot); }
    // The noodle in a pot, null when the pot is free.
    SkeletonAnimation* noodle(int slot) {
        const auto& held = anchor(slot)->getChildren();
        return held.empty() ? nullptr : dynamic_cast<SkeletonAnimation*>(held.front());
    }
    ImageView* pan(int slot) { return slotNode<ImageView>("Pan_Image%d", slot); }
    ImageView* cover(int slot) { return slotNode<ImageView>("Cover_Image%d", slot); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("Cooked_LoadingBar%d", slot); }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }
    ParticleSystem* steam(int slot) { return slotNode<ParticleSystem>("Particle_%d", slot); }
    ParticleSystem* smoke(int slot) { return slotNode<ParticleSystem>("Smoke_Particle%d", slot); }

    static int status(PaFryingPan* pot, int item) {
        return recordInt(pot->getMeatData(), item, "Materialstatus");
    }
    static int food(PaFryingPan* pot, int item) { return recordInt(pot->getMeatData(), item, "materialid"); }
    static int sound(PaFryingPan* pot, int item) { return recordInt(pot->getMeatData(), item, "audioid"); }
    static float left(PaFryingPan* pot, int item) {
        return recordFloat(pot->getMeatData(), item, "waittime");
    }
    static float total(PaFryingPan* pot, int item) {
        return recordFloat(pot->getMeatData(), item, "totalwaittime");
    }
    static bool inCache(PaFryingPan* pot, int kind, SkeletonAnimation* animation) {
        const auto& cache = pot->getAniCache(kind);
        return std::find(cache.begin(), cache.end(), animation) != cache.end();
    }
    static std::string skeletonOf(const SkeletonAnimation* animation) {
        return animation->getSkeletonData()->getSkeletonFile();
    }
};

// The pot's level gives the usable pots; the fire's level the pot picture, and while the fire is not owned
// no pot picture or bar shows and no animation is built ahead, but the pots still take noodles.
TEST_F(PaFryingPanTest, ThePotsLevelGivesItsPotsAndTheFiresLevelWhatTheyShow) {
    struct Case {
        int pot;
        int fire;
        int usable;
        const char* picture;  // null: no pot picture or bar
        size_t cached;        // animations of each kind built ahead
    };
    const Case cases[] = {
        {0, 0, 3, "pa97", 3},   {1, 1, 4, "pa98", 3},
        {2, 2, 6, "pa99", 3},   {2, 7, 6, "pa99", 3},  // past the fire's pictures: the last
        {1, -1, 4, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pot) + " " + std::to_string(c.fire));
        setEquipmentLevel(kPot, c.pot);
        setEquipmentLevel(kFire, c.fire);
        PaFryingPan* pot = makePot();
        ASSERT_NE(pot, nullptr);
        for (int slot = 0; slot < 6; ++slot) {
            SCOPED_TRACE(slot);
            const bool shown = c.picture && slot < c.usable;
            EXPECT_EQ(pan(slot)->isVisible(), shown);
            EXPECT_EQ(bar(slot)->isVisible(), shown);
            if (shown) {
                EXPECT_EQ(pan(slot)->getPictureName(),
                          std::string("AllRes/Picture/Material/6/") + c.picture + ".png");
            }
            EXPECT_EQ(noodle(slot), nullptr);
            EXPECT_FALSE(cover(slot)->isVisible());
        }
        for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(pot->getAniCache(kind).size(), c.cached);
        for (int i = 0; i < 7; ++i) pot->addMaterial(kPasta, 1100);
        EXPECT_EQ(pot->getMeatData().size(), static_cast<size_t>(c.usable));
        EXPECT_EQ(pot->getMachineFreeindex(), c.usable < 6 ? c.usable : -1);
        pot->removeFromParent();
    }
    setEquipmentLevel(kPot, -1);
    EXPECT_EQ(PaFryingPan::create(kPasta, kChapter, kPot), nullptr);
}

TEST_F(PaFryingPanTest, SixFullPotsIgnoreASeventhAndAServedPotTakesTheNextNoodleAsTheLastRecord) {
    setEquipmentLevel(kPot, 2);
    PaFryingPan* pot = makePot();
    const float scales[] = {1.0f, 1.0f, 0.9f, 0.9f, 0.81f, 0.81f};
    for (int slot = 0; slot < 6; ++slot) pot->addMaterial(kPasta, 1100);
    pot->addMaterial(kPasta, 1100);
    ASSERT_EQ(indexesOf(pot->getMeatData()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(anchor(slot)->getChildrenCount(), 1u);
        EXPECT_FLOAT_EQ(noodle(slot)->getScale(), scales[slot]);
        EXPECT_EQ(noodle(slot)->getTag(), 1100);
        EXPECT_EQ(rowOf(noodle(slot)), "miansheng1");
        EXPECT_TRUE(noodle(slot)->getCurrent(0)->getLoop());
        EXPECT_TRUE(cover(slot)->isVisible());
        EXPECT_EQ(bar(slot)->getPictureName(), "AllRes/Picture/Gameshop/6/pa131.png");
        EXPECT_EQ(soundOf(sound(pot, slot)), "voice/boil_seafood");
    }
    const int boiling = sound(pot, 1);
    SkeletonAnimation* served = noodle(1);

    pot->touchMaterial(1);
    pot->removeMaterial(1);
    EXPECT_EQ(noodle(1), nullptr);
    EXPECT_EQ(served->getTag(), -1);
    EXPECT_TRUE(inCache(pot, 0, served));
    EXPECT_FALSE(cover(1)->isVisible());
    EXPECT_NE(panel(1)->getPosition(), MachineParking::parkingPoint());
    EXPECT_FALSE(isPlaying(boiling));
    pot->addMaterial(kPasta, 1100);
    EXPECT_EQ(indexesOf(pot->getMeatData()), (std::vector<int>{0, 2, 3, 4, 5, 1}));
    EXPECT_EQ(pot->getOperateAnivec()->back(), noodle(1));
    EXPECT_EQ(pot->getCollisionVec()->back(), panel(1));
    EXPECT_EQ(pot->getCollisionVec()->size(), 6u);
}

// A noodle waits its "wt" less the fire's time, the fire's time for -1, one more second while the fire is
// not owned (its time is -1), and a second at the tutorial's pot steps.
TEST_F(PaFryingPanTest, ANoodleWaitsItsWtLessTheFireTheFireForMinusOneAndASecondInTheTutorial) {
    struct Case {
        int food;
        int fire;
        const char* guide;
        float wait;
    };
    const Case cases[] = {
        {1100, 0, "", 6.0f},         {1103, 0, "", 2.0f},         {1106, 0, "", -1.0f},
        {1100, -1, "", 9.0f},        {1103, -1, "", -1.0f},       {1100, 0, "Gt6_1_3", 1.0f},
        {1100, 0, "Gt6_1_10", 1.0f}, {1100, 0, "Gt6_14_3", 1.0f}, {1100, 0, "Gt6_1_5", 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " " + std::to_string(c.fire) + " " + c.guide);
        setEquipmentLevel(kFire, c.fire);
        setGuide(c.guide);
        PaFryingPan* pot = makePot();
        pot->addMaterial(kPasta, c.food);
        ASSERT_EQ(pot->getMeatData().size(), 1u);
        EXPECT_FLOAT_EQ(total(pot, 0), c.wait);
        pot->removeFromParent();
    }
}

TEST_F(PaFryingPanTest, AStageLastsItsWaitAndOneBelowNothingEndsOnTheFirstTick) {
    struct Case {
        int food;
        int fire;
        float lasts;  // seconds until cooked
    };
    for (const Case& c : {Case{1100, 0, 6.0f}, Case{1103, 0, 2.0f}, Case{1100, -1, 9.0f}, Case{1112, 0, 0.1f},
                          Case{1103, -1, 0.1f}}) {
        SCOPED_TRACE(std::to_string(c.food) + " " + std::to_string(c.fire));
        setEquipmentLevel(kFire, c.fire);
        PaFryingPan* pot = makePot();
        pot->addMaterial(kPasta, c.food);
        if (c.lasts > 0.2f) {
            stepSeconds(c.lasts - 0.15f);
            EXPECT_EQ(status(pot, 0), 0);
        }
        EXPECT_TRUE(stepUntil([&] { return status(pot, 0) == 1; }, c.lasts < 0.2f ? 0.15f : 0.3f));
        // However short the wait, the bar stays within itself.
        for (int frame = 0; frame < 30; ++frame) {
            step();
            EXPECT_GE(bar(0)->getPercent(), 0.0f);
            EXPECT_LE(bar(0)->getPercent(), 100.0f);
        }
        pot->removeFromParent();
    }
}

// A noodle without "wt" takes no pot: it goes on at once with its own id, but only through a free pot.
TEST_F(PaFryingPanTest, ANoodleWithoutWaitNeedsAFreePotAndPostsItsOwnId) {
    PaFryingPan* pot = makePot();
    pot->addMaterial(kPasta, 1105);
    EXPECT_EQ(m_jumps, std::vector<int>{1105});
    EXPECT_TRUE(pot->getMeatData().empty());
    EXPECT_EQ(noodle(0), nullptr);
    for (int i = 0; i < 3; ++i) pot->addMaterial(kPasta, 1100);
    pot->addMaterial(kPasta, 1105);
    EXPECT_EQ(m_jumps, std::vector<int>{1105});
}

// Cooked, the cover comes off, the sparkle shows and the boiling turns to the cooked loop; burnt, the smoke
// rises on an empty raw bar and the cooked loop goes on until the noodle is taken.
TEST_F(PaFryingPanTest, RawToCookedSwapsTheLoopAndABurntNoodleKeepsAnEmptyBarAndTheCookedLoop) {
    PaFryingPan* pot = makePot();
    pot->addMaterial(kPasta, 1112);
    const int boiling = sound(pot, 0);
    SkeletonAnimation* animation = noodle(0);
    ASSERT_TRUE(stepUntil([&] { return status(pot, 0) == 1; }, 0.2f));
    EXPECT_EQ(food(pot, 0), 1101);
    EXPECT_EQ(noodle(0), animation);
    EXPECT_EQ(animation->getTag(), 1101);
    EXPECT_EQ(rowOf(animation), "mianshu1");
    EXPECT_FALSE(cover(0)->isVisible());
    EXPECT_TRUE(steam(0)->isVisible());
    EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/6/pa130.png");
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    EXPECT_FALSE(isPlaying(boiling));
    const int cooked = sound(pot, 0);
    EXPECT_EQ(soundOf(cooked), "voice/cooked_seafood");
    EXPECT_TRUE(isPlaying(cooked));
    stepSeconds(4.0f);  // half of 10 - 2
    EXPECT_NEAR(bar(0)->getPercent(), 50.0f, 2.0f);

    ASSERT_TRUE(stepUntil([&] { return status(pot, 0) == 2; }, 4.2f));
    EXPECT_EQ(rowOf(animation), "mianhu1");
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_FALSE(steam(0)->isVisible());
    EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/6/pa131.png");
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    stepSeconds(5.0f);
    EXPECT_EQ(food(pot, 0), 1102);
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_EQ(sound(pot, 0), cooked);
    EXPECT_TRUE(isPlaying(cooked));
}

TEST_F(PaFryingPanTest, ALastStageWithoutNextStaysWithAnEmptyBar) {
    PaFryingPan* pot = makePot();
    pot->addMaterial(kPasta, 1110);
    ASSERT_TRUE(stepUntil([&] { return food(pot, 0) == 1111; }, 0.2f));
    stepSeconds(10.0f);
    EXPECT_EQ(food(pot, 0), 1111);
    EXPECT_EQ(status(pot, 0), 1);
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
}

// A lifted noodle stays in its pot, shown lifted: only the hit panel is parked, its wait stands still while
// the others cook, its sound is paused and its sparkle off. A pause during the fly-back keeps its sound
// paused at the landing; the resume brings it back with the others.
TEST_F(PaFryingPanTest, ADraggedNoodleStandsStillFliesBackAndAPauseInFlightKeepsItsSoundForTheResume) {
    PaFryingPan* pot = makePot();
    pot->addMaterial(kPasta, 1112);
    ASSERT_TRUE(stepUntil([&] { return status(pot, 0) == 1; }, 0.2f));
    pot->addMaterial(kPasta, 1100);
    stepSeconds(1.0f);
    const float standing = left(pot, 0);
    const float other = left(pot, 1);
    pot->touchMaterial(0);
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(rowOf(noodle(0)), "mianshu2");
    EXPECT_TRUE(isPaused(sound(pot, 0)));
    EXPECT_FALSE(steam(0)->isVisible());
    EXPECT_EQ(pot->getMachineFreeindex(), 2);
    stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(left(pot, 0), standing);
    EXPECT_LT(left(pot, 1), other - 1.5f);

    const Vec2 home = worldPositionOf(anchor(0));
    ImageView* dragged = pickUpFood(kPasta, 1101, home + Vec2(1500.0f, 0.0f));
    pot->fallingToMachine(dragged, 0);
    stepSeconds(0.2f);
    pot->pauseMachine();
    EXPECT_TRUE(isPaused(sound(pot, 1)));
    stepSeconds(0.4f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_NE(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(rowOf(noodle(0)), "mianshu1");
    EXPECT_TRUE(steam(0)->isVisible());
    EXPECT_TRUE(isPaused(sound(pot, 0)));
    EXPECT_FLOAT_EQ(left(pot, 0), standing);
    pot->resumeMachine();
    EXPECT_TRUE(isPlaying(sound(pot, 0)));
    EXPECT_TRUE(isPlaying(sound(pot, 1)));
    stepSeconds(0.5f);
    EXPECT_LT(left(pot, 0), standing);
}

// Each noodle takes an animation of its kind's cache and keeps it through its stages; four of one kind at
// once grow that cache by one, which then stays.
TEST_F(PaFryingPanTest, EachKindHasItsCacheAndFourKindZeroNoodlesGrowItFromThreeToFour) {
    setEquipmentLevel(kPot, 2);
    PaFryingPan* pot = makePot();
    struct Kind {
        int food;
        int kind;
        const char* skeleton;
    };
    const Kind kinds[] = {{1139, 1, "mianguo_2"}, {1143, 2, "mianguo_3"}, {1100, 0, "mianguo_1"}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.food);
        pot->addMaterial(kPasta, k.food);
        const int slot = static_cast<int>(pot->getMeatData().size()) - 1;
        EXPECT_TRUE(inCache(pot, k.kind, noodle(slot)));
        EXPECT_NE(skeletonOf(noodle(slot)).find(std::string("PaFrypan/") + k.skeleton + ".json"),
                  std::string::npos);
    }
    ASSERT_TRUE(stepUntil([&] { return food(pot, 0) == 1101; }, 6.2f));
    EXPECT_TRUE(inCache(pot, 1, noodle(0)));
    for (int i = 0; i < 3; ++i) pot->addMaterial(kPasta, 1100);
    EXPECT_EQ(pot->getAniCache(0).size(), 4u);
    EXPECT_EQ(pot->getAniCache(1).size(), 3u);
    EXPECT_EQ(pot->getAniCache(2).size(), 3u);
    // A free one is at hand; the cache never shrinks.
    SkeletonAnimation* spare = pot->getFreeAniFromCache(2);
    EXPECT_TRUE(inCache(pot, 2, spare));
    EXPECT_EQ(spare->getTag(), -1);
    for (int item = 5; item >= 0; --item) {
        pot->touchMaterial(item);
        pot->removeMaterial(item);
    }
    EXPECT_EQ(pot->getAniCache(0).size(), 4u);
    for (SkeletonAnimation* animation : pot->getAniCache(0)) {
        EXPECT_EQ(animation->getTag(), -1);
        EXPECT_EQ(animation->getParent(), nullptr);
    }
}

TEST_F(PaFryingPanTest, TheTutorialShortensTheNoodlesItWaitsOnAndHearsThemCookAndBurn) {
    struct Case {
        const char* guide;
        float cookedWait;
        const char* cooked;
    };
    for (const Case& c : {Case{"Gt6_1_3", 1.0f, "Gt6_1_4"}, Case{"Gt6_1_10", 8.0f, "Gt6_1_11"},
                          Case{"Gt6_14_3", 8.0f, "Gt6_14_4"}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        PaFryingPan* pot = makePot();
        pot->addMaterial(kPasta, 1100);
        stepSeconds(0.95f);
        EXPECT_EQ(status(pot, 0), 0);
        ASSERT_TRUE(stepUntil([&] { return status(pot, 0) == 1; }, 0.2f));
        EXPECT_FLOAT_EQ(total(pot, 0), c.cookedWait);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.cooked});
        EXPECT_TRUE(steam(0)->isVisible());
        pot->removeFromParent();
    }
    // Cooked within a second at "Gt6_1_3", it burns a second later; at "Gt6_1_5" that posts "Gt6_1_6".
    m_guideKeys.clear();
    setGuide("Gt6_1_3");
    PaFryingPan* pot = makePot();
    pot->addMaterial(kPasta, 1100);
    ASSERT_TRUE(stepUntil([&] { return status(pot, 0) == 1; }, 1.2f));
    setGuide("Gt6_1_5");
    stepSeconds(0.95f);
    EXPECT_EQ(status(pot, 0), 1);
    ASSERT_TRUE(stepUntil([&] { return status(pot, 0) == 2; }, 0.2f));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt6_1_4", "Gt6_1_6"}));
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_FLOAT_EQ(pot->getGuideTime(5.0f), -1.0f);
    setGuide("Gt6_1_3");
    EXPECT_FLOAT_EQ(pot->getGuideTime(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(pot->getGuideTime(0.0f), -1.0f);
}

// Three noodles, the third lifted; the first leaves for another station meanwhile, which frees its pot at
// once. The scene still names the lifted noodle by the index it had: the drop removes that noodle, and a
// fly-back lands it in its own pot.
TEST_F(PaFryingPanTest, ANoodleHandedOnDuringADragFreesItsPotAndTheDragStaysWithItsNoodle) {
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "dropped nowhere");
        m_jumps.clear();
        PaFryingPan* pot = makePot();
        pot->addMaterial(kPasta, 1106);  // 1 s less 2: handed on at the first tick
        pot->addMaterial(kPasta, 1103);
        pot->addMaterial(kPasta, 1100);
        SkeletonAnimation* leaving = noodle(0);
        const int leavingSound = sound(pot, 0);
        const int lifted = sound(pot, 2);
        pot->touchMaterial(2);
        ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 0.2f));
        EXPECT_EQ(m_jumps, std::vector<int>{1106});
        EXPECT_EQ(noodle(0), nullptr);
        EXPECT_EQ(leaving->getTag(), -1);
        EXPECT_TRUE(inCache(pot, 0, leaving));
        EXPECT_FALSE(isPlaying(leavingSound));
        EXPECT_FALSE(cover(0)->isVisible());
        ASSERT_EQ(foodsOf(pot->getMeatData()), (std::vector<int>{1103, 1100}));
        if (used) {
            pot->removeMaterial(2);
            EXPECT_EQ(foodsOf(pot->getMeatData()), std::vector<int>{1103});
            EXPECT_EQ(noodle(2), nullptr);
            EXPECT_FALSE(isPlaying(lifted));
        } else {
            const float standing = left(pot, 1);
            pot->fallingToMachine(pickUpFood(kPasta, 1100, Vec2(400.0f, 300.0f)), 2);
            stepSeconds(0.5f);
            EXPECT_TRUE(m_dragPanel->getChildren().empty());
            EXPECT_EQ(rowOf(noodle(2)), "miansheng1");
            EXPECT_NE(panel(2)->getPosition(), MachineParking::parkingPoint());
            EXPECT_TRUE(isPlaying(lifted));
            stepSeconds(0.3f);
            EXPECT_LT(left(pot, 1), standing);
        }
        pot->removeFromParent();
    }
}

// A kind whose skeleton cannot be read gives its noodles no animation: such a noodle is refused and its pot
// stays free, where it would otherwise hold a food nothing shows.
TEST_F(PaFryingPanTest, ANoodleWhoseSkeletonCannotBeReadIsRefusedAndItsPotStaysFree) {
    setEquipmentLevel(kFire, -1);  // nothing built ahead
    FileUtils* files = FileUtils::getInstance();
    ASSERT_TRUE(files->removeFile(files->fullPathForFilename("AllRes/Spine/PaFrypan/mianguo_2.json")));
    PaFryingPan* pot = makePot();
    pot->addMaterial(kPasta, 1139);
    EXPECT_TRUE(pot->getMeatData().empty());
    EXPECT_EQ(noodle(0), nullptr);
    EXPECT_FALSE(cover(0)->isVisible());
    EXPECT_TRUE(pot->getAniCache(1).empty());
    pot->addMaterial(kPasta, 1100);
    EXPECT_EQ(indexesOf(pot->getMeatData()), std::vector<int>{0});
}
