#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

// The plain lottery prize pop-up: [lottery prize kind]; an empty list raises the list's error. The draw has
// already credited the prize. Opened to close by itself; a tap anywhere closes it sooner, without a sound.
// Its close posts "Event_ClosePrizeView"; the back key leaves it open.
class PrizeView : public BaseView {
public:
    static constexpr const char* kLayout = "OneArmBandit/PrizeView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "PrizeView"; }

    // Loops the layout's "Rotate".
    void setUpUIWithData();
    float activeAction() override { return 5.0f; }
    float getActiveDuration() override { return 5.0f; }
    float closeAction() override { return 0.0f; }
    float getCloseDuration() override { return 0.0f; }
    void CloseCallBack() override;

    // What both lottery prize views show: the kind's picture (taking the picture's size) and "+%d" of its
    // amount times the factor. A kind outside 0 to 12 shows neither (logged with the layout).
    static void showPrize(engine::ImageView* picture, engine::TextAtlas* amount, int kind, int times,
                          const char* layout);

    int getPrizeKind() const { return m_nprizekind; }

private:
    void askToClose();

    engine::Node* m_prootnode = nullptr;
    engine::ImageView* m_pprizeimg = nullptr;
    engine::TextAtlas* m_pnumlabel = nullptr;
    int m_nprizekind = -1;
    bool m_bclosing = false;
};
