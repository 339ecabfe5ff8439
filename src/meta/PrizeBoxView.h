#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class TextBMFont;
}  // namespace engine

// The surprise prize box after a won level; it reads no values. It offers 3 to 8 diamonds, drawn when it
// opens: a rewarded video (tag "prizebox") pays them and the box closes 1.5 s later; the take button closes
// it at once without paying. Its close posts "Event_ClosePrizeBoxView"; the back key leaves it open.
class PrizeBoxView : public BaseView {
public:
    static constexpr const char* kLayout = "SettlementView/PrizeBoxView.csb";
    static constexpr const char* kVideoTag = "prizebox";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "PrizeBoxView"; }

    void setUpUIWithData();
    // Pays the diamonds, shows their mark rising, and closes the box after it.
    void showPrize();

    void registerEventDispatcher() override;
    float activeAction() override { return 5.0f; }
    float getActiveDuration() override { return 5.0f; }
    float closeAction() override { return 0.0f; }
    float getCloseDuration() override { return 0.0f; }
    void CloseCallBack() override;

    int getDiamonds() const { return m_ndiamonds; }

private:
    void takeWithoutVideo();
    void watchVideo();
    void askToClose();

    engine::Node* m_prootnode = nullptr;
    engine::ImageView* m_pprizeimg = nullptr;
    engine::TextBMFont* m_pdeslabel = nullptr;
    engine::ImageView* m_pnumbg = nullptr;
    engine::Button* m_pchargebtn = nullptr;
    engine::Button* m_pvideobtn = nullptr;
    int m_ndiamonds = 0;
    bool m_bclosing = false;
};
