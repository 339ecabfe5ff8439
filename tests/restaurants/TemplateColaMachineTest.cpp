#include <gtest/gtest.h>

#include <string>

#include "PourTapsFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "restaurants/bar/TemplateColaMachine.h"

using namespace engine;

namespace {

constexpr int kBar = 7;
// No scene names its equipment: the suite takes one of its own.
constexpr int kTaps = 2099;

}  // namespace

// The multi-cup cola pourer on layouts of the suite's own (level 0 one tap, level 1 two), cola 1150 with
// "wt" 5 and "upid" 1151 at "time" 2: a pour lasts 3 s.
class TemplateColaMachineTest : public PourTapsTest {
protected:
    Taps taps() const override {
        Taps t;
        t.shop = kBar;
        t.equipment = kTaps;
        t.food = 1150;
        t.layout = "Scene/BarScene/TemplateColaMachine/TemplateColaMachine%d";
        t.rootName = "TemplateColaMachine";
        t.tapPictures = {"Dot_Image%d"};
        t.skeleton = "cola/%d";
        t.sounds = {"voice/Add_Cola", "voice/Add_Cola_Over"};
        return t;
    }
    std::string foodRow() const override {
        return R"({"sid": 7, "ID": 1150, "name": "Cola", "did": 2099, "ct": 2, "wt": 5, "upid": 1151})";
    }
    std::string animations(double pour) const override {
        return R"({"name": "play", "duration": )" + std::to_string(pour) +
               R"(}, {"name": "play1", "duration": 0.5}, {"name": "daiji", "duration": 1.0})";
    }

    TemplateColaMachine* build() {
        setEquipmentLevel(kTaps, 1);
        return place(TemplateColaMachine::create(kBar, 1, kTaps));
    }
    static bool dotShown(TemplateColaMachine* taps, int tap) {
        return taps->getDotImages().at(static_cast<size_t>(tap))->isVisible();
    }
    static SkeletonAnimation* cup(TemplateColaMachine* taps, int tap) {
        return taps->getOperateAnivec()->at(static_cast<size_t>(tap));
    }
};

TEST_F(TemplateColaMachineTest, TheDotShowsOnlyWhileItsCupIsFullOrHeld) {
    TemplateColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    ASSERT_EQ(taps->getDotImages().size(), 2u);
    EXPECT_EQ(taps->getDotImages()[1]->getName(), "Dot_Image2");
    EXPECT_FALSE(dotShown(taps, 0));
    EXPECT_FALSE(dotShown(taps, 1));
    EXPECT_EQ(cup(taps, 0)->getTag(), 1150);

    taps->activeMachine(0);
    taps->activeMachine(1);
    stepSeconds(2.9f);
    EXPECT_FALSE(dotShown(taps, 0));
    stepSeconds(0.15f);
    EXPECT_TRUE(dotShown(taps, 0));
    EXPECT_EQ(cup(taps, 0)->getTag(), 1151);

    // A taken cup hides; its dot stays until the cup is used (a new pour) or comes back still full.
    taps->touchMaterial(0);
    EXPECT_FALSE(cup(taps, 0)->isVisible());
    EXPECT_TRUE(dotShown(taps, 0));
    taps->fallingToMachine(pickUp("AllRes/Picture/Material/7/dot.png", Vec2(300.0f, 300.0f)), 0);
    stepSeconds(0.3f);
    EXPECT_TRUE(cup(taps, 0)->isVisible());
    EXPECT_TRUE(dotShown(taps, 0));
    taps->pauseMachine();
    taps->resumeMachine();
    EXPECT_TRUE(dotShown(taps, 0));

    taps->touchMaterial(0);
    taps->removeMaterial(0);
    EXPECT_FALSE(dotShown(taps, 0));
    EXPECT_TRUE(dotShown(taps, 1));
    stepSeconds(3.05f);
    EXPECT_TRUE(dotShown(taps, 0));
}

// Held before play begins, the first pour ends unseen and lights the dot; starting the tap puts it out.
TEST_F(TemplateColaMachineTest, ARestartedFullCupPutsItsDotOutAndTheTutorialKeyIsTheBars) {
    setGuide("Gt1_1_1");
    TemplateColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    stepSeconds(3.1f);
    EXPECT_TRUE(dotShown(taps, 0));
    taps->activeMachine(0);
    EXPECT_FALSE(dotShown(taps, 0));
    EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), 2.0f);  // "play" 2 s under the key
    EXPECT_TRUE(taps->isGuideSpeedSet());
}

class TemplateColaMachineSampleTest : public TemplateColaMachineTest {
protected:
    int tapsAt(int level) const override { return level + 2; }
    StationTables tables() const override {
        StationTables tables = TemplateColaMachineTest::tables();
        std::vector<std::string> files = {"res/AllRes/Spine/cola/1.json"};
        for (int n = 1; n <= 3; ++n)
            files.push_back("res/GameScene/Scene/BarScene/TemplateColaMachine/TemplateColaMachine" +
                            std::to_string(n) + ".csb.json");
        useSampleTree(tables, files);
        tables.sampleFiles.push_back("res/AllRes/Picture/Material/7/Material7.plist.json");
        return tables;
    }
    std::vector<int> times() const override { return {2, 2, 2}; }
};

// Among the bar's layouts, level n holds n + 2 taps, each with its dot.
TEST_F(TemplateColaMachineSampleTest, EachLevelOfTheSampleTreeBuildsItsTapsWithTheirDots) {
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        setEquipmentLevel(kTaps, level);
        TemplateColaMachine* taps = place(TemplateColaMachine::create(kBar, 1, kTaps));
        ASSERT_NE(taps, nullptr);
        EXPECT_EQ(taps->getOperateAnivec()->size(), static_cast<size_t>(level + 2));
        EXPECT_EQ(taps->getDotImages().size(), static_cast<size_t>(level + 2));
        taps->removeFromParent();
    }
}
