#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/PackBuyButton.h"
#include "meta/RechargePack.h"
#include "ui/ViewArgs.h"

namespace engine {
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The discount packs: [opening source], required. Three packs side by side, rows 0 to 2 of
// "PreferentialRechargePack" (every key required), each with its gold and diamonds, discount, prices,
// purchases left ("DiscountLimitCount1" to 3) and the seconds left of the current discount window, counted
// down every second: the calendar plans two windows a month, from "Discountopentime1" and
// "Discountopentime2", and each pack's lasts its own "duration". Pack i sells pay index 20 + i; every granted
// purchase refreshes the three. Its close asks for interstitial 7.
class PreferentialRechargePack : public RechargePack {
public:
    static constexpr const char* kLayout = "PreferentialRechargePack/PreferentialRechargePack.csb";
    static constexpr const char* kGroup = "PreferentialRechargePack";
    static constexpr int kPacks = 3;
    static constexpr int kFirstPayIndex = 20;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, int source);
    std::string getDescription() const override { return "PreferentialRechargePack"; }
    void registerEventDispatcher() override;

    // The one-second step of the three countdowns.
    void updateTime(float dt);
    // The purchases left and the buy buttons of the three packs, read again.
    void updateUiStatus();

    const std::vector<int>& getLeftTimes() const { return m_vlefttime; }

private:
    void showPack(engine::Node* item, int pack, int64_t start, int count, int language);

    // Pack i at index i of each list.
    std::vector<engine::TextAtlas*> m_vtimelabel;
    std::vector<PackBuyButton> m_vbuybutton;  // each with its "Dollar_Image"
    std::vector<engine::TextBMFont*> m_vlimitlabel;
    std::vector<int> m_vlefttime;
};
