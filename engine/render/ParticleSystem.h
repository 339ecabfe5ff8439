#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A particle effect, as state only: whether it emits, how often it was restarted, and for how long it
// emits once started (-1: until stopped). One of finite duration stops being active by itself when that
// time has passed while it runs in the scene. A file the game names ("bomb_01.plist") is read from our
// descriptor of the same name with ".json" appended: {"duration": seconds}.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create();
    // Null (and a log line) when the descriptor is missing or malformed.
    static ParticleSystem* create(const std::string& file);

    ParticleSystem() = default;
    bool init() override;
    std::string getDescription() const override { return "ParticleSystem"; }

    // Starts emitting again from the beginning.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_active; }
    int getResetCount() const { return m_resets; }

    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    const std::string& getFile() const { return m_file; }
    void setFile(const std::string& file) { m_file = file; }

    void onEnter() override;
    void update(float dt) override;

private:
    std::string m_file;
    float m_duration = -1.0f;
    double m_elapsed = 0.0;
    bool m_active = true;
    int m_resets = 0;
};

}  // namespace engine
