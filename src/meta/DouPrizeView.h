#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class ParticleSystem;
class TextAtlas;
}  // namespace engine

// The lottery prize pop-up with a double-by-video offer: [lottery prize kind]; an empty list raises the
// list's error. The draw has already credited the prize: the take button closes the view at once, and a
// rewarded video (tag "douprizeview") credits the prize a second time, shows twice the amount and closes the
// view a second later. Its close posts "Event_CloseDouPrizeView"; the back key leaves it open.
class DouPrizeView : public BaseView {
public:
    static constexpr const char* kLayout = "DouPrizeView/DouPrizeView.csb";
    static constexpr const char* kVideoTag = "douprizeview";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "DouPrizeView"; }

    // Loops the layout's "Rotate".
    void setUpUIWithData();
    // Credits the prize once more straight into the player row (no statistics, no level-up test), writes
    // the row, and closes the view after 1 s.
    void doublePrize();

    void registerEventDispatcher() override;
    float activeAction() override { return 5.0f; }
    float getActiveDuration() override { return 5.0f; }
    float closeAction() override { return 0.0f; }
    float getCloseDuration() override { return 0.0f; }
    void CloseCallBack() override;

    int getPrizeKind() const { return m_nprizekind; }

private:
    void takePrize();
    void watchVideo();

    engine::Node* m_prootnode = nullptr;
    engine::ImageView* m_pprizeimg = nullptr;
    engine::TextAtlas* m_pnumlabel = nullptr;
    engine::Button* m_pchargebtn = nullptr;
    engine::Button* m_pvideobtn = nullptr;
    int m_nprizekind = -1;
    engine::ParticleSystem* m_pdoubleparticle = nullptr;
    bool m_bclosing = false;
};
