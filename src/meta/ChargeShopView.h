#pragma once

#include <string>
#include <vector>

#include "meta/OfferView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The real-money shop for gold and diamonds: [the tab shown first, 0 gold, any other value diamonds]. Each
// tab shows the seven goods of its group ("dorbuygold", "dorbuydiamond"); a buy button asks the host for pay
// index tab x 7 + row and the view changes nothing itself: the purchase grant credits what was bought. The
// seventh good carries its currency's limited-time rebate (ChargeRebate), which may start when the shop opens
// on that tab and is shown with its countdown and bonus. From the third opening since the last daily sign-in
// the shop may push the failure pack over itself, once a day. Its close asks for interstitial 6 and posts
// "Event_UICloseShowAd" and "Event_CloseCharge".
class ChargeShopView : public OfferView {
public:
    static constexpr const char* kLayout = "ChargeShop/ChargeShopView.csb";
    static constexpr int kGoods = 7;
    static constexpr const char* kSelectedTab = "AllRes/Picture/Common/S336.png";
    static constexpr const char* kOtherTab = "AllRes/Picture/Common/S337.png";

    static engine::Node* createWithVec(ViewArgs values);
    ~ChargeShopView() override;
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ChargeShopView"; }

    void registerEventDispatcher() override;
    // The opening counter, once the shop has grown in.
    void ShowCallback() override;
    void CloseCallBack() override;

    // Redraws the tab buttons and the goods for m_ntype; the argument is not read.
    void UpdateViewWithType(int type);
    // The rebate roll of the tab on show, at opening.
    void generateCountDownData();
    // The countdown and bonus of the tab on show, while its rebate runs.
    void UpdateUI();
    // Ends the rebates whose time is over, gold first, and shows or hides the marker.
    void updateCountDownData();
    void generategotochargecount();
    // Starts the popular badge's shake again: three swings, a rest, and so on.
    static void shakeEnd(engine::Node* node);
    void updateTime(float dt);
    void setUpUIWithData();
    // Grants of the shop's own that the purchase path does not use (it goes through the purchase grant).
    static void updateChargeData(int kind, int amount, float price);
    static void updateChargeCoinToDiamond(int gold, int diamonds);

    // The goods picture of a tab (0 or 1) and a row (0 to 6).
    static const char* goodsPicture(int tab, int row);
    int getType() const { return m_ntype; }

private:
    void decorateTabs();
    void chooseTab(int type);
    void showGoods(size_t slot, const engine::VariantMap& row);
    void buildSlot(engine::Node* goodsPanel, int n, const engine::VariantMap& row);
    void buy(int tag);

    int m_ntype = 0;
    engine::Button* m_pclosebtn = nullptr;
    engine::Button* m_pgoldbtn = nullptr;
    engine::Button* m_pdiamondbtn = nullptr;
    engine::Node* m_pgoldarrow = nullptr;
    engine::Node* m_pdiamondarrow = nullptr;
    // One entry per slot, null where the layout lacks the widget; the widgets are retained.
    std::vector<engine::ImageView*> m_vgoodsimg;
    std::vector<engine::TextAtlas*> m_vnumlabel;
    std::vector<engine::TextAtlas*> m_vmoneylabel;
    engine::Node* m_photimg = nullptr;
    engine::TextAtlas* m_plimittimelabel = nullptr;
    engine::TextBMFont* m_pexternlabel = nullptr;
    engine::TextAtlas* m_ppercentlabel = nullptr;
    int m_nrebatetime = 0;
    int m_nrebategive = 0;
    int m_nrebateextra = 0;
    // Each currency's rebate length, so that each ends by its own whichever tab is on show.
    int m_vrebatelength[2] = {0, 0};
};
