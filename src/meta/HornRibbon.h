#pragma once

#include <string>
#include <vector>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

// The ribbon cannons above a view opened with UiManager::ShowUIWithEffect: [slide]. Both cannons slide in
// from the screen's edges and fire streamers with bursts of particles. Celebration (slide not 0): they fire
// with a fanfare, stay 2 s and slide out by themselves as the large particle starts. Accompaniment (0): they
// fire silently and stay until the view closes, then slide out, and the effect object removes itself.
// Built only as the effect of a view ("EffectClass"), never on the view stack by itself.
class HornRibbon : public BaseView {
public:
    static constexpr const char* kLayout = "UpGradePrompt/HornLayer.csb";
    static constexpr const char* kSkeleton = "pencaidai/pencaidai";
    static constexpr float kSlideOffset = 564.0f;  // how far beyond its place each cannon waits

    static engine::Node* createWithVec(ViewArgs values);
    ~HornRibbon() override;
    // An empty list raises the list's range error.
    bool initWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "HornRibbon"; }

    void setUpUIWithData() {}
    // Starts the cannons' opening; the view grows in after it (0.8 s).
    float activeAction() override;
    // The left skeleton's animation on track 0, plus the slide in.
    float getActiveDuration() override;
    // Celebration: nothing (the cannons have left by themselves), 0. Accompaniment: the slide out, 0.6.
    float closeAction() override;
    float getCloseDuration() override { return 0.3f; }
    void CloseCallBack() override {}
    // A fire event of a skeleton restarts that burst on both sides.
    void animationEvent(engine::SkeletonAnimation* skeleton, engine::TrackEntry* entry,
                        const engine::SkeletonEvent& event);

    bool isCelebration() const { return m_nslide != 0; }

private:
    // The cannon of side i (0 left, 1 right); null when the layout lacks it.
    engine::Node* horn(size_t side) const { return side < m_vhornnode.size() ? m_vhornnode[side] : nullptr; }
    static engine::Vec2 offsetOf(int side);
    // Plays the fire animation on the cannon's skeleton; the right cannon (tag 1) sets who drives the bursts.
    void fire(engine::Node* horn, bool withSound);

    engine::Node* m_prootnode = nullptr;
    std::vector<engine::Node*> m_vhornnode;  // retained, left then right; null for a side the layout lacks
    engine::ParticleSystem* m_pupwinparticle = nullptr;
    engine::SkeletonAnimation* m_pleftskeleton = nullptr;
    engine::SkeletonAnimation* m_prightskeleton = nullptr;
    int m_nslide = 0;
};
