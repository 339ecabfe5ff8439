#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/layout/LayoutData.h"

namespace engine {

// A layout's time line as an action: run it on a node (the layout's root, or any node whose subtree holds
// nodes of the tracks' names), then play a named animation once or looped. Frames run at 60 per second;
// every frame sets the tracked properties by linear interpolation between key frames (visibility steps).
// Reaching the last frame of the range calls the last-frame callback: once for a single play, and at the end
// of every loop of a looped play. A single play then leaves its node (the action is done), holding the last
// frame: keep a reference to play the same time line again (play, then run it again). Stopping the node's
// actions stops a time line at once.
class ActionTimeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60.0;

    // Autoreleased.
    static ActionTimeline* create(std::shared_ptr<const TimelineData> data);
    ~ActionTimeline() override;

    ActionTimeline* clone() const override;
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    // False (and a log line) for a name the time line does not have.
    bool play(const std::string& animationName, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { m_playing = false; }
    void resume();
    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_loop; }

    bool isAnimationInfoExists(const std::string& name) const { return getAnimationInfo(name) != nullptr; }
    const TimelineAnimation* getAnimationInfo(const std::string& name) const;
    // The named animation's length in seconds (its frames over 60); 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    int getStartFrame() const { return m_startFrame; }
    int getEndFrame() const { return m_endFrame; }
    int getCurrentFrame() const;
    // The last frame any animation or key frame names.
    int getDuration() const { return m_data->lastFrame(); }

    void setLastFrameCallFunc(std::function<void()> callback) { m_lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { m_lastFrameCallback = nullptr; }

private:
    struct Binding {
        const TimelineTrack* track;
        Node* node;  // retained
    };

    explicit ActionTimeline(std::shared_ptr<const TimelineData> data);
    void bind(Node* target);
    void unbind();
    void apply(double frame);
    void reachLastFrame();

    std::shared_ptr<const TimelineData> m_data;
    std::vector<Binding> m_bindings;
    int m_startFrame = 0;
    int m_endFrame = 0;
    double m_frame = 0.0;
    bool m_playing = false;
    bool m_loop = false;
    bool m_done = false;
    std::function<void()> m_lastFrameCallback;
};

}  // namespace engine
