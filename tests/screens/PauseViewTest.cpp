/*
 * Opens the pause dialog inside a running test level and checks what it shows, what it stores and
 * how the level goes on afterwards. A test puts its settings and host answers in place first,
 * since the dialog takes them up while opening; pauseFromPlay() then enters the level, taps the
 * pause button and returns the view. Tests move time on with step(), tick() and stepSeconds(),
 * then read the widgets, UserDefault, the recorded audio calls and the recorded host calls. The
 * last two tests are one check split over two processes: a child changes the sound and ends
 * abruptly, and the parent reads what reached the disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextBMFont.h"
#include "level/GameState.h"
#include "screens/PauseView.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/LevelTest.h"
#include "support/TempDir.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kEffectOn = "AllRes/Picture/Common/S51.png";
const char* const kEffectOff = "AllRes/Picture/Common/S50.png";
const char* const kMusicOn = "AllRes/Picture/Common/S56.png";
const char* const kMusicOff = "AllRes/Picture/Common/S55.png";
const char* const kMusic = "res/AllRes/Music/backmusic/1";
const char* const kLoopingEffect = "res/AllRes/voice/Steak_Heating";
// Environment variable through which the parent test hands the child its "button@folder" text.
// When it is unset, the child test skips itself.
const char* const kChildRun = "SW_PAUSE_CHILD_RUN";
// Seconds from opening until the dialog's buttons answer. The last button starts growing at 0.5 s,
// and a tap at 0.75 s is still ignored, so tests step this long before they tap one.
constexpr float kEntrance = 0.8f;

// Both pause layouts with every widget the view uses, the switch pictures, and the level's music file. The
// views open in chapter 2 of shop 1 (no tutorial), paused from play by the pause button.
class PauseViewTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        for (const char* picture : {kEffectOn, kEffectOff, kMusicOn, kMusicOff})
            addFrame(picture, 60.0f, 60.0f);
        // Empty files are enough: the tests look at recorded calls, ids and volumes, so the names
        // must exist but need hold no sound.
        writeAsset(std::string(kMusic) + ".mp3", "");
        writeAsset(std::string(kLoopingEffect) + ".ogg", "");
        // Registered again for each test, so widgets that one test took out of a layout are back
        // for the next.
        registerLayouts();
    }

    static void addButtons(LayoutBuilder& layout) {
        layout.label("Title_FontLabel", "", "title.fnt").at(450.0f, 560.0f);
        layout.button("MainScene_Button").at(200.0f, 80.0f).size(160.0f, 80.0f);
        layout.button("Replay_Button").at(450.0f, 80.0f).size(160.0f, 80.0f);
        layout.button("Resume_Button").at(700.0f, 80.0f).size(160.0f, 80.0f);
        layout.button("Close_Button").at(860.0f, 560.0f).size(60.0f, 60.0f);
    }
    // The plain layout gets an effect row and a music row, the ad layout an ad area in their
    // place. Both are 900 by 600, and the native ad test computes the area's place on screen from
    // the numbers used here, so change the two together.
    static void registerLayouts() {
        LayoutBuilder plain(PauseView::kLayout);
        plain.size(900.0f, 600.0f);
        addButtons(plain);
        // The row name is the prefix of three widgets: "Effect" gives Effect_Button, Effect_Image
        // and Effect_Slider at height 420. Tests build the same names from their own row field.
        const std::pair<const char*, float> rows[] = {{"Effect", 420.0f}, {"Music", 260.0f}};
        for (const auto& [row, y] : rows) {
            plain.button(std::string(row) + "_Button").at(150.0f, y).size(80.0f, 80.0f);
            plain.image(std::string(row) + "_Image").at(150.0f, y).size(60.0f, 60.0f);
            plain.slider(std::string(row) + "_Slider").at(550.0f, y).size(400.0f, 30.0f);
        }
        plain.registerLayout();

        LayoutBuilder ad(PauseView::kAdLayout);
        ad.size(900.0f, 600.0f);
        addButtons(ad);
        // The widgets below are added to area, not to ad, so they become children of the panel and
        // their positions count from its corner.
        LayoutNodeBuilder area = ad.panel("Ad_Panel").at(50.0f, 150.0f).size(800.0f, 360.0f);
        area.image("Ad_Image").at(400.0f, 200.0f).size(600.0f, 300.0f);
        area.image("Adlogo_Image").at(760.0f, 30.0f).size(40.0f, 20.0f);
        area.systemText("Title_Text").at(400.0f, 330.0f);
        area.systemText("Describe_Text").at(400.0f, 60.0f);
        area.label("Ad_FontLabel", "", "describe.fnt").at(60.0f, 330.0f);
        ad.registerLayout();
    }

    // Play in chapter 2 (from the unlock notice through the target prompt, or straight into the state),
    // with the bills and tips so far; the pause button pressed and the view opened by the next tick. Null
    // when it did not open.
    PauseView* pauseFromPlay(int bills = 0, int tips = 0, GameState playing = kGameStatePlaying) {
        // A level that did not open gives null here; each caller asserts on the result before
        // using it.
        testing_support::TestLevelScene* level = enterLevel(1, 2);
        if (!level) return nullptr;
        if (playing == kGameStatePlaying) {
            // Five seconds bring the level past the notice and the prompt into play. The check
            // after it reports a level that got stuck on the way, which would otherwise look like
            // a broken dialog.
            stepSeconds(5.0f);
            EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
        } else {
            tick();
            // The state is forced after one tick, without playing up to it, so a test can pause
            // from something other than plain play.
            level->ChangeGameState(playing);
        }
        // Set before the tap, so the earnings are already there when the player leaves through the
        // dialog.
        level->m_npaynum = bills;
        level->m_ntipnum = tips;
        tapWidget("Pause_Button");
        tick();
        return view();
    }
    // Looks the view up from the level's m_ppauseview on each call instead of keeping a pointer,
    // so it gives null once the dialog has closed and the level has reset that member.
    PauseView* view() const {
        testing_support::TestLevelScene* level = this->level();
        Node* root = level ? level->m_ppauseview : nullptr;
        return root ? root->getChildByName<PauseView*>(BaseView::kViewName) : nullptr;
    }

    Slider* slider(const char* name) const { return find<Slider>(name); }
    // A touch on the slider at that share of its width, through the dispatcher.
    void touchSlider(const char* name, float share) {
        Slider* bar = slider(name);
        // A fatal assertion returns from this helper only; the test that called it goes on to its
        // next line.
        ASSERT_NE(bar, nullptr);
        const Size& size = bar->getContentSize();
        // The sliders are 400 wide and 30 high, so a share of 0.25 touches the point (100, 15)
        // inside the slider. It is converted to world space because tap() works on the whole
        // scene, not on the slider.
        tap(bar->convertToWorldSpace(Vec2(size.width * share, size.height * 0.5f)));
    }
    std::string picture(const char* name) const {
        auto* image = find<ImageView>(name);
        // A missing widget gives a text that equals no picture name, so the comparison fails
        // readably instead of crashing on null.
        return image ? image->getPictureName() : "<none>";
    }
    // Ask for the store on each use and don't keep the pointer: destroyInstance() in the last
    // tests would leave it dangling.
    static UserDefault* settings() { return UserDefault::getInstance(); }

    // The volume of the last tap sound played.
    static float lastTapVolume() {
        // -1 is no real volume, so a test that expects 0.0, a tap played silently, fails when no
        // tap sound was played at all. The loop overwrites the value on each match, which leaves
        // the latest.
        float volume = -1.0f;
        for (const AudioEngine::Call& call : AudioEngine::calls()) {
            if (call.operation == "play" && call.file.find("Tap_Button") != std::string::npos)
                volume = call.volume;
        }
        return volume;
    }

    LoadingScene* loading() const {
        Scene* running = scene();
        // Null without a running scene, without a "rootlayer" child, or when that child is of
        // another type, so a non-null result means the loading scene has taken over.
        return running ? dynamic_cast<LoadingScene*>(running->getChildByName("rootlayer")) : nullptr;
    }
    // Returns copies in call order, so a result stays valid when the host records more calls or
    // its list is cleared.
    std::vector<RecordingHost::Call> hostCalls(const std::string& name) const {
        std::vector<RecordingHost::Call> calls;
        for (const auto& call : m_host->calls())
            if (call.method.name == name) calls.push_back(call);
        return calls;
    }
};

// Follows one opening through 0, 0.2, 0.75 and 0.8 s: buttons small and transparent, the first one
// half grown, taps still ignored, everything ready.
TEST_F(PauseViewTest, ThePauseButtonOpensTheDialogWhoseButtonsAnswerAfterTheirEntrance) {
    // Stored before the dialog opens, as it fills its rows then. Music keeps the value 40 although
    // it is off, so a slider that ignored the switch would show 40 instead of 0.
    settings()->setIntegerForKey("EffectValue", 60);
    settings()->setBoolForKey("MusicOn", false);
    settings()->setIntegerForKey("MusicValue", 40);
    PauseView* pause = pauseFromPlay();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getType(), kPauseViewPlain);
    EXPECT_TRUE(UiManager::isexistUI(PauseView::kLayout));
    EXPECT_EQ(hostCalls("hideBanner").size(), 0u);  // the plain dialog leaves the banner as it is
    EXPECT_EQ(slider("Effect_Slider")->getPercent(), 60);
    EXPECT_EQ(picture("Effect_Image"), kEffectOn);
    EXPECT_EQ(slider("Music_Slider")->getPercent(), 0);  // off shows 0, whatever the stored value
    EXPECT_EQ(picture("Music_Image"), kMusicOff);
    EXPECT_EQ(slider("Effect_Slider")->getCapInsets(), Rect());

    struct Entrance {
        const char* name;
        float growsFrom;  // seconds after opening
    };
    const Entrance buttons[] = {{"MainScene_Button", 0.1f}, {"Replay_Button", 0.3f}, {"Resume_Button", 0.5f}};
    for (const auto& b : buttons) {
        auto* button = find<Button>(b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getScale(), 0.1f);
        EXPECT_EQ(button->getOpacity(), 0);
        EXPECT_FALSE(button->isTouchEnabled());
    }
    EXPECT_FALSE(find<Button>("Close_Button")->isTouchEnabled());
    // Checked on both sides of the same 0.2 s, which places the single question counted below
    // inside that time.
    EXPECT_TRUE(hostCalls("hasInterstitial").empty());
    stepSeconds(0.2f);
    EXPECT_EQ(hostCalls("hasInterstitial").size(), 1u);  // grown in: the pause place's interstitial is asked
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = find<Button>(b.name);
        // 0.2 s in: the first is halfway, the others wait.
        EXPECT_NEAR(button->getScale(), b.growsFrom < 0.2f ? 0.55f : 0.1f, 0.02f);
    }

    // Nothing answers before the last button has arrived.
    for (const char* name : {"Resume_Button", "Close_Button", "MainScene_Button", "Replay_Button"}) {
        // These taps come at 0.2 s. Had one been taken, the dialog would have closed or the
        // loading scene started, and the checks at 0.75 s would see it.
        tapWidget(name);
    }
    // 0.8 - 0.2 - 0.05 = 0.55 s more brings the clock to 0.75 s, just short of the end of the
    // entrance.
    stepSeconds(kEntrance - 0.2f - 0.05f);
    tapWidget("Resume_Button");
    step();
    EXPECT_EQ(UiManager::getUiCount(), 1);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_EQ(level()->m_ngamestate, kGameStatePause);
    stepSeconds(0.05f);
    for (const auto& b : buttons) {
        auto* button = find<Button>(b.name);
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        EXPECT_EQ(button->getOpacity(), 255);
        EXPECT_TRUE(button->isTouchEnabled());
    }
    EXPECT_TRUE(find<Button>("Close_Button")->isTouchEnabled());
}

// Repeats pause and close for each way out. The cases with kGameStateChristmasMan matter because a
// dialog that simply set the level to playing would still pass the other three.
TEST_F(PauseViewTest, ContinuingClosesTheDialogAndPlayResumesInTheStateBefore) {
    struct CloseCase {
        const char* by;  // a button, or "back" for the back key
        GameState playing;
    };
    const CloseCase cases[] = {
        {"Resume_Button", kGameStatePlaying}, {"Close_Button", kGameStatePlaying},
        {"back", kGameStatePlaying},          {"Resume_Button", kGameStateChristmasMan},
        {"back", kGameStateChristmasMan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.by) + " " + std::to_string(c.playing));
        hostAnswers("hasBanner", "()Z", true);
        ASSERT_NE(pauseFromPlay(0, 0, c.playing), nullptr);
        testing_support::TestLevelScene* level = this->level();
        EXPECT_EQ(level->m_ngamestate, kGameStatePause);
        stepSeconds(kEntrance);
        // Drops what the opening recorded, so the host calls counted below belong to the close.
        m_host->clearCalls();
        // Put straight into the store while the dialog is open, so finding 35 in the file
        // afterwards shows that the close wrote the store out.
        settings()->setIntegerForKey("EffectValue", 35);
        // Compared as a difference, because the event count may already hold the resumes of
        // earlier cases.
        const int resumes = eventCount("Event_ResumeGame");
        if (std::string(c.by) == "back")
            pressKey(KeyCode::KEY_BACK);
        else
            tapWidget(c.by);
        stepSeconds(0.25f);
        EXPECT_EQ(UiManager::getUiCount(), 0);
        EXPECT_EQ(eventCount("Event_ResumeGame"), resumes + 1);
        EXPECT_EQ(level->m_ppauseview, nullptr);
        EXPECT_EQ(level->m_ngamestate, c.playing);
        EXPECT_EQ(hostInts("QZGameResume").size(), 1u);
        EXPECT_EQ(hostInts("showBanner"), (std::vector<std::vector<int>>{{1}}));  // every close shows it
        // The close wrote the settings out.
        EXPECT_NE(testing_support::readFile(m_writable.file(UserDefault::kFileName)).find("35"),
                  std::string::npos);
        tick(3);
        EXPECT_EQ(UiManager::getUiCount(), 0);  // and it stays closed
    }
}

// A switch does not return to the earlier volume: starting from 60, the presses give 0, 100 and 0
// again. Each press must reach the slider, the stored value, the stored flag, the picture and the
// sound together.
TEST_F(PauseViewTest, TheSwitchesTurnASoundOffOrBackOnAtFullVolume) {
    struct SwitchCase {
        const char* row;
        const char* onKey;
        const char* valueKey;
        const char* onPicture;
        const char* offPicture;
    };
    const SwitchCase cases[] = {
        {"Effect", "EffectOn", "EffectValue", kEffectOn, kEffectOff},
        {"Music", "MusicOn", "MusicValue", kMusicOn, kMusicOff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        settings()->setBoolForKey(c.onKey, true);
        settings()->setIntegerForKey(c.valueKey, 60);
        AudioManager::shareManager()->PlayBackgroundmusic(kMusic);
        ASSERT_NE(pauseFromPlay(), nullptr);
        const int music = AudioManager::shareManager()->getMusicId();
        // Without a live music id the volume check in the loop would prove nothing, so the test
        // stops here.
        ASSERT_NE(music, -1);
        const std::string button = std::string(c.row) + "_Button";
        const std::string bar = std::string(c.row) + "_Slider";
        const std::string image = std::string(c.row) + "_Image";
        EXPECT_EQ(slider(bar.c_str())->getPercent(), 60);

        const std::pair<int, bool> presses[] = {{0, false}, {100, true}, {0, false}};
        for (const auto& [value, on] : presses) {
            SCOPED_TRACE(value);
            // No wait for the entrance here: unlike the four dialog buttons, the switches answer
            // as soon as the dialog is open.
            tapWidget(button);
            EXPECT_EQ(slider(bar.c_str())->getPercent(), value);
            // The defaults given here, -1 and !on, differ from the expected values, so a key that
            // was never written fails instead of passing by its default.
            EXPECT_EQ(settings()->getIntegerForKey(c.valueKey, -1), value);
            EXPECT_EQ(settings()->getBoolForKey(c.onKey, !on), on);
            EXPECT_EQ(picture(image.c_str()), on ? c.onPicture : c.offPicture);
            if (std::string(c.row) == "Effect") {
                // The tap sound is played after the change: silent once effects are off.
                EXPECT_FLOAT_EQ(lastTapVolume(), on ? 1.0f : 0.0f);
            } else {
                EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), value / 100.0f);
            }
        }
        // Removes the dialog and the music, so the second row starts from a fresh pause with music
        // of its own.
        UiManager::clearUI();
        AudioManager::shareManager()->stopAllAudio();
    }
}

// Takes a touch point all the way to percent, store, picture and volume. A touch at 0.01 of the
// 400 points, 4 from the left end, gives 1 percent and leaves the sound on; a touch at the very
// start gives 0 and turns it off.
TEST_F(PauseViewTest, TheSlidersTurnASoundOffBelowOnePercent) {
    struct SlideCase {
        const char* row;
        float share;
        int percent;
        bool on;
        float volume;
    };
    // The order matters: the last music case leaves 50 in the store, and the check after the loop
    // expects that 50 to survive setPercent(70).
    const SlideCase cases[] = {
        {"Music", 0.0f, 0, false, 0.0f},  {"Music", 0.01f, 1, true, 0.01f},   {"Music", 0.5f, 50, true, 0.5f},
        {"Effect", 0.0f, 0, false, 0.0f}, {"Effect", 0.25f, 25, true, 0.25f},
    };
    AudioManager::shareManager()->PlayBackgroundmusic(kMusic);
    ASSERT_NE(pauseFromPlay(), nullptr);
    stepSeconds(kEntrance);
    const int music = AudioManager::shareManager()->getMusicId();
    // Started as a loop, so it is still playing, and its id still has a volume to read, when the
    // effect cases come last.
    const int effect = AudioManager::shareManager()->PlayVoiceEffect(kLoopingEffect, true);
    ASSERT_NE(effect, -1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.percent));
        const bool effects = std::string(c.row) == "Effect";
        touchSlider(effects ? "Effect_Slider" : "Music_Slider", c.share);
        EXPECT_EQ(settings()->getIntegerForKey(effects ? "EffectValue" : "MusicValue", -1), c.percent);
        EXPECT_EQ(settings()->getBoolForKey(effects ? "EffectOn" : "MusicOn", !c.on), c.on);
        EXPECT_EQ(picture(effects ? "Effect_Image" : "Music_Image"),
                  effects ? (c.on ? kEffectOn : kEffectOff) : (c.on ? kMusicOn : kMusicOff));
        EXPECT_NEAR(AudioEngine::getVolume(effects ? effect : music), c.volume, 1e-6f);
    }
    // Setting a percent in code is no change of the player's.
    slider("Music_Slider")->setPercent(70);
    EXPECT_EQ(settings()->getIntegerForKey("MusicValue", -1), 50);
}

// The flag sent to the host is 1 when there are bills or tips and 0 when there are neither: 0
// bills with 2 tips gives 1. Which report is sent depends on the button, not on the gold.
TEST_F(PauseViewTest, LeavingReportsWhetherAnyGoldWasEarnedAndLoadsTheNextScene) {
    struct LeaveCase {
        const char* button;
        int bills, tips;
        // Decides two things at once: the dialog opens in its ad layout, and the loading scene
        // afterwards is of the type with an ad.
        bool nativeAd;
        const char* report;
        int flag;
        int nextScene;
        const char* entryPage;
        LoadingType loadingType;
    };
    const LeaveCase cases[] = {
        {"MainScene_Button", 0, 0, false, "QZGameQuit", 0, 0, "lvpage", kLoadingSceneChange},
        {"MainScene_Button", 30, 0, false, "QZGameQuit", 1, 0, "lvpage", kLoadingSceneChange},
        {"MainScene_Button", 0, 2, true, "QZGameQuit", 1, 0, "lvpage", kLoadingSceneChangeWithAd},
        {"Replay_Button", 0, 0, false, "QZGameRestart", 0, 1, "replaypage", kLoadingSceneChange},
        {"Replay_Button", 12, 3, true, "QZGameRestart", 1, 1, "replaypage", kLoadingSceneChangeWithAd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.bills + c.tips));
        m_host->clearCalls();
        // Has to be answered before the pause, because the view's layout is chosen when it opens.
        hostAnswers("hasNative", "()Z", c.nativeAd);
        AudioManager::shareManager()->PlayBackgroundmusic(kMusic);
        PauseView* pause = pauseFromPlay(c.bills, c.tips);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->getType(), c.nativeAd ? kPauseViewAd : kPauseViewPlain);
        const int music = AudioManager::shareManager()->getMusicId();
        stepSeconds(kEntrance);
        // Clears the sounds made up to now, so the front of the list is the first thing the tap
        // itself causes.
        AudioEngine::clearCalls();
        const size_t resumes = static_cast<size_t>(eventCount("Event_ResumeGame"));

        tapWidget(c.button);
        // Every sound stops first; the tap is heard after.
        const auto& sounds = AudioEngine::calls();
        // At least two calls, so the front and the back checked next are different entries.
        ASSERT_GE(sounds.size(), 2u);
        EXPECT_TRUE(sounds.front().operation == "stop" && sounds.front().id == music);
        EXPECT_EQ(sounds.back().operation, "play");
        EXPECT_NE(sounds.back().file.find("Tap_Button"), std::string::npos);
        GlobalData* store = GlobalData::shareGlobalData();
        EXPECT_EQ(store->nextSceneId, c.nextScene);
        EXPECT_EQ(store->levelEntryPage, c.entryPage);
        EXPECT_EQ(store->curShopId, 1);
        EXPECT_EQ(store->curChapterId, 2);
        EXPECT_EQ(hostInts(c.report), (std::vector<std::vector<int>>{{c.flag}}));
        // The tap stores the target and reports at once, but the loading scene is running only
        // after the next step.
        step();
        ASSERT_NE(loading(), nullptr);
        EXPECT_EQ(loading()->getLoadingType(), c.loadingType);
        // The level was left, not resumed: the dialog never closed.
        EXPECT_EQ(static_cast<size_t>(eventCount("Event_ResumeGame")), resumes);
        EXPECT_EQ(UiManager::getUiCount(), 0);  // the loading scene forgot it
    }
}

TEST_F(PauseViewTest, AWidgetMissingFromTheLayoutIsLoggedAndTheRestStillAnswers) {
    struct LackingCase {
        const char* button;  // an entering button the layout lacks
        const char* leaveBy;
    };
    // The last entering button gives the signal that the others may be touched.
    const LackingCase cases[] = {{"Resume_Button", "Replay_Button"}, {"MainScene_Button", "Replay_Button"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Puts both layouts back whole, so the second case lacks its own button and not also the
        // one removed before it.
        registerLayouts();
        // Resume_Button is the last to enter and MainScene_Button the first, so the two cases
        // cover a gap at either end of the row.
        removeFromLayout(PauseView::kLayout, {c.button, "Music_Slider", "Title_FontLabel"});
        settings()->setBoolForKey("MusicOn", true);
        // Captured around the opening alone: that is when the view looks up its widgets, and each
        // missing one must be logged exactly once.
        Log::startCapture();
        ASSERT_NE(pauseFromPlay(), nullptr);
        const std::vector<std::string> lines = Log::stopCapture();
        for (const char* name : {c.button, "Music_Slider", "Title_FontLabel"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(linesWith(lines, std::string(PauseView::kLayout) + ": no widget \"" + name + "\""), 1);
        }
        stepSeconds(kEntrance);
        EXPECT_TRUE(find<Button>("Close_Button")->isTouchEnabled());
        EXPECT_TRUE(find<Button>(c.leaveBy)->isTouchEnabled());
        // The music switch works without its slider.
        tapWidget("Music_Button");
        EXPECT_EQ(picture("Music_Image"), kMusicOff);
        EXPECT_FALSE(settings()->getBoolForKey("MusicOn", true));
        tapWidget(c.leaveBy);
        step();
        EXPECT_NE(loading(), nullptr);
    }
}

TEST_F(PauseViewTest, WithANativeAdTheAdLayoutHidesTheBannerAndAsksForTheAdOverItsArea) {
    hostAnswers("hasNative", "()Z", true);
    PauseView* pause = pauseFromPlay();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getType(), kPauseViewAd);
    EXPECT_EQ(hostCalls("hideBanner").size(), 1u);
    EXPECT_GE(hostCalls("hideNative").size(), 1u);
    auto* area = find<engine::Panel>("Ad_Panel");
    ASSERT_NE(area, nullptr);
    // The panel is hidden but still laid out, so its position and size can be given to the host.
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(find<Slider>("Effect_Slider"), nullptr);
    EXPECT_TRUE(hostCalls("showNative").empty());
    // Still in time here, since the dialog asks about the interstitial during the entrance and not
    // while opening.
    hostAnswers("hasInterstitial", "()Z", true);

    stepSeconds(0.25f);  // grown in: the host draws the ad over the area's place on screen
    const auto shown = hostCalls("showNative");
    ASSERT_EQ(shown.size(), 1u);
    // The dialog (900 x 600) is centred at (832, 384); the area's corner is at (50, 150) in it.
    const float x = 832.0f - 450.0f + 50.0f, y = 384.0f - 300.0f + 150.0f;
    // The expected numbers are x = 432 and y = 234 for the area's lower-left corner, followed by
    // its width and height and one integer.
    ASSERT_EQ(shown[0].args.size(), 5u);
    EXPECT_FLOAT_EQ(shown[0].args[0].f, x);
    // The value sent is the area's upper edge relative to the top of a 768 high screen: 234 + 360
    // - 768 = -174, so places below the top are negative.
    EXPECT_FLOAT_EQ(shown[0].args[1].f, y + 360.0f - 768.0f);  // the host measures from the top
    EXPECT_FLOAT_EQ(shown[0].args[2].f, 800.0f);
    EXPECT_FLOAT_EQ(shown[0].args[3].f, 360.0f);
    EXPECT_EQ(shown[0].args[4].i, 0);
    const auto interstitials = hostCalls("showInterstitial");
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(interstitials[0].args[0].i, 8);
}

// The other half of the next test: runs only in the child process that the test starts. It switches the
// effects off and the music slider to 30, leaves by the button the environment names, and ends at once.
TEST_F(PauseViewTest, DISABLED_ChangesTheSoundAndLeaves) {
    // "button@writable folder"
    const char* given = std::getenv(kChildRun);
    // Skipping returns from the test, so a plain run of the disabled tests never gets to the _Exit
    // below, which would end the whole test program.
    if (!given) GTEST_SKIP() << "started only by SoundSettingsSurviveLeavingTheLevel";
    const std::string run = given;
    // Splits at the first '@'. The button names contain none, so a folder path with an '@' in it
    // still arrives whole.
    const std::string button = run.substr(0, run.find('@'));
    // The path is changed before the store is destroyed, so the store created next works in the
    // parent's folder.
    FileUtils::getInstance()->setWritablePath(run.substr(run.find('@') + 1));
    UserDefault::destroyInstance();
    ASSERT_NE(pauseFromPlay(), nullptr);
    stepSeconds(kEntrance);
    tapWidget("Effect_Button");
    touchSlider("Music_Slider", 0.3f);
    // The last moment for the dialog to save: whatever it has not written out when this tap
    // returns is lost with the process.
    tapWidget(button);
    std::_Exit(HasFailure() ? 1 : 0);  // no tear-down, no store flush at the end of the process
}

// Runs the child once per leaving button, then reads its folder through a new store. Effects must
// be off at 0 and music on at 30, as the child left them.
TEST_F(PauseViewTest, SoundSettingsSurviveLeavingTheLevel) {
    for (const char* button : {"MainScene_Button", "Replay_Button"}) {
        SCOPED_TRACE(button);
        // A new folder for each button, so the second child cannot pass on settings that the first
        // one saved.
        testing_support::TempDir writable;
        ASSERT_EQ(
            testing_support::runThisProgramsTest("PauseViewTest.DISABLED_ChangesTheSoundAndLeaves", kChildRun,
                                                 std::string(button) + "@" + writable.path()),
            0);
        FileUtils::getInstance()->setWritablePath(writable.path());
        // Throws away the store this process holds, so the values below come from the file the
        // child left. The defaults again differ from the expected values.
        UserDefault::destroyInstance();
        EXPECT_FALSE(settings()->getBoolForKey("EffectOn", true));
        EXPECT_EQ(settings()->getIntegerForKey("EffectValue", -1), 0);
        EXPECT_TRUE(settings()->getBoolForKey("MusicOn", false));
        EXPECT_EQ(settings()->getIntegerForKey("MusicValue", -1), 30);
        // Dropped while the folder is still in scope, so nothing later goes on working with the
        // child's settings.
        UserDefault::destroyInstance();
    }
    FileUtils::getInstance()->setWritablePath(m_writable.path());
}

}  // namespace
