#pragma once

#include <string>

#include "engine/base/Variant.h"

// The sounds of a station's slots, by audio id: a slot starts its loop, keeps the id in its record
// ("audioid") and pauses, resumes or stops that one sound. An id of -1 (nothing started) is left alone.
class MachineSounds {
public:
    MachineSounds() = delete;

    // The audio id, or -1.
    static int startLoop(const std::string& name);
    // The audio id, or -1.
    static int playOnce(const std::string& name);
    static void pause(int audioId);
    static void resume(int audioId);
    static void stop(int audioId);

    // The "audioid" of every record.
    static void pauseEach(const engine::VariantList& records);
    static void resumeEach(const engine::VariantList& records);
};
