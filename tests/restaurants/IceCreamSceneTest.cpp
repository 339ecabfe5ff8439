/*
 * Drives the ice-cream scene with simulated touches and checks what is picked, where it lands and
 * what it costs. A test enters a level with chosen machine levels, reads the world position of a
 * shelf, pot, plate or cup from the scene's own collision nodes, and touches there. Results are
 * read back from the scene's state: the dish id on a plate, the status of a sauce station, the
 * dragged picture, the money. Time moves on only when a test steps it, so a cup has to be poured
 * or a flight finished by stepping before it is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "IceCreamSceneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/DragMaterialType.h"
#include "level/GameState.h"
#include "restaurants/icecream/Accessories.h"
#include "restaurants/icecream/Cone.h"
#include "restaurants/icecream/Cream.h"
#include "restaurants/icecream/IceSlaver.h"
#include "restaurants/icecream/JamMachine.h"
#include "restaurants/icecream/TeaMilk.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

// Machine ids, used as keys of the level map given to enter() and enterPlaying(). A value of -1
// there means the player does not own the machine.
constexpr int kTea = 2014, kCone = 2015;
constexpr int kVanillaPot = 2;  // the third pot

int kind(DragMaterialType type) {
    return static_cast<int>(type);
}

}  // namespace

// The ice-cream scene on the sample tree: chapter 1 of shop 2, its level rows without "unlock" lists, so
// that each test says what the player owns (every machine and food at level 0 unless it says otherwise);
// the tutorial done unless a test runs it; no customer comes unless a test seats one.
class IceCreamSceneTest : public IceCreamFixture {
protected:
    // The base SetUp comes first because the other two steps change what it has laid out. Both
    // must come before a test enters a level.
    void SetUp() override {
        IceCreamFixture::SetUp();
        eraseUnlocks();
        // The milk tea's and the cone's tutorials, whose steps the scene holds, as later chapters have them.
        addTutorials({2, 3}, 4);
    }

    // The map gives a level by machine id; what it leaves out keeps the fixture's default. With
    // guided true the tutorial is still pending when the scene starts.
    TestIceCreamScene* enter(const std::map<int, int>& levels = {}, bool guided = false) {
        return enterLevel<TestIceCreamScene>(&TestIceCreamScene::createSceneWithfile, levels, guided);
    }
    TestIceCreamScene* enterPlaying(const std::map<int, int>& levels = {}, bool guided = false) {
        return RestaurantSceneFixture::enterPlaying<TestIceCreamScene>(
            &TestIceCreamScene::createSceneWithfile, levels, guided);
    }

    // Toppings count from 1, unlike the pots, plates and cups below: topping 1 reads box 0, the
    // 1034 strawberry. An index past the shelf throws from at() instead of reading beyond it.
    static Vec2 topping(TestIceCreamScene* level, int n) {
        return centre(level->m_paccessories->getCollisionVec().at(static_cast<size_t>(n - 1)));
    }
    static Vec2 pot(TestIceCreamScene* level, int i) {
        return centre(level->m_pcream->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 plate(TestIceCreamScene* level, int i) {
        return centre(level->m_piceslaver->getCollisionVec().at(static_cast<size_t>(i)));
    }
    // The place of a station's cup, whether empty or full. The switch that starts the same station
    // has its own box, see switchBox().
    static Vec2 cup(TestIceCreamScene* level, int station) {
        return centre(level->m_pjammachine->getCollisionVec().at(static_cast<size_t>(station)));
    }
    // Gives the whole rectangle, not its centre, since the touch area of a switch is reckoned from
    // the box's width and height.
    static Rect switchBox(TestIceCreamScene* level, int station) {
        return CommonMethod::getWorldBoundingBox(
            level->m_pjammachine->getSwitchJamMachine().at(static_cast<size_t>(station)));
    }
    // Each milk tea is a machine of its own with one collision layout, so the index picks the
    // machine and not a box within it. A level that owns fewer machines makes at() throw.
    static Vec2 milkTea(TestIceCreamScene* level, int i) {
        return centre(level->m_vteamilk.at(static_cast<size_t>(i))->getCollisionLayout());
    }
    static Vec2 cone(TestIceCreamScene* level, int i) {
        return centre(level->m_vcone.at(static_cast<size_t>(i))->getCollisionLayout());
    }
    static Vec2 trash(TestIceCreamScene* level) { return centre(level->m_ptrashpanel); }
    // The id of what stands on plate i. A plate without food gives its base, so plate 0 reads 1026
    // when empty and 4210 with vanilla.
    static int plateContent(TestIceCreamScene* level, int i) {
        return level->m_piceslaver->getCombinationId(0, i);
    }
    // The food id under the finger, or -1 when no picture is being dragged.
    static int dragged(TestIceCreamScene* level) {
        return level->m_pdragimg ? level->m_pdragimg->getTag() : -1;
    }
    // Counts the pictures in the drag panel, those flying back included. Zero after a drop means
    // that none was left behind.
    static size_t pictures(TestIceCreamScene* level) { return level->m_pdragpanel->getChildren().size(); }
    // The states the tests rely on are 0 for an empty cup at rest, 1 while the sauce is being made
    // and 3 for a full cup that waits.
    static int status(TestIceCreamScene* level, int station) {
        return level->m_pjammachine->getSlotData()
            .at(static_cast<size_t>(station))
            .asMap()
            .at("status")
            .asInt();
    }

    // A scoop of vanilla on the first plate: the dish 4210.
    void plateVanilla(TestIceCreamScene* level) {
        // Plate 0 has the base 1026 and the third pot holds 1030, which makes 4210. The plate must
        // hold only its base beforehand. A failed ASSERT leaves just this helper, so the calling
        // test still runs on.
        drag(pot(level, kVanillaPot), plate(level, 0));
        ASSERT_EQ(plateContent(level, 0), 4210);
    }
    // The station's sauce made and poured: its full cup waits.
    void fillSauce(TestIceCreamScene* level, int station) {
        // activeMachine() starts the station without a touch, so tests about the cups do not
        // depend on the switch's area. The station has to be at rest, as a busy one would refuse.
        ASSERT_TRUE(level->m_pjammachine->activeMachine(station));
        ASSERT_TRUE(stepUntil([level, station] { return status(level, station) == 3; }, 15.0f));
    }
    // A picture picked at a point and dropped nowhere; what was picked (-1 nothing), once it has flown back.
    int pickAndLetGo(TestIceCreamScene* level, const Vec2& at) {
        // What was picked is read while the finger is down, before the drop can change it. The
        // second of stepping lets the picture fly home, so the next pick finds the food in its
        // place.
        touchBegan(at);
        const int picked = dragged(level);
        touchMoved(kNowhere);
        touchEnded(kNowhere);
        stepSeconds(1.0f);
        return picked;
    }
};

// The number of pourers follows the owned level: none at -1, one at 0, two at 1 and three at 2.
// Level 3 has no row of places, so it must give the three of level 2 and one log line for each
// kind of pourer.
TEST_F(IceCreamSceneTest, TheSingleMachinesStandAtTheirPlacesAndThePourersByTheirOwnedLevel) {
    struct Place {
        Vec2 at;
        int z;
    };
    struct Case {
        int level;
        std::vector<Place> teas, cones;
    };
    // Adding a pourer moves the earlier ones too. The first cone stands at x 117.46 alone, at
    // 86.46 as one of two and at 55.46 as one of three, so each level needs its full list.
    const std::vector<Place> teas2 = {{{59.29f, 4.93f}, 3}, {{80.80f, 65.54f}, 2}, {{101.07f, 124.79f}, 1}};
    const std::vector<Place> cones2 = {{{55.46f, 3.69f}, 3}, {{122.27f, 3.69f}, 2}, {{188.34f, 3.69f}, 1}};
    const Case cases[] = {
        {-1, {}, {}},
        {0, {{{84.29f, 73.93f}, 3}}, {{{117.46f, 3.69f}, 3}}},
        {1, {{{72.29f, 42.93f}, 3}, {{91.80f, 103.54f}, 2}}, {{{86.46f, 3.69f}, 3}, {{153.27f, 3.69f}, 2}}},
        {2, teas2, cones2},
        {3, teas2, cones2},  // past the table: its last row, logged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Capture starts afresh before the scene is made, so that the counts below see only the
        // lines of this case: 1 at level 3 and 0 otherwise.
        Log::stopCapture();
        Log::startCapture();
        TestIceCreamScene* level = enter({{kTea, c.level}, {kCone, c.level}});
        ASSERT_NE(level, nullptr);
        Node* operation = level->m_poperationpanel;
        // The sizes are asserted before the loops, which index the scene's vector by the length of
        // the expected list.
        ASSERT_EQ(level->m_vteamilk.size(), c.teas.size());
        for (size_t n = 0; n < c.teas.size(); ++n) {
            SCOPED_TRACE("milk tea " + std::to_string(n + 1));
            TeaMilk* tea = level->m_vteamilk[n];
            EXPECT_EQ(tea->getParent()->getName(), "MilkTea_Panel");
            EXPECT_EQ(tea->getPosition(), c.teas[n].at);
            EXPECT_EQ(tea->getLocalZOrder(), c.teas[n].z);
            // Each milk tea is told its number, which names its layout.
            auto* machine = dynamic_cast<ImageView*>(UiManager::GetChildByName(tea, "Machine_Image"));
            ASSERT_NE(machine, nullptr);
            EXPECT_EQ(machine->getPictureName(),
                      "AllRes/Picture/Gameshop/2/MilkTeaMachine" + std::to_string(n + 1) + ".png");
        }
        ASSERT_EQ(level->m_vcone.size(), c.cones.size());
        for (size_t n = 0; n < c.cones.size(); ++n) {
            SCOPED_TRACE("cone " + std::to_string(n + 1));
            EXPECT_EQ(level->m_vcone[n]->getParent()->getName(), "Cone_Panel");
            EXPECT_EQ(level->m_vcone[n]->getPosition(), c.cones[n].at);
            EXPECT_EQ(level->m_vcone[n]->getLocalZOrder(), c.cones[n].z);
        }
        EXPECT_EQ(logLinesWith("ice-cream scene: pourer 2014 at level 3, past the places of level 2"),
                  c.level == 3 ? 1 : 0);
        EXPECT_EQ(logLinesWith("ice-cream scene: pourer 2015 at level 3, past the places of level 2"),
                  c.level == 3 ? 1 : 0);

        // The four single machines, made whatever the player owns, on the operation panel in this order.
        const Node* machines[] = {level->m_piceslaver, level->m_paccessories, level->m_pjammachine,
                                  level->m_pcream};
        const Place places[] = {{{699.38f, 301.01f}, 3},
                                {{690.57f, 165.13f}, 4},
                                {{1096.26f, 339.25f}, 5},
                                {{1022.78f, 197.89f}, 7}};
        const auto& children = operation->getChildren();
        // The position of a node among the panel's children. A node that is not a child would get
        // the end position, which is why the parent is checked first in the loop.
        auto rank = [&children](const Node* node) {
            return std::find(children.begin(), children.end(), node) - children.begin();
        };
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(machines[i], nullptr);
            EXPECT_EQ(machines[i]->getParent(), operation);
            EXPECT_EQ(machines[i]->getPosition(), places[i].at);
            EXPECT_EQ(machines[i]->getLocalZOrder(), places[i].z);
            // The first machine has no predecessor; each later one must come after the one before
            // it.
            if (i > 0) {
                EXPECT_LT(rank(machines[i - 1]), rank(machines[i]));
            }
        }
        // With the four machines above, the z orders run from 1 to 7 without a clash: milk teas,
        // trash, plates, toppings, sauce machine, cones, pots.
        EXPECT_EQ(findNode("MilkTea_Panel")->getLocalZOrder(), 1);
        EXPECT_EQ(findNode("Cone_Panel")->getLocalZOrder(), 6);
        EXPECT_EQ(findNode("Trash_Image")->getLocalZOrder(), 2);
    }
}

// A full cup of either pourer must start a drag even when its food row carries "ct" 1 and a "wt",
// and must post no food event. Each case rewrites the row, restarts the game and plays from a
// fresh scene.
TEST_F(IceCreamSceneTest, AFullPourersCupIsAlwaysDraggedWhateverItsFoodRowSays) {
    struct Case {
        int food;
        int ct;  // -1: the row has none
        int type;
    };
    const Case cases[] = {
        {1038, 0, kind(DragMaterialType::TeaMilk)},
        {1038, 1, kind(DragMaterialType::TeaMilk)},  // with "wt": a tap would post "Event_AddFood"
        {1038, -1, kind(DragMaterialType::TeaMilk)},
        {1039, 0, kind(DragMaterialType::Cone)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " ct " + std::to_string(c.ct));
        // The callback is run on the table's rows and leaves those of other foods alone. "ct" is
        // removed first, so that the case of -1 ends with a row that lacks it.
        editFoods([&c](int id, rapidjson::Value& row, rapidjson::Document& table) {
            if (id != c.food) return;
            row.RemoveMember("ct");
            if (c.ct >= 0) setMember(row, table, "ct", c.ct);
            setMember(row, table, "wt", 4);
        });
        // The restart has to follow the edit, so that the scene entered next works from the
        // changed row.
        restartGame();
        TestIceCreamScene* level = enterPlaying();
        ASSERT_NE(level, nullptr);
        const bool tea = c.type == kind(DragMaterialType::TeaMilk);
        // Asks the machine anew at each call, because the cup is null while the machine pours and
        // a pointer kept from earlier would not show the change.
        auto full = [level, tea]() -> SkeletonAnimation* {
            return tea ? level->m_vteamilk.at(0)->getOperateTeaMilk()
                       : level->m_vcone.at(0)->getOperateCone();
        };
        const Vec2 at = tea ? milkTea(level, 0) : cone(level, 0);
        // While it pours there is nothing to take.
        touchBegan(at);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        touchEnded(at);
        ASSERT_TRUE(stepUntil([&full] { return full() != nullptr; }, 10.0f));
        // Noted before the pick, as the picture's expected position is this point plus the scene's
        // lift.
        const Vec2 cupAt = CommonMethod::getWorldPoint(full());

        touchBegan(at);
        ASSERT_EQ(dragged(level), c.food);
        EXPECT_EQ(level->m_ndragtype, c.type);
        EXPECT_EQ(level->m_ndragindex, 0);
        // The picture hangs by the middle of its bottom edge, so its position is directly
        // comparable with the cup's world point.
        EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), Vec2(0.5f, 0.0f));
        EXPECT_EQ(level->m_pdragimg->getPosition(), cupAt + level->m_picklift);
        EXPECT_FALSE(full()->isVisible());  // the cup left its place
        EXPECT_TRUE(m_foodEvents.empty());
        // Dropped where nothing takes it, the picture flies back within the second, and the
        // machine must still hold the same full cup.
        touchMoved(kNowhere);
        touchEnded(kNowhere);
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        ASSERT_NE(full(), nullptr);
        EXPECT_EQ(full()->getTag(), c.food);
    }
}

TEST_F(IceCreamSceneTest, ASauceSwitchAnswersInItsEnlargedBoxAndABusyOnePassesTheTouchToTheCups) {
    // Around the first switch's box (x, y, w, h): the area (x - w, y - h, 2w, 4h).
    struct Case {
        const char* where;
        float dx, dy;  // in the box's widths and heights from its lower-left corner
        bool starts;
    };
    // In units of the box the area runs from -1 to 1 across and from -1 to 3 upwards. So (0.95,
    // 2.95) is just inside the upper right corner and starts the station, while (1.05, 0.5) is
    // just past the right edge and does not.
    const Case cases[] = {
        {"just below and left of it", -0.5f, -0.5f, true},
        {"on it", 0.5f, 0.5f, true},
        {"high above it, at the area's right", 0.95f, 2.95f, true},
        {"left of the area", -1.05f, 0.5f, false},
        {"right of the area", 1.05f, 0.5f, false},
        {"above the area", 0.5f, 3.05f, false},
        {"below the area", 0.5f, -1.05f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A new scene for each point, so that every station is at rest and a status of 1 can come
        // only from this tap.
        TestIceCreamScene* level = enterPlaying();
        ASSERT_NE(level, nullptr);
        const Rect box = switchBox(level, 0);
        tap(Vec2(box.origin.x + c.dx * box.size.width, box.origin.y + c.dy * box.size.height));
        EXPECT_EQ(status(level, 0), c.starts ? 1 : 0);
        // The enlarged area must not start a neighbouring station as well.
        for (int station = 1; station < JamMachine::kStations; ++station)
            EXPECT_EQ(status(level, station), 0);
    }

    // A busy switch refuses and leaves the touch to the cups: where its area lies over its full cup, the
    // cup is picked.
    TestIceCreamScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const Rect box = switchBox(level, 0);
    const Rect area(box.origin.x - box.size.width, box.origin.y - box.size.height, 2.0f * box.size.width,
                    4.0f * box.size.height);
    const Rect cupBox = CommonMethod::getWorldBoundingBox(level->m_pjammachine->getCollisionVec().at(0));
    // The overlap of the two rectangles: the larger of the left and bottom edges, the smaller of
    // the right and top ones. Spans of 0 to 100 and 60 to 160, for example, share 60 to 100, with
    // the middle at 80.
    const float left = std::max(area.getMinX(), cupBox.getMinX());
    const float right = std::min(area.getMaxX(), cupBox.getMaxX());
    const float bottom = std::max(area.getMinY(), cupBox.getMinY());
    const float top = std::min(area.getMaxY(), cupBox.getMaxY());
    // Without an overlap the middle point would lie outside at least one rectangle and the rest of
    // the test would prove nothing.
    ASSERT_LT(left, right) << "the sample's switch area lies beside its cup";
    ASSERT_LT(bottom, top);
    const Vec2 both((left + right) / 2.0f, (bottom + top) / 2.0f);
    // The station is filled first, so its switch is busy and the touch at the shared point goes on
    // to the cup.
    fillSauce(level, 0);
    touchBegan(both);
    EXPECT_EQ(dragged(level), 1040);
    EXPECT_EQ(level->m_ndragtype, kind(DragMaterialType::JamMachine));
    EXPECT_EQ(level->m_ndragindex, 0);
    EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), Vec2(0.5f, 0.0f));
    touchEnded(plate(level, 0));
    // On the plate: the station shows its empty cup; a tap of its switch starts it again.
    EXPECT_EQ(plateContent(level, 0), 4217);
    EXPECT_EQ(status(level, 0), 0);
    // The same point now reaches the switch, because the station is at rest again and accepts the
    // start.
    tap(both);
    EXPECT_EQ(status(level, 0), 1);
    // While it makes its sauce, a touch there takes nothing.
    touchBegan(both);
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(both);
    EXPECT_EQ(status(level, 0), 1);
}

// At certain tutorial steps the pots, the sauce cups or the plates refuse a pick. All cases run in
// one scene: since every pick is let go over nothing, the foods return and the next step finds the
// same state.
TEST_F(IceCreamSceneTest, AtSomeTutorialStepsAHandlerPicksNothingAndAtGt2_1_9OnlyTheFirstPlate) {
    TestIceCreamScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    plateVanilla(level);
    // The first pot holds 1031 and the second plate has the base 1027, which together make 4212.
    // Two different dishes let the checks tell the plates apart.
    drag(pot(level, 0), plate(level, 1));  // chocolate ice cream on the paper cup
    ASSERT_EQ(plateContent(level, 1), 4212);
    fillSauce(level, 0);
    struct Case {
        const char* key;
        bool pots, sauce, firstPlate, secondPlate;
    };
    // The flags say what can still be picked at a step. At "Gt2_1_7" only the sauce can, at
    // "Gt2_3_2" nothing, and at "Gt2_1_9" only the second plate is refused.
    const Case cases[] = {
        {"Gt2_1_4", true, true, true, true},  // a step the scene does not list
        {"Gt2_1_2", true, true, false, false},   {"Gt2_1_3", true, true, false, false},
        {"Gt2_1_7", false, true, false, false},  {"Gt2_2_2", true, true, false, false},
        {"Gt2_3_2", false, false, false, false}, {"Gt2_1_9", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        standAt(c.key);
        // -1 stands for a refused pick, so one comparison checks both whether something was picked
        // and that it was the right food.
        EXPECT_EQ(pickAndLetGo(level, pot(level, kVanillaPot)), c.pots ? 1030 : -1);
        EXPECT_EQ(pickAndLetGo(level, cup(level, 0)), c.sauce ? 1040 : -1);
        EXPECT_EQ(pickAndLetGo(level, plate(level, 0)), c.firstPlate ? 4210 : -1);
        EXPECT_EQ(pickAndLetGo(level, plate(level, 1)), c.secondPlate ? 4212 : -1);
    }
    // Nothing was lost on the way.
    EXPECT_EQ(plateContent(level, 0), 4210);
    EXPECT_EQ(plateContent(level, 1), 4212);
    EXPECT_EQ(status(level, 0), 3);
    EXPECT_EQ(pictures(level), 0u);
}

TEST_F(IceCreamSceneTest, TheTrashTakesNothingWhileATutorialIsPendingAndItsLidIsNotSizedByItsPictures) {
    TestIceCreamScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    plateVanilla(level);
    // A known sum, so that any charge for thrown food shows as a difference from 10.
    level->m_npaynum = 10;
    drag(plate(level, 0), trash(level));
    stepSeconds(1.0f);
    EXPECT_EQ(plateContent(level, 0), 4210);  // flown back
    EXPECT_EQ(level->m_npaynum, 10);
    // Unlike the dish, the topping is gone without any stepping, and it costs nothing.
    drag(topping(level, 1), trash(level));
    EXPECT_EQ(pictures(level), 0u);  // a topping simply goes
    EXPECT_EQ(level->m_npaynum, 10);
    EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/2/ic62.png");

    // Without a tutorial: the lid opens under the finger, at the size the layout gives it, and the dish
    // goes for half of 1 + 4.
    finishTutorial();
    // Done in separate touches instead of drag(), because the open lid can be seen only while the
    // finger is still over the trash.
    touchBegan(plate(level, 0));
    touchMoved(trash(level));
    EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/2/ic63.png");
    EXPECT_EQ(level->m_ptrashimg->getContentSize(), Size(120.0f, 40.0f));
    touchEnded(trash(level));
    EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/2/ic62.png");
    EXPECT_EQ(plateContent(level, 0), 1026);
    // The dish 4210 costs 1 for the cone and 4 for the ice cream. Half of that is 2.5, charged as
    // 2, so 8 remain.
    EXPECT_EQ(level->m_npaynum, 10 - 2);
}

// A waiting customer and the trash share one point here. A dish the customer does not want must
// fly back to its plate instead of falling through to the trash.
TEST_F(IceCreamSceneTest, ACustomerWhoRefusesAFoodEndsTheDropBeforeTheTrash) {
    // The trash moved under the second seat's customer.
    TestIceCreamScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // This first scene serves only to learn where the customer of the second seat stands.
    Customer* customer = seatWaiting(level, {4133}, 1);
    ASSERT_NE(customer, nullptr);
    const Vec2 there = middle(customer->getcustomerWorldRect());
    moveInSceneLayout("TrashClicked_Panel", there - Vec2(60.0f, 70.0f));
    // The moved layout takes effect in a newly made scene. The customer belonged to the former one
    // and is seated again further down.
    level = enterPlaying();
    ASSERT_NE(level, nullptr);
    level->m_npaynum = 10;
    plateVanilla(level);
    // Shows that the trash really is reached at this point; otherwise the refusal below could pass
    // with the trash out of reach.
    drag(plate(level, 0), there);  // nobody there: thrown away
    EXPECT_EQ(plateContent(level, 0), 1026);
    EXPECT_EQ(level->m_npaynum, 8);

    plateVanilla(level);
    customer = seatWaiting(level, {4133}, 1);
    ASSERT_NE(customer, nullptr);
    // The customer wants 4133, which also needs 1034 and 1040, so 4210 is refused. Neither a
    // serving nor a second charge may follow: the sum stays at 8.
    drag(plate(level, 0), there);
    EXPECT_EQ(level->m_nservedfood, 0);
    EXPECT_EQ(level->m_npaynum, 8);
    stepSeconds(1.0f);
    EXPECT_EQ(plateContent(level, 0), 4210);
    EXPECT_EQ(pictures(level), 0u);
}

TEST_F(IceCreamSceneTest, AToppingDroppedNowhereGoesAtOnceAndEveryOtherFoodFliesBackToItsPlace) {
    TestIceCreamScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    plateVanilla(level);
    fillSauce(level, 0);
    // Both pourers must hold a full cup before the cases run, as a pouring one gives nothing to
    // pick.
    ASSERT_TRUE(stepUntil([level] {
        return level->m_vteamilk.at(0)->getOperateTeaMilk() && level->m_vcone.at(0)->getOperateCone();
    }));
    // A case gives the name, the point to pick at, the food expected, whether it flies back, and a
    // reader of what is in its place. The readers for the milk tea, the cone and the pot give -1
    // while the place is empty.
    const DropCase cases[] = {
        {"topping", topping(level, 1), 1034, false,
         [level] { return level->m_paccessories->getOperateImgVec()[0]->getTag(); }},
        {"milk tea", milkTea(level, 0), 1038, true,
         [level] {
             SkeletonAnimation* full = level->m_vteamilk[0]->getOperateTeaMilk();
             return full ? full->getTag() : -1;
         }},
        {"cone", cone(level, 0), 1039, true,
         [level] {
             SkeletonAnimation* full = level->m_vcone[0]->getOperateCone();
             return full ? full->getTag() : -1;
         }},
        {"pot", pot(level, kVanillaPot), 1030, true,
         [level] {
             // The pot's picture keeps its tag, so the visible spoon is what tells that the scoop
             // is back.
             Node* spoon = level->m_pcream->spoonOf(kVanillaPot);
             return spoon && spoon->isVisible() ? level->m_pcream->getOperateImgVec()[kVanillaPot]->getTag()
                                                : -1;
         }},
        {"sauce", cup(level, 0), 1040, true,
         [level] { return level->m_pjammachine->getOperateJamMachine()[0]->getTag(); }},
        {"plate", plate(level, 0), 4210, true, [level] { return plateContent(level, 0); }},
    };
    // The cases share one scene, and the order matters little as long as each food is back before
    // the next is picked.
    for (const DropCase& c : cases) dropNowhere(level, c);
}

// The order of the pause and resume calls is checked through the ids of the looping sounds. Two
// milk teas at level 1, one cone and one sauce station give four of them.
TEST_F(IceCreamSceneTest, APauseHoldsTheSauceMachineThenEveryMilkTeaAndConeInTheirOrder) {
    TestIceCreamScene* level = enterPlaying({{kTea, 1}});
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->m_vteamilk.size(), 2u);
    ASSERT_EQ(level->m_vcone.size(), 1u);
    ASSERT_TRUE(level->m_pjammachine->activeMachine(0));
    // The sounds that run, by the order they started: the milk teas and the cone pouring since play began,
    // the sauce being made.
    std::vector<int> running;
    // Keeps looping sounds whose file starts with "voice/"; one-shot sounds and looping files
    // elsewhere are passed over.
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.loop && call.file.rfind("voice/", 0) == 0)
            running.push_back(call.id);
    ASSERT_EQ(running.size(), 4u);
    // Ids in the order of the calls, so comparing the vectors checks the sequence as well as the
    // set.
    auto held = [](const char* operation) {
        std::vector<int> ids;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == operation) ids.push_back(call.id);
        return ids;
    };
    // The sauce started last but is held first. If the ids were 5, 6, 7 and 9 in order of
    // starting, the expected order would be 9, 5, 6, 7.
    const std::vector<int> order = {running[3], running[0], running[1], running[2]};
    EXPECT_EQ(AudioEngine::getFilePath(running[3]), "voice/Chocolate_Sauce.ogg");
    EXPECT_EQ(AudioEngine::getFilePath(running[2]), "voice/Sundae.ogg");
    // Cleared only after the ids were collected, since the list of calls is where they came from.
    AudioEngine::clearCalls();
    tapWidget("Pause_Button");
    tick();
    ASSERT_EQ(level->m_ngamestate, kGameStatePause);
    EXPECT_EQ(held("pause"), order);
    // The station's clock is compared for exact equality, because under a pause it must not move
    // at all.
    const float making = level->m_pjammachine->getSlotData().at(0).asMap().at("waittime").asFloat();
    stepSeconds(8.0f);  // longer than the making and a pour
    EXPECT_EQ(level->m_pjammachine->getSlotData().at(0).asMap().at("waittime").asFloat(), making);
    EXPECT_EQ(level->m_vteamilk[0]->getOperateTeaMilk(), nullptr);

    AudioEngine::clearCalls();
    pressKey(KeyCode::KEY_BACK);  // the pause view closes and play goes on
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }));
    EXPECT_EQ(held("resume"), order);
}
