#include "screens/GameShopMenu.h"

#include <utility>

engine::Node* GameShopMenu::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "GameShopMenu", "GameShopMenu/GameShopMenu.csb", nullptr, 2, {"Event_UICloseShowAd"}, {}};
    return build<GameShopMenu>(spec, std::move(values));
}
