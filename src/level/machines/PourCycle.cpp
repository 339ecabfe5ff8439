/*
 * Runs one cup that fills by animation, using two copies of the same skeleton: the cup itself and
 * a stream shown only during a pour. The cup's tag holds the state: the food id until the pour
 * completes, then the full id. pour only sets the animations; the state moves on when the track
 * entries from the cup's listeners are handed to startPour and completePour. A filled cup can then
 * be picked, flown back, or emptied for the next pour.
 */
#include "level/machines/PourCycle.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FlyBack.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/StationFood.h"

using namespace engine;

namespace {

// A null entry counts as no pour. The name check matters because the empty and full animations run
// on the same track and reach the same listeners.
bool isPour(const PourCycleRules& rules, const TrackEntry* entry) {
    return entry && entry->getAnimationName() == rules.pourAnimation;
}

void bind(SkeletonAnimation* cup, void (SkeletonAnimation::*set)(const SkeletonAnimation::Listener&),
          const PourCycle::Listener& listener) {
    if (listener) (cup->*set)([listener, cup](TrackEntry* entry) { listener(cup, entry); });
}

}  // namespace

PourCycle::Food PourCycle::readFood(int shopId, int foodId, int time) {
    const VariantMap& food = StationFood::require(shopId, foodId);
    Food out;
    auto wt = food.find("wt");
    // With time 4, a "wt" of 10 gives a wait of 6, while a "wt" of -1 gives 4, the time itself.
    if (wt != food.end())
        out.wait = wt->second.asInt() == -1 ? time : subtractSaturated(wt->second.asInt(), time);
    auto full = food.find("upid");
    if (full != food.end()) out.full = full->second.asInt();
    return out;
}

std::unique_ptr<PourCycle> PourCycle::create(PourCycleRules rules, const Cup& cup) {
    const std::string json = cup.skeleton + ".json";
    const std::string atlas = cup.skeleton + ".atlas";
    SkeletonAnimation* cupSkeleton = SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    SkeletonAnimation* flow =
        cupSkeleton ? SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f) : nullptr;
    // flow is also null when the cup failed to load, so this one test covers both.
    if (!flow) {
        Log::error("Assets", "cup %d: skeleton %s not loaded, no cup", cup.station, json.c_str());
        return nullptr;
    }
    std::unique_ptr<PourCycle> cycle(new PourCycle(std::move(rules), cup));
    cycle->m_pcup = cupSkeleton;
    cycle->m_pflow = flow;
    // Both skeletons are held until the destructor, which still has to clear the cup's listeners
    // even if the scene has dropped it.
    cupSkeleton->retain();
    flow->retain();

    cupSkeleton->setAnimation(0, cycle->m_rules.pourAnimation, false);
    if (cycle->m_rules.settleBeforeMeasure) cupSkeleton->update(0.0f);
    const TrackEntry* pour = cupSkeleton->getCurrent(0);
    // Stays 0 without a track, which makes pourIn fall back to normal speed.
    cycle->m_fplayduration = pour ? pour->getAnimationDuration() : 0.0f;
    cupSkeleton->setTag(cup.food);
    // The station number doubles as the index by which of() finds the cycle again.
    cupSkeleton->setUserObject(cup.station);
    cup.cupNode->addChild(cupSkeleton);
    cycle->m_cuppos = cupSkeleton->getPosition();
    // Bound after the first "play" is set, so that setting it starts no pour.
    bind(cupSkeleton, &SkeletonAnimation::setStartListener, cup.start);
    bind(cupSkeleton, &SkeletonAnimation::setEndListener, cup.end);
    bind(cupSkeleton, &SkeletonAnimation::setCompleteListener, cup.complete);

    flow->setAnimation(0, cycle->m_rules.streamAnimation, true);
    flow->setVisible(false);
    cup.flowNode->addChild(flow);
    return cycle;
}

PourCycle::PourCycle(PourCycleRules rules, const Cup& cup)
    : m_rules(std::move(rules)), m_nstation(cup.station), m_nfood(cup.food), m_soundended(cup.soundEnded) {}

PourCycle::~PourCycle() {
    // The cup and the sound may outlive the machine by a frame; neither may call back into it.
    m_pcup->setStartListener(nullptr);
    m_pcup->setEndListener(nullptr);
    m_pcup->setCompleteListener(nullptr);
    if (m_naudioid != -1) AudioEngine::setFinishCallback(m_naudioid, nullptr);
    m_pcup->release();
    m_pflow->release();
}

// The final pointer comparison rejects a skeleton that carries a valid station number but is not
// that cycle's cup.
PourCycle* PourCycle::of(const std::vector<std::unique_ptr<PourCycle>>& cycles,
                         const SkeletonAnimation* cup) {
    if (!cup || !cup->hasUserObject()) return nullptr;
    const int station = cup->getUserObject();
    if (station < 0 || static_cast<size_t>(station) >= cycles.size()) return nullptr;
    PourCycle* cycle = cycles[static_cast<size_t>(station)].get();
    return cycle && cycle->m_pcup == cup ? cycle : nullptr;
}

// Missing cycles stay in the list as null, so that positions still match station numbers.
std::vector<SkeletonAnimation*> PourCycle::cupsOf(const std::vector<std::unique_ptr<PourCycle>>& cycles) {
    std::vector<SkeletonAnimation*> cups;
    for (const auto& cycle : cycles) cups.push_back(cycle ? cycle->m_pcup : nullptr);
    return cups;
}

// Without a full id the tag never changes, so such a cup never reports full.
bool PourCycle::isFull() const {
    return m_pcup->getTag() != m_nfood;
}

// Stretches the pour to the given time: a 2 second animation asked to last 4 runs at scale 0.5. A
// zero or negative time gives scale 1.
void PourCycle::pourIn(float seconds) {
    m_pcup->setTimeScale(seconds > 0.0f && m_fplayduration > 0.0f ? m_fplayduration / seconds : 1.0f);
}

void PourCycle::pour() {
    // Rewound before the cup's animation is set, because that can lead straight to startPour,
    // which shows the stream.
    m_pflow->setAnimation(0, m_rules.streamAnimation, true);
    m_pcup->setAnimation(0, m_rules.pourAnimation, false);
}

bool PourCycle::startPour(TrackEntry* entry) {
    if (!isPour(m_rules, entry)) return false;
    // A pour that replaced one still running: the old pour's sound goes with it instead of playing on.
    MachineSounds::stop(m_naudioid);
    m_pcup->setTag(m_nfood);
    m_pcup->setVisible(true);
    m_pflow->setVisible(true);
    m_naudioid = m_rules.pourSoundLoops ? MachineSounds::startLoop(m_rules.pourSound)
                                        : MachineSounds::playOnce(m_rules.pourSound);
    if (m_naudioid != -1) {
        AudioEngine::setFinishCallback(
            m_naudioid, [this](int audioId, const std::string& path) { soundEnded(audioId, path); });
    }
    return true;
}

bool PourCycle::completePour(TrackEntry* entry) {
    if (!isPour(m_rules, entry)) return false;
    MachineSounds::stop(m_naudioid);
    m_naudioid = -1;
    MachineSounds::playOnce(m_rules.fullSound);
    m_pcup->setAnimation(0, m_rules.fullAnimation, true);
    if (m_nfullid != -1) {
        m_pcup->setTag(m_nfullid);
        // Measured with the full animation set; flyBack uses this width for widthWhenFilled.
        m_cupsize = m_pcup->getBoundingBox().size;
    }
    m_pflow->setVisible(false);
    return true;
}

void PourCycle::soundEnded(int audioId, const std::string& path) {
    // A late callback from an earlier sound must not clear the id of the one playing now; the
    // outer listener is told either way.
    if (audioId == m_naudioid) m_naudioid = -1;
    if (m_soundended) m_soundended(audioId, path);
}

// The tag is left alone, so a full cup still counts as full while its content is away.
void PourCycle::pick() {
    if (m_rules.parkOnPick)
        MachineParking::park(m_pcup);
    else
        m_pcup->setVisible(false);
}

void PourCycle::putBack() {
    if (m_rules.parkOnPick)
        MachineParking::goHome(m_pcup, m_cuppos);
    else
        m_pcup->setVisible(true);
}

void PourCycle::showEmpty() {
    putBack();
    m_pcup->setAnimation(0, m_rules.emptyAnimation, false);
    // Makes isFull false again, ready for another pour.
    m_pcup->setTag(m_nfood);
}

void PourCycle::flyBack(ImageView* dragged, Ref* owner, std::function<void()> landed) {
    // The cup is back in place before landed runs. The callback uses this cycle, which must still
    // exist when the flight ends.
    auto back = [this, landed = std::move(landed)] {
        putBack();
        if (landed) landed();
    };
    const Node* space = m_pcup->getParent();
    if (m_rules.flyBackTo)
        FlyBack::startToWidth(dragged, space, m_rules.flyBackTo->point, m_rules.flyBackTo->width, owner,
                              back);
    else if (m_rules.widthWhenFilled)
        FlyBack::startToWidth(dragged, space, m_cuppos, m_cupsize.width, owner, back);
    else
        FlyBack::start(dragged, space, m_cuppos, m_pcup, owner, back);
}

void PourCycle::pause() {
    m_pcup->pause();
    MachineSounds::pause(m_naudioid);
}

void PourCycle::resume() {
    m_pcup->resume();
    MachineSounds::resume(m_naudioid);
}
