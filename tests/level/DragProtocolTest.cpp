#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "engine/base/Log.h"
#include "engine/events/KeyCode.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChristmasMan.h"
#include "level/Customer.h"
#include "level/DragMaterialType.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/GameTables.h"
#include "support/MachineDouble.h"
#include "support/MachineLevelScene.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

using namespace engine;
using testing_support::MachineDouble;
using testing_support::MachineLevelScene;
using testing_support::TestLevelScene;

namespace {

// Foods of shop 1 besides the customer fixture's (4002 drag, "pick" 1.2, price 10; 1013 tap without "wt" or
// "upid"; 1079 drag without "scale"; 1020 drag without a dish row, so without a picture).
constexpr int kNotTouchable = 1040;  // "ct" 0
constexpr int kWaits = 1041;         // "ct" 1 with "wt": into its own station, 2004
constexpr int kNoKind = 1042;        // no "ct"
constexpr int kGoesOn = 1043;        // "ct" 1 without "wt", next stage 1041
constexpr int kOddKind = 1044;       // "ct" 3
constexpr int kPickle = 1045;        // "ct" 2, price 7, pictured, no "scale"
constexpr int kBurger = 4002;
constexpr int kCola = 1013;
constexpr int kSalad = 1020;

const char* const kMoreFoods = R"([
  {"sid": 1, "ID": 1040, "name": "Plate", "did": 2003, "ct": 0, "lv": [{"sp": 1}]},
  {"sid": 1, "ID": 1041, "name": "Patty", "did": 2004, "ct": 1, "wt": 5, "lv": [{"sp": 1}]},
  {"sid": 1, "ID": 1042, "name": "Napkin", "did": 2003, "lv": [{"sp": 1}]},
  {"sid": 1, "ID": 1043, "name": "Cup", "did": 2002, "ct": 1, "upid": 1041, "lv": [{"sp": 1}]},
  {"sid": 1, "ID": 1044, "name": "Sauce", "did": 2003, "ct": 3, "lv": [{"sp": 1}]},
  {"sid": 1, "ID": 1045, "name": "Pickle", "did": 2003, "ct": 2, "img": [{"pic": "pic1045.png"}], "lv": [{"sp": 7}]}
])";

const Vec2 kSpot(300.0f, 300.0f);  // where the tests' items stand
const Vec2 kAway(900.0f, 600.0f);  // over nothing

// Drags on stations of the machine map, in a restaurant that registers its stations as from the pasta
// restaurant on (shop 1's data, chapter 2: no tutorial; chapter 1 has one).
class DragProtocolTest : public CustomerFixture {
protected:
    void beforeStart() override {
        testing_support::GameTables::edit(assets().path(), "food", [](rapidjson::Document& rows) {
            rapidjson::Document more(&rows.GetAllocator());
            more.Parse(kMoreFoods);
            for (auto& row : more.GetArray())
                rows.PushBack(rapidjson::Value(row, rows.GetAllocator()), rows.GetAllocator());
        });
        testing_support::GameTables::edit(assets().path(), "confihecheng", [](rapidjson::Document& rows) {
            rapidjson::Document dish(&rows.GetAllocator());
            dish.Parse(R"({"sid": 1, "psid": 1045, "hecheng": [1045]})");
            rows.PushBack(rapidjson::Value(dish, rows.GetAllocator()), rows.GetAllocator());
        });
        // The pickle's picture in the restaurant data file.
        const std::string file = assets().path() + "Data/1/1.json";
        rapidjson::Document layouts;
        layouts.Parse(testing_support::readFile(file).c_str());
        rapidjson::Document pickle(&layouts.GetAllocator());
        pickle.Parse(
            R"({"mid": 1045, "mw": 80, "mh": 60, "items": [{"itemid": 1045, "lv": [{"pic": [{"pn": "pic1045"}]}]}]})");
        layouts.PushBack(rapidjson::Value(pickle, layouts.GetAllocator()), layouts.GetAllocator());
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        layouts.Accept(writer);
        writeAsset("Data/1/1.json", text.GetString());
        addFrame("AllRes/Picture/Gameshop/1/pic1045.png", 80.0f, 60.0f);
        for (const char* lid : {MachineLevelScene::kTrashOpen, MachineLevelScene::kTrashClosed})
            addFrame(std::string("AllRes/Picture/Gameshop/1/") + lid, 120.0f, 40.0f);
        writeAsset("voice/Trash.ogg", "");
    }

    void SetUp() override {
        CustomerFixture::SetUp();
        setFoodLevel(kPickle, 0);
    }

    // The level in play (state 5), its own customers only.
    MachineLevelScene* playing(int chapter = kChapter) {
        selectLevel(kShop, chapter);
        Scene* next = MachineLevelScene::createSceneWithfile(kLevelLayout);
        if (!next) return nullptr;
        director()->replaceScene(next);
        step();
        auto* scene = dynamic_cast<MachineLevelScene*>(level());
        if (!scene) return nullptr;
        scene->m_bcreatecustomer = false;
        scene->ChangeGameState(kGameStatePlaying);
        tick();
        return scene;
    }

    // A station of images with per-item boxes; one item per food, 150 points apart from kSpot on.
    static MachineDouble* station(const std::vector<int>& foods,
                                  MachineDouble::Items items = MachineDouble::Items::Images,
                                  MachineDouble::Boxes boxes = MachineDouble::Boxes::PerItem) {
        MachineDouble* machine = MachineDouble::create(items, boxes);
        for (size_t i = 0; i < foods.size(); ++i) machine->addItem(foods[i], kSpot + Vec2(150.0f * i, 0.0f));
        return machine;
    }

    int logLinesWith(const std::string& text) const {
        const auto& lines = Log::captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
};

constexpr DragMaterialType kFirst = DragMaterialType::PaAccessories;  // 33
constexpr DragMaterialType kSecond = DragMaterialType::PaFryingPan;   // 35

}  // namespace

// A touch goes to the stations in order; the first item under it that is visible and holds a food decides by
// its food's "ct" whether the touch is taken, passed on to the next station, posted or dragged.
TEST_F(DragProtocolTest, ATouchIsTakenPassedOnPostedOrDraggedByTheFoodUnderIt) {
    enum Outcome { kNextStation, kSwallowed, kPosted, kDragged, kUntaken };
    struct PickCase {
        const char* name;
        std::vector<int> foods;  // the first station's items, all at kSpot
        bool firstHidden;
        GameState state;
        int chapter;  // 1 has its tutorial to do
        Outcome outcome;
        int draggedIndex;         // of the first station, when it drags
        const char* event = "";   // posted
        const char* routed = "";  // the scene's machine call
    };
    const GameState play = kGameStatePlaying;
    const int plain = kChapter;
    const char* const toPan = "MachineAddMaterial 2004 1041";  // the next stage goes to its station
    const PickCase cases[] = {
        {"tag -1: the next station", {-1}, false, play, plain, kNextStation, -1},
        {"hidden: the next station", {kBurger}, true, play, plain, kNextStation, -1},
        {"tag -1, then the next item", {-1, kBurger}, false, play, plain, kDragged, 1},
        {"\"ct\" 0: the next station", {kNotTouchable}, false, play, plain, kNextStation, -1},
        {"no \"ct\" is swallowed", {kNoKind}, false, play, plain, kSwallowed, -1},
        {"\"ct\" 3 is swallowed", {kOddKind}, false, play, plain, kSwallowed, -1},
        {"a tap with \"wt\"", {kWaits}, false, play, plain, kPosted, -1, "Event_AddFood", toPan},
        {"a tap without \"wt\"", {kGoesOn}, false, play, plain, kPosted, -1, "Event_FinishFoodJump", toPan},
        {"a drag", {kBurger}, false, play, plain, kDragged, 0},
        {"a drag with the visitor", {kBurger}, false, kGameStateChristmasMan, plain, kDragged, 0},
        {"the tutorial refuses", {kBurger}, false, play, 1, kSwallowed, -1},
        {"the tutorial allows", {kPickle}, false, play, 1, kDragged, 0},
        {"the target prompt", {kBurger}, false, kGameStateReady, plain, kUntaken, -1},
        {"paused", {kBurger}, false, kGameStatePause, plain, kUntaken, -1},
        {"the settlement", {kBurger}, false, kGameStateFinish, plain, kUntaken, -1},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        MachineLevelScene* level = playing(c.chapter);
        ASSERT_NE(level, nullptr);
        level->refuseInTutorial(kBurger);
        MachineDouble* first =
            MachineDouble::create(MachineDouble::Items::Images, MachineDouble::Boxes::PerItem);
        for (int food : c.foods) first->addItem(food, kSpot);
        first->item(0)->setVisible(!c.firstHidden);
        MachineDouble* second = station({kBurger});
        level->addStation(first, kFirst);
        level->addStation(second, kSecond);
        level->m_ngamestate = c.state;
        const int posted = eventCount("Event_AddFood") + eventCount("Event_FinishFoodJump");
        const int named = c.event[0] ? eventCount(c.event) : 0;
        const int routed = c.routed[0] ? level->hookCount(c.routed) : 0;

        touchBegan(kSpot);
        const int dragType = level->m_ndragtype;
        const int dragIndex = level->m_ndragindex;
        const bool dragging = level->m_pdragimg != nullptr;
        touchEnded(kAway);

        EXPECT_EQ(dragging, c.outcome == kDragged || c.outcome == kNextStation);
        const bool secondDrags = c.outcome == kNextStation;
        using Calls = std::vector<std::string>;
        EXPECT_EQ(second->calls(), (secondDrags ? Calls{"touchMaterial 0", "fallingToMachine 0"} : Calls{}));
        if (c.outcome == kDragged) {
            EXPECT_EQ(dragType, static_cast<int>(kFirst));
            EXPECT_EQ(dragIndex, c.draggedIndex);
            const std::string index = std::to_string(c.draggedIndex);
            EXPECT_EQ(first->calls(),
                      (std::vector<std::string>{"touchMaterial " + index, "fallingToMachine " + index}));
        } else {
            EXPECT_EQ(first->calls(), std::vector<std::string>{});
        }
        if (secondDrags) {
            EXPECT_EQ(dragType, static_cast<int>(kSecond));
            EXPECT_EQ(dragIndex, 0);
        }
        if (!dragging) {
            EXPECT_EQ(dragType, -1);
            EXPECT_EQ(dragIndex, -1);
        }
        EXPECT_EQ(eventCount("Event_AddFood") + eventCount("Event_FinishFoodJump") - posted,
                  c.outcome == kPosted ? 1 : 0);
        if (c.event[0]) {
            EXPECT_EQ(eventCount(c.event) - named, 1);
            EXPECT_EQ(level->hookCount(c.routed) - routed, 1);
        }
        // The tutorial's gate is asked only while the chapter's tutorial is to do.
        EXPECT_EQ(level->hookCount("touchbegin " + std::to_string(c.foods.back())),
                  c.chapter == 1 && c.state == kGameStatePlaying ? 1 : 0);
        // The drop ended every drag.
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_ndragtype, -1);
        level->m_ngamestate = kGameStatePlaying;
    }
}

// A dragged food's picture: built for the food, anchored and tagged, on the drag panel, lifted by (0, 10)
// from the item (keeping the finger's offset) or from the point, growing to the food's pick-up scale; item
// nodes, images and skeletons alike, with hit boxes per item, shared, or both (the per-item ones win).
TEST_F(DragProtocolTest, ADraggedFoodsPictureStartsAtTheItemOrThePointAndGrowsToItsPickScale) {
    using Items = MachineDouble::Items;
    using Boxes = MachineDouble::Boxes;
    struct PlaceCase {
        const char* name;
        Items items;
        Boxes boxes;
        bool keepOffset;
        int food;
        Vec2 touch;   // kSpot is item 0's centre, item 1 stands 150 points to the right
        int picked;   // -1: nothing
        float scale;  // the pick-up scale
    };
    const Vec2 offset(20.0f, -15.0f);
    const Vec2 between = kSpot + Vec2(75.0f, 0.0f);  // between the items: only the shared box covers it
    const PlaceCase cases[] = {
        {"images, keeping the offset", Items::Images, Boxes::PerItem, true, kBurger, kSpot + offset, 0, 1.2f},
        {"images, at the point", Items::Images, Boxes::PerItem, false, kBurger, kSpot + offset, 0, 1.2f},
        {"nodes, the second item", Items::Nodes, Boxes::PerItem, true, kPickle, kSpot + Vec2(150.0f, 0.0f), 1,
         1.0f},
        {"skeletons", Items::Skeletons, Boxes::PerItem, true, kBurger, kSpot + offset, 0, 1.2f},
        {"a shared box takes the first item", Items::Images, Boxes::Shared, false, kBurger, between, 0, 1.2f},
        {"per-item boxes win over the shared one", Items::Images, Boxes::Both, false, kBurger, between, -1,
         0.0f},
        {"both, on an item's own box", Items::Nodes, Boxes::Both, true, kBurger, kSpot + Vec2(160.0f, 0.0f),
         1, 1.2f},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        MachineLevelScene* level = playing();
        ASSERT_NE(level, nullptr);
        const int other = c.food == kBurger ? kPickle : kBurger;
        MachineDouble* machine = MachineDouble::create(c.items, c.boxes);
        machine->addItem(c.picked == 1 ? other : c.food, kSpot);
        machine->addItem(c.picked == 1 ? c.food : other, kSpot + Vec2(150.0f, 0.0f));
        level->addStation(machine, kFirst, c.keepOffset, Vec2(0.5f, 0.0f));

        touchBegan(c.touch);
        ImageView* image = level->m_pdragimg;
        if (c.picked < 0) {
            EXPECT_EQ(image, nullptr);
            EXPECT_EQ(machine->calls(), std::vector<std::string>{});
            touchEnded(c.touch);
            continue;
        }
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(machine->calls(), std::vector<std::string>{"touchMaterial " + std::to_string(c.picked)});
        EXPECT_EQ(level->m_ndragindex, c.picked);
        EXPECT_EQ(level->m_ndragtype, static_cast<int>(kFirst));
        EXPECT_EQ(image->getParent(), level->m_pdragpanel);
        EXPECT_EQ(image->getTag(), c.food);
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.0f));
        const Node* item = machine->item(c.picked);
        const Vec2 itemAt = item->getParent()->convertToWorldSpace(item->getPosition());
        if (c.keepOffset) {
            EXPECT_EQ(level->m_touchoffset, c.touch - itemAt);
            EXPECT_EQ(image->getPosition(), itemAt + Vec2(0.0f, 10.0f));
            // From the item's width to the pick-up scale.
            EXPECT_FLOAT_EQ(image->getScale(), item->getBoundingBox().size.width / 80.0f);
        } else {
            EXPECT_EQ(level->m_touchoffset, Vec2::ZERO);
            EXPECT_EQ(image->getPosition(), c.touch + Vec2(0.0f, 10.0f));
            EXPECT_FLOAT_EQ(image->getScale(), 0.1f);
        }
        stepSeconds(0.3f);
        EXPECT_FLOAT_EQ(image->getScale(), c.scale);
        touchEnded(kAway);
    }
}

// The dragged food follows the finger at its offset and lift; the trash lid opens while the finger is over
// the trash zone and closes again outside.
TEST_F(DragProtocolTest, TheFoodFollowsTheFingerAndTheLidOpensOverTheTrash) {
    MachineLevelScene* level = playing();
    ASSERT_NE(level, nullptr);
    level->addStation(station({kBurger}), kFirst);
    const Vec2 grip = kSpot + Vec2(10.0f, 20.0f);
    touchBegan(grip);
    ImageView* image = level->m_pdragimg;
    ASSERT_NE(image, nullptr);
    auto* lid = dynamic_cast<ImageView*>(level->m_ptrashimg);
    ASSERT_NE(lid, nullptr);
    const std::string folder = "AllRes/Picture/Gameshop/1/";
    struct MoveCase {
        Vec2 to;
        bool open;
    };
    const MoveCase moves[] = {{kAway, false},
                              {MachineLevelScene::kTrashAt, true},
                              {MachineLevelScene::kTrashAt + Vec2(59.0f, -59.0f), true},
                              {MachineLevelScene::kTrashAt + Vec2(61.0f, 0.0f), false}};
    for (const MoveCase& m : moves) {
        SCOPED_TRACE(testing::Message() << m.to.x << ", " << m.to.y);
        touchMoved(m.to);
        EXPECT_EQ(image->getPosition(), m.to - Vec2(10.0f, 20.0f) + Vec2(0.0f, 10.0f));
        EXPECT_EQ(lid->getPictureName(),
                  folder + (m.open ? MachineLevelScene::kTrashOpen : MachineLevelScene::kTrashClosed));
        EXPECT_EQ(level->hookCount("touchmoveTrash 4002"), 1 + static_cast<int>(&m - moves));
    }
    touchEnded(kAway);
}

// A food dropped in the trash costs half its price, rounded down, from the bills and then from the tips,
// neither going below 0; the penalty floats up from the lid and the station gives the food up.
TEST_F(DragProtocolTest, TheTrashTakesHalfThePriceFromTheBillsThenTheTips) {
    struct TrashCase {
        int food;
        int bills, tips;
        int billsAfter, tipsAfter;
        const char* shown;
    };
    const TrashCase cases[] = {
        {kPickle, 10, 4, 7, 4, "-3"}, {kPickle, 2, 10, 0, 9, "-3"}, {kPickle, 0, 1, 0, 0, "-3"},
        {kPickle, 3, 5, 0, 5, "-3"},  {kBurger, 3, 5, 0, 3, "-5"},  {kBurger, 4, 0, 0, 0, "-5"},
    };
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.food << ": " << c.bills << " / " << c.tips);
        MachineLevelScene* level = playing();
        ASSERT_NE(level, nullptr);
        MachineDouble* machine = station({kBurger, kPickle});
        level->addStation(machine, kFirst);
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        clearSounds();
        const int index = c.food == kBurger ? 0 : 1;
        drag(machine->item(index)->convertToWorldSpace(Vec2(50.0f, 50.0f)), MachineLevelScene::kTrashAt);
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        EXPECT_EQ(level->m_ntipnum, c.tipsAfter);
        EXPECT_EQ(soundCount("voice/Trash"), 1);
        const std::string i = std::to_string(index);
        EXPECT_EQ(machine->calls(), (std::vector<std::string>{"touchMaterial " + i, "removeMaterial " + i}));
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
        // The penalty rises from the lid, above the stations.
        LabelAtlas* shown = nullptr;
        for (Node* child : level->m_poperationpanel->getChildren())
            if (auto* label = dynamic_cast<LabelAtlas*>(child)) shown = label;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(shown->getLocalZOrder(), 2);
        EXPECT_EQ(shown->getPosition(), level->m_ptrashimg->getPosition());
        EXPECT_EQ(dynamic_cast<ImageView*>(level->m_ptrashimg)->getPictureName(),
                  std::string("AllRes/Picture/Gameshop/1/") + MachineLevelScene::kTrashClosed);
    }
}

// Over customers standing one on the other, the first in spawn order decides alone: a refusal passes the
// drop on to the scene's own targets, never to the customer behind; a dish it takes counts as served.
TEST_F(DragProtocolTest, OverlappingCustomersAskOnlyTheFirstInSpawnOrder) {
    MachineLevelScene* level = playing();
    ASSERT_NE(level, nullptr);
    Customer* front = makeCustomer(kExample, {kPickle}, level->m_ppersonpanel);
    Customer* behind = makeCustomer(kExample, {kBurger}, level->m_ppersonpanel);
    ASSERT_TRUE(front && behind);
    for (Customer* customer : {front, behind}) {
        arriveAndWait(customer);
        customer->retain();  // the level's list holds a reference
        level->m_vcustomer.push_back(customer);
    }
    const Rect both = front->getcustomerWorldRect();
    ASSERT_EQ(both.origin, behind->getcustomerWorldRect().origin);
    const Vec2 onBoth(both.getMidX(), both.getMidY());
    std::vector<int> offered;
    level->addDropTarget([&offered](const Vec2&, ImageView* image) {
        offered.push_back(image->getTag());
        return false;
    });
    MachineDouble* machine = station({kBurger, kPickle});
    level->addStation(machine, kFirst);

    drag(kSpot, onBoth);
    EXPECT_EQ(level->m_nservedfood, 0);
    ASSERT_NE(behind->getDemondFood(), nullptr);
    EXPECT_EQ(behind->getDemondFood()->size(), 1u) << "the customer behind was asked";
    EXPECT_EQ(offered, std::vector<int>{kBurger});
    EXPECT_EQ(machine->calls(), (std::vector<std::string>{"touchMaterial 0", "fallingToMachine 0"}));

    machine->clearCalls();
    drag(kSpot + Vec2(150.0f, 0.0f), onBoth);
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(offered, std::vector<int>{kBurger}) << "a dish taken goes no further";
    EXPECT_EQ(machine->calls(), (std::vector<std::string>{"touchMaterial 1", "removeMaterial 1"}));
    // Only the burger the station took back is left; the pickle's picture went.
    ASSERT_EQ(level->m_pdragpanel->getChildrenCount(), 1u);
    EXPECT_EQ(level->m_pdragpanel->getChildren().front(), machine->flownBack());
}

// A touch that ends without a drop, and a pause mid-drag, put the food down: a raw food of shops 1 to 3
// (type 0) goes, any other flies back to its station, which keeps the picture. Pausing and resuming the
// level reach every station of the machine map.
TEST_F(DragProtocolTest, AFoodPutDownFliesBackOrGoesAndPausesReachEveryStation) {
    struct CancelCase {
        const char* name;
        DragMaterialType type;
        bool byPause;
    };
    const CancelCase cases[] = {
        {"cancelled raw food", DragMaterialType::RawStock, false},
        {"cancelled station food", kFirst, false},
        {"paused raw food", DragMaterialType::RawStock, true},
        {"paused station food", kFirst, true},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        MachineLevelScene* level = playing();
        ASSERT_NE(level, nullptr);
        MachineDouble* source = station({kBurger});
        MachineDouble* other = station({});
        level->addStation(source, c.type);
        level->addStation(other, kSecond);
        touchBegan(kSpot);
        ImageView* image = level->m_pdragimg;
        ASSERT_NE(image, nullptr);
        image->retain();
        if (c.byPause) {
            tap(worldCenterOf(level->m_ppausebutton), 1);
            tick();
            EXPECT_EQ(level->m_ngamestate, kGameStatePause);
            EXPECT_EQ(other->calls(), std::vector<std::string>{"pauseMachine"});
        } else {
            touchCancelled(kSpot);
        }
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_ndragtype, -1);
        EXPECT_EQ(source->callCount("fallingToMachine 0"), 1);
        EXPECT_EQ(source->flownBack(), image);
        const bool raw = c.type == DragMaterialType::RawStock;
        EXPECT_EQ(image->getParent(), raw ? nullptr : level->m_pdragpanel);
        EXPECT_EQ(image->getOpacity(), 255);
        EXPECT_EQ(image->getNumberOfRunningActions(), 0u);
        image->release();
        if (c.byPause) {
            touchEnded(kSpot);  // the finger that held the food
            pressKey(KeyCode::KEY_BACK);
            stepSeconds(1.0f);
            EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
            EXPECT_EQ(source->calls(), (std::vector<std::string>{"touchMaterial 0", "pauseMachine",
                                                                 "fallingToMachine 0", "resumeMachine"}));
            EXPECT_EQ(other->calls(), (std::vector<std::string>{"pauseMachine", "resumeMachine"}));
        }
    }
}

// Mends: a food whose picture cannot be built starts no drag and its station keeps the item (the touch is
// taken, logged); a drag whose type has no station in the machine map is logged at its drop, removal and
// fly-back alike, and its picture does not stay on the screen.
TEST_F(DragProtocolTest, ADragWithoutPictureOrWithoutItsStationEndsCleanlyAndIsLogged) {
    MachineLevelScene* level = playing();
    ASSERT_NE(level, nullptr);
    MachineDouble* unpictured = station({kSalad});
    MachineDouble* behind = station({kBurger});
    level->addStation(unpictured, kFirst);
    level->addStation(behind, kSecond);
    Log::startCapture();
    touchBegan(kSpot);
    EXPECT_EQ(level->m_pdragimg, nullptr);
    EXPECT_EQ(level->m_ndragtype, -1);
    EXPECT_EQ(unpictured->calls(), std::vector<std::string>{});
    EXPECT_EQ(behind->calls(), std::vector<std::string>{}) << "the touch was taken";
    EXPECT_EQ(logLinesWith("food 1020 of shop 1 cannot be dragged: no picture"), 1);
    touchEnded(kSpot);
    Log::stopCapture();

    // A station offered touches but never registered.
    struct UnregisteredCase {
        const char* name;
        Vec2 drop;
        const char* logged;
    };
    const UnregisteredCase cases[] = {
        {"dropped nowhere", kAway, "a food flying back: no station of drag type 36 in the machine map"},
        {"thrown away", MachineLevelScene::kTrashAt,
         "a used food: no station of drag type 36 in the machine map"},
    };
    for (const UnregisteredCase& c : cases) {
        SCOPED_TRACE(c.name);
        level = playing();
        ASSERT_NE(level, nullptr);
        MachineDouble* loose = station({kBurger});
        level->m_poperationpanel->addChild(loose);
        level->addUnregisteredStation(loose, DragMaterialType::PaSlaver);
        Log::startCapture();
        drag(kSpot, c.drop);
        EXPECT_EQ(logLinesWith(c.logged), 1);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_ndragtype, -1);
        EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
        EXPECT_EQ(loose->calls(), std::vector<std::string>{"touchMaterial 0"});
        Log::stopCapture();
    }
}

// The base's own handlers take every touch and give a dropped food only to the Christmas visitor; a
// restaurant may ask him before the customers. He takes the dishes of his order, in state 3 only.
TEST_F(DragProtocolTest, TheChristmasVisitorTakesTheDishesOfHisOrderInHisStateOnly) {
    struct VisitorCase {
        const char* name;
        GameState state;
        int food;
        bool taken;
    };
    const VisitorCase cases[] = {
        {"his dish", kGameStateChristmasMan, kBurger, true},
        {"not his dish", kGameStateChristmasMan, kPickle, false},
        {"while playing without him", kGameStatePlaying, kBurger, false},
    };
    for (const VisitorCase& c : cases) {
        SCOPED_TRACE(c.name);
        MachineLevelScene* level = playing();
        ASSERT_NE(level, nullptr);
        ChristmasMan* visitor = ChristmasMan::createWithId(kShop, kChapter, 1, {Variant(kBurger)});
        visitor->setPosition(Vec2(700.0f, 300.0f));
        level->m_ppersonpanel->addChild(visitor);
        level->m_pchristmasman = visitor;
        // A customer under him would take the burger too: the visitor is asked first.
        Customer* customer = makeCustomer(kExample, {kBurger}, level->m_ppersonpanel);
        arriveAndWait(customer);
        customer->setPosition(Vec2(700.0f, 300.0f));
        customer->retain();
        level->m_vcustomer.push_back(customer);
        level->setVisitorFirst(true);
        MachineDouble* machine = station({c.food});
        level->addStation(machine, kFirst);
        level->m_ngamestate = c.state;
        const Vec2 onHim = visitor->getRoleWorldRect().origin + Vec2(100.0f, 100.0f);
        ASSERT_TRUE(customer->getcustomerWorldRect().containsPoint(onHim));
        drag(kSpot, onHim);
        EXPECT_EQ(visitor->getServedCount(), c.taken ? 1 : 0);
        // Served, the customer closes his order.
        EXPECT_EQ(customer->getDemondFood() == nullptr, !c.taken && c.food == kBurger);
        EXPECT_EQ(machine->callCount("removeMaterial 0"), c.taken || c.food == kBurger ? 1 : 0);
        level->m_pchristmasman = nullptr;
        level->m_ngamestate = kGameStatePlaying;
    }

    // A level with the base's handlers: any touch is taken, only the visitor takes a drop.
    TestLevelScene* base = enterLevel(kShop, kChapter);
    ASSERT_NE(base, nullptr);
    ChristmasMan* visitor = ChristmasMan::createWithId(kShop, kChapter, 1, {Variant(kBurger)});
    visitor->setPosition(Vec2(700.0f, 300.0f));
    base->m_ppersonpanel->addChild(visitor);
    base->m_pchristmasman = visitor;
    MachineDouble* machine = station({kBurger, kBurger});
    base->m_poperationpanel->addChild(machine);
    base->registerMachine(kFirst, machine);
    base->m_ngamestate = kGameStateChristmasMan;
    const Vec2 onHim = visitor->getRoleWorldRect().origin + Vec2(100.0f, 100.0f);
    ASSERT_TRUE(base->touchMachineBegin(kSpot, machine, kFirst, true, Vec2(0.5f, 0.5f)));
    drag(kSpot, onHim);
    EXPECT_EQ(visitor->getServedCount(), 1);
    EXPECT_EQ(base->m_pdragimg, nullptr);
    EXPECT_EQ(base->m_pdragpanel->getChildrenCount(), 0u);
    // A drop anywhere else is not the base's business: the food stays dragged.
    ASSERT_TRUE(base->touchMachineBegin(kSpot, machine, kFirst, true, Vec2(0.5f, 0.5f)));
    drag(kSpot, kAway);
    EXPECT_NE(base->m_pdragimg, nullptr);
    EXPECT_EQ(base->hookCount("onTouchEnded"), 2);
    EXPECT_EQ(machine->calls(),
              (std::vector<std::string>{"touchMaterial 0", "removeMaterial 0", "touchMaterial 0"}));
    base->putdownFood();
    base->m_pchristmasman = nullptr;
}
