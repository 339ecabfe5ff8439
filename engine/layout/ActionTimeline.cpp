/*
 * Plays key-frame tracks on a node's subtree. Starting the action resolves the track names to
 * retained nodes; step then advances a fractional frame counter and apply writes the interpolated
 * values to those nodes. The play and goto methods only change the range, the counter and the
 * flags, so they work before the action has a target, and the start then shows the frame they
 * chose.
 */
#include "engine/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Frames are counted from float frame times; a hair of slack keeps n steps of 1/60 s on frame n.
constexpr double kFrameSlack = 1e-4;

// Needs at least one key and keys sorted by frame; outside their range the nearest end value
// holds. With value 0 at frame 10 and 100 at frame 20, frame 15 gives t = 0.5 and the result 50.
float interpolate(const std::vector<TimelineKeyFrame>& keys, double frame, float TimelineKeyFrame::*value) {
    if (frame <= keys.front().frame) return keys.front().*value;
    if (frame >= keys.back().frame) return keys.back().*value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const TimelineKeyFrame& a = keys[i];
        const TimelineKeyFrame& b = keys[i + 1];
        if (frame < b.frame) {
            if (b.frame == a.frame) return b.*value;
            double t = (frame - a.frame) / double(b.frame - a.frame);
            return static_cast<float>(a.*value + (b.*value - a.*value) * t);
        }
    }
    return keys.back().*value;
}

// Returns the flag of the last key at or before the frame, or the first key's flag when none is
// reached. The slack lets frame 29.99995 already take a key at 30.
bool stepValue(const std::vector<TimelineKeyFrame>& keys, double frame) {
    bool flag = keys.front().flag;
    for (const auto& key : keys) {
        if (key.frame > frame + kFrameSlack) break;
        flag = key.flag;
    }
    return flag;
}

}  // namespace

ActionTimeline::ActionTimeline(std::shared_ptr<const TimelineData> data) : m_data(std::move(data)) {
    // Empty data stands in for null, so the other methods can use m_data unchecked.
    if (!m_data) m_data = std::make_shared<TimelineData>();
    m_endFrame = m_data->lastFrame();
}

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    auto* timeline = new ActionTimeline(std::move(data));
    timeline->autorelease();
    return timeline;
}

ActionTimeline::~ActionTimeline() {
    unbind();
}

// The copy shares the key-frame data but starts at the range's first frame and has no bindings
// until it is started itself.
ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* copy = create(m_data);
    copy->m_startFrame = m_startFrame;
    copy->m_endFrame = m_endFrame;
    copy->m_frame = m_startFrame;
    copy->m_loop = m_loop;
    copy->m_playing = m_playing;
    copy->m_lastFrameCallback = m_lastFrameCallback;
    return copy;
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
    bind(target);
    apply(m_frame);
}

// The frame and the playing flag survive, so a later start carries on from the same place.
void ActionTimeline::stop() {
    unbind();
    Action::stop();
}

void ActionTimeline::bind(Node* target) {
    unbind();
    if (!target) return;
    for (const auto& track : m_data->tracks) {
        Node* node = track.node.empty() ? target : target->findDescendantByName(track.node);
        if (!node) continue;  // a time line run on another node animates what that node has
        node->retain();
        // The track pointer stays valid because m_data holds the constant data for this object's
        // lifetime.
        m_bindings.push_back({&track, node});
    }
}

void ActionTimeline::unbind() {
    for (auto& binding : m_bindings) binding.node->release();
    m_bindings.clear();
}

bool ActionTimeline::play(const std::string& animationName, bool loop) {
    const TimelineAnimation* animation = getAnimationInfo(animationName);
    if (!animation) {
        Log::warn("UI", "time line: no animation \"%s\"", animationName.c_str());
        return false;
    }
    gotoFrameAndPlay(animation->startFrame, animation->endFrame, loop);
    return true;
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    // Negative starts become 0 and an end before the start becomes the start: (-5, -2) plays the
    // single frame 0.
    m_startFrame = std::max(0, startFrame);
    m_endFrame = std::max(m_startFrame, endFrame);
    m_frame = m_startFrame;
    m_loop = loop;
    m_playing = true;
    m_done = false;
    if (m_target) apply(m_frame);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    m_frame = std::max(0, frame);
    m_playing = false;
    if (m_target) apply(m_frame);
}

void ActionTimeline::resume() {
    // At the end of the range this does nothing; only a new play or goto leaves it.
    if (m_frame + kFrameSlack < m_endFrame) m_playing = true;
}

const TimelineAnimation* ActionTimeline::getAnimationInfo(const std::string& name) const {
    for (const auto& animation : m_data->animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

float ActionTimeline::getAnimationDuration(const std::string& name) const {
    const TimelineAnimation* animation = getAnimationInfo(name);
    if (!animation) return 0.0f;
    return static_cast<float>((animation->endFrame - animation->startFrame) / kFramesPerSecond);
}

int ActionTimeline::getCurrentFrame() const {
    // The slack keeps rounding error from showing one frame too few: 11.99995 counts as 12.
    return static_cast<int>(std::floor(m_frame + kFrameSlack));
}

void ActionTimeline::step(float dt) {
    if (!m_playing || m_done) return;
    KeepAlive keep(this);  // the callback may stop the node's actions
    m_frame += double(dt) * kFramesPerSecond;
    if (m_frame + kFrameSlack < m_endFrame) {
        apply(m_frame);
        return;
    }
    if (!m_loop) {
        m_frame = m_endFrame;
        apply(m_frame);
        m_playing = false;
        // The flags are set before the callback, so that a play call inside it can clear m_done
        // and keep the action running.
        m_done = true;
        reachLastFrame();
        return;
    }
    int length = m_endFrame - m_startFrame;
    // A long frame may run through several loops; each one ends with the callback.
    for (int guard = 0; m_frame + kFrameSlack >= m_endFrame && guard < 1000; ++guard) {
        apply(m_endFrame);
        reachLastFrame();
        if (!m_playing || !m_loop || m_frame + kFrameSlack < m_endFrame) return;  // the callback played again
        // Subtracting the length keeps the overshoot. With range 10 to 20 and the counter at 45,
        // it goes to 35, 25 and 15, with three callbacks. A range of length zero calls back once
        // per step.
        m_frame = length > 0 ? m_frame - length : m_startFrame;
        if (length == 0) break;
    }
    // The slack can end a loop slightly early: 19.99995 minus 10 falls below the start 10 and is
    // raised to it.
    if (m_frame < m_startFrame) m_frame = m_startFrame;
    apply(m_frame);
}

void ActionTimeline::reachLastFrame() {
    if (!m_lastFrameCallback) return;
    // A copy is called because the callback may replace or clear m_lastFrameCallback, which would
    // destroy the function while it runs.
    std::function<void()> callback = m_lastFrameCallback;
    callback();
}

void ActionTimeline::apply(double frame) {
    for (const auto& binding : m_bindings) {
        const TimelineTrack& track = *binding.track;
        // The interpolation helpers read the first key, so an empty track must be skipped.
        if (track.frames.empty()) continue;
        Node* node = binding.node;
        switch (track.property) {
            case TimelineProperty::Position:
                node->setPosition(Vec2(interpolate(track.frames, frame, &TimelineKeyFrame::x),
                                       interpolate(track.frames, frame, &TimelineKeyFrame::y)));
                break;
            case TimelineProperty::Scale:
                node->setScale(interpolate(track.frames, frame, &TimelineKeyFrame::x),
                               interpolate(track.frames, frame, &TimelineKeyFrame::y));
                break;
            case TimelineProperty::Rotation:
                node->setRotation(interpolate(track.frames, frame, &TimelineKeyFrame::x));
                break;
            case TimelineProperty::Opacity: {
                float opacity = interpolate(track.frames, frame, &TimelineKeyFrame::x);
                node->setOpacity(
                    static_cast<uint8_t>(std::lround(std::max(0.0f, std::min(255.0f, opacity)))));
                break;
            }
            case TimelineProperty::Visible:
                node->setVisible(stepValue(track.frames, frame));
                break;
        }
    }
}

}  // namespace engine
