#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"
#include "level/machines/PourCycle.h"
#include "level/machines/StationNode.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

// A pouring machine of several stations side by side, each with a cup of its own: a pour cycle per station
// (none where the station has no cup, as when the player does not own its drink), listed by station, and a
// record per station whose "audioid" holds the sound the station plays. The cups' listeners find their
// station by the cup's user object. Members build their stations in order and add what a station does
// before it pours and once its cup is full. Written once over the node kind the machine is (a plain node the
// scene calls by name, or a BaseMachine of a machine map).
template <class Base>
class PourStationsOf : public StationNode<Base> {
public:
    ~PourStationsOf() override;

    // The cups' listeners; each acts only for "play".
    void startFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    void FinishFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    void CompleteFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    // A pouring sound ended by itself: every record that holds it lets go of it.
    void voiceEndCallback(int audioId, const std::string& path);

    const engine::VariantList& getSlotData() const { return m_vslotdata; }

protected:
    explicit PourStationsOf(PourCycleRules rules);

    // The next station's cup, made from the skeleton's files into the two nodes and tagged with food while
    // it is empty or pours; a station without (null) when the skeleton cannot be read.
    PourCycle* addCup(const std::string& skeleton, engine::Node* cupNode, engine::Node* flowNode, int food);
    // The next station has no cup.
    void addNoCup();
    // The cups by station, null where none; fixed once the stations are built.
    const std::vector<engine::SkeletonAnimation*>& cups() const { return m_vcupanim; }
    // The station's cycle, or null (logged) for a station the machine does not have or one without a cup.
    PourCycle* cycleOf(int station, const char* operation) const;
    engine::VariantMap& record(int station) { return m_vslotdata[static_cast<size_t>(station)].asMap(); }

    // What a member shows once a station's cup has started to pour (its record's "audioid" the pour's).
    virtual void cupPouring(int) {}
    // What a member shows once a station's cup is full (its record's "audioid" already let go).
    virtual void cupFull(int station) = 0;

    std::vector<std::unique_ptr<PourCycle>> m_vcycles;
    engine::VariantList m_vslotdata;

private:
    PourCycleRules m_rules;
    std::vector<engine::SkeletonAnimation*> m_vcupanim;
};

using PourStations = PourStationsOf<engine::Node>;
