#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

// The wheel of restaurants in the middle of the main map, under its "CircleShopNode". The main map creates
// it, hands it the call-back for a tapped selected building and asks it to refresh the buildings' status;
// the wheel itself (buildings, dragging, snapping, the tutorial tap) is built by its own concern and is an
// empty layer until then.
class CircleShop : public engine::Layer {
public:
    using ShopClickedCallback = std::function<void(engine::Node* building)>;

    static CircleShop* create();
    bool init() override;
    std::string getDescription() const override { return "CircleShop"; }

    void initUI() {}
    void setShopClickedCallBack(const ShopClickedCallback& callback) { m_shopclickedcallback = callback; }
    // Each building's status from the player's progress; remember: also the selection the wheel last had.
    void updateShopStatus(bool /*remember*/) {}

private:
    ShopClickedCallback m_shopclickedcallback;
};
