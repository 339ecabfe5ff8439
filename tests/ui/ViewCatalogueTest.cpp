/*
 * Checks the catalogue by which UiManager turns a key into a view: which class and layout file
 * belong to it, how many values it reads and which events it posts on closing. createUi builds a
 * root node that carries the layout under its file name and the view under a fixed name, without
 * showing it. ShowUI also puts it on the root layer and counts it as open, and CloseUI ends it.
 * Tests on closing empty the recorded events once the view is open, so that only those of the
 * closing are compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "events/christmas/ChmSettlementView.h"
#include "events/thanksgiving/ThanksSettlementView.h"
#include "screens/LayoutView.h"
#include "screens/UpGradePrompt.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using ViewCatalogueTest = GameViewTest;

// Enough values for any view.
ViewArgs zeros(int count = 8) {
    // Round brackets are needed here: ViewArgs also takes a braced list of values, as the cases
    // below use it, and braces would ask for a list instead of a number of equal values.
    return ViewArgs(static_cast<size_t>(count), Variant(0));
}

// Gives null both for a null root and for a root without a view, so the callers check the result
// before they use it.
BaseView* viewUnder(Node* root) {
    return root ? root->getChildByName<BaseView*>(BaseView::kViewName) : nullptr;
}

TEST_F(ViewCatalogueTest, EveryKeyBuildsItsViewClassOnTheFileThatClassLoads) {
    // The class name is written out because it does not always follow from the key:
    // "Evaluate/Evaluate.csb" builds "Evalute", and "Recipes/RecipesView.csb" builds "Recipes".
    // The file is given only for the two keys whose layout has another name, the Christmas
    // activity prompt and the fail recharge pack.
    struct Entry {
        const char* key;
        const char* viewClass;
        const char* file;  // empty: the key
    };
    const Entry entries[] = {
        {"GameShopMenu/GameShopMenu.csb", "GameShopMenu", ""},
        {"PauseView/PauseView.csb", "PauseView", ""},
        {"SettlementView/SettlementView.csb", "SettlementView", ""},
        {"TargetPrompt/TargetPrompt.csb", "TargetPrompt", ""},
        {"TipPrompt/TipPrompt.csb", "TipPrompt", ""},
        {"UpGradePrompt/UpGradePrompt.csb", "UpGradePrompt", ""},
        {"ShopMenu/ShopMenu.csb", "ShopMenu", ""},
        {"UnLockShop/UnLockShop.csb", "UnLockShop", ""},
        {"UnlockView/UnlockView.csb", "UnlockView", ""},
        {"CornPauseView/CornPauseView.csb", "CornPauseView", ""},
        {"CornSettlementView/CornSettlementView.csb", "CornSettlementView", ""},
        {"ThanksGiving/ThanksActivityPrompt.csb", "ThanksActivityPrompt", ""},
        {"ThanksGiving/ThanksCornPrompt.csb", "ThanksCornPrompt", ""},
        {"ThanksGiving/ThanksGamePrompt.csb", "ThanksGamePrompt", ""},
        {"ThanksPauseView/ThanksPauseView.csb", "ThanksPauseView", ""},
        {"ThanksSettlementView/ThanksSettlementView.csb", "ThanksSettlementView", ""},
        {"ThanksTargetPrompt/ThanksTargetPrompt.csb", "ThanksTargetPrompt", ""},
        {"ChmPauseView/ChmPauseView.csb", "ChmPauseView", ""},
        {"ChmSettlementView/ChmSettlementView.csb", "ChmSettlementView", ""},
        {"Christmas/ChmActicityPrompt.csb", "ChmActivityPrompt", "Christmas/ChmActivityPrompt.csb"},
        {"Christmas/ChmGamePrompt.csb", "ChmGamePrompt", ""},
        {"ChristmasPrizeView/ChristmasPrizeView.csb", "ChristmasPrizeView", ""},
        {"NYPrizePrompt/NYPrizePrompt.csb", "NYPrizePrompt", ""},
        {"NYSignView/NYSignView.csb", "NYSignView", ""},
        {"NewYear/NYActivityPrizeView.csb", "NYActivityPrizeView", ""},
        {"NewYear/NYActivityPrompt.csb", "NYActivityPrompt", ""},
        {"NewYear/NYDescribe.csb", "NYDescribe", ""},
        {"NewYear/NYGameDescribe.csb", "NYGameDescribe", ""},
        {"NewYear/NYOpenPrizeView.csb", "NYOpenPrizeView", ""},
        {"NewYear/NYPrizeView.csb", "NYPrizeView", ""},
        {"AboutUs/AboutUs.csb", "AboutUs", ""},
        {"Achieve/AchieveView.csb", "AchieveView", ""},
        {"DailyTask/DailyPrizeView.csb", "DailyPrizeView", ""},
        {"DailyTask/DailyTask.csb", "DailyTask", ""},
        {"Evaluate/Evaluate.csb", "Evalute", ""},
        {"ExchangeCenter/ExchangeCenter.csb", "ExchangeCenter", ""},
        {"ExitPrompt/ExitPrompt.csb", "ExitPrompt", ""},
        {"RealNamePrize/RealNamePrize.csb", "RealNamePrize", ""},
        {"RealNameTip/RealNameTip.csb", "RealNameTip", ""},
        {"Recipes/RecipesView.csb", "Recipes", ""},
        {"SetView/SetView.csb", "SetView", ""},
        {"SignView/SignView.csb", "SignView", ""},
        {"CommonActivity/CommonActivity.csb", "CommonActivity", ""},
        {"CommonActivity/SprintView.csb", "SprintView", ""},
        {"CommonPrizeView/CommonPrizeView.csb", "CommonPrizeView", ""},
        {"DouPrizeView/DouPrizeView.csb", "DouPrizeView", ""},
        {"OneArmBandit/OneArmBandit.csb", "OneArmBandit", ""},
        {"OneArmBandit/PrizeDescribe.csb", "PrizeDescribe", ""},
        {"OneArmBandit/PrizeView.csb", "PrizeView", ""},
        {"SettlementView/PrizeBoxView.csb", "PrizeBoxView", ""},
        {"ChargeShop/ChargeShopView.csb", "ChargeShopView", ""},
        {"DailyRechargePack/DailyRechargePack.csb", "DailyRechargePack", ""},
        {"FailRechargePack/FailRechargePack.csb", "FailRechargePack",
         "FailRechargePack/FailRechargePack1.csb"},
        {"FirstRechargePack/FirstRechargePack.csb", "FirstRechargePack", ""},
        {"GoChargeShopPrompt/GoChargeShopPrompt.csb", "GoChargeShopPrompt", ""},
        {"OneYuan/OneYuan.csb", "OneYuan", ""},
        {"PigDesView/PigDesView.csb", "PigDesView", ""},
        {"PigView/PigView.csb", "PigView", ""},
        {"PreferentialRechargePack/PreferentialRechargePack.csb", "PreferentialRechargePack", ""},
        {"SettlementView/ShowInterstitialPrompt.csb", "ShowInterstitialPrompt", ""},
        {"VideoView/VideoView.csb", "VideoView", ""},
    };
    // A row lost from or added to the list by accident shows up here; whoever adds a view raises
    // the number with it.
    EXPECT_EQ(std::size(entries), 61u);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.key);
        // The prize pop-up reads prize maps; the others take zeros.
        const bool prizes = std::string(e.key) == "CommonPrizeView/CommonPrizeView.csb";
        Node* root = UiManager::createUi(e.key, prizes ? PrizeEntry::listOf(100, 0) : zeros());
        ASSERT_NE(root, nullptr);
        BaseView* view = viewUnder(root);
        ASSERT_NE(view, nullptr);
        // The description stands for the class name, so the test tells the classes apart without
        // including all their headers.
        EXPECT_EQ(view->getDescription(), e.viewClass);
        EXPECT_NE(root->getChildByName(*e.file ? e.file : e.key), nullptr);
    }
}

TEST_F(ViewCatalogueTest, KeysAreExact) {
    // A key is compared byte by byte: other letter case, a trailing space or a missing ending is
    // no match, and the result is null, not a near fit.
    const char* const notKeys[] = {
        "Christmas/ChmActivityPrompt.csb",  // the file that view loads, not its key
        "setview/SetView.csb",
        "SetView/SetView.csb ",
        "SetView/SetView",
        "",
    };
    for (const char* path : notKeys) {
        SCOPED_TRACE(path);
        EXPECT_EQ(UiManager::createUi(path, zeros()), nullptr);
    }
}

TEST_F(ViewCatalogueTest, ThreeViewsPickTheirLayoutByTheirFirstValue) {
    struct LayoutCase {
        const char* key;
        ViewArgs values;
        const char* file;
    };
    // For the pause and settlement views a first value of 1 selects the "_Ad" layout and 0 the
    // plain one. For the fail recharge pack 0 selects layout 1 and 1 selects layout 2. The
    // remaining values only have to be enough in number for the view to read.
    const LayoutCase cases[] = {
        {"PauseView/PauseView.csb", {Variant(0), Variant(true), Variant(4)}, "PauseView/PauseView.csb"},
        {"PauseView/PauseView.csb", {Variant(1), Variant(true), Variant(4)}, "PauseView/PauseView_Ad.csb"},
        {"SettlementView/SettlementView.csb", zeros(), "SettlementView/SettlementView.csb"},
        {"SettlementView/SettlementView.csb",
         {1, 1, 3, 10, 5, 200, 0, 0},
         "SettlementView/SettlementView_Ad.csb"},
        {"FailRechargePack/FailRechargePack.csb",
         {Variant(0), Variant(1)},
         "FailRechargePack/FailRechargePack1.csb"},
        {"FailRechargePack/FailRechargePack.csb",
         {Variant(1), Variant(1)},
         "FailRechargePack/FailRechargePack2.csb"},
        // The event result screens always show their plain layout.
        {"ThanksSettlementView/ThanksSettlementView.csb",
         {1, 1, 3, 10, 5, 200, 4},
         "ThanksSettlementView/ThanksSettlementView.csb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Node* root = UiManager::createUi(c.key, c.values);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->getChildByName(c.file), nullptr);
    }
}

// The view changes its first value from 1 to 0 for itself, which must not reach the caller's list.
// The last value, 6, is checked too, to show that the rest of the list arrives unchanged.
TEST_F(ViewCatalogueTest, EachViewWorksOnItsOwnCopyOfTheValues) {
    const ViewArgs values = {1, 1, 3, 10, 5, 200, 6};
    // Each class has its own getValues, so the view is tried against them one after the other. A
    // view of none of these classes, or a null one, gives an empty list, which the size check then
    // reports.
    auto valuesOf = [](BaseView* view) -> ViewArgs {
        if (auto* thanks = dynamic_cast<ThanksSettlementView*>(view)) return thanks->getValues();
        if (auto* christmas = dynamic_cast<ChmSettlementView*>(view)) return christmas->getValues();
        if (auto* stand = dynamic_cast<LayoutView*>(view)) return stand->getValues();
        return {};
    };
    for (const char* key :
         {"ThanksSettlementView/ThanksSettlementView.csb", "ChmSettlementView/ChmSettlementView.csb"}) {
        SCOPED_TRACE(key);
        Node* root = UiManager::ShowUI(key, values, CloseType::Code, 2.0f);
        ASSERT_NE(root, nullptr);
        const ViewArgs kept = valuesOf(viewUnder(root));
        // Stops the test before the at() calls, which would throw on a shorter list.
        ASSERT_EQ(kept.size(), 7u);
        EXPECT_EQ(kept.at(0).asInt(), 0);
        EXPECT_EQ(kept.at(6).asInt(), 6);
    }
    // The list is shared by both rounds of the loop, so this covers the two views together.
    EXPECT_EQ(values.at(0).asInt(), 1);
}

TEST_F(ViewCatalogueTest, AViewGivenFewerValuesThanItReadsRaisesTheListsError) {
    struct ShapeCase {
        const char* key;
        int reads;
    };
    // The second column is the number of values the view reads while it is built. With one fewer,
    // the list's own out_of_range leaves createUi; with exactly that many the view comes up.
    // Whoever makes a view read one more value has to raise its number here and give the value at
    // every place that shows it.
    const ShapeCase cases[] = {
        {"TipPrompt/TipPrompt.csb", 1},
        {"TargetPrompt/TargetPrompt.csb", 2},
        {"PauseView/PauseView.csb", 3},
        {"UpGradePrompt/UpGradePrompt.csb", 3},
        {"SettlementView/SettlementView.csb", 8},
        {"ThanksSettlementView/ThanksSettlementView.csb", 7},
        {"DailyTask/DailyTask.csb", 1},
        {"CommonActivity/CommonActivity.csb", 1},
        {"CommonActivity/SprintView.csb", 0},
        {"NewYear/NYPrizeView.csb", 2},
        {"FailRechargePack/FailRechargePack.csb", 2},
        {"VideoView/VideoView.csb", 1},
        {"SetView/SetView.csb", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A view that reads nothing has no shorter list to try, and zeros(-1) would turn into an
        // enormous size in its cast.
        if (c.reads > 0) {
            EXPECT_THROW(UiManager::createUi(c.key, zeros(c.reads - 1)), std::out_of_range);
        }
        EXPECT_NE(UiManager::createUi(c.key, zeros(c.reads)), nullptr);
    }
}

TEST_F(ViewCatalogueTest, TheLevelUpPromptTakesTheUnlockedRestaurantOnlyWhenGivenOne) {
    struct PromptCase {
        ViewArgs values;
        int unlockShop;
    };
    // The fourth value is optional: with three the prompt reports -1, meaning no restaurant, and
    // with four it reports the one given.
    const PromptCase cases[] = {{{2, 100, 5}, -1}, {{2, 100, 5, 4}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.size());
        Node* root = UiManager::ShowUIWithEffect("UpGradePrompt/UpGradePrompt.csb", c.values,
                                                 CloseType::Timed, UiEffectType::HornRibbon, {Variant(0)});
        ASSERT_NE(root, nullptr);
        auto* prompt = dynamic_cast<UpGradePrompt*>(viewUnder(root));
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getLevel(), 2);
        EXPECT_EQ(prompt->getUnlockShop(), c.unlockShop);
        // Whatever was posted while opening is dropped, so the comparison below covers only the
        // closing, in its order.
        m_events.clear();
        stepSeconds(6.5f);  // it closes by itself, after the ribbon has left
        EXPECT_FALSE(UiManager::isexistUI("UpGradePrompt/UpGradePrompt.csb"));
        EXPECT_EQ(m_events, (std::vector<std::string>{"Event_UICloseShowAd", "Event_UpGradeClose"}));
        // The next case shows the same key again and should start on an empty layer.
        rootLayer()->removeAllChildren();
    }
}

TEST_F(ViewCatalogueTest, AViewWhoseLayoutIsMissingIsNotShown) {
    // The key is still in the catalogue, but its layout can no longer be loaded. Both ways of
    // making the view then return null, and ShowUI leaves nothing half done: no open view is
    // counted and no node stays on the root layer.
    LayoutLoader::getInstance()->unregisterLayout("SetView/SetView.csb");
    EXPECT_EQ(UiManager::createUi("SetView/SetView.csb", {}), nullptr);
    EXPECT_EQ(UiManager::ShowUI("SetView/SetView.csb", {}, CloseType::Code, 2.0f), nullptr);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(rootLayer()->getChildrenCount(), 0u);
}

// The ribbon hangs under the effect name and not the view name, so a search for the view never
// finds it. It is reached through its effect type only: its layout file is no key for createUi,
// and None or a number outside the types gives null.
TEST_F(ViewCatalogueTest, TheRibbonIsAnEffectOnly) {
    Node* ribbon = UiManager::createEffectUi(UiEffectType::HornRibbon, {Variant(1)});
    ASSERT_NE(ribbon, nullptr);
    ASSERT_NE(ribbon->getChildByName(BaseView::kEffectName), nullptr);
    EXPECT_EQ(ribbon->getChildByName(BaseView::kEffectName)->getDescription(), "HornRibbon");
    EXPECT_EQ(ribbon->getChildByName(BaseView::kViewName), nullptr);
    EXPECT_EQ(UiManager::createEffectUi(UiEffectType::None, {Variant(1)}), nullptr);
    EXPECT_EQ(UiManager::createEffectUi(static_cast<UiEffectType>(7), {Variant(1)}), nullptr);
    EXPECT_EQ(UiManager::createUi("UpGradePrompt/HornLayer.csb", {Variant(1)}), nullptr);
}

TEST_F(ViewCatalogueTest, ViewsPostTheirCloseEventsInOrderOnceClosed) {
    struct CloseCase {
        const char* key;
        ViewArgs values;
        std::vector<std::string> events;
    };
    const std::string ad = "Event_UICloseShowAd";
    // The order of the names counts, because the vectors are compared as a whole. An empty list
    // means that the view closes without posting anything. The daily recharge pack appears twice
    // since its first value decides: with 1 it also asks for the shop menu, with 0 it does not.
    const CloseCase cases[] = {
        {"TipPrompt/TipPrompt.csb", {Variant("text10")}, {ad}},
        {"TargetPrompt/TargetPrompt.csb", {1, 300}, {"Event_TargetPromptClose"}},
        {"PauseView/PauseView.csb", {Variant(0), Variant(true), Variant(3)}, {"Event_ResumeGame", ad}},
        {"SettlementView/SettlementView.csb", zeros(), {"Event_ChangeFinishMenuState"}},
        {"UpGradePrompt/UpGradePrompt.csb", {2, 100, 5, 0}, {ad, "Event_UpGradeClose"}},
        {"UnLockShop/UnLockShop.csb", {0, 1}, {}},
        {"UnlockView/UnlockView.csb", {1, 3}, {"Event_UnlockViewClose"}},
        {"CommonPrizeView/CommonPrizeView.csb", {}, {"Event_CloseCommonPrizeView"}},
        {"Recipes/RecipesView.csb", {4}, {"Event_ChangeFinishRecipesState"}},
        {"ChargeShop/ChargeShopView.csb", {1}, {ad, "Event_CloseCharge"}},
        {"DailyRechargePack/DailyRechargePack.csb", {1}, {ad, "Event_ShowShopMenu"}},
        {"DailyRechargePack/DailyRechargePack.csb", {0}, {ad}},
        {"FailRechargePack/FailRechargePack.csb", {0, 1}, {ad, "Event_ShowShopMenu"}},
        {"FirstRechargePack/FirstRechargePack.csb", {0, 1}, {ad}},
        {"GoChargeShopPrompt/GoChargeShopPrompt.csb", {1}, {}},
        {"Christmas/ChmActicityPrompt.csb", {}, {ad, "Event_ShowShopMenu"}},
        {"NYPrizePrompt/NYPrizePrompt.csb", {1}, {"Event_NYPrizePromptClose"}},
        {"VideoView/VideoView.csb", {1}, {"Event_UICloseShowAd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(UiManager::ShowUI(c.key, c.values, CloseType::Code, 2.0f), nullptr);
        // Twelve frames, 0.2 s, let the view finish opening before it is closed, and the same
        // number after CloseUI lets it finish closing.
        step(12);
        m_events.clear();
        UiManager::CloseUI(0.0f);
        step(12);
        EXPECT_EQ(m_events, c.events);
    }
}

// Counts over all calls recorded so far and resets nothing, so a test has to compare running
// totals: 1 after the first tap that counts, 2 after the next.
int tapSounds() {
    int count = 0;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.file.find("Tap_Button") != std::string::npos) ++count;
    return count;
}

TEST_F(ViewCatalogueTest, AStandInsCloseButtonClosesTheTopViewOnceWithTheTapSound) {
    // Two views are opened on top of each other, so that a close going too far would be noticed:
    // it would take the lower one along.
    Node* lower = UiManager::ShowUI("Achieve/AchieveView.csb", {}, CloseType::Code, 2.0f);
    ASSERT_NE(lower, nullptr);
    step(12);
    Node* upper = UiManager::ShowUI("ChargeShop/ChargeShopView.csb", {Variant(1)}, CloseType::Code, 2.0f);
    ASSERT_NE(upper, nullptr);
    step(12);
    auto* close = upper->getChildByName<Button*>("Close_Button");
    ASSERT_NE(close, nullptr);
    m_events.clear();

    // Tapped again while it shrinks, still the top of the stack.
    tap(worldCenterOf(close));
    // Six frames later the upper view is still shrinking. The second tap must have no effect: no
    // second sound, no repeated events, and the lower view stays open.
    step(6);
    tap(worldCenterOf(close));
    step(30);
    EXPECT_FALSE(UiManager::isexistUI("ChargeShop/ChargeShopView.csb"));
    EXPECT_TRUE(UiManager::isexistUI("Achieve/AchieveView.csb"));
    EXPECT_EQ(m_events, (std::vector<std::string>{"Event_UICloseShowAd", "Event_CloseCharge"}));
    EXPECT_EQ(tapSounds(), 1);

    m_events.clear();
    // With the upper view gone, the lower one is the top, and its button closes it in the same
    // way.
    tap(worldCenterOf(lower->getChildByName("Close_Button")));
    step(30);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"Event_UICloseShowAd", "Event_CloseAchieve"}));
    EXPECT_EQ(tapSounds(), 2);
}

TEST_F(ViewCatalogueTest, TheDailyTasksTellWhichTaskWasGoneToAndNoneIsMinusOne) {
    // Starts at 0, a value the event does not bring here, so that the -1 at the end can only come
    // from the listener.
    int taskSeen = 0;
    // The event carries a pointer to an int. The listener copies the number while the event is
    // being handled and does not keep the pointer, which need not stay valid afterwards.
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_CloseDailyTask",
        [&taskSeen](EventCustom* event) { taskSeen = *static_cast<int*>(event->getUserData()); });
    UiManager::ShowUI("DailyTask/DailyTask.csb", {Variant(1)}, CloseType::Code, 2.0f);
    step(12);
    // The view is closed from code without going to any task, and this is reported as -1, since 0
    // could be taken for a task.
    UiManager::CloseUI(0.0f);
    step(12);
    EXPECT_EQ(m_events, (std::vector<std::string>{"Event_UICloseShowAd", "Event_CloseDailyTask"}));
    EXPECT_EQ(taskSeen, -1);
}

}  // namespace
