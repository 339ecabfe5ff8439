#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class ImageView;
class Node;
class TextAtlas;
}  // namespace engine

// The buy button of a pack: "Recharge_Button" with its price "DollarNum_Label" inside, and for the recharge
// packs its price picture "Dollar_Image". A tap plays the tap sound and asks the host to buy the pay index;
// the grant arrives later through the purchase grant, never through the pack. Parts the layout lacks are
// logged once and left out.
class PackBuyButton {
public:
    static constexpr const char* kSoldOutPicture = "AllRes/Picture/Common/S283.png";
    static constexpr const char* kForSalePicture = "AllRes/Picture/Common/S166.png";

    // How the button shows its price: the recharge packs with two decimals beside a price picture, the
    // seasonal packs with one decimal and no picture.
    struct PriceLook {
        const char* format;
        bool picture;
    };
    static constexpr PriceLook kRechargeLook{"%.02f", true};
    static constexpr PriceLook kSeasonLook{"%.01f", false};

    explicit PackBuyButton(PriceLook look = kRechargeLook) : m_look(look) {}

    // Finds the button below parent; layout names the layout in the log.
    void find(engine::Node* parent, const std::string& layout);

    // Shows the price and nothing more: the button is left to its owner.
    void showPrice(float price);
    // Shows the price and sells payIndex; beforePay runs between the sound and the request.
    void sell(float price, int payIndex, std::function<void()> beforePay = nullptr);
    // Disabled, with the grey price picture.
    void soldOut();
    // Enabled, with the price picture of a good for sale.
    void forSale();
    // Enabled or not; the price picture stays.
    void setEnabled(bool enabled);

    engine::Button* button() const { return m_pbuybutton; }
    engine::ImageView* priceImage() const { return m_ppriceimage; }

private:
    PriceLook m_look;
    engine::Button* m_pbuybutton = nullptr;
    engine::ImageView* m_ppriceimage = nullptr;
    engine::TextAtlas* m_ppricelabel = nullptr;
};
