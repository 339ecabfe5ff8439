#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation;

// One animation set or queued on a track. Valid from the call that made it until the update after its end.
class TrackEntry {
public:
    const std::string& getAnimationName() const { return m_name; }
    // The animation's own length in seconds, before any time scale.
    float getAnimationDuration() const { return m_duration; }
    int getTrackIndex() const { return m_track; }
    bool getLoop() const { return m_loop; }
    // Seconds of animation played (time-scaled).
    float getTrackTime() const { return static_cast<float>(m_time); }
    // The cross-fade from the animation before it, as set with setMix (recorded; nothing blends).
    float getMixDuration() const { return m_mix; }
    float getDelay() const { return m_delay; }
    SkeletonAnimation* getSkeleton() const { return m_skeleton; }

private:
    friend class SkeletonAnimation;

    std::string m_name;
    float m_duration = 0.0f;
    int m_track = 0;
    bool m_loop = false;
    float m_mix = 0.0f;
    float m_delay = 0.0f;
    double m_time = 0.0;
    bool m_fresh = true;  // no update has run on it yet: events at time 0 are still ahead
    SkeletonAnimation* m_skeleton = nullptr;
    // Found once, when the entry is made: the skeleton's data never changes and outlives its entries'
    // updates.
    const SkeletonData::Animation* m_animation = nullptr;
};

struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
};

// A skeletal animation node read from our skeleton descriptor (see SkeletonData). What the game relies on:
// - setAnimation replaces the track's animation: the end listener gets the replaced entry and the start
//   listener the new one, both before setAnimation returns;
// - addAnimation queues an animation that starts when the one before it has played once (plus the delay),
//   at once (plus the delay) when that one has already played to its end; on an empty track it acts as
//   setAnimation;
// - complete fires at the end of every loop (once for an animation played once), events at their times;
// - time advances by the frame time times the time scale, from the frame step, while the node is in the
//   running scene and not paused, whether it is visible or not.
class SkeletonAnimation : public Node {
public:
    using Listener = std::function<void(TrackEntry*)>;
    using EventListener = std::function<void(TrackEntry*, const SkeletonEvent&)>;

    // Null (and a log line) when the skeleton cannot be read.
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile,
                                                 const std::string& atlasFile, float scale = 1.0f);
    static SkeletonAnimation* createWithData(SkeletonData* data);

    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;
    std::string getDescription() const override { return "SkeletonAnimation"; }

    // Null (and a log line) for an animation the skeleton does not have.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* getCurrent(int track = 0) const;
    // Ends the current entries (end listener) and drops the queued ones.
    void clearTracks();
    void clearTrack(int track = 0);

    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }
    void setMix(const std::string& from, const std::string& to, float duration);
    float getMix(const std::string& from, const std::string& to) const;
    void setDefaultMix(float duration) { m_defaultMix = duration; }

    void setStartListener(const Listener& listener) { m_startListener = listener; }
    void setEndListener(const Listener& listener) { m_endListener = listener; }
    void setCompleteListener(const Listener& listener) { m_completeListener = listener; }
    void setEventListener(const EventListener& listener) { m_eventListener = listener; }

    bool hasAnimation(const std::string& name) const;
    // 0 for an animation the skeleton does not have.
    float getAnimationDuration(const std::string& name) const;
    SkeletonData* getSkeletonData() const { return m_data; }
    // The descriptor's box in the node's own space.
    Rect getSkeletonBounds() const;
    // The skeleton's box in the parent's space, and in world space (the node has no content size).
    Rect getBoundingBox() const override;
    Rect getWorldBoundingBox() const override;

    void onEnter() override;
    void update(float dt) override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        double switchAt = 0.0;  // the current entry's time at which the first queued one takes over
    };

    bool initWithData(SkeletonData* data);
    std::shared_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop,
                                          const std::string& previous);
    void scheduleNext(Track& track);
    void replaceCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry);
    // Fires what lies in (from, to] of the entry's time; false when a listener replaced the entry.
    bool fireRange(int trackIndex, TrackEntry* entry, double from, double to);
    bool isCurrent(int trackIndex, const TrackEntry* entry) const;
    void fire(const Listener& listener, TrackEntry* entry);

    SkeletonData* m_data = nullptr;
    std::map<int, Track> m_tracks;
    std::vector<std::shared_ptr<TrackEntry>> m_ended;  // kept until the next update
    std::map<std::pair<std::string, std::string>, float> m_mixes;
    float m_defaultMix = 0.0f;
    float m_timeScale = 1.0f;
    Listener m_startListener;
    Listener m_endListener;
    Listener m_completeListener;
    EventListener m_eventListener;
};

}  // namespace engine
