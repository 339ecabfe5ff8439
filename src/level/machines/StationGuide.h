#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// A tutorial step a station completes: while the running tutorial stands at key at, the station's action
// posts the key posts.
struct GuideStep {
    const char* at;
    const char* posts;
};

// One row of a tutorial gate: while the running tutorial stands at key at, only the action on item with
// food goes ahead (GuideGate::kAny for any), and going ahead posts the key posts (null: nothing).
struct GuideGateRow {
    const char* at;
    int item;
    int food;
    const char* posts;
};

// The tutorial's hold on the actions of a plate, station or scene: the first row whose key the tutorial
// stands at decides; at a key no row lists, every action goes ahead and nothing is posted.
class GuideGate {
public:
    static constexpr int kAny = -1;

    GuideGate() = default;
    GuideGate(std::initializer_list<GuideGateRow> rows) : m_rows(rows) {}

    // Whether the action on item with food may go ahead. When a row holds it and lets it through, the row's
    // key is posted before this returns, so the caller changes what the player sees only afterwards.
    bool pass(int item, int food) const;
    // The row that decides now: the first whose key the tutorial stands at, or null.
    const GuideGateRow* current() const;

    const std::vector<GuideGateRow>& rows() const { return m_rows; }

private:
    std::vector<GuideGateRow> m_rows;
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
