/*
 * Builds the Thanksgiving pack offer: it picks the pictures for the current language, fills one
 * panel per pack from its config row and wires each buy button to a pay index. All of this happens
 * once, while the view is being set up. The buttons are members of the view, and closing it asks
 * for an ad before the events go out.
 */
#include "events/thanksgiving/ThanksActivityPrompt.h"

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

using namespace engine;

namespace {

// The row number is the language index, so the order must not change. Rows 0 and 1 share a bonus
// picture.
const ThanksActivityPrompt::LanguagePictures kPictures[] = {
    {"AllRes/Picture/ThankGiving/Thg18.png", "AllRes/Picture/ThankGiving/Thg11.png"},
    {"AllRes/Picture/ThankGiving/Thg17.png", "AllRes/Picture/ThankGiving/Thg11.png"},
    {"AllRes/Picture/ThankGiving/Thg19.png", "AllRes/Picture/ThankGiving/Thg12.png"},
    {"AllRes/Picture/ThankGiving/Thg21.png", "AllRes/Picture/ThankGiving/Thg13.png"},
    {"AllRes/Picture/ThankGiving/Thg20.png", "AllRes/Picture/ThankGiving/Thg14.png"},
};
// Counted from the table, so a row added there widens the range picturesFor accepts.
constexpr int kLanguages = static_cast<int>(sizeof kPictures / sizeof kPictures[0]);

void showNumber(Node* parent, const char* name, const std::string& text) {
    if (auto* label = UiManager::GetWidgetByName<TextAtlas>(parent, name, ThanksActivityPrompt::kLayout))
        label->setString(text);
}

}  // namespace

// Gives a valid entry for any index: a negative one, or one of 5 and more, is logged and takes row
// 0.
const ThanksActivityPrompt::LanguagePictures& ThanksActivityPrompt::picturesFor(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= kLanguages) {
        Log::warn("UI", "%s: no pictures for language index %d; those of index 0 are shown", kLayout,
                  languageIndex);
        return kPictures[0];
    }
    return kPictures[languageIndex];
}

Node* ThanksActivityPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ThanksActivityPrompt>(
        kLayout,
        [&values](ThanksActivityPrompt& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool ThanksActivityPrompt::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    hideAds();
    m_prootnode = root;
    const LanguagePictures& pictures = picturesFor(GlobalData::shareGlobalData()->getcurLanguageindex());
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    if (auto* title = UiManager::GetWidgetByName<ImageView>(root, "Title_Image", kLayout)) {
        title->setUnifySizeEnabled(true);
        title->loadTexture(pictures.title);
    }
    // kPacks is also the length of m_pbuybuttons, so each row has its own button there.
    for (int row = 0; row < kPacks; ++row) showPack(row, pictures);
    SDKManager::EnterThanksGivingEvent(0);
    return true;
}

// Fills one pack's panel. The labels and pictures are looked up one by one, so a missing one
// leaves only its own spot as the layout has it.
void ThanksActivityPrompt::showPack(int row, const LanguagePictures& pictures) {
    const VariantMap* data = nullptr;
    // packPanel gives back the panel and sets data to the row's config through the reference.
    // Without a panel the row is skipped before data is read.
    ImageView* panel = packPanel(kLayout, kGroup, row, data);
    if (!panel) return;
    if (Node* diamonds = UiManager::GetWidgetByName<ImageView>(panel, "Show_Image1", kLayout))
        showNumber(diamonds, "Num_Label1", std::to_string(ConfigValue::read(*data, "diamond").asInt()));
    if (Node* bonus = UiManager::GetWidgetByName<ImageView>(panel, "Show_Image2", kLayout)) {
        showNumber(bonus, "Num_Label2", std::to_string(ConfigValue::read(*data, "extra").asInt()));
        // Sits inside the bonus picture, so it is searched for there and not in the panel.
        if (auto* give = UiManager::GetWidgetByName<ImageView>(bonus, "Give_Image", kLayout))
            give->loadTexture(pictures.bonus);
    }
    showNumber(panel, "Num_Label", std::to_string(ConfigValue::read(*data, "Lottery").asInt()));
    PackBuyButton& buy = m_pbuybuttons[row];
    buy.find(panel, kLayout);
    // The pay index follows the row: rows 0, 1 and 2 sell 26, 27 and 28. Reordering the config
    // rows would therefore pair a price with another pay index.
    buy.sell(ConfigValue::read(*data, "money").asFloat(), kFirstPayIndex + row);
}

void ThanksActivityPrompt::CloseCallBack() {
    SDKManager::showInterstitial(kInterstitial);
    postEvent("Event_UICloseShowAd");
    postEvent("Event_ShowShopMenu");
}
