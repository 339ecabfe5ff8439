/*
 * Builds a shelf of fourteen foods from small tables and drives it through the BaseMachine
 * interface with the calls a level makes: touchMaterial for a pick, removeMaterial once the food
 * is used, fallingToMachine when it is dropped without use. The fixture turns kFoods into JSON
 * rows, and the tests set food levels before they build the shelf. Results are read from
 * visibility, tags, played sounds and the captured log; sounds and log are static engine state, so
 * tests clear them before counting. The last test runs a second shelf class on rules of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ShelfTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "restaurants/pasta/PaAccessories.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Shop number of these tests. The JSON rows and resource paths below spell the same 6 out as text,
// so a change here has to be made there too.
constexpr int kPasta = 6;
// In the shelf's order: seven pictures, four layouts, three bottles.
const int kFoods[PaAccessories::kItems] = {1130, 1131, 1132, 1133, 1134, 1138, 1142,
                                           1126, 1127, 1128, 1129, 1123, 1124, 1125};

}  // namespace

// The pasta shelf on the sample tree's layouts and sheets: every food owned at level 0 unless a test says
// otherwise; withoutRow names a food the tables (and so the save) lack.
class PaAccessoriesTest : public ShelfTest<PaAccessories> {
protected:
    PaAccessoriesTest() : ShelfTest(kPasta) {}

    StationTables tables() const override {
        StationTables tables;
        tables.shop = kPasta;
        std::ostringstream food;
        food << "[";
        for (int id : kFoods) {
            // Skipped before the separator is written, so a missing row leaves no stray comma in
            // the JSON.
            if (id == withoutRow()) continue;
            // After the opening bracket tellp() is 1, so the first row gets a bare newline; once a
            // row is in, the position is past 1 and the next row starts with a comma.
            food << (food.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 6, "ID": )" << id << R"(, "name": "Food )"
                 << id << R"(", "did": 2047, "ct": 2, "wt": 0})";
        }
        tables.food = food.str() + "\n]";
        tables.facility = R"([{"sid": 6, "ID": 2047, "lv": [{"time": 0, "num": 2}]}])";
        tables.compose = R"([{"sid": 6, "psid": 1130, "hecheng": [1130]}])";
        tables.sampleFiles = {"res/GameScene/Scene/Pasta/PaAccessories/PaAccessories.csb.json",
                              "res/AllRes/Picture/Material/6/Material6.plist.json"};
        // Layout files count from 1 and food levels from 0: level 0 of 1126 is checked against
        // pa1126_1.png, level 2 of 1129 against pa1129_3.png.
        for (int layout : {1126, 1127, 1128, 1129})
            for (int level = 1; level <= 3; ++level)
                tables.sampleFiles.push_back("res/GameScene/Scene/Pasta/PaAccessories/" +
                                             std::to_string(layout) + "/" + std::to_string(level) +
                                             ".csb.json");
        for (const char* sound : {"Food_Click", "pickup_bottle", "Drop"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        for (int id : kFoods)
            if (id != withoutRow()) tables.foods.push_back(id);
        return tables;
    }
    // Minus one matches no id in kFoods, so by default no food is left out.
    virtual int withoutRow() const { return -1; }

    void SetUp() override {
        StationTest::SetUp();
        // Gives the tests an empty list to begin with, so that played() can be compared whole.
        AudioEngine::clearCalls();
    }

    // The lists as the level engine reads them, through the machine interface.
    static Node* item(BaseMachine* shelf, int index) {
        return shelf->getOperateMaterialVec()->at(static_cast<size_t>(index));
    }
    // A dragged picture as the level builds it, standing at a world point; kept until the test ends.
    ImageView* dragged(const Vec2& world) {
        ImageView* picture = pickUp("AllRes/Picture/Material/6/pa34.png", world);
        // The extra reference keeps the picture alive after the shelf takes it off its parent, so
        // a test can still ask for its parent, position and scale.
        picture->retain();
        m_pictures.push_back(picture);
        return picture;
    }
    static Vec2 worldOf(const Node* node) {
        // A node's position is in its parent's space, so the parent does the conversion.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static int linesWith(const std::string& text) {
        const auto& lines = Log::captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    void TearDown() override {
        // Gives back the references taken in dragged() before the base class takes the station
        // down.
        for (ImageView* picture : m_pictures) picture->release();
        StationTest::TearDown();
    }

    std::vector<ImageView*> m_pictures;
};

// Builds a new shelf for each pair of item and level. A food not owned (level -1) has to be
// hidden, with tag -1 on both the item and its box; an owned one is visible and both carry the
// food id.
TEST_F(PaAccessoriesTest, EachItemShowsThePictureOrLayoutOfItsLevelAtItsOwnScaleOrIsHiddenUntagged) {
    struct LevelCase {
        int index, level;
        const char* look;  // the item's frame, or the picture of the layout it carries; "": hidden
        float scale;
    };
    const LevelCase cases[] = {
        {0, -1, "", 0},
        {0, 0, "pa19.png", 0.8f},
        {0, 1, "pa20.png", 0.8f},
        {0, 2, "pa21.png", 0.8f},
        {4, 1, "pa53.png", 0.6f},
        {6, 2, "pa48.png", 0.6f},
        {7, -1, "", 0},
        {7, 0, "pa1126_1.png", 1.0f},
        {10, 2, "pa1129_3.png", 1.0f},
        {11, -1, "", 0},
        {11, 1, "pa35.png", 0.54f},
        {13, 2, "pa42.png", 0.54f},
        // Past the table: the last entry.
        {12, 3, "pa39.png", 0.54f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(kFoods[c.index]) + " at level " + std::to_string(c.level));
        setFoodLevel(kFoods[c.index], c.level);
        // Restarted for each case, so that the count of "is past" lines below is this case's own.
        Log::stopCapture();
        Log::startCapture();
        BaseMachine* machine = shelf();
        Node* shown = item(machine, c.index);
        const int tag = *c.look ? kFoods[c.index] : -1;
        EXPECT_EQ(shown->isVisible(), *c.look != '\0');
        EXPECT_EQ(shown->getTag(), tag);
        EXPECT_EQ(box(machine, c.index)->getTag(), tag);
        EXPECT_EQ(linesWith("at level 3 is past"), c.level == 3 ? 1 : 0);
        if (*c.look) {
            const std::string frame = std::string("AllRes/Picture/Material/6/") + c.look;
            // A layout item is only a holder: its one child is the loaded layout, so scale and
            // picture are checked on that child and not on the item.
            if (c.index >= 7 && c.index <= 10) {
                ASSERT_EQ(shown->getChildrenCount(), 1u);
                Node* carried = shown->getChildren().at(0);
                EXPECT_FLOAT_EQ(carried->getScale(), c.scale);
                auto* picture = dynamic_cast<ImageView*>(UiManager::GetChildByName(carried, "Item_Image"));
                ASSERT_NE(picture, nullptr);
                EXPECT_EQ(picture->getPictureName(), frame);
            } else {
                auto* picture = dynamic_cast<ImageView*>(shown);
                ASSERT_NE(picture, nullptr);
                EXPECT_EQ(picture->getPictureName(), frame);
                EXPECT_EQ(picture->getContentSize(), Size(90, 70));  // the picture's own size
                EXPECT_FLOAT_EQ(picture->getScale(), c.scale);
            }
        }
        // Removes this shelf and owns the food again, so the next case starts with the foods at
        // level 0.
        m_operationPanel->removeAllChildren();
        setFoodLevel(kFoods[c.index], 0);
    }
}

// Covers pick, use and give-back of items that do not run out. The item stays visible through all
// three, and no frame is stepped after the give-back: the picture has to be gone when
// fallingToMachine returns.
TEST_F(PaAccessoriesTest, AnEndlessItemStaysWhileItsFoodIsDraggedAndAFoodGivenBackIsGoneAtOnce) {
    setFoodLevel(1131, -1);
    BaseMachine* machine = shelf();
    machine->touchMaterial(1);  // not owned: hidden
    EXPECT_TRUE(played().empty());
    machine->touchMaterial(4);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Click.ogg"});
    EXPECT_TRUE(item(machine, 4)->isVisible());
    // Used: nothing changes, nothing plays.
    machine->removeMaterial(4);
    EXPECT_EQ(played().size(), 1u);
    EXPECT_TRUE(item(machine, 4)->isVisible());
    EXPECT_EQ(item(machine, 4)->getTag(), 1134);
    // Given back: the picture goes at once.
    machine->touchMaterial(8);
    ImageView* picture = dragged(Vec2(900, 500));
    AudioEngine::clearCalls();
    machine->fallingToMachine(picture, 8);
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
    EXPECT_TRUE(item(machine, 8)->isVisible());
}

// Unlike an endless item, a bottle is hidden by the pick itself; removeMaterial shows it again in
// the same call and plays Drop.
TEST_F(PaAccessoriesTest, ABottleLeavesTheShelfWhileDraggedAndIsBackAtOnceWhenUsed) {
    BaseMachine* machine = shelf();
    machine->touchMaterial(12);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/pickup_bottle.ogg"});
    EXPECT_FALSE(item(machine, 12)->isVisible());
    // A hidden bottle cannot be picked again: the level skips it, and the shelf plays nothing.
    machine->touchMaterial(12);
    EXPECT_EQ(played().size(), 1u);
    machine->removeMaterial(12);
    EXPECT_TRUE(item(machine, 12)->isVisible());
    EXPECT_EQ(item(machine, 12)->getTag(), 1124);
    EXPECT_EQ(played(), (std::vector<std::string>{"voice/pickup_bottle.ogg", "voice/Drop.ogg"}));
}

// The flight takes distance over speed: 1500 points at 3000 a second are 0.5 s. The checks stand
// on both sides of that, at 0.45 s with the bottle still hidden and at 0.55 s with the picture
// gone and the bottle back.
TEST_F(PaAccessoriesTest, ABottleDroppedNowhereFliesHomeAt3000PointsASecondAndShowsWhenItLands) {
    BaseMachine* machine = shelf();
    Node* bottle = item(machine, 11);
    const Vec2 home = worldOf(bottle);
    machine->touchMaterial(11);
    ImageView* picture = dragged(home + Vec2(0.0f, 1500.0f));
    picture->setScale(1.5f);
    AudioEngine::clearCalls();
    machine->fallingToMachine(picture, 11);
    // The sound comes at the start of the flight.
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
    stepSeconds(0.45f);
    EXPECT_NE(picture->getParent(), nullptr);
    EXPECT_FALSE(bottle->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_TRUE(bottle->isVisible());
    // The picture has no parent any more, so its last position is converted through the drag panel
    // it flew in.
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(picture->getPosition()), home);
    // The bottle's width (90 at 0.54) over the picture's (90 at 1.5).
    EXPECT_NEAR(picture->getScale(), (90.0f * 0.54f) / (90.0f * 1.5f), 1e-5);

    // Dropped on its own place: no flight to speak of, back on the next frame.
    machine->touchMaterial(11);
    // Even with no distance to cover the landing takes a frame: the bottle is still hidden when
    // the call returns and visible after one step.
    ImageView* onItsPlace = dragged(home);
    AudioEngine::clearCalls();
    machine->fallingToMachine(onItsPlace, 11);
    EXPECT_FALSE(bottle->isVisible());
    step();
    EXPECT_TRUE(bottle->isVisible());
    EXPECT_EQ(onItsPlace->getParent(), nullptr);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
}

// A food the save has no row of is not on offer, and the rest of the shelf is.
class PaAccessoriesWithoutASaveRowTest : public PaAccessoriesTest {
protected:
    int withoutRow() const override { return 1132; }
};

TEST_F(PaAccessoriesWithoutASaveRowTest, ItsItemIsHiddenAndUntaggedAndNamedOnce) {
    // Capture has to start before the shelf is built, since the line about the missing row comes
    // from the build.
    Log::stopCapture();
    Log::startCapture();
    BaseMachine* machine = shelf();
    EXPECT_EQ(linesWith("no save row of food 1132"), 1);
    EXPECT_FALSE(item(machine, 2)->isVisible());
    EXPECT_EQ(item(machine, 2)->getTag(), -1);
    EXPECT_EQ(box(machine, 2)->getTag(), -1);
    // The neighbours on both sides and the last item: their tags would be wrong if the missing row
    // moved later items up by one.
    for (int index : {1, 3, 13}) {
        EXPECT_TRUE(item(machine, index)->isVisible()) << index;
        EXPECT_EQ(item(machine, index)->getTag(), kFoods[index]);
    }
}

namespace {

// A machine-map shelf of a test's own rules.
class RulesShelf : public SupplyShelf<BaseMachine> {
public:
    // A shelf whose initShelf fails is deleted here and null is returned; otherwise the shelf
    // comes back autoreleased, so the caller has to place or retain it to keep it. The rules come
    // by value and are moved on, which leaves the caller's own copy usable for a second shelf.
    static RulesShelf* create(ShelfRules rules) {
        auto* shelf = new RulesShelf(std::move(rules));
        if (!shelf->initShelf(kPasta, 1)) {
            delete shelf;
            return nullptr;
        }
        return engine::autoreleased(shelf);
    }

private:
    explicit RulesShelf(ShelfRules rules) : SupplyShelf(std::move(rules)) {}
};

}  // namespace

// The rules of the shelves after the pasta one: the image list they answer with, a lock over some items
// only.
TEST_F(PaAccessoriesTest, AShelfAnswersWithTheListItsRulesNameAndCoversOnlyTheItemsWithALock) {
    LayoutBuilder layout("Scene/Test/RulesShelf.csb");
    LayoutNodeBuilder items = layout.panel("Material_Panel").size(200.0f, 100.0f);
    for (int n = 1; n <= 2; ++n) {
        items.image("Material_Image" + std::to_string(n)).at(100.0f * n - 50.0f, 50.0f);
        items.panel("Collision_Panel" + std::to_string(n)).at(100.0f * n - 95.0f, 5.0f).size(90.0f, 90.0f);
    }
    LayoutNodeBuilder locks = layout.panel("Lock_Panel").size(200.0f, 100.0f);
    locks.image("Lock_Image1").at(50.0f, 50.0f);
    // Starts hidden, so if the shelf covered the second item as well, the check on this lock would
    // fail.
    locks.image("Lock_Image2").at(150.0f, 50.0f).visible(false);
    layout.registerLayout();
    ShelfRules rules;
    rules.layout = "Scene/Test/RulesShelf.csb";
    rules.itemPanel = "Material_Panel";
    rules.coverPanel = "Lock_Panel";
    rules.cover = "Lock_Image%d";
    // Makes the shelf answer through getOperateMaterialImgVec() and return null from
    // getOperateMaterialVec().
    rules.answersImages = true;
    for (int n = 1; n <= 2; ++n) {
        ShelfItem item;
        item.node = "Material_Image" + std::to_string(n);
        item.foodId = kFoods[n - 1];
        item.looks = {"AllRes/Picture/Material/6/pa19.png"};
        item.covered = n == 1;
        rules.items.push_back(item);
    }
    setFoodLevel(1130, -1);
    setFoodLevel(1131, -1);
    BaseMachine* shelf = place(RulesShelf::create(rules));
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->getOperateMaterialVec(), nullptr);
    ASSERT_NE(shelf->getOperateMaterialImgVec(), nullptr);
    ASSERT_EQ(shelf->getOperateMaterialImgVec()->size(), 2u);
    EXPECT_EQ(shelf->getOperateMaterialImgVec()->at(1), UiManager::GetChildByName(shelf, "Material_Image2"));
    // Both not owned: the first behind its lock, the second without one (its layout's lock left alone).
    EXPECT_TRUE(UiManager::GetChildByName(shelf, "Lock_Image1")->isVisible());
    EXPECT_FALSE(UiManager::GetChildByName(shelf, "Lock_Image2")->isVisible());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(shelf->getOperateMaterialImgVec()->at(static_cast<size_t>(i))->isVisible()) << i;
        EXPECT_EQ(box(shelf, i)->getTag(), -1) << i;
    }
    // Owned, the first's lock goes.
    m_operationPanel->removeAllChildren();
    setFoodLevel(1130, 0);
    shelf = place(RulesShelf::create(rules));
    EXPECT_FALSE(UiManager::GetChildByName(shelf, "Lock_Image1")->isVisible());
    EXPECT_TRUE(shelf->getOperateMaterialImgVec()->at(0)->isVisible());
    EXPECT_EQ(shelf->getOperateMaterialImgVec()->at(0)->getTag(), 1130);
}
