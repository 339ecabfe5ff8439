/*
 * Drives UiManager's stack of views through opening, closing, timers, the back key and the screen
 * lock, and checks when each change takes effect. A frame lasts 1/60 s, so step(12) is 0.2 s, the
 * time a plain view takes to open or to shrink away. Tests that follow the manager's calls show a
 * view, put a recorder in its place before the next frame, step past the opening, act, and check
 * the frame before a change is due as well as the frame it happens. Loops over several cases empty
 * both the stack and the root layer after each round, because clearing one does not clear the
 * other.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using ViewStackTest = ViewTest;
// The offers among the views read their goods and counters when they are built.
using ViewStackWithGameTest = GameViewTest;

// Needs at least one value: shown with an empty list, it makes ShowUI throw std::out_of_range.
const char* const kTip = "TipPrompt/TipPrompt.csb";
const char* const kSetView = "SetView/SetView.csb";
// A view that needs no tables and that the back key leaves open.
const char* const kRating = "Evaluate/Evaluate.csb";
// A view that needs no tables, opened here to close by a tap.
const char* const kTapClosed = "AboutUs/AboutUs.csb";

// The root that ShowUI returns sits inside a panel, and that panel is what hangs on the root
// layer. A view's effect node is a child of the same panel.
Node* panelOf(Node* root) {
    return root->getParent();
}

TEST_F(ViewStackTest, ASelfClosingTipLeavesTheStackAfterItsDelay) {
    Node* root = UiManager::ShowUI(kTip, {Variant("text10")}, CloseType::Timed, 2.0f);
    ASSERT_NE(root, nullptr);
    // Recorded before the first frame, so the ShowCallback due at 0.2 s already reaches the
    // recorder.
    ViewCalls& tip = record(root);
    EXPECT_EQ(root->getName(), "rootNode");
    EXPECT_EQ(root->getPosition(), Vec2(832.0f, 384.0f));
    EXPECT_EQ(panelOf(root)->getParent(), rootLayer());
    EXPECT_EQ(panelOf(root)->getContentSize(), Size(1664.0f, 1664.0f));

    // 11 frames are 0.1833 s, one frame short of the end of the opening.
    step(11);
    EXPECT_EQ(tip.count("ShowCallback"), 0);
    step(1);  // 0.2 s
    EXPECT_EQ(tip.count("ShowCallback"), 1);
    EXPECT_FLOAT_EQ(root->getScale(), 1.0f);

    step(114);  // 2.1 s: the shrink starts now and moves the view from the next frame on
    EXPECT_FLOAT_EQ(root->getScale(), 1.0f);
    step(1);
    EXPECT_NE(root->getScale(), 1.0f);

    // 11 + 1 + 114 + 1 + 7 = 134 frames; the view is still on the stack and goes on frame 135.
    step(7);  // 2.2333 s
    EXPECT_TRUE(UiManager::isexistUI(kTip));
    EXPECT_EQ(tip.count("CloseCallBack"), 0);
    step(1);  // 2.25 s
    EXPECT_FALSE(UiManager::isexistUI(kTip));
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(rootLayer()->getChildrenCount(), 0u);
    // The whole log: a timed tip is neither asked CloseEnable nor given a closeAction, so a
    // refusal could not hold it open.
    EXPECT_EQ(tip.calls, (std::vector<std::string>{"ShowCallback", "CloseCallBack"}));
}

TEST_F(ViewStackTest, TheTipPostsItsCloseEventOnceItHasLeftTheStack) {
    // Stores the stack's size at each post. A single 0 therefore proves both that the event came
    // once and that the tip had already left the stack.
    std::vector<int> openWhenPosted;
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_UICloseShowAd",
        [&openWhenPosted](EventCustom*) { openWhenPosted.push_back(UiManager::getUiCount()); });
    ASSERT_NE(UiManager::ShowUI(kTip, {Variant("text10")}, CloseType::Timed, 2.0f), nullptr);
    step(134);
    EXPECT_TRUE(openWhenPosted.empty());
    step(1);
    EXPECT_EQ(openWhenPosted, std::vector<int>{0});
    // One more second, to show that the event does not repeat.
    step(60);
    EXPECT_EQ(openWhenPosted.size(), 1u);
}

TEST_F(ViewStackTest, APanelOfAViewThatClosesOnlyByCodeTakesTapsAndDoesNothing) {
    addButtonBelow("Below_Button");
    // Proves first that the button can be hit, so that a count still at 1 later means the panel
    // took the tap.
    tapWidget("Below_Button");
    ASSERT_EQ(belowClicks(), 1);

    Node* root = UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f);
    ViewCalls& view = record(root);
    step(12);
    tapWidget("Below_Button");
    // A second tap, away from the button, on the bare panel: with CloseType::Code it must not even
    // lead to CloseEnable.
    tap(Vec2(100.0f, 700.0f));
    stepSeconds(1.0f);
    EXPECT_EQ(belowClicks(), 1);
    EXPECT_EQ(view.count("CloseEnable"), 0);
    EXPECT_EQ(UiManager::getUiCount(), 1);
}

TEST_F(ViewStackTest, ATapOnThePanelOfATapClosedViewClosesItAtOnce) {
    addButtonBelow("Below_Button");
    Node* root = UiManager::ShowUI(kTapClosed, {}, CloseType::Tap, 2.0f);
    ViewCalls& view = record(root);
    step(12);
    tap(Vec2(100.0f, 100.0f));
    // Checked without stepping: the view has been asked and its closing begun when tap() returns,
    // though its removal takes 12 more frames. There is no activeAction in the log, unlike for a
    // view shown with an effect.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowCallback", "CloseEnable", "closeAction"}));
    step(11);
    EXPECT_EQ(UiManager::getUiCount(), 1);
    step(1);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(view.count("CloseCallBack"), 1);
    EXPECT_EQ(belowClicks(), 0);
}

TEST_F(ViewStackTest, AViewOpenedWithAnEffectTakesTheClosingTapOnlyOnceItHasSettled) {
    Node* root =
        UiManager::ShowUIWithEffect(kTapClosed, {}, CloseType::Tap, UiEffectType::HornRibbon, {Variant(1)});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(panelOf(root)->getContentSize(), Size(1664.0f, 768.0f));
    ASSERT_NE(panelOf(root)->getChildByName("effectNode"), nullptr);
    ViewCalls& view = record(root);
    // Set before the view opens, because the manager reads it as the result of activeAction on
    // frame 60.
    view.activeLength = 0.5f;  // b

    step(59);  // the ribbon's opening (0.8 s), then the view grows in
    EXPECT_TRUE(view.calls.empty());
    step(1);  // open: ShowCallback, then the view's own opening
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowCallback", "activeAction"}));
    // 60 + 107 = 167 frames since the view was shown, or 2.7833 s. It opened at 1.0 s, its own
    // opening takes 0.5 s and 1.3 s more must pass, which makes 2.8 s, so this tap comes one frame
    // early.
    step(107);  // 1.9833 s: b + 1.3 s after it opened is 2.0 s
    tap(Vec2(100.0f, 100.0f));
    // Half a second takes the view past that limit; the early tap is dropped, not kept for later.
    step(30);
    EXPECT_EQ(view.count("CloseEnable"), 0);
    EXPECT_EQ(UiManager::getUiCount(), 1);

    tap(Vec2(100.0f, 100.0f));
    EXPECT_EQ(view.count("CloseEnable"), 1);
    step(12);
    EXPECT_EQ(UiManager::getUiCount(), 0);
}

TEST_F(ViewStackTest, CloseWaitsForTheEffectsAndTheViewsClosingAndTheDelay) {
    Node* root =
        UiManager::ShowUIWithEffect(kSetView, {}, CloseType::Code, UiEffectType::HornRibbon, {Variant(0)});
    // The effect is a view of its own, found under another node and name, so it needs its own
    // recorder to give a known closing time.
    ViewCalls& effect = record(panelOf(root)->getChildByName("effectNode"), BaseView::kEffectName);
    ViewCalls& view = record(root);
    // Both lengths must be set before CloseUI, which gets them from the closeAction calls it
    // makes.
    effect.closeLength = 0.3f;
    view.closeLength = 0.5f;
    step(12);

    UiManager::CloseUI(1.0f);  // 0.3 + 0.5 + 1.0 = 1.8 s, then 0.2 s of shrinking and fading
    EXPECT_EQ(effect.calls, (std::vector<std::string>{"CloseEnable", "closeAction"}));
    EXPECT_EQ(view.count("closeAction"), 1);
    // 1.8 s are 108 frames, so after 107 the shrinking has not begun.
    step(107);
    EXPECT_FLOAT_EQ(root->getScale(), 1.0f);
    step(2);
    EXPECT_NE(root->getScale(), 1.0f);  // the back-in-out ease swells a little first
    // 107 + 2 + 10 = 119 frames; the view goes on frame 120, at 2.0 s.
    step(10);                           // 1.9833 s
    EXPECT_TRUE(UiManager::isexistUI(kSetView));
    step(1);
    EXPECT_FALSE(UiManager::isexistUI(kSetView));
    EXPECT_EQ(view.count("CloseCallBack"), 1);
}

TEST_F(ViewStackTest, AnEffectOrAViewThatRefusesKeepsBothOpen) {
    struct RefusalCase {
        bool effectAllows;
        bool viewAllows;
        int effectClosings;  // the effect's closing starts before the view is asked
        int viewAsked;
    };
    // In the first case the effect refuses, so neither its closing starts nor is the view asked.
    // In the second the effect agrees and starts closing, then the view refuses; the effect's
    // panel stays all the same.
    const RefusalCase cases[] = {{false, true, 0, 0}, {true, false, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effectAllows);
        Node* root = UiManager::ShowUIWithEffect(kSetView, {}, CloseType::Code, UiEffectType::HornRibbon,
                                                 {Variant(0)});
        Node* effectRoot = panelOf(root)->getChildByName("effectNode");
        ViewCalls& effect = record(effectRoot, BaseView::kEffectName);
        ViewCalls& view = record(root);
        effect.allowClose = c.effectAllows;
        view.allowClose = c.viewAllows;
        step(12);
        UiManager::CloseUI(0.0f);
        stepSeconds(1.0f);
        EXPECT_EQ(effect.count("closeAction"), c.effectClosings);
        EXPECT_EQ(view.count("CloseEnable"), c.viewAsked);
        EXPECT_EQ(view.count("closeAction"), 0);
        EXPECT_EQ(UiManager::getUiCount(), 1);
        EXPECT_EQ(effectRoot->getParent(), panelOf(root));
        // Both calls are needed: clearUI() empties the stack but leaves the panels on the layer,
        // where they would still be in the next round.
        UiManager::clearUI();
        rootLayer()->removeAllChildren();
    }
}

TEST_F(ViewStackTest, CloseActsOnTheUpperOfTwoViewsAndTheBackKeyThenOnTheLower) {
    // The lower view has to be one the back key closes, or EscCloseUI below would leave it open.
    Node* lower = UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f);
    ViewCalls& lowerCalls = record(lower);
    Node* upper = UiManager::ShowUI(kTapClosed, {}, CloseType::Code, 2.0f);
    ViewCalls& upperCalls = record(upper);
    step(12);

    UiManager::CloseUI(0.0f);
    step(12);
    EXPECT_EQ(UiManager::getUiCount(), 1);
    EXPECT_TRUE(UiManager::isexistUI(kSetView));
    EXPECT_FALSE(UiManager::isexistUI(kTapClosed));
    EXPECT_EQ(upperCalls.count("CloseCallBack"), 1);
    // Closing the upper view does not so much as ask the lower one.
    EXPECT_EQ(lowerCalls.count("CloseEnable"), 0);

    EXPECT_TRUE(UiManager::EscCloseUI());
    step(12);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(lowerCalls.count("CloseCallBack"), 1);
}

TEST_F(ViewStackTest, ALowerViewsTimerRemovesOnlyItsOwnEntry) {
    Node* tip = UiManager::ShowUI(kTip, {Variant("text10")}, CloseType::Timed, 2.0f);
    ViewCalls& tipCalls = record(tip);
    step(60);
    Node* upper = UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f);
    ViewCalls& upperCalls = record(upper);

    // 60 + 75 = 135 frames, the same moment as for a tip with nothing above it: a view opened
    // later neither delays the timer nor draws its close to itself.
    step(75);  // 2.25 s after the tip opened
    EXPECT_EQ(tipCalls.count("CloseCallBack"), 1);
    EXPECT_EQ(UiManager::getUiCount(), 1);
    EXPECT_FALSE(UiManager::isexistUI(kTip));
    EXPECT_TRUE(UiManager::isexistUI(kSetView));
    // The upper view's panel is still attached, so the tip's removal took neither the wrong entry
    // nor the wrong panel.
    EXPECT_EQ(panelOf(upper)->getParent(), rootLayer());

    UiManager::CloseUI(0.0f);
    step(12);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(upperCalls.count("CloseCallBack"), 1);
}

TEST_F(ViewStackTest, AnEffectViewsOwnTimerClosesThatViewEvenUnderAnother) {
    Node* prompt = UiManager::ShowUIWithEffect("UpGradePrompt/UpGradePrompt.csb",
                                               {Variant(2), Variant(100), Variant(5), Variant(0)},
                                               CloseType::Timed, UiEffectType::HornRibbon, {Variant(0)});
    // Only the view is recorded. Its activeLength stays 0, so its own opening adds nothing to the
    // timer, while the real effect keeps its own closing time.
    ViewCalls& promptCalls = record(prompt);
    step(30);
    Node* upper = UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f);
    ViewCalls& upperCalls = record(upper);

    // 30 + 107 = 137 frames, or 2.2833 s, one frame before the timer is due.
    step(107);
    EXPECT_EQ(promptCalls.count("CloseEnable"), 0);
    step(1);  // 2.3 s: opened at 1.0 s (after the ribbon's 0.8 s), closes 1.3 s later
    EXPECT_EQ(promptCalls.count("CloseEnable"), 1);
    EXPECT_EQ(upperCalls.count("CloseEnable"), 0);
    // 0.6 s + 0.2 s = 0.8 s, which is 48 frames.
    step(48);  // the cannons leave (0.6 s), then the prompt shrinks
    EXPECT_FALSE(UiManager::isexistUI("UpGradePrompt/UpGradePrompt.csb"));
    EXPECT_TRUE(UiManager::isexistUI(kSetView));
    EXPECT_EQ(UiManager::getUiCount(), 1);
}

TEST_F(ViewStackWithGameTest, TheBackKeyClosesOnlyTheViewsOfItsList) {
    struct BackKeyCase {
        const char* path;
        ViewArgs values;
        bool closes;
    };
    // Each entry carries the values its view reads while it is built. All are opened with
    // CloseType::Code, so that neither a tap nor a timer can close them and the back key alone
    // decides.
    const BackKeyCase cases[] = {
        {kSetView, {}, true},
        {"PauseView/PauseView.csb", {Variant(0), Variant(true), Variant(3)}, true},
        {"Christmas/ChmActicityPrompt.csb", {}, true},
        {"FailRechargePack/FailRechargePack.csb", {Variant(1), Variant(0)}, true},
        {"OneArmBandit/PrizeDescribe.csb", {}, true},
        {kRating, {Variant(0)}, false},
        {"TargetPrompt/TargetPrompt.csb", {Variant(1), Variant(300)}, false},
        {"CommonPrizeView/CommonPrizeView.csb", {PrizeEntry{0, 100}.toVariant()}, false},
        {"SettlementView/ShowInterstitialPrompt.csb", {}, false},
        {kTip, {Variant("text10")}, false},
    };
    // With an empty stack there is nothing to close, so the key reports false.
    EXPECT_FALSE(UiManager::EscCloseUI());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_NE(UiManager::ShowUI(c.path, c.values, CloseType::Code, 2.0f), nullptr);
        step(12);
        EXPECT_EQ(UiManager::EscCloseUI(), c.closes);
        step(12);
        // A listed view is gone after the 12 frames; an unlisted one stays and has to be cleared
        // away below.
        EXPECT_EQ(UiManager::getUiCount(), c.closes ? 0 : 1);
        UiManager::clearUI();
        rootLayer()->removeAllChildren();
    }
}

TEST_F(ViewStackTest, TheBackKeyReportsTrueAlsoWhenTheViewRefusesToClose) {
    ViewCalls& view = record(UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f));
    // The result says that the top view is one the key acts on, not that it closed. 30 frames are
    // well over the 12 a granted close would take.
    view.allowClose = false;
    step(12);
    EXPECT_TRUE(UiManager::EscCloseUI());
    step(30);
    EXPECT_EQ(UiManager::getUiCount(), 1);
}

TEST_F(ViewStackWithGameTest, TwoBannerHidingViewsCountTwoWhicheverOpenedFirst) {
    // Both orders are tried, so a count that depended on which view is at the bottom or on top
    // would show up in one of them.
    const std::vector<std::vector<const char*>> orders = {
        {"ChargeShop/ChargeShopView.csb", "DailyTask/DailyTask.csb"},
        {"DailyTask/DailyTask.csb", "ChargeShop/ChargeShopView.csb"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        // In the second round this also checks that clearUI() set the count back to zero.
        EXPECT_EQ(UiManager::getHideBannerUiCount(), 0);
        for (const char* path : order) UiManager::ShowUI(path, {Variant(0)}, CloseType::Code, 2.0f);
        // A third view that leaves the banner alone: it raises the stack's count to 3 but not the
        // banner count. No frame is stepped, as both counts change within ShowUI.
        UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f);
        EXPECT_EQ(UiManager::getUiCount(), 3);
        EXPECT_EQ(UiManager::getHideBannerUiCount(), 2);
        UiManager::clearUI();
        rootLayer()->removeAllChildren();
    }
}

TEST_F(ViewStackTest, AClosingViewCountsUntilItsRemoval) {
    UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f);
    step(12);
    UiManager::CloseUI(0.0f);
    // One frame before removal the closing view is still counted and still found by its path.
    step(11);
    EXPECT_EQ(UiManager::getUiCount(), 1);
    EXPECT_TRUE(UiManager::isexistUI(kSetView));
    step(1);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_FALSE(UiManager::isexistUI(kSetView));
    UiManager::CloseUI(0.0f);  // nothing left to close
    EXPECT_EQ(UiManager::getUiCount(), 0);
}

TEST_F(ViewStackTest, ClearForgetsTheViewsAndLeavesTheirPanelsOnScreen) {
    UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f);
    UiManager::ShowUI("DailyTask/DailyTask.csb", {Variant(0)}, CloseType::Code, 2.0f);
    UiManager::clearUI();
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(UiManager::getHideBannerUiCount(), 0);
    EXPECT_FALSE(UiManager::isexistUI(kSetView));
    EXPECT_FALSE(UiManager::isexistUI("DailyTask/DailyTask.csb"));
    // One panel for each forgotten view; whoever calls clearUI() has to remove them from the
    // layer.
    EXPECT_EQ(rootLayer()->getChildrenCount(), 2u);
    EXPECT_FALSE(UiManager::EscCloseUI());
    // Half a second later the panels are still there, so no pending step takes them away.
    step(30);
    EXPECT_EQ(rootLayer()->getChildrenCount(), 2u);
}

TEST_F(ViewStackTest, TheLockPanelIsAddedOnceAndTakesEveryTouch) {
    addButtonBelow("Below_Button");
    UiManager::LockScreen();
    UiManager::LockScreen();
    int locks = 0;
    // The comparison yields 0 or 1, so the sum is the number of lock panels.
    for (Node* child : rootLayer()->getChildren()) locks += child->getName() == "LockPanel";
    EXPECT_EQ(locks, 1);
    tapWidget("Below_Button");
    EXPECT_EQ(belowClicks(), 0);
    // The lock panel is no view: it blocks touches without entering the stack.
    EXPECT_EQ(UiManager::getUiCount(), 0);

    UiManager::UnLockScreen();
    EXPECT_EQ(rootLayer()->getChildByName("LockPanel"), nullptr);
    tapWidget("Below_Button");
    EXPECT_EQ(belowClicks(), 1);
    // Unlocking when no lock is present changes nothing; the one child left is the button.
    UiManager::UnLockScreen();
    EXPECT_EQ(rootLayer()->getChildrenCount(), 1u);
}

TEST_F(ViewStackTest, NothingIsShownWithoutARootLayerOrAView) {
    // A path without a layout gives null, with or without an effect, and adds neither an entry nor
    // a panel.
    EXPECT_EQ(UiManager::ShowUI("No/Such.csb", {}, CloseType::Code, 2.0f), nullptr);
    EXPECT_EQ(UiManager::ShowUIWithEffect("No/Such.csb", {}, CloseType::Code, UiEffectType::HornRibbon,
                                          {Variant(1)}),
              nullptr);
    // Too few values is the caller's error; the stack stays as it was.
    EXPECT_THROW(UiManager::ShowUI(kTip, {}, CloseType::Timed, 2.0f), std::out_of_range);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(rootLayer()->getChildrenCount(), 0u);

    // The fixture's pointer does not own the layer, so rootLayer() is not used after this. The
    // path below is a valid one, which leaves the absent layer as the reason for the null results.
    rootLayer()->removeFromParent();
    EXPECT_EQ(UiManager::ShowUI(kSetView, {}, CloseType::Code, 2.0f), nullptr);
    EXPECT_EQ(UiManager::ShowUIWithEffect(kSetView, {}, CloseType::Code, UiEffectType::None, {}), nullptr);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    // Runs a few frames without the layer, so that anything the refused calls had scheduled would
    // get its turn.
    step(5);
}

}  // namespace
