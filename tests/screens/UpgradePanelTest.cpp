/*
 * Opens the shop screen on small hand-written item tables and checks what the upgrade panel shows
 * and what an upgrade does to the save. A test sets its tables first, then opens the screen
 * through openAfter() or openOnDecorations(), whose lambda edits levels and balances before the
 * screen reads them. Taps on tabs, items and the upgrade button drive it from there, and results
 * are read back from widgets, the live store, the event log, the audio call log and, after
 * drain(), the stored save. Timed upgrades advance through second(), which moves the device clock
 * and the game's tick together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GlobalSchedule.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/DeviceClock.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "screens/GameShopMenu.h"
#include "screens/GameShopMenuTest.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;
using namespace game_shop_menu_test;

namespace {

// The layout that must be open after a purchase fails for lack of gold.
const char* const kMoneyPrompt = "GoChargeShopPrompt/GoChargeShopPrompt.csb";

// A level entry of the hamburger restaurant's items.
std::string entry(const std::string& values) {
    // Takes the inside of a JSON object and adds the braces, so entry(R"("sp": 4)") gives {"sp":
    // 4}.
    return "{" + values + "}";
}

// Builds one item as JSON. The position in "entries" is the level, so the first entry is level 0
// and a single entry means the item is already at its top. "extra" is pasted in raw after "plv"
// and must therefore begin with a comma. For "Deco" and 10001 the name becomes "Deco10001" and the
// key "text1", from 10001 % 100.
std::string row(const char* kind, int id, const std::vector<std::string>& entries,
                const std::string& extra = "", int plv = 1) {
    std::string levels;
    for (const std::string& e : entries) levels += (levels.empty() ? "" : ", ") + e;
    return R"({"sid": 1, "ID": )" + std::to_string(id) + R"(, "name": ")" + kind + std::to_string(id) +
           R"(", "key": "text)" + std::to_string(id % 100) + R"(", "plv": )" + std::to_string(plv) + extra +
           R"(, "lv": [)" + levels + "]}";
}

// The fixture's foods 1000, 1004 and 1005; only 1000 can rise, through the entries given, and it wins the
// recommendation's ties.
std::string foodsWith(const std::vector<std::string>& entries) {
    return table(
        {row("Food", 1000, entries, R"(, "did": 2003, "ct": 2, "wt": 0, "img": [{"pic": "dp54.png"}])", 0),
         row("Food", 1004, {entry(R"("sp": 4)")}, R"(, "did": 2002, "ct": 1, "img": [{"pic": "dp90.png"}])"),
         row("Food", 1005, {entry(R"("sp": 4)")},
             R"(, "did": 2004, "ct": 2, "img": [{"pic": "dp91.png"}])")});
}

// Adds to the material tab fixture what the panel needs: decoration tables with a timed upgrade,
// lookups inside a single attribute row, and a tick that keeps clock and game time in step.
class UpgradePanelTest : public MaterialTabTest {
protected:
    // Registers a layout for the picture of food 1000, holding a node that the food price test
    // later looks for below "Material_Node". The base set-up runs first.
    void SetUp() override {
        MaterialTabTest::SetUp();
        LayoutBuilder picture("1/Food1000/1.csb");
        picture.node("FoodPicture1");
        picture.registerLayout();
        GlobalSchedule::shareGlobalSchedule();
    }

    // Decorations with a timed upgrade: 10001 from level 0 to 1 takes 600 s, and 30 diamonds finish it
    // all; 10002 has one level. Before the game starts.
    void useDecorations() {
        // An entry carries the cost of reaching its own level: the 100 gold, 600 s and 30 diamonds
        // of going from 0 to 1 stand in entry 1, not in entry 0.
        setTable("adorn",
                 table({row("Deco", 10001,
                            {entry(R"("cwt": 0)"),
                             entry(R"("cwt": 1, "pt": 600, "upd": 30, "sg": 100, "sd": 0, "exp": 5)"),
                             entry(R"("cwt": 2, "pt": 900, "upd": 40, "sg": 200)")}),
                        row("Deco", 10002, {entry(R"("cwt": 1)")})}));
    }
    // The decoration tab with both at level 0 (no recommendation: the lowest is at its top), 1000 gold and
    // 100 diamonds; 10001 is selected.
    GameShopMenu* openOnDecorations(const std::function<void(GlobalData*)>& prepare = nullptr) {
        // "prepare" runs after the default levels and balances, so a test can override them or put
        // an upgrade into the save before the screen opens. If the screen does not open, the null
        // is handed back without a tap and the caller's ASSERT_NE reports it.
        GameShopMenu* screen = openAfter([&prepare](GlobalData* s) {
            setLevel("interior", 10001, 0);
            setLevel("interior", 10002, 0);
            s->getPlayerData()["glod"] = 1000;
            s->getPlayerData()["diamond"] = 100;
            if (prepare) prepare(s);
        });
        if (screen) tapTab(4);
        return screen;
    }
    // The live save row of decoration 10001, looked up anew at each call, so it is still right
    // after a test has restarted the game. It dereferences the result, so the row must exist.
    static VariantMap& floor() { return *store()->getInteriorDatabyid(1, 10001); }
    LoadingBar* bar() const { return menuWidget<LoadingBar>("UpGrade_LoadingBar"); }

    Button* upgradeButton() const { return menuWidget<Button>("UpGrate_Button"); }
    void tapUpgrade() { tapNode(upgradeButton()); }
    // Below "Attirbute_Panel" or "AttirbutePercent_Panel": the row and one of its widgets.
    Node* rowWidget(const std::string& row, const std::string& name) const {
        // The search starts at the row because names such as "Cur_Label" and "Icon_Image" occur in
        // several rows; a search from the menu could return another row's widget.
        Node* node = inMenu(row);
        return node ? findNode(name, node) : nullptr;
    }
    std::string rowDigits(const std::string& row, const std::string& name) const {
        auto* label = dynamic_cast<TextAtlas*>(rowWidget(row, name));
        return label ? label->getString() : "<none>";
    }
    bool rowShown(const std::string& row, const std::string& name) const {
        Node* node = rowWidget(row, name);
        if (!node) return false;
        // A node's own flag is not enough: a visible label below a hidden row is not on the
        // screen, so each ancestor has to be visible too.
        for (Node* up = node; up; up = up->getParent())
            if (!up->isVisible()) return false;
        return true;
    }
    // Counts the requests in the audio log, which covers more than the last tap, so tests with
    // earlier sounds compare against a count taken before. The added "." ends the name: without it
    // "voice/Tap_Button" would also count "voice/Tap_Button_Warning".
    static int plays(const std::string& sound) {
        int count = 0;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "play" && call.file.find(sound + ".") != std::string::npos) ++count;
        return count;
    }
    // The blocks of a decoration row: "S65" held, "S63" added, "-" hidden.
    std::string blocks(int rowNumber) const {
        // The result has nine characters, one for each block from left to right, so a test
        // compares the whole row at once. A visible block with neither of the two known pictures
        // gives "?", which no expectation contains.
        std::string look;
        for (int j = 1; j <= 9; ++j) {
            auto* block = dynamic_cast<ImageView*>(
                rowWidget("Attributepercent" + std::to_string(rowNumber), "Block_Image" + std::to_string(j)));
            if (!block || !block->isVisible()) {
                look += "-";
                continue;
            }
            look += block->getPictureName() == shopPicture("S65.png")   ? "H"
                    : block->getPictureName() == shopPicture("S63.png") ? "A"
                                                                        : "?";
        }
        return look;
    }
    int statistic(int subtype) const {
        // The count of upgrades done so far, by kind: the tests use subtype 0 for foods, 1 for
        // machines and 2 for decorations.
        return store()->getAchieveValuebyIdandType(1, subtype)->at("value").asInt();
    }
    // One second of the game: the clock moves on, and the one-second tick refreshes the screen and then runs
    // the save store's per-second update.
    void second(int clockSeconds = 1) {
        // The clock must move before the step, or the tick would still work with the old time.
        // However far the clock jumps, the game runs one second, so second(300) shows a single
        // tick that finds 300 s gone.
        DeviceClock::advance(clockSeconds);
        stepSeconds(1.0f);
    }
};

// Runs the same panel through a rise, a fall, no change and the top level. The mark is the next
// level's "sp" minus the current one: 15 - 12 gives "+3", 10 - 12 gives "-2".
TEST_F(UpgradePanelTest, TheFoodPriceRowShowsItsValueAndTheNextLevelsChangeMark) {
    struct PriceCase {
        const char* name;
        int next;  // "sp" of level 1; -1: no level 1
        const char* change;
        bool flipped;
    };
    const PriceCase cases[] = {
        {"a rise", 15, "+3", false},
        {"a fall", 10, "-2", true},
        {"no change", 12, "", false},
        {"at the top", -1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> levels = {entry(R"("sp": 12, "sg": 0, "sd": 0, "exp": 0)")};
        // Without this second entry level 0 is the top, which is the case that must hide price,
        // experience and recommendation.
        if (c.next >= 0)
            levels.push_back(
                entry(R"("sp": )" + std::to_string(c.next) + R"(, "sg": 120, "sd": 0, "exp": 7)"));
        setTable("food", foodsWith(levels));
        // The table differs from case to case, so the game is set up again before the screen opens
        // on it.
        reinstallGame();
        ASSERT_NE(openAfter([](GlobalData*) {
                      setLevel("food", 1000, 0);
                      setLevel("food", 1004, 0);
                      setLevel("food", 1005, 0);
                  }),
                  nullptr);
        EXPECT_TRUE(shown("Attribute1"));
        EXPECT_FALSE(shown("Attribute2"));
        EXPECT_FALSE(shown("Attribute3"));
        EXPECT_FALSE(shown("AttirbutePercent_Panel"));
        EXPECT_FALSE(shown("UpGradeBg_Image"));
        EXPECT_EQ(rowDigits("Attribute1", "Cur_Label"), "12");
        EXPECT_EQ(picture(rowWidget("Attribute1", "Icon_Image")), shopPicture("S121.png"));
        // An empty text in the table stands for no mark at all: label, colour and arrow must then
        // be hidden together, rather than showing a zero.
        const bool marked = *c.change != '\0';
        EXPECT_EQ(rowShown("Attribute1", "Change_Label"), marked);
        EXPECT_EQ(rowShown("Attribute1", "Color_Image"), marked);
        EXPECT_EQ(rowShown("Attribute1", "Flag_Image"), marked);
        if (marked) {
            EXPECT_EQ(rowDigits("Attribute1", "Change_Label"), c.change);
            // One arrow picture serves both directions; a fall shows it upside down.
            EXPECT_EQ(rowWidget("Attribute1", "Flag_Image")->isFlippedY(), c.flipped);
        }
        // The item's picture for its level, the recommendation's mark.
        Node* pictureNode = inMenu("Material_Node");
        ASSERT_EQ(pictureNode->getChildrenCount(), 1u);
        EXPECT_NE(findNode("FoodPicture1", pictureNode), nullptr);
        EXPECT_EQ(shown("Recommend_Image"), c.next >= 0);
        // Price and experience of the next level; none at the top.
        EXPECT_EQ(shown("Consume_Panel"), c.next >= 0);
        EXPECT_EQ(shown("ExpBg_Image"), c.next >= 0);
        // At the top there is no next entry to take a price from, so the checks below have nothing
        // to read.
        if (c.next < 0) continue;
        EXPECT_TRUE(shown("Gold_Image"));
        EXPECT_TRUE(shown("GoldNum_Label"));
        EXPECT_FALSE(shown("Diamond_Image"));  // "sd" 0
        EXPECT_FALSE(shown("DiamondNum_Label"));
        EXPECT_EQ(digits("GoldNum_Label"), "120");
        EXPECT_EQ(digits("ExpNum_Label"), "7");
        auto* caption = menuWidget<TextBMFont>("UpGrate_Label");
        // Place and size of the caption while no upgrade is running. The countdown test checks the
        // other pair, (100, 34.5) at scale 0.7.
        EXPECT_EQ(caption->getPosition(), Vec2(91.5f, 34.5f));
        EXPECT_FLOAT_EQ(caption->getScale(), 1.0f);
    }
}

// A machine fills two rows, "time" and "num", each with its own change mark, and the third row
// stays hidden. The price has both currencies here, so both icons show, unlike the food case whose
// "sd" is 0.
TEST_F(UpgradePanelTest, AMachineShowsItsTimeAndSlotRowsAndNeverAThird) {
    ASSERT_NE(openAfter([](GlobalData*) {
                  setLevel("equip", 2002, 0);  // "time" 0 -> 1, "num" 1 -> 2 for 800 gold and 3 diamonds
              }),
              nullptr);
    tapTab(3);
    EXPECT_EQ(rowDigits("Attribute1", "Cur_Label"), "0");
    EXPECT_EQ(rowDigits("Attribute1", "Change_Label"), "+1");
    EXPECT_EQ(picture(rowWidget("Attribute1", "Icon_Image")), shopPicture("S68.png"));
    EXPECT_EQ(rowDigits("Attribute2", "Cur_Label"), "1");
    EXPECT_EQ(rowDigits("Attribute2", "Change_Label"), "+1");
    EXPECT_EQ(picture(rowWidget("Attribute2", "Icon_Image")), shopPicture("S86.png"));
    EXPECT_TRUE(shown("Attribute2"));
    EXPECT_FALSE(shown("Attribute3"));
    EXPECT_EQ(digits("GoldNum_Label"), "800");
    EXPECT_EQ(digits("DiamondNum_Label"), "3");
    EXPECT_TRUE(shown("Gold_Image"));
    EXPECT_TRUE(shown("Diamond_Image"));
}

// Totals run over the restaurant's decorations, while the added part comes from the selected one
// alone. For "cwt", 10001 at level 1 gives 3 and 10002 gives 1, so 4 blocks are held; the next
// level's 5 replaces the 3 and adds 2.
TEST_F(UpgradePanelTest, DecorationRowsShowTheRestaurantsTotalsAndWhatTheNextLevelAdds) {
    setTable("adorn",
             table({row("Deco", 10001,
                        {entry(R"("cwt": 0, "tu": 0, "ttu": 0)"), entry(R"("cwt": 3, "tu": 0.5, "ttu": 12)"),
                         entry(R"("cwt": 5, "tu": 0.5, "ttu": 12, "pt": 600, "upd": 30, "sg": 100)")}),
                    row("Deco", 10002, {entry(R"("cwt": 1, "tu": 0, "ttu": 0)")})}));
    ASSERT_NE(openAfter([](GlobalData*) {
                  setLevel("interior", 10001, 1);
                  setLevel("interior", 10002, 0);  // lowest, at its top: no recommendation
              }),
              nullptr);
    tapTab(4);
    EXPECT_TRUE(shown("AttirbutePercent_Panel"));
    EXPECT_FALSE(shown("Attirbute_Panel"));
    EXPECT_EQ(blocks(1), "HHHHAA---");  // 3 + 1 held, 5 - 3 added
    // "tu" and "ttu" are the same at levels 1 and 2 of 10001, so neither this row nor the next has
    // an added block.
    EXPECT_EQ(blocks(2), "H--------");  // half a second held
    EXPECT_EQ(blocks(3), "HHHHHHHHH");  // twelve shows nine
    const char* icons[] = {"S68.png", "S69.png", "S68.png"};
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(picture(rowWidget("Attributepercent" + std::to_string(k), "Icon_Image")),
                  shopPicture(icons[k - 1]));
    Node* pictureNode = inMenu("Material_Node");
    ASSERT_EQ(pictureNode->getChildrenCount(), 1u);
    EXPECT_EQ(picture(pictureNode->getChildren().front()), "AllRes/Picture/Material/Deco10001.png");
    EXPECT_FALSE(shown("Recommend_Image"));
    // Idle: the experience box and the start button.
    EXPECT_TRUE(shown("ExpBg_Image"));
    EXPECT_FALSE(shown("UpGradeBg_Image"));
    EXPECT_FALSE(shown("Rocket_Image"));
    EXPECT_EQ(digits("GoldNum_Label"), "100");
}

// The price is 120 gold against a balance of 100. The refusal must come before anything is
// changed: level, gold, experience and statistic keep their old values, and the upgrade sound is
// not played.
TEST_F(UpgradePanelTest, APurchaseThePlayerCannotPayShrinksTheScreenWithTheWarningAndStoresNothing) {
    setTable("food", foodsWith({entry(R"("sp": 12)"), entry(R"("sp": 15, "sg": 120, "exp": 7)")}));
    ASSERT_NE(openAfter([](GlobalData* s) {
                  setLevel("food", 1000, 0);
                  s->getPlayerData()["glod"] = 100;
              }),
              nullptr);
    const int warnings = plays("voice/Tap_Button_Warning");
    // The event log already holds what opening the screen posted, so only the part from this index
    // on belongs to the tap.
    const size_t before = events().size();
    tapUpgrade();
    EXPECT_EQ(std::count(events().begin() + static_cast<long>(before), events().end(), "Event_GoChargeTip"),
              1);
    EXPECT_TRUE(UiManager::isexistUI(kMoneyPrompt));
    EXPECT_EQ(plays("voice/Tap_Button_Warning"), warnings + 1);
    EXPECT_EQ(plays("voice/Ingredients_Lv_Up"), 0);
    // Gives the shrinking time to run; the panel is expected to be hidden only after it.
    stepSeconds(0.3f);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(store()->getFoodDatabyid(1, 1000)->at("materiallv").asInt(), 0);
    EXPECT_EQ(player().at("glod").asInt(), 100);
    EXPECT_EQ(player().at("curexp").asInt(), 0);
    EXPECT_EQ(statistic(0), 0);
}

// Follows one paid upgrade through each place it touches: 500 - 120 leaves 380 gold, 5 - 2 leaves
// 3 diamonds, and the level, statistic, sound, particles and panel change within the same tap.
TEST_F(UpgradePanelTest, AFoodLevelIsPaidSavedCountedAndShownWithABurst) {
    setTable("food", foodsWith({entry(R"("sp": 12)"), entry(R"("sp": 15, "sg": 120, "sd": 2, "exp": 7)")}));
    ASSERT_NE(openAfter([](GlobalData* s) {
                  setLevel("food", 1000, 0);
                  s->getPlayerData()["glod"] = 500;
                  s->getPlayerData()["diamond"] = 5;
              }),
              nullptr);
    EXPECT_TRUE(shown("Recommend_Image"));
    tapUpgrade();
    EXPECT_EQ(store()->getFoodDatabyid(1, 1000)->at("materiallv").asInt(), 1);
    EXPECT_EQ(player().at("glod").asInt(), 380);
    EXPECT_EQ(player().at("diamond").asInt(), 3);
    EXPECT_EQ(plays("voice/Ingredients_Lv_Up"), 1);
    EXPECT_EQ(statistic(0), 1);
    EXPECT_TRUE(menuWidget<ParticleSystem>("UpGrate_Particle")->isActive());
    // At the top now: no recommendation, no price.
    EXPECT_FALSE(shown("Recommend_Image"));
    EXPECT_FALSE(shown("Consume_Panel"));
    EXPECT_EQ(rowDigits("Attribute1", "Cur_Label"), "15");
    EXPECT_EQ(findNode("Dot_Image2", item(1000))->isVisible(), true);
    // The checks above read the store in memory; the queries below read the stored save, so
    // drain() has to come before them.
    drain();
    EXPECT_EQ(saveValue("select materiallv from fooddata where shopid = 1 and materialid = 1000"), "1");
    EXPECT_EQ(saveValue("select glod from userdata"), "380");
}

// The tutorial waits at two places, the choice of machine 2004 and its upgrade. Tapping another
// machine selects it but posts no key and leaves the list locked against scrolling; 2004 posts the
// next key and unlocks the list.
TEST_F(UpgradePanelTest, TheMachineTutorialMovesOnAtItsMachineAndAtItsUpgrade) {
    // Click steps over the whole screen: their overlays let every tap through.
    std::string substeps;
    // Joins six click steps, "Gt0_5_1" to "Gt0_5_6", with a comma before each one but the first.
    // Each rectangle is 1664 by 768.
    for (int n = 1; n <= 6; ++n)
        substeps +=
            (n > 1 ? ", " : "") + std::string(R"({"event": "Gt0_5_)") + std::to_string(n) +
            R"(", "type": 1, "rectx": 0, "recty": 0, "rectwidth": 1664, "rectheight": 768, "startx": 0, "starty": 0})";
    setTable("guide", R"([{"mainstep": 1, "sid": 0, "lv": 5, "substep": [)" + substeps + "]}]");
    // (The tutorial's conditions read "sg" and "sd" of its machine.)
    setTable(
        "facility",
        table({row("Machine", 2002, {entry(R"("num": 1)"), entry(R"("num": 2, "sg": 800)")}),
               row("Machine", 2005, {entry(R"("num": 1)"), entry(R"("num": 2, "sg": 800)")}),
               row("Machine", 2004,
                   {entry(R"("num": 2, "sg": 0, "sd": 0)"), entry(R"("num": 3, "sg": 800, "sd": 0)")})}));
    ASSERT_NE(openAfter([](GlobalData* s) {
                  for (int id : {2002, 2004, 2005}) setLevel("equip", id, 0);
                  s->getPlayerData()["glod"] = 5000;
                  // Not started by the screen with its overlay: the test plays the overlay's part.
                  (*s->getGuideDataById(0, 5))["status"] = 1;
              }),
              nullptr);
    store()->SetUpGuideStepData(0, 5);
    tapTab(3);
    ASSERT_TRUE(store()->isGuideEvent("Gt0_5_2"));
    ListView* machines = list();
    EXPECT_EQ(machines->getDirection(), ScrollDirection::None);
    // While the tutorial runs the first machine is selected; another than its machine moves nothing on.
    EXPECT_TRUE(findNode("Select_Image", item(2002))->isVisible());
    // Comparing the number of posted keys shows that the tap on 2005 posted nothing; the last key
    // alone could not tell a repeated key from none.
    const size_t keys = m_guideKeys.size();
    tapNode(item(2005));
    EXPECT_TRUE(findNode("Select_Image", item(2005))->isVisible());
    EXPECT_EQ(m_guideKeys.size(), keys);
    EXPECT_EQ(machines->getDirection(), ScrollDirection::None);
    tapNode(item(2004));
    EXPECT_EQ(m_guideKeys.back(), "Gt0_5_3");
    EXPECT_EQ(machines->getDirection(), ScrollDirection::Vertical);

    // The overlay's tap on the upgrade button's step stands the tutorial at "Gt0_5_4"; the upgrade then posts
    // "Gt0_5_5", and "Gt0_7_4" is not reached.
    std::string key = "Gt0_5_4";
    // The event carries a bare pointer to the characters of the key, so the string is a named
    // variable that lives past the dispatch.
    director()->getEventDispatcher()->dispatchCustomEvent("Event_UpdateGuideData", key.data());
    tapUpgrade();
    EXPECT_EQ(m_guideKeys.back(), "Gt0_5_5");
    EXPECT_EQ(store()->getEquipmentDatabyid(1, 2004)->at("materiallv").asInt(), 1);
    EXPECT_EQ(statistic(1), 1);
}

// The second tutorial uses the same tab and list but waits for machine 2003. Machine 2004, which
// moves the first tutorial on, must here be an ordinary selection, so the reaction depends on the
// current guide key and not on the machine alone.
TEST_F(UpgradePanelTest, TheSecondMachineTutorialMovesOnAtThePlatesAndNotAtTheFirstTutorialsMachine) {
    setTable("facility", table({row("Machine", 2002, {entry(R"("num": 1)")}),
                                row("Machine", 2003, {entry(R"("num": 2)")}),
                                row("Machine", 2004, {entry(R"("num": 2)")})}));
    ASSERT_NE(openAfter([](GlobalData*) {
                  for (int id : {2002, 2003, 2004}) setLevel("equip", id, 0);
              }),
              nullptr);
    // The tutorial's place is written straight into the store, here and again after the tab is
    // opened, since this test sets no guide table of its own.
    store()->guideEvent = "Gt0_7_1";
    tapTab(3);
    ASSERT_EQ(m_guideKeys.back(), "Gt0_7_2");
    store()->guideEvent = "Gt0_7_2";
    ListView* machines = list();
    ASSERT_EQ(machines->getDirection(), ScrollDirection::None);
    const size_t keys = m_guideKeys.size();
    tapNode(item(2004));
    EXPECT_TRUE(findNode("Select_Image", item(2004))->isVisible());
    EXPECT_EQ(m_guideKeys.size(), keys);
    EXPECT_EQ(machines->getDirection(), ScrollDirection::None);
    tapNode(item(2003));
    ASSERT_EQ(m_guideKeys.size(), keys + 1);
    EXPECT_EQ(m_guideKeys.back(), "Gt0_7_3");
    EXPECT_EQ(machines->getDirection(), ScrollDirection::Vertical);
}

// Takes a 600 s upgrade from its start to its end. Starting it takes the gold, counts it and
// stores the start time, but the level stays 0 until the wait is over. Meanwhile the panel shows
// the time left, the progress and the diamonds for finishing at once.
TEST_F(UpgradePanelTest, TheCountdownBarAndFinishingPriceFollowTheClockAndTheStoreFinishesIt) {
    useDecorations();
    ASSERT_NE(openOnDecorations(), nullptr);
    const int64_t start = DeviceClock::now();
    tapUpgrade();
    EXPECT_EQ(floor().at("interiorrebate").asInt(), 1);
    // The stored value is the moment of the start, not the time left, so the remainder can be
    // worked out from the clock at any later time.
    EXPECT_EQ(floor().at("interiortime").asString(), std::to_string(start));
    EXPECT_EQ(floor().at("materiallv").asInt(), 0);
    EXPECT_EQ(player().at("glod").asInt(), 900);
    EXPECT_EQ(plays("voice/Decoration_Lv_Up"), 1);
    EXPECT_EQ(statistic(2), 1);
    EXPECT_TRUE(shown("UpGradeBg_Image"));
    EXPECT_TRUE(shown("Rocket_Image"));
    EXPECT_FALSE(shown("ExpBg_Image"));
    auto* caption = menuWidget<TextBMFont>("UpGrate_Label");
    EXPECT_EQ(caption->getPosition(), Vec2(100.0f, 34.5f));
    EXPECT_FLOAT_EQ(caption->getScale(), 0.7f);
    EXPECT_FALSE(shown("Gold_Image"));
    EXPECT_TRUE(shown("Diamond_Image"));
    // At the start the whole wait is left, so finishing costs the full "upd" of 30.
    EXPECT_EQ(digits("DiamondNum_Label"), "30");

    struct Moment {
        int clockSeconds;
        const char* left;
        float percent;
        const char* price;
    };
    // The jumps add up to 300, 301 and 540 s of the 600. The price is 30 x time left / 600, so 60
    // s left cost 3. The bar shows whole percents with the fraction dropped: 301 of 600 is 50.17
    // and stays at 50.
    const Moment moments[] = {
        {300, "00:05:00", 50.0f, "15"},
        {1, "00:04:59", 50.0f, "15"},  // 14.95 rounded up
        {239, "00:01:00", 90.0f, "3"},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.left);
        second(m.clockSeconds);
        EXPECT_EQ(digits("LeftTime_Label"), m.left);
        EXPECT_FLOAT_EQ(bar()->getPercent(), m.percent);
        EXPECT_EQ(digits("DiamondNum_Label"), m.price);
    }
    drain();
    EXPECT_EQ(saveValue("select interiorrebate from interiordata where shopid = 1 and materialid = 10001"),
              "1");

    // The wait is over: the store's tick finishes it, the screen bursts and shows the next level's box.
    const size_t before = events().size();
    // These 60 s bring the total to exactly 600, so the end is reached when the time left is 0 and
    // not one second later.
    second(60);
    EXPECT_EQ(floor().at("materiallv").asInt(), 1);
    EXPECT_EQ(floor().at("interiorrebate").asInt(), 0);
    EXPECT_EQ(std::count(events().begin() + static_cast<long>(before), events().end(),
                         "Event_MaterialUpGradeUpdate"),
              1);
    EXPECT_TRUE(menuWidget<ParticleSystem>("UpGrate_Particle")->isActive());
    EXPECT_EQ(plays("voice/Lv_Up_Over"), 1);
    EXPECT_EQ(findNode("Dot_Image2", item(10001))->isVisible(), true);
    EXPECT_FALSE(shown("UpGradeBg_Image"));
    // Level 1 is reached, so the panel now offers level 2 with its 200 gold.
    EXPECT_EQ(digits("GoldNum_Label"), "200");
    EXPECT_EQ(statistic(2), 1);  // counted when it started
    drain();
    EXPECT_EQ(saveValue("select materiallv from interiordata where shopid = 1 and materialid = 10001"), "1");
    EXPECT_EQ(saveValue("select interiorrebate from interiordata where shopid = 1 and materialid = 10001"),
              "0");
}

// The remaining wait depends on the stored start time and not on a running timer. No shop screen
// is opened after the restart, so it is the store's own tick that finishes the upgrade.
TEST_F(UpgradePanelTest, ARunningUpgradeOutlivesTheProcessAndEndsByTheClock) {
    useDecorations();
    ASSERT_NE(openOnDecorations(), nullptr);
    tapUpgrade();
    ASSERT_EQ(floor().at("interiorrebate").asInt(), 1);
    // The shop's scene is replaced, and one step run, before the game stops, so that the screen is
    // not left standing on a store that is going away.
    director()->runWithScene(Scene::create());
    step();
    stopGame();
    startGame();
    ASSERT_EQ(floor().at("interiorrebate").asInt(), 1);
    // One second short of the 600, which pins the boundary from below; the next tick reaches it.
    second(599);
    EXPECT_EQ(floor().at("materiallv").asInt(), 0);
    second(1);
    EXPECT_EQ(floor().at("materiallv").asInt(), 1);
    EXPECT_EQ(floor().at("interiorrebate").asInt(), 0);
    drain();
    EXPECT_EQ(saveValue("select materiallv from interiordata where shopid = 1 and materialid = 10001"), "1");
}

// Half of the wait is left, so the price is 15 of the 30 diamonds and 100 - 15 leaves 85. The
// statistic stays at 1 because the upgrade was counted when it started.
TEST_F(UpgradePanelTest, FinishingNowCostsThePriceShownAndIsNotCountedAgain) {
    useDecorations();
    ASSERT_NE(openOnDecorations(), nullptr);
    tapUpgrade();
    second(300);
    ASSERT_EQ(digits("DiamondNum_Label"), "15");
    const int taps = plays("voice/Tap_Button");
    tapUpgrade();
    EXPECT_EQ(player().at("diamond").asInt(), 85);
    EXPECT_EQ(floor().at("materiallv").asInt(), 1);
    EXPECT_EQ(floor().at("interiorrebate").asInt(), 0);
    EXPECT_EQ(plays("voice/Tap_Button"), taps + 1);
    EXPECT_EQ(plays("voice/Lv_Up_Over"), 1);
    EXPECT_EQ(statistic(2), 1);
    // The store drops its entry on the next tick without a second level.
    second(600);
    EXPECT_EQ(floor().at("materiallv").asInt(), 1);
    EXPECT_TRUE(store()->pendingInteriorUpgrades.empty());
}

// With a start 700 s ago the time left would be -100 s and the price 30 x -100 / 600 = -5, so
// paying it would add diamonds. Both are held at 0, and the tap finishes the upgrade with the
// balance still at 100.
TEST_F(UpgradePanelTest, TheFinishingPriceIsZeroOnceTheWaitIsOverAndCreditsNothing) {
    useDecorations();
    ASSERT_NE(openOnDecorations([](GlobalData*) {
                  // Running and over, and not among the store's pending upgrades: only the screen sees it.
                  floor()["interiorrebate"] = 1;
                  GlobalData::setStoredMoment(floor(), "interiortime", DeviceClock::now() - 700);
              }),
              nullptr);
    second();
    EXPECT_EQ(digits("LeftTime_Label"), "00:00:00");
    EXPECT_EQ(digits("DiamondNum_Label"), "0");
    tapUpgrade();
    EXPECT_EQ(player().at("diamond").asInt(), 100);
    EXPECT_EQ(floor().at("materiallv").asInt(), 1);
    EXPECT_EQ(floor().at("interiorrebate").asInt(), 0);
}

// The same start is run as the seventh and as the eighth decoration upgrade; only the eighth sends
// a report to the host. In both, the guide event must be posted ahead of the user data event that
// the payment causes.
TEST_F(UpgradePanelTest, StartingMovesItsTutorialOnBeforePayingAndTheEighthReportsTheAttributionEvent) {
    useDecorations();
    setTable("guide", R"([{"mainstep": 1, "sid": 0, "lv": 3, "substep": [{"event": "Gt0_3_7", "type": 0},
        {"event": "Gt0_3_8", "type": 0}, {"event": "Gt0_3_9", "type": 0}]}])");
    struct CountCase {
        int counted;  // decoration upgrades counted before this one
        std::vector<std::vector<int>> reports;
    };
    for (const CountCase& c : {CountCase{6, {}}, CountCase{7, {{12}}}}) {
        SCOPED_TRACE(c.counted);
        // Each round needs a fresh game, since the first one leaves 10001 with an upgrade running.
        reinstallGame();
        ASSERT_NE(openOnDecorations([&c](GlobalData* s) {
                      (*s->getAchieveValuebyIdandType(1, 2))["value"] = c.counted;
                      s->SetUpGuideStepData(0, 3);
                  }),
                  nullptr);
        ASSERT_TRUE(store()->isGuideEvent("Gt0_3_7"));
        const size_t before = hostInts("AdjustRecordData").size();
        const size_t eventsBefore = events().size();
        tapUpgrade();
        // A copy of what the tap posted, so that both searches below run over one vector and their
        // iterators can be compared for order. A missing guide event would be end(), which is less
        // than nothing and fails the check.
        const std::vector<std::string> posted(events().begin() + static_cast<long>(eventsBefore),
                                              events().end());
        const auto guide = std::find(posted.begin(), posted.end(), "Event_UpdateGuideData");
        EXPECT_LT(guide, std::find(posted.begin(), posted.end(), "Event_UserDataUpdate"));
        EXPECT_EQ(m_guideKeys.back(), "Gt0_3_8");
        EXPECT_EQ(floor().at("interiorrebate").asInt(), 1);
        EXPECT_EQ(statistic(2), c.counted + 1);
        // The host's record also holds earlier calls, so only the entries added since "before" are
        // compared.
        const auto reports = hostInts("AdjustRecordData");
        EXPECT_EQ(std::vector<std::vector<int>>(reports.begin() + static_cast<long>(before), reports.end()),
                  c.reports);
    }
}

// Level -1 means not owned. The panel then shows what entry 0 costs, 50 gold and 2 experience, but
// no attributes and no picture, and the upgrade button is disabled.
TEST_F(UpgradePanelTest, AnItemNotOwnedShowsTheLevelZeroPriceAndAButtonThatBuysNothing) {
    setTable("food", foodsWith({entry(R"("sp": 12)"), entry(R"("sp": 15, "sg": 120, "exp": 7)")}));
    setTable("facility",
             table({row("Machine", 2002, {entry(R"("num": 1, "sg": 50, "exp": 2)"), entry(R"("num": 2)")}),
                    row("Machine", 2004, {entry(R"("num": 2)"), entry(R"("num": 3, "sg": 800)")})}));
    ASSERT_NE(openAfter([](GlobalData* s) {
                  setLevel("food", 1000, 0);
                  setLevel("equip", 2002, -1);  // the first machine: no recommendation, selected by default
                  setLevel("equip", 2004, 0);
                  s->getPlayerData()["glod"] = 5000;
              }),
              nullptr);
    ASSERT_TRUE(upgradeButton()->isEnabled());  // bound to the food's upgrade
    tapTab(3);
    EXPECT_TRUE(findNode("Select_Image", item(2002))->isVisible());
    EXPECT_EQ(digits("GoldNum_Label"), "50");
    EXPECT_EQ(digits("ExpNum_Label"), "2");
    EXPECT_FALSE(shown("Attirbute_Panel"));
    EXPECT_FALSE(shown("AttirbutePercent_Panel"));
    EXPECT_EQ(inMenu("Material_Node")->getChildrenCount(), 0u);
    // The button was last bound to food 1000, whose 120 gold are affordable with 5000. If that
    // binding survived the change of tab, the tap below would upgrade a food that is no longer
    // selected, so food and gold are checked too.
    EXPECT_FALSE(upgradeButton()->isEnabled());
    tapUpgrade();
    EXPECT_EQ(player().at("glod").asInt(), 5000);
    EXPECT_EQ(store()->getFoodDatabyid(1, 1000)->at("materiallv").asInt(), 0);
    EXPECT_EQ(store()->getEquipmentDatabyid(1, 2002)->at("materiallv").asInt(), -1);

    // An owned machine binds the button again.
    tapNode(item(2004));
    EXPECT_TRUE(upgradeButton()->isEnabled());
    tapUpgrade();
    EXPECT_EQ(store()->getEquipmentDatabyid(1, 2004)->at("materiallv").asInt(), 1);
}

// The rows are removed from the store's index, which is keyed by restaurant and then by item id as
// text. An item without a row appears locked, and the panel must hide its parts instead of reading
// a row that is not there.
TEST_F(UpgradePanelTest, ASelectionWithoutItsSaveRowShowsAnEmptyPanel) {
    ASSERT_NE(openAfter([](GlobalData* s) {
                  for (int id : {10001, 10002, 10003, 10004})
                      s->interiorDataIndex["1"].asMap().erase(std::to_string(id));
              }),
              nullptr);
    tapTab(4);
    EXPECT_TRUE(findNode("Lock_Image", item(10001))->isVisible());
    EXPECT_EQ(menuWidget<TextBMFont>("MaterialDescri_Label")->getString(), "");
    EXPECT_FALSE(shown("Consume_Panel"));
    EXPECT_FALSE(shown("ExpBg_Image"));
    EXPECT_FALSE(shown("AttirbutePercent_Panel"));
    EXPECT_FALSE(shown("Attirbute_Panel"));
    EXPECT_FALSE(shown("UpGradeBg_Image"));
    // The refresh of each second looks at the selected item as well, so it has to cope with the
    // missing row just like the first display.
    second();
    EXPECT_FALSE(shown("UpGradeBg_Image"));
}

}  // namespace
