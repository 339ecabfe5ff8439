#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
// Times add up single-precision frame deltas; the slack keeps n frames of 1/60 s on time n/60.
constexpr double kTimeSlack = 1e-6;
// A long frame plays at most this many loops of a short animation.
constexpr int kMaxLoopsPerUpdate = 1000;

bool within(double time, double from, double to) {
    return time > from + kTimeSlack && time <= to + kTimeSlack;
}
}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
    return createWithData(SkeletonData::createFromFile(skeletonFile, atlasFile, scale));
}

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation();
    if (!node->initWithData(data)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SkeletonAnimation::initWithData(SkeletonData* data) {
    if (!Node::init()) return false;
    data->retain();
    m_data = data;
    return true;
}

SkeletonAnimation::~SkeletonAnimation() {
    releaseAndClear(m_data);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Here rather than at creation: a removal with clean-up drops the schedule, and the node may come back.
    scheduleUpdate();
}

// --- Animations

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return m_data->findAnimation(name);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const SkeletonData::Animation* animation = m_data->findAnimation(name);
    return animation ? animation->duration : 0.0f;
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    m_mixes[{from, to}] = duration;
}

float SkeletonAnimation::getMix(const std::string& from, const std::string& to) const {
    auto it = m_mixes.find({from, to});
    return it == m_mixes.end() ? m_defaultMix : it->second;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop,
                                                         const std::string& previous) {
    const SkeletonData::Animation* animation = m_data->findAnimation(name);
    if (!animation) {
        Log::warn("Assets", "skeleton %s: no animation \"%s\"", m_data->getSkeletonFile().c_str(),
                  name.c_str());
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->m_name = name;
    entry->m_duration = animation->duration;
    entry->m_animation = animation;
    entry->m_track = track;
    entry->m_loop = loop;
    entry->m_mix = previous.empty() ? 0.0f : getMix(previous, name);
    entry->m_skeleton = this;
    return entry;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    Track& slot = m_tracks[track];
    std::shared_ptr<TrackEntry> entry =
        makeEntry(track, name, loop, slot.current ? slot.current->m_name : "");
    if (!entry) return nullptr;
    KeepAlive keep(this);
    slot.queue.clear();  // queued entries never started: they end silently
    replaceCurrent(track, entry);
    return entry.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    Track& slot = m_tracks[track];
    if (!slot.current) return setAnimation(track, name, loop);
    const std::string& previous = slot.queue.empty() ? slot.current->m_name : slot.queue.back()->m_name;
    std::shared_ptr<TrackEntry> entry = makeEntry(track, name, loop, previous);
    if (!entry) return nullptr;
    entry->m_delay = delay;
    slot.queue.push_back(entry);
    if (slot.queue.size() == 1) scheduleNext(slot);
    return entry.get();
}

void SkeletonAnimation::scheduleNext(Track& track) {
    if (!track.current || track.queue.empty()) return;
    const TrackEntry& current = *track.current;
    double length = current.m_duration;
    // One played once and already past its end hands over now, not back at its end: the time since then
    // must not count as the next one's.
    double end = std::max(length, current.m_time);
    // A looping entry hands over at the end of the loop it is in.
    if (current.m_loop && length > 0.0)
        end = (std::floor(current.m_time / length + kTimeSlack) + 1.0) * length;
    if (current.m_loop && length <= 0.0) end = current.m_time;
    track.switchAt = end + track.queue.front()->m_delay;
}

void SkeletonAnimation::replaceCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry) {
    Track& slot = m_tracks[trackIndex];
    std::shared_ptr<TrackEntry> old = slot.current;
    slot.current = entry;
    scheduleNext(slot);
    if (old) {
        m_ended.push_back(old);
        fire(m_endListener, old.get());
    }
    // The end listener may already have set something else on the track.
    if (isCurrent(trackIndex, entry.get())) fire(m_startListener, entry.get());
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    auto it = m_tracks.find(track);
    return it == m_tracks.end() || !it->second.current ? nullptr : it->second.current.get();
}

void SkeletonAnimation::clearTrack(int track) {
    auto it = m_tracks.find(track);
    if (it == m_tracks.end()) return;
    KeepAlive keep(this);
    it->second.queue.clear();
    std::shared_ptr<TrackEntry> old = it->second.current;
    it->second.current.reset();
    if (old) {
        m_ended.push_back(old);
        fire(m_endListener, old.get());
    }
}

void SkeletonAnimation::clearTracks() {
    std::vector<int> indices;
    for (const auto& entry : m_tracks) indices.push_back(entry.first);
    for (int index : indices) clearTrack(index);
}

bool SkeletonAnimation::isCurrent(int trackIndex, const TrackEntry* entry) const {
    auto it = m_tracks.find(trackIndex);
    return it != m_tracks.end() && it->second.current.get() == entry;
}

void SkeletonAnimation::fire(const Listener& listener, TrackEntry* entry) {
    if (!listener) return;
    Listener copy = listener;  // the listener may replace itself
    copy(entry);
}

// --- Time

void SkeletonAnimation::update(float dt) {
    KeepAlive keep(this);
    m_ended.clear();
    double step = double(dt) * double(m_timeScale);
    if (step < 0.0) step = 0.0;
    // The tracks as they stand now: one a listener starts during this update plays from the next. Most
    // skeletons play one or two tracks, so a frame takes no block from the heap for the list.
    constexpr size_t kInlineTracks = 4;
    int inlineIndices[kInlineTracks];
    std::vector<int> moreIndices;
    const int* indices = inlineIndices;
    const size_t count = m_tracks.size();
    if (count <= kInlineTracks) {
        size_t n = 0;
        for (const auto& entry : m_tracks) inlineIndices[n++] = entry.first;
    } else {
        moreIndices.reserve(count);
        for (const auto& entry : m_tracks) moreIndices.push_back(entry.first);
        indices = moreIndices.data();
    }
    for (size_t n = 0; n < count; ++n) {
        const int index = indices[n];
        // Tracks are never taken out of the map, so the reference outlives any listener.
        Track& slot = m_tracks.find(index)->second;
        double remaining = step;
        for (int guard = 0; guard < kMaxLoopsPerUpdate; ++guard) {
            // Not shared here: fireRange holds the entry before it calls a listener, and while it is
            // current the track holds it.
            TrackEntry* entry = slot.current.get();
            if (!entry) break;
            double from = entry->m_fresh ? -1.0 : entry->m_time;
            double to = entry->m_time + remaining;
            bool handsOver = !slot.queue.empty() && to + kTimeSlack >= slot.switchAt;
            double until = handsOver ? slot.switchAt : to;
            entry->m_fresh = false;
            if (!fireRange(index, entry, from, until)) break;
            entry->m_time = until;
            if (!handsOver) {
                entry->m_time = to;
                break;
            }
            if (slot.queue.empty()) break;
            std::shared_ptr<TrackEntry> next = slot.queue.front();
            slot.queue.pop_front();
            remaining = to - until;
            replaceCurrent(index, next);
            if (!isCurrent(index, next.get())) break;
        }
    }
}

bool SkeletonAnimation::fireRange(int trackIndex, TrackEntry* entry, double from, double to) {
    const SkeletonData::Animation* animation = entry->m_animation;
    if (!animation) return true;
    double length = animation->duration;
    // Held from the first listener on, which may replace or clear the entry: the checks after each
    // listener compare with an entry that is still there.
    std::shared_ptr<TrackEntry> held;
    auto hold = [&] {
        if (!held) held = m_tracks.find(trackIndex)->second.current;
    };
    auto sendEvent = [&](const SkeletonData::Event& event) {
        hold();
        if (m_eventListener) {
            EventListener copy = m_eventListener;
            copy(entry, SkeletonEvent{event.name, event.time});
        }
        return isCurrent(trackIndex, entry);
    };
    auto complete = [&]() {
        hold();
        fire(m_completeListener, entry);
        return isCurrent(trackIndex, entry);
    };

    if (!entry->m_loop || length <= 0.0) {
        if (entry->m_loop) return complete();  // a looping animation of no length completes every frame
        for (const auto& event : animation->events)
            if (event.time <= length + kTimeSlack && within(event.time, from, to) && !sendEvent(event))
                return false;
        if (within(length, from, to)) return complete();
        return true;
    }

    long firstCycle = static_cast<long>(std::floor(std::max(from, 0.0) / length + kTimeSlack));
    long lastCycle = static_cast<long>(std::floor(to / length + kTimeSlack));
    for (long cycle = firstCycle; cycle <= lastCycle && cycle - firstCycle < kMaxLoopsPerUpdate; ++cycle) {
        double start = double(cycle) * length;
        for (const auto& event : animation->events)
            if (within(start + event.time, from, to) && !sendEvent(event)) return false;
        if (within(start + length, from, to) && !complete()) return false;
    }
    return true;
}

// --- Geometry

Rect SkeletonAnimation::getSkeletonBounds() const {
    return m_data->getBounds();
}

Rect SkeletonAnimation::getBoundingBox() const {
    return getNodeToParentTransform().apply(m_data->getBounds());
}

Rect SkeletonAnimation::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(m_data->getBounds());
}

}  // namespace engine
