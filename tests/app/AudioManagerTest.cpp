/*
 * Checks which file AudioManager plays, at what volume, and which ids and names it remembers
 * afterwards. Sounds are requested by name without an extension; the tests then ask AudioEngine
 * about the returned id, or about getMusicId for the music, where -1 means that nothing was
 * started. The engine's list of recorded calls shows what the ids can't, such as a request that
 * was dropped or a failed try. Settings go through UserDefault and are written before the play
 * that should read them.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppTest.h"
#include "app/AudioManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"

using engine::AudioEngine;
using engine::UserDefault;

namespace {

class AudioManagerTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Tap_Button and Main_BGM exist in both formats, Coin and Level_BGM only as .mp3 and Fry
        // only as .ogg, so preference and fallback can be told apart.
        for (const char* name :
             {"voice/Tap_Button.ogg", "voice/Tap_Button.mp3", "voice/Coin.mp3", "voice/Fry.ogg",
              "music/Main_BGM.mp3", "music/Main_BGM.ogg", "music/Level_BGM.mp3"})
            addAsset(name);
    }

    // Counts the tries, not the successes: a play of a missing file is recorded too.
    static size_t playsOf(const std::string& file) {
        size_t n = 0;
        for (const auto& call : AudioEngine::calls())
            if (call.operation == "play" && call.file == file) ++n;
        return n;
    }

    AudioManager* audio() { return AudioManager::shareManager(); }
};

TEST_F(AudioManagerTest, NothingStoredMeansOnAtFullVolume) {
    audio()->PlayBackgroundmusic("music/Main_BGM");
    int effect = audio()->PlayVoiceEffect("voice/Coin", false);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(audio()->getMusicId()), 1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), 1.0f);
}

TEST_F(AudioManagerTest, VolumesFollowTheSettingsKeys) {
    struct VolumeCase {
        const char* what;
        bool on;
        int value;
        float expected;
    };
    // The volume is the stored value divided by 100 while the switch is on, so 40 gives 0.4;
    // switched off, it is 0 whatever the value, as with 80 here.
    const VolumeCase cases[] = {
        {"on at 40", true, 40, 0.4f},
        {"off: plays silently", false, 80, 0.0f},
        {"on at 0", true, 0, 0.0f},
        {"on at 100", true, 100, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserDefault::getInstance()->setBoolForKey("MusicOn", c.on);
        UserDefault::getInstance()->setIntegerForKey("MusicValue", c.value);
        UserDefault::getInstance()->setBoolForKey("EffectOn", c.on);
        UserDefault::getInstance()->setIntegerForKey("EffectValue", c.value);
        // Forgets the current music as well. Without this, the next round would ask for the music
        // already current, the request would be dropped, and the volume would stay at that of the
        // first round.
        audio()->stopAllAudio();
        audio()->PlayBackgroundmusic("music/Main_BGM");
        int effect = audio()->PlayVoiceEffect("voice/Coin", false);
        // A volume of 0 still starts the sound, so both ids have to be valid even in the silent
        // rounds.
        ASSERT_NE(audio()->getMusicId(), -1);
        ASSERT_NE(effect, -1);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(audio()->getMusicId()), c.expected);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), c.expected);
    }
}

TEST_F(AudioManagerTest, MusicAndEffectSettingsAreSeparate) {
    // Only one key of each pair is written, so the silent music comes from its switch alone and
    // the 0.5 from 50 / 100 with the effect switch left at its default.
    UserDefault::getInstance()->setBoolForKey("MusicOn", false);
    UserDefault::getInstance()->setIntegerForKey("EffectValue", 50);
    audio()->PlayBackgroundmusic("music/Main_BGM");
    int effect = audio()->PlayVoiceEffect("voice/Coin", false);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(audio()->getMusicId()), 0.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), 0.5f);
}

TEST_F(AudioManagerTest, SettingsAreReadAtEveryPlay) {
    int before = audio()->PlayVoiceEffect("voice/Coin", false);
    UserDefault::getInstance()->setIntegerForKey("EffectValue", 25);
    int after = audio()->PlayVoiceEffect("voice/Coin", false);
    // Writing a setting does not reach a sound that is already playing; only setVoiceVolume and
    // setBackgroundVolume do that.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(before), 1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(after), 0.25f);
}

TEST_F(AudioManagerTest, MusicIsTheMp3LoopingAndTheSameMusicIsNotRestarted) {
    audio()->PlayBackgroundmusic("music/Main_BGM");
    int id = audio()->getMusicId();
    EXPECT_EQ(AudioEngine::getFilePath(id), "music/Main_BGM.mp3");  // even with an .ogg beside it
    EXPECT_TRUE(AudioEngine::isLoop(id));

    // Paused first, so that a second request which restarted or resumed the music would show in
    // its state, its id or the number of plays.
    audio()->PauseBackgroundMusic();
    audio()->PlayBackgroundmusic("music/Main_BGM");
    EXPECT_EQ(audio()->getMusicId(), id);
    EXPECT_EQ(playsOf("music/Main_BGM.mp3"), 1u);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::Paused);  // asked again, still paused
}

TEST_F(AudioManagerTest, NewMusicStopsTheOldAndNoSoundNamesLeaveItPlaying) {
    audio()->PlayBackgroundmusic("music/Main_BGM");
    int mainId = audio()->getMusicId();
    for (const char* none : {"~", ""}) {
        SCOPED_TRACE(none);
        // A name that means no sound is dropped before the current music is touched. For effects
        // the answer is -1 and no id is stored, which the empty list at the end of the test
        // confirms.
        audio()->PlayBackgroundmusic(none);
        EXPECT_EQ(audio()->getMusicName(), "music/Main_BGM");
        EXPECT_EQ(AudioEngine::getState(mainId), AudioEngine::AudioState::Playing);
        EXPECT_EQ(audio()->PlayVoiceEffect(none, false), -1);
    }
    audio()->PlayBackgroundmusic("music/Level_BGM");
    // The engine answers Error for an id it no longer knows, which is how the tests here recognise
    // a stopped sound.
    EXPECT_EQ(AudioEngine::getState(mainId), AudioEngine::AudioState::Error);  // stopped: gone
    EXPECT_EQ(AudioEngine::getFilePath(audio()->getMusicId()), "music/Level_BGM.mp3");
    EXPECT_TRUE(audio()->getEffectIds().empty());
}

TEST_F(AudioManagerTest, AfterStoppingEverythingTheSameMusicStartsAgain) {
    audio()->PlayBackgroundmusic("music/Main_BGM");
    audio()->PlayVoiceEffect("voice/Fry", true);
    audio()->stopAllAudio();
    EXPECT_EQ(audio()->getMusicId(), -1);
    EXPECT_EQ(audio()->getMusicName(), "");
    EXPECT_TRUE(audio()->getEffectIds().empty());
    EXPECT_TRUE(audio()->getLoopingEffectIds().empty());
    EXPECT_EQ(AudioEngine::getPlayingCount(), 0u);

    audio()->PlayBackgroundmusic("music/Main_BGM");
    // The second play goes through because stopAllAudio cleared the stored name; with the name
    // kept, the request would count as the same music and be dropped.
    EXPECT_EQ(playsOf("music/Main_BGM.mp3"), 2u);
    EXPECT_EQ(AudioEngine::getState(audio()->getMusicId()), AudioEngine::AudioState::Playing);
}

TEST_F(AudioManagerTest, MissingMusicKeepsItsNameSoTheSameNameIsNotRetried) {
    audio()->PlayBackgroundmusic("music/Nowhere");
    EXPECT_EQ(audio()->getMusicId(), -1);
    EXPECT_EQ(audio()->getMusicName(), "music/Nowhere");
    // The name is stored even though the play failed, so this request matches it and never reaches
    // the engine.
    audio()->PlayBackgroundmusic("music/Nowhere");
    EXPECT_EQ(playsOf("music/Nowhere.mp3"), 1u);
    audio()->PauseBackgroundMusic();  // no current music: nothing to pause
    audio()->setBackgroundVolume(0.5f);
    // The one call is the failed play: with the id at -1, neither the pause nor the volume change
    // is passed on.
    EXPECT_EQ(AudioEngine::calls().size(), 1u);
}

TEST_F(AudioManagerTest, SwitchedOffMusicStartsSilentAndAVolumeChangeMakesItHeard) {
    UserDefault::getInstance()->setBoolForKey("MusicOn", false);
    audio()->PlayBackgroundmusic("music/Main_BGM");
    int id = audio()->getMusicId();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::Playing);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.0f);
    // MusicOn is still false: the volume is passed on without asking the switch. It can be heard
    // at once because the music was started silently instead of not at all.
    audio()->setBackgroundVolume(0.7f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.7f);
}

TEST_F(AudioManagerTest, EffectsPreferTheOggFile) {
    struct FileCase {
        const char* name;
        const char* played;  // null: nothing can be played
    };
    const FileCase cases[] = {
        {"voice/Tap_Button", "voice/Tap_Button.ogg"},
        {"voice/Coin", "voice/Coin.mp3"},
        {"voice/Fry", "voice/Fry.ogg"},
        {"voice/Nowhere", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ids pile up from round to round, so the missing sound is checked against the size
        // before its own play, not against zero.
        size_t before = audio()->getEffectIds().size();
        int id = audio()->PlayVoiceEffect(c.name, false);
        if (c.played) {
            ASSERT_NE(id, -1);
            EXPECT_EQ(AudioEngine::getFilePath(id), c.played);
            EXPECT_EQ(audio()->getEffectIds().back(), id);
        } else {
            EXPECT_EQ(id, -1);
            EXPECT_EQ(audio()->getEffectIds().size(), before);
            // With no .ogg found, the name falls through to .mp3 without a check that this file
            // exists, so the engine gets one request and refuses it.
            EXPECT_EQ(playsOf("voice/Nowhere.mp3"), 1u);  // tried as .mp3
        }
    }
    EXPECT_TRUE(audio()->getLoopingEffectIds().empty());
}

TEST_F(AudioManagerTest, StoppingAnEffectRemovesOneOccurrenceAndASecondStopStopsNothing) {
    int loop = audio()->PlayVoiceEffect("voice/Fry", true);
    int once = audio()->PlayVoiceEffect("voice/Coin", false);
    ASSERT_EQ(audio()->getLoopingEffectIds(), std::vector<int>{loop});

    // Takes the id out of the effect list but leaves it in the looping list, so an id found there
    // may belong to a sound that has already stopped.
    audio()->stopVoiceEffect(loop);
    EXPECT_EQ(audio()->getEffectIds(), std::vector<int>{once});
    EXPECT_EQ(audio()->getLoopingEffectIds(),
              std::vector<int>{loop});  // only a stop of everything empties it
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::AudioState::Error);

    // Neither this id, already removed, nor -1 is in the effect list any more, so both calls leave
    // the other effect alone.
    audio()->stopVoiceEffect(loop);
    audio()->stopVoiceEffect(-1);
    EXPECT_EQ(audio()->getEffectIds(), std::vector<int>{once});
    EXPECT_EQ(AudioEngine::getState(once), AudioEngine::AudioState::Playing);
}

TEST_F(AudioManagerTest, EffectVolumeReachesLoopingEffectsStartedLongBefore) {
    int loop = audio()->PlayVoiceEffect("voice/Fry", true);
    // Ten seconds of engine time, 600 steps of 1/60, so the loop is old when the volume changes.
    // The single effect starts only after the wait and is therefore still playing.
    for (int i = 0; i < 600; ++i) AudioEngine::update(1.0f / 60.0f);
    int once = audio()->PlayVoiceEffect("voice/Coin", false);
    audio()->setVoiceVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(loop), 0.3f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(once), 0.3f);
}

TEST_F(AudioManagerTest, StoppingAllEffectsLeavesTheMusic) {
    audio()->PlayBackgroundmusic("music/Main_BGM");
    int loop = audio()->PlayVoiceEffect("voice/Fry", true);
    audio()->stopAllEffectVoice();
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::AudioState::Error);
    // Unlike stopVoiceEffect for a single id, this empties the looping list too.
    EXPECT_TRUE(audio()->getLoopingEffectIds().empty());
    EXPECT_EQ(AudioEngine::getState(audio()->getMusicId()), AudioEngine::AudioState::Playing);
}

TEST_F(AudioManagerTest, PauseAllReachesSoundsStartedElsewhere) {
    audio()->PlayBackgroundmusic("music/Main_BGM");
    // Started on the engine directly, so AudioManager holds no id for it; a pause that only walked
    // its own ids would miss this sound.
    int foreign = AudioEngine::play("voice/Coin.mp3", false, 1.0f);
    audio()->PauseAllAudio();
    EXPECT_EQ(AudioEngine::getState(foreign), AudioEngine::AudioState::Paused);
    EXPECT_EQ(AudioEngine::getState(audio()->getMusicId()), AudioEngine::AudioState::Paused);
    audio()->ResumAllAudio();
    EXPECT_EQ(AudioEngine::getState(foreign), AudioEngine::AudioState::Playing);
}

}  // namespace
