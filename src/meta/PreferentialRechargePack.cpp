/*
 * Builds three pack panels for one discount window and keeps them current. Init reads the purchase
 * counts and the two stored window starts, chooses one start and passes it to showPack, which
 * fills a panel and appends to parallel lists. From then on updateTime walks those lists once a
 * second, and updateUiStatus goes through them after each success event. Both rely on index i
 * standing for pack i in every list.
 */
#include "meta/PreferentialRechargePack.h"

#include <cstdint>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

constexpr int kInterstitialPlace = 7;
constexpr int kAnalyticsKind = 2;
constexpr float kTick = 1.0f;

// Indexed by the result of languageIndex, so the order of the entries has to follow its numbering
// and the index has to stay within these five.
const char* const kTitles[] = {
    "AllRes/Picture/GiftsActivities/gift52.png", "AllRes/Picture/GiftsActivities/gift20.png",
    "AllRes/Picture/GiftsActivities/gift19.png", "AllRes/Picture/GiftsActivities/gift21.png",
    "AllRes/Picture/GiftsActivities/gift22.png"};
// One entry per pack, as in the diamond list below; raising kPacks needs a further picture in
// both.
const char* const kGoldPictures[] = {"AllRes/Picture/Common/S43.png", "AllRes/Picture/Common/S42.png",
                                     "AllRes/Picture/Common/S41.png"};
const char* const kDiamondPictures[] = {"AllRes/Picture/Common/S36.png", "AllRes/Picture/Common/S35.png",
                                        "AllRes/Picture/Common/S34.png"};

const VariantMap& packRow(int pack) {
    return DataManager::shareDataManager()->requireMainConfigItemRow(PreferentialRechargePack::kGroup,
                                                                     static_cast<size_t>(pack));
}

const Variant& required(const VariantMap& row, const char* key) {
    return ConfigValue::require(row, key, PreferentialRechargePack::kGroup);
}

// Columns count from 1 and packs from 0: pack 0 reads "DiscountLimitCount1" and pack 2 reads
// "DiscountLimitCount3".
std::string limitColumn(int pack) {
    return "DiscountLimitCount" + std::to_string(pack + 1);
}

int purchasesLeft(int pack) {
    return GlobalData::shareGlobalData()->getActivityData().at(limitColumn(pack)).asInt();
}

}  // namespace

Node* PreferentialRechargePack::createWithVec(ViewArgs values) {
    // Read out here, so that the callback carries a plain int and needs no reference to the
    // arguments.
    const int source = values.at(0).asInt();
    return ViewBuilder::build<PreferentialRechargePack>(
        kLayout,
        [source](PreferentialRechargePack& view, Node* root) { return view.initwithWithVec(root, source); });
}

bool PreferentialRechargePack::initwithWithVec(Node* root, int source) {
    openPack(root, source, kInterstitialPlace, kLayout);
    const int language = languageIndex(kLayout);
    showPicture(UiManager::GetWidgetByName<ImageView>(root, "Title_Image", kLayout), kTitles[language]);

    GlobalData* data = GlobalData::shareGlobalData();
    const VariantMap& activity = data->getActivityData();
    int counts[kPacks];
    for (int pack = 0; pack < kPacks; ++pack) counts[pack] = activity.at(limitColumn(pack)).asInt();
    const int64_t first = data->getStoredMoment(activity, "Discountopentime1");
    const int64_t second = data->getStoredMoment(activity, "Discountopentime2");
    // Taken once, so both comparisons below use the same moment. With starts at 1000 and 5000, a
    // time of 3000 selects 1000, while 5000 itself and 500 both select 5000. If the second start
    // were not later than the first, the second would be chosen at any time.
    const int64_t now = DateUtils::getCurrentTime();
    // Inside the first window until the second begins; the second's otherwise, before the first as well.
    const int64_t start = first <= now && now < second ? first : second;

    // Sized in full before the loop because showPack addresses its button by index, and a pack
    // without a panel still needs an object for updateUiStatus to call. The other lists grow by
    // one entry with each showPack call, so the calls must run in pack order.
    m_vbuybutton.resize(kPacks);
    for (int pack = 0; pack < kPacks; ++pack) {
        Node* item =
            UiManager::GetWidgetByName<Node>(root, "ItemBg_Image" + std::to_string(pack + 1), kLayout);
        showPack(item, pack, start, counts[pack], language);
    }
    SDKManager::ActivityEvent(kAnalyticsKind, 0, m_nsource);
    // Started once the lists are filled, with one time and one label for each pack.
    schedule([this](float dt) { updateTime(dt); }, kTick, "PreferentialRechargePack.updateTime");
    return true;
}

void PreferentialRechargePack::showPack(Node* item, int pack, int64_t start, int count, int language) {
    const VariantMap& row = packRow(pack);
    const int diamonds = required(row, "diamond").asInt();
    const int gold = required(row, "gold").asInt();
    const float formerPrice = required(row, "premoney").asFloat();
    const float price = required(row, "money").asFloat();
    required(row, "limit");  // the calendar's; the data must hold it all the same
    const int percent = required(row, "percent").asInt();
    // The start is shared but the duration is the pack's own, so the three countdowns can end at
    // different times.
    const int left = DateUtils::getLeftTime(start, required(row, "duration").asInt());

    // A pack whose panel the layout lacks keeps its place in the lists, with nothing to show.
    m_vlefttime.push_back(left);
    if (!item) {
        // updateTime and updateUiStatus still visit this pack and pass the null labels on to
        // showLeftTime and showLimit. Leaving the entries out would shift every later pack by one
        // and let the last index run past the end.
        m_vtimelabel.push_back(nullptr);
        m_vlimitlabel.push_back(nullptr);
        return;
    }
    showDiscount(item, percent, kLayout);
    auto* time = UiManager::GetWidgetByName<TextAtlas>(item, "Time_Label", kLayout);
    showLeftTime(time, left);
    m_vtimelabel.push_back(time);
    if (Node* show = UiManager::GetWidgetByName<Node>(item, "Show_Image1", kLayout)) {
        WidgetLook::showSized(UiManager::GetWidgetByName<ImageView>(show, "Coin_Image", kLayout),
                              kGoldPictures[pack]);
        showAmount(show, "Num_Label1", gold, kLayout);
        showPicture(UiManager::GetWidgetByName<ImageView>(show, "Give_Image", kLayout),
                    giftMarkPicture(language));
    }
    if (Node* show = UiManager::GetWidgetByName<Node>(item, "Show_Image2", kLayout)) {
        WidgetLook::showSized(UiManager::GetWidgetByName<ImageView>(show, "Diamond_Image", kLayout),
                              kDiamondPictures[pack]);
        showAmount(show, "Num_Label2", diamonds, kLayout);
    }
    auto* limit = UiManager::GetWidgetByName<TextBMFont>(item, "Limit_Label", kLayout);
    showLimit(limit, count);
    m_vlimitlabel.push_back(limit);
    showFormerPrice(UiManager::GetWidgetByName<TextBMFont>(item, "Price_Label", kLayout), formerPrice);
    PackBuyButton& buy = m_vbuybutton[static_cast<size_t>(pack)];
    buy.find(item, kLayout);
    // Pay indexes follow pack order, so pack 2 sells 22. The tap is registered even when no
    // purchases are left, because updateUiStatus only enables the button later and adds no
    // listener.
    buy.sell(price, kFirstPayIndex + pack);
    // The price picture stays as laid out until the next refresh.
    if (count < 1) buy.setEnabled(false);
}

void PreferentialRechargePack::updateTime(float dt) {
    for (size_t pack = 0; pack < m_vlefttime.size(); ++pack) {
        // A finished countdown is passed over, so its label keeps the last text written and is not
        // redrawn every second.
        if (m_vlefttime[pack] <= 0) continue;
        m_vlefttime[pack] = countDown(m_vlefttime[pack], dt);
        showLeftTime(m_vtimelabel[pack], m_vlefttime[pack]);
    }
}

// Reads the counts again from the activity data instead of keeping them from init, so it shows
// what the grant left there. A count of 0 or below is sold out; 1 or more puts the pack on sale
// again, picture included. For a pack without a panel the button calls do nothing.
void PreferentialRechargePack::updateUiStatus() {
    for (int pack = 0; pack < kPacks; ++pack) {
        const int count = purchasesLeft(pack);
        showLimit(m_vlimitlabel[static_cast<size_t>(pack)], count);
        PackBuyButton& buy = m_vbuybutton[static_cast<size_t>(pack)];
        if (count < 1)
            buy.soldOut();
        else
            buy.forSale();
    }
}

void PreferentialRechargePack::registerEventDispatcher() {
    listen("Event_PaySuccessOver", [this](EventCustom*) { updateUiStatus(); });
}
