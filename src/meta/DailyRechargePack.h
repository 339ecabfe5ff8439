#pragma once

#include <string>

#include "meta/PackBuyButton.h"
#include "meta/RechargePack.h"
#include "ui/ViewArgs.h"

namespace engine {
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The daily limited pack: [opening source], required. The calendar opens its window and fills the activity
// row: the tier "Dailyindex" (its row of "DailyRechargePack"), the purchases left "DailyLimitCount" and the
// window's start "Dailyopentime". The view shows the tier's diamonds, discount and prices, the purchases left
// and the seconds to the window's end (its "duration" after the start), counted down every second, and sells
// pay index 23 + tier; every granted purchase refreshes the purchases left, and none left disables the
// button. A tier without its row builds no view. It asks for no interstitial on closing.
class DailyRechargePack : public RechargePack {
public:
    static constexpr const char* kLayout = "DailyRechargePack/DailyRechargePack.csb";
    static constexpr const char* kGroup = "DailyRechargePack";
    static constexpr int kFirstPayIndex = 23;

    static engine::Node* createWithVec(ViewArgs values);
    // False, logged, when "Dailyindex" names no row of the group.
    bool initwithWithVec(engine::Node* root, int source);
    std::string getDescription() const override { return "DailyRechargePack"; }
    void registerEventDispatcher() override;

    // The one-second step of the countdown.
    void updateTime(float dt);
    // The purchases left and the buy button, read again.
    void updateUiStatus();

    int getIndex() const { return m_nindex; }
    int getLeftTime() const { return m_nlefttime; }

private:
    int m_nindex = 0;
    int m_nlefttime = 0;
    engine::TextAtlas* m_ptimelabel = nullptr;
    engine::TextBMFont* m_plimitlabel = nullptr;
    PackBuyButton m_pbuybutton;  // "Recharge_Button" and its "Dollar_Image"
};
