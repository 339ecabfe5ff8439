/*
 * Chooses a diamond pack from the player's largest purchase and sells it. One tier number, 0 to 2,
 * picks the config row, the pay index and the picture, which keeps the three in step. The buy
 * button's callback records the pay index in m_npayindex, and the purchase event is compared with
 * it before the button is marked sold out.
 */
#include "meta/FailRechargePack.h"

#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kGroup = "FailRechargePack";
constexpr int kInterstitialPlace = 7;
constexpr int kAnalyticsKind = 1;

// Where each layout's tiers begin in "Maxrecharge" (cents), and its first row and pay index.
struct PackLayout {
    int secondTier;
    int thirdTier;
    int firstRow;
    int firstPayIndex;
};
// The tier is added to both starting numbers: with the second layout and a largest purchase of
// 2500 the tier is 1, giving row 0 + 1 = 1 and pay index 14 + 1 = 15.
const PackLayout kPackLayouts[] = {{100, 300, 3, 17}, {2000, 5000, 0, 14}};

// A limit belongs to the higher tier: with limits 100 and 300, 99 gives 0, 100 and 299 give 1, and
// 300 gives 2.
int tierOf(const PackLayout& layout, int largestPurchase) {
    if (largestPurchase < layout.secondTier) return 0;
    return largestPurchase < layout.thirdTier ? 1 : 2;
}

int amountOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asInt();
}

float priceOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asFloat();
}

}  // namespace

Node* FailRechargePack::createWithVec(ViewArgs values) {
    const int layout = values.at(0).asInt();
    const int source = values.at(1).asInt();
    return ViewBuilder::build<FailRechargePack>(layoutOf(layout),
                                                [layout, source](FailRechargePack& view, Node* root) {
                                                    return view.initwithWithVec(root, layout, source);
                                                });
}

bool FailRechargePack::initwithWithVec(Node* root, int layout, int source) {
    m_playout = layoutOf(layout);
    openPack(root, source, kInterstitialPlace, m_playout);
    // Any value but 0 counts as the second layout, as in layoutOf, so the index stays within the
    // two entries and agrees with the layout that was loaded.
    const PackLayout& pack = kPackLayouts[layout == 0 ? 0 : 1];
    const int tier = tierOf(pack, GlobalData::shareGlobalData()->getPlayerData().at("Maxrecharge").asInt());
    m_nindex = pack.firstRow + tier;
    const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow(kGroup, m_nindex);
    m_pbuybutton.find(root, m_playout);
    if (layout == 0)
        showLayout1(row, tier);
    else
        showLayout2(row, tier);
    sell(row, pack.firstPayIndex + tier);
    SDKManager::ActivityEvent(kAnalyticsKind, m_nindex, m_nsource);
    return true;
}

void FailRechargePack::showLayout1(const VariantMap& row, int tier) {
    showPicture(UiManager::GetWidgetByName<ImageView>(m_prootnode, "Give_Image", m_playout),
                giftMarkPicture(languageIndex(m_playout)));
    for (const char* name : {"Diamond_Image1", "Diamond_Image2"})
        showPicture(UiManager::GetWidgetByName<ImageView>(m_prootnode, name, m_playout), tierPicture(tier));
    // Both labels carry the row's full amount, not half of it, since this layout's pay indices
    // grant it twice: 60 shows as 60 and 60, for 120 in all.
    for (const char* name : {"Num_Label1", "Num_Label2"})
        showAmount(m_prootnode, name, amountOf(row, "diamond"), m_playout);
}

void FailRechargePack::showLayout2(const VariantMap& row, int tier) {
    showDiscount(m_prootnode, amountOf(row, "percent"), m_playout);
    if (Node* show = UiManager::GetWidgetByName<Node>(m_prootnode, "Show_Image", m_playout)) {
        showPicture(UiManager::GetWidgetByName<ImageView>(show, "Diamond_Image", m_playout),
                    tierPicture(tier));
        showAmount(show, "Num_Label", amountOf(row, "diamond"), m_playout);
    }
    showFormerPrice(UiManager::GetWidgetByName<TextBMFont>(m_prootnode, "Price_Label", m_playout),
                    priceOf(row, "premoney"));
}

void FailRechargePack::sell(const VariantMap& row, int payIndex) {
    m_pbuybutton.sell(priceOf(row, "money"), payIndex, [this, payIndex] { m_npayindex = payIndex; });
}

void FailRechargePack::registerEventDispatcher() {
    // Only the grant of what this pack asked for: another purchase granted meanwhile changes nothing.
    listen("Event_PaySuccessOver", [this](EventCustom* event) {
        // Before the first request m_npayindex is -1, the same value that is passed to intOf;
        // without the first test the two could match and mark a pack sold out that nobody asked
        // for.
        if (m_npayindex != kNoPayIndex && StateEvents::intOf(event, kNoPayIndex) == m_npayindex)
            m_pbuybutton.soldOut();
    });
}
