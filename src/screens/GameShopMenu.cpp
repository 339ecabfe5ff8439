#include "screens/GameShopMenu.h"

#include <utility>

engine::Node* GameShopMenu::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "GameShopMenu", "GameShopMenu/GameShopMenu.csb", nullptr, 2, {"Event_UICloseShowAd"}, {}};
    return build<GameShopMenu>(traits, std::move(values));
}
