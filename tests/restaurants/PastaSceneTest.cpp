#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "StationSceneTest.h"
#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/DragMaterialType.h"
#include "level/GameState.h"
#include "restaurants/pasta/PaAccessories.h"
#include "restaurants/pasta/PaCakeMachine.h"
#include "restaurants/pasta/PaFryingPan.h"
#include "restaurants/pasta/PaSlaver.h"
#include "restaurants/pasta/PaSodaMachine.h"
#include "restaurants/pasta/PaWaterTrap.h"
#include "restaurants/pasta/PastaScene.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/GameTables.h"
#include "support/ListMachineDouble.h"
#include "support/MachineDouble.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

using namespace engine;
using testing_support::ListMachineDouble;
using testing_support::MachineDouble;

namespace {

constexpr int kShop = 6;
constexpr const char* kSceneLayout = "Scene/Pasta/PastaScene.csb";
constexpr int kCakeMaker = 34, kNoodlePot = 35, kPlates = 36, kSodaMachine = 37, kDrainTray = 38;

// Foods of the machines that have not joined the scene, written over the sample's tables: taps with "wt"
// (each tap posts its own id), the burnt noodle 1137 and the generic plates 4496 / 4497 dragged with
// pictures, the plates' base 1146.
const char* const kMachineFoods = R"(
  {"sid": 6, "ID": 1121, "name": "Soda", "did": 2045, "ct": 1, "wt": 5, "lv": [{"sp": 2}]},
  {"sid": 6, "ID": 1122, "name": "Cake", "did": 2046, "ct": 1, "wt": 5, "lv": [{"sp": 2}]},
  {"sid": 6, "ID": 1136, "name": "Cooked noodle", "did": 2048, "ct": 1, "wt": 5, "lv": [{"sp": 2}]},
  {"sid": 6, "ID": 4460, "name": "Dish", "did": 2047, "ct": 1, "wt": 5, "lv": [{"sp": 2}]},
  {"sid": 6, "ID": 1137, "name": "Burnt noodle", "did": 2048, "ct": 2, "img": [{"pic": "pa1137.png"}], "lv": [{"sp": 2}]},
  {"sid": 6, "ID": 1146, "name": "Plate", "did": 2047, "ct": 0, "img": [{"pic": "pa1146.png"}], "lv": [{"sp": 0}]},
  {"sid": 6, "ID": 4496, "name": "Plate", "did": 2047, "ct": 2, "lv": [{"sp": 0}]},
  {"sid": 6, "ID": 4497, "name": "Plate", "did": 2047, "ct": 2, "lv": [{"sp": 0}]})";
const char* const kMachineDishes = R"(
  {"sid": 6, "psid": 1137, "hecheng": [1137]})";
// Pictures of the burnt noodle and of the generic plates, whatever of the base and cheese they hold.
const char* const kPictureLayouts[] = {
    R"({"mid": 1137, "mw": 80, "mh": 60, "items": [{"itemid": 1137, "lv": [{"pic": [{"pn": "pa1137"}]}]}]})",
    R"({"mid": 4496, "mw": 160, "mh": 100, "items": [{"itemid": 1146, "lv": [{"pic": [{"pn": "pa1146"}]}]},
        {"itemid": 1132, "lv": [{"pic": [{"pn": "pa10"}]}]}]})",
    R"({"mid": 4497, "mw": 150, "mh": 90, "items": [{"itemid": 1146, "lv": [{"pic": [{"pn": "pa1146"}]}]},
        {"itemid": 1132, "lv": [{"pic": [{"pn": "pa10"}]}]}]})",
};

// The entries of a JSON array whose key is one of ids taken out, so that the test's own stand in their place.
std::string without(const std::string& array, const char* key, const std::set<int>& ids) {
    rapidjson::Document document;
    document.Parse(array.c_str());
    auto rows = document.GetArray();
    for (auto row = rows.Begin(); row != rows.End();) {
        if (row->HasMember(key) && ids.count((*row)[key].GetInt()))
            row = rows.Erase(row);
        else
            ++row;
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    document.Accept(writer);
    return out.GetString();
}

}  // namespace

// The pasta scene with its members open to the tests and doubles of the machines, in the creation order
// after the shelf, the cake maker and the soda machine: plates, drain tray, noodle pot. A test states each
// double's make before the level is built (none: that machine is absent), or names the kinds that keep the
// scene's own machine (s_real). Double plates are picked whole (touch step 4, a plate holding only its
// base 1146 stays, the picture drawn from 4496 at even plates and 4497 at odd ones) and take drops as their
// list rule says, the drain tray after them, never its own foods.
class TestPastaScene : public DoubledStationScene<PastaScene> {
public:
    static bool s_withVisitor;

    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestPastaScene>(layoutPath);
    }

    TestPastaScene() {
        replaceByDoubles({{"PaSlaver", kPlates}, {"PaWaterTrap", kDrainTray}, {"PaFryingPan", kNoodlePot}},
                         s_doubles, s_real);
        if (!s_real.count(kPlates)) {
            m_platePick.kind = kPlates;
            m_platePick.contents = [this](int plate) {
                return plates()->contents(static_cast<size_t>(plate));
            };
            m_platePick.skip = [](const VariantList& held) {
                return held.size() == 1 && held[0].asInt() == 1146;
            };
            m_platePick.pictureBase = [](int plate) { return 4496 + plate % 2; };
            m_tables.touchOrder[3] = [this](const Vec2& point) {
                return touchSpecialMachineBegin(point, m_platePick);
            };
            m_plateTarget.kind = kPlates;
            m_plateTarget.useful = [this](int food, int plate) {
                return plates()->isUsefullMaterial(m_nshopid, food, plate);
            };
            m_plateTarget.add = [this](int food, int plate) {
                return plates()->addMaterial(m_nshopid, food, plate);
            };
            m_tables.targets[0] = [this](const Vec2& point, ImageView* image) {
                return dropOnList(m_plateTarget, point, image);
            };
        }
        if (!s_real.count(kDrainTray)) {
            m_trayTarget.kind = kDrainTray;
            m_trayTarget.add = [this](int food, int slot) {
                return tray()->addMaterial(m_nshopid, food, slot);
            };
            m_trayTarget.refusesOwnDrags = true;
            m_tables.targets[1] = [this](const Vec2& point, ImageView* image) {
                return dropOnList(m_trayTarget, point, image);
            };
        }
        m_tables.playsWithVisitor = s_withVisitor;
    }

    ListMachineDouble* plates() const { return static_cast<ListMachineDouble*>(m_doubles.at(kPlates)); }
    ListMachineDouble* tray() const { return static_cast<ListMachineDouble*>(m_doubles.at(kDrainTray)); }

    using BaseGameScene::ChangeGameState;
    using BaseGameScene::customerLeaveCallBack;
    using BaseGameScene::customerPayCallBack;
    using BaseGameScene::generateCustomerZorder;
    using BaseGameScene::m_bcreatecustomer;
    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_nchapterid;
    using BaseGameScene::m_ndragindex;
    using BaseGameScene::m_ndragtype;
    using BaseGameScene::m_ngamestate;
    using BaseGameScene::m_npaynum;
    using BaseGameScene::m_nservedfood;
    using BaseGameScene::m_ntipnum;
    using BaseGameScene::m_pdragimg;
    using BaseGameScene::m_pdragpanel;
    using BaseGameScene::m_picklift;
    using BaseGameScene::m_poperationpanel;
    using BaseGameScene::m_ppersonpanel;
    using BaseGameScene::m_ptrashimg;
    using BaseGameScene::m_ptrashpanel;
    using BaseGameScene::m_touchoffset;
    using BaseGameScene::m_vcustomer;
    using BaseGameScene::m_vseatpos;
    using PastaScene::m_paccessories;
    using PastaScene::m_pcakemachine;
    using PastaScene::m_pfryingpan;
    using PastaScene::m_pslaver;
    using PastaScene::m_psodamachine;
    using PastaScene::m_pwatertrap;

private:
    WholePick m_platePick;
    ListTarget m_plateTarget;
    ListTarget m_trayTarget;
};

bool TestPastaScene::s_withVisitor = false;

// The pasta scene on the sample tree: chapter 1 of shop 6, its level rows without "unlock" lists, every
// food of the shop owned at level 0; the tutorials of chapters 1, 5 and 14 in place of the sample's, each
// sub-step's rectangle the whole screen but that of "Gt6_1_13", which holds the shelf alone; no customer
// comes unless a test seats one. Unless a test says otherwise, every double is there: the drain tray with
// one item, the plates with two (a plate of cheese on its base,
// and one holding only its base), the pot with the burnt noodle.
class PastaSceneTest : public StationSceneTest<TestPastaScene> {
protected:
    PastaSceneTest() : StationSceneTest(kShop, kSceneLayout) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        testing_support::GameTables::edit(assets().path(), "level", [](rapidjson::Document& rows) {
            for (auto& row : rows.GetArray())
                if (row["sid"].GetInt() == kShop) row.EraseMember("unlock");
        });
        // The test's rows stand in place of the sample's of the same foods.
        testing_support::GameTables::edit(assets().path(), "food", [](rapidjson::Document& rows) {
            const std::set<int> own = {1136, 4460, 1137, 1146, 4496, 4497};
            for (auto row = rows.Begin(); row != rows.End();) {
                const bool restated = (*row)["sid"].GetInt() == kShop && own.count((*row)["ID"].GetInt());
                row = restated ? rows.Erase(row) : row + 1;
            }
        });
        // The tests' own tutorials stand in for the sample's.
        testing_support::GameTables::edit(assets().path(), "guide", [](rapidjson::Document& rows) {
            for (auto row = rows.Begin(); row != rows.End();)
                row = (*row)["sid"].GetInt() == kShop ? rows.Erase(row) : row + 1;
        });
        addTableRows("food", kMachineFoods);
        addTableRows("confihecheng", kMachineDishes);
        for (int chapter : {1, 5, 14}) {
            std::string steps;
            for (int n = 1; n <= 20; ++n) {
                const bool shelfOnly = chapter == 1 && n == 13;
                steps += std::string(n > 1 ? ", " : "") + R"({"event": "Gt6_)" + std::to_string(chapter) +
                         "_" + std::to_string(n) +
                         R"(", "type": 0, "pause": 0, "lock": 0, "rectx": 0, "recty": 0, )" +
                         (shelfOnly ? R"("rectwidth": 1420, "rectheight": 140})"
                                    : R"("rectwidth": 1664, "rectheight": 768})");
            }
            addTableRows("guide", R"({"mainstep": )" + std::to_string(600 + chapter) +
                                      R"(, "sid": 6, "lv": )" + std::to_string(chapter) +
                                      R"(, "substep": [)" + steps + "]}");
        }
        std::string layouts =
            without(testing_support::readFile(std::string(SW_TEST_ASSETS) + "/res/AllRes/Data/6/6.json"),
                    "mid", {1137, 4496, 4497});
        for (const char* layout : kPictureLayouts)
            layouts.insert(layouts.rfind(']'), std::string(",\n") + layout);
        writeAsset("Data/6/6.json", layouts);
        for (const char* picture : {"pa1137.png", "pa1146.png"})
            addFrame(std::string("AllRes/Picture/Gameshop/6/") + picture, 80.0f, 60.0f);

        TestPastaScene::s_withVisitor = false;
        TestPastaScene::s_real.clear();
        TestPastaScene::s_doubles = {
            {kPlates,
             [] {
                 ListMachineDouble* plates = ListMachineDouble::create(Items::Images, Boxes::PerItem);
                 station(plates, {4496, 4497});
                 plates->contents(0) = {Variant(1146), Variant(1132)};
                 plates->contents(1) = {Variant(1146)};
                 return plates;
             }},
            {kDrainTray,
             [] { return station(ListMachineDouble::create(Items::Images, Boxes::PerItem), {1136}); }},
            {kNoodlePot,
             [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1137}); }},
        };
    }

    void TearDown() override {
        TestPastaScene::s_doubles.clear();
        TestPastaScene::s_real.clear();
        RestaurantSceneFixture::TearDown();
    }

    // A double with one item per food, 120 points apart from (60, 60) of its anchor.
    static MachineDouble* station(MachineDouble* machine, const std::vector<int>& foods) {
        for (size_t i = 0; i < foods.size(); ++i)
            machine->addItem(foods[i], Vec2(60.0f + 120.0f * static_cast<float>(i), 60.0f));
        return machine;
    }

    // The level built and running in its target prompt; levels: the foods not at level 0.
    TestPastaScene* enter(const std::map<int, int>& levels = {}, bool guided = false) {
        return enterLevel<TestPastaScene>(&TestPastaScene::createSceneWithfile, levels, guided);
    }

    // Item i of a double at its hit box's centre (the double's shared box when the item has none).
    static Vec2 itemOf(TestPastaScene* level, int kind, size_t i = 0) {
        MachineDouble* machine = level->machine(kind);
        return centre(machine->box(i) ? machine->box(i) : machine->sharedBox());
    }
    // The hit box i of one of the scene's own machines, and a hit box moved to hold a world point.
    static Vec2 boxOf(BaseMachine* machine, size_t i) { return centre(machine->getCollisionVec()->at(i)); }
    static void moveOnto(Node* box, const Vec2& world) {
        box->setPosition(box->getParent()->convertToNodeSpace(world) - Vec2(10.0f, 10.0f));
    }
    void setPrice(int foodId, int price) {
        editFoods([foodId, price](int id, rapidjson::Value& row, rapidjson::Document&) {
            if (id == foodId) row["lv"][0]["sp"].SetInt(price);
        });
    }
};

TEST_F(PastaSceneTest, EachMachineHangsUnderItsAnchorRegisteredUnderItsKindInTheCreationOrder) {
    std::vector<int> made;
    for (auto& [kind, make] : TestPastaScene::s_doubles) {
        make = [kind = kind, make = make, &made] {
            made.push_back(kind);
            return make();
        };
    }
    TestPastaScene* level = enter();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(made, (std::vector<int>{kPlates, kDrainTray, kNoodlePot}));
    const std::map<std::string, std::string> anchors = {{"33", "PaAccessories"}, {"34", "PaCakeMachine"},
                                                        {"35", "PaFryingPan"},   {"36", "PaSlaver"},
                                                        {"37", "PaSodaMachine"}, {"38", "PaWaterTrap"}};
    ASSERT_EQ(level->m_mapmachine.size(), anchors.size());
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        BaseMachine* machine = level->m_mapmachine.at(key);
        ASSERT_NE(machine->getParent(), nullptr);
        EXPECT_EQ(machine->getParent()->getName(), anchor);
        EXPECT_EQ(machine->getParent()->getParent(), level->m_poperationpanel);
    }
    EXPECT_EQ(level->m_mapmachine.at("33"), level->m_paccessories);
    EXPECT_EQ(level->m_paccessories->getDescription(), "PaAccessories");
    // Its lid and music.
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/6/pa128.png");
    EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/6");
}

TEST_F(PastaSceneTest, PlayStartsEverySodaSlotInSlotOrderThenTheCakeMakerAndTheLevelsPauseHoldsThem) {
    TestPastaScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->m_psodamachine, nullptr);
    ASSERT_NE(level->m_pcakemachine, nullptr);
    auto statuses = [](const VariantList& records) {
        std::vector<int> out;
        for (const Variant& record : records) out.push_back(record.asMap().at("status").asInt());
        return out;
    };
    EXPECT_EQ(statuses(level->m_psodamachine->getSlotData()), (std::vector<int>{0, 0}));
    EXPECT_EQ(statuses(level->m_pcakemachine->getSlotData()), (std::vector<int>{0, 0, 0}));
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    EXPECT_EQ(statuses(level->m_psodamachine->getSlotData()), (std::vector<int>{1, 1}));
    EXPECT_EQ(statuses(level->m_pcakemachine->getSlotData()), (std::vector<int>{1, 0, 0}));
    // The loops in the order they started: slot 0's soda, slot 1's, then the cake.
    std::vector<std::pair<std::string, int>> loops;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.loop && call.file.rfind("voice/", 0) == 0)
            loops.emplace_back(call.file, call.id);
    auto audio = [](const VariantList& records, size_t slot) {
        return records[slot].asMap().at("audioid").asInt();
    };
    const std::vector<std::pair<std::string, int>> expected = {
        {"voice/soda.ogg", audio(level->m_psodamachine->getSlotData(), 0)},
        {"voice/soda.ogg", audio(level->m_psodamachine->getSlotData(), 1)},
        {"voice/Roast_Turkey.ogg", audio(level->m_pcakemachine->getSlotData(), 0)}};
    EXPECT_EQ(loops, expected);
    // Machines of the map: the level's pause reaches them.
    level->pauseMachine();
    stepSeconds(20.0f);
    EXPECT_EQ(statuses(level->m_psodamachine->getSlotData()), (std::vector<int>{1, 1}));
    EXPECT_EQ(statuses(level->m_pcakemachine->getSlotData()), (std::vector<int>{1, 0, 0}));
}

TEST_F(PastaSceneTest, AMachineThatCannotBeMadeIsAbsentFromTheLayoutTheMapTheTouchesAndTheDrops) {
    // A soda machine not owned is not made.
    TestPastaScene::s_doubles.erase(kDrainTray);
    // The pot, a later step of the touch order, stands over the cake maker, which has nothing made yet.
    moveInSceneLayout("PaFryingPan", Vec2(1080.0f, 190.0f));
    TestPastaScene* level = enterPlaying({{2045, -1}});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_psodamachine, nullptr);
    EXPECT_EQ(level->machine(kDrainTray), nullptr);
    EXPECT_EQ(level->m_mapmachine.count("37"), 0u);
    EXPECT_EQ(level->m_mapmachine.count("38"), 0u);
    EXPECT_EQ(findNode("PaSodaMachine")->getChildrenCount(), 0u);
    EXPECT_EQ(findNode("PaWaterTrap")->getChildrenCount(), 0u);
    const Vec2 cakePlace = centre(findNode("PaCakeMachine")) + Vec2(60.0f, 60.0f);
    const Vec2 trayPlace = centre(findNode("PaWaterTrap")) + Vec2(60.0f, 60.0f);
    touchBegan(cakePlace);
    EXPECT_EQ(dragged(level), 1137);
    EXPECT_EQ(level->m_ndragtype, kNoodlePot);
    // Nothing takes it where the tray would stand: back to the pot.
    touchMoved(trayPlace);
    touchEnded(trayPlace);
    EXPECT_EQ(level->machine(kNoodlePot)->calls(),
              (std::vector<std::string>{"touchMaterial 0", "fallingToMachine 0"}));
    // Pausing reaches the machines that are there.
    level->pauseMachine();
    EXPECT_EQ(level->machine(kNoodlePot)->callCount("pauseMachine"), 1);
}

TEST_F(PastaSceneTest, ASecondFingerTakesNothingWhileAFoodIsDraggedAndTheFirstStillDrops) {
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    touchBegan(shelfItem(level, 1), 0);
    ASSERT_EQ(dragged(level), 1130);
    touchBegan(itemOf(level, kNoodlePot), 1);
    touchEnded(itemOf(level, kNoodlePot), 1);
    EXPECT_EQ(dragged(level), 1130);
    EXPECT_TRUE(level->machine(kNoodlePot)->calls().empty());
    touchMoved(itemOf(level, kPlates, 0), 0);
    touchEnded(itemOf(level, kPlates, 0), 0);
    EXPECT_EQ(level->m_pdragimg, nullptr);
    EXPECT_EQ(level->plates()->calls(),
              (std::vector<std::string>{"isUsefullMaterial 1130 0", "addMaterial 1130 0"}));
    EXPECT_EQ(pictures(level), 0u);
}

// Picks and drops answer in play only; state 3 (the Christmas visitor, never entered here) lets the base's
// picks and customers through, and the scene's own picks, targets and trash only with playsWithVisitor.
TEST_F(PastaSceneTest, OutsidePlayNothingIsPickedOrDropped) {
    struct StateCase {
        GameState state;
        bool withVisitor;
        bool shelfPicks, platePicks, plateTakes, trashTakes;
    };
    const StateCase cases[] = {
        {kGameStateReady, false, false, false, false, false},
        {kGameStatePause, false, false, false, false, false},
        {kGameStateChristmasMan, false, true, false, false, false},
        {kGameStateChristmasMan, true, true, true, true, true},
        {kGameStatePlaying, false, true, true, true, true},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.withVisitor ? " with the visitor" : ""));
        TestPastaScene::s_withVisitor = c.withVisitor;
        TestPastaScene* level = enterPlaying();
        ASSERT_NE(level, nullptr);
        level->m_npaynum = 10;
        level->m_ngamestate = c.state;
        touchBegan(shelfItem(level, 1));
        EXPECT_EQ(dragged(level), c.shelfPicks ? 1130 : -1);
        touchEnded(shelfItem(level, 1));
        touchBegan(itemOf(level, kPlates, 0));
        EXPECT_EQ(dragged(level), c.platePicks ? 4496 : -1);
        touchEnded(itemOf(level, kPlates, 0));
        // Drops of a food picked in play.
        level->m_ngamestate = kGameStatePlaying;
        touchBegan(shelfItem(level, 1));
        level->m_ngamestate = c.state;
        touchEnded(itemOf(level, kPlates, 0));
        EXPECT_EQ(level->plates()->callCount("addMaterial 1130 0"), c.plateTakes ? 1 : 0);
        level->m_ngamestate = kGameStatePlaying;
        touchBegan(shelfItem(level, 1));
        level->m_ngamestate = c.state;
        touchEnded(trash(level));
        EXPECT_EQ(level->m_npaynum, c.trashTakes ? 9 : 10);
        EXPECT_EQ(pictures(level), 0u);
    }
}

TEST_F(PastaSceneTest, ATapPostsItsFoodAndStartsNoDragAndTheNextTouchIsTakenAtOnce) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document&) {
        if (id == 1130) row["ct"].SetInt(1);
    });
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    tap(shelfItem(level, 1));
    EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", 1130}}));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchBegan(shelfItem(level, 2));
    EXPECT_EQ(dragged(level), 1131);
    touchEnded(kNowhere);
}

TEST_F(PastaSceneTest, AFoodARefusingCustomerHoldsUnderTheDropGoesOnToTheTrash) {
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {1131}, 1);
    ASSERT_NE(customer, nullptr);
    const Vec2 over = middle(customer->getcustomerWorldRect());
    // The trash lies under the customer.
    level->m_ptrashpanel->setPosition(level->m_ptrashpanel->getParent()->convertToNodeSpace(over) -
                                      Vec2(60.0f, 70.0f));
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(level->m_ptrashpanel).containsPoint(over));
    level->m_npaynum = 10;
    drag(shelfItem(level, 1), over);
    EXPECT_EQ(level->m_nservedfood, 0);
    EXPECT_EQ(level->m_npaynum, 10 - 1);
    EXPECT_EQ(pictures(level), 0u);
    // The food it ordered it takes.
    drag(shelfItem(level, 2), over);
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(level->m_npaynum, 9);
}

TEST_F(PastaSceneTest, APickedFoodStaysUnderTheFingerAtItsFirstMove) {
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_picklift, Vec2::ZERO);
    auto at = [level] { return level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()); };
    // The shelf keeps no offset: the picture stands at the finger.
    const Vec2 shelf = shelfItem(level, 1) + Vec2(10.0f, 5.0f);
    touchBegan(shelf);
    EXPECT_EQ(at(), shelf);
    touchMoved(shelf + Vec2(30.0f, 40.0f));
    EXPECT_EQ(at(), shelf + Vec2(30.0f, 40.0f));
    touchEnded(kNowhere);
    // The pot keeps the finger's offset from its item.
    Node* noodle = level->machine(kNoodlePot)->item(0);
    const Vec2 home = CommonMethod::getWorldPoint(noodle);
    touchBegan(home + Vec2(10.0f, 5.0f));
    EXPECT_EQ(at(), home);
    EXPECT_EQ(level->m_touchoffset, Vec2(10.0f, 5.0f));
    touchMoved(home + Vec2(40.0f, 45.0f));
    EXPECT_EQ(at(), home + Vec2(30.0f, 40.0f));
    touchEnded(kNowhere);
}

TEST_F(PastaSceneTest, ThrowingAFoodAwayCostsHalfItsPriceFromTheBillsThenTheTipsShownAtTheLid) {
    struct TrashCase {
        int item, price, bills, tips;
        const char* shown;
        int billsAfter, tipsAfter;
    };
    const TrashCase cases[] = {
        {1, 10, 3, 5, "-5", 0, 3},
        {2, 8, 0, 1, "-4", 0, 0},
        {3, 1, 7, 2, "0", 7, 2},
    };
    for (const TrashCase& c : cases) setPrice(1129 + c.item, c.price);
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(c.price);
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        AudioEngine::clearCalls();
        touchBegan(shelfItem(level, c.item));
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/6/pa129.png");
        touchEnded(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/6/pa128.png");
        EXPECT_EQ(timesPlayed("voice/Trash"), 1);
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        EXPECT_EQ(level->m_ntipnum, c.tipsAfter);
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(shown->getLocalZOrder(), 2);
        EXPECT_EQ(shown->getPosition(), CommonMethod::getWorldPoint(level->m_ptrashimg));
        EXPECT_EQ(pictures(level), 0u);
        stepSeconds(1.0f);  // the number has risen and gone
    }
}

TEST_F(PastaSceneTest, AtGt6_1_7OnlyTheBurntNoodleIsPickedOpensTheLidAndGoesInPostingGt6_1_8) {
    // The spaghetti, which a tap puts into the pot, is dragged here: the food the other keys let be picked.
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document&) {
        if (id != 1134) return;
        row["ct"].SetInt(2);
        row["did"].SetInt(2047);
        row.EraseMember("upid");
    });
    TestPastaScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    level->m_npaynum = 10;
    standAt("Gt6_1_7");
    level->machine(kNoodlePot)->clearCalls();
    touchBegan(shelfItem(level, 5));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(shelfItem(level, 5));
    touchBegan(itemOf(level, kNoodlePot));
    ASSERT_EQ(dragged(level), 1137);
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/6/pa129.png");
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt6_1_8"});
    EXPECT_EQ(level->machine(kNoodlePot)->callCount("touchMaterial 0"), 1);
    EXPECT_EQ(level->machine(kNoodlePot)->callCount("removeMaterial 0"), 1);
    EXPECT_EQ(level->m_npaynum, 10 - 1);
    // At any other step the lid stays shut and the trash takes nothing: the food goes back.
    for (const char* key : {"Gt6_1_2", "Gt6_1_4"}) {
        SCOPED_TRACE(key);
        standAt(key);
        m_guideKeys.clear();
        level->machine(kNoodlePot)->clearCalls();
        touchBegan(shelfItem(level, 5));
        ASSERT_EQ(dragged(level), 1134);
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/6/pa128.png");
        touchEnded(trash(level));
        EXPECT_EQ(level->m_npaynum, 9);
        EXPECT_EQ(pictures(level), 0u);
        touchBegan(itemOf(level, kNoodlePot));
        ASSERT_EQ(dragged(level), std::string(key) == "Gt6_1_4" ? 1137 : -1);
        touchEnded(trash(level));
        EXPECT_EQ(level->m_npaynum, 9);
    }
    EXPECT_EQ(level->machine(kNoodlePot)->callCount("fallingToMachine 0"), 1);
    EXPECT_EQ(level->machine(kNoodlePot)->callCount("removeMaterial 0"), 0);
}

TEST_F(PastaSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKey) {
    // The foods of the machines not joined yet, on the pot's double.
    TestPastaScene::s_doubles[kNoodlePot] = [] {
        return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1137, 1136, 1121, 1122, 4460});
    };
    TestPastaScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    const std::map<int, Vec2> places = {
        {1134, shelfItem(level, 5)},          {1132, shelfItem(level, 3)},
        {1130, shelfItem(level, 1)},          {1137, itemOf(level, kNoodlePot, 0)},
        {1136, itemOf(level, kNoodlePot, 1)}, {1121, itemOf(level, kNoodlePot, 2)},
        {1122, itemOf(level, kNoodlePot, 3)}, {4460, itemOf(level, kNoodlePot, 4)},
    };
    const GateCase cases[] = {
        {"Gt6_1_2", 1134, true, "Gt6_1_3"},   {"Gt6_1_2", 1132, false, nullptr},
        {"Gt6_1_7", 1137, true, nullptr},     {"Gt6_1_7", 1134, false, nullptr},
        {"Gt6_1_9", 1134, true, "Gt6_1_10"},  {"Gt6_1_9", 1136, false, nullptr},
        {"Gt6_1_11", 1136, true, nullptr},    {"Gt6_1_11", 1132, false, nullptr},
        {"Gt6_1_12", 1132, true, nullptr},    {"Gt6_1_12", 1136, false, nullptr},
        {"Gt6_1_14", 4460, true, nullptr},    {"Gt6_1_14", 1121, false, nullptr},
        {"Gt6_1_16", 1121, true, nullptr},    {"Gt6_1_16", 4460, false, nullptr},
        {"Gt6_5_3", 1122, true, nullptr},     {"Gt6_5_3", 1121, false, nullptr},
        {"Gt6_14_2", 1134, true, "Gt6_14_3"}, {"Gt6_14_2", 1137, false, nullptr},
        {"Gt6_14_4", 1136, true, nullptr},    {"Gt6_14_4", 1134, false, nullptr},
        {"Gt6_1_5", 1130, true, nullptr},     {"Gt6_1_5", 1137, true, nullptr},  // a key no row lists
    };
    // The shelf's foods and the burnt noodle are dragged, the others tapped.
    for (const GateCase& c : cases) {
        const bool tapped = expectGate(level, c, places.at(c.food), false);
        SCOPED_TRACE(std::string(c.key) + " food " + std::to_string(c.food));
        if (tapped) {
            EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", c.food}}));
        }
    }
}

TEST_F(PastaSceneTest, AMoveOutsideTheTutorialsRectangleLeavesThePictureAndTheDropHappensWhereTheFingerIs) {
    TestPastaScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    standAt("Gt6_1_12");  // the next sub-step's rectangle holds the shelf alone
    const Vec2 cheese = shelfItem(level, 3);
    touchBegan(cheese);
    ASSERT_EQ(dragged(level), 1132);
    const Vec2 start = level->m_pdragimg->getPosition();
    touchMoved(itemOf(level, kPlates, 0));
    EXPECT_EQ(level->m_pdragimg->getPosition(), start);
    touchMoved(cheese + Vec2(20.0f, 10.0f));
    EXPECT_EQ(level->m_pdragimg->getPosition(), start + Vec2(20.0f, 10.0f));
    touchEnded(itemOf(level, kPlates, 0));
    EXPECT_EQ(level->plates()->callCount("addMaterial 1132 0"), 1);
    EXPECT_EQ(pictures(level), 0u);
}

TEST_F(PastaSceneTest, APlateIsPickedWholeUnlessItHoldsOnlyItsBaseOrIsHidden) {
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ListMachineDouble* plates = level->plates();
    // Only its base: nothing is picked there.
    touchBegan(itemOf(level, kPlates, 1));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(itemOf(level, kPlates, 1));
    // The cheese plate: the generic plate of its index, drawn with what it holds, keeping the offset.
    Node* plate = plates->item(0);
    const Vec2 home = CommonMethod::getWorldPoint(plate);
    touchBegan(home + Vec2(8.0f, -6.0f));
    ASSERT_EQ(dragged(level), 4496);
    EXPECT_EQ(level->m_ndragtype, kPlates);
    EXPECT_EQ(level->m_ndragindex, 0);
    EXPECT_EQ(level->m_touchoffset, Vec2(8.0f, -6.0f));
    EXPECT_EQ(level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()), home);
    EXPECT_EQ(level->m_pdragimg->getContentSize(), Size(160.0f, 100.0f));
    EXPECT_EQ(level->m_pdragimg->getChildrenCount(), 2u);
    EXPECT_EQ(plates->calls(), std::vector<std::string>{"touchMaterial 0"});
    // Nobody takes it: back to its plate.
    touchEnded(kNowhere);
    EXPECT_EQ(plates->calls(), (std::vector<std::string>{"touchMaterial 0", "fallingToMachine 0"}));
    // An odd plate is drawn from the other generic plate; a hidden one is not picked.
    plates->contents(1).emplace_back(1132);
    touchBegan(itemOf(level, kPlates, 1));
    EXPECT_EQ(level->m_pdragimg->getContentSize(), Size(150.0f, 90.0f));
    touchEnded(kNowhere);
    plate->setVisible(false);
    plates->clearCalls();
    touchBegan(itemOf(level, kPlates, 0));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(itemOf(level, kPlates, 0));
    EXPECT_TRUE(plates->calls().empty());
}

TEST_F(PastaSceneTest, AWholePlateOfATapFoodPostsItsIdAndOneOfCtZeroPassesTheTouchOn) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == 4496) {
            row["ct"].SetInt(1);
            setMember(row, table, "wt", 3);
        }
        if (id == 4497) row["ct"].SetInt(0);
    });
    // The drain tray, a step after the plates, stands under the odd plate.
    moveInSceneLayout("PaWaterTrap", Vec2(450.0f, 190.0f));
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    level->plates()->contents(1).emplace_back(1132);
    tap(itemOf(level, kPlates, 0));
    EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", 4496}}));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    m_foodEvents.clear();
    tap(itemOf(level, kPlates, 1));
    EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", 1136}}));
    EXPECT_TRUE(level->plates()->calls().empty());
}

TEST_F(PastaSceneTest, TheFirstUsefulPlateUnderTheDropDecidesThenTheTrayThenTheTrashElseTheFoodGoesBack) {
    // Two plates over each other, the tray under them.
    TestPastaScene::s_doubles[kPlates] = [] {
        ListMachineDouble* plates = ListMachineDouble::create(Items::Images, Boxes::PerItem);
        plates->addItem(4496, Vec2(60.0f, 60.0f));
        plates->addItem(4497, Vec2(60.0f, 60.0f));
        return plates;
    };
    TestPastaScene::s_doubles[kDrainTray] = [] {
        return station(ListMachineDouble::create(Items::Images, Boxes::PerItem), {1136, 1137});
    };
    moveInSceneLayout("PaWaterTrap", Vec2(330.0f, 190.0f));
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ListMachineDouble* plates = level->plates();
    ListMachineDouble* tray = level->tray();
    const Vec2 both = itemOf(level, kPlates, 0);
    ASSERT_EQ(both, itemOf(level, kDrainTray, 0));

    // The first plate can use it but refuses it: no other plate is asked; the tray takes it.
    plates->answer(true, false);
    drag(shelfItem(level, 1), both);
    EXPECT_EQ(plates->calls(), (std::vector<std::string>{"isUsefullMaterial 1130 0", "addMaterial 1130 0"}));
    EXPECT_EQ(tray->calls(), std::vector<std::string>{"addMaterial 1130 0"});
    EXPECT_EQ(pictures(level), 0u);
    // No plate can use it: each is asked, and the tray refusing it too, the bottle goes home.
    plates->clearCalls();
    tray->clearCalls();
    plates->answer(false, true);
    tray->answer(true, false);
    Node* bottle = level->m_paccessories->getOperateMaterialVec()->at(11);
    drag(shelfItem(level, 12), both);
    EXPECT_EQ(plates->calls(),
              (std::vector<std::string>{"isUsefullMaterial 1123 0", "isUsefullMaterial 1123 1"}));
    EXPECT_EQ(tray->calls(), std::vector<std::string>{"addMaterial 1123 0"});
    EXPECT_EQ(pictures(level), 1u);  // flying home
    stepSeconds(1.0f);
    EXPECT_EQ(pictures(level), 0u);
    EXPECT_TRUE(bottle->isVisible());
    // A food of the tray dropped back on it is not offered to it: it goes back to its slot.
    tray->clearCalls();
    tray->answer(true, true);
    drag(itemOf(level, kDrainTray, 1), both);
    EXPECT_EQ(tray->calls(), (std::vector<std::string>{"touchMaterial 1", "fallingToMachine 1"}));
}

// The spaghetti is a tap whose station is the pot: the scene hands it to the pot, which boils it and then
// takes its cooked stage itself; the cooked noodle is dragged out under drag kind 35 and, dropped nowhere,
// flies back into its pot.
TEST_F(PastaSceneTest, ATapRoutedToTheNoodlePotFillsItAndItsCookedNoodleIsDraggedOut) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document&) {
        if (id == 1136) row["ct"].SetInt(2);
    });
    TestPastaScene::s_real = {kNoodlePot};
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    PaFryingPan* pot = level->m_pfryingpan;
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(level->m_mapmachine.at("35"), pot);
    EXPECT_EQ(pot->getParent()->getName(), "PaFryingPan");
    tap(shelfItem(level, 5));
    EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", 1134}}));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    ASSERT_EQ(pot->getMeatData().size(), 1u);
    EXPECT_EQ(pot->getMeatData()[0].asMap().at("materialid").asInt(), 1134);
    EXPECT_EQ(pot->getOperateAnivec()->at(0)->getTag(), 1134);
    stepSeconds(10.0f);
    EXPECT_EQ(pot->getMeatData()[0].asMap().at("materialid").asInt(), 1136);
    EXPECT_EQ(pot->getMeatData()[0].asMap().at("Materialstatus").asInt(), 1);
    const Vec2 slot = centre(pot->getCollisionVec()->at(0));
    touchBegan(slot);
    EXPECT_EQ(dragged(level), 1136);
    EXPECT_EQ(level->m_ndragtype, kNoodlePot);
    EXPECT_EQ(level->m_ndragindex, 0);
    touchMoved(kNowhere);
    touchEnded(kNowhere);
    stepSeconds(1.0f);
    EXPECT_EQ(pictures(level), 0u);
    ASSERT_EQ(pot->getMeatData().size(), 1u);
    EXPECT_EQ(centre(pot->getCollisionVec()->at(0)), slot);
}

// The scene's own plates and drain tray from here on.
TEST_F(PastaSceneTest, APlateHoldingOnlyItsBaseOrHiddenIsNotPickedAndTheTouchGoesOnToTheTray) {
    TestPastaScene::s_real = {kPlates, kDrainTray};
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    PaSlaver* plates = level->m_pslaver;
    PaWaterTrap* tray = level->m_pwatertrap;
    ASSERT_NE(plates, nullptr);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(level->m_mapmachine.at("36"), plates);
    EXPECT_EQ(level->m_mapmachine.at("38"), tray);
    // The tray's open slot, holding a cooked spaghetti (a tap here), under the first plate, then the third
    // (locked at this level, so hidden).
    ASSERT_TRUE(tray->addMaterial(kShop, 1136, 0));
    for (size_t plate : {0u, 2u}) {
        SCOPED_TRACE(plate);
        const Vec2 at = boxOf(plates, plate);
        moveOnto(tray->getCollisionVec()->at(0), at);
        m_foodEvents.clear();
        tap(at);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", 1136}}));
    }
    // With a food on it the first plate is picked whole, as its generic plate, and flies back.
    const Vec2 first = boxOf(plates, 0);
    drag(shelfItem(level, 1), first);
    ASSERT_EQ(plates->getMaterialVec(0).size(), 2u);
    touchBegan(first);
    EXPECT_EQ(dragged(level), 4496);
    EXPECT_EQ(level->m_ndragtype, kPlates);
    touchEnded(kNowhere);
    stepSeconds(1.0f);
    EXPECT_EQ(pictures(level), 0u);
    EXPECT_EQ(plates->getMaterialVec(0).size(), 2u);
    touchBegan(first);
    EXPECT_EQ(dragged(level), 4496);
    touchEnded(kNowhere);
}

TEST_F(PastaSceneTest, ALockedPlateRefusesTheFoodWhichGoesOnToTheTrayAndTheTrashAndElseFliesBack) {
    // The tray takes any food with a station.
    testing_support::GameTables::edit(assets().path(), "facility", [](rapidjson::Document& rows) {
        for (auto& row : rows.GetArray())
            if (row["sid"].GetInt() == kShop && row["ID"].GetInt() == 2050) row.EraseMember("cids");
    });
    TestPastaScene::s_real = {kPlates, kDrainTray};
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    PaSlaver* plates = level->m_pslaver;
    PaWaterTrap* tray = level->m_pwatertrap;
    const Vec2 locked = boxOf(plates, 2);
    ASSERT_TRUE(plates->isUsefullMaterial(kShop, 1130, 2));
    level->m_npaynum = 10;
    drag(shelfItem(level, 1), locked);
    EXPECT_TRUE(plates->getMaterialVec(2).empty());
    EXPECT_FALSE(tray->getOperateMaterialImgVec()->at(0)->isVisible());
    EXPECT_EQ(level->m_npaynum, 10);
    EXPECT_EQ(pictures(level), 0u);  // a shelf food given back is gone
    // The tray under the locked plate takes it.
    moveOnto(tray->getCollisionVec()->at(0), locked);
    drag(shelfItem(level, 1), locked);
    EXPECT_TRUE(plates->getMaterialVec(2).empty());
    EXPECT_EQ(tray->getOperateMaterialImgVec()->at(0)->getTag(), 1130);
    EXPECT_TRUE(tray->getOperateMaterialImgVec()->at(0)->isVisible());
    // So does the trash, when it lies there.
    moveOnto(level->m_ptrashpanel, locked);
    drag(shelfItem(level, 2), locked);
    EXPECT_EQ(level->m_npaynum, 10 - 1);
    EXPECT_TRUE(plates->getMaterialVec(2).empty());
}

TEST_F(PastaSceneTest, AGenericPlateThrownAwayCostsHalfWhatItsListCostsAndFourWhenThatIsNothing) {
    setPrice(1130, 7);
    setPrice(1132, 4);
    setPrice(1131, 0);
    setPrice(1133, 0);
    TestPastaScene::s_real = {kPlates, kDrainTray};
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    PaSlaver* plates = level->m_pslaver;
    struct PlateCase {
        size_t plate;
        int first, second;  // shelf items
        int generic;
        const char* shown;
        int billsAfter;
    };
    const PlateCase cases[] = {{0, 1, 3, 4496, "-5", 15}, {1, 2, 4, 4497, "-2", 13}};
    level->m_npaynum = 20;
    for (const PlateCase& c : cases) {
        SCOPED_TRACE(c.plate);
        drag(shelfItem(level, c.first), boxOf(plates, c.plate));
        drag(shelfItem(level, c.second), boxOf(plates, c.plate));
        ASSERT_EQ(plates->getMaterialVec(static_cast<int>(c.plate)).size(), 3u);
        touchBegan(boxOf(plates, c.plate));
        ASSERT_EQ(dragged(level), c.generic);
        touchMoved(trash(level));
        touchEnded(trash(level));
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        // The plate is back on its base.
        EXPECT_EQ(plates->getMaterialVec(static_cast<int>(c.plate)).size(), 1u);
        EXPECT_EQ(pictures(level), 0u);
        stepSeconds(1.0f);
    }
}

TEST_F(PastaSceneTest, AFoodFromTheDrainTrayDroppedBackOnItFliesBackToItsSlot) {
    TestPastaScene::s_real = {kPlates, kDrainTray};
    TestPastaScene* level = enterPlaying({{2050, 1}});
    ASSERT_NE(level, nullptr);
    PaWaterTrap* tray = level->m_pwatertrap;
    ASSERT_TRUE(tray->addMaterial(kShop, 1140, 0));
    ImageView* held = tray->getOperateMaterialImgVec()->at(0);
    ImageView* free = tray->getOperateMaterialImgVec()->at(1);
    touchBegan(boxOf(tray, 0));
    ASSERT_EQ(dragged(level), 1140);
    EXPECT_FALSE(held->isVisible());
    touchMoved(boxOf(tray, 1));
    touchEnded(boxOf(tray, 1));
    EXPECT_FALSE(free->isVisible());
    stepSeconds(1.0f);
    EXPECT_EQ(pictures(level), 0u);
    EXPECT_TRUE(held->isVisible());
    EXPECT_EQ(held->getTag(), 1140);
    EXPECT_FALSE(free->isVisible());
    EXPECT_EQ(free->getTag(), -1);
}

// A cooked noodle that a plate takes leaves its pot, which is free for the next noodle.
TEST_F(PastaSceneTest, ACookedNoodlePutOnAPlateLeavesThePot) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document&) {
        if (id == 1136) row["ct"].SetInt(2);
    });
    TestPastaScene::s_real = {kPlates, kNoodlePot};
    TestPastaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    PaFryingPan* pot = level->m_pfryingpan;
    PaSlaver* plates = level->m_pslaver;
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(plates, nullptr);
    tap(shelfItem(level, 5));
    stepSeconds(10.0f);
    ASSERT_EQ(pot->getMeatData().size(), 1u);
    ASSERT_EQ(pot->getMeatData()[0].asMap().at("materialid").asInt(), 1136);
    const int cooked = pot->getMeatData()[0].asMap().at("audioid").asInt();
    const size_t held = plates->getMaterialVec(0).size();

    drag(boxOf(pot, 0), boxOf(plates, 0));
    EXPECT_EQ(plates->getMaterialVec(0).size(), held + 1);
    EXPECT_EQ(plates->getMaterialVec(0).back().asInt(), 1136);
    EXPECT_TRUE(pot->getMeatData().empty());
    EXPECT_TRUE(pot->getOperateAnivec()->empty());
    EXPECT_EQ(findNode("Material_Node1")->getChildrenCount(), 0u);
    EXPECT_NE(AudioEngine::getState(cooked), AudioEngine::AudioState::Playing);
    EXPECT_EQ(pictures(level), 0u);
    tap(shelfItem(level, 5));
    EXPECT_EQ(pot->getMeatData()[0].asMap().at("index").asInt(), 0);
}
