#pragma once

#include <string>
#include <vector>

// Every music and sound effect of the game, over the engine's audio engine. One background music at a time;
// the ids of the effects it started are kept so they can be stopped, paused or re-volumed together. The
// player's settings ("MusicOn", "MusicValue", "EffectOn", "EffectValue") are read at every play. Sound
// names are paths without extension; "~" and the empty name mean no sound. Engine thread only.
class AudioManager {
public:
    static AudioManager* shareManager();
    // Forgets the manager (tests); the next shareManager() starts afresh.
    static void destroyInstance();

    bool init();

    void PlayBackgroundmusic(const std::string& name);
    // Plays path once (no loop) at the music volume and makes it the current music.
    void musicEndCallback(int id, const std::string& path);
    void setBackgroundVolume(float volume);
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();

    // The audio id, or -1 when nothing was started.
    int PlayVoiceEffect(const std::string& name, bool loop);
    void setVoiceVolume(float volume);
    void stopVoiceEffect(int id);
    void pauseVoiceEffect(int id);
    void resumeVoiceEffect(int id);
    void preloadVoice(const std::string& name);
    void stopAllEffectVoice();

    // The audio engine's own pause-all and resume-all: music and effects, whoever started them.
    void PauseAllAudio();
    void ResumAllAudio();
    void stopAllAudio();

    const std::string& getMusicName() const { return m_musicName; }
    int getMusicId() const { return m_musicId; }
    const std::vector<int>& getEffectIds() const { return m_effectIds; }
    const std::vector<int>& getLoopingEffectIds() const { return m_loopingEffectIds; }

private:
    AudioManager() = default;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    std::string m_musicName;
    int m_musicId = -1;
    std::vector<int> m_effectIds;         // every effect started, in order; ended ones may linger
    std::vector<int> m_loopingEffectIds;  // emptied only by a stop of everything
};
