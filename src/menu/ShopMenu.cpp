#include "menu/ShopMenu.h"

#include <utility>

engine::Node* ShopMenu::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ShopMenu", "ShopMenu/ShopMenu.csb", nullptr,
                                         1,          {"Event_UICloseShowAd"}, {}};
    return build<ShopMenu>(traits, std::move(values));
}
