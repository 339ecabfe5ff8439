/*
 * Puts the New Year packs on sale. initwithWithVec sizes m_vbuybutton to the configured rows and
 * calls showPack for each usable one, which fills the matching layout item and sets up its buy
 * button. The row number ties everything together: config row, layout item, button and pay index
 * all derive from it. Closing asks for the interstitial first and posts the two events after it.
 */
#include "events/newyear/NYActivityPrompt.h"

#include <cstdio>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/newyear/NewYearView.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

int amountOf(const VariantMap& pack, const char* key) {
    return ConfigValue::read(pack, key).asInt();
}

}  // namespace

Node* NYActivityPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYActivityPrompt>(kLayout, [&values](NYActivityPrompt& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

bool NYActivityPrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    const int openedBy = values.at(0).asInt();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text910");
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    NewYearView::showLantern(root, kLayout);
    if (const VariantList* packs =
            DataManager::shareDataManager()->getMainConfigItemData("NewYearActivity")) {
        // One button per row, made before any row is shown: showPack indexes this vector, and as
        // it is not resized afterwards the buttons stay where they are.
        m_vbuybutton.assign(packs->size(), PackBuyButton(PackBuyButton::kSeasonLook));
        // A row that is not a map is skipped without shifting the others, so later rows keep their
        // item and pay index.
        for (size_t row = 0; row < packs->size(); ++row)
            if (const VariantMap* pack = ConfigValue::asRow((*packs)[row])) showPack(row, *pack);
    }
    SDKManager::EnterNewYearEvent(openedBy);
    setUpUIWithData();
    return true;
}

// Needs m_prootnode and m_vbuybutton to be set already. Row 0 looks for ItemBg_Image1; a row
// without an item in the layout returns before its button is touched.
void NYActivityPrompt::showPack(size_t row, const VariantMap& pack) {
    char name[24];
    std::snprintf(name, sizeof name, "ItemBg_Image%zu", row + 1);
    Node* item = UiManager::GetWidgetByName<Node>(m_prootnode, name, kLayout);
    if (!item) return;
    // The packets when there are any, else the diamonds when there are any, else the gold.
    const int packets = amountOf(pack, "RedPackageNum");
    const int diamonds = amountOf(pack, "diamond");
    // With 0 packets, 50 diamonds and 1000 gold, the item shows 50.
    const int shown = packets >= 1 ? packets : diamonds >= 1 ? diamonds : amountOf(pack, "gold");
    if (auto* amount = UiManager::GetWidgetByName<TextAtlas>(item, "Num_Label1", kLayout))
        amount->setString(std::to_string(shown));
    if (row == 0) {
        // What the bought packets can give.
        if (auto* help = UiManager::GetWidgetByName<Button>(item, "Help_Button", kLayout))
            help->addClickEventListener([](Ref*) {
                playTapSound();
                // The 3 is the kind NYDescribe receives as its first value, which selects its
                // title and prize table.
                UiManager::ShowUI("NewYear/NYDescribe.csb", {Variant(3)}, CloseType::Code, 2.0f);
            });
    } else if (auto* discount = dynamic_cast<TextAtlas*>(UiManager::GetChildByName(item, "Tip_Label"))) {
        // Only some items carry a discount.
        char text[24];
        // A percent of 20 gives "-20;". A TextAtlas picks its glyphs by character code, so the
        // atlas picture decides how the sign and the semicolon look.
        std::snprintf(text, sizeof text, "-%d;", amountOf(pack, "percent"));
        discount->setString(text);
    }
    PackBuyButton& buy = m_vbuybutton[row];
    buy.find(item, kLayout);
    // Row 2 sells under 34 + 2 = 36, so reordering the config rows also changes which pay index a
    // pack uses.
    buy.sell(ConfigValue::read(pack, "money").asFloat(), kFirstPayIndex + static_cast<int>(row));
}

void NYActivityPrompt::CloseCallBack() {
    SDKManager::showInterstitial(kInterstitialPlace);
    postEvent("Event_UICloseShowAd");
    postEvent("Event_ShowShopMenu");
}
