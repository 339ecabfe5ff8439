/*
 * Checks two machines with timed slots, the chicken oven and the sake warmer, by running the same
 * steps on both. The operations have different names in the two classes, so each machine is
 * wrapped in a struct of functions, and a table row holds the names, pictures and tutorial keys in
 * which they differ. A test builds a machine, adds a food, lets whole seconds pass and reads the
 * slot records together with pictures, lights, steam and sounds. The notes on jumps and tutorial
 * keys live in the fixture and outlast a machine, so done() clears them before the next member's
 * turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/sushi/AlcoholMachine.h"
#include "restaurants/western/ChickenOven.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// What a test asks of one member of the oven family, by that member's own operations.
struct Oven {
    // Null when the machine could not be created. The functions below hold the same raw pointer,
    // so they must not be called after done() has taken the node out of its panel.
    Node* node = nullptr;
    std::function<void(int food)> add;
    std::function<void(int slot)> take;
    std::function<void(int slot)> use;
    std::function<void(ImageView*, int slot)> flyBack;
    std::function<void()> pause;
    std::function<void()> resume;
    // Gives a reference to the machine's own list, so each call sees the present state. The
    // lambdas spell out the reference as their return type; a deduced type would return a copy,
    // and the reference made from it would dangle.
    std::function<const VariantList&()> records;
    // Points at a vector inside the machine, as does the next field. Both are valid just as long
    // as the machine itself.
    std::vector<ImageView*>* pictures = nullptr;
    std::vector<Node*>* panels = nullptr;
};

// Translates the common operations into the oven's own names. The values in the braces are matched
// to the fields of Oven by position, so a field moved there has to be moved here too.
Oven chickenOven(int shop, int equipment) {
    ChickenOven* oven = ChickenOven::create(shop, 1, equipment);
    // An empty struct has a null node and empty functions. Calling one of those would throw, so
    // tests look at the node first.
    if (!oven) return {};
    return {oven,
            [oven, shop](int food) { oven->addChicken(shop, food); },
            [oven](int slot) { oven->touchChicken(slot); },
            [oven](int slot) { oven->removeChicken(slot); },
            [oven](ImageView* dragged, int slot) { oven->ChickenfallingToHolder(dragged, slot); },
            [oven] { oven->pauseChickenOven(); },
            [oven] { oven->resumeChickenOven(); },
            [oven]() -> const VariantList& { return oven->getSlotData(); },
            &oven->getOperateChickenVec(),
            &oven->getCollisionVec()};
}

// The same translation for the warmer. The shop is captured beside the pointer because adding a
// food needs it on every call.
Oven sakeWarmer(int shop, int equipment) {
    AlcoholMachine* warmer = AlcoholMachine::create(shop, 1, equipment);
    if (!warmer) return {};
    return {warmer,
            [warmer, shop](int food) { warmer->addMaterial(shop, food); },
            [warmer](int slot) { warmer->touchMaterial(slot); },
            [warmer](int slot) { warmer->removeMaterial(slot); },
            [warmer](ImageView* dragged, int slot) { warmer->MaterialfallingToHolder(dragged, slot); },
            [warmer] { warmer->pauseAlcoholMachine(); },
            [warmer] { warmer->resumeAlcoholMachine(); },
            [warmer]() -> const VariantList& { return warmer->getSlotData(); },
            &warmer->getOperateMaterialVec(),
            &warmer->getCollisionVec()};
}

// The two members: where each differs, the table says so.
struct Member {
    const char* name;
    int shop;
    int equipment;
    // The number that follows is one above the owned level: 0 for an unowned machine, 1 at level
    // 0, 2 at level 1.
    const char* layout;   // its layouts' root names, before the number
    const char* picture;  // the slot picture's name, before the number
    const char* idleLight;
    const char* workingLight;
    // While the tutorial stands at this key, a food bakes for one second whatever its own wait
    // would be.
    const char* quickKey;
    // The key at which a finished food posts the next one. For the warmer it is the same as the
    // quick key, for the oven a later one.
    const char* finishAt;
    const char* finishPosts;
    bool doors;  // the oven's doors, glow and frying animation; else the warmer's cover
    // Makes the machine and wraps it; build() calls this and then puts the node into the panel.
    Oven (*make)(int shop, int equipment);
};

// The glow test takes the first entry by its index, so the chicken oven has to stay in front.
const Member kMembers[] = {
    {"chicken oven", 3, 2021, "ChickenOven", "Chicken_Image", "AllRes/Picture/Material/3/wf77.png",
     "AllRes/Picture/Material/3/wf76.png", "Gt3_27_3", "Gt3_27_4", "Gt3_27_5", true, chickenOven},
    {"sake warmer", 4, 2028, "AlcoholMachine", "Alcohol_Image", "AllRes/Picture/Material/4/ssf50.png",
     "AllRes/Picture/Material/4/ssf51.png", "Gt4_3_3", "Gt4_3_3", "Gt4_3_4", false, sakeWarmer},
};

// The foods of both shops, each member's station E ("time" 5 at level 0, 3 at level 1):
const int kRaw = 1301;        // "wt" 20: 15 s, then 1302 here
const int kDone = 1302;       // the stage finished in place
const int kTimeOnly = 1303;   // "wt" -1: 5 s
const int kNoWait = 1304;     // "wt" 5: a wait of 0
const int kGoesOnA = 1305;    // "wt" 6: 1 s, then 1310 at another station
const int kGoesOnB = 1306;    // the same
const int kPassesOn = 1307;   // no "wt"
const int kLastStage = 1308;  // "wt" 7: 2 s, and no next stage
const int kNoPicture = 1309;  // "wt" 6, no "img"
const int kQuick = 1312;      // "wt" 6: 1 s, then 1302 here
const int kToPlain = 1314;    // "wt" 6: 1 s, then 1311 here, which has no picture
// The finished stage without an "img", which kToPlain turns into.
const int kPlain = 1311;
const int kBelowZero = 1313;  // "wt" 2: a wait of -3

// Writes the same foods for either shop, with that shop's machine as their station. Each row ends
// with a comma and a line break, also the last one; tables() cuts off what is too much.
std::string foodRows(int shop, int station) {
    const std::string s = std::to_string(shop), e = std::to_string(station);
    // One picture for each food level. SetUp() puts every food at level 0, so the tests expect
    // raw1 and done1 and not the second entries.
    const std::string img = R"(, "img": [{"pic": "raw1.png"}, {"pic": "raw2.png", "pics": 1.2}])";
    const std::string done = R"(, "img": [{"pic": "done1.png"}, {"pic": "done2.png"}])";
    std::ostringstream out;
    auto row = [&](int id, const std::string& rest) {
        // 1310 is the single food that belongs to another station, 2099. That sends kGoesOnA and
        // kGoesOnB away when their wait is over, while foods that become 1302 or 1311 stay in
        // their slot.
        out << R"(  {"sid": )" << s << R"(, "ID": )" << id << R"(, "name": "Food )" << id << R"(", "did": )"
            << (id == 1310 ? std::string("2099") : e) << rest << "},\n";
    };
    row(kRaw, R"(, "ct": 1, "wt": 20, "upid": 1302)" + img);
    row(kDone, R"(, "ct": 2, "wt": 0)" + done);
    row(kTimeOnly, R"(, "ct": 1, "wt": -1, "upid": 1302)" + img);
    row(kNoWait, R"(, "ct": 1, "wt": 5, "upid": 1302)" + img);
    row(kGoesOnA, R"(, "ct": 1, "wt": 6, "upid": 1310)" + img);
    row(kGoesOnB, R"(, "ct": 1, "wt": 6, "upid": 1310)" + img);
    // Has a next stage but no "wt" at all. That is not the same as a wait that works out as 0,
    // which still takes a slot and one tick.
    row(kPassesOn, R"(, "ct": 1, "upid": 1302)");
    row(kLastStage, R"(, "ct": 1, "wt": 7)" + img);
    row(kNoPicture, R"(, "ct": 1, "wt": 6, "upid": 1302)");
    row(1310, R"(, "ct": 2, "wt": 0)" + done);
    row(kPlain, R"(, "ct": 2, "wt": 0)");
    row(kQuick, R"(, "ct": 1, "wt": 6, "upid": 1302)" + img);
    row(kBelowZero, R"(, "ct": 1, "wt": 2, "upid": 1302)" + img);
    row(kToPlain, R"(, "ct": 1, "wt": 6, "upid": 1311)" + img);
    return out.str();
}

// SetUp() gives each of these a level in both shops. A food added to foodRows() has to be added
// here too.
const int kFoods[] = {kRaw,       kDone,      kTimeOnly, kNoWait, kGoesOnA, kGoesOnB,   kPassesOn,
                      kLastStage, kNoPicture, 1310,      kPlain,  kQuick,   kBelowZero, kToPlain};

}  // namespace

// The chicken oven of shop 3 and the sake warmer of shop 4 on the sample tree's layouts and sheets, each
// owned at level 0 ("time" 5, two slots), every food at level 0.
class BakingOvenTest : public StationTest {
protected:
    // Both shops share one food table and one facility table; the rows are told apart by "sid".
    // That way a single load serves both machines.
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 3;
        std::string food = "[\n";
        std::string facility = "[\n";
        for (const Member& m : kMembers) {
            food += foodRows(m.shop, m.equipment);
            const std::string s = std::to_string(m.shop);
            // Level 0 has time 5 and two slots, level 1 has time 3 and three slots. Each shop also
            // gets station 2099, where food 1310 belongs.
            facility += R"(  {"sid": )" + s + R"(, "ID": )" + std::to_string(m.equipment) +
                        R"(, "name": "Oven", "lv": [{"time": 5, "num": 2}, {"time": 3, "num": 3}]},)" + "\n" +
                        R"(  {"sid": )" + s +
                        R"(, "ID": 2099, "name": "Plates", "lv": [{"time": 0, "num": 1}]},)" + "\n";
        }
        // Takes off the last two characters, the comma and the line break after the final row,
        // since JSON does not allow a trailing comma. The facility text is cut in the same way.
        tables.food = food.substr(0, food.size() - 2) + "\n]";
        tables.facility = facility.substr(0, facility.size() - 2) + "\n]";
        tables.compose = R"([{"sid": 3, "psid": 1302, "hecheng": [1302]}])";
        // Layout 0 is needed for the unowned machine, so the count starts there and not at 1.
        for (int level = 0; level <= 3; ++level) {
            const std::string n = std::to_string(level);
            tables.sampleFiles.push_back("res/GameScene/Scene/WesternFood/ChickenOven/ChickenOven" + n +
                                         ".csb.json");
            tables.sampleFiles.push_back("res/GameScene/Scene/SuShi/AlcoholMachine/AlcoholMachine" + n +
                                         ".csb.json");
        }
        tables.sampleFiles.push_back(
            "res/GameScene/Scene/WesternFood/ChickenOven/ChickenMeatFry/ChickenMeatFry.csb.json");
        for (const char* shop : {"3", "4"}) {
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/Material/") + shop + "/Material" +
                                         shop + ".plist.json");
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/Gameshop/") + shop + "/Gameshop" +
                                         shop + ".plist.json");
            for (const char* picture : {"raw1.png", "raw2.png", "done1.png", "done2.png"})
                tables.frames.push_back(
                    {std::string("AllRes/Picture/Gameshop/") + shop + "/" + picture, 70, 40});
        }
        // The loop that plays while a food bakes and the sound that marks a finished one.
        for (const char* sound : {"Roast_Turkey", "foodripe1"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        return tables;
    }

    void SetUp() override {
        StationTest::SetUp();
        for (const Member& m : kMembers) {
            setOwned(m, 0);
            for (int food : kFoods) setFoodLevel(m.shop, food, 0);
        }
    }

    // Sets the machine and station 2099 of the shop to the same level. It has to be called before
    // build(), since the level decides the layout and the number of slots.
    void setOwned(const Member& member, int level) {
        for (int equipment : {member.equipment, 2099}) {
            VariantMap* row = GlobalData::shareGlobalData()->getEquipmentDatabyid(member.shop, equipment);
            // Ends just this helper when the row is absent, not the test that called it, but it
            // keeps the null pointer from being used.
            ASSERT_NE(row, nullptr);
            (*row)["materiallv"] = level;
        }
    }

    Oven build(const Member& member) {
        Oven oven = member.make(member.shop, member.equipment);
        // An EXPECT, because the fatal kind can only be used in functions that return nothing. The
        // struct is returned in either case, and its node tells the caller whether there is a
        // machine.
        EXPECT_NE(oven.node, nullptr);
        if (oven.node) m_operationPanel->addChild(oven.node);
        return oven;
    }

    // A slot's node of the given name ("Cover_Image"), numbered by the slot.
    Node* slotNode(const Oven& oven, const std::string& name, int slot) const {
        // Slots count from 0 in the tests and from 1 in the layouts: slot 0 has "Cover_Image1".
        return UiManager::GetChildByName(oven.node, name + std::to_string(slot + 1));
    }
    // Null when the node is not an image. Callers use the result at once, so the name has to be
    // one the layout really has.
    ImageView* slotImage(const Oven& oven, const std::string& name, int slot) const {
        return dynamic_cast<ImageView*>(slotNode(oven, name, slot));
    }
    ParticleSystem* steam(const Oven& oven, int slot) const {
        return dynamic_cast<ParticleSystem*>(
            UiManager::GetChildByName(oven.node, "Particle_" + std::to_string(slot + 1)));
    }
    static int recordInt(const Oven& oven, size_t record, const char* key) {
        // Records stand in the order the foods were added, not in the order of the slots. After
        // slot 0 was freed and filled again, record 1 can have index 0, so the slot has to be read
        // from "index".
        return oven.records().at(record).asMap().at(key).asInt();
    }
    // Ticks of the machine's own 1.0 s timer, counted from its creation.
    void tick(int count = 1) { stepSeconds(static_cast<float>(count)); }
    static int playCalls() {
        int count = 0;
        // Adds 1 for a call that started a sound and 0 for others, such as a stop or a pause.
        for (const AudioEngine::Call& call : AudioEngine::calls()) count += call.operation == "play";
        return count;
    }
    // Ends one member's turn. Without it the next machine would begin with the jumps and keys of
    // the last one, and a tutorial key still set could shorten its first bake.
    void done(Oven& oven) {
        oven.node->removeFromParent();
        m_jumps.clear();
        m_guideKeys.clear();
        setGuide("");
    }

    // An idle slot: no food, the idle light, no steam; the oven's door open, the warmer's cover off.
    void expectIdleLooks(const Member& m, const Oven& oven, int slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(slotImage(oven, "Light_Image", slot)->getPictureName(), m.idleLight);
        EXPECT_FALSE(steam(oven, slot)->isVisible());
        EXPECT_FALSE(steam(oven, slot)->isActive());
        EXPECT_FALSE(slotNode(oven, "Cover_Image", slot)->isVisible());
        // Asked of the oven alone: the doors, glow and animation are its own, and the warmer is
        // judged by its cover.
        if (m.doors) {
            EXPECT_TRUE(slotNode(oven, "CoverOpen_Image", slot)->isVisible());
            EXPECT_FALSE(slotNode(oven, "BakeLight_Image", slot)->isVisible());
            EXPECT_FALSE(slotNode(oven, "Effect_Node", slot)->isVisible());
        }
    }
};

TEST_F(BakingOvenTest, EachLevelLoadsItsLayoutWithItsSlotsFreeAndAnUnownedOneTakesNothing) {
    struct Case {
        int level;
        int layout;
        size_t slots;
    };
    // A level past the end of "lv" is its last entry's, and says so.
    const Case cases[] = {{0, 1, 2}, {1, 2, 3}, {4, 2, 3}, {-1, 0, 0}};
    for (const Member& m : kMembers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " at level " + std::to_string(c.level));
            setOwned(m, c.level);
            // A fresh capture for each machine, so that the message about level 4 cannot be found
            // again in the case after it.
            Log::stopCapture();
            Log::startCapture();
            Oven oven = build(m);
            ASSERT_NE(oven.node, nullptr);
            EXPECT_NE(UiManager::GetChildByName(oven.node, m.layout + std::to_string(c.layout)), nullptr);
            EXPECT_EQ(Log::capturedContains("level 4 is past"), c.level == 4);
            // The sample layout holds every node the machine looks up.
            EXPECT_FALSE(Log::capturedContains("of the expected kind"));
            EXPECT_FALSE(Log::capturedContains("slots"));
            // Has to hold before the loop below, which reads both vectors slot by slot.
            ASSERT_EQ(oven.pictures->size(), c.slots);
            ASSERT_EQ(oven.panels->size(), c.slots);
            for (int slot = 0; slot < static_cast<int>(c.slots); ++slot) {
                EXPECT_FALSE(oven.pictures->at(slot)->isVisible());
                EXPECT_EQ(oven.pictures->at(slot)->getTag(), -1);
                expectIdleLooks(m, oven, slot);
            }
            AudioEngine::clearCalls();
            oven.add(kRaw);
            EXPECT_EQ(oven.records().size(), c.slots ? 1u : 0u);
            if (!c.slots) {
                // Unowned: the food is swallowed without a sound or an event.
                EXPECT_EQ(playCalls(), 0);
                EXPECT_TRUE(m_jumps.empty());
            }
            done(oven);
        }
        setOwned(m, 0);
    }
}

// The wait is "wt" less the machine's time: 20 - 5 = 15. A "wt" of -1 stands for the time itself,
// 5. At the tutorial's key the wait is 1 whatever the food says.
TEST_F(BakingOvenTest, AFoodBakesWtLessTheTimeOrTheTimeOrOneSecondAtTheTutorialsKey) {
    struct Case {
        const char* what;
        int food;
        bool atKey;
        int wait;
        // A food finishes on a tick, so even a wait of 0 (5 - 5) or of -3 (2 - 5) lasts until the
        // first one.
        int finishTick;
    };
    const Case cases[] = {
        {"wt 20 at time 5", kRaw, false, 15, 15},     {"wt -1", kTimeOnly, false, 5, 5},
        {"the tutorial's key", kRaw, true, 1, 1},     {"a wait of 0", kNoWait, false, 0, 1},
        {"a wait below 0", kBelowZero, false, -3, 1},
    };
    for (const Member& m : kMembers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + ", " + c.what);
            // Set before the food goes in, because the wait is worked out at that moment and then
            // stored in the record.
            setGuide(c.atKey ? m.quickKey : "");
            Oven oven = build(m);
            oven.add(c.food);
            ASSERT_EQ(oven.records().size(), 1u);
            EXPECT_EQ(recordInt(oven, 0, "index"), 0);
            EXPECT_EQ(recordInt(oven, 0, "status"), 1);
            EXPECT_EQ(recordInt(oven, 0, "materialid"), c.food);
            EXPECT_EQ(recordInt(oven, 0, "totalwaittime"), c.wait);
            EXPECT_EQ(recordInt(oven, 0, "waittime"), c.wait);
            // Each baking food has a loop of its own, and its id is kept in the record. Stopping
            // or pausing the right sound depends on this id.
            const int loop = recordInt(oven, 0, "audioid");
            EXPECT_TRUE(isPlaying(loop));
            EXPECT_EQ(soundOf(loop), "voice/Roast_Turkey");
            // Baking: the food's picture at its level, the working light, the door or cover closed.
            ImageView* picture = oven.pictures->at(0);
            EXPECT_TRUE(picture->isVisible());
            EXPECT_EQ(picture->getTag(), c.food);
            EXPECT_EQ(picture->getPictureName(),
                      "AllRes/Picture/Gameshop/" + std::to_string(m.shop) + "/raw1.png");
            EXPECT_EQ(slotImage(oven, "Light_Image", 0)->getPictureName(), m.workingLight);
            EXPECT_TRUE(slotNode(oven, "Cover_Image", 0)->isVisible());
            if (m.doors) {
                EXPECT_FALSE(slotNode(oven, "CoverOpen_Image", 0)->isVisible());
                Node* glow = slotNode(oven, "BakeLight_Image", 0);
                EXPECT_TRUE(glow->isVisible());
                // A single running action, the one that makes the glow rise and fall. A second one
                // would mean that it had been started twice.
                EXPECT_EQ(glow->getNumberOfRunningActions(), 1u);
                EXPECT_TRUE(slotNode(oven, "Effect_Node", 0)->isVisible());
                EXPECT_EQ(slotNode(oven, "Effect_Node", 0)->getNumberOfRunningActions(), 1u);
            }
            // Checks the last moment before the end: a wait of 15 has 1 left after 14 ticks and
            // still counts as baking. Foods that finish on the first tick have no such moment.
            if (c.finishTick > 1) {
                tick(c.finishTick - 1);
                EXPECT_EQ(recordInt(oven, 0, "status"), 1);
                EXPECT_EQ(recordInt(oven, 0, "waittime"), c.wait - (c.finishTick - 1));
            }
            tick();
            EXPECT_EQ(recordInt(oven, 0, "status"), 2);
            // All the foods in the cases name 1302 as their next stage at this same machine, so
            // one check fits them all.
            EXPECT_EQ(recordInt(oven, 0, "materialid"), kDone);
            done(oven);
        }
    }
}

TEST_F(BakingOvenTest, TheGlowBreathesBetween255And50InHalfSeconds) {
    Oven oven = build(kMembers[0]);
    oven.add(kRaw);
    Node* glow = slotNode(oven, "BakeLight_Image", 0);
    EXPECT_EQ(glow->getOpacity(), 255);
    // Odd beats end at the dim value and even ones at the bright one: 50, 255, 50, 255. The
    // tolerance of 2 allows for the rounding of a fade that moves in steps.
    for (int beat = 1; beat <= 4; ++beat) {
        stepSeconds(0.5f);
        EXPECT_NEAR(glow->getOpacity(), beat % 2 ? 50 : 255, 2) << beat;
    }
}

TEST_F(BakingOvenTest, AFullOvenDropsAFoodSilentlyAndOneWithoutWaitGoesStraightOn) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Oven oven = build(m);
        oven.add(kPassesOn);
        // The jump carries the number of the food that was added, 1307, and not that of its next
        // stage. No slot was used, so no record appears and the picture keeps its free tag.
        EXPECT_EQ(m_jumps, std::vector<int>{kPassesOn});
        EXPECT_TRUE(oven.records().empty());
        EXPECT_EQ(oven.pictures->at(0)->getTag(), -1);

        m_jumps.clear();
        oven.add(kRaw);
        oven.add(kRaw);
        // Forgets the sounds of the two foods that filled the oven. The calls below must add none.
        AudioEngine::clearCalls();
        oven.add(kRaw);
        // With a free slot this food went straight on, but a full oven drops it too, without a
        // jump. The machine therefore looks for a free slot before it looks at the wait.
        oven.add(kPassesOn);
        EXPECT_EQ(playCalls(), 0);
        EXPECT_TRUE(m_jumps.empty());
        EXPECT_EQ(indexesOf(oven.records()), (std::vector<int>{0, 1}));
        done(oven);
    }
}

// The first food handed on frees its slot at once and ends the tick; the second goes on the next tick.
TEST_F(BakingOvenTest, TwoFoodsDueInOneTickGoOnOneTickApartAndFreeTheirSlots) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Oven oven = build(m);
        // Both have a wait of 6 - 5 = 1 and are due on the same tick.
        oven.add(kGoesOnA);
        oven.add(kGoesOnB);
        // Remembered now, because the record that holds the id is gone after the tick.
        const int firstLoop = recordInt(oven, 0, "audioid");
        tick();
        EXPECT_EQ(m_jumps, std::vector<int>{kGoesOnA});
        ASSERT_EQ(oven.records().size(), 1u);
        // With the first record gone, record 0 is the second food, still in slot 1. Its wait is
        // still 1: the tick ended at the first food and did not count this one down.
        EXPECT_EQ(recordInt(oven, 0, "materialid"), kGoesOnB);
        EXPECT_EQ(recordInt(oven, 0, "waittime"), 1);
        EXPECT_FALSE(isPlaying(firstLoop));
        EXPECT_FALSE(oven.pictures->at(0)->isVisible());
        EXPECT_EQ(oven.pictures->at(0)->getTag(), -1);
        expectIdleLooks(m, oven, 0);
        // The freed slot takes the next food.
        oven.add(kRaw);
        // The new food is the second record but has index 0, the slot that was just freed.
        EXPECT_EQ(recordInt(oven, 1, "index"), 0);

        tick();
        EXPECT_EQ(m_jumps, (std::vector<int>{kGoesOnA, kGoesOnB}));
        // The second food has left slot 1. The food added between the two ticks keeps slot 0 and
        // is the one record that remains.
        EXPECT_EQ(oven.pictures->at(1)->getTag(), -1);
        EXPECT_EQ(indexesOf(oven.records()), std::vector<int>{0});
        done(oven);
    }
}

TEST_F(BakingOvenTest, AStageFinishedInPlaceShowsItselfStopsTheLoopPostsTheKeyAndCountsNoMore) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // For the warmer this is also the key that sets the wait to 1. kQuick waits 6 - 5 = 1 in
        // any case, so both machines finish on the first tick.
        setGuide(m.finishAt);
        Oven oven = build(m);
        oven.add(kQuick);
        // Read before the tick, since finishing sets the record's id to -1 and the stopped loop
        // could not be asked for afterwards.
        const int loop = recordInt(oven, 0, "audioid");
        AudioEngine::clearCalls();
        tick();
        EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
        EXPECT_FALSE(isPlaying(loop));
        EXPECT_EQ(recordInt(oven, 0, "status"), 2);
        EXPECT_EQ(recordInt(oven, 0, "materialid"), kDone);
        EXPECT_EQ(recordInt(oven, 0, "audioid"), -1);
        ImageView* picture = oven.pictures->at(0);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->getTag(), kDone);
        EXPECT_EQ(picture->getPictureName(),
                  "AllRes/Picture/Gameshop/" + std::to_string(m.shop) + "/done1.png");
        EXPECT_EQ(slotImage(oven, "Light_Image", 0)->getPictureName(), m.idleLight);
        EXPECT_TRUE(steam(oven, 0)->isVisible());
        EXPECT_TRUE(steam(oven, 0)->isActive());
        // The oven's door opens; the warmer's cover goes with the picture of the next stage.
        EXPECT_FALSE(slotNode(oven, "Cover_Image", 0)->isVisible());
        if (m.doors) {
            EXPECT_TRUE(slotNode(oven, "CoverOpen_Image", 0)->isVisible());
            Node* glow = slotNode(oven, "BakeLight_Image", 0);
            EXPECT_FALSE(glow->isVisible());
            // The glow can be stopped at any point of its fade. Its opacity is put back so that
            // the next bake starts at full brightness.
            EXPECT_EQ(glow->getOpacity(), 255);
            EXPECT_EQ(glow->getNumberOfRunningActions(), 0u);
            EXPECT_FALSE(slotNode(oven, "Effect_Node", 0)->isVisible());
            EXPECT_EQ(slotNode(oven, "Effect_Node", 0)->getNumberOfRunningActions(), 0u);
        }
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{m.finishPosts});
        // The next stage belongs to this same machine, so the food stays in its slot and no jump
        // is sent.
        EXPECT_TRUE(m_jumps.empty());

        // A finished food keeps its record until it is served. Its wait no longer changes, and the
        // finishing sound is not played again on later ticks.
        const int wait = recordInt(oven, 0, "waittime");
        tick(3);
        EXPECT_EQ(recordInt(oven, 0, "waittime"), wait);
        EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
        done(oven);
    }
}

// The end of a wait leaves the warmer's cover as it was when the next stage has no picture; the oven's door
// opens whatever the picture.
TEST_F(BakingOvenTest, ANextStageWithoutPictureKeepsTheLastPictureUnderTheNextStagesTag) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Oven oven = build(m);
        oven.add(kToPlain);
        tick();
        ImageView* picture = oven.pictures->at(0);
        // Tag and picture disagree on purpose here: the tag names the new stage 1311 while raw1 is
        // still shown. Which food is in a slot has to be read from the tag or the record.
        EXPECT_EQ(picture->getTag(), kPlain);
        EXPECT_EQ(recordInt(oven, 0, "materialid"), kPlain);
        EXPECT_EQ(picture->getPictureName(),
                  "AllRes/Picture/Gameshop/" + std::to_string(m.shop) + "/raw1.png");
        EXPECT_EQ(slotNode(oven, "Cover_Image", 0)->isVisible(), !m.doors);
        done(oven);
    }
}

// A food whose picture cannot be chosen still holds its slot: the next food takes the next one.
TEST_F(BakingOvenTest, AFoodWithoutPictureIsTaggedAndHoldsItsSlot) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Oven oven = build(m);
        oven.add(kNoPicture);
        // The tag marks the slot as taken, not the visibility. If a hidden picture counted as
        // free, the kRaw added below would land in slot 0 as well.
        EXPECT_EQ(oven.pictures->at(0)->getTag(), kNoPicture);
        EXPECT_FALSE(oven.pictures->at(0)->isVisible());
        // The oven closes its door; the warmer's cover waits for a picture.
        EXPECT_EQ(slotNode(oven, "Cover_Image", 0)->isVisible(), m.doors);
        oven.add(kRaw);
        EXPECT_EQ(indexesOf(oven.records()), (std::vector<int>{0, 1}));
        done(oven);
    }
}

TEST_F(BakingOvenTest, AFinishedFoodDroppedNowhereFliesBackAndItsSteamAndPanelReturn) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Oven oven = build(m);
        oven.add(kQuick);
        tick();
        Node* panel = oven.panels->at(0);
        // Noted before the dish is lifted, because lifting moves the panel to the parking point.
        const Vec2 panelHome = panel->getPosition();
        ImageView* picture = oven.pictures->at(0);
        const Vec2 home = picture->getParent()->convertToWorldSpace(picture->getPosition());

        oven.take(0);
        EXPECT_FALSE(picture->isVisible());
        EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
        EXPECT_FALSE(steam(oven, 0)->isVisible());
        EXPECT_FALSE(steam(oven, 0)->isActive());
        // The food still holds its slot while it is dragged. The tag is cleared when it is served,
        // not when it is lifted.
        EXPECT_EQ(picture->getTag(), kDone);

        // Placed 1500 units to the side, so that the flight takes about half a second: still under
        // way at 0.45 s, over by 0.55 s.
        ImageView* dragged = pickUp("AllRes/Picture/Gameshop/" + std::to_string(m.shop) + "/done1.png",
                                    home + Vec2(1500.0f, 0.0f));
        // Keeps the piece alive after the landing has taken it off its parent; the release() below
        // gives the reference back.
        dragged->retain();
        oven.flyBack(dragged, 0);
        stepSeconds(0.45f);
        EXPECT_NE(dragged->getParent(), nullptr);
        EXPECT_FALSE(picture->isVisible());
        stepSeconds(0.1f);
        EXPECT_EQ(dragged->getParent(), nullptr);
        EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
        dragged->release();
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(panel->getPosition(), panelHome);
        EXPECT_TRUE(steam(oven, 0)->isVisible());
        EXPECT_TRUE(steam(oven, 0)->isActive());

        // Served: the slot is free for the next food.
        oven.take(0);
        oven.use(0);
        EXPECT_TRUE(oven.records().empty());
        EXPECT_EQ(picture->getTag(), -1);
        EXPECT_FALSE(picture->isVisible());
        EXPECT_EQ(panel->getPosition(), panelHome);
        expectIdleLooks(m, oven, 0);
        oven.add(kRaw);
        EXPECT_EQ(indexesOf(oven.records()), std::vector<int>{0});
        done(oven);
    }
}

TEST_F(BakingOvenTest, AFoodTakenWhileItStillBakesLeavesNoLoopBehind) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Oven oven = build(m);
        oven.add(kRaw);
        // The id has to be kept here: use() removes the record, and the test asks afterwards
        // whether the loop is silent.
        const int loop = recordInt(oven, 0, "audioid");
        oven.take(0);
        oven.use(0);
        EXPECT_FALSE(isPlaying(loop));
        EXPECT_TRUE(oven.records().empty());
        done(oven);
    }
}

TEST_F(BakingOvenTest, APauseKeepsTheWaitAndTheLoopAndALastStageBakesOnBelowZero) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Oven oven = build(m);
        oven.add(kRaw);
        // Waits 7 - 5 = 2 and has no next stage to turn into. It goes beside a food with a long
        // wait, so one pause and one resume are checked on both.
        oven.add(kLastStage);
        // Three ticks leave 15 - 3 = 12 for the first food and 2 - 3 = -1 for the second. The
        // second keeps status 1, as there is nothing for it to become.
        tick(3);
        EXPECT_EQ(recordInt(oven, 0, "waittime"), 12);
        // No next stage: the wait falls on below zero, the loop plays on.
        EXPECT_EQ(recordInt(oven, 1, "waittime"), -1);
        EXPECT_EQ(recordInt(oven, 1, "status"), 1);
        const int loop = recordInt(oven, 0, "audioid");
        oven.pause();
        EXPECT_TRUE(isPaused(loop));
        EXPECT_TRUE(isPaused(recordInt(oven, 1, "audioid")));
        // Five seconds that must not count. Had the timer run on, the wait would have dropped to
        // 7.
        stepSeconds(5.0f);
        EXPECT_EQ(recordInt(oven, 0, "waittime"), 12);
        oven.resume();
        EXPECT_TRUE(isPlaying(loop));
        // Counting goes on from the kept value: 12 becomes 11 and -1 becomes -2. Nothing is made
        // up for the time spent paused.
        tick();
        EXPECT_EQ(recordInt(oven, 0, "waittime"), 11);
        EXPECT_EQ(recordInt(oven, 1, "waittime"), -2);
        EXPECT_TRUE(isPlaying(recordInt(oven, 1, "audioid")));
        // The first food is not done yet, and the second passed zero without finishing, so the
        // sound for a finished food has not been heard.
        EXPECT_EQ(timesPlayed("voice/foodripe1"), 0);
        done(oven);
    }
}
