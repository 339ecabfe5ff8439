/*
 * Opens the settings from the map's button and checks that each switch and slider keeps four
 * things in step: the stored values, the picture, the slider's position and the volume of sounds
 * already playing. The settings live in UserDefault as an on flag and a percent for the effects
 * and for the music; a test that needs a certain start writes them before opening the view. The
 * remaining tests cover the flush to disk on closing, the button that hands over to the host, and
 * the redeem dialog that opens on top.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Slider.h"
#include "mainmap/MainScene.h"
#include "meta/ExchangeCenter.h"
#include "meta/SetView.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kEffectOn = "AllRes/Picture/Common/S51.png";
constexpr const char* kEffectOff = "AllRes/Picture/Common/S50.png";
constexpr const char* kMusicOn = "AllRes/Picture/Common/S56.png";
constexpr const char* kMusicOff = "AllRes/Picture/Common/S55.png";

// The settings as the map's button opens them.
class SetViewTest : public testing_support::MainMapTest {
protected:
    SetView* openSettings() {
        if (!map() && !enterMap()) return nullptr;
        m_host->clearCalls();
        tapWidget("Set_Button");
        stepSeconds(0.25f);
        return topView<SetView>();
    }
    static UserDefault* settings() { return UserDefault::getInstance(); }
    // Null when the name is missing or belongs to another kind of widget.
    Slider* slider(const std::string& name) const { return dynamic_cast<Slider*>(inTop(name)); }
    // A touch on the slider at that share of its width, through the dispatcher.
    void touchSlider(const std::string& name, float share) {
        Slider* bar = slider(name);
        ASSERT_NE(bar, nullptr);
        const Size& size = bar->getContentSize();
        // The point is given in the slider's own space, from its lower left corner, and turned
        // into world space for the touch. At half height, a share of 0.4 sets the slider to 40
        // percent.
        tap(bar->convertToWorldSpace(Vec2(size.width * share, size.height * 0.5f)));
    }
    // The volume of the last tap sound played.
    static float lastTapVolume() {
        // Stays -1 when no tap sound was played, which keeps that case apart from one played at
        // volume 0. Later calls overwrite earlier ones, so the last one counts.
        float volume = -1.0f;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "play" && call.file.find("Tap_Button") != std::string::npos)
                volume = call.volume;
        return volume;
    }
    // Reads the file itself, not the values in memory, so it tells whether the store was flushed.
    // A file that cannot be opened reads as empty text.
    static std::string settingsOnDisk() {
        std::ifstream file(settings()->getFilePath());
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(SetViewTest, ItShowsTheStoredSoundAndTheMusicOffOpensItsSliderAtZero) {
    // Written before opening, since the view takes its first state from the store. The effects are
    // on and show their 60; the music is off and shows 0 despite the stored 70.
    settings()->setBoolForKey("EffectOn", true);
    settings()->setIntegerForKey("EffectValue", 60);
    settings()->setBoolForKey("MusicOn", false);
    settings()->setIntegerForKey("MusicValue", 70);
    ASSERT_NE(openSettings(), nullptr);
    // The values the map's button passes when it opens the view.
    EXPECT_EQ(openViews().back().values, (ViewArgs{Variant(0), Variant(false)}));
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    EXPECT_EQ(slider("Effect_Slider")->getPercent(), 60);
    EXPECT_EQ(pictureInTop("Effect_Image"), kEffectOn);
    EXPECT_EQ(slider("Music_Slider")->getPercent(), 0) << "off shows 0, whatever the stored percent";
    EXPECT_EQ(pictureInTop("Music_Image"), kMusicOff);
    EXPECT_EQ(slider("Effect_Slider")->getCapInsets(), Rect());
}

// The switches and the sliders, in turn on the same open view: what each step leaves in the store, on the
// picture, on the slider and on the sound manager.
TEST_F(SetViewTest, TheSwitchesAndSlidersSetTheStoreThePictureAndTheVolume) {
    // A start other than 100, so that the music switch turning on to 100 is seen to set full
    // volume instead of bringing back the old percent.
    settings()->setIntegerForKey("MusicValue", 60);
    ASSERT_NE(openSettings(), nullptr);
    AudioManager* audio = AudioManager::shareManager();
    audio->PlayBackgroundmusic(MainScene::kMusic);  // the map's, already playing
    // Both ids are taken once and kept for the whole sequence, so the volume checks prove that a
    // change reaches a sound already started and not just the next one.
    const int music = audio->getMusicId();
    ASSERT_NE(music, -1);
    const int effect = audio->PlayVoiceEffect("voice/Tap_Button", true);
    ASSERT_NE(effect, -1);

    enum class By { Switch, Slider };
    struct StepCase {
        const char* row;
        By by;
        float share;  // of the slider's width, for a slider
        int percent;
        bool on;
    };
    // The order matters, as each step starts from the state the one before left. A slider at 0
    // also turns its row off, and any higher percent turns it on. A switch goes to 0 or to 100:
    // the effects, at 40 when switched off, come back at 100.
    const StepCase steps[] = {
        {"Effect", By::Slider, 0.0f, 0, false}, {"Effect", By::Slider, 0.4f, 40, true},
        {"Effect", By::Switch, 0.0f, 0, false}, {"Effect", By::Switch, 0.0f, 100, true},
        {"Music", By::Switch, 0.0f, 0, false},  {"Music", By::Switch, 0.0f, 100, true},
        {"Music", By::Slider, 0.25f, 25, true}, {"Music", By::Slider, 0.0f, 0, false},
    };
    for (const StepCase& c : steps) {
        const std::string row = c.row;
        SCOPED_TRACE(row + (c.by == By::Switch ? " switch " : " slider ") + std::to_string(c.percent));
        const bool effects = row == "Effect";
        const int taps = soundsPlayed("voice/Tap_Button");
        if (c.by == By::Switch)
            tapInTop(row + "_Button");
        else
            touchSlider(row + "_Slider", c.share);
        EXPECT_EQ(slider(row + "_Slider")->getPercent(), c.percent);
        // The fallback values are chosen to fail: -1 is no percent, and !c.on is the opposite of
        // what is expected, so a key that was never stored cannot pass.
        EXPECT_EQ(settings()->getIntegerForKey((row + "Value").c_str(), -1), c.percent);
        EXPECT_EQ(settings()->getBoolForKey((row + "On").c_str(), !c.on), c.on);
        EXPECT_EQ(pictureInTop(row + "_Image"),
                  effects ? (c.on ? kEffectOn : kEffectOff) : (c.on ? kMusicOn : kMusicOff));
        // The percent is a hundredth of the full volume: 25 on the slider gives 0.25.
        EXPECT_NEAR(AudioEngine::getVolume(effects ? effect : music), c.percent / 100.0f, 1e-6f);
        if (c.by == By::Switch) {
            EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
            // Played last, at the new volume: silent once the effects are off.
            if (effects) {
                EXPECT_FLOAT_EQ(lastTapVolume(), c.on ? 1.0f : 0.0f);
            }
        } else {
            // Moving a slider makes no tap sound, unlike a switch.
            EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps);
        }
    }
}

TEST_F(SetViewTest, TheBackKeyClosesItWithoutTheTapSoundAndTheStoreIsFlushed) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "Close");
        ASSERT_NE(openSettings(), nullptr);
        tapInTop("Music_Button");
        // Read back instead of assumed, because the button toggles: the second pass undoes the
        // first. The text searched for therefore differs from what the first pass flushed, and its
        // absence while the view is open means something.
        const bool on = settings()->getBoolForKey("MusicOn", true);
        const std::string written = std::string("\"MusicOn\":") + (on ? "true" : "false");
        EXPECT_EQ(settingsOnDisk().find(written), std::string::npos) << "not flushed while open";
        const int taps = soundsPlayed("voice/Tap_Button");
        const int closings = eventCount("Event_UICloseShowAd");
        if (byKey)
            EXPECT_TRUE(UiManager::EscCloseUI());
        else
            tapInTop("Close_Button");
        // Checked before any frame is stepped, so the count covers the closing tap alone.
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + (byKey ? 0 : 1));
        stepSeconds(0.5f);
        EXPECT_TRUE(openViews().empty());
        EXPECT_EQ(eventCount("Event_UICloseShowAd"), closings + 1);
        // The same text that was missing while the view was open must be in the file once it has
        // closed.
        EXPECT_NE(settingsOnDisk().find(written), std::string::npos);
    }
}

TEST_F(SetViewTest, TheAboutButtonShowsTheHostsUserCentre) {
    ASSERT_NE(openSettings(), nullptr);
    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("About_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    // The user centre belongs to the host: the button makes one host call and puts no view of the
    // game on the stack.
    EXPECT_EQ(hostInts("showUserCenter").size(), 1u);
    EXPECT_EQ(openPaths(), std::vector<std::string>{SetView::kLayout});
}

TEST_F(SetViewTest, TheRedeemDialogOpensOverItAndClosedLeavesTheSettingsOpen) {
    SetView* view = openSettings();
    ASSERT_NE(view, nullptr);
    tapInTop("Exchange_Button");
    stepSeconds(0.25f);
    ASSERT_EQ(openPaths(), (std::vector<std::string>{SetView::kLayout, ExchangeCenter::kLayout}));
    EXPECT_TRUE(openViews().back().values.empty());
    // The settings have a button of this name too; the tap goes to the top view, which is the
    // redeem dialog.
    tapInTop("Close_Button");
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{SetView::kLayout});
    // The same object as before, so the settings stayed open below the dialog and were not built
    // anew. The one closing event is the dialog's.
    EXPECT_EQ(topView<SetView>(), view);
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), 1);
}

}  // namespace
