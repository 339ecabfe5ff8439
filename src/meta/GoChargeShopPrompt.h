#pragma once

#include <string>

#include "meta/OfferView.h"
#include "ui/ViewArgs.h"

namespace engine {
class TextBMFont;
}  // namespace engine

// The dialog that tells the player that the gold or the diamonds do not suffice: [0 gold, any other value
// diamonds]. It advertises the currency's limited-time rebate (ChargeRebate): while one runs it shows a
// highlight and a discount line, a rebate it finds over it ends, and with none it rolls for one as the charge
// shop does. "Confirm_Button" closes it for the charge shop: the closing then posts "Event_GoToCharge" and
// "Event_UserDataMoneyLack" with the currency. Cancelled or closed by the back key it posts nothing.
class GoChargeShopPrompt : public OfferView {
public:
    static constexpr const char* kLayout = "GoChargeShopPrompt/GoChargeShopPrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "GoChargeShopPrompt"; }

    void generateCountDownData();
    void setUpUIWithData() { generateCountDownData(); }
    void ShowCallback() override {}
    void CloseCallBack() override;

    int getType() const { return m_ntype; }

private:
    void showRebate();
    void confirm();

    int m_ntype = 0;
    engine::Node* m_photbg = nullptr;
    engine::TextBMFont* m_pdiscountlabel = nullptr;
    bool m_bgocharge = false;
};
