#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The headless audio engine: sounds are started, paused, re-volumed and stopped as a real one would do
// it, and each lasts its length in game time. Lengths come from the descriptor kLengthsFile in the asset
// tree ({"default": seconds, "sounds": {"voice/Add_Cola.ogg": 1.5}}), else kDefaultLength. Time moves
// only in update(), which the director's scheduler calls every frame once a sound was played (a test
// without a director may call it itself). Engine thread only.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float kDefaultLength = 1.0f;
    static constexpr const char* kLengthsFile = "audio-lengths.json";

    enum class AudioState { Error = -1, Playing, Paused };
    using FinishCallback = std::function<void(int audioId, const std::string& filePath)>;

    // Every operation, in order, for tests to read. id is -1 for the operations on every sound and for a
    // play that found no file.
    struct Call {
        std::string operation;  // "play", "stop", "pause", "resume", "setVolume", "stopAll", "pauseAll",
                                // "resumeAll", "preload", "finish"
        int id = INVALID_AUDIO_ID;
        std::string file;
        bool loop = false;
        float volume = 0.0f;
    };

    // The new sound's id, never handed out before; INVALID_AUDIO_ID when the file exists nowhere.
    static int play(const std::string& file, bool loop = false, float volume = 1.0f);
    static void stop(int audioId);
    static void pause(int audioId);
    static void resume(int audioId);
    static void setVolume(int audioId, float volume);  // 0 to 1
    static void stopAll();
    static void pauseAll();
    static void resumeAll();  // every paused sound, however it was paused
    static void preload(const std::string& file);

    // name + ".ogg" when that file exists, else name + ".mp3" (which may not exist either).
    static std::string soundFileFor(const std::string& name);

    // Called once when the sound ends by itself (never for a stopped or looping one); a later call for the
    // same id replaces it.
    static void setFinishCallback(int audioId, FinishCallback callback);

    static AudioState getState(int audioId);
    static float getVolume(int audioId);
    static bool isLoop(int audioId);
    static float getDuration(int audioId);
    static float getCurrentTime(int audioId);
    static std::string getFilePath(int audioId);
    static size_t getPlayingCount();  // sounds not yet ended, paused ones included

    // Advances every playing sound by dt seconds and runs the finish callbacks of those that ended.
    static void update(float dt);

    static const std::vector<Call>& calls();
    static void clearCalls();
    // Forgets every sound, callback, the lengths and the log; ids start again (for tests).
    static void reset();
};

}  // namespace engine
