/*
 * Checks the recipe book against tables the fixture writes itself: which ingredients and plus
 * signs an item shows, which picture an ingredient takes for its owned level, what happens to
 * items beyond the known dishes, and which tutorial steps opening and closing complete. The tables
 * are written while the game is stopped; the owned levels are set after it starts again, on the
 * rows GlobalData then holds. A listener records the tutorial keys as they are posted. The last
 * test lets a level open the book and checks that closing it resumes play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MetaViewTest.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBMFont.h"
#include "level/GameState.h"
#include "meta/Recipes.h"
#include "state/GlobalData.h"
#include "support/ViewLayouts.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kBook = "Recipes/RecipesView.csb";
// The restaurant's id: the "sid" of the rows below and the folder 4 in the picture paths.
constexpr int kSushi = 4;
// An ingredient's picture is looked for here first, and under kMaterial when the restaurant's
// sheet lacks it.
constexpr const char* kGameshop = "AllRes/Picture/Gameshop/4/";
constexpr const char* kMaterial = "AllRes/Picture/Material/4/";

// The recipe book over the fixture's scene, with the sushi restaurant's first tutorial standing at a key;
// every tutorial key posted is recorded, marked when the book was on the view stack then (its opening
// step is taken while it is built, before it is shown). Written over the tables, in shop 4:
// - raw materials seaweed 1070 (pictures ssf161, ssf162, ssf163 at scale 0.8), rice 1072 (one picture),
//   roe 1078, tuna 1071, salmon 1077, and 1091, a stage made from seaweed;
// - the only compositions: dish 4380 of seaweed and rice (item 1), 4381 of seaweed, rice and roe (item 2),
// 4382 without a
//   composition (item 3), 4385 of five with the seaweed stage last (item 6).
class RecipesTest : public MetaViewTest {
protected:
    void SetUp() override {
        MetaViewTest::SetUp();
        stopGame();
        // The owned level is the index into "img": level 0 of seaweed takes ssf161.png, level 2
        // takes ssf163.png at its "pics" scale of 0.8, and an entry without "pics" is shown at
        // 1.0. Row 1091 has no pictures of its own; "upid" in row 1070 ties it to seaweed. Row
        // 4385 has no "key", so the name of item 6 stays in the font it was laid out with.
        addTableRows("food", R"(
  {"sid": 4, "ID": 1070, "name": "Seaweed", "upid": 1091, "key": "text1355",
   "img": [{"pic": "ssf161.png"}, {"pic": "ssf162.png"}, {"pic": "ssf163.png", "pics": 0.8}]},
  {"sid": 4, "ID": 1091, "key": "text1356"},
  {"sid": 4, "ID": 1072, "name": "Rice", "key": "text1350", "img": [{"pic": "ssf171.png"}]},
  {"sid": 4, "ID": 1078, "name": "Roe", "key": "text1352", "img": [{"pic": "ssf182.png"}]},
  {"sid": 4, "ID": 1071, "name": "Tuna", "key": "text1353", "img": [{"pic": "ssf176.png"}]},
  {"sid": 4, "ID": 1077, "name": "Salmon", "key": "text1351", "img": [{"pic": "ssf179.png"}]},
  {"sid": 4, "ID": 4380, "key": "text1380"},
  {"sid": 4, "ID": 4381, "key": "text1381"},
  {"sid": 4, "ID": 4382, "key": "text1382"},
  {"sid": 4, "ID": 4385})");
        // The order within "hecheng" is the order of the ingredient images in the item.
        setTable("confihecheng", R"([
  {"sid": 4, "psid": 4380, "hecheng": [1070, 1072]},
  {"sid": 4, "psid": 4381, "hecheng": [1070, 1072, 1078]},
  {"sid": 4, "psid": 4385, "hecheng": [1072, 1078, 1071, 1077, 1091]}])");
        startGame();
        // Level 0 means owned, with the first picture. 1091 is not given a level, since its
        // picture is found through seaweed.
        for (int material : {1070, 1072, 1078, 1071, 1077}) own(material, 0);
        director()->getEventDispatcher()->addCustomEventListener(
            "Event_UpdateGuideData", [this](EventCustom* e) {
                // The text is copied at once, and the view stack is asked at the moment of
                // posting: afterwards nothing would tell a step posted while the book was being
                // built from one posted while it was open.
                m_posted.push_back(std::string(static_cast<const char*>(e->getUserData())) +
                                   (UiManager::isexistUI(kBook) ? " while shown" : ""));
            });
        // The placeholder and the dishes have frames for every test. The ingredients' pictures
        // have none here, so a test can decide which of them the restaurant's sheet holds.
        addFrame(Recipes::kPlaceholder, 80.0f, 80.0f);
        for (const Recipes::Dish& dish : Recipes::kDishes) addFrame(dish.picture, 120.0f, 90.0f);
    }
    // The key is written last, so it stands whatever the set-up call before it leaves there.
    void standAt(const char* key) {
        GlobalData* store = GlobalData::shareGlobalData();
        store->SetUpGuideStepData(4, 1);
        store->guideEvent = key;
    }
    // Writes the level into the loaded row itself; -1 means not owned. A missing row fails the
    // test but returns from this helper alone, so the caller runs on.
    static void own(int material, int level) {
        VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(kSushi, material);
        ASSERT_NE(row, nullptr) << material;
        (*row)["materiallv"] = level;
    }
    // Keeps the root for item() and image(), which search below it. No frame is stepped here, so
    // checks made right after it see the book as it was built.
    Node* open() {
        m_root = UiManager::ShowUI(kBook, {Variant(kSushi)}, CloseType::Code);
        return m_root;
    }
    // Waits until the book has left the stack, so that the next case opens a new one.
    void close() {
        UiManager::CloseUI(0.0f);
        step(30);
        ASSERT_FALSE(UiManager::isexistUI(kBook));
    }
    // Items are counted from 1, as in the comments and cases here, while the list counts from 0.
    Node* item(int k) const {
        auto* list = find<ListView>("Recipes_ListView", m_root);
        return list ? list->getItem(static_cast<size_t>(k - 1)) : nullptr;
    }
    // Widget names repeat from item to item, so the search has to start at the item and not at the
    // book.
    ImageView* image(int k, const std::string& name) const { return find<ImageView>(name, item(k)); }

    std::vector<std::string> m_posted;
    Node* m_root = nullptr;
};

TEST_F(RecipesTest, EachItemShowsItsDishWithAsManyIngredientsAndPlusSignsAsItsComposition) {
    ASSERT_NE(open(), nullptr);
    struct ItemCase {
        int item;
        int ingredients[5];  // tags, -1 hidden
        bool pluses[4];
        const char* dish;
        const char* font;  // of the name: its text's, or as laid out without "key"
    };
    // A dish of n ingredients shows n - 1 plus signs: two and one for item 1, three and two for
    // item 2, five and four for item 6.
    const ItemCase cases[] = {
        {1, {1070, 1072, -1, -1, -1}, {true, false, false, false}, "ssf34.png", "Font_Common.fnt"},
        {2, {1070, 1072, 1078, -1, -1}, {true, true, false, false}, "ssf37.png", "Font_Common.fnt"},
        {6, {1072, 1078, 1071, 1077, 1091}, {true, true, true, true}, "ssf30.png", "describe.fnt"},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item);
        for (int i = 1; i <= 5; ++i) {
            ImageView* ingredient = image(c.item, "Material_Image" + std::to_string(i));
            ASSERT_NE(ingredient, nullptr);
            // An ingredient image carries its material's id as its tag; an unused one carries -1
            // and is hidden.
            EXPECT_EQ(ingredient->getTag(), c.ingredients[i - 1]) << i;
            EXPECT_EQ(ingredient->isVisible(), c.ingredients[i - 1] != -1) << i;
        }
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(image(c.item, "Add_Image" + std::to_string(n))->isVisible(), c.pluses[n - 1]) << n;
        ImageView* product = image(c.item, "Product_Image");
        EXPECT_EQ(product->getPictureName(), std::string(kGameshop) + c.dish);
        EXPECT_TRUE(product->isUnifySizeEnabled());
        EXPECT_EQ(find<TextBMFont>("Title_Label", item(c.item))->getFntFile(), c.font);
    }
    // A dish without a composition row stays as the layout has it.
    EXPECT_EQ(image(3, "Product_Image")->getPictureName(), "");
    EXPECT_EQ(find<TextBMFont>("Title_Label", item(3))->getFntFile(), "describe.fnt");
    // Unused images are hidden when an item is filled, not by the layout, so an item that is never
    // filled keeps all five showing.
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(image(3, "Material_Image" + std::to_string(i))->isVisible());
}

TEST_F(RecipesTest, AnIngredientShowsItsRawMaterialsOwnedLevelOrThePlaceholder) {
    struct OwnedCase {
        const char* what;
        int level;
        bool shopFrame;  // the restaurant's sheet has the level's picture
        std::string picture;
        float scale;
    };
    // Level -1 gives the placeholder and level 0 the first entry. Level 3 is past seaweed's three
    // entries and gives no picture name at scale 1.0, with the image still visible. The fourth
    // case repeats level 2 without the restaurant's frame, so the name moves to the materials'
    // folder while the scale stays 0.8.
    const OwnedCase cases[] = {
        {"not owned", -1, true, Recipes::kPlaceholder, 1.0f},
        {"level 0 in the restaurant's sheet", 0, true, std::string(kGameshop) + "ssf161.png", 1.0f},
        {"level 2, the third entry", 2, true, std::string(kGameshop) + "ssf163.png", 0.8f},
        {"level 2 only among the materials", 2, false, std::string(kMaterial) + "ssf163.png", 0.8f},
        {"a level past the pictures", 3, true, "", 1.0f},
    };
    for (const OwnedCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shopFrame && !c.picture.empty()) addFrame(c.picture, 60.0f, 50.0f);
        // Set before opening, because the pictures are chosen while the book is built.
        own(1070, c.level);
        ASSERT_NE(open(), nullptr);
        ImageView* seaweed = image(1, "Material_Image1");
        EXPECT_EQ(seaweed->getPictureName(), c.picture);
        EXPECT_FLOAT_EQ(seaweed->getScale(), c.scale);
        EXPECT_TRUE(seaweed->isVisible());
        EXPECT_EQ(seaweed->getTag(), 1070);
        // A stage made from seaweed shows seaweed's picture; another dish's seaweed alike.
        EXPECT_EQ(image(6, "Material_Image5")->getPictureName(), c.picture);
        EXPECT_EQ(image(2, "Material_Image1")->getPictureName(), c.picture);
        close();
        // The third case puts ssf163.png in the restaurant's sheet and the fourth relies on its
        // absence, so each case takes its frame away again.
        if (c.shopFrame && !c.picture.empty())
            SpriteFrameCache::getInstance()->removeSpriteFrameByName(c.picture);
    }
}

TEST_F(RecipesTest, ItemsPastTheNineDishesStayAsLaidOutAndAreLogged) {
    // Registers another layout under the book's own path, with ten items for the nine dishes, so
    // that opening the book builds this one.
    LayoutBuilder layout(kBook);
    layout.size(600.0f, 400.0f);
    testing_support::addRecipesWidgets(layout, 10);
    layout.registerLayout();
    // The message is written while the book is built, so capturing has to begin before open().
    Log::startCapture();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(Log::capturedContains("10 items in \"Recipes_ListView\", 9 dishes"));
    EXPECT_EQ(image(1, "Product_Image")->getPictureName(), Recipes::kDishes[0].picture);
    EXPECT_EQ(image(10, "Product_Image")->getPictureName(), "");
    EXPECT_EQ(find<TextBMFont>("Title_Label", item(10))->getString(), "as laid out");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(image(10, "Material_Image" + std::to_string(i))->isVisible());
}

TEST_F(RecipesTest, ItsOpeningAndItsCloseButtonEachCompleteTheirTutorialStepOnlyAtTheirKey) {
    struct Case {
        const char* openAt;
        const char* closeAt;
        bool byButton;
        std::vector<std::string> posted;
    };
    // Opening at Gt4_1_10 posts Gt4_1_11 before the book is on the stack; the close button at
    // Gt4_1_12_1 posts Gt4_1_13 while it still is. The back key completes no closing step at the
    // same key. The third case stands at near misses: Gt4_1_12 is the beginning of the right key,
    // so comparing only the start would not do.
    const Case cases[] = {
        {"Gt4_1_10", "Gt4_1_12_1", true, {"Gt4_1_11", "Gt4_1_13 while shown"}},
        {"Gt4_1_10", "Gt4_1_12_1", false, {"Gt4_1_11"}},  // the back key
        {"Gt4_1_9", "Gt4_1_12", true, {}},
        {"", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.openAt) + (c.byButton ? " button" : " back"));
        // Has to come before ShowUI, as the opening step is taken during the building.
        standAt(c.openAt);
        m_posted.clear();
        const size_t before = events().size();
        ASSERT_NE(UiManager::ShowUI(kBook, {Variant(4)}, CloseType::Code), nullptr);
        step(12);
        // The tutorial is moved by hand to the key the closing looks for, which is a later step
        // than the opening's.
        standAt(c.closeAt);
        if (c.byButton) {
            tapWidget("Close_Button");
        } else {
            EXPECT_TRUE(UiManager::EscCloseUI());
        }
        step(30);
        EXPECT_FALSE(UiManager::isexistUI(kBook));
        EXPECT_EQ(m_posted, c.posted);
        // The level learns of the closing either way, and of nothing else.
        std::vector<std::string> posted(events().begin() + static_cast<long>(before), events().end());
        // The tutorial's own events are checked through m_posted, so they are taken out here. What
        // remains must be exactly one closing event in each case, whether or not a step was
        // completed.
        posted.erase(std::remove_if(posted.begin(), posted.end(),
                                    [](const std::string& name) {
                                        return name == "Event_UpdateGuideData" || name == "Event_Guide";
                                    }),
                     posted.end());
        EXPECT_EQ(posted, std::vector<std::string>{"Event_ChangeFinishRecipesState"});
    }
}

TEST_F(RecipesTest, TheLevelsBookStateShowsItAndItsCloseButtonReturnsToPlay) {
    testing_support::TestLevelScene* level = enterLevel(kSushi, 1);
    ASSERT_NE(level, nullptr);
    level->ChangeGameState(kGameStatePlaying);
    tick();
    level->ChangeGameState(kGameStateCookBook);
    tick();
    ASSERT_TRUE(UiManager::isexistUI(kBook));
    // Some more frames with the book open show that the level stays in the book state until the
    // book is closed.
    tick(5);
    EXPECT_EQ(level->m_ngamestate, kGameStateCookBook);
    tapWidget("Close_Button");
    step(30);
    EXPECT_FALSE(UiManager::isexistUI(kBook));
    EXPECT_EQ(eventCount("Event_ChangeFinishRecipesState"), 1);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
}

}  // namespace
