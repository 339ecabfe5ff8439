/*
 * Carries the work that several recharge offers have in common, for the views derived from it.
 * openPack is the entry: it stores the source and the interstitial place that CloseCallBack later
 * turns into requests and events. The other helpers are static and keep no state; they turn a
 * tier, language, percentage, price, count or time into a picture or a label's text. The picture
 * lookups give null for an index outside their table, and showPicture accepts that null, so the
 * two can be chained.
 */
#include "meta/RechargePack.h"

#include <cstdio>

#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kTierPictures[] = {"AllRes/Picture/Common/S34.png", "AllRes/Picture/Common/S35.png",
                                     "AllRes/Picture/Common/S36.png"};
// Indexed by language; 0 and 1 share a picture. languageIndex takes the length of this table as
// the range of languages, so an added entry admits another index.
const char* const kGiftMarks[] = {
    "AllRes/Picture/GiftsActivities/gift16.png", "AllRes/Picture/GiftsActivities/gift16.png",
    "AllRes/Picture/GiftsActivities/gift17.png", "AllRes/Picture/GiftsActivities/gift14.png",
    "AllRes/Picture/GiftsActivities/gift15.png"};

// N comes from the array itself, so the range follows the table. The sign is tested before the
// cast, as a negative index would turn into a huge size_t.
template <size_t N>
const char* pictureOf(const char* const (&pictures)[N], int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? pictures[index] : nullptr;
}

// gift40 to gift49 stand for 0 to 9.
std::string digitPicture(int digit) {
    return "AllRes/Picture/GiftsActivities/gift4" + std::to_string(digit) + ".png";
}

}  // namespace

// Call it while the derived view is being set up: without it CloseCallBack works from the
// defaults, source 0 and no interstitial.
void RechargePack::openPack(Node* root, int source, int interstitialPlace, const std::string& layout) {
    hideAds();
    m_prootnode = root;
    m_nsource = source;
    m_ninterstitial = interstitialPlace;
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", layout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
}

void RechargePack::CloseCallBack() {
    if (m_ninterstitial != kNoInterstitial) SDKManager::showInterstitial(m_ninterstitial);
    postEvent("Event_UICloseShowAd");
    if (m_nsource == 1) postEvent("Event_ShowShopMenu");
}

// The result always has an entry in the gift mark table: an index of 7, say, is logged and becomes
// 0.
int RechargePack::languageIndex(const std::string& layout) {
    const int language = GlobalData::shareGlobalData()->getcurLanguageindex();
    if (pictureOf(kGiftMarks, language)) return language;
    Log::warn("UI", "%s: no pictures for language index %d; those of index 0 are shown", layout.c_str(),
              language);
    return 0;
}

const char* RechargePack::tierPicture(int tier) {
    return pictureOf(kTierPictures, tier);
}

const char* RechargePack::giftMarkPicture(int languageIndex) {
    return pictureOf(kGiftMarks, languageIndex);
}

// A remainder in C++ takes the sign of the dividend, hence the negations: 35 shows 3 and 5, and
// -25 yields -2 and -5, shown as 2 and 5.
void RechargePack::showDiscount(Node* parent, int percent, const std::string& layout) {
    // A negative discount in the data shows its digits, never a picture past gift49.
    const int units = percent % 10 < 0 ? -(percent % 10) : percent % 10;
    // The outer remainder keeps a single digit for the picture name; 100 therefore shows 0 and 0.
    const int tens = (percent / 10) % 10 < 0 ? -((percent / 10) % 10) : (percent / 10) % 10;
    if (auto* image = UiManager::GetWidgetByName<ImageView>(parent, "Num_Image2", layout))
        image->loadTexture(digitPicture(units));
    if (auto* image = UiManager::GetWidgetByName<ImageView>(parent, "Num_Image1", layout))
        image->loadTexture(digitPicture(tens));
}

void RechargePack::showFormerPrice(TextBMFont* label, float price) {
    // Room for the longest finite float: 39 digits, the point, two decimals, a sign and the
    // terminator make 44.
    char text[48];
    std::snprintf(text, sizeof text, "%.02f", static_cast<double>(price));
    UiManager::setBMFontValue(label, "text435", text);
}

void RechargePack::showAmount(Node* parent, const char* name, int amount, const std::string& layout) {
    if (auto* label = UiManager::GetWidgetByName<TextAtlas>(parent, name, layout))
        label->setString(std::to_string(amount));
}

void RechargePack::showLimit(TextBMFont* label, int count) {
    UiManager::setBMFontValue(label, "text436", std::to_string(count));
}

void RechargePack::showLeftTime(TextAtlas* label, int left) {
    if (label) label->setString(DateUtils::formatLeftTime(left, DateUtils::kCountdownFormat));
}

// The dropped fraction is not carried over to the next call: 10 less a dt of 1.0 gives 9, but less
// 1.02 gives 8.98, cut to 8.
int RechargePack::countDown(int left, float dt) {
    const int next = truncateToWhole<int>(static_cast<double>(left) - static_cast<double>(dt));
    return next > 0 ? next : 0;
}

void RechargePack::showPicture(ImageView* image, const char* picture) {
    if (image && picture) image->loadTexture(picture);
}
