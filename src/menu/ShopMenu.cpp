#include "menu/ShopMenu.h"

#include <utility>

engine::Node* ShopMenu::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"ShopMenu", "ShopMenu/ShopMenu.csb", nullptr,
                                     1,          {"Event_UICloseShowAd"}, {}};
    return build<ShopMenu>(spec, std::move(values));
}
