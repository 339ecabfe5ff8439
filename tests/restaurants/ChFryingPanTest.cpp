#include <gtest/gtest.h>

#include <string>

#include "PanFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/chinese/ChFryingPan.h"

using namespace engine;

namespace {

constexpr int kChinese = 10;
constexpr int kWok = ChFryingPan::kEquipment;

// Noodles 1230 -> 1232 -> 1233 and rice 1234 -> 1236 -> 1237 ("wt" 8 raw, 10 cooked); 1231 is a raw food
// of its own origin, 1235 cooks into a food without "wt"; 1238 is a food of the wok it does not take.
const char* const kFoods = R"([
  {"sid": 10, "ID": 1230, "name": "Noodles", "did": 2080, "ct": 1, "wt": 8, "upid": 1232},
  {"sid": 10, "ID": 1231, "name": "Other", "did": 2080, "ct": 1, "wt": 8, "upid": 1232},
  {"sid": 10, "ID": 1232, "name": "Fried noodles", "did": 2080, "ct": 2, "wt": 10, "upid": 1233},
  {"sid": 10, "ID": 1233, "name": "Burnt noodles", "did": 2080, "ct": 2},
  {"sid": 10, "ID": 1234, "name": "Rice", "did": 2080, "ct": 1, "wt": 8, "upid": 1236},
  {"sid": 10, "ID": 1235, "name": "Quick", "did": 2080, "ct": 1, "wt": 2, "upid": 1239},
  {"sid": 10, "ID": 1236, "name": "Fried rice", "did": 2080, "ct": 2, "wt": 10, "upid": 1237},
  {"sid": 10, "ID": 1237, "name": "Burnt rice", "did": 2080, "ct": 2},
  {"sid": 10, "ID": 1238, "name": "Not for the wok", "did": 2080, "ct": 1, "wt": 8, "upid": 1232},
  {"sid": 10, "ID": 1239, "name": "Quick cooked", "did": 2080, "ct": 2, "wt": 2, "upid": 1233}
])";

// Two slots, then three; "time" 2.
const char* const kFacility = R"([
  {"sid": 10, "ID": 2080, "name": "Wok", "lv": [{"time": 2, "num": 2}, {"time": 2, "num": 3}]}
])";

std::string picture(int n) {
    return "AllRes/Picture/Gameshop/10/chmaterial" + std::to_string(n) + ".png";
}

}  // namespace

// The wok on the sample tree's layout and oil skeleton, over foods of its own, owned at level 0 unless a
// test says otherwise.
class ChFryingPanTest : public PanTest {
protected:
    StationTables tables() const override {
        StationTables t;
        t.shop = kChinese;
        t.food = kFoods;
        t.facility = kFacility;
        t.compose = "[]";
        t.sampleFiles = {"res/GameScene/Scene/ChineseFood/ChFryingPan/ChFryingPan.csb.json",
                         "res/AllRes/Spine/youzha/youzha.json",
                         "res/AllRes/Picture/Gameshop/10/Gameshop10.plist.json"};
        for (const char* sound : {"Steak_Heating", "Steak_Tips", "Steak_Fail_Tips"})
            t.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        t.files.emplace_back("audio-lengths.json", R"({"default": 1.0})");
        t.equipment = {kWok};
        t.foods = {1230, 1231, 1234, 1235, 1238};
        return t;
    }

    ChFryingPan* makeWok() { return place(ChFryingPan::create(kChinese, kChapter, kWok)); }

    ImageView* food(int slot) { return slotNode<ImageView>("Food_Image%d", slot); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("LoadingBar%d", slot); }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }
    SkeletonAnimation* oil(int slot) {
        const auto& held = slotNode<Node>("ZhaNode%d", slot)->getChildren();
        return held.empty() ? nullptr : dynamic_cast<SkeletonAnimation*>(held.front());
    }

    static int status(ChFryingPan* wok, int item) {
        return recordInt(wok->getMeatData(), item, "Materialstatus");
    }
    static int sound(ChFryingPan* wok, int item) { return recordInt(wok->getMeatData(), item, "audioid"); }
    static float total(ChFryingPan* wok, int item) {
        return recordFloat(wok->getMeatData(), item, "totalwaittime");
    }
    static float left(ChFryingPan* wok, int item) {
        return recordFloat(wok->getMeatData(), item, "waittime");
    }
};

// Not owned there is no wok. Owned, its level opens slots with their frame, bar and oil; the others show
// none of them. It takes only its four foods, the others refused in silence though the wok is their station.
TEST_F(ChFryingPanTest, ItsLevelOpensSlotsAndItTakesOnlyItsFourFoods) {
    setEquipmentLevel(kWok, -1);
    EXPECT_EQ(ChFryingPan::create(kChinese, kChapter, kWok), nullptr);
    setEquipmentLevel(kWok, 0);
    ChFryingPan* wok = makeWok();
    ASSERT_NE(wok, nullptr);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const bool open = slot < 2;
        EXPECT_EQ(slotNode<Node>("Machine_Image%d", slot)->isVisible(), open);
        EXPECT_EQ(slotNode<Node>("LoadingBarBG%d", slot)->isVisible(), open);
        EXPECT_EQ(bar(slot)->isVisible(), open);
        EXPECT_EQ(oil(slot) != nullptr, open);
        if (open) {
            EXPECT_FALSE(oil(slot)->isVisible());
            EXPECT_EQ(animationOn(oil(slot)), "play");
        }
    }
    EXPECT_FALSE(wok->addMaterial(kChinese, 1238));
    EXPECT_FALSE(wok->addMaterial(kChinese, 1232));
    EXPECT_TRUE(wok->getMeatData().empty());
    EXPECT_TRUE(wok->addMaterial(kChinese, 1230));
    EXPECT_TRUE(wok->addMaterial(kChinese, 1234));
    EXPECT_FALSE(wok->addMaterial(kChinese, 1234)) << "two slots at level 0";
    EXPECT_EQ(foodsOf(wok->getMeatData()), (std::vector<int>{1230, 1234}));
    EXPECT_FLOAT_EQ(total(wok, 0), 6.0f);
    EXPECT_TRUE(oil(0)->isVisible());
    EXPECT_EQ(soundOf(sound(wok, 0)), "voice/Steak_Heating");
}

// The picture follows the origin's row, its level and the stage; a level past the table shows its last
// entry, and a food of another origin keeps the picture the slot has (logged).
TEST_F(ChFryingPanTest, APictureByOriginLevelAndStage) {
    struct Case {
        int food;
        int level;
        int raw, cooked, burnt;
    };
    for (const Case& c :
         {Case{1230, 1, 62, 108, 73}, Case{1234, 0, 48, 93, 68}, Case{1230, 5, 63, 110, 74}}) {
        SCOPED_TRACE(testing::Message() << c.food << " level " << c.level);
        setFoodLevel(c.food, c.level);
        ChFryingPan* wok = makeWok();
        wok->addMaterial(kChinese, c.food);
        EXPECT_EQ(food(0)->getPictureName(), picture(c.raw));
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/10/chfequ4.png");
        ASSERT_TRUE(stepUntil([&] { return status(wok, 0) == 1; }, 6.2f));
        EXPECT_EQ(food(0)->getPictureName(), picture(c.cooked));
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/10/chfequ3.png");
        ASSERT_TRUE(stepUntil([&] { return status(wok, 0) == 2; }, 8.2f));
        EXPECT_EQ(food(0)->getPictureName(), picture(c.burnt));
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/10/chfequ4.png");
        EXPECT_TRUE(oil(0)->isVisible()) << "the oil goes on while the slot holds a food";
        wok->removeFromParent();
    }
    ChFryingPan* wok = makeWok();
    const std::string before = food(0)->getPictureName();
    EXPECT_TRUE(wok->addMaterial(kChinese, 1231));
    EXPECT_EQ(food(0)->getPictureName(), before);
}

// A raw food cannot be taken: its hit panel stays parked until it is cooked. A cooked one lifted out hides
// with its oil and stands still; refused everywhere it flies back, keeps its time and its loop resumes. The
// loop stops the moment the food burns.
TEST_F(ChFryingPanTest, ARawFoodCannotBeTakenACookedOneFliesBackAndBurningStopsTheLoop) {
    ChFryingPan* wok = makeWok();
    wok->addMaterial(kChinese, 1230);
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    const Vec2 home = slotNode<Panel>("Collision_Panel%d", 1)->getPosition();
    ASSERT_TRUE(stepUntil([&] { return status(wok, 0) == 1; }, 6.2f));
    EXPECT_NE(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(panel(0)->getPosition().y, home.y);

    stepSeconds(1.0f);
    wok->touchMaterial(0);
    const float kept = left(wok, 0);
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_FALSE(oil(0)->isVisible());
    EXPECT_TRUE(isPaused(sound(wok, 0)));
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(left(wok, 0), kept);
    wok->fallingToMachine(pickUpFood(kChinese, 1232, Vec2(400.0f, 300.0f)), 0);
    stepSeconds(0.5f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_TRUE(oil(0)->isVisible());
    EXPECT_TRUE(isPlaying(sound(wok, 0)));
    EXPECT_LT(left(wok, 0), kept);
    EXPECT_GT(left(wok, 0), kept - 0.7f);

    const int loop = sound(wok, 0);
    ASSERT_TRUE(stepUntil([&] { return status(wok, 0) == 2; }, 8.2f));
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    EXPECT_EQ(food(0)->getTag(), 1233);
}

// The tutorial: under "Gt10_1_3" the food cooks in 1 s and burns 1 s later, posting "Gt10_1_4"; under
// "Gt10_1_10" it cooks in 1 s, its burn wait is the table's, and it posts "Gt10_1_11"; burning at "Gt10_1_5"
// posts "Gt10_1_6". A stage of wait 0 shows an empty bar.
TEST_F(ChFryingPanTest, TutorialWaitsAndStepsAndAStageOfNoWaitShowsAnEmptyBar) {
    struct Case {
        const char* key;
        float burnWait;
        const char* posts;
    };
    for (const Case& c : {Case{"Gt10_1_3", 1.0f, "Gt10_1_4"}, Case{"Gt10_1_10", 8.0f, "Gt10_1_11"}}) {
        SCOPED_TRACE(c.key);
        setGuide(c.key);
        m_guideKeys.clear();
        ChFryingPan* wok = makeWok();
        wok->addMaterial(kChinese, 1230);
        EXPECT_FLOAT_EQ(total(wok, 0), 1.0f);
        ASSERT_TRUE(stepUntil([&] { return status(wok, 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(total(wok, 0), c.burnWait);
        EXPECT_EQ(m_guideKeys, (std::vector<std::string>{c.posts}));
        wok->removeFromParent();
    }
    setGuide("Gt10_1_5");
    m_guideKeys.clear();
    ChFryingPan* wok = makeWok();
    wok->addMaterial(kChinese, 1235);
    ASSERT_TRUE(stepUntil([&] { return status(wok, 0) == 1; }, 0.2f)) << "2 - 2: no wait";
    EXPECT_FLOAT_EQ(total(wok, 0), 0.0f);
    EXPECT_FLOAT_EQ(bar(0)->getPercent(), 0.0f);
    ASSERT_TRUE(stepUntil([&] { return status(wok, 0) == 2; }, 0.3f));
    EXPECT_FLOAT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt10_1_6"}));
}
