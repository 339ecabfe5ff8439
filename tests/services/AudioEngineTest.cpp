/*
 * Checks the audio engine's bookkeeping with dummy sound files in a temporary asset tree: how long
 * a sound lasts, when its finish callback runs, and what pausing, stopping and looping do to that.
 * Lengths come from a descriptor file and not from the sounds, so time passes only through step(),
 * 1/60 s a frame unless a test gives another. Tests that change the descriptor call reset() before
 * they play again. Sounds are followed by the id that play() returns, and the call log shows what
 * was asked of the engine.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "ServicesTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace services_test {
namespace {

using engine::AudioEngine;
using State = engine::AudioEngine::AudioState;

// One run of a finish callback, kept so that tests can check which sound ended, in which order and
// how often.
struct Finish {
    int id;
    std::string file;
};

class AudioEngineTest : public ServicesTest {
protected:
    // The files hold no real audio, since only their presence and the descriptor matter.
    // "Steak_Heating", "Both" and the music have no length of their own and take the descriptor's
    // default of 2.0 s.
    void SetUp() override {
        ServicesTest::SetUp();
        addAsset("voice/Add_Cola.ogg");
        addAsset("voice/Steak_Heating.ogg");
        addAsset("voice/Tap_Button.mp3");
        addAsset("voice/Both.ogg");
        addAsset("voice/Both.mp3");
        addAsset("res/AllRes/Music/backmusic/Main_BGM.mp3");
        writeAsset(
            AudioEngine::kLengthsFile,
            R"({"default": 2.0, "sounds": {"voice/Add_Cola.ogg": 1.5, "voice/Tap_Button.mp3": 0.25}})");
    }
    void addAsset(const std::string& name) { writeAsset(name, "sound"); }
    void writeAsset(const std::string& name, const std::string& text) {
        std::string path = m_assets.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The callback can be set after play() because a sound ends during a step and not inside
    // play(). It writes into the fixture, so a test reads m_finished after stepping.
    int playWatched(const std::string& file, bool loop = false) {
        int id = AudioEngine::play(file, loop, 1.0f);
        AudioEngine::setFinishCallback(id, [this](int finished, const std::string& path) {
            m_finished.push_back({finished, path});
        });
        return id;
    }

    std::vector<Finish> m_finished;
};

TEST_F(AudioEngineTest, AOneAndAHalfSecondSoundFinishesOnTheStepThatPassesItsLength) {
    int id = playWatched("voice/Add_Cola.ogg");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    // 89 frames are 1.483 s, still short of 1.5.
    step(89);
    EXPECT_TRUE(m_finished.empty());
    EXPECT_EQ(AudioEngine::getState(id), State::Playing);
    step(1);  // 90 x 1/60 s = 1.5 s
    ASSERT_EQ(m_finished.size(), 1u);
    EXPECT_EQ(m_finished[0].id, id);
    EXPECT_EQ(m_finished[0].file, "voice/Add_Cola.ogg");
    // An ended sound has no state left to report, so its id reads as Error, the same as a stopped
    // one.
    EXPECT_EQ(AudioEngine::getState(id), State::Error);
    step(200);
    EXPECT_EQ(m_finished.size(), 1u);
}

// Steps such as 0.1 have no exact float value, so fifteen of them may add up to slightly less or
// more than 1.5. The end must still fall on the step that arithmetic gives: 1.5 / 0.1 = 15, 1.4 /
// 0.7 = 2.
TEST_F(AudioEngineTest, TheEndingStepDoesNotDependOnRoundingOfTheDelta) {
    writeAsset(AudioEngine::kLengthsFile,
               R"({"sounds": {"voice/Add_Cola.ogg": 1.5, "voice/Both.ogg": 1.4}})");
    // The new lengths count only after reset(), which makes the engine read the descriptor again.
    AudioEngine::reset();
    struct Case {
        const char* file;
        float dt;
        int endingStep;
    };
    const Case kCases[] = {
        {"voice/Add_Cola.ogg", 1.0f / 60.0f, 90},
        {"voice/Add_Cola.ogg", 1.0f / 30.0f, 45},
        {"voice/Add_Cola.ogg", 0.5f, 3},
        {"voice/Add_Cola.ogg", 0.1f, 15},
        {"voice/Add_Cola.ogg", 2.0f, 1},
        {"voice/Both.ogg", 0.7f, 2},
        {"voice/Both.ogg", 0.1f, 14},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " dt " + std::to_string(c.dt));
        m_finished.clear();
        playWatched(c.file);
        // For a step longer than the sound this is step(0), and the single step below must end it.
        step(c.endingStep - 1, c.dt);
        EXPECT_TRUE(m_finished.empty());
        step(1, c.dt);
        EXPECT_EQ(m_finished.size(), 1u);
    }
}

// Stopping is not finishing: neither stop() nor stopAll() may run the callback, at once or when
// the length would have passed.
TEST_F(AudioEngineTest, AStoppedSoundNeverFinishes) {
    int stopped = playWatched("voice/Add_Cola.ogg");
    int stoppedWithAll = playWatched("voice/Add_Cola.ogg");
    step(60);
    AudioEngine::stop(stopped);
    EXPECT_EQ(AudioEngine::getState(stopped), State::Error);
    step(20);  // 80 frames: both short of their 1.5 s
    AudioEngine::stopAll();
    step(600);
    EXPECT_TRUE(m_finished.empty());
    EXPECT_EQ(AudioEngine::getState(stoppedWithAll), State::Error);
    AudioEngine::stop(stopped);  // twice: nothing more happens
    EXPECT_EQ(AudioEngine::getPlayingCount(), 0u);
}

TEST_F(AudioEngineTest, IdsAreNeverHandedOutAgain) {
    std::vector<int> ids;
    for (int i = 0; i < 50; ++i) {
        int id = AudioEngine::play(i % 2 ? "voice/Tap_Button.mp3" : "voice/Add_Cola.ogg");
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        for (int earlier : ids) ASSERT_NE(id, earlier);
        ids.push_back(id);
        // Mixes the ways in which a sound ends, by stop(), by stopAll() and by its own length: 20
        // frames are 0.33 s, longer than the 0.25 s of "Tap_Button". After none of them may an id
        // come back.
        if (i % 3 == 0) AudioEngine::stop(id);
        if (i % 7 == 0) AudioEngine::stopAll();
        step(20);  // some end by themselves
    }
    EXPECT_NE(ids.front(), 0);  // 0 reads like "no sound" in rows that lack their "audioid"
}

// Both sounds have played 60 frames, 1.0 s, when they are paused, so each has 30 frames left. The
// 600 paused frames take nothing from that, and resuming one sound leaves the other paused.
TEST_F(AudioEngineTest, PausedTimeDoesNotCount) {
    int one = playWatched("voice/Add_Cola.ogg");
    int other = playWatched("voice/Add_Cola.ogg");
    step(60);
    AudioEngine::pause(one);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(other), State::Paused);
    step(600);
    EXPECT_TRUE(m_finished.empty());
    AudioEngine::resume(one);
    step(29);
    EXPECT_TRUE(m_finished.empty());
    step(1);
    ASSERT_EQ(m_finished.size(), 1u);
    EXPECT_EQ(m_finished[0].id, one);
    AudioEngine::resumeAll();  // resumes the one that pauseAll paused
    step(30);
    ASSERT_EQ(m_finished.size(), 2u);
    EXPECT_EQ(m_finished[1].id, other);
}

TEST_F(AudioEngineTest, ALoopingSoundPlaysOnWithoutFinishing) {
    int id = playWatched("voice/Steak_Heating.ogg", true);  // 2.0 s, the descriptor's default
    EXPECT_EQ(AudioEngine::getDuration(id), 2.0f);
    // Ten seconds are five rounds of 2.0 s. The position starts over with each round, so it stays
    // below the length.
    step(60 * 10);
    EXPECT_TRUE(m_finished.empty());
    EXPECT_EQ(AudioEngine::getState(id), State::Playing);
    EXPECT_LT(AudioEngine::getCurrentTime(id), 2.0f);
}

// Four sources of a length: the sound's own entry, the descriptor's default, and the built-in
// default when the descriptor is missing or cannot be parsed.
TEST_F(AudioEngineTest, LengthsComeFromTheDescriptorOrTheDefault) {
    EXPECT_EQ(AudioEngine::getDuration(AudioEngine::play("voice/Add_Cola.ogg")), 1.5f);
    EXPECT_EQ(AudioEngine::getDuration(AudioEngine::play("voice/Tap_Button.mp3")), 0.25f);
    EXPECT_EQ(AudioEngine::getDuration(AudioEngine::play("voice/Both.mp3")), 2.0f);

    std::filesystem::remove(m_assets.file(AudioEngine::kLengthsFile));
    AudioEngine::reset();
    EXPECT_EQ(AudioEngine::getDuration(AudioEngine::play("voice/Add_Cola.ogg")), AudioEngine::kDefaultLength);

    writeAsset(AudioEngine::kLengthsFile, "{\"sounds\": ");
    AudioEngine::reset();
    // Capturing starts after reset(), so the message has to come from the lookup that follows. It
    // must name the descriptor file.
    engine::Log::startCapture();
    EXPECT_EQ(AudioEngine::getDuration(AudioEngine::play("voice/Add_Cola.ogg")), AudioEngine::kDefaultLength);
    EXPECT_TRUE(engine::Log::capturedContains(AudioEngine::kLengthsFile));
}

// A missing file and an empty name both give the invalid id. The request is still logged, with
// that id, so the log shows what was asked for and not only what was heard.
TEST_F(AudioEngineTest, AMissingFileStartsNothing) {
    EXPECT_EQ(AudioEngine::play("voice/Nope.ogg"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play(""), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getPlayingCount(), 0u);
    ASSERT_EQ(AudioEngine::calls().size(), 2u);
    EXPECT_EQ(AudioEngine::calls()[0].operation, "play");
    EXPECT_EQ(AudioEngine::calls()[0].id, AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, SoundsAreLookedForAgainInAnotherAssetTree) {
    // Found once, a sound is not looked for on disk at every play; another tree or search path is a new
    // look.
    testing_support::TempDir other;
    std::filesystem::create_directories(other.file("voice"));
    std::ofstream(other.file("voice/Elsewhere.ogg"), std::ios::binary) << "sound";
    // This miss must not be remembered once the search paths change, or the same name would still
    // fail further down.
    EXPECT_EQ(AudioEngine::play("voice/Elsewhere.ogg"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::soundFileFor("voice/Elsewhere"), "voice/Elsewhere.mp3");
    engine::FileUtils::getInstance()->addSearchPath(other.path());
    EXPECT_EQ(AudioEngine::soundFileFor("voice/Elsewhere"), "voice/Elsewhere.ogg");
    EXPECT_NE(AudioEngine::play("voice/Elsewhere.ogg"), AudioEngine::INVALID_AUDIO_ID);
    const std::string root = engine::FileUtils::getInstance()->getAssetRoot();
    // Without search paths the asset root alone decides, so the sound found next comes from the
    // new root and "Add_Cola", which exists only in the old one, is not found.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::FileUtils::getInstance()->setAssetRoot(other.path());
    EXPECT_NE(AudioEngine::play("voice/Elsewhere.ogg"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play("voice/Add_Cola.ogg"), AudioEngine::INVALID_AUDIO_ID);
    engine::FileUtils::getInstance()->setAssetRoot(root);
    EXPECT_NE(AudioEngine::play("voice/Add_Cola.ogg"), AudioEngine::INVALID_AUDIO_ID);
}

// When both kinds exist the .ogg wins. When neither does, the .mp3 name is returned anyway, so a
// result does not prove that the file is there.
TEST_F(AudioEngineTest, EffectFilesPreferOggThenMp3) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case kCases[] = {
        {"voice/Add_Cola", "voice/Add_Cola.ogg"},
        {"voice/Tap_Button", "voice/Tap_Button.mp3"},
        {"voice/Both", "voice/Both.ogg"},
        {"voice/Nowhere", "voice/Nowhere.mp3"},  // even when that one is missing too
    };
    for (const auto& c : kCases) EXPECT_EQ(AudioEngine::soundFileFor(c.name), c.file) << c.name;
}

// Both sounds last 0.25 s and end in the same step. The first one's callback changes the set of
// sounds while the engine is still working through it, by stopping the second and starting a
// third.
TEST_F(AudioEngineTest, AFinishCallbackMayStopASoundThatEndsInTheSameFrame) {
    int first = AudioEngine::play("voice/Tap_Button.mp3");
    int second = playWatched("voice/Tap_Button.mp3");
    int replacement = AudioEngine::INVALID_AUDIO_ID;
    AudioEngine::setFinishCallback(first, [&](int, const std::string&) {
        AudioEngine::stop(second);
        replacement = AudioEngine::play("voice/Add_Cola.ogg");
    });
    step(1, 0.25f);
    EXPECT_TRUE(m_finished.empty());  // second was stopped before its turn
    EXPECT_EQ(AudioEngine::getState(replacement), State::Playing);
    EXPECT_EQ(AudioEngine::getCurrentTime(replacement), 0.0f);  // its time starts with the next frame
}

// The volume is limited to 1.0 before it is stored and logged, so asking for 3.0 leaves 1.0 in
// both places. Reading the volume adds no entry: play, two volume changes, preload and pause make
// the five.
TEST_F(AudioEngineTest, TheCallLogShowsWhatTheGameAskedFor) {
    int music = AudioEngine::play("res/AllRes/Music/backmusic/Main_BGM.mp3", true, 0.0f);
    AudioEngine::setVolume(music, 0.8f);
    AudioEngine::setVolume(music, 3.0f);
    AudioEngine::preload("voice/Add_Cola.ogg");
    AudioEngine::pause(music);
    EXPECT_EQ(AudioEngine::getVolume(music), 1.0f);

    const auto& calls = AudioEngine::calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].operation, "play");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[0].volume, 0.0f);
    EXPECT_EQ(calls[1].operation, "setVolume");
    EXPECT_EQ(calls[1].volume, 0.8f);
    EXPECT_EQ(calls[2].volume, 1.0f);
    EXPECT_EQ(calls[3].operation, "preload");
    EXPECT_EQ(calls[3].file, "voice/Add_Cola.ogg");
    EXPECT_EQ(calls[4].operation, "pause");
    EXPECT_EQ(calls[4].id, music);
}

}  // namespace
}  // namespace services_test
