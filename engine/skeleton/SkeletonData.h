#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

// A parsed skeleton: what the game can observe of it. Our descriptor (a JSON file, named as the game names
// the skeleton file) lists the animations with their lengths in seconds, the named events inside each with
// their times, and the bounding box; the atlas names the pictures, which a headless engine never reads.
class SkeletonData : public Ref {
public:
    struct Event {
        std::string name;
        float time = 0.0f;
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;
        std::vector<Event> events;  // ascending by time
    };

    // Autoreleased; null (and a log line) when the descriptor is missing or malformed.
    static SkeletonData* createFromFile(const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale = 1.0f);
    static SkeletonData* createFromText(const std::string& text, float scale, std::string& error);
    // For code that builds a skeleton without a file (tests, tools).
    static SkeletonData* create(std::vector<Animation> animations, const Rect& bounds);

    const Animation* findAnimation(const std::string& name) const;
    const std::vector<Animation>& getAnimations() const { return m_animations; }
    // In the skeleton's own space, already multiplied by the scale it was read at.
    const Rect& getBounds() const { return m_bounds; }
    float getScale() const { return m_scale; }
    const std::string& getSkeletonFile() const { return m_skeletonFile; }
    const std::string& getAtlasFile() const { return m_atlasFile; }

private:
    SkeletonData() = default;

    std::vector<Animation> m_animations;
    Rect m_bounds;
    float m_scale = 1.0f;
    std::string m_skeletonFile;
    std::string m_atlasFile;
};

}  // namespace engine
