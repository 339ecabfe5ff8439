#pragma once

#include <string>
#include <vector>

// A tutorial step a station completes: while the running tutorial stands at key at, the station's action
// posts the key posts.
struct GuideStep {
    const char* at;
    const char* posts;
};

// The stations' side of the tutorial: asking where the running tutorial stands and reporting a completed
// step.
class StationGuide {
public:
    StationGuide() = delete;

    static bool standsAtAny(const std::vector<std::string>& keys);
    // The first step whose key the tutorial stands at, or null.
    static const GuideStep* current(const std::vector<GuideStep>& steps);
    // "Event_UpdateGuideData" with the key as a C text; every listener has run when it returns.
    static void post(const std::string& key);
};
