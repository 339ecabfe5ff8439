/*
 * Follows the purchase of a restaurant from the dialog's labels and button to the payment, the
 * saved status, the announcement and the closing, over a running map. A test sets the player's
 * gold, diamonds and level, opens the dialog with a restaurant index and a status, then reads the
 * labels or taps a button. The index counts from 0 and the saved id from 1, so index 1 is
 * restaurant 2. The lookups search under the root that open() stores, so open() has to come first.
 */
#include <rapidjson/document.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/KeyCode.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "mainmap/MainScene.h"
#include "menu/UnLockShop.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

const char* const kUpGradePrompt = "UpGradePrompt/UpGradePrompt.csb";
// The dialog's test layout is 600 x 400.
const Vec2 kPayable(300.0f, 64.0f);
// A button that cannot be used also stands elsewhere, 120 to the left of the middle, so its
// position tells the two states apart as well.
const Vec2 kUnpayable(180.0f, 64.0f);

class UnLockShopTest : public testing_support::MainMapTest {
protected:
    void SetUp() override {
        MainMapTest::SetUp();
        // Texts of type "label" are written head + text + tail, so the lines can be read back.
        editTable("Language", [](rapidjson::Document& rows) {
            // Done before startGame(), so the game starts with the changed rows. SetString() keeps
            // a pointer to the literal instead of copying it, which needs no allocator and holds
            // because a literal lives as long as the program.
            for (auto& row : rows.GetArray()) {
                const std::string name = row["name"].GetString();
                if (name == "text23" || name == "text28" || name == "text988" || name == "text989" ||
                    name == "text990")
                    row["Type"].SetString("label");
            }
        });
        startGame();
        ASSERT_NE(enterMap(), nullptr);
    }

    void setPlayer(int gold, int diamonds, int level) {
        // The gold column is spelled "glod" in the save data, and player() is read with the same
        // key.
        setColumn("userdata", "glod", gold);
        setColumn("userdata", "diamond", diamonds);
        setColumn("userdata", "level", level);
    }
    // Over the map as the wheel opens it; the root of the dialog.
    Node* open(int index, int status) {
        m_root =
            UiManager::ShowUI(UnLockShop::kLayout, {Variant(index), Variant(status)}, CloseType::Tap, 2.0f);
        stepSeconds(0.3f);
        return m_root;
    }
    void closeAll() {
        // Closes one view a round. The half second lets the closing finish before the views are
        // counted again.
        while (UiManager::getUiCount() > 0) {
            UiManager::CloseUI(0.0f);
            stepSeconds(0.5f);
        }
    }
    // Searched from the dialog's root and not from the scene, so a map widget of the same name
    // cannot be found instead.
    Button* unlockButton() const { return find<Button>("Unlock_Button", m_root); }
    std::string textOf(const char* label) const { return find<TextBMFont>(label, m_root)->getString(); }
    static std::string text(const char* key) { return UiManager::getStrByKey(key); }
    std::string savedStatus(int shop) {
        // Status writes are queued; without drain() the query could still read the old value.
        drain();
        return saveValue("select shopstatus from shopdata where shopid = " + std::to_string(shop));
    }

    // Set by open() and not cleared by closeAll(), so the helpers that use it are for the time the
    // dialog is open.
    Node* m_root = nullptr;
};

TEST_F(UnLockShopTest, TheButtonAnswersOnlyWhenThePlayerCanPayAndReachesTheLevel) {
    // Restaurant 2 (index 1) costs 5000 gold and 50 diamonds and opens at level 3.
    struct Case {
        const char* what;
        int gold, diamonds, level;
        bool payable;
    };
    // The limits are inclusive: exactly 5000 gold, 50 diamonds and level 3 is enough. Each further
    // case is short by one in a single value, so each condition is shown to block on its own.
    const Case cases[] = {
        {"exactly the price and the level", 5000, 50, 3, true},
        {"one diamond short", 5000, 49, 3, false},
        {"one gold short", 4999, 50, 3, false},
        {"a level short", 5000, 50, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayer(c.gold, c.diamonds, c.level);
        ASSERT_NE(open(1, 1), nullptr);
        EXPECT_EQ(unlockButton()->isEnabled(), c.payable);
        EXPECT_EQ(unlockButton()->getPosition(), c.payable ? kPayable : kUnpayable);
        EXPECT_EQ(textOf("Condition_Label"), text("text988") + ":");
        EXPECT_EQ(textOf("Level_Label"), text("text23") + ":Lv3 ");
        EXPECT_EQ(textOf("Gold_Label"), text("text989") + ":5000 ");
        EXPECT_EQ(textOf("Diamond_Label"), text("text990") + ":50 ");
        EXPECT_EQ(textOf("Unlock_FontLabel"), text("text28"));
        ImageView* preview = find<ImageView>("ShopPreview_Image", m_root);
        EXPECT_EQ(preview->getPictureName(), "AllRes/Picture/ShopPreview/S325.png");
        EXPECT_EQ(preview->getPictureSource(), PictureSource::File);
        closeAll();
    }
}

TEST_F(UnLockShopTest, TheStatusValueChangesNothingAndNoUnlockLevelNeverHoldsTheButtonBack) {
    // Far more than enough money at level 1, so only the level can hold the button back.
    setPlayer(100000, 1000, 1);
    ASSERT_NE(open(4, 1), nullptr);
    const std::vector<std::string> shown = {textOf("Level_Label"), textOf("Gold_Label"),
                                            textOf("Diamond_Label")};
    const bool enabled = unlockButton()->isEnabled();
    closeAll();
    ASSERT_NE(open(4, 2), nullptr);
    EXPECT_EQ(
        (std::vector<std::string>{textOf("Level_Label"), textOf("Gold_Label"), textOf("Diamond_Label")}),
        shown);
    EXPECT_EQ(unlockButton()->isEnabled(), enabled);
    EXPECT_FALSE(enabled) << "restaurant 5 opens at level 9";
    closeAll();

    // Restaurant 13 (index 12) has no unlock level; it has no preview either, which shows none and is logged.
    ASSERT_NE(open(12, 1), nullptr);
    // The missing unlock level is -1 in the data: even a level 1 player gets the button, and the
    // label prints the -1 as it is.
    EXPECT_TRUE(unlockButton()->isEnabled());
    EXPECT_EQ(textOf("Level_Label"), text("text23") + ":Lv-1 ");
    EXPECT_FALSE(find<ImageView>("ShopPreview_Image", m_root)->hasPicture());
    EXPECT_TRUE(logged("restaurant 12 has no preview picture"));
}

TEST_F(UnLockShopTest, UnlockingPaysSavesTheRestaurantOpenAnnouncesItAndCloses) {
    // The price leaves 1000 gold and 10 diamonds. Unlocking gives 100 experience, and 0 + 100
    // stays below 220, so no level-up comes between the payment and the closing.
    setPlayer(6000, 60, 3);
    setColumn("userdata", "curexp", 0);
    setColumn("userdata", "maxexp", 220);
    // A reference to the recorder's list, taken before the tap; events that arrive later show up
    // in it.
    std::vector<int>& unlocked = recordInts("Event_UnLockShop");
    ASSERT_NE(open(1, 1), nullptr);
    const int sounds = soundsPlayed("voice/Tap_Button");
    tapWidget("Unlock_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds + 1);
    // The event carries the index, 1, while the save below is asked for the id, 2.
    EXPECT_EQ(unlocked, std::vector<int>{1});
    EXPECT_EQ(player().at("glod").asInt(), 1000);
    EXPECT_EQ(player().at("diamond").asInt(), 10);
    EXPECT_EQ(player().at("curexp").asInt(), 100);
    EXPECT_EQ(savedStatus(2), "0");
    // The map opened the first chapter and shows the restaurant open.
    EXPECT_EQ(store()->getChapterDatabyid(2, 1)->at("starlv").asInt(), 0);
    EXPECT_EQ(building(1)->getCurrent(0)->getAnimationName(), "jiesuo");
    stepSeconds(0.5f);
    EXPECT_TRUE(openViews().empty());
}

TEST_F(UnLockShopTest, WithALevelUpTheDialogWaitsUnderThePromptUntilThePromptHasClosed) {
    setPlayer(6000, 60, 3);
    // 200 + 100 passes the 220 needed, so this purchase lifts the player from level 3 to 4 and
    // brings up the prompt.
    setColumn("userdata", "curexp", 200);
    setColumn("userdata", "maxexp", 220);
    ASSERT_NE(open(1, 1), nullptr);
    tapWidget("Unlock_Button");
    EXPECT_EQ(player().at("level").asInt(), 4);
    // Already saved while the dialog is still open: the save does not wait for the prompt.
    EXPECT_EQ(savedStatus(2), "0");
    stepSeconds(1.0f);
    // The dialog is listed first, with the prompt above it. Without a level-up it would have
    // closed by now.
    EXPECT_EQ(openPaths(), (std::vector<std::string>{UnLockShop::kLayout, kUpGradePrompt}));
    // The prompt closes by itself once the ribbon has left, then the dialog follows.
    stepSeconds(5.4f);
    EXPECT_EQ(eventCount("Event_UpGradeClose"), 1);
    stepSeconds(0.5f);
    EXPECT_TRUE(openViews().empty());
}

TEST_F(UnLockShopTest, ARefusedPaymentOffersTheShopAndLeavesEverythingAsItWas) {
    setPlayer(6000, 60, 3);
    ASSERT_NE(open(1, 1), nullptr);
    ASSERT_TRUE(unlockButton()->isEnabled());
    // Spent elsewhere while the dialog was open.
    setColumn("userdata", "diamond", 10);
    std::vector<int>& charge = recordInts("Event_GoChargeTip");
    tapWidget("Unlock_Button");
    EXPECT_EQ(charge, std::vector<int>{1});
    EXPECT_EQ(eventCount("Event_UnLockShop"), 0);
    // The gold alone would have been enough, yet none is taken: the payment happens whole or not
    // at all.
    EXPECT_EQ(player().at("glod").asInt(), 6000);
    EXPECT_EQ(store()->getShopDatabyid(2)->at("shopstatus").asInt(), 2);
    stepSeconds(0.5f);
    EXPECT_TRUE(UiManager::isexistUI(UnLockShop::kLayout));
}

TEST_F(UnLockShopTest, AnotherIndexOrTheBackKeyLeavesItOpenAndItsCloseButtonClosesIt) {
    ASSERT_NE(open(1, 2), nullptr);
    // The dialog is open for index 1, so the unlocking of index 5 is not its signal to close.
    StateEvents::post("Event_UnLockShop", 5);
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(0.5f);
    EXPECT_TRUE(UiManager::isexistUI(UnLockShop::kLayout));

    const int sounds = soundsPlayed("voice/Tap_Button");
    tapWidget("Close_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds + 1);
    stepSeconds(0.5f);
    EXPECT_TRUE(openViews().empty());
}

TEST_F(UnLockShopTest, TooFewValuesOrAnIndexBeyondTheGroupAreTheListsRangeError) {
    // The status changes nothing in what is shown, yet it must be passed: a list with the index
    // alone throws.
    EXPECT_THROW(UiManager::createUi(UnLockShop::kLayout, {Variant(1)}), std::out_of_range);
    EXPECT_THROW(UiManager::createUi(UnLockShop::kLayout, {Variant(14), Variant(1)}), std::out_of_range);
}

}  // namespace
