/*
 * Tracks whether an effect is emitting and for how long, with update counting the time while the
 * node is scheduled.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/layout/JsonFile.h"

namespace engine {

ParticleSystem* ParticleSystem::create() {
    return createAndInit<ParticleSystem>();
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    rapidjson::Document document;
    // The descriptor is read before the node is created, so a failed read leaves nothing to undo.
    if (!JsonFile::read(JsonFile::descriptorPathFor(file), document)) return nullptr;
    ParticleSystem* particles = create();
    if (!particles) return nullptr;
    particles->m_file = file;
    particles->m_duration = JsonFile::getFloat(document, "duration", -1.0f);
    return particles;
}

bool ParticleSystem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Here rather than in init: a removal with clean-up drops the schedule, and the node may come back.
    scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0.0;
    ++m_resets;
}

void ParticleSystem::stopSystem() {
    m_active = false;
}

void ParticleSystem::update(float dt) {
    // A negative duration is never counted down. With 0.5 seconds and steps of 0.2, the third
    // update reaches 0.6 and ends the emission.
    if (!m_active || m_duration < 0.0f) return;
    m_elapsed += dt;
    if (m_elapsed >= m_duration) m_active = false;
}

}  // namespace engine
