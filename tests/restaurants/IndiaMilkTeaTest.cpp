#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PourTapsFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/india/IndiaMilkTea.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kIndia = 12;
constexpr int kTaps = IndiaMilkTea::kEquipment;
constexpr int kTea = IndiaMilkTea::kMilkTea;
constexpr int kCup = 1261;
const char* const kPourSound = "voice/Infused_red_wine";
const char* const kOverSound = "voice/Add_Cola_Over";
const char* const kPickSound = "voice/Cup_pickup";
const char* const kSkeleton1 = "milktea/12yinliao_1.json";
const char* const kSkeleton3 = "milktea/12yinliao_3.json";

}  // namespace

// The taps on a layout of the suite's own with three taps at every level; level 0 opens one, level 1 two,
// "time" 3; milk tea 1260 with "wt" 8 and "upid" 1261 unless a suite states another row; skeletons
// "milktea/12yinliao_1" to "_4" pour ("play") for 2, 2.5, 0.5 and 0 s.
class IndiaMilkTeaTest : public PourTapsTest {
protected:
    Taps taps() const override {
        Taps t;
        t.shop = kIndia;
        t.equipment = kTaps;
        t.food = kTea;
        t.layout = "Scene/India/IndiaMilkTea/IndiaMilkTea";
        t.rootName = "IndiaMilkTea";
        t.tapPictures = {"Tap_Image%d"};
        t.skeleton = "milktea/12yinliao_%d";
        t.sounds = {kPourSound, kOverSound, kPickSound};
        t.layoutTaps = 3;
        return t;
    }
    std::string foodRow() const override {
        return R"({"sid": 12, "ID": 1260, "name": "Milk tea", "did": 2095, "ct": 0, )" + teaKeys() + "}";
    }
    virtual std::string teaKeys() const { return R"("wt": 8, "upid": 1261)"; }
    std::vector<int> times() const override { return {3, 3}; }
    std::string animations(double pour) const override {
        return R"({"name": "play", "duration": )" + std::to_string(pour) +
               R"(}, {"name": "play1", "duration": 0.5}, {"name": "daiji", "duration": 1.0})";
    }

    IndiaMilkTea* build() { return place(IndiaMilkTea::create(kIndia, 1, kTaps)); }
    static SkeletonAnimation* cup(IndiaMilkTea* taps, int n) {
        return taps->getOperateAnivec()->at(static_cast<size_t>(n));
    }
    static SkeletonAnimation* flow(IndiaMilkTea* taps, int n) {
        return taps->getFlowAnis().at(static_cast<size_t>(n));
    }
    static Node* box(IndiaMilkTea* taps, int n) {
        return taps->getCollisionVec()->at(static_cast<size_t>(n));
    }
    static int audioOf(IndiaMilkTea* taps, int n) { return recordInt(taps->getCupData(), n, "audioid"); }
    void expectPouring(IndiaMilkTea* taps, int n) {
        SCOPED_TRACE("cup " + std::to_string(n) + " pouring");
        EXPECT_EQ(animationOn(cup(taps, n)), "play");
        EXPECT_EQ(cup(taps, n)->getTag(), kTea);
        EXPECT_TRUE(cup(taps, n)->isVisible());
        EXPECT_TRUE(flow(taps, n)->isVisible());
        EXPECT_EQ(animationOn(flow(taps, n)), "play1");
        EXPECT_EQ(soundOf(audioOf(taps, n)), kPourSound);
    }
    void expectFull(IndiaMilkTea* taps, int n, bool shown = true) {
        SCOPED_TRACE("cup " + std::to_string(n) + " full");
        EXPECT_EQ(animationOn(cup(taps, n)), "daiji");
        EXPECT_TRUE(cup(taps, n)->getCurrent(0)->getLoop());
        EXPECT_EQ(cup(taps, n)->getTag(), kCup);
        EXPECT_EQ(cup(taps, n)->isVisible(), shown);
        EXPECT_FALSE(flow(taps, n)->isVisible());
        EXPECT_EQ(audioOf(taps, n), -1);
    }
};

// The level's "num" opens taps of the three; the pictures of the closed ones are hidden. The "play" set at
// creation starts no pour the player sees: its completion leaves the cup hidden until play's start pours
// it. Not owned, there are no taps.
TEST_F(IndiaMilkTeaTest, TheLevelOpensItsTapsAndOnlyPlaysStartShowsACup) {
    struct Case {
        int level;
        std::vector<bool> tapShown;
    };
    for (const Case& c : {Case{0, {true, false, false}}, Case{1, {true, true, false}}}) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(kTaps, c.level);
        IndiaMilkTea* taps = build();
        ASSERT_NE(taps, nullptr);
        const int open = c.level + 1;
        ASSERT_EQ(taps->getOperateAnivec()->size(), static_cast<size_t>(open));
        ASSERT_EQ(taps->getCollisionVec()->size(), static_cast<size_t>(open));
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(UiManager::GetChildByName(taps, "Tap_Image" + std::to_string(n))->isVisible(),
                      c.tapShown[static_cast<size_t>(n - 1)])
                << n;
        for (int n = 0; n < open; ++n) {
            EXPECT_FALSE(cup(taps, n)->isVisible());
            EXPECT_EQ(cup(taps, n)->getTag(), kTea);
        }
        const int pours = timesPlayed(kPourSound);
        stepSeconds(5.1f);
        for (int n = 0; n < open; ++n) expectFull(taps, n, false);
        for (int n = 0; n < open; ++n) taps->activeMachine(n);
        for (int n = 0; n < open; ++n) expectPouring(taps, n);
        EXPECT_EQ(timesPlayed(kPourSound), pours + open);
        taps->activeMachine(open);  // a closed tap: nothing to pour
        EXPECT_EQ(timesPlayed(kPourSound), pours + open);
        taps->removeFromParent();
    }

    setEquipmentLevel(kTaps, -1);
    EXPECT_EQ(IndiaMilkTea::create(kIndia, 1, kTaps), nullptr);
}

// The pour's length by the milk tea's row and the level's "time", and the skeleton by the food's level.
struct TeaPour {
    const char* keys;
    int time;
    int foodLevel;
    const char* skeleton;  // the file the cup is read from
    float length;          // of that skeleton's "play"
    float seconds;         // the pour lasts
};

class IndiaTeaPourTest : public IndiaMilkTeaTest, public testing::WithParamInterface<TeaPour> {
protected:
    std::string teaKeys() const override { return GetParam().keys; }
    std::vector<int> times() const override { return {GetParam().time}; }
};

TEST_P(IndiaTeaPourTest, APourLastsTheWaitLeftByTheLevelOnTheFoodLevelsSkeleton) {
    const TeaPour& c = GetParam();
    setFoodLevel(kTea, c.foodLevel);
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    ASSERT_NE(cup(taps, 0)->getSkeletonData(), nullptr);
    EXPECT_EQ(cup(taps, 0)->getSkeletonData()->getSkeletonFile(), c.skeleton);
    EXPECT_FLOAT_EQ(recordFloat(taps->getCupData(), 0, "animationtime"), c.length);
    EXPECT_FLOAT_EQ(recordFloat(taps->getCupData(), 0, "waittime"), c.seconds);
    taps->activeMachine(0);
    EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), c.length / c.seconds);
    stepSeconds(c.seconds - 0.1f);
    expectPouring(taps, 0);
    stepSeconds(0.15f);
    expectFull(taps, 0);
    EXPECT_EQ(timesPlayed(kOverSound), 1);
}

INSTANTIATE_TEST_SUITE_P(ByRow, IndiaTeaPourTest,
                         testing::Values(TeaPour{R"("wt": 8, "upid": 1261)", 3, 0, kSkeleton1, 2.0f, 5.0f},
                                         TeaPour{R"("wt": -1, "upid": 1261)", 6, 0, kSkeleton1, 2.0f, 6.0f},
                                         TeaPour{R"("wt": 8, "upid": 1261)", 3, 2, kSkeleton3, 0.5f, 5.0f}));

// At "Gt12_1_1" a 2.5 s "play" runs at scale 2 and lasts 1.25 s; the next pour after the key runs at its
// normal speed. The guard: a pour under a second keeps scale 1 under the key.
TEST_F(IndiaMilkTeaTest, TheTutorialSpeedHoldsUnderItsKeyOnlyAndNeverSlowsAShortPour) {
    struct Case {
        int foodLevel;
        float tutorialScale, tutorialSeconds, afterScale;
    };
    const Case cases[] = {{1, 2.0f, 1.25f, 2.5f / 5.0f}, {2, 1.0f, 0.5f, 0.5f / 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foodLevel);
        setFoodLevel(kTea, c.foodLevel);
        setGuide("Gt12_1_1");
        IndiaMilkTea* taps = build();
        ASSERT_NE(taps, nullptr);
        taps->activeMachine(0);
        EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), c.tutorialScale);
        EXPECT_TRUE(taps->isGuideSpeedSet());
        stepSeconds(c.tutorialSeconds - 0.05f);
        expectPouring(taps, 0);
        stepSeconds(0.1f);
        expectFull(taps, 0);
        setGuide("Gt12_1_2");
        taps->removeMaterial(0);
        EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), c.afterScale);
        taps->removeFromParent();
    }
}

class IndiaTeaWithoutWaitTest : public IndiaMilkTeaTest {
protected:
    std::string teaKeys() const override { return R"("wt": 3, "upid": 1261)"; }  // w = 3 - 3 = 0
};

// The guard of the speed's restore: with a wait of 0 the pour after the tutorial plays at its own pace
// instead of dividing by the wait.
TEST_F(IndiaTeaWithoutWaitTest, AfterTheTutorialAPourOfNoWaitPlaysAtItsOwnPace) {
    setGuide("Gt12_1_1");
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    taps->activeMachine(0);
    ASSERT_TRUE(taps->isGuideSpeedSet());
    setGuide("");
    taps->activeMachine(0);
    EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), 1.0f);
    stepSeconds(2.05f);
    expectFull(taps, 0);
}

// A pause holds the pouring cup and its sound, not the stream; resume finishes the rest of the wait.
TEST_F(IndiaMilkTeaTest, APauseHoldsAPouringCupAndItsSoundAndResumeFinishesTheRest) {
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    taps->activeMachine(0);
    stepSeconds(2.0f);
    const int sound = audioOf(taps, 0);
    const float cupTime = cup(taps, 0)->getCurrent(0)->getTrackTime();
    const float flowTime = flow(taps, 0)->getCurrent(0)->getTrackTime();
    taps->pauseMachine();
    EXPECT_TRUE(isPaused(sound));
    stepSeconds(10.0f);
    EXPECT_FLOAT_EQ(cup(taps, 0)->getCurrent(0)->getTrackTime(), cupTime);
    EXPECT_NE(flow(taps, 0)->getCurrent(0)->getTrackTime(), flowTime);
    expectPouring(taps, 0);
    taps->resumeMachine();
    EXPECT_TRUE(isPlaying(sound));
    stepSeconds(2.9f);
    expectPouring(taps, 0);
    stepSeconds(0.2f);
    expectFull(taps, 0);
    EXPECT_FALSE(isPlaying(sound));
}

// A served cup pours again at once; a cup dropped nowhere flies back full in distance / 3000 s, shown, with
// its box home again.
TEST_F(IndiaMilkTeaTest, AServedCupPoursAgainAtOnceAndOneDroppedNowhereFliesBackFull) {
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    taps->activeMachine(0);
    stepSeconds(5.1f);
    const Vec2 home = box(taps, 0)->getPosition();

    taps->touchMaterial(0);
    EXPECT_EQ(timesPlayed(kPickSound), 1);
    EXPECT_FALSE(cup(taps, 0)->isVisible());
    EXPECT_EQ(box(taps, 0)->getPosition(), MachineParking::parkingPoint());
    const Vec2 cupAt = CommonMethod::getWorldPoint(cup(taps, 0));
    ImageView* dragged = pickUp("AllRes/Picture/Material/12/dot.png", cupAt + Vec2(600.0f, 0.0f));
    dragged->retain();
    const size_t callsBefore = AudioEngine::calls().size();
    taps->fallingToMachine(dragged, 0);
    stepSeconds(0.18f);
    EXPECT_NE(dragged->getParent(), nullptr);
    stepSeconds(0.05f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    // The flight and the landing make no sound at all.
    for (size_t i = callsBefore; i < AudioEngine::calls().size(); ++i)
        EXPECT_NE(AudioEngine::calls()[i].operation, "play") << AudioEngine::calls()[i].file;
    expectFull(taps, 0);
    EXPECT_EQ(box(taps, 0)->getPosition(), home);
    EXPECT_EQ(timesPlayed(kPourSound), 1);

    taps->touchMaterial(0);
    taps->removeMaterial(0);
    EXPECT_EQ(box(taps, 0)->getPosition(), home);
    expectPouring(taps, 0);
}

// Only the pour counts: a full cup looping "daiji" plays its full sound once, and another animation set on
// a hidden cup neither shows it nor sounds.
TEST_F(IndiaMilkTeaTest, StartsAndCompletionsOfOtherAnimationsAreIgnored) {
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    cup(taps, 0)->setAnimation(0, "daiji", true);
    stepSeconds(3.0f);
    EXPECT_FALSE(cup(taps, 0)->isVisible());
    EXPECT_EQ(cup(taps, 0)->getTag(), kTea);
    EXPECT_EQ(timesPlayed(kPourSound), 0);
    EXPECT_EQ(timesPlayed(kOverSound), 0);

    taps->activeMachine(0);
    stepSeconds(5.1f);
    expectFull(taps, 0);
    stepSeconds(3.0f);
    EXPECT_EQ(timesPlayed(kOverSound), 1);
    EXPECT_EQ(cup(taps, 0)->getTag(), kCup);
}

class IndiaMilkTeaSampleTest : public IndiaMilkTeaTest {
protected:
    StationTables tables() const override {
        StationTables t = IndiaMilkTeaTest::tables();
        useSampleTree(
            t, {"res/GameScene/Scene/India/IndiaMilkTea/IndiaMilkTea.csb.json",
                "res/AllRes/Spine/milktea/12yinliao_1.json", "res/AllRes/Spine/milktea/12yinliao_3.json",
                "res/AllRes/Picture/Material/12/Material12.plist.json"});
        return t;
    }
};

// The sample tree's taps: three in one layout, the cup skeleton of the milk tea's level.
TEST_F(IndiaMilkTeaSampleTest, TheSampleTreesTapsBuildWithTheSkeletonOfTheTeasLevel) {
    setEquipmentLevel(kTaps, 1);
    setFoodLevel(kTea, 2);
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    ASSERT_EQ(taps->getOperateAnivec()->size(), 2u);
    for (int n = 0; n < 2; ++n) EXPECT_EQ(cup(taps, n)->getSkeletonData()->getSkeletonFile(), kSkeleton3);
    EXPECT_TRUE(UiManager::GetChildByName(taps, "Tap_Image2")->isVisible());
    EXPECT_FALSE(UiManager::GetChildByName(taps, "Tap_Image3")->isVisible());
    EXPECT_FLOAT_EQ(recordFloat(taps->getCupData(), 0, "animationtime"), 3.0f);
}

class IndiaMilkTeaFourTapsTest : public IndiaMilkTeaTest {
protected:
    int tapsAt(int) const override { return 4; }
};

// A "num" above the layout's three taps opens the three it has, none of them closed.
TEST_F(IndiaMilkTeaFourTapsTest, ALevelOfMoreTapsThanTheLayoutHoldsOpensItsThree) {
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    ASSERT_EQ(taps->getOperateAnivec()->size(), 3u);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(UiManager::GetChildByName(taps, "Tap_Image" + std::to_string(n))->isVisible()) << n;
    for (int n = 0; n < 3; ++n) taps->activeMachine(n);
    for (int n = 0; n < 3; ++n) expectPouring(taps, n);
}

class IndiaMilkTeaShortSoundTest : public IndiaMilkTeaTest {
protected:
    StationTables tables() const override {
        StationTables t = IndiaMilkTeaTest::tables();
        for (auto& file : t.files)
            if (file.first == "audio-lengths.json")
                file.second = R"({"default": 10.0, "sounds": {"voice/Infused_red_wine.ogg": 1.6}})";
        return t;
    }
};

// The pouring sound plays once: when it ends before the pour, the record lets go of its id, so that a pause
// holds no sound, and the pour still completes with its full sound.
TEST_F(IndiaMilkTeaShortSoundTest, APouringSoundThatEndsFirstIsLetGoAndThePourStillCompletes) {
    IndiaMilkTea* taps = build();
    ASSERT_NE(taps, nullptr);
    taps->activeMachine(0);
    const int sound = audioOf(taps, 0);
    ASSERT_EQ(soundOf(sound), kPourSound);
    stepSeconds(2.0f);
    EXPECT_FALSE(isPlaying(sound));
    EXPECT_EQ(audioOf(taps, 0), -1);
    taps->pauseMachine();
    stepSeconds(1.0f);
    taps->resumeMachine();
    EXPECT_EQ(animationOn(cup(taps, 0)), "play");
    stepSeconds(3.1f);
    expectFull(taps, 0);
    EXPECT_EQ(timesPlayed(kPourSound), 1);
    EXPECT_EQ(timesPlayed(kOverSound), 1);
}
