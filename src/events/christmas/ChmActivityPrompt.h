#pragma once

#include <string>

#include "meta/OfferView.h"
#include "meta/PackBuyButton.h"
#include "ui/ViewArgs.h"

namespace engine {
class TextAtlas;
}  // namespace engine

// The Christmas packs for real money, rows 0 to 3 of "ChristmasActivity": each shows its diamonds
// ("diamond"; the fourth its "gold" instead), packs 2 to 4 their discount ("percent"), and the price
// ("money"); a key a row lacks reads 0. Buy asks the host for pay index 29 plus the row and leaves the view
// as it is; the grant comes through the purchase grant. The first pack also shows its gold and can be
// bought "Activitylimit" times ("Christmas" row 0) per event window: it shows the purchases left of the
// limit, and a tap while it was sold out at opening asks for nothing. Every granted purchase, whichever
// offer sold it, refreshes the first pack. Its arguments are not read. Its close asks for interstitial 7,
// then posts "Event_UICloseShowAd" and "Event_ShowShopMenu". Opened under kKey, which loads kLayout.
class ChmActivityPrompt : public OfferView {
public:
    static constexpr const char* kKey = "Christmas/ChmActicityPrompt.csb";
    static constexpr const char* kLayout = "Christmas/ChmActivityPrompt.csb";
    static constexpr const char* kGroup = "ChristmasActivity";
    static constexpr int kPacks = 4;
    static constexpr int kFirstPayIndex = 29;
    static constexpr int kInterstitial = 7;
    static constexpr const char* kForSaleButton = "AllRes/Picture/Common/S128.png";
    static constexpr const char* kSoldOutButton = "AllRes/Picture/Common/S295.png";

    // The title picture by language index; an index past the table takes index 0's.
    static const char* titleFor(int languageIndex);

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ChmActivityPrompt"; }
    void registerEventDispatcher() override;
    void CloseCallBack() override;

    // The first pack's purchases left and buy button, read again.
    void updateUiStatus();

private:
    void showPack(int row, int bought, int limit);
    // The first pack's pictures and purchases left of the limit.
    void showFirstPack(int left, int limit);

    engine::TextAtlas* m_plimitlabel = nullptr;
    PackBuyButton m_pbuybuttons[kPacks];
};
