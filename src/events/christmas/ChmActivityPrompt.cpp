/*
 * Builds the four-pack Christmas offer from config rows and keeps the first pack's purchase limit
 * up to date. initwithWithVec reads the bought count and the limit once and passes them to
 * showPack for each row. The widgets kept in m_pbuybuttons and m_plimitlabel let updateUiStatus
 * redraw the first pack when a payment event arrives. Opening and refreshing both draw it through
 * showFirstPack, so its pictures and its counter follow one rule.
 */
#include "events/christmas/ChmActivityPrompt.h"

#include <cstdio>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

using namespace engine;

namespace {

// The position is the language index that titleFor receives, so the order matters; kLanguages
// follows the table's length by itself.
const char* const kTitles[] = {
    "AllRes/Picture/Christmas/Chm86.png", "AllRes/Picture/Christmas/Chm83.png",
    "AllRes/Picture/Christmas/Chm87.png", "AllRes/Picture/Christmas/Chm85.png",
    "AllRes/Picture/Christmas/Chm84.png",
};
constexpr int kLanguages = static_cast<int>(sizeof kTitles / sizeof kTitles[0]);

// The format must take exactly one int: "-%d;" with 20 gives "-20;". Text beyond 47 characters is
// cut to fit the buffer.
void showNumber(Node* parent, const char* name, const char* format, int value) {
    auto* label = UiManager::GetWidgetByName<TextAtlas>(parent, name, ChmActivityPrompt::kLayout);
    if (!label) return;
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    label->setString(text);
}

int boughtFirstPacks() {
    return GlobalData::shareGlobalData()->getActivityData().at("ChristmasBuyTime").asInt();
}

// How often the first pack may be bought per event window; a group without its row sells it no more.
int firstPackLimit() {
    const VariantMap* row = DataManager::shareDataManager()->findMainConfigItemRow("Christmas", 0);
    if (!row) {
        Log::warn("UI", "%s: \"Christmas\" has no row 0; the first pack's limit reads 0",
                  ChmActivityPrompt::kLayout);
        // A limit of 0 sells nothing even if nothing was bought: showPack's test 0 < 0 fails, and
        // showFirstPack gets 0 left and shows "0/0".
        return 0;
    }
    return ConfigValue::read(*row, "Activitylimit").asInt();
}

}  // namespace

const char* ChmActivityPrompt::titleFor(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= kLanguages) {
        Log::warn("UI", "%s: no title for language index %d; index 0's is shown", kLayout, languageIndex);
        return kTitles[0];
    }
    return kTitles[languageIndex];
}

Node* ChmActivityPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ChmActivityPrompt>(kLayout, [&values](ChmActivityPrompt& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

bool ChmActivityPrompt::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    hideAds();
    m_prootnode = root;
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    if (auto* title = UiManager::GetWidgetByName<ImageView>(root, "Title_Image", kLayout)) {
        title->setUnifySizeEnabled(true);
        title->loadTexture(titleFor(GlobalData::shareGlobalData()->getcurLanguageindex()));
    }
    const int bought = boughtFirstPacks();
    const int limit = firstPackLimit();
    for (int row = 0; row < kPacks; ++row) showPack(row, bought, limit);
    SDKManager::EnterChristmasEvent(0);
    return true;
}

void ChmActivityPrompt::showPack(int row, int bought, int limit) {
    const VariantMap* data = nullptr;
    // packPanel is handed data to fill in. It is dereferenced below with no check of its own, so a
    // returned panel must come with its row.
    ImageView* panel = packPanel(kLayout, kGroup, row, data);
    if (!panel) return;
    const bool lastPack = row == kPacks - 1;
    showNumber(panel, "Num_Label1", "%d", ConfigValue::read(*data, lastPack ? "gold" : "diamond").asInt());
    const float price = ConfigValue::read(*data, "money").asFloat();
    PackBuyButton& buy = m_pbuybuttons[row];
    buy.find(panel, kLayout);
    if (row != 0) {
        showNumber(panel, "Tip_Label", "-%d;", ConfigValue::read(*data, "percent").asInt());
        // Pay indexes follow the rows: row 1 asks for 30 and row 3 for 32. Reordering the config
        // rows without the host's pay list would charge for a different pack.
        buy.sell(price, kFirstPayIndex + row);
        return;
    }
    showNumber(panel, "Num_Label2", "%d", ConfigValue::read(*data, "gold").asInt());
    // The other packs show their discount in "Tip_Label"; here the same name holds the counter,
    // kept so that later purchases can rewrite it.
    m_plimitlabel = UiManager::GetWidgetByName<TextAtlas>(panel, "Tip_Label", kLayout);
    // Whether the pack sells is settled by what was bought when the offer opened; a purchase while it is
    // open that reaches the limit makes the button untouchable instead (updateUiStatus).
    if (bought < limit) {
        buy.sell(price, kFirstPayIndex);
    } else {
        buy.showPrice(price);
        if (buy.button())
            buy.button()->addClickEventListener([](Ref*) { ViewRegistry::playSound("voice/Tap_Button"); });
    }
    // Has to come after buy.find, because showFirstPack changes the button and price picture
    // through m_pbuybuttons[0].
    showFirstPack(limit - bought, limit);
}

// With a limit of 3 and 2 bought, left is 1: the for-sale pictures are loaded and the label reads
// "1/3". One more purchase gives "0/3" and the sold-out pictures.
void ChmActivityPrompt::showFirstPack(int left, int limit) {
    const bool forSale = left >= 1;
    const PackBuyButton& buy = m_pbuybuttons[0];
    if (Button* button = buy.button())
        button->loadTextures(forSale ? kForSaleButton : kSoldOutButton, "", "");
    if (ImageView* price = buy.priceImage())
        price->loadTexture(forSale ? PackBuyButton::kForSalePicture : PackBuyButton::kSoldOutPicture);
    if (!m_plimitlabel) return;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", left, limit);
    m_plimitlabel->setString(text);
}

// Reads the count and the limit afresh instead of reusing the values from opening. Touch is only
// taken away here and not given back, while the listener attached at opening stays in place.
void ChmActivityPrompt::updateUiStatus() {
    const int limit = firstPackLimit();
    const int left = limit - boughtFirstPacks();
    if (left < 1 && m_pbuybuttons[0].button()) m_pbuybuttons[0].button()->setTouchEnabled(false);
    showFirstPack(left, limit);
}

void ChmActivityPrompt::registerEventDispatcher() {
    listen("Event_PaySuccessOver", [this](EventCustom*) { updateUiStatus(); });
}

void ChmActivityPrompt::CloseCallBack() {
    SDKManager::showInterstitial(kInterstitial);
    postEvent("Event_UICloseShowAd");
    postEvent("Event_ShowShopMenu");
}
