/*
 * Ties the skeleton events of several cups to the pour cycle each cup belongs to. Stations are
 * built in order, and a station's number is its position in the cycle list, gaps included. A start
 * or completion event finds its cycle through the cup; once the cycle accepts it, the station's
 * record takes or drops the sound id before the member's hook runs. Records are indexed without a
 * check, so a station's record must exist before such an event arrives.
 */
#include "level/machines/PourStations.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "level/BaseMachine.h"

using namespace engine;

template <class Base>
PourStationsOf<Base>::PourStationsOf(PourCycleRules rules) : m_rules(std::move(rules)) {}

template <class Base>
PourStationsOf<Base>::~PourStationsOf() = default;

template <class Base>
PourCycle* PourStationsOf<Base>::addCup(const std::string& skeleton, Node* cupNode, Node* flowNode,
                                        int food) {
    PourCycle::Cup cup;
    cup.skeleton = skeleton;
    cup.cupNode = cupNode;
    cup.flowNode = flowNode;
    // The size before the push is the place the new cycle takes: after one cup and one gap, the
    // next cup is station 2.
    cup.station = static_cast<int>(m_vcycles.size());
    cup.food = food;
    cup.start = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { startFlow(skeleton, entry); };
    cup.end = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { FinishFlow(skeleton, entry); };
    cup.complete = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { CompleteFlow(skeleton, entry); };
    cup.soundEnded = [this](int audioId, const std::string& path) { voiceEndCallback(audioId, path); };
    // A failed create still pushes its null, so later stations keep their numbers.
    m_vcycles.push_back(PourCycle::create(m_rules, cup));
    m_vcupanim = PourCycle::cupsOf(m_vcycles);
    return m_vcycles.back().get();
}

template <class Base>
void PourStationsOf<Base>::addNoCup() {
    m_vcycles.emplace_back();
    m_vcupanim.push_back(nullptr);
}

template <class Base>
PourCycle* PourStationsOf<Base>::cycleOf(int station, const char* operation) const {
    // The range is checked first, since a negative station cast to size_t would index far outside
    // the list.
    if (!this->holdsItem(station, m_vcycles.size(), operation)) return nullptr;
    PourCycle* cycle = m_vcycles[static_cast<size_t>(station)].get();
    if (!cycle)
        Log::warn("Level", "station %d: %s of item %d, which has no cup", this->m_nequipmentid, operation,
                  station);
    return cycle;
}

template <class Base>
void PourStationsOf<Base>::startFlow(SkeletonAnimation* cup, TrackEntry* entry) {
    PourCycle* cycle = PourCycle::of(m_vcycles, cup);
    if (!cycle || !cycle->startPour(entry)) return;
    record(cycle->station())["audioid"] = cycle->audioId();
    cupPouring(cycle->station());
}

template <class Base>
void PourStationsOf<Base>::FinishFlow(SkeletonAnimation*, TrackEntry*) {}

template <class Base>
void PourStationsOf<Base>::CompleteFlow(SkeletonAnimation* cup, TrackEntry* entry) {
    PourCycle* cycle = PourCycle::of(m_vcycles, cup);
    if (!cycle || !cycle->completePour(entry)) return;
    record(cycle->station())["audioid"] = -1;
    cupFull(cycle->station());
}

template <class Base>
void PourStationsOf<Base>::voiceEndCallback(int audioId, const std::string&) {
    // The callback brings no station, so each record is compared by its sound id.
    for (Variant& slot : m_vslotdata) {
        VariantMap& fields = slot.asMap();
        if (fields.at("audioid").asInt() == audioId) fields["audioid"] = -1;
    }
}

// The template bodies stand in this .cpp, so a base without an instantiation here would not link.
template class PourStationsOf<engine::Node>;
template class PourStationsOf<BaseMachine>;
