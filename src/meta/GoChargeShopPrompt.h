#pragma once

#include "screens/LayoutView.h"

// The not-enough-currency prompt: [0 gold, 1 diamonds]. Its "Go_Button" closes it for the charge shop: the
// closing then posts "Event_GoToCharge" and "Event_UserDataMoneyLack" with the currency; closed otherwise it
// posts nothing.
class GoChargeShopPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
    void CloseCallBack() override;

private:
    void bindGoButton(engine::Node* root);

    bool m_bgotocharge = false;
};
