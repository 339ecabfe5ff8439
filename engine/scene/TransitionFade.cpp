/*
 * Runs a timed change between two scenes, driven by the elapsed time that update() adds up.
 * start() enters the incoming scene hidden, the middle swaps which scene is visible, and finish()
 * closes the outgoing one before the director is asked to replace the transition. The incoming
 * scene is retained from construction, while the reference to the outgoing one is taken over in
 * start() and given up in finish().
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

TransitionFade::TransitionFade(float duration, Scene* scene, const Color3B& color)
    : m_inScene(scene), m_duration(duration < 0.0f ? 0.0f : duration), m_color(color) {
    m_inScene->retain();
}

TransitionFade::~TransitionFade() {
    releaseAndClear(m_outScene);
    releaseAndClear(m_inScene);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    // The constructor retains the scene without a check, so null has to stop here.
    if (!scene) return nullptr;
    return createAndInit<TransitionFade>(duration, scene, color);
}

// Rises to the middle and falls after it. With duration 2, both 0.5 and 1.5 elapsed give level
// 0.5, which is cut to 127. A zero duration returns early, before the division by half.
uint8_t TransitionFade::getCurtainOpacity() const {
    if (!m_started || m_finished || m_duration <= 0.0f) return 0;
    double half = m_duration / 2.0;
    double level = m_elapsed < half ? m_elapsed / half : 1.0 - (m_elapsed - half) / half;
    return static_cast<uint8_t>(std::clamp(level, 0.0, 1.0) * 255.0);
}

void TransitionFade::start(Scene* outScene) {
    m_outScene = outScene;
    m_started = true;
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    m_inScene->setVisible(false);
    m_inScene->onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    // One long step can pass both the middle and the end; the swap then comes first and the finish
    // follows in the same call.
    if (!m_secondHalf && m_elapsed >= m_duration / 2.0) {
        m_secondHalf = true;
        if (m_outScene) m_outScene->setVisible(false);
        m_inScene->setVisible(true);
    }
    if (m_elapsed >= m_duration) {
        finish();
        Director::getInstance()->replaceScene(m_inScene);
    }
}

void TransitionFade::finish() {
    if (m_finished) return;
    m_finished = true;
    unscheduleUpdate();
    // Needed when the end comes before the middle was reached.
    m_inScene->setVisible(true);
    // Enabled before the closing hooks, so events they post are not lost.
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (m_outScene) {
        Scene* out = m_outScene;
        // Cleared before the hooks run, so code they reach no longer finds the outgoing scene here
        // and the destructor does not release it again.
        m_outScene = nullptr;
        out->onExit();
        out->cleanup();
        // Undoes the hiding at the middle, in case another owner keeps the scene and shows it
        // again.
        out->setVisible(true);
        out->release();
    }
    m_inScene->onEnterTransitionDidFinish();
}

void TransitionFade::visitInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible) {
    bool visible = parentVisible && isVisible();
    if (m_outScene) m_outScene->visitInDrawOrder(visit, visible);
    m_inScene->visitInDrawOrder(visit, visible);
    // Visited last, so the curtain lies over both scenes.
    visit(this, visible);
}

// Same order as above; both scenes are always searched, but the transition itself is reported only
// when it is watched.
void TransitionFade::visitWatchedInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible) {
    bool visible = parentVisible && isVisible();
    if (m_outScene) m_outScene->visitWatchedInDrawOrder(visit, visible);
    m_inScene->visitWatchedInDrawOrder(visit, visible);
    if (isDrawOrderWatched()) visit(this, visible);
}

}  // namespace engine
