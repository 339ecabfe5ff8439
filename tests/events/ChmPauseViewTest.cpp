// The Christmas level's pause menu, opened as the level opens it: [1 with a native ad else 0, true].
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChristmasViewsTest.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAtlas.h"
#include "events/christmas/ChmPauseView.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using events_test::ChristmasViewsTest;

// Opens the pause menu over the map, works its buttons, switches and sliders, and compares the
// stored settings, the selection in GlobalData, the posted events and the host's calls with what
// each way out should leave. Closing and resuming take the menu down and post events; Replay and
// Main set the next scene and leave the menu standing until a frame brings up the loading. The
// last test builds a layout of its own and initialises the view by hand to reach the advertisement
// menu.
constexpr const char* kMenu = "ChmPauseView/ChmPauseView.csb";

class ChmPauseViewTest : public ChristmasViewsTest {
protected:
    // The menu over the map with today's tries, its entrance over unless told otherwise.
    Node* openMenu(int tries, bool entranceOver = true) {
        enterWithTries(tries);
        Node* root = open(kMenu, {Variant(0), Variant(true)});
        // The last button starts to grow 0.5 s in and needs 0.2 s, so 0.8 s covers the whole
        // entrance with a little to spare.
        if (entranceOver) stepSeconds(0.8f);
        return root;
    }
    // Reads the settings file itself instead of asking UserDefault, whose values in memory would
    // look right even if nothing had been flushed.
    static std::string settingsOnDisk() {
        std::ifstream file(UserDefault::getInstance()->getFilePath());
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The order is shop id, chapter id, shop index, chapter index, next scene; the expected lists
    // below depend on it.
    std::vector<int> selection() const {
        GlobalData* data = store();
        return {data->curShopId, data->curChapterId, data->curShopIndex, data->curChapterIndex,
                data->nextSceneId};
    }
    // Each value differs from the -1 and 0 that Main leaves, so a field that was not cleared shows
    // up. The indexes are one below the numbers they go with: chapter 2 has index 1.
    void selectSecondChapter() const {
        GlobalData* data = store();
        data->curShopId = 14;
        data->curChapterId = 2;
        data->curShopIndex = 13;
        data->curChapterIndex = 1;
        data->nextSceneId = 4;
    }
};

TEST_F(ChmPauseViewTest, ReplayShowsTodaysTriesAndStaysDisabledWithoutOne) {
    for (const int n : {0, 1}) {
        SCOPED_TRACE(n);
        ASSERT_NE(openMenu(n), nullptr);
        const bool some = n >= 1;
        Button* replay = button("Replay_Button");
        EXPECT_EQ(replay->isEnabled(), some);
        // Enabled and touch enabled are separate flags: without a try Replay is disabled, yet the
        // end of the entrance still turns its touch on.
        EXPECT_TRUE(replay->isTouchEnabled()) << "the entrance is over";
        EXPECT_EQ(pictureInTop("Replay_Image"), std::string(kCommon) + (some ? "S19.png" : "S293.png"));
        EXPECT_EQ(pictureInTop("ThanksBg_Image"), std::string(kThanks) + (some ? "Thg32.png" : "Thg31.png"));
        auto* count = dynamic_cast<TextAtlas*>(inTop("ThanksNum_Label"));
        EXPECT_EQ(count->getString(), std::to_string(n));
        EXPECT_EQ(count->getCharMapFile(),
                  some ? "AllRes/Picture/Number/figure11.png" : "AllRes/Picture/Number/figure10.png");
        selectSecondChapter();
        // Replaces the 4 just set by selectSecondChapter, so that a 4 after the tap can only come
        // from Replay and a 5 shows that nothing happened.
        store()->nextSceneId = 5;
        tapWidget("Replay_Button");
        // Holds in both rounds for different reasons: 0 tries stay 0 and do not drop to -1, and
        // the one try is spent.
        EXPECT_EQ(tries(), 0);
        EXPECT_EQ(store()->nextSceneId, some ? 4 : 5);
    }
}

TEST_F(ChmPauseViewTest, ReplaySpendsTheLastTryAndTheNextPauseShowsNone) {
    for (const bool native : {false, true}) {
        SCOPED_TRACE(native ? "with a native ad" : "without");
        ASSERT_NE(openMenu(1), nullptr);
        // Answered after the menu has opened, so the loading type must follow what the host says
        // when Replay is tapped.
        hostAnswers("hasNative", native);
        drawNext(3, 1, 3);
        const size_t mark = events().size();
        tapWidget("Replay_Button");
        tapWidget("Replay_Button");  // before the scene has changed
        EXPECT_EQ(onDisk("ChristmasGameLimitCount", "activitydata"), "0");
        // The drawn chapter 3 gives chapter index 2, and shop 14 gives shop index 13.
        EXPECT_EQ(selection(), (std::vector<int>{14, 3, 13, 2, 4}));
        EXPECT_EQ(UiManager::getUiCount(), 1) << "left, not closed";
        // Leaving by Replay posts neither the resume event nor the closing one, so the old level
        // is not set going again.
        EXPECT_EQ(eventsSince(mark), std::vector<std::string>{});
        step();
        EXPECT_TRUE(loadingOfType(native ? 2 : 1));

        // Passes on the count that Replay has left, so the second menu shows the spent try and not
        // a fresh one.
        ASSERT_NE(openMenu(tries()), nullptr);
        EXPECT_EQ(textInTop("ThanksNum_Label"), "0");
        EXPECT_FALSE(button("Replay_Button")->isEnabled());
    }
}

TEST_F(ChmPauseViewTest, TheSwitchesAndSlidersSetTheStoredSound) {
    enum Action { Switch, SlideTo0, SlideTo35 };
    // Switch and slider are tied together: switching off stores 0, switching on stores 100,
    // sliding to 0 switches off, and sliding up from 0 switches on.
    const struct Case {
        const char* row;
        bool on;
        int value;
        Action action;
        bool onAfter;
        int valueAfter;
        const char* picture;
    } cases[] = {
        {"Effect", true, 60, Switch, false, 0, "S50.png"},
        {"Effect", false, 60, Switch, true, 100, "S51.png"},  // not the 60 it had
        {"Effect", true, 60, SlideTo0, false, 0, "S50.png"},
        {"Effect", false, 0, SlideTo35, true, 35, "S51.png"},
        {"Music", true, 80, Switch, false, 0, "S55.png"},
        {"Music", false, 80, Switch, true, 100, "S56.png"},
        {"Music", true, 80, SlideTo0, false, 0, "S55.png"},
        {"Music", false, 0, SlideTo35, true, 35, "S56.png"},
    };
    UserDefault* settings = UserDefault::getInstance();
    for (const Case& c : cases) {
        const std::string row = c.row;
        SCOPED_TRACE(row + " case " + std::to_string(&c - cases));
        // Stored before the menu opens, because its sliders take their position from the settings
        // then.
        settings->setBoolForKey((row + "On").c_str(), c.on);
        settings->setIntegerForKey((row + "Value").c_str(), c.value);
        ASSERT_NE(openMenu(1, false), nullptr);
        auto* slider = dynamic_cast<Slider*>(inTop(row + "_Slider"));
        // A row that is off shows 0 whatever value is stored, as in the case of off with 60.
        EXPECT_EQ(slider->getPercent(), c.on ? c.value : 0);
        if (c.action == Switch) {
            tapWidget(row + "_Button");  // at once, before the entrance is over
        } else {
            // Taps the slider at a share of its width and half its height: 0.35 of the width must
            // give 35 percent. The point is converted because tap works in world coordinates.
            const float share = c.action == SlideTo0 ? 0.0f : 0.35f;
            const Size& size = slider->getContentSize();
            tap(slider->convertToWorldSpace(Vec2(size.width * share, size.height * 0.5f)));
        }
        // The default is the opposite of the expected value, and -1 on the next line is no valid
        // volume, so a missing key fails instead of passing by its default.
        EXPECT_EQ(settings->getBoolForKey((row + "On").c_str(), !c.onAfter), c.onAfter);
        EXPECT_EQ(settings->getIntegerForKey((row + "Value").c_str(), -1), c.valueAfter);
        EXPECT_EQ(slider->getPercent(), c.valueAfter);
        EXPECT_EQ(pictureInTop(row + "_Image"), std::string(kCommon) + c.picture);
    }
    // UserDefault is shared by the whole process, so the sound is switched on again for the tests
    // that follow.
    settings->setBoolForKey("EffectOn", true);
    settings->setBoolForKey("MusicOn", true);
}

TEST_F(ChmPauseViewTest, TheMainButtonsArriveInTurnAndAnswerOnlyOnceAllHave) {
    ASSERT_NE(openMenu(1, false), nullptr);
    const char* order[] = {"MainScene_Button", "Replay_Button", "Resume_Button"};
    // The tags number the buttons in the order of their arrival, from 0 for Main to 2 for Resume.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(button(order[i])->getTag(), i) << order[i];
    for (const char* name : {"MainScene_Button", "Replay_Button", "Resume_Button", "Close_Button"})
        EXPECT_FALSE(button(name)->isTouchEnabled()) << name;
    EXPECT_TRUE(button("Effect_Button")->isTouchEnabled());
    // This tap falls within the entrance and must be ignored; the menu is still counted after the
    // wait.
    tapWidget("Resume_Button");
    stepSeconds(0.4f);
    EXPECT_EQ(UiManager::getUiCount(), 1);
    stepSeconds(0.15f);  // 0.85 s in
    for (const char* name : {"MainScene_Button", "Replay_Button", "Resume_Button", "Close_Button"})
        EXPECT_TRUE(button(name)->isTouchEnabled()) << name;
}

// Main, Replay and Resume each grow in over 0.2 s from 0.1, starting 0.1, 0.3 and 0.5 s after opening.
TEST_F(ChmPauseViewTest, TheMainButtonsBeginToGrowInAtATenthThreeTenthsAndHalfASecond) {
    enterWithTries(1);
    // Calls ShowUI directly instead of going through open, so that the moments below are counted
    // from the opening itself.
    ASSERT_NE(UiManager::ShowUI(kMenu, {Variant(0), Variant(true)}, CloseType::Code), nullptr);
    const char* order[] = {"MainScene_Button", "Replay_Button", "Resume_Button"};
    // At 0.2 s Main has grown for 0.1 of its 0.2 s, which gives 0.1 + 0.9 * 0.5 = 0.55, while the
    // other two still wait at 0.1.
    const struct {
        float at;  // seconds after opening
        float scales[3];
    } moments[] = {{0.0f, {0.1f, 0.1f, 0.1f}},
                   {0.2f, {0.55f, 0.1f, 0.1f}},
                   {0.4f, {1.0f, 0.55f, 0.1f}},
                   {0.6f, {1.0f, 1.0f, 0.55f}},
                   {0.8f, {1.0f, 1.0f, 1.0f}}};
    float now = 0.0f;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.at);
        stepSeconds(m.at - now);
        now = m.at;
        // The scale gains 4.5 a second, so a tolerance of 0.02 forgives a timing error of about
        // 0.004 s.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(button(order[i])->getScale(), m.scales[i], 0.02f) << order[i];
    }
    EXPECT_EQ(button("Resume_Button")->getOpacity(), 255);
}

TEST_F(ChmPauseViewTest, CloseResumeAndTheBackKeyResumeTheLevelAlike) {
    for (const char* how : {"Close_Button", "Resume_Button", "back key"}) {
        SCOPED_TRACE(how);
        ASSERT_NE(openMenu(1), nullptr);
        hostAnswers("hasBanner", true);
        m_host->clearCalls();
        tapWidget("Music_Button");  // switched off in the menu
        // Taken after the music switch, so that its tap sound and whatever it posts stay out of
        // the counts below.
        const size_t mark = events().size();
        const int tapsBefore = taps();
        if (std::string(how) == "back key") {
            EXPECT_TRUE(UiManager::EscCloseUI());
        } else {
            tapWidget(how);
            tapWidget(how);  // while it shrinks
        }
        stepSeconds(0.5f);
        EXPECT_EQ(UiManager::getUiCount(), 0);
        // Comparing the whole list checks the order, resume before the closing event, and that the
        // second tap posts nothing more.
        EXPECT_EQ(eventsSince(mark), (std::vector<std::string>{"Event_ResumeGame", "Event_UICloseShowAd"}));
        EXPECT_EQ(taps(), tapsBefore + (std::string(how) == "back key" ? 0 : 1));
        const auto banners = hostInts("showBanner");  // the menu's own first, then the map's
        ASSERT_FALSE(banners.empty());
        EXPECT_EQ(banners.front(), std::vector<int>{1});
        EXPECT_NE(settingsOnDisk().find("\"MusicOn\":false"), std::string::npos) << "flushed on closing";
        // The next round taps the same switch and expects it to go off, so the music must be on
        // again first.
        UserDefault::getInstance()->setBoolForKey("MusicOn", true);
    }
}

TEST_F(ChmPauseViewTest, MainLeavesForTheMapWithoutClosingAndClearsTheSelection) {
    ASSERT_NE(openMenu(1), nullptr);
    hostAnswers("hasNative", true);
    // Gives Main something to clear; an untouched selection might already hold the expected
    // values.
    selectSecondChapter();
    const size_t mark = events().size();
    tapWidget("MainScene_Button");
    tapWidget("MainScene_Button");
    EXPECT_EQ(selection(), (std::vector<int>{-1, -1, -1, -1, 0}));
    // Going back to the map costs no try, unlike Replay.
    EXPECT_EQ(tries(), 1);
    EXPECT_EQ(UiManager::getUiCount(), 1);
    EXPECT_EQ(eventsSince(mark), std::vector<std::string>{});
    step();
    EXPECT_TRUE(loadingOfType(2));
}

// The advertisement menu, which no opener asks for (createWithVec always builds the plain one): the host's
// advertisement over its panel instead of the sound rows, main and resume closer together, Close at once.
TEST_F(ChmPauseViewTest, TheAdvertisementMenuLeavesOutTheSoundRowsAndShowsTheHostsAd) {
    ASSERT_NO_FATAL_FAILURE(enterWithTries(1));
    LayoutBuilder layout("ChmPauseViewAdTest.csb");
    // The layout has no sound rows at all, so a search for one would leave a line in the captured
    // log.
    layout.size(600.0f, 400.0f);
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 370.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.panel("Ad_Panel").at(100.0f, 150.0f).size(400.0f, 150.0f);
    layout.button("MainScene_Button").at(80.0f, 80.0f).size(120.0f, 70.0f);
    layout.button("Replay_Button").at(290.0f, 80.0f).size(120.0f, 70.0f);
    layout.button("Resume_Button").at(500.0f, 80.0f).size(120.0f, 70.0f);
    layout.registerLayout();
    Node* root = LayoutLoader::createNode("ChmPauseViewAdTest.csb");
    ASSERT_NE(root, nullptr);
    map()->addChild(root);
    auto* view = createAndInit<ChmPauseView>();
    root->addChild(view);
    Log::startCapture();
    ASSERT_TRUE(view->initwithType(root, EventPauseView::kAdMenu));
    const std::vector<std::string> lines = Log::stopCapture();
    EXPECT_EQ(linesWith(lines, "Effect_") + linesWith(lines, "Music_"), 0) << "no sound row looked for";
    EXPECT_EQ(view->getType(), 1);
    EXPECT_EQ(hostInts("hideBanner").size(), 1u);
    // Main moves 30 to the right, from 80 to 110, and Resume 30 to the left, from 500 to 470.
    EXPECT_FLOAT_EQ(find<Button>("MainScene_Button", root)->getPositionX(), 110.0f);
    EXPECT_FLOAT_EQ(find<Button>("Resume_Button", root)->getPositionX(), 470.0f);
    // Close skips the entrance here, unlike in the plain menu, while the main buttons still wait
    // for it.
    EXPECT_TRUE(find<Button>("Close_Button", root)->isTouchEnabled());
    EXPECT_FALSE(find<Button>("Resume_Button", root)->isTouchEnabled());
    stepSeconds(0.85f);
    for (const char* name : {"MainScene_Button", "Replay_Button", "Resume_Button"})
        EXPECT_TRUE(find<Button>(name, root)->isTouchEnabled()) << name;
    hostAnswers("hasNative", true);
    m_host->clearCalls();
    // Called by hand after clearing the host's calls, so that the one showNative recorded comes
    // from this callback.
    view->ShowCallback();
    ASSERT_EQ(hostInts("showNative").size(), 1u);
    EXPECT_EQ(hostInts("showNative")[0].back(), 0) << "placement 0";
    // Any other kind builds nothing.
    auto* other = createAndInit<ChmPauseView>();
    // An unknown kind also returns true, so the result does not tell whether a menu was built.
    EXPECT_TRUE(other->initwithType(root, 2));
}

}  // namespace
