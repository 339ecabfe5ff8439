#include "engine/audio/AudioEngine.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/layout/JsonFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
const char* kTag = "Audio";
// Lengths are written in decimal and frame times are floats: 1.5 s must end on the 90th frame of 1/60 s
// and 1.4 s on the 2nd frame of 0.7 s, not one frame late over a rounding hair.
const double kTolerance = 1e-6;

struct Sound {
    std::string file;
    bool loop = false;
    float volume = 1.0f;
    bool paused = false;
    double length = AudioEngine::kDefaultLength;  // a float's value, like the frame times
    // Double, like the scheduler: n frames of 1/60 s reach n/60 s and not a hair less.
    double elapsed = 0.0;
    AudioEngine::FinishCallback onFinish;
};

struct Lengths {
    double fallback = AudioEngine::kDefaultLength;
    std::unordered_map<std::string, double> byFile;
};

// Sound files come with the asset tree and stay as they are while it is the same: each name is looked for
// on disk once per asset root and search paths, not at every sound played.
struct FoundFiles {
    std::string assetRoot;
    std::vector<std::string> searchPaths;
    std::unordered_map<std::string, bool> exists;
};

struct Mixer {
    std::map<int, Sound> sounds;  // by id, so updates and "all" operations go in start order
    int nextId = 1;               // 0 reads like "no sound" in rows whose "audioid" is missing
    std::optional<Lengths> lengths;
    std::vector<AudioEngine::Call> calls;
    FoundFiles found;
};

// The frame step reaches the audio engine through the scheduler, as a target that is in no scene.
char g_updateTarget;

Mixer& state() {
    return SingletonRegistry::registered<Mixer>("AudioEngine", &AudioEngine::reset);
}

void ensureTicking() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Right after the actions, before the nodes' updates: a finish reported in this frame is seen by them.
    if (!scheduler->isUpdateScheduled(&g_updateTarget))
        scheduler->scheduleUpdate([](float dt) { AudioEngine::update(dt); }, &g_updateTarget,
                                  Scheduler::PRIORITY_NON_SYSTEM_MIN, false);
}

bool soundFileExists(const std::string& file) {
    FoundFiles& found = state().found;
    FileUtils* files = FileUtils::getInstance();
    if (found.assetRoot != files->getAssetRoot() || found.searchPaths != files->getSearchPaths()) {
        found.assetRoot = files->getAssetRoot();
        found.searchPaths = files->getSearchPaths();
        found.exists.clear();
    }
    auto it = found.exists.find(file);
    if (it == found.exists.end()) it = found.exists.emplace(file, files->isFileExist(file)).first;
    return it->second;
}

Sound* find(int id) {
    auto& sounds = state().sounds;
    auto it = sounds.find(id);
    return it == sounds.end() ? nullptr : &it->second;
}

void record(const char* operation, int id, const std::string& file = "", bool loop = false,
            float volume = 0.0f) {
    state().calls.push_back(AudioEngine::Call{operation, id, file, loop, volume});
}

float clampVolume(float v) {
    return std::isnan(v) ? 0.0f : std::min(1.0f, std::max(0.0f, v));
}

Lengths readLengths() {
    Lengths lengths;
    std::string text = FileUtils::getInstance()->getStringFromFile(AudioEngine::kLengthsFile);
    if (text.empty()) return lengths;
    rapidjson::Document doc;
    std::string problem;
    if (!JsonFile::parse(text, doc, problem)) {
        Log::warn(kTag, "%s: %s; every sound lasts %.2f s", AudioEngine::kLengthsFile, problem.c_str(),
                  lengths.fallback);
        return lengths;
    }
    auto fallback = doc.FindMember("default");
    if (fallback != doc.MemberEnd() && fallback->value.IsNumber() && fallback->value.GetDouble() > 0)
        lengths.fallback = fallback->value.GetDouble();
    auto sounds = doc.FindMember("sounds");
    if (sounds != doc.MemberEnd() && sounds->value.IsObject()) {
        for (auto it = sounds->value.MemberBegin(); it != sounds->value.MemberEnd(); ++it) {
            if (it->value.IsNumber() && it->value.GetDouble() >= 0)
                lengths.byFile[it->name.GetString()] = it->value.GetDouble();
            else
                Log::warn(kTag, "%s: the length of %s is not a number of seconds", AudioEngine::kLengthsFile,
                          it->name.GetString());
        }
    }
    return lengths;
}

double lengthOf(const std::string& file) {
    auto& s = state();
    if (!s.lengths) s.lengths = readLengths();
    auto it = s.lengths->byFile.find(file);
    return it == s.lengths->byFile.end() ? s.lengths->fallback : it->second;
}
}  // namespace

int AudioEngine::play(const std::string& file, bool loop, float volume) {
    volume = clampVolume(volume);
    if (!soundFileExists(file)) {
        Log::debug(kTag, "cannot play %s: no such file", file.c_str());
        record("play", INVALID_AUDIO_ID, file, loop, volume);
        return INVALID_AUDIO_ID;
    }
    auto& s = state();
    int id = s.nextId++;
    Sound sound;
    sound.file = file;
    sound.loop = loop;
    sound.volume = volume;
    sound.length = static_cast<float>(lengthOf(file));
    s.sounds.emplace(id, std::move(sound));
    record("play", id, file, loop, volume);
    ensureTicking();
    return id;
}

void AudioEngine::stop(int audioId) {
    record("stop", audioId);
    state().sounds.erase(audioId);
}

void AudioEngine::pause(int audioId) {
    record("pause", audioId);
    if (Sound* sound = find(audioId)) sound->paused = true;
}

void AudioEngine::resume(int audioId) {
    record("resume", audioId);
    if (Sound* sound = find(audioId)) sound->paused = false;
}

void AudioEngine::setVolume(int audioId, float volume) {
    volume = clampVolume(volume);
    record("setVolume", audioId, "", false, volume);
    if (Sound* sound = find(audioId)) sound->volume = volume;
}

void AudioEngine::stopAll() {
    record("stopAll", INVALID_AUDIO_ID);
    state().sounds.clear();
}

void AudioEngine::pauseAll() {
    record("pauseAll", INVALID_AUDIO_ID);
    for (auto& [id, sound] : state().sounds) sound.paused = true;
}

void AudioEngine::resumeAll() {
    record("resumeAll", INVALID_AUDIO_ID);
    for (auto& [id, sound] : state().sounds) sound.paused = false;
}

void AudioEngine::preload(const std::string& file) {
    record("preload", INVALID_AUDIO_ID, file);
    if (!soundFileExists(file)) Log::debug(kTag, "cannot preload %s: no such file", file.c_str());
}

std::string AudioEngine::soundFileFor(const std::string& name) {
    std::string ogg = name + ".ogg";
    return soundFileExists(ogg) ? ogg : name + ".mp3";
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback) {
    if (Sound* sound = find(audioId)) sound->onFinish = std::move(callback);
}

AudioEngine::AudioState AudioEngine::getState(int audioId) {
    const Sound* sound = find(audioId);
    if (!sound) return AudioState::Error;
    return sound->paused ? AudioState::Paused : AudioState::Playing;
}

float AudioEngine::getVolume(int audioId) {
    const Sound* sound = find(audioId);
    return sound ? sound->volume : 0.0f;
}

bool AudioEngine::isLoop(int audioId) {
    const Sound* sound = find(audioId);
    return sound && sound->loop;
}

float AudioEngine::getDuration(int audioId) {
    const Sound* sound = find(audioId);
    return sound ? static_cast<float>(sound->length) : 0.0f;
}

float AudioEngine::getCurrentTime(int audioId) {
    const Sound* sound = find(audioId);
    return sound ? static_cast<float>(sound->elapsed) : 0.0f;
}

std::string AudioEngine::getFilePath(int audioId) {
    const Sound* sound = find(audioId);
    return sound ? sound->file : "";
}

size_t AudioEngine::getPlayingCount() {
    return state().sounds.size();
}

void AudioEngine::update(float dt) {
    auto& s = state();
    std::vector<int> ended;
    for (auto& [id, sound] : s.sounds) {
        if (sound.paused) continue;
        sound.elapsed += dt;
        if (sound.loop) {
            if (sound.length > 0) sound.elapsed = std::fmod(sound.elapsed, sound.length);
        } else if (sound.elapsed + kTolerance >= sound.length) {
            ended.push_back(id);
        }
    }
    for (int id : ended) {
        auto it = s.sounds.find(id);
        if (it == s.sounds.end()) continue;  // stopped by an earlier callback of this frame
        std::string file = it->second.file;
        FinishCallback onFinish = std::move(it->second.onFinish);
        // Gone before its callback runs, so the callback may play, stop or query freely.
        s.sounds.erase(it);
        record("finish", id, file);
        if (onFinish) onFinish(id, file);
    }
}

const std::vector<AudioEngine::Call>& AudioEngine::calls() {
    return state().calls;
}

void AudioEngine::clearCalls() {
    state().calls.clear();
}

void AudioEngine::reset() {
    if (Director* director = Director::peekInstance())
        director->getScheduler()->unscheduleUpdate(&g_updateTarget);
    state() = Mixer();
}

}  // namespace engine
