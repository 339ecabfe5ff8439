#pragma once

#include <string>

#include "meta/OfferView.h"
#include "meta/PackBuyButton.h"
#include "ui/ViewArgs.h"

// The Thanksgiving packs for real money, rows 0 to 2 of "ThanksGivingActivity": each gives diamonds
// ("diamond"), bonus diamonds ("extra") and corn coupons ("Lottery") for its price ("money"; a key a row
// lacks reads 0). Buy asks the host for pay index 26 plus the row and leaves the view as it is; the grant
// comes through the purchase grant. Its arguments are not read. Its close asks for interstitial 7, then
// posts "Event_UICloseShowAd" and "Event_ShowShopMenu".
class ThanksActivityPrompt : public OfferView {
public:
    static constexpr const char* kLayout = "ThanksGiving/ThanksActivityPrompt.csb";
    static constexpr const char* kGroup = "ThanksGivingActivity";
    static constexpr int kPacks = 3;
    static constexpr int kFirstPayIndex = 26;
    static constexpr int kInterstitial = 7;

    // The title and bonus pictures by language index; an index past the table takes index 0's.
    struct LanguagePictures {
        const char* title;
        const char* bonus;
    };
    static const LanguagePictures& picturesFor(int languageIndex);

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ThanksActivityPrompt"; }
    void CloseCallBack() override;

private:
    void showPack(int row, const LanguagePictures& pictures);

    PackBuyButton m_pbuybuttons[kPacks];
};
