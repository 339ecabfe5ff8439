#pragma once

#include <string>
#include <vector>

#include "meta/OfferView.h"
#include "meta/PackBuyButton.h"
#include "ui/ViewArgs.h"

// The New Year packs for real money: [how it was opened: 0 by the main map's arrival, 1 from its
// "NewYearActivity_Button"]; an empty list raises the list's error. One item per row of "NewYearActivity",
// row i sold under pay index 34 + i; buying leaves the offer open (the grant and its display happen
// elsewhere). Closed by its button or the back key; every close asks for the packs' interstitial and sends
// the main map on to the restaurant menu.
class NYActivityPrompt : public OfferView {
public:
    static constexpr const char* kLayout = "NewYear/NYActivityPrompt.csb";
    static constexpr int kFirstPayIndex = 34;
    static constexpr int kInterstitialPlace = 7;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYActivityPrompt"; }

    void setUpUIWithData() {}
    void CloseCallBack() override;

private:
    void showPack(size_t row, const engine::VariantMap& pack);

    std::vector<PackBuyButton> m_vbuybutton;
};
