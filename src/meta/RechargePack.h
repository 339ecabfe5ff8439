#pragma once

#include <string>

#include "meta/OfferView.h"

namespace engine {
class ImageView;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// What the recharge packs share: they are opened with an opening source (1 from the main map's arrival
// chain, 0 from a button or the charge shop), hide the host's advertisements while open, close by their
// "Close_Button" (the request first, the tap sound after), and on closing ask for their interstitial when
// they have one, post "Event_UICloseShowAd" and, opened by the arrival chain, "Event_ShowShopMenu" so that
// the chain goes on. Also the pictures they show alike: the diamond tiers, the discount digits and the gift
// mark of the language.
class RechargePack : public OfferView {
public:
    static constexpr int kNoInterstitial = -1;

    void CloseCallBack() override;

    int getSource() const { return m_nsource; }

protected:
    // The ads hidden, the root and the source kept, the close button bound; interstitialPlace is the place
    // asked for on closing (kNoInterstitial: none).
    void openPack(engine::Node* root, int source, int interstitialPlace, const std::string& layout);

    // Pictures by language exist for the indices 0 to 4: the current index, or 0 (logged) past them.
    static int languageIndex(const std::string& layout);
    // Tier 0 to 2 of a diamond pack; null past them.
    static const char* tierPicture(int tier);
    // The gift mark of the language index 0 to 4; null past them.
    static const char* giftMarkPicture(int languageIndex);
    // A discount in percent as two digit pictures below parent: "Num_Image1" the tens, "Num_Image2" the
    // units.
    static void showDiscount(engine::Node* parent, int percent, const std::string& layout);
    // The former price: "text435" followed by "%.02f" of it.
    static void showFormerPrice(engine::TextBMFont* label, float price);
    // An amount on the text atlas of that name below parent.
    static void showAmount(engine::Node* parent, const char* name, int amount, const std::string& layout);
    // The purchases left: "text436" followed by the count.
    static void showLimit(engine::TextBMFont* label, int count);
    // Seconds left as "hh:mm:ss", the hours not limited to 24; below 0 shows 00:00:00.
    static void showLeftTime(engine::TextAtlas* label, int left);
    // One step of a window's countdown: the seconds left less dt, cut toward zero, never below 0.
    static int countDown(int left, float dt);
    // The picture on the image; a null picture leaves the image as laid out.
    static void showPicture(engine::ImageView* image, const char* picture);

    int m_nsource = 0;

private:
    int m_ninterstitial = kNoInterstitial;
};
