#pragma once

#include <string>
#include <vector>

#include "support/MainMapTest.h"

namespace engine {
class Button;
}  // namespace engine

namespace events_test {

// The New Year views on the main map with the event's window open (the player is past chapter 11's gate
// in memory only; nothing else opens on arrival, and the daily tasks' window stays shut), opened as the map
// opens them, the network there:
// - Prize tables: "RedPackage1" pays 200 gold (50 %), 100 gold and 2 diamonds (30 %), 1000 gold (20 %);
//   "RedPackage2" 250 diamonds (70 %), 500 gold (30 %); "RedPackage3" five rows adding up to 90 %: 200 gold
//   and 5 diamonds, 300 gold, 8 diamonds, 1500 gold (20 % each), nothing (10 %).
// - Packs ("NewYearActivity"): 10 packets of kind 3 (and 60 diamonds) for 6.0; 5000 gold for 12.5 at 20 %
//   off; 300 diamonds and 1000 gold for 30.0 at 45 % off.
// - Texts: the keys the views show read as their texts (UiManager::getStrByKey).
class NewYearTest : public testing_support::MainMapTest {
protected:
    static constexpr const char* kScreen = "NewYear/NYOpenPrizeView.csb";
    static constexpr const char* kPrize = "NewYear/NYPrizeView.csb";
    static constexpr const char* kOffer = "NewYear/NYActivityPrompt.csb";
    static constexpr const char* kPackPrize = "NewYear/NYActivityPrizeView.csb";
    static constexpr const char* kPrizeList = "NewYear/NYDescribe.csb";
    static constexpr const char* kRules = "NewYear/NYGameDescribe.csb";

    void SetUp() override;

    // The map entered with the window open and these unopened packets of kinds 1 to 3.
    void enterWithPackets(int kind1, int kind2, int kind3);
    // A button of the map tapped and the view it opens grown in.
    void tapOnMap(const std::string& button);
    // The red-packet screen opened by the map's button over a map entered with these packets.
    void openRedPackets(int kind1, int kind2, int kind3);

    int packets(int kind) const;
    int gold() const;
    int diamonds() const;
    // The open button of a kind on the top view.
    engine::Button* openButton(int kind) const;
    // The draw of the next opening made to roll this (1 to 100), then that kind's open button tapped.
    void openPacket(int kind, int roll);
    // The top view closed by its "Close_Button" tapped twice (one tap sound: once closing, it asks nothing
    // more) or by the back key, and half a second for it to go.
    void closeTop(bool byButton);
};

}  // namespace events_test
