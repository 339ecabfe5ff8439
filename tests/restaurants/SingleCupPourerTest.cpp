/*
 * Runs the tea, cone and red wine pourers through one set of tests, although their classes name
 * the same operations differently. A Kind picks two things: a Member row with what the tests
 * expect to see and hear, and through drive() a Driven whose lambdas forward to the concrete
 * class. The fixture writes the tables of the current PourCase before the game starts and then
 * sets the owned level; tests that want another level set it before build(). From there a pour
 * runs from activeMachine() through simulated time to a full cup, and touchMaterial() followed by
 * the member's remove operation starts the next one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "restaurants/icecream/Cone.h"
#include "restaurants/icecream/TeaMilk.h"
#include "restaurants/western/RedWineMachine.h"

using namespace engine;

namespace {

// Selects the row in member() and the class in drive(). A further value would need a branch in
// both, since each of them treats whatever is not TeaMilk or Cone as the wine pourer.
enum class Kind { TeaMilk, Cone, RedWine };

// What a member of the family shows, as the player and the save see it.
struct Member {
    // Becomes part of the generated test names, where GoogleTest accepts letters, digits and
    // underscores only.
    const char* name;
    // The cup is tagged with food while it pours and with full once it is filled; for tea 1024
    // becomes 1224.
    int shop, equipment, food, full;
    std::vector<const char*> layouts;  // below res/GameScene/Scene/
    // cup() takes this node's first child as the cup's skeleton.
    const char* cupNode;
    const char* skeleton;  // below res/AllRes/Spine/, "%d" the food's level + 1
    // Sounds are kept without their extension; the asset list and the log checks append ".ogg".
    const char* pourSound;
    bool loops;
    const char* fullSound;
    // Bare file names, which frame() completes with the shop's Material folder. The pouring
    // picture also shows on an idle machine before its first pour.
    const char* lampPouring;
    const char* lampFull;
    // With false, smoke() returns null and expectSmoke() checks nothing.
    bool smoke;
    // While the guide stands at this key, a newly started pour takes 2/3 s instead of the wait
    // from the tables.
    const char* quickKey;
    const char* siblingKey;  // another member's quick key, which leaves this one alone
    // Taken at scale 1. Divided by the 80 wide drink picture it gives the scale a returning drink
    // ends at, 60 / 80 = 0.75 for tea.
    float cupWidth;          // the skeleton's box
};

// Each row is built on first use, so a reference stays valid until the program ends and does not
// depend on the order in which source files initialise their statics.
const Member& member(Kind kind) {
    // The equipment number of each row has to agree with the literal that drive() passes to
    // create().
    static const Member tea{
        "TeaMilk",
        2,
        2014,
        1024,
        1224,
        {"IceCream/MilkTea/MilkTea1", "IceCream/MilkTea/MilkTea2", "IceCream/MilkTea/MilkTea3"},
        "Cup_Node",
        "milktea/naichabei%d",
        "voice/Milk_Tea",
        true,
        "voice/Milk_Tea_Tips",
        "ic9.png",
        "ic8.png",
        true,
        "Gt2_2_1",
        "Gt2_3_1",
        60.0f};
    static const Member cone{"Cone",
                             2,
                             2015,
                             1025,
                             1225,
                             {"IceCream/Cone/Cone"},
                             "Cone_Node",
                             "cone/tiantong%d",
                             "voice/Sundae",
                             true,
                             "voice/Sundae_Tips",
                             "ic11.png",
                             "ic10.png",
                             false,
                             "Gt2_3_1",
                             "Gt2_2_1",
                             50.0f};
    // The one member whose pouring sound plays once, so the checks on stopping that sound turn
    // around for this row.
    static const Member wine{
        "RedWine",
        3,
        2017,
        1048,
        1348,
        {"WesternFood/RedWineMachine/RedWineMachine1", "WesternFood/RedWineMachine/RedWineMachine2",
         "WesternFood/RedWineMachine/RedWineMachine3"},
        "Cup_Node",
        "RedWine/hongjiu%d",
        "voice/Infused_red_wine",
        false,
        "voice/Add_Cola_Over",
        "wf7.png",
        "wf8.png",
        false,
        "Gt3_1_1",
        "Gt1_1_1",
        44.0f};
    return kind == Kind::TeaMilk ? tea : kind == Kind::Cone ? cone : wine;
}

// A pourer with its member's own operation names behind one face.
struct Driven {
    // Not owned. It is null when create() failed; the functions below are then empty, and calling
    // an empty std::function throws.
    Pourer* pourer = nullptr;
    // Gives the cup only when it can be taken, and null before and during a pour.
    std::function<SkeletonAnimation*()> operate;
    std::function<Panel*()> collision;
    // remove() belongs after touchMaterial(): it gives the cup up for good and starts the next
    // pour at once.
    std::function<void()> remove, pause, resume;
    // Takes the dragged picture and flies it home, after which the full cup shows again.
    std::function<void(ImageView*)> fallBack;
};

// Every lambda captures the raw pourer pointer, so a Driven is usable only while the node tree
// keeps that pourer alive. cupNumber matters to tea alone; the other two create() calls take no
// such argument.
Driven drive(Kind kind, int shop, int cupNumber) {
    switch (kind) {
        case Kind::TeaMilk: {
            TeaMilk* p = TeaMilk::create(shop, 2014, cupNumber);
            if (!p) return {};
            return {p,
                    [p] { return p->getOperateTeaMilk(); },
                    [p] { return p->getCollisionLayout(); },
                    [p] { p->removeTeaMilk(); },
                    [p] { p->pauseMachine(); },
                    [p] { p->resumeMachine(); },
                    [p](ImageView* dragged) { p->fallingToTeaMilk(dragged); }};
        }
        case Kind::Cone: {
            Cone* p = Cone::create(shop, 2015);
            if (!p) return {};
            return {p,
                    [p] { return p->getOperateCone(); },
                    [p] { return p->getCollisionLayout(); },
                    [p] { p->removeCone(); },
                    [p] { p->pauseMachine(); },
                    [p] { p->resumeMachine(); },
                    [p](ImageView* dragged) { p->fallingToCone(dragged); }};
        }
        // Leaves the switch for the wine code below it, which also gives the function a return on
        // every path.
        case Kind::RedWine:
            break;
    }
    RedWineMachine* p = RedWineMachine::create(shop, 2017);
    if (!p) return {};
    return {p,
            [p] { return p->getOperateRedWine(); },
            [p] { return p->getCollisionPanel(); },
            [p] { p->removeRedWine(); },
            [p] { p->pauseRedWineMachine(); },
            [p] { p->resumeRedWineMachine(); },
            [p](ImageView* dragged) { p->fallingToRedWineMachine(dragged); }};
}

// One member over the poured food's "wt" (a JSON member, "" for none), the "time" of its level-0 entry and
// the owned level; the pour it gives.
struct PourCase {
    // Forms the second half of a test name in the pour time suite, so it must be unique among the
    // rows of one kind there.
    const char* what;
    Kind kind;
    // Spliced into the food row as it stands, so it has to be valid JSON text.
    const char* wt;
    int time;
    // -1 stands for equipment that is not owned. A level of 3 or more lies past the three entries.
    int level;
    // The expected length, not an input to the game; buildFull() also steps by it.
    float seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PourCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PourCase& c, std::ostream* out) {
    *out << member(c.kind).name << " " << c.what;
}

// Looks at track 0 only; an empty string means that no animation is set there.
std::string playing(SkeletonAnimation* skeleton) {
    TrackEntry* entry = skeleton->getCurrent(0);
    return entry ? entry->getAnimationName() : "";
}

// The ids a sound was started with, in order.
std::vector<int> startsOf(const std::string& sound) {
    // Sounds that have ended since are included, because calls() is a log and not the present
    // state. The last id belongs to the latest start.
    std::vector<int> ids;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.file == sound + ".ogg") ids.push_back(call.id);
    return ids;
}

// Tells an explicit stop from a sound that ran out by itself, which leaves no "stop" entry.
bool stopped(int audioId) {
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "stop" && call.id == audioId) return true;
    return false;
}

}  // namespace

// The members on the sample tree's layouts, cup skeletons ("play" of 2.5 s at the food's level 0) and
// sheets, over tables of their own: the poured food at the case's "wt" with its next stage, the equipment's
// "lv" with "time" {case, 1, 0}. The pouring sounds last 1.6 s.
class SingleCupPourerTest : public StationTest, public testing::WithParamInterface<PourCase> {
protected:
    const Member& m() const { return member(GetParam().kind); }

    // StationTest::SetUp() calls this before the game starts. The result replaces the base tables
    // instead of adding to them, so only this member's foods and equipment exist.
    StationTables tables() const override {
        const PourCase& c = GetParam();
        const Member& p = m();
        const std::string sid = std::to_string(p.shop);
        StationTables tables;
        tables.shop = p.shop;
        // The comma comes with the member: wt 8 makes the row read "ct": 0, "wt": 8, "upid" and so
        // on, while an empty case adds nothing and leaves no stray comma behind.
        const std::string wt = *c.wt ? std::string(", ") + c.wt : "";
        // Shared by the three tables below. Each snprintf overwrites it, so the text is copied
        // into a string before the next one. Text beyond 511 characters would be cut off, so a
        // table that grows needs a larger buffer.
        char text[512];
        std::snprintf(text, sizeof(text), R"([
  {"sid": %d, "ID": %d, "name": "Poured", "did": %d, "ct": 0%s, "upid": %d},
  {"sid": %d, "ID": %d, "did": %d, "ct": 2, "wt": 0, "img": [{"pic": "drink.png"}]}
])",
                      p.shop, p.food, p.equipment, wt.c_str(), p.full, p.shop, p.full, p.equipment);
        tables.food = text;
        // Only the first entry follows the case; the other two take 1 s and 0 s off the wait.
        std::snprintf(text, sizeof(text),
                      R"([{"sid": %d, "ID": %d, "name": "Pourer",
                           "lv": [{"time": %d, "num": 1}, {"time": 1, "num": 2}, {"time": 0, "num": 3}]}])",
                      p.shop, p.equipment, c.time);
        tables.facility = text;
        // The full drink counts as a dish made of one part, itself.
        std::snprintf(text, sizeof(text), R"([{"sid": %d, "psid": %d, "hecheng": [%d]}])", p.shop, p.full,
                      p.full);
        tables.compose = text;
        for (const char* layout : p.layouts)
            tables.sampleFiles.push_back(std::string("res/GameScene/Scene/") + layout + ".csb.json");
        // Number 1 serves food level 0, so the levels 0 to 2 have a skeleton and higher ones do
        // not.
        for (int level = 1; level <= 3; ++level) {
            char skeleton[64];
            std::snprintf(skeleton, sizeof(skeleton), p.skeleton, level);
            tables.sampleFiles.push_back(std::string("res/AllRes/Spine/") + skeleton + ".json");
        }
        // For shop 2 this gives Material/2/Material2.plist.json and
        // Gameshop/2/Gameshop2.plist.json.
        for (const char* sheet : {"Material", "Gameshop"})
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/") + sheet + "/" + sid + "/" +
                                         sheet + sid + ".plist.json");
        for (const char* sound : {p.pourSound, p.fullSound})
            tables.sampleFiles.push_back(std::string("res/AllRes/") + sound + ".ogg");
        tables.files.emplace_back("audio-lengths.json", std::string("{\"default\": 1.0, \"sounds\": {\"") +
                                                            p.pourSound + ".ogg\": 1.6}}");
        tables.frames.push_back({"AllRes/Picture/Material/" + sid + "/drink.png", 80, 60});
        tables.equipment = {p.equipment};
        tables.foods = {p.food};
        return tables;
    }

    // The base puts the listed equipment at level 0, so the case's level has to follow it; the
    // other way round it would be overwritten.
    void SetUp() override {
        StationTest::SetUp();
        setEquipmentLevel(m().equipment, GetParam().level);
    }

    // Levels have to be set before this call, because layout and skeleton are chosen while the
    // pourer is being created.
    Driven build(int cupNumber = 1) {
        Driven driven = drive(GetParam().kind, m().shop, cupNumber);
        if (driven.pourer) place(driven.pourer);
        return driven;
    }
    // Steps 0.05 s past the expected end, which leaves a margin for the rounding of time steps.
    Driven buildFull() {
        Driven driven = build();
        driven.pourer->activeMachine();
        stepSeconds(GetParam().seconds + 0.05f);
        return driven;
    }

    // Looks the node up anew on each call, so a test sees the skeleton that hangs there now. The
    // node must already have a child.
    SkeletonAnimation* cup() {
        return dynamic_cast<SkeletonAnimation*>(findNode(m().cupNode)->getChildren().at(0));
    }
    SkeletonAnimation* stream() {
        return dynamic_cast<SkeletonAnimation*>(findNode("Flow_Node")->getChildren().at(0));
    }
    ImageView* lamp() { return find<ImageView>("Dot_Image"); }
    ParticleSystem* smoke() { return m().smoke ? find<ParticleSystem>("Smoke_Particle") : nullptr; }
    std::string frame(const char* picture) const {
        return "AllRes/Picture/Material/" + std::to_string(m().shop) + "/" + picture;
    }
    // Both are checked, since a hidden particle system could still be running.
    void expectSmoke(bool shown) {
        if (!smoke()) return;
        EXPECT_EQ(smoke()->isVisible(), shown);
        EXPECT_EQ(smoke()->isActive(), shown);
    }

    // Holds during a pause as well, because it looks at which animation is set and not at whether
    // it advances.
    void expectPouring(const Driven& d) {
        EXPECT_EQ(d.operate(), nullptr);
        EXPECT_EQ(cup()->getTag(), m().food);
        EXPECT_EQ(playing(cup()), "play");
        EXPECT_TRUE(cup()->isVisible());
        EXPECT_TRUE(stream()->isVisible());
        EXPECT_TRUE(lamp()->isVisible());
        EXPECT_EQ(lamp()->getPictureName(), frame(m().lampPouring));
        expectSmoke(true);
    }
    // The counterpart of expectPouring(): operate() now hands out the cup itself, the tag has
    // moved to the next stage and the stream is hidden.
    void expectFull(const Driven& d) {
        EXPECT_EQ(d.operate(), cup());
        EXPECT_EQ(cup()->getTag(), m().full);
        EXPECT_EQ(playing(cup()), "daiji");
        EXPECT_TRUE(cup()->isVisible());
        EXPECT_FALSE(stream()->isVisible());
        EXPECT_EQ(lamp()->getPictureName(), frame(m().lampFull));
        expectSmoke(true);  // the steam goes on over a full cup
    }
};

// The same set-up, each case a pour time of its own.
class SingleCupPourTimeTest : public SingleCupPourerTest {};

// The length is checked twice: as the number getPourTime() gives, and in simulated time 0.05 s
// before and after the end.
TEST_P(SingleCupPourTimeTest, OnePourLastsTheWaitOrThePourAnimationsOwnLength) {
    const PourCase& c = GetParam();
    // SetUp() is already capturing, so the capture is restarted to hold nothing but what build()
    // logs.
    Log::stopCapture();
    Log::startCapture();
    const Driven d = build();
    const std::vector<std::string> lines = Log::stopCapture();
    Log::startCapture();
    ASSERT_NE(d.pourer, nullptr);
    EXPECT_FLOAT_EQ(d.pourer->getPourTime(), c.seconds);
    // A level past the three "lv" entries takes the last, and says so once.
    EXPECT_EQ(linesWith(lines, "is past its 3 \"lv\" entries"), c.level >= 3 ? 1 : 0);

    d.pourer->activeMachine();
    // The animation is stretched or squeezed to fill the pour: 2.5 / 6 plays it at about 0.417 of
    // its speed, 2.5 / 2 at 1.25.
    EXPECT_FLOAT_EQ(cup()->getTimeScale(), 2.5f / c.seconds);
    stepSeconds(c.seconds - 0.05f);
    expectPouring(d);
    stepSeconds(0.1f);
    expectFull(d);
}

// The rows cover each way to a length. Wait minus time gives 8 - 2 = 6 and 12 - 2 = 10. A wait of
// -1 makes the time itself the length, 2 or 6. A missing wait, or one the time uses up (2 - 2 =
// 0), leaves the animation's 2.5. A level past the entries, or none owned, takes nothing off, so 8
// and 12 stay whole.
INSTANTIATE_TEST_SUITE_P(Rows, SingleCupPourTimeTest,
                         testing::Values(PourCase{"wt8Time2", Kind::TeaMilk, "\"wt\": 8", 2, 0, 6.0f},
                                         PourCase{"wtMinusOneTime2", Kind::TeaMilk, "\"wt\": -1", 2, 0, 2.0f},
                                         PourCase{"noWt", Kind::TeaMilk, "", 2, 0, 2.5f},
                                         PourCase{"wt8PastLv", Kind::TeaMilk, "\"wt\": 8", 2, 5, 8.0f},
                                         PourCase{"wt8NotOwned", Kind::TeaMilk, "\"wt\": 8", 2, -1, 8.0f},
                                         PourCase{"wt8Time2", Kind::Cone, "\"wt\": 8", 2, 0, 6.0f},
                                         PourCase{"wt8PastLv", Kind::Cone, "\"wt\": 8", 2, 4, 8.0f},
                                         PourCase{"wt12Time2", Kind::RedWine, "\"wt\": 12", 2, 0, 10.0f},
                                         PourCase{"wtMinusOneTime6", Kind::RedWine, "\"wt\": -1", 6, 0, 6.0f},
                                         PourCase{"wt2Time2", Kind::RedWine, "\"wt\": 2", 2, 0, 2.5f},
                                         PourCase{"wt12PastLv", Kind::RedWine, "\"wt\": 12", 2, 5, 12.0f}),
                         [](const testing::TestParamInfo<PourCase>& info) {
                             // Gives names such as TeaMilk_wt8Time2; the member's name keeps the
                             // equal labels of tea and cone apart.
                             return std::string(member(info.param.kind).name) + "_" + info.param.what;
                         });

// Follows one pour from the idle machine to the full cup and three seconds beyond. Before
// activeMachine() the stream's animation is already set, but cup and stream are hidden.
TEST_P(SingleCupPourerTest, APourStartsWithItsLampSoundAndSteamAndEndsWithTheFullCup) {
    const Driven d = build();
    ASSERT_NE(d.pourer, nullptr);
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_FALSE(stream()->isVisible());
    EXPECT_EQ(cup()->getTag(), m().food);
    EXPECT_EQ(d.operate(), nullptr);
    EXPECT_EQ(d.collision(), find<Panel>("Collision_Panel"));
    EXPECT_EQ(playing(stream()), "play1");
    EXPECT_TRUE(lamp()->isVisible());
    EXPECT_EQ(lamp()->getPictureName(), frame(m().lampPouring));
    expectSmoke(false);

    d.pourer->activeMachine();
    expectPouring(d);
    ASSERT_EQ(startsOf(m().pourSound).size(), 1u);
    const int sound = startsOf(m().pourSound).back();
    EXPECT_EQ(AudioEngine::isLoop(sound), m().loops);

    // 1.6 s in: a single pouring sound has ended by itself, a looped one goes on to the full cup.
    stepSeconds(1.7f);
    EXPECT_EQ(isPlaying(sound), m().loops);
    // Brings the total to 5.95 s, just short of the 6 s pour; the next step passes its end by 0.05
    // s.
    stepSeconds(6.0f - 1.7f - 0.05f);
    expectPouring(d);
    EXPECT_EQ(startsOf(m().fullSound).size(), 0u);
    stepSeconds(0.1f);
    expectFull(d);
    EXPECT_FALSE(isPlaying(sound));
    // What ended by itself is not stopped again.
    EXPECT_EQ(stopped(sound), m().loops);
    EXPECT_EQ(startsOf(m().fullSound).size(), 1u);

    // A full cup waits as it is: the tip sound is not repeated and no new pour begins.
    stepSeconds(3.0f);
    expectFull(d);
    EXPECT_EQ(startsOf(m().fullSound).size(), 1u);
}

TEST_P(SingleCupPourerTest, AtItsOwnTutorialKeyAPourLastsTwoThirdsOfASecondAndAtASiblingsItsOwnWait) {
    const Driven d = build();
    setGuide(m().siblingKey);
    d.pourer->activeMachine();
    stepSeconds(5.9f);
    expectPouring(d);
    stepSeconds(0.2f);
    expectFull(d);

    // The key has to be in place before the remove operation, since that is what starts the next
    // pour.
    setGuide(m().quickKey);
    d.pourer->touchMaterial();
    d.remove();
    // 2.5 s of animation at 3.75 times its speed last 0.667 s, so the cup still pours after 0.6 s
    // and is full after 0.7 s.
    EXPECT_FLOAT_EQ(cup()->getTimeScale(), 2.5f * 1.5f);
    stepSeconds(0.6f);
    expectPouring(d);
    stepSeconds(0.1f);
    expectFull(d);
}

TEST_P(SingleCupPourerTest, AFullCupDroppedNowhereFliesBackFullAndServingItPoursAgainAtOnce) {
    const Driven d = buildFull();
    const Vec2 home = cup()->getPosition();
    const Vec2 world = cup()->getParent()->convertToWorldSpace(home);
    const int pours = static_cast<int>(startsOf(m().pourSound).size());

    // Taking the cup only hides it. Position and tag stay, so the way back can show it full again,
    // or the remove operation can turn it into a new pour.
    d.pourer->touchMaterial();
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_EQ(cup()->getPosition(), home);
    EXPECT_EQ(cup()->getTag(), m().full);
    expectSmoke(false);

    // The cup's box changes after it filled: the wine glass keeps the width it had then, the others take
    // the width they have when the drink flies back.
    cup()->setScale(0.5f);
    const float width = GetParam().kind == Kind::RedWine ? m().cupWidth : m().cupWidth * 0.5f;
    // The picture starts 1500 units above the cup, so that having arrived differs clearly from
    // never having moved.
    ImageView* dragged = pickUp(frame("drink.png"), world + Vec2(0.0f, 1500.0f));
    // The drag panel lets go of the picture when it lands. The extra reference keeps it readable
    // for the checks below and is given back by release().
    dragged->retain();
    d.fallBack(dragged);
    stepSeconds(0.45f);
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    EXPECT_FALSE(cup()->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    // The picture has no parent any more, so its last position is converted through the panel it
    // flew in.
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), world);
    // Tea at half scale gives 30 / 80 = 0.375 and the cone 25 / 80 = 0.3125, while wine at its
    // earlier width gives 44 / 80 = 0.55.
    EXPECT_FLOAT_EQ(dragged->getScale(), width / 80.0f);
    dragged->release();
    cup()->setScale(1.0f);
    expectFull(d);
    EXPECT_EQ(static_cast<int>(startsOf(m().pourSound).size()), pours);

    d.pourer->touchMaterial();
    d.remove();
    expectPouring(d);
    ASSERT_EQ(static_cast<int>(startsOf(m().pourSound).size()), pours + 1);
    EXPECT_TRUE(isPlaying(startsOf(m().pourSound).back()));
    stepSeconds(6.05f);
    expectFull(d);
}

TEST_P(SingleCupPourerTest, APauseFreezesTheCupAndItsSoundButNeitherStreamNorSteam) {
    const Driven d = build();
    d.pourer->activeMachine();
    stepSeconds(1.0f);
    const int sound = startsOf(m().pourSound).back();
    const float streamTime = stream()->getCurrent(0)->getTrackTime();
    d.pause();
    EXPECT_TRUE(isPaused(sound));
    // Longer than the whole 6 s pour, so a cup that kept pouring through the pause would be full
    // by now.
    stepSeconds(10.0f);
    expectPouring(d);
    EXPECT_TRUE(isPaused(sound));
    // The stream has moved on by more than 9 of the 10 s, so it was not frozen along with the cup.
    EXPECT_GT(stream()->getCurrent(0)->getTrackTime(), streamTime + 9.0f);

    d.resume();
    EXPECT_TRUE(isPlaying(sound));
    // Only unpaused time counts: 1.0 + 4.9 = 5.9 s still pours, and 0.2 s more fills the cup.
    stepSeconds(4.9f);
    expectPouring(d);
    stepSeconds(0.2f);
    expectFull(d);
}

// The pour set on the cup when it is built runs hidden; ending before play begins, it fills the cup out of
// sight, and play begins with a fresh pour.
TEST_P(SingleCupPourerTest, AHiddenFirstPourFillsOutOfSightAndPlayBeginsAFreshOne) {
    const Driven d = build();
    stepSeconds(6.1f);
    // The tip sound starts even for the hidden pour, whereas the pouring sound waits for
    // activeMachine().
    EXPECT_EQ(startsOf(m().fullSound).size(), 1u);
    EXPECT_EQ(playing(cup()), "daiji");
    EXPECT_EQ(cup()->getTag(), m().full);
    EXPECT_EQ(lamp()->getPictureName(), frame(m().lampFull));
    EXPECT_FALSE(cup()->isVisible());
    expectSmoke(false);
    EXPECT_TRUE(startsOf(m().pourSound).empty());

    // Starts over from a cup that is already full: the tag goes back to the poured food and the
    // whole 6 s run again.
    d.pourer->activeMachine();
    expectPouring(d);
    stepSeconds(5.9f);
    expectPouring(d);
    stepSeconds(0.2f);
    expectFull(d);
}

TEST_P(SingleCupPourerTest, WithoutItsSkeletonAPourerHasNoCupAndIsNotMade) {
    // Level 5 asks for skeleton number 6, which tables() does not install.
    setFoodLevel(m().food, 5);
    EXPECT_EQ(build().pourer, nullptr);
    char skeleton[64];
    std::snprintf(skeleton, sizeof(skeleton), m().skeleton, 6);
    EXPECT_TRUE(Log::capturedContains(std::string(skeleton) + ".json not loaded, no cup"));
}

// The milk-tea pourers take the layout of their number, every cone pourer the same one, the wine pourer
// that of its owned level's entry (none unowned).
TEST_P(SingleCupPourerTest, EachMemberTakesTheLayoutItsRuleNames) {
    struct LayoutCase {
        Kind kind;
        // The cone and wine rows carry 0 as cup number, since their create() takes none.
        int cupNumber, level;
        const char* machine;  // nullptr: not built
    };
    const LayoutCase cases[] = {
        {Kind::TeaMilk, 1, 0, "MilkTeaMachine1.png"},
        {Kind::TeaMilk, 2, 0, "MilkTeaMachine2.png"},
        {Kind::TeaMilk, 3, 2, "MilkTeaMachine3.png"},
        {Kind::TeaMilk, 1, -1, "MilkTeaMachine1.png"},
        {Kind::Cone, 0, 2, "ConeMachine.png"},
        {Kind::Cone, 0, -1, "ConeMachine.png"},
        {Kind::RedWine, 0, 0, "RedWineMachine1.png"},
        {Kind::RedWine, 0, 1, "RedWineMachine2.png"},
        {Kind::RedWine, 0, 2, "RedWineMachine3.png"},
        {Kind::RedWine, 0, 5, "RedWineMachine3.png"},
        {Kind::RedWine, 0, -1, nullptr},
    };
    for (const LayoutCase& c : cases) {
        if (c.kind != GetParam().kind) continue;
        SCOPED_TRACE(std::to_string(c.cupNumber) + " at level " + std::to_string(c.level));
        setEquipmentLevel(m().equipment, c.level);
        const Driven d = build(c.cupNumber);
        if (!c.machine) {
            EXPECT_EQ(d.pourer, nullptr);
            continue;
        }
        ASSERT_NE(d.pourer, nullptr);
        EXPECT_EQ(find<ImageView>("Machine_Image")->getPictureName(),
                  "AllRes/Picture/Gameshop/" + std::to_string(m().shop) + "/" + c.machine);
        // Clears the machine away, so that find() in the next round cannot meet this round's
        // Machine_Image.
        m_operationPanel->removeAllChildren();
    }
}

// All three pour for 8 - 2 = 6 s, and the tests of this suite count on it: steps such as 5.9 and
// 6.05 s are written out there and not taken from the case.
INSTANTIATE_TEST_SUITE_P(Members, SingleCupPourerTest,
                         testing::Values(PourCase{"wt8Time2", Kind::TeaMilk, "\"wt\": 8", 2, 0, 6.0f},
                                         PourCase{"wt8Time2", Kind::Cone, "\"wt\": 8", 2, 0, 6.0f},
                                         PourCase{"wt8Time2", Kind::RedWine, "\"wt\": 8", 2, 0, 6.0f}),
                         [](const testing::TestParamInfo<PourCase>& info) {
                             return std::string(member(info.param.kind).name);
                         });
