#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

// The pop-up that announces gold and diamonds just received, one amount a second, and then closes by
// itself: [PrizeEntry maps, shown in order]. It credits nothing; taps and the back key never shorten it.
// Its close posts "Event_CloseCommonPrizeView".
class CommonPrizeView : public BaseView {
public:
    static constexpr const char* kLayout = "CommonPrizeView/CommonPrizeView.csb";
    static constexpr const char* kGoldPicture = "AllRes/Picture/OneArmBandit/S251.png";
    static constexpr const char* kDiamondPicture = "AllRes/Picture/OneArmBandit/S245.png";

    static engine::Node* createWithVec(ViewArgs values);
    // An entry without "type" or "num" raises the strict look-up's error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "CommonPrizeView"; }

    void setUpUIWithData();
    // Advances through the list one entry a second.
    void ShowCallback() override;
    // The next entry swapped in, or past the last the view asks to be closed.
    void showNextPrize();
    float closeAction() override { return 0.0f; }
    float getCloseDuration() override { return 0.0f; }
    void CloseCallBack() override;

    int getPrizeIndex() const { return m_nprizeindex; }
    const ViewArgs& getPrizeList() const { return m_vprizelist; }

private:
    // The entry's picture and amount; at the start types 0 and 1 also set the scale back to 1.
    void showPrize(size_t index, bool atStart);
    void askToClose();

    engine::Node* m_prootnode = nullptr;
    engine::ImageView* m_pprizeimg = nullptr;
    engine::TextAtlas* m_pnumlabel = nullptr;
    ViewArgs m_vprizelist;
    int m_nprizeindex = 0;
    bool m_bclosing = false;
};
