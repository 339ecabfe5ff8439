/*
 * Drives the meat-bun maker through its making cycle and checks the slot records, basket pictures,
 * steam particles and sounds it leaves behind. The tests that need a running maker build one on
 * the fixture's stage, start it with actionMachine() and move time on with tick(). A slot's
 * "status" goes from 0 (empty) to 1 (making) to 2 (done), and a basket is emptied by
 * touchMaterial() followed by removeMaterial(). Slot records, pictures and particles are parallel
 * lists, so one index means the same basket in all three. The last test asks basketPicture()
 * directly, without a maker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "restaurants/chinese/ChMeatClipBuns.h"

using namespace engine;

namespace {

constexpr int kChinese = 10;
constexpr int kMaker = 2079;
constexpr int kBun = ChMeatClipBuns::kFood;

}  // namespace

// The meat-bun maker on the sample tree's layout and tables: the bun has "wt" 10; the maker's levels 0 to 2
// have "time" 0, 2 and 4 and "num" 2, 3 and 5. Owned at level 0 with the bun at level 0 unless a test says
// otherwise.
class ChMeatClipBunsTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kChinese;
        tables.food = sampleText("res/AllRes/Data/food.json");
        tables.facility = sampleText("res/AllRes/Data/facility.json");
        tables.compose = sampleText("res/AllRes/Data/confihecheng.json");
        tables.sampleFiles = {"res/GameScene/Scene/ChineseFood/ChMeatClipBuns/ChMeatClipBuns.csb.json",
                              "res/AllRes/Picture/Material/10/Material10.plist.json",
                              "res/AllRes/Picture/Gameshop/10/Gameshop10.plist.json"};
        // The sounds are registered with empty content: the tests look at names, play counts and
        // the playing state, not at audio data.
        for (const char* sound : {"cooked_seafood", "foodripe1", "Takeup_Cake"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kMaker};
        tables.foods = {kBun};
        return tables;
    }

    ChMeatClipBuns* build() { return place(ChMeatClipBuns::create(kChinese, 1, kMaker)); }
    // Reads the making state straight from the slot's record, so the tests follow the maker's own
    // bookkeeping and not just its pictures.
    static int status(ChMeatClipBuns* maker, int slot) {
        return maker->getSlotData().at(static_cast<size_t>(slot)).asMap().at("status").asInt();
    }
    static std::vector<int> statuses(ChMeatClipBuns* maker) {
        std::vector<int> out;
        for (int slot = 0; slot < static_cast<int>(maker->getSlotData().size()); ++slot)
            out.push_back(status(maker, slot));
        return out;
    }
    static ImageView* basket(ChMeatClipBuns* maker, int slot) {
        return maker->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    static std::string picture(int n) {
        return "AllRes/Picture/Material/10/chmaterial" + std::to_string(n) + ".png";
    }
    // One tick is one second of stage time; with "wt" 10 and no change at level 0, a bun takes ten
    // of them.
    void tick(int count = 1) { stepSeconds(static_cast<float>(count)); }
};

TEST_F(ChMeatClipBunsTest, EveryOwnedLevelHasThreeBasketsWhateverItsNumAndAMakerNotOwnedIsNotBuilt) {
    // Levels 0 and 2 have "num" 2 and 5, one below and one above three, so a basket count taken
    // from "num" would fail at both.
    for (const int level : {0, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        setEquipmentLevel(kMaker, level);
        ChMeatClipBuns* maker = build();
        ASSERT_NE(maker, nullptr);
        ASSERT_EQ(maker->getSlotData().size(), 3u);
        ASSERT_EQ(maker->getOperateMaterialImgVec()->size(), 3u);
        ASSERT_EQ(maker->getParticles().size(), 3u);
        for (int slot = 0; slot < 3; ++slot) {
            // As the layout has it until its first bun is done.
            EXPECT_TRUE(basket(maker, slot)->isVisible());
            EXPECT_EQ(basket(maker, slot)->getTag(), -1);
            EXPECT_EQ(basket(maker, slot)->getPictureName(), picture(4));
            EXPECT_FALSE(maker->getParticles()[static_cast<size_t>(slot)]->isActive());
        }
        maker->removeFromParent();
    }
    // Level -1 stands for a maker that is not owned; create() then gives null, so callers have to
    // check its result.
    setEquipmentLevel(kMaker, -1);
    EXPECT_EQ(ChMeatClipBuns::create(kChinese, 1, kMaker), nullptr);
}

TEST_F(ChMeatClipBunsTest, ABunDoneInTheFirstBasketShowsItsPictureByLevelAndRestartsOnlyThatBasketsSteam) {
    setFoodLevel(kBun, 2);
    ChMeatClipBuns* maker = build();
    maker->actionMachine();
    // The loop's id has to be read now, because the record's "audioid" goes back to -1 once the
    // bun is done.
    const int loop = maker->getSlotData().front().asMap().at("audioid").asInt();
    EXPECT_EQ(soundOf(loop), "voice/cooked_seafood");
    EXPECT_TRUE(AudioEngine::isLoop(loop));
    // Nine seconds leave the bun one short of its ten: still making, with its loop still playing.
    tick(9);
    EXPECT_EQ(status(maker, 0), 1);
    EXPECT_TRUE(isPlaying(loop));
    tick();
    // The tenth second finishes basket 0 and starts basket 1 in the same step, so the maker works
    // on one basket at a time and moves on by itself.
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1, 0}));
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(maker->getSlotData().front().asMap().at("audioid").asInt(), -1);
    // The next basket's bun has a loop of its own.
    const int next = maker->getSlotData().at(1).asMap().at("audioid").asInt();
    EXPECT_NE(next, loop);
    EXPECT_EQ(soundOf(next), "voice/cooked_seafood");
    EXPECT_TRUE(AudioEngine::isLoop(next));
    EXPECT_TRUE(isPlaying(next));
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_TRUE(basket(maker, 0)->isVisible());
    EXPECT_EQ(basket(maker, 0)->getTag(), kBun);
    EXPECT_EQ(basket(maker, 0)->getPictureName(), picture(9));
    EXPECT_TRUE(maker->getParticles()[0]->isActive());
    EXPECT_FALSE(maker->getParticles()[1]->isActive());
    // Basket 1 is already making, yet its tag stays -1: a basket carries the bun's id only once
    // its bun is done.
    EXPECT_EQ(basket(maker, 1)->getTag(), -1);
}

// A delivered basket shows the empty basket of the bun's level; it starts again at once when the maker is
// idle and no lower basket is empty, else it waits its turn.
TEST_F(ChMeatClipBunsTest,
       ADeliveredBasketShowsItsEmptyPictureAndStartsWhenTheMakerIsIdleAndNoLowerOneIsEmpty) {
    setFoodLevel(kBun, 1);
    ChMeatClipBuns* maker = build();
    maker->actionMachine();
    // Three baskets made one after another at ten seconds each need 30 seconds.
    tick(30);
    ASSERT_EQ(statuses(maker), (std::vector<int>{2, 2, 2}));

    // Touching only hides the basket, as for a drag; the slot is not emptied until
    // removeMaterial() confirms the delivery.
    maker->touchMaterial(2);
    EXPECT_FALSE(basket(maker, 2)->isVisible());
    EXPECT_EQ(timesPlayed("voice/Takeup_Cake"), 1);
    maker->removeMaterial(2);
    EXPECT_TRUE(basket(maker, 2)->isVisible());
    EXPECT_EQ(basket(maker, 2)->getTag(), -1);
    EXPECT_EQ(basket(maker, 2)->getPictureName(), picture(6));
    // Baskets 0 and 1 are full and nothing is being made, so the emptied basket 2 goes from 2
    // straight to 1 without resting at 0.
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 2, 1}));

    // Busy with the third: the first, delivered, waits; once the third is done the first starts.
    maker->touchMaterial(0);
    maker->removeMaterial(0);
    EXPECT_EQ(statuses(maker), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(basket(maker, 0)->getPictureName(), picture(6));
    // Ten seconds finish basket 2, and the maker then turns to basket 0, the empty one: {0, 2, 1}
    // becomes {1, 2, 2}.
    tick(10);
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(basket(maker, 2)->getPictureName(), picture(7));
}

TEST_F(ChMeatClipBunsTest, DuringTheMakersTutorialStepABunIsDoneAfterOneTick) {
    setGuide("Gt10_8_1");
    ChMeatClipBuns* maker = build();
    EXPECT_TRUE(maker->isguideEvent());
    maker->actionMachine();
    // One second is enough here, where the same bun at level 0 otherwise takes ten.
    tick();
    EXPECT_EQ(status(maker, 0), 2);
    EXPECT_EQ(basket(maker, 0)->getTag(), kBun);
}

// Past the picture table's levels the nearest entry serves, and the log says so.
TEST_F(ChMeatClipBunsTest, ABunLevelOutsideTheTableShowsItsNearestEntry) {
    struct Case {
        bool finished;
        int level;
        int shown;
        bool logged;
    };
    // Levels 1 (finished) and 0 (empty) lie inside the table and log nothing. Level 3 is clamped
    // down to the last finished picture, 9, and level -1 up to the first empty one, 4.
    for (const Case& c : {Case{false, 0, 4, false}, Case{true, 1, 7, false}, Case{true, 3, 9, true},
                          Case{false, -1, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.finished ? " finished" : " empty"));
        // The capture is restarted for each case so that the check below speaks of that case
        // alone; the last two both log the same words.
        Log::stopCapture();
        Log::startCapture();
        EXPECT_EQ(ChMeatClipBuns::basketPicture(c.finished, c.level), picture(c.shown));
        EXPECT_EQ(Log::capturedContains("outside its picture table"), c.logged);
    }
}
