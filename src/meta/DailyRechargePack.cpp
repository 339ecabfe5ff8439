/*
 * Fills the limited pack's window from two rows: the activity row gives the tier, the window's
 * start and the purchases left, and the config row of that tier gives the amounts, prices and
 * duration. Most widgets are written once during setup. The time label, the limit label and the
 * buy button are kept as members, because the one-second schedule rewrites the first and each
 * purchase event refreshes the other two.
 */
#include "meta/DailyRechargePack.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kAnalyticsKind = 0;
constexpr float kTick = 1.0f;

int intOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asInt();
}

float priceOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asFloat();
}

int purchasesLeft() {
    return GlobalData::shareGlobalData()->getActivityData().at("DailyLimitCount").asInt();
}

}  // namespace

Node* DailyRechargePack::createWithVec(ViewArgs values) {
    const int source = values.at(0).asInt();
    return ViewBuilder::build<DailyRechargePack>(
        kLayout, [source](DailyRechargePack& view, Node* root) { return view.initwithWithVec(root, source); },
        ViewBuilder::FailedInit::Discard);
}

bool DailyRechargePack::initwithWithVec(Node* root, int source) {
    GlobalData* data = GlobalData::shareGlobalData();
    const VariantMap& activity = data->getActivityData();
    const int count = activity.at("DailyLimitCount").asInt();
    m_nindex = activity.at("Dailyindex").asInt();
    const int64_t start = data->getStoredMoment(activity, "Dailyopentime");
    const VariantMap* row = DataManager::shareDataManager()->findMainConfigItemRow(kGroup, m_nindex);
    // Leaving here comes before openPack, the analytics event and the schedule, so a tier without
    // a row starts none of them; createWithVec asks the builder to discard such a view.
    if (!row) {
        Log::error("UI", "%s: \"Dailyindex\" %d names no row of \"%s\"; the pack is not shown", kLayout,
                   m_nindex, kGroup);
        return false;
    }
    openPack(root, source, kNoInterstitial, kLayout);
    m_nlefttime = DateUtils::getLeftTime(start, intOf(*row, "duration"));

    showDiscount(root, intOf(*row, "percent"), kLayout);
    m_ptimelabel = UiManager::GetWidgetByName<TextAtlas>(root, "Time_Label", kLayout);
    showLeftTime(m_ptimelabel, m_nlefttime);
    if (Node* show = UiManager::GetWidgetByName<Node>(root, "Show_Image", kLayout)) {
        showPicture(UiManager::GetWidgetByName<ImageView>(show, "Diamond_Image", kLayout),
                    tierPicture(m_nindex));
        showAmount(show, "Num_Label", intOf(*row, "diamond"), kLayout);
    }
    m_plimitlabel = UiManager::GetWidgetByName<TextBMFont>(root, "Limit_Label", kLayout);
    showLimit(m_plimitlabel, count);
    showFormerPrice(UiManager::GetWidgetByName<TextBMFont>(root, "Price_Label", kLayout),
                    priceOf(*row, "premoney"));
    m_pbuybutton.find(root, kLayout);
    // The tier is the offset into the pay indices: tier 2 sells 23 + 2 = 25. Config rows and pay
    // indices must therefore keep the same order.
    m_pbuybutton.sell(priceOf(*row, "money"), kFirstPayIndex + m_nindex);
    if (count < 1) m_pbuybutton.soldOut();

    SDKManager::ActivityEvent(kAnalyticsKind, m_nindex, m_nsource);
    schedule([this](float dt) { updateTime(dt); }, kTick, "DailyRechargePack.updateTime");
    return true;
}

void DailyRechargePack::updateTime(float dt) {
    // Once the time is used up, a tick returns before the label is touched, so the last text
    // written stays.
    if (m_nlefttime <= 0) return;
    m_nlefttime = countDown(m_nlefttime, dt);
    showLeftTime(m_ptimelabel, m_nlefttime);
}

void DailyRechargePack::updateUiStatus() {
    // Read afresh, because the count taken during setup is from before the purchase that raised
    // the event.
    const int count = purchasesLeft();
    showLimit(m_plimitlabel, count);
    if (count < 1) m_pbuybutton.soldOut();
}

void DailyRechargePack::registerEventDispatcher() {
    listen("Event_PaySuccessOver", [this](EventCustom*) { updateUiStatus(); });
}
