/*
 * Plays the game's music and effects through AudioEngine and keeps the returned ids, which the
 * later volume, pause and stop calls work on. Music has one current name and id, and effects have
 * a list of ids; -1 stands for no sound throughout. Volumes come from the player's settings at the
 * moment of each start, so a changed setting reaches sounds already playing only through the two
 * volume setters.
 */
#include "app/AudioManager.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/platform/UserDefault.h"

using namespace engine;

namespace {

std::unique_ptr<AudioManager>& holder() {
    static std::unique_ptr<AudioManager> instance;
    return instance;
}

bool isNoSound(const std::string& name) {
    return name.empty() || name == "~";
}

// A switched-off sound still plays, silently, so that a later volume change can make it heard.
float settingVolume(const char* onKey, const char* valueKey) {
    UserDefault* settings = UserDefault::getInstance();
    // With nothing stored, a sound is on at 100, which gives 1.0; a stored 50 gives 0.5.
    bool on = settings->getBoolForKey(onKey, true);
    int value = settings->getIntegerForKey(valueKey, 100);
    if (!on) return 0.0f;
    return static_cast<float>(static_cast<double>(value) / 100.0);
}

float musicVolume() {
    return settingVolume("MusicOn", "MusicValue");
}
float effectVolume() {
    return settingVolume("EffectOn", "EffectValue");
}

}  // namespace

// Registers the destroy function each time an instance is made, so one created after
// destroyInstance() is registered again.
AudioManager* AudioManager::shareManager() {
    auto& instance = holder();
    if (!instance) {
        instance.reset(new AudioManager());
        instance->init();
        SingletonRegistry::add("AudioManager", &AudioManager::destroyInstance);
    }
    return instance.get();
}

// Drops only the bookkeeping; no stop goes to the audio engine.
void AudioManager::destroyInstance() {
    holder().reset();
}

bool AudioManager::init() {
    m_musicName.clear();
    m_musicId = -1;
    m_effectIds.clear();
    m_loopingEffectIds.clear();
    return true;
}

void AudioManager::PlayBackgroundmusic(const std::string& name) {
    if (isNoSound(name)) return;
    // The same music asked again keeps playing (or stays paused); a failed start is not retried either.
    if (name == m_musicName) return;
    // Recorded before the start is tried, so the name stays even when play gives -1.
    m_musicName = name;
    if (m_musicId != -1) AudioEngine::stop(m_musicId);
    m_musicId = AudioEngine::play(name + ".mp3", true, musicVolume());
}

// Takes the path as it stands, extension included, where PlayBackgroundmusic adds one. The name of
// the last requested music is left as it was.
void AudioManager::musicEndCallback(int /*id*/, const std::string& path) {
    m_musicId = AudioEngine::play(path, false, musicVolume());
}

void AudioManager::setBackgroundVolume(float volume) {
    if (m_musicId != -1) AudioEngine::setVolume(m_musicId, volume);
}

void AudioManager::PauseBackgroundMusic() {
    if (m_musicId != -1) AudioEngine::pause(m_musicId);
}

void AudioManager::ResumeBackgroundMusic() {
    if (m_musicId != -1) AudioEngine::resume(m_musicId);
}

// Only effects that really started are listed, so the lists never hold -1.
int AudioManager::PlayVoiceEffect(const std::string& name, bool loop) {
    if (isNoSound(name)) return -1;
    float volume = effectVolume();
    int id = AudioEngine::play(AudioEngine::soundFileFor(name), loop, volume);
    if (id != -1) {
        m_effectIds.push_back(id);
        if (loop) m_loopingEffectIds.push_back(id);
    }
    return id;
}

// Reaches the effects started so far; the next one reads its volume from the settings again.
void AudioManager::setVoiceVolume(float volume) {
    for (int id : m_effectIds) AudioEngine::setVolume(id, volume);
}

// An id that is not in the list is stopped all the same; there is just nothing to erase.
void AudioManager::stopVoiceEffect(int id) {
    if (id == -1) return;
    AudioEngine::stop(id);
    auto at = std::find(m_effectIds.begin(), m_effectIds.end(), id);
    if (at != m_effectIds.end()) m_effectIds.erase(at);
}

void AudioManager::pauseVoiceEffect(int id) {
    if (id != -1) AudioEngine::pause(id);
}

void AudioManager::resumeVoiceEffect(int id) {
    if (id != -1) AudioEngine::resume(id);
}

void AudioManager::preloadVoice(const std::string& name) {
    AudioEngine::preload(name + ".ogg");
}

void AudioManager::stopAllEffectVoice() {
    for (int id : m_effectIds) AudioEngine::stop(id);
    m_effectIds.clear();
    m_loopingEffectIds.clear();
}

void AudioManager::PauseAllAudio() {
    AudioEngine::pauseAll();
}

void AudioManager::ResumAllAudio() {
    AudioEngine::resumeAll();
}

void AudioManager::stopAllAudio() {
    if (m_musicId != -1) AudioEngine::stop(m_musicId);
    // Without this, asking for the same music after a full stop would return early in
    // PlayBackgroundmusic and stay silent.
    m_musicName.clear();
    m_musicId = -1;
    stopAllEffectVoice();
}
