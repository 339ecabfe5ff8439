#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

// The user data of an event posted with pusheventmap.
using EventTextMap = std::map<std::string, std::string>;

// The process's one-second clock and the synchronous post of named custom events. The tick posts
// "Event_TimeUpdate" (a pointer to the elapsed seconds, float) and then runs the per-second update of the
// game state. It belongs to no scene, so scene changes never pause it; it stops only with the frames.
//
// Posting runs every listener before it returns; the user data lives on the poster's stack, so listeners
// copy what they keep. Engine thread only: a caller on another thread hands its post over first.
class GlobalSchedule : public engine::Node {
public:
    static constexpr const char* kTimeUpdateEvent = "Event_TimeUpdate";
    static constexpr float kTickInterval = 1.0f;

    // The first call creates the schedule and starts its tick.
    static GlobalSchedule* shareGlobalSchedule();
    // Stops the tick and forgets the schedule (tests).
    static void destroyInstance();

    bool init() override;
    std::string getDescription() const override { return "GlobalSchedule"; }

    void globalsceduleCallBack(float elapsed);

    // The user data points at a copy of value: an int, -1 when the event carries none.
    void pushevent(const std::string& name, int value);
    // The user data points at map.
    void pusheventmap(const std::string& name, const EventTextMap& map);

private:
    GlobalSchedule() = default;
    void post(const std::string& name, void* userData);
};
