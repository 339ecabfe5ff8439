#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

// Replaces the running scene through a curtain of one colour: over the first half of the duration the
// curtain covers the outgoing scene, over the second half it uncovers the incoming one.
//
// Hooks, from the step in which the director switches to the transition:
// - the outgoing scene gets onExitTransitionDidStart at the start; it keeps running (its actions and
//   callbacks still run) until the end, when it gets onExit and cleanup;
// - the incoming scene gets onEnter at the start, so its actions and callbacks run during the fade; at the
//   end it gets onEnterTransitionDidFinish and becomes the running scene at the end of that step.
// While the transition runs it is the director's running scene and the event dispatcher is disabled: posts,
// keys and touches reach nobody.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    ~TransitionFade() override;

    bool isTransition() const override { return true; }
    std::string getDescription() const override { return "TransitionFade"; }

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }
    const Color3B& getCurtainColor() const { return m_color; }
    double getElapsed() const { return m_elapsed; }
    // 0 at the start and the end, 255 at the middle.
    uint8_t getCurtainOpacity() const;
    bool isFinished() const { return m_finished; }

    void update(float dt) override;
    void visitInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible) override;
    void visitWatchedInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible) override;

private:
    friend class Director;
    template <typename T, typename... Args>
    friend T* createAndInit(Args&&... args);
    TransitionFade(float duration, Scene* scene, const Color3B& color);

    // The director hands over its reference to the outgoing scene (null when none ran).
    void start(Scene* outScene);
    // The hooks of the end; the director then makes the incoming scene the running one.
    void finish();

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    float m_duration = 1.0f;
    Color3B m_color = Color3B::BLACK;
    double m_elapsed = 0.0;
    bool m_secondHalf = false;
    bool m_started = false;
    bool m_finished = false;
};

}  // namespace engine
