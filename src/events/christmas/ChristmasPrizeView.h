#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
class TextAtlas;
}  // namespace engine

// The diamonds the Christmas visitor brought: [diamonds won]. Once grown in it plays its reward animation
// and, a second later, shows the particle and the diamonds while the animation fades out. Its opener closes
// it by a timer (the back key leaves it); its closing posts "Event_ChristmasPrizeViewClose". It credits
// nothing: the level has paid before it opens it.
class ChristmasPrizeView : public BaseView {
public:
    static constexpr const char* kLayout = "ChristmasPrizeView/ChristmasPrizeView.csb";
    static constexpr const char* kSkeleton = "jiangli/jiangli";
    static constexpr float kRevealDelay = 1.0f;
    static constexpr float kRevealSeconds = 0.2f;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ChristmasPrizeView"; }
    void setUpUIWithData() {}

    void ShowCallback() override;
    void CloseCallBack() override;

private:
    void reveal();

    engine::Node* m_prootnode = nullptr;
    engine::SkeletonAnimation* m_pskeleton = nullptr;
    engine::ParticleSystem* m_pshowparticle = nullptr;
    engine::Node* m_pdiamondnode = nullptr;
    engine::TextAtlas* m_pdiamondlabel = nullptr;
};
