/*
 * Builds the goods slots once, for the tab shown at opening, and refills the same widgets when the
 * tab changes. Filling the seventh slot also stores that good's rebate figures in members, which
 * the rebate roll, countdown and bonus read, so goods have to be filled before any of these run.
 * From then on each Event_TimeUpdate redraws the countdown and ends rebates that have run out,
 * while the running flags themselves live in the saved countdown row. Once the shop is shown, the
 * opening is counted and the failure pack may be pushed.
 */
#include "meta/ChargeShopView.h"

#include <cstdio>
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/ChargeRebate.h"
#include "screens/ViewBuilder.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

// Both are slot numbers counted from 1, as buildSlot takes them, unlike ChargeRebate::kRebateRow,
// which counts from 0.
constexpr int kHotRow = 2;      // its picture pulses
constexpr int kPopularRow = 5;  // its badge shakes
constexpr int kPulseTimes = -1;
constexpr float kPulseStep = 0.3f;
constexpr float kPulseScale = 0.8f;
constexpr int kInterstitialPlace = 6;
// From the third opening since the counter was reset the failure pack may be pushed.
constexpr int kOpeningsBeforePush = 2;

const char* const kGoodsPictures[2][ChargeShopView::kGoods] = {
    {"AllRes/Picture/Common/S46.png", "AllRes/Picture/Common/S45.png", "AllRes/Picture/Common/S44.png",
     "AllRes/Picture/Common/S43.png", "AllRes/Picture/Common/S42.png", "AllRes/Picture/Common/S41.png",
     "AllRes/Picture/Common/S40.png"},
    {"AllRes/Picture/Common/S39.png", "AllRes/Picture/Common/S38.png", "AllRes/Picture/Common/S37.png",
     "AllRes/Picture/Common/S36.png", "AllRes/Picture/Common/S35.png", "AllRes/Picture/Common/S34.png",
     "AllRes/Picture/Common/S33.png"},
};

int intOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asInt();
}

// The ChargeRebate is built just to turn the tab into its group name. Callers check the result for
// null.
const VariantList* goodsOf(int tab) {
    return DataManager::shareDataManager()->getMainConfigItemData(ChargeRebate(tab).goodsGroup());
}

// The rebate's length of a currency: "time" of its seventh good, 0 when the group has none.
int rebateLengthOf(int tab) {
    const VariantMap* row = DataManager::shareDataManager()->findMainConfigItemRow(
        ChargeRebate(tab).goodsGroup(), ChargeRebate::kRebateRow);
    return row ? intOf(*row, "time") : 0;
}

// Null is stored too, so that index i of each list stays slot i + 1 even where the layout lacks a
// widget. The retain taken here is given back in the destructor.
template <typename T>
void keep(std::vector<T*>& list, T* widget) {
    if (widget) widget->retain();
    list.push_back(widget);
}

// The format must hold exactly one conversion for a double, as value is the one argument passed;
// text past 63 characters is cut off.
void setText(TextAtlas* label, const char* format, double value) {
    if (!label) return;
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    label->setString(text);
}

void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void showAmount(TextAtlas* label, int amount) {
    if (label) label->setString(std::to_string(amount));
}

}  // namespace

Node* ChargeShopView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ChargeShopView>(
        kLayout, [&values](ChargeShopView& view, Node* root) { return view.initwithWithVec(root, values); });
}

// Gives back the references keep() took, one for each non-null entry. The other widget members
// were not retained and must not be released here.
ChargeShopView::~ChargeShopView() {
    for (ImageView* image : m_vgoodsimg)
        if (image) image->release();
    for (auto* list : {&m_vnumlabel, &m_vmoneylabel})
        for (TextAtlas* label : *list)
            if (label) label->release();
}

// A row outside 0 to 6 gives null, and a tab other than 0 takes the second set of pictures.
const char* ChargeShopView::goodsPicture(int tab, int row) {
    if (row < 0 || row >= kGoods) return nullptr;
    return kGoodsPictures[tab == 0 ? 0 : 1][row];
}

bool ChargeShopView::initwithWithVec(Node* root, const ViewArgs& values) {
    hideAds();
    m_prootnode = root;
    // Any tab but gold is the diamonds: the goods and the pay indices are never those of a third tab.
    m_ntype = values.at(0).asInt() == 0 ? 0 : 1;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text19");

    m_pclosebtn = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout);
    if (m_pclosebtn) m_pclosebtn->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    m_pgoldbtn = UiManager::GetWidgetByName<Button>(root, "Gold_Button", kLayout);
    m_pdiamondbtn = UiManager::GetWidgetByName<Button>(root, "Diamond_Button", kLayout);
    if (m_pgoldbtn) {
        m_pgoldbtn->addClickEventListener([this](Ref*) { chooseTab(0); });
        m_pgoldarrow = UiManager::GetWidgetByName<Node>(m_pgoldbtn, "Arrow_Image", kLayout);
    }
    if (m_pdiamondbtn) {
        m_pdiamondbtn->addClickEventListener([this](Ref*) { chooseTab(1); });
        m_pdiamondarrow = UiManager::GetWidgetByName<Node>(m_pdiamondbtn, "Arrow_Image", kLayout);
    }
    Node* goodsPanel = UiManager::GetWidgetByName<Node>(root, "Goods_Panel", kLayout);
    decorateTabs();

    m_vrebatelength[0] = rebateLengthOf(0);
    m_vrebatelength[1] = rebateLengthOf(1);
    if (const VariantList* goods = goodsOf(m_ntype)) {
        // Stops at the shorter of the group and the seven slots. A row that is not a map still
        // gets its slot, filled from an empty map, so the slots after it keep their numbers.
        for (size_t i = 0; i < goods->size() && i < static_cast<size_t>(kGoods); ++i) {
            const VariantMap* row = ConfigValue::asRow((*goods)[i]);
            buildSlot(goodsPanel, static_cast<int>(i) + 1, row ? *row : VariantMap());
        }
    }
    // Has to follow the slots: the roll needs the length that showGoods stored from the seventh
    // row, and the marker that buildSlot looked up.
    setUpUIWithData();
    return true;
}

void ChargeShopView::buildSlot(Node* goodsPanel, int n, const VariantMap& row) {
    const std::string number = std::to_string(n);
    Node* slot =
        goodsPanel ? UiManager::GetWidgetByName<Node>(goodsPanel, "Goods" + number, kLayout) : nullptr;
    // The amount label lies beside the slots, under the panel itself.
    auto* amount = goodsPanel
                       ? UiManager::GetWidgetByName<TextAtlas>(goodsPanel, "Num_Label" + number, kLayout)
                       : nullptr;
    auto* image = slot ? UiManager::GetWidgetByName<ImageView>(slot, "Goods_Image", kLayout) : nullptr;
    auto* price = slot ? UiManager::GetWidgetByName<TextAtlas>(slot, "DollarNum_Label", kLayout) : nullptr;
    // Stored before the check for a missing slot, so that each call adds one entry to each list
    // and the indices stay in step with the slot numbers.
    keep(m_vgoodsimg, image);
    keep(m_vnumlabel, amount);
    keep(m_vmoneylabel, price);
    if (!slot) return;

    Node* hotBackground = UiManager::GetChildByName(slot, "HotBg_Image");
    Node* popular = UiManager::GetChildByName(slot, "Popular_Image");
    showNode(hotBackground, false);
    showNode(popular, false);
    // Slot numbers count from 1 and list indices from 0: slot 7 is entry 6.
    showGoods(static_cast<size_t>(n - 1), row);

    if (n == kGoods) {
        m_photimg = UiManager::GetWidgetByName<Node>(slot, "Hot_Image", kLayout);
        // Hidden until generateCountDownData or updateCountDownData finds a running rebate.
        showNode(m_photimg, false);
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(slot, "Descri_Label", kLayout),
                                  "text20");
        m_plimittimelabel = UiManager::GetWidgetByName<TextAtlas>(slot, "LimitTime_Label", kLayout);
        m_pexternlabel = UiManager::GetWidgetByName<TextBMFont>(slot, "Extern_Label", kLayout);
        m_ppercentlabel = UiManager::GetWidgetByName<TextAtlas>(slot, "Percent_AtlasLabel", kLayout);
        UiManager::setBMFontValue(m_pexternlabel, "text21");
    }
    if (n == kPopularRow && popular) {
        showNode(hotBackground, false);
        popular->setVisible(true);
        shakeEnd(popular);
    }
    if (n == kHotRow) {
        showNode(hotBackground, true);
        showNode(popular, false);
        if (Node* hot = UiManager::GetWidgetByName<Node>(slot, "Hot_Image", kLayout))
            CommonMethod::PlayPopOutAndIn(hot, kPulseTimes, kPulseStep, kPulseScale);
    }
    if (auto* buy = UiManager::GetWidgetByName<Button>(slot, "Charge_Button", kLayout)) {
        // The tag carries the slot number, and buy() takes 1 off to get the row. The tab is not
        // stored with it but read from m_ntype at the tap, so the same button sells the goods of
        // whichever tab is on show.
        buy->setTag(n);
        buy->addClickEventListener([this, buy](Ref*) { this->buy(buy->getTag()); });
    }
}

// The amount, the picture and the price of a slot from its row; the seventh also takes the rebate's figures.
void ChargeShopView::showGoods(size_t slot, const VariantMap& row) {
    if (slot < m_vnumlabel.size()) showAmount(m_vnumlabel[slot], intOf(row, "give"));
    if (slot < m_vgoodsimg.size())
        WidgetLook::showSized(m_vgoodsimg[slot], goodsPicture(m_ntype, static_cast<int>(slot)));
    // These figures belong to the tab on show and are replaced at each tab change. The lengths
    // used to end a rebate are kept apart in m_vrebatelength, one for each currency.
    if (slot + 1 == static_cast<size_t>(kGoods)) {
        m_nrebatetime = intOf(row, "time");
        m_nrebateextra = intOf(row, "extra");
        m_nrebategive = intOf(row, "give");
    }
    if (slot < m_vmoneylabel.size())
        setText(m_vmoneylabel[slot], "%.2f", static_cast<double>(ConfigValue::read(row, "money").asFloat()));
}

void ChargeShopView::shakeEnd(Node* node) {
    // Stops the swings still running first, so that a second start does not lay one shake over
    // another.
    node->stopAllActions();
    CommonMethod::PlayBadgeShake(node);
}

void ChargeShopView::decorateTabs() {
    Button* selected = m_ntype == 0 ? m_pgoldbtn : m_pdiamondbtn;
    Button* other = m_ntype == 0 ? m_pdiamondbtn : m_pgoldbtn;
    if (selected) selected->loadTextures(kSelectedTab, kSelectedTab, "");
    if (other) other->loadTextures(kOtherTab, kOtherTab, "");
    showNode(m_pgoldarrow, m_ntype == 0);
    showNode(m_pdiamondarrow, m_ntype != 0);
}

void ChargeShopView::chooseTab(int type) {
    playTapSound();
    // Set before the redraw, because UpdateViewWithType reads the member and not its argument.
    // UpdateUI comes after it, since the redraw is what loads the new tab's rebate figures.
    m_ntype = type;
    UpdateViewWithType(type);
    UpdateUI();
    updateCountDownData();
}

void ChargeShopView::UpdateViewWithType(int /*type*/) {
    decorateTabs();
    // The slots built at opening take the rows of the tab now shown; no rebate is rolled for it.
    const VariantList* goods = goodsOf(m_ntype);
    for (size_t i = 0; i < m_vgoodsimg.size(); ++i) {
        const VariantMap* row = goods && i < goods->size() ? ConfigValue::asRow((*goods)[i]) : nullptr;
        // A slot for which this tab's group has no row is left as it was.
        if (row) showGoods(i, *row);
    }
}

void ChargeShopView::buy(int tag) {
    const int row = tag - 1;
    // Nothing is asked of the host unless the good exists in the group of the tab on show.
    if (!DataManager::shareDataManager()->findMainConfigItemRow(ChargeRebate(m_ntype).goodsGroup(), row))
        return;
    // Gold takes indices 0 to 6 and diamonds 7 to 13: the fourth diamond good has tag 4, so row 3,
    // and index 1 x 7 + 3 = 10.
    SDKManager::PayItem(m_ntype * kGoods + row);
}

void ChargeShopView::setUpUIWithData() {
    generateCountDownData();
    UpdateUI();
}

void ChargeShopView::generateCountDownData() {
    ChargeRebate rebate(m_ntype);
    // The order matters: roll() runs just when the flag is 0, so a rebate already running is not
    // started anew with a later start moment.
    if (rebate.flag() != 0 || rebate.roll(m_nrebatetime)) showNode(m_photimg, true);
}

void ChargeShopView::UpdateUI() {
    ChargeRebate rebate(m_ntype);
    if (rebate.flag() != 1) return;
    if (m_plimittimelabel) m_plimittimelabel->setString(rebate.countdown(m_nrebatetime));
    // A seventh good that gives nothing has no bonus to show as a share of it.
    const double percent = m_nrebategive == 0 ? 0.0 : m_nrebateextra * 100.0 / m_nrebategive;
    setText(m_ppercentlabel, "+%.0f;", percent);
}

// Goes through both currencies, not just the tab on show, so a diamond rebate also ends while the
// gold goods are displayed. Each is measured against its own length.
void ChargeShopView::updateCountDownData() {
    for (int currency : {0, 1}) {
        ChargeRebate rebate(currency);
        if (rebate.flag() != 1) continue;
        // With 0 seconds left the rebate still runs: started at second 1000 with length 3600, it
        // is kept at 4600 and ended at 4601.
        if (rebate.secondsLeft(m_vrebatelength[currency]) < 0) {
            rebate.end();
            showNode(m_photimg, false);
        } else {
            showNode(m_photimg, true);
        }
    }
}

void ChargeShopView::updateTime(float /*dt*/) {
    // Drawn before the check, while the flag is still 1. Once end() has cleared it UpdateUI
    // returns early, and the label would keep the text of the tick before.
    UpdateUI();
    updateCountDownData();
}

void ChargeShopView::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) { updateTime(1.0f); });
}

void ChargeShopView::ShowCallback() {
    generategotochargecount();
}

void ChargeShopView::generategotochargecount() {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& player = data->getPlayerData();
    // The count before this opening, so 0 and 1 push nothing and 2, the third opening, is the
    // first that may. The sum is made in 64 bits and clamped, so a full counter stays at its limit
    // and does not wrap.
    const int openings = player.at("Clickedcount").asInt();
    player["Clickedcount"] = clampToInt(static_cast<int64_t>(openings) + 1);
    if (openings >= kOpeningsBeforePush) {
        VariantMap& activity = data->getActivityData();
        bool windowOpen = false;
        for (const char* window : {"Thanksopen", "Christmasopen", "NewYearopen", "DailyTaskopen"})
            windowOpen = activity.at(window).asInt() != 0 || windowOpen;
        const int64_t now = DateUtils::getCurrentTime();
        if (!windowOpen && !DateUtils::isTheSameDay(data->getStoredMoment(activity, "Failshowtime"), now)) {
            const int layout = CommonMethod::getRand(0, 1);
            UiManager::ShowUI("FailRechargePack/FailRechargePack.csb", {Variant(layout), Variant(0)},
                              CloseType::Code, 2.0f);
            // Stamps the day, so that further openings on the same day fail the check above; the
            // activity row is written here because nothing else in this method saves it.
            GlobalData::setStoredMoment(activity, "Failshowtime", now);
            data->FlushActivityData(true);
        }
    }
    // Written at each opening, pushed or not, as the counter has changed either way.
    data->FlushUserData(true);
}

void ChargeShopView::CloseCallBack() {
    SDKManager::showInterstitial(kInterstitialPlace);
    postEvent("Event_UICloseShowAd");
    postEvent("Event_CloseCharge");
}

void ChargeShopView::updateChargeData(int kind, int amount, float price) {
    // Any other kind leaves before the sound and the credit, so the two-way choices below can take
    // "not 0" as diamonds.
    if (kind != 0 && kind != 1) return;
    AudioManager::shareManager()->PlayVoiceEffect(kind == 0 ? "voice/Coins_Buy" : "voice/Diamends_Buy",
                                                  false);
    const bool credited = kind == 0 ? GlobalData::shareGlobalData()->updateUserData(amount, 0, 0)
                                    : GlobalData::shareGlobalData()->updateUserData(0, amount, 0);
    // Reported just for a credit that went through, with kinds counted from 1: gold is 1 and
    // diamonds 2.
    if (credited) SDKManager::pay(price, amount, kind + 1);
}

void ChargeShopView::updateChargeCoinToDiamond(int gold, int diamonds) {
    // Negated in 64 bits because the lowest int has no positive counterpart. The gold taken and
    // the diamonds given go in one call, and when it returns false neither the sound nor the event
    // follows.
    if (!GlobalData::shareGlobalData()->updateUserData(clampToInt(-static_cast<int64_t>(gold)), diamonds, 0))
        return;
    AudioManager::shareManager()->PlayVoiceEffect("voice/Diamends_Buy", false);
    SDKManager::CoinToDiamondonEvent();
}
