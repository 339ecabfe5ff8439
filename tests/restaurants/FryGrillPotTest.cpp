/*
 * Runs a two-basket, two-sided fryer through its waits, tray, sounds and pauses, and checks what
 * the scene and its records show. Most tests loop over a table that describes the chips and
 * chicken sides through pointers to member functions, so one body covers both. A food goes into
 * the first free basket, counts down on a one-second timer, then changes into its next stage there
 * or is handed on, which the tests read from m_jumps. Finished portions are put on the tray by
 * separate calls. Guide key, food levels and recorded jumps outlive a single fryer, so the loops
 * reset those they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/hamburger/FryGrillPot.h"

using namespace engine;

namespace {

// The two twins of the fryer, as the scene reaches each: its operations, its foods and its layout names.
struct Side {
    // Goes into SCOPED_TRACE and also into the expected picture paths, such as name plus
    // "_raw2.png", so changing it for nicer messages would break the path checks.
    const char* name;
    int raw;       // "wt" 10: 7 s, then fried here
    int quick;     // "wt" -1: 3 s, then handed to the tray
    int ready;     // no "wt"
    int thinHere;  // 1 s, then fried here
    int thinToGo;  // 1 s, then handed to the tray
    int fried;     // "wt" 5: 2 s, then handed to the tray
    int portion;   // the tray's food
    // The key under which a basket record keeps its food's id. It differs between the sides, while
    // "index", "waittime" and "audioid" are shared.
    const char* foodKey;
    // The guide key at which a food put into a basket gets a wait of 1 instead of its usual one.
    const char* oneSecondKey;
    // While the guide stands at this key, a portion reaching the tray posts arrivalPost; for chips
    // "Gt1_21_4" leads to "Gt1_21_5".
    const char* arrivalKey;
    const char* arrivalPost;
    const char* fryingSound;
    // Chips have one holder per basket, with "%d" standing for the basket's number; chicken has a
    // single holder with the particles of both baskets below it.
    const char* basketHolder;  // below which the basket's particles are found
    const char* foodPicture;
    const char* cover;
    const char* effect;
    const char* tray;
    const char* trayPanel;
    // The member pointers let one test body drive either side: (fryer->*side.add)(kShop, side.raw)
    // calls addChip or addChicken. An entry that mixes the two sides would still compile, since
    // the signatures match.
    void (FryGrillPot::*add)(int, int);
    void (FryGrillPot::*addFinish)(int, int);
    const VariantList& (FryGrillPot::*baskets)() const;
    const VariantList& (FryGrillPot::*trays)() const;
    std::vector<ImageView*>& (FryGrillPot::*trayPictures)();
    std::vector<Panel*>& (FryGrillPot::*trayPanels)();
    void (FryGrillPot::*touch)(int);
    void (FryGrillPot::*remove)(int);
    void (FryGrillPot::*falling)(ImageView*, int);
    int (FryGrillPot::*freeBasket)() const;
    int (FryGrillPot::*freeTray)() const;
};

// The order matters: the pause and rounding tests take index 0 as chips and index 1 as chicken.
const Side kSides[] = {
    {"chips",
     1101,
     1104,
     1105,
     1106,
     1107,
     1102,
     1103,
     "chipid",
     "Gt1_21_3",
     "Gt1_21_4",
     "Gt1_21_5",
     "voice/Chips",
     "ChipsOil_Image%d",
     "Chips_Image",
     "ChipsOilCover_Image",
     "ChipEffect",
     "ChipFinish_Image",
     "ChipCollision_Panel",
     &FryGrillPot::addChip,
     &FryGrillPot::addFinishChip,
     &FryGrillPot::getChipData,
     &FryGrillPot::getChipTrayData,
     &FryGrillPot::getOperateChipImgVec,
     &FryGrillPot::getOperColChipVec,
     &FryGrillPot::touchChipMaterial,
     &FryGrillPot::removeFinishChip,
     &FryGrillPot::chipfallingToHolder,
     &FryGrillPot::getfreechippotindex,
     &FryGrillPot::getfreechipTrayindex},
    {"chicken",
     1111,
     1114,
     1115,
     1116,
     1117,
     1112,
     1113,
     "chickenid",
     "Gt1_24_3",
     "Gt1_24_4",
     "Gt1_24_5",
     "voice/Fry",
     "ChickenGrill_Image",
     "ChickenImage",
     "ChickenCover_Image",
     "Chicken_Effect",
     "ChickenFinish_Image",
     "ChickenCollision_Panel",
     &FryGrillPot::addChicken,
     &FryGrillPot::addFinishChicken,
     &FryGrillPot::getChickenData,
     &FryGrillPot::getChickenTrayData,
     &FryGrillPot::getOperateChickenImgVec,
     &FryGrillPot::getOperColChickenVec,
     &FryGrillPot::touchChickenMaterial,
     &FryGrillPot::removeFinishChicken,
     &FryGrillPot::chickenfallingToHolder,
     &FryGrillPot::getfreechickenpotindex,
     &FryGrillPot::getfreechickenTrayindex},
};

// Places count from 0 in the code but from 1 in the layout, so "Chips_Image" with place 0 gives
// "Chips_Image1".
std::string numbered(const char* pattern, int place) {
    return pattern + std::to_string(place + 1);
}

}  // namespace

class FryGrillPotTest : public StationTest {
protected:
    // The fryer takes two equipment ids, 2006 and 2007. Tests that depend on the level must set it
    // for both before this call, as the first test does.
    FryGrillPot* makeFryer() { return place(FryGrillPot::create(kShop, kChapter, 2006, 2007)); }

    ImageView* food(const Side& side, int basket) {
        return find<ImageView>(numbered(side.foodPicture, basket));
    }
    ImageView* cover(const Side& side, int basket) { return find<ImageView>(numbered(side.cover, basket)); }
    Node* effect(const Side& side, int basket) { return findNode(numbered(side.effect, basket)); }
    ImageView* tray(const Side& side, int place) { return find<ImageView>(numbered(side.tray, place)); }
    Panel* trayPanel(const Side& side, int place) { return find<Panel>(numbered(side.trayPanel, place)); }
    // Both sides name their particles "Particle_1" and "Particle_2", so the search has to start
    // below the right holder. For basket 1 of the chips that is "Particle_2" under
    // "ChipsOil_Image2"; for chicken it is "Particle_2" under "ChickenGrill_Image".
    ParticleSystem* oil(const Side& side, int basket) {
        std::string holder = side.basketHolder;
        if (holder.find("%d") != std::string::npos)
            holder.replace(holder.find("%d"), 2, std::to_string(basket + 1));
        return find<ParticleSystem>("Particle_" + std::to_string(basket + 1), findNode(holder));
    }

    static const VariantList& baskets(FryGrillPot* fryer, const Side& side) {
        return (fryer->*side.baskets)();
    }
    // The record number is a position in the list, not a basket number. Once basket 0 has emptied,
    // record 0 may describe basket 1, which its "index" value tells. A record must exist, so tests
    // check the list's size first where it could be empty.
    static int basketInt(FryGrillPot* fryer, const Side& side, int record, const char* key) {
        return baskets(fryer, side).at(record).asMap().at(key).asInt();
    }
    static int basketFood(FryGrillPot* fryer, const Side& side, int record) {
        return basketInt(fryer, side, record, side.foodKey);
    }
    // Ticks of the fryer's own 1.0 s timer, counted from the fryer's creation.
    void tick(int count = 1) { stepSeconds(static_cast<float>(count)); }
    // Begins a new capture, so that a prompt logged by one case cannot decide the check of the
    // next.
    static void restartLog() {
        Log::stopCapture();
        Log::startCapture();
    }
};

TEST_F(FryGrillPotTest, TheLevelsNumOpensBasketsAndALockedBasketTakesNothing) {
    struct Case {
        int level;
        int open;
    };
    // Level 0 opens both baskets, level 1 one of them, a level past the end of "lv" what its last entry
    // opens, and a fryer not owned none.
    const Case cases[] = {{0, 2}, {1, 1}, {5, 1}, {-1, 0}};
    // Each round builds its fryer after setting the levels and removes it at the end, so that the
    // lookups by name in the next round meet only that round's nodes.
    for (const Side& side : kSides) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(side.name) + " at level " + std::to_string(c.level));
            setEquipmentLevel(2006, c.level);
            setEquipmentLevel(2007, c.level);
            FryGrillPot* fryer = makeFryer();
            ASSERT_NE(fryer, nullptr);
            for (int basket = 0; basket < 2; ++basket) {
                // Covers lie on the locked baskets, which are the last ones: with one basket open,
                // basket 0 is uncovered and basket 1 covered.
                EXPECT_EQ(cover(side, basket)->isVisible(), basket >= c.open);
                EXPECT_FALSE(food(side, basket)->isVisible());
                EXPECT_FALSE(effect(side, basket)->isVisible());
                EXPECT_FALSE(tray(side, basket)->isVisible());
                EXPECT_FALSE(oil(side, basket)->isActive());
            }
            (fryer->*side.add)(kShop, side.raw);
            (fryer->*side.add)(kShop, side.raw);
            (fryer->*side.add)(kShop, side.raw);  // no basket left: lost without a word
            // Three foods are offered at every level, so the number of records equals the number
            // of open baskets: 2, 1 or 0.
            EXPECT_EQ(baskets(fryer, side).size(), static_cast<size_t>(c.open));
            // A locked basket does not count as free, so -1 comes back even from the fryer that
            // holds no food at all.
            EXPECT_EQ((fryer->*side.freeBasket)(), -1);
            EXPECT_TRUE(m_jumps.empty());
            fryer->removeFromParent();
        }
    }
    // Checked once for all levels: a food that finds no basket must not produce the prompts that a
    // food of the wrong station does.
    EXPECT_FALSE(Log::capturedContains("Machineid"));
}

TEST_F(FryGrillPotTest, ARawFoodFriesInTheFirstFreeBasketWithItsPictureEffectAndSound) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        setFoodLevel(side.raw, 1);  // the second picture of the food's list
        FryGrillPot* fryer = makeFryer();
        (fryer->*side.add)(kShop, side.raw);
        ASSERT_EQ(baskets(fryer, side).size(), 1u);
        // Record 0 sits in basket 0, and the next free basket is 1, as the last check before the
        // ticks confirms.
        EXPECT_EQ(basketInt(fryer, side, 0, "index"), 0);
        EXPECT_EQ(basketFood(fryer, side, 0), side.raw);
        // The food's "wt" of 10 less its time of 3 leaves 7 ticks.
        EXPECT_EQ(basketInt(fryer, side, 0, "waittime"), 7);
        const int sound = basketInt(fryer, side, 0, "audioid");
        EXPECT_TRUE(isPlaying(sound));
        // The record's "audioid" identifies the running sound; through it the test gets back to
        // the name of the file played.
        EXPECT_EQ(soundOf(sound), side.fryingSound);
        EXPECT_TRUE(food(side, 0)->isVisible());
        EXPECT_EQ(food(side, 0)->getPictureName(),
                  std::string("AllRes/Picture/Gameshop/1/") + side.name + "_raw2.png");
        EXPECT_FLOAT_EQ(food(side, 0)->getScale(), 1.2f);
        EXPECT_TRUE(effect(side, 0)->isVisible());
        EXPECT_EQ(effect(side, 0)->getNumberOfRunningActions(), 1u);
        EXPECT_TRUE(oil(side, 0)->isActive());
        EXPECT_EQ((fryer->*side.freeBasket)(), 1);

        // The effect runs on through the ticks without being started again.
        tick(3);
        // Three ticks have passed with the effect shown. A second running action here would mean
        // that a tick had started the effect on top of the one already running.
        EXPECT_EQ(effect(side, 0)->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(timesPlayed(side.fryingSound), 1);
        fryer->removeFromParent();
        setFoodLevel(side.raw, 0);
    }
}

// Each case names a food through a pointer to a data member of Side, so the same three cases pick
// 1101 or 1104 for chips and 1111 or 1114 for chicken.
TEST_F(FryGrillPotTest, AWaitIsWtLessTheTimeOrTheTimeForMinusOneAndOneSecondAtTheTutorialKey) {
    struct Case {
        const char* what;
        int Side::*food;
        bool guided;
        int endTick;
    };
    const Case cases[] = {
        {"wt 10 at time 3", &Side::raw, false, 7},
        {"wt -1 at time 3", &Side::quick, false, 3},
        {"the tutorial's one-second key", &Side::raw, true, 1},
    };
    for (const Side& side : kSides) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(side.name) + ", " + c.what);
            m_jumps.clear();
            setGuide(c.guided ? side.oneSecondKey : "");
            FryGrillPot* fryer = makeFryer();
            const int raw = side.*c.food;
            (fryer->*side.add)(kShop, raw);
            EXPECT_EQ(basketInt(fryer, side, 0, "waittime"), c.endTick);
            // Stops one tick short of the end. A wait of 7 gets six ticks and stands at 1; a wait
            // of 1 gets none and already stands there, so the checks below hold for every case.
            tick(c.endTick - 1);
            ASSERT_EQ(baskets(fryer, side).size(), 1u);
            EXPECT_EQ(basketFood(fryer, side, 0), raw);
            EXPECT_EQ(basketInt(fryer, side, 0, "waittime"), 1);
            tick();
            // The wait can end in two ways: the quick food is handed on and appears in m_jumps,
            // while the raw food stays in its basket under a new id. The size is tested first
            // because a food handed on leaves no record to read.
            const bool ended = m_jumps == std::vector<int>{raw} ||
                               (baskets(fryer, side).size() == 1 && basketFood(fryer, side, 0) != raw);
            EXPECT_TRUE(ended);
            fryer->removeFromParent();
        }
    }
}

// Follows one fryer through two stages, 1 tick raw and 2 ticks fried, and then a second fryer
// whose food leaves after its first tick.
TEST_F(FryGrillPotTest, AWaitOfOneEndsOnTheFirstTickInTheBasketOrOnToTheTray) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        m_jumps.clear();
        // The tutorial's second applies to the food put in, not to the stage it becomes.
        setGuide(side.oneSecondKey);
        FryGrillPot* fryer = makeFryer();
        (fryer->*side.add)(kShop, side.raw);
        // The sound's id is read before the tick, since the tick that ends the wait replaces the
        // food in the record.
        const int sound = basketInt(fryer, side, 0, "audioid");
        // Both sides play this same sound, so the count is compared with its value before the tick
        // and not with a fixed number.
        const int ripe = timesPlayed("voice/foodripe1");
        tick();
        ASSERT_EQ(baskets(fryer, side).size(), 1u);
        EXPECT_EQ(basketFood(fryer, side, 0), side.fried);
        // The fried stage has "wt" 5, which less the time of 3 gives 2, even though the guide
        // still stands at the one-second key.
        EXPECT_EQ(basketInt(fryer, side, 0, "waittime"), 2);
        EXPECT_EQ(food(side, 0)->getPictureName(),
                  std::string("AllRes/Picture/Gameshop/1/") + side.name + "_fried.png");
        EXPECT_TRUE(food(side, 0)->isVisible());
        EXPECT_EQ(timesPlayed("voice/foodripe1"), ripe + 1);
        EXPECT_FALSE(isPlaying(sound));
        EXPECT_EQ(timesPlayed(side.fryingSound), 1);  // the next stage fries in silence
        // The tick that changes the stage switches effect and oil off; the following tick, which
        // takes the new wait from 2 to 1, switches them on again.
        EXPECT_FALSE(effect(side, 0)->isVisible());
        EXPECT_FALSE(oil(side, 0)->isActive());
        EXPECT_TRUE(m_jumps.empty());
        tick();
        EXPECT_TRUE(effect(side, 0)->isVisible());  // on again while the new wait runs
        EXPECT_TRUE(oil(side, 0)->isActive());
        tick();
        // The third tick ends the fried wait, and the id handed on is that of the fried food, not
        // of the raw one put in.
        EXPECT_EQ(m_jumps, std::vector<int>{side.fried});
        EXPECT_TRUE(baskets(fryer, side).empty());
        fryer->removeFromParent();

        setGuide("");
        m_jumps.clear();
        fryer = makeFryer();
        (fryer->*side.add)(kShop, side.thinToGo);
        // Must be read now: after the tick the list is empty and the id could no longer be found.
        const int toGo = basketInt(fryer, side, 0, "audioid");
        tick();
        EXPECT_EQ(m_jumps, std::vector<int>{side.thinToGo});
        EXPECT_TRUE(baskets(fryer, side).empty());
        EXPECT_FALSE(food(side, 0)->isVisible());
        EXPECT_FALSE(isPlaying(toGo));
        // The basket is free again in the very tick that hands its food on.
        EXPECT_EQ((fryer->*side.freeBasket)(), 0);
        fryer->removeFromParent();
    }
}

// When a food is handed on, its side handles no further basket in that tick. The food in basket 1
// therefore needs two ticks for its one-second wait, while the other side goes from 7 to 6 as
// usual.
TEST_F(FryGrillPotTest, AFoodHandedOnEndsItsSidesTickAndTheOtherSideCountsOn) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        m_jumps.clear();
        FryGrillPot* fryer = makeFryer();
        (fryer->*side.add)(kShop, side.thinToGo);
        (fryer->*side.add)(kShop, side.thinHere);
        // Compares addresses, which works because the loop variable is a reference into kSides; a
        // copy would match neither entry.
        const Side& other = &side == &kSides[0] ? kSides[1] : kSides[0];
        (fryer->*other.add)(kShop, other.raw);
        tick();
        EXPECT_EQ(m_jumps, std::vector<int>{side.thinToGo});
        ASSERT_EQ(baskets(fryer, side).size(), 1u);
        // The remaining record has moved up to position 0 but still belongs to basket 1.
        EXPECT_EQ(basketInt(fryer, side, 0, "index"), 1);
        EXPECT_EQ(basketFood(fryer, side, 0), side.thinHere);  // not counted in that tick
        EXPECT_EQ(basketInt(fryer, side, 0, "waittime"), 1);
        EXPECT_EQ(basketInt(fryer, other, 0, "waittime"), 6);
        tick();
        EXPECT_EQ(basketFood(fryer, side, 0), side.fried);
        fryer->removeFromParent();
    }
}

TEST_F(FryGrillPotTest, AFoodWithoutWtGoesOnAtOnceThroughAFreeBasketOnly) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        m_jumps.clear();
        FryGrillPot* fryer = makeFryer();
        (fryer->*side.add)(kShop, side.ready);
        // Handed on within the add call itself, with no tick in between and no record left behind.
        EXPECT_EQ(m_jumps, std::vector<int>{side.ready});
        EXPECT_TRUE(baskets(fryer, side).empty());
        EXPECT_FALSE(food(side, 0)->isVisible());
        (fryer->*side.add)(kShop, side.raw);
        (fryer->*side.add)(kShop, side.raw);
        (fryer->*side.add)(kShop, side.ready);  // both baskets busy: lost
        // The list still holds just the first hand-on. Although this food never stays in a basket,
        // it needs a free one to pass through.
        EXPECT_EQ(m_jumps, std::vector<int>{side.ready});
        fryer->removeFromParent();
    }
}

TEST_F(FryGrillPotTest, AFoodOfAnotherShopOrStationIsRefusedWithADebugLine) {
    struct Case {
        int shop;
        int food;
        const char* prompt;
    };
    // Each row fails a different check: the shop first, then a food without a machine, then a food
    // whose machine is not this one.
    const Case cases[] = {
        {2, 1002, "shopid is error"},
        {kShop, 1020, "Machineid is null"},
        {kShop, 1002, "Machineid is not matching"},
    };
    for (const Side& side : kSides) {
        FryGrillPot* fryer = makeFryer();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(side.name) + ": " + c.prompt);
            restartLog();
            (fryer->*side.add)(c.shop, c.food);
            EXPECT_TRUE(Log::capturedContains(c.prompt));
            EXPECT_TRUE(baskets(fryer, side).empty());
            EXPECT_FALSE(food(side, 0)->isVisible());
            EXPECT_TRUE(m_jumps.empty());
        }
        // The two cases before this have logged "Machineid", so without a new capture the check
        // for silence would fail on their lines.
        restartLog();
        (fryer->*side.add)(kShop, 9999);  // no such food: silent
        EXPECT_FALSE(Log::capturedContains("Machineid"));
        EXPECT_TRUE(baskets(fryer, side).empty());
        fryer->removeFromParent();
    }
}

// The timer hands each tick its interval; a tick handed a hair more or less than a second still takes one
// second off, so a 7 s wait never ends early.
TEST_F(FryGrillPotTest, EachTickTakesOneWholeSecondHoweverItsTimeIsRounded) {
    for (const float dt : {1.0000001f, 0.9999999f, 1.0f}) {
        SCOPED_TRACE(dt);
        FryGrillPot* fryer = makeFryer();
        // Pausing stops the fryer's own timer but not direct calls of updateProcess, so the test
        // alone decides how many ticks happen and with which interval.
        fryer->pausefryGrillPot();  // only the calls below count
        fryer->addChip(kShop, 1101);
        // Six calls take the wait from 7 to 1, whichever interval is passed; the seventh turns
        // 1101 into 1102.
        for (int call = 1; call < 7; ++call) fryer->updateProcess(dt);
        EXPECT_EQ(basketFood(fryer, kSides[0], 0), 1101);
        EXPECT_EQ(basketInt(fryer, kSides[0], 0, "waittime"), 1);
        fryer->updateProcess(dt);
        EXPECT_EQ(basketFood(fryer, kSides[0], 0), 1102);
        fryer->removeFromParent();
    }
}

// Item numbers and places differ here: records, pictures and panels are parallel lists in order of
// arrival, while "index" keeps the place on the tray. Touch and remove take the item number.
TEST_F(FryGrillPotTest, PortionsFillTheFirstFreeTrayPlaceAndMoveDownWhenOneIsServed) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        FryGrillPot* fryer = makeFryer();
        (fryer->*side.addFinish)(kShop, side.portion);
        ImageView* first = tray(side, 0);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->getTag(), side.portion);
        EXPECT_EQ(first->getPictureName(),
                  std::string("AllRes/Picture/Material/1/") + side.name + "_tray.png");
        EXPECT_EQ(first->getContentSize(), Size(40.0f, 30.0f));  // half the picture's 80 x 60
        EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
        EXPECT_EQ((fryer->*side.freeTray)(), 1);

        (fryer->*side.addFinish)(kShop, side.portion);
        (fryer->*side.addFinish)(kShop, side.portion);  // both places full: lost
        EXPECT_EQ(indexesOf((fryer->*side.trays)()), (std::vector<int>{0, 1}));
        // Compares the pointers themselves, so the lists must hold the very nodes of the layout,
        // in the same order as the records.
        EXPECT_EQ((fryer->*side.trayPictures)(), (std::vector<ImageView*>{tray(side, 0), tray(side, 1)}));
        EXPECT_EQ((fryer->*side.trayPanels)(), (std::vector<Panel*>{trayPanel(side, 0), trayPanel(side, 1)}));
        EXPECT_EQ((fryer->*side.freeTray)(), -1);

        // Noted before the touch, because touching moves the picture and its panel to the parking
        // point.
        const Vec2 home = tray(side, 0)->getPosition();
        const Vec2 panelHome = trayPanel(side, 0)->getPosition();
        (fryer->*side.touch)(0);
        EXPECT_EQ(tray(side, 0)->getPosition(), MachineParking::parkingPoint());
        EXPECT_EQ(trayPanel(side, 0)->getPosition(), MachineParking::parkingPoint());
        (fryer->*side.remove)(0);
        EXPECT_EQ(indexesOf((fryer->*side.trays)()), std::vector<int>{1});  // item 0 now, still place 1
        EXPECT_EQ((fryer->*side.trayPictures)(), std::vector<ImageView*>{tray(side, 1)});
        EXPECT_EQ((fryer->*side.trayPanels)(), std::vector<Panel*>{trayPanel(side, 1)});
        EXPECT_FALSE(tray(side, 0)->isVisible());
        // Removing an item hides its picture and also brings picture and panel back from the
        // parking point, so the place is ready for the next portion.
        EXPECT_EQ(tray(side, 0)->getPosition(), home);
        EXPECT_EQ(trayPanel(side, 0)->getPosition(), panelHome);

        setFoodLevel(side.raw, 1);  // the portion's picture follows the level of its raw food
        (fryer->*side.addFinish)(kShop, side.portion);
        // The new portion takes the freed place 0 but goes to the end of the list, so item 0 is at
        // place 1 and item 1 at place 0.
        EXPECT_EQ(indexesOf((fryer->*side.trays)()), (std::vector<int>{1, 0}));
        EXPECT_EQ(tray(side, 0)->getPictureName(),
                  std::string("AllRes/Picture/Material/1/") + side.name + "_tray2.png");
        EXPECT_FLOAT_EQ(tray(side, 0)->getScale(), 1.0f);
        setFoodLevel(side.raw, 0);
        fryer->removeFromParent();
    }
}

// Two portions arrive under different guide keys. The first, at the one-second key, posts nothing;
// only the second, at the arrival key, posts the key that follows.
TEST_F(FryGrillPotTest, APortionArrivingAtTheTutorialsArrivalKeyCompletesIt) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        FryGrillPot* fryer = makeFryer();
        // Keys posted on the chips round would otherwise still be in the list when the chicken
        // round checks that it is empty.
        m_guideKeys.clear();
        setGuide(side.oneSecondKey);
        (fryer->*side.addFinish)(kShop, side.portion);
        EXPECT_TRUE(m_guideKeys.empty());
        setGuide(side.arrivalKey);
        (fryer->*side.addFinish)(kShop, side.portion);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{side.arrivalPost});
        setGuide("");
        fryer->removeFromParent();
    }
}

TEST_F(FryGrillPotTest, APortionDroppedNowhereFliesBackToItsPlace) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        FryGrillPot* fryer = makeFryer();
        (fryer->*side.addFinish)(kShop, side.portion);
        (fryer->*side.addFinish)(kShop, side.portion);
        // Home positions and the world point are taken while the portion still lies on the tray;
        // after the touch they would give the parking point.
        const Vec2 home = tray(side, 1)->getPosition();
        const Vec2 panelHome = trayPanel(side, 1)->getPosition();
        const Vec2 world = tray(side, 1)->getParent()->convertToWorldSpace(home);
        (fryer->*side.touch)(1);

        // 1500 points away: half a second at 3000 points per second, ending at the portion's width.
        ImageView* dragged = pickUp("AllRes/Picture/Material/1/chips_tray.png", world + Vec2(0.0f, 1500.0f));
        // The flight ends by taking the picture off its parent. The extra reference keeps it alive
        // so that its parent and scale can still be read, and the release below balances it.
        dragged->retain();
        (fryer->*side.falling)(dragged, 1);
        // At 0.45 s of the 0.5 s flight the picture is still on the drag panel and the tray's own
        // picture still parked; the next 0.1 s passes the end.
        stepSeconds(0.45f);
        EXPECT_EQ(dragged->getParent(), m_dragPanel);
        EXPECT_EQ(tray(side, 1)->getPosition(), MachineParking::parkingPoint());
        stepSeconds(0.1f);
        EXPECT_EQ(dragged->getParent(), nullptr);
        EXPECT_FLOAT_EQ(dragged->getScale(), 32.0f / 80.0f);  // 40 wide at 0.8, from 80
        dragged->release();
        EXPECT_EQ(tray(side, 1)->getPosition(), home);
        EXPECT_EQ(trayPanel(side, 1)->getPosition(), panelHome);
        EXPECT_TRUE(tray(side, 1)->isVisible());
        EXPECT_EQ(indexesOf((fryer->*side.trays)()), (std::vector<int>{0, 1}));

        // A portion the tray does not hold: logged, and the picture goes at once.
        dragged = pickUp("AllRes/Picture/Material/1/chips_tray.png", world);
        (fryer->*side.falling)(dragged, 2);
        EXPECT_TRUE(m_dragPanel->getChildren().empty());
        (fryer->*side.remove)(5);
        (fryer->*side.touch)(-1);
        // Item numbers outside the list, above or below, leave the records as they were.
        EXPECT_EQ(indexesOf((fryer->*side.trays)()), (std::vector<int>{0, 1}));
        EXPECT_TRUE(Log::capturedContains("of item 5, which it does not hold"));
        fryer->removeFromParent();
    }
}

TEST_F(FryGrillPotTest, APausedFryerHoldsItsWaitsAndSoundsWhileItsEffectsRunOn) {
    FryGrillPot* fryer = makeFryer();
    const Side& chips = kSides[0];
    const Side& chicken = kSides[1];
    // Chicken goes in first on purpose for the order check below: the pause reaches the chips'
    // sound first whatever the order of adding.
    fryer->addChicken(kShop, chicken.raw);
    fryer->addChip(kShop, chips.raw);
    tick(2);
    const int chipSound = basketInt(fryer, chips, 0, "audioid");
    const int chickenSound = basketInt(fryer, chicken, 0, "audioid");
    // Drops the calls made while the foods were added, so that the two entries checked next come
    // from the pause alone.
    AudioEngine::clearCalls();
    fryer->pausefryGrillPot();
    EXPECT_TRUE(isPaused(chipSound));
    EXPECT_TRUE(isPaused(chickenSound));
    // An ASSERT, because the lines below index the list and must not run if it is shorter.
    ASSERT_EQ(AudioEngine::calls().size(), 2u);
    EXPECT_EQ(AudioEngine::calls()[0].id, chipSound);  // chips first
    EXPECT_EQ(AudioEngine::calls()[1].id, chickenSound);

    // Ten seconds exceed the 5 left on either wait, so both foods would have changed if the pause
    // did not hold them.
    tick(10);
    EXPECT_EQ(basketInt(fryer, chips, 0, "waittime"), 5);
    EXPECT_EQ(basketInt(fryer, chicken, 0, "waittime"), 5);
    EXPECT_TRUE(isPaused(chipSound));
    EXPECT_EQ(effect(chips, 0)->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(oil(chicken, 0)->isActive());

    fryer->resumefryGrillPot();
    EXPECT_TRUE(isPlaying(chipSound));
    EXPECT_TRUE(isPlaying(chickenSound));
    tick();
    // The count goes on from the 5 kept during the pause: one tick after resuming leaves 4, with
    // none of the paused seconds made up.
    EXPECT_EQ(basketInt(fryer, chips, 0, "waittime"), 4);
    EXPECT_EQ(basketInt(fryer, chicken, 0, "waittime"), 4);
}
