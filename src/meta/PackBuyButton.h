#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class ImageView;
class Node;
class TextAtlas;
}  // namespace engine

// The buy button of a recharge pack: "Recharge_Button" with its price picture "Dollar_Image" and its price
// "DollarNum_Label" ("%.02f") inside. A tap plays the tap sound and asks the host to buy the pay index; the
// grant arrives later through the purchase grant, never through the pack. Parts the layout lacks are logged
// once and left out.
class PackBuyButton {
public:
    static constexpr const char* kSoldOutPicture = "AllRes/Picture/Common/S283.png";
    static constexpr const char* kForSalePicture = "AllRes/Picture/Common/S166.png";

    // Finds the button below parent; layout names the layout in the log.
    void find(engine::Node* parent, const std::string& layout);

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
    engine::Button* m_pbuybutton = nullptr;
    engine::ImageView* m_ppriceimage = nullptr;
    engine::TextAtlas* m_ppricelabel = nullptr;
};
